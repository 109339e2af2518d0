/*
 * Counts nested transactions in the journal's depth; an inner commit just leaves its changes to
 * the outer one.
 */
#include "platform/table/transaction.h"

#include "platform/table/internal/journal.h"

namespace tovalin {

Transaction::Transaction(Journal &journal)
    : m_journal(journal)
    , m_start(journal.m_changes.size())
{
    ++m_journal.m_depth;
}

Transaction::~Transaction()
{
    if (m_committed)
        return;
    m_journal.rollBackTo(m_start);
    --m_journal.m_depth;
}

void Transaction::commit()
{
    Q_ASSERT(!m_committed);
    if (m_journal.m_depth == 1)
        m_journal.commit();
    // Set after the journal's commit, so that if that throws, the destructor still rolls back.
    m_committed = true;
    --m_journal.m_depth;
}

} // namespace tovalin
