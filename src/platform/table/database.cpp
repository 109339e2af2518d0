#include "platform/table/database.h"

#include "platform/core/error.h"
#include "platform/table/internal/journal.h"
#include "platform/table/tablefile.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace tovalin {

namespace {

/// Whether a process that lives holds the lock file: its owner keeps an exclusive lock on it to the end.
bool isHeld(const QString &lockPath)
{
#ifdef Q_OS_UNIX
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const bool free = flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
    if (free)
        flock(file.handle(), LOCK_UN);
    return !free;
#else
    return QFile::exists(lockPath);
#endif
}

void take(QLockFile &lock, const QString &folder)
{
    using namespace std::chrono_literals;

    if (!QFileInfo(folder).isDir())
        throw Error::file("open", folder, "there is no such folder");

    // A lock counts as stale at once, since a killed owner may not have got as far as signing it.
    // The operating system keeps us from removing the lock of one who lives.
    lock.setStaleLockTime(1ms);
    if (lock.tryLock(100ms))
        return;
    // The lock of a killed owner is in the way too, when the folder does not let us remove it.
    const bool inUse = lock.error() == QLockFile::LockFailedError && isHeld(folder + "/lock");
    throw Error::file("open", folder,
                      inUse ? "it is in use, as Tovalin is already running" : "it cannot be written to");
}

} // namespace

Database::Database(const QString &folder)
    : m_folder(folder)
    , m_lock(folder + "/lock")
{
    take(m_lock, folder);
    m_journal = std::make_unique<Journal>(folder);
}

Database::~Database() = default;

Table &Database::open(const QString &name, const Fields &fields)
{
    return m_tables.try_emplace(name, *m_journal, pathOf(name), fields).first->second;
}

Table &Database::table(const QString &name)
{
    return m_tables.at(name);
}

bool Database::exists(const QString &name) const
{
    return QFileInfo::exists(pathOf(name));
}

void Database::create(const QString &name, const Fields &fields, const QList<Record> &records)
{
    Q_ASSERT(!m_tables.contains(name));
    writeTable(pathOf(name), {fields, records});
}

QString Database::pathOf(const QString &name) const
{
    return m_folder + '/' + name + ".dbf";
}

Transaction Database::begin()
{
    return Transaction(*m_journal);
}

void Database::purge()
{
    auto transaction = begin();
    for (auto &[name, table] : m_tables)
        table.purge();
    transaction.commit();
}

} // namespace tovalin
