/*
 * Lays out a copy of the stock folder and opens an Installation on it. Both constructors copy
 * first and open afterwards; close() and reopen() drop and rebuild the Installation while the
 * folder stays. moveTo() combines them around a copy to another place.
 */
#include "support/installation/testinstallation.h"

#include "support/dbfread.h"
#include "support/folders.h"

#include <QDir>

#include <filesystem>

namespace tovalin::test {

namespace fs = std::filesystem;

namespace {

/// Hard links cost next to nothing, and replacing one leaves the original alone.
void linkOrCopy(const fs::path &from, const fs::path &to)
{
    std::error_code onAnotherDevice;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, onAnotherDevice);
    // Links cannot cross file systems. The second attempt copies whatever the first did not link,
    // and throws if it fails too.
    if (onAnotherDevice)
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::skip_existing);
}

void copyStock(const QString &root)
{
    const fs::path stock = binaryPath("stock").toStdString();
    const fs::path copy = root.toStdString();

    fs::create_directories(copy / "pdf");
    fs::create_directories(copy / "sources");
    // Real copies, because writing to a linked table would change the stock as well.
    fs::copy(stock / "data", copy / "data");
    for (const fs::directory_entry &entry : fs::directory_iterator(stock / "sources")) {
        // Subfolders are linked, but files directly in `sources` are copied and may be written
        // into.
        const fs::path target = copy / "sources" / entry.path().filename();
        if (entry.is_directory())
            linkOrCopy(entry, target);
        else
            fs::copy(entry, target);
    }
}

} // namespace

TestInstallation::TestInstallation()
    : m_temporary(binaryPath("installation-XXXXXX"))
    , m_root(m_temporary->path())
{
    copyStock(m_root);
    reopen();
}

TestInstallation::TestInstallation(const QString &root)
    : m_root(root)
{
    // Leftovers must go first, as fs::copy() reports an error for a file that already exists.
    QDir(root).removeRecursively();
    copyStock(m_root);
    reopen();
}

void TestInstallation::close()
{
    m_installation.reset();
}

void TestInstallation::reopen()
{
    // emplace() destroys any open Installation and builds the new one in the same storage, which
    // is why references remain valid.
    m_installation.emplace(m_root);
}

void TestInstallation::moveTo(const QString &root)
{
    close();
    QDir(root).removeRecursively();
    // fs::copy() creates the target folder but not its missing parents.
    fs::create_directories(fs::path(root.toStdString()).parent_path());
    fs::copy(m_root.toStdString(), root.toStdString(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // A temporary folder's QTemporaryDir still holds the old path, so the moved copy outlives this
    // object.
    QDir(m_root).removeRecursively();
    m_root = root;
    reopen();
}

void TestInstallation::addProject(ProductId id, const QString &name, CalendarStart start)
{
    const Product &product = Product::of(id);
    Page page = product.newPage(name, QDate(start.year, 1, 1));
    // newPage() receives January 1 of the start year; the actual starting month is set here.
    page.start = start;
    createProject(*m_installation, product, page);
}

QList<QVariantMap> TestInstallation::rowsOnDisk(const QString &table) const
{
    // Reads the file and not the open Installation, so it also works after close().
    return dbfRead(Folders(m_root).data() + '/' + table + ".dbf");
}

} // namespace tovalin::test
