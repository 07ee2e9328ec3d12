/*
 * Counts itself in the document while it lives and, when the change began in step, moves the last
 * seen count past it on destruction.
 */
#include "core/OwnChange.h"
#include "core/UserInterfaceDocInternal.h"

COwnChange::COwnChange(CUserInterfaceDoc& doc, BOOL bRebuilds)
    : m_doc(doc),
      m_bInStep(!bRebuilds && doc.m_nLastChangeCount != -1 && ConfigChangeCount(doc) == doc.m_nLastChangeCount)
{
    ++m_doc.m_nOwnChanges;
}

COwnChange::~COwnChange()
{
    --m_doc.m_nOwnChanges;
    if (m_bInStep)
        m_doc.m_nLastChangeCount = ConfigChangeCount(m_doc);
}
