/*
 * Takes a snapshot of an installation's tables, pictures and order files, so that two snapshots
 * can be compared with tablesUnlike(). Rows and layouts are remembered by the digest of their
 * content, not by path, which keeps repeated snapshots cheap.
 */
#include "storedwork.h"

#include "common/data/folders.h"
#include "platform/core/files.h"
#include "platform/report/layout.h"
#include "support/dbfread.h"
#include "support/installation/practiceservice.h"
#include "support/matchers.h"
#include "support/pdf.h"

#include <QCryptographicHash>
#include <QDir>

namespace tovalin::test {

namespace {

QByteArray digestOf(const QString &path)
{
    return QFile::exists(path) ? QCryptographicHash::hash(readFile(path), QCryptographicHash::Md5).toHex()
                               : QByteArray();
}

/// Most files are the same after every kill, and are read only once.
QList<QVariantMap> rowsOf(const QFileInfo &table)
{
    static QHash<QByteArray, QList<QVariantMap>> known;

    // The memo file is part of the key, since a changed memo need not change the .dbf. A table
    // without one adds an empty digest.
    const QByteArray digest =
        digestOf(table.filePath()) + digestOf(table.dir().filePath(table.baseName() + ".fpt"));
    if (!known.contains(digest)) {
        // The assignment yields the cached list itself, so the ticks are removed from what later
        // calls return.
        for (QVariantMap &row : known[digest] = dbfRead(table.filePath()))
            row.remove("c_checked");
    }
    return known[digest];
}

void checkLayouts(const QDir &sources)
{
    static QSet<QByteArray> known;

    for (const QFileInfo &layout : sources.entryInfoList({layoutFileName("*")})) {
        if (const QByteArray digest = digestOf(layout.filePath()); !known.contains(digest)) {
            readLayout(layout.filePath());
            // Noted only once readLayout() has returned, so a layout that throws is read again
            // next time.
            known << digest;
        }
    }
}

} // namespace

StoredWork StoredWork::in(const QString &root)
{
    const Folders folders(root);
    StoredWork work;

    for (const QFileInfo &table : QDir(folders.data()).entryInfoList({"*.dbf"}))
        work.tables[table.baseName()] = rowsOf(table);
    for (const char *checkList : {"tcaldata", "tcaldata2", "tdateset", "ucaldata"})
        work.tables.remove(checkList);

    for (const QList<QVariantMap> &rows : std::as_const(work.tables)) {
        for (const QVariantMap &row : rows) {
            for (const QVariant &value : row) {
                if (const QString text = value.toString(); text.startsWith("ProjectImages\\"))
                    work.pictures[text] = digestOf(folders.resolve(text));
            }
        }
    }

    for (const QFileInfo &file : QDir(folders.pdf()).entryInfoList({"*.pdf"})) {
        EXPECT_TRUE(Pdf(file.filePath(), PracticeService::pdfPassword).isSound()) << file.fileName();
        work.orderFiles << file.fileName();
    }
    checkLayouts(folders.sources());
    return work;
}

QStringList StoredWork::tablesUnlike(const StoredWork &other) const
{
    QStringList names = (tables.keys() + other.tables.keys());
    names.removeDuplicates();
    names.removeIf([&](const QString &name) {
        // Comparing rows alone would not do: a missing table reads as an empty list, and would
        // equal a table that is there but has no rows.
        return tables.contains(name) == other.tables.contains(name) && tables[name] == other.tables[name];
    });
    return names;
}

} // namespace tovalin::test
