#pragma once

#include <QtGlobal>

namespace tovalin {

class Journal;

/// Changes to any number of tables that are stored together or not at all.
///
/// Leaving the scope without commit() undoes the changes made since it began. A transaction inside another
/// joins it: nothing is stored before the outermost one commits. Never hold one across an event loop.
class [[nodiscard]] Transaction
{
public:
    explicit Transaction(Journal &journal);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// When this throws, the files are as they were.
    void commit();

private:
    Journal &m_journal;
    qsizetype m_start;
    bool m_committed = false;
};

} // namespace tovalin
