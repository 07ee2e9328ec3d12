// What the document's source files share, and they alone: resource texts,
// the server's BSTR answers, the form views, and the mark of a change of the
// tree that a command of the program makes.
#pragma once
#include "core/UserInterfaceDoc.h"
#include "core/PaneView.h"

CString LoadText(UINT nID);

// A BSTR the server hands out, as text.
CString TakeBstr(BSTR bstr);

// Each form view of the document.
template <class Action>
void ForEachFormView(CDocument& doc, Action action)
{
    POSITION position = doc.GetFirstViewPosition();
    while (position) {
        CView* pView = doc.GetNextView(position);
        if (pView->IsKindOf(RUNTIME_CLASS(CPaneView)))
            action(*static_cast<CPaneView*>(pView));
    }
}

// The server's count of the changes to its tree; -1 when it gives none.
inline long ConfigChangeCount(const CUserInterfaceDoc& doc)
{
    long nCount = 0;
    return doc.m_pDriver && doc.m_pDriver->GetConfigChangeCount(&nCount) == S_OK ? nCount : -1;
}

// A change of the tree that a command of the program makes while this
// lives. When the server's count stood where the server watch last saw it,
// the count after the change is taken as seen: the watch rebuilds the tree
// only for the changes of other clients, and what the command left (a new
// object selected with its pane, the branches the user opened) stays.
class COwnChange {
public:
    explicit COwnChange(CUserInterfaceDoc& doc)
        : m_doc(doc), m_bInStep(doc.m_nLastChangeCount != -1 && ConfigChangeCount(doc) == doc.m_nLastChangeCount)
    {
        ++m_doc.m_nOwnChanges;
    }
    ~COwnChange()
    {
        --m_doc.m_nOwnChanges;
        if (m_bInStep)
            m_doc.m_nLastChangeCount = ConfigChangeCount(m_doc);
    }
    COwnChange(const COwnChange&) = delete;
    COwnChange& operator=(const COwnChange&) = delete;

private:
    CUserInterfaceDoc& m_doc;
    const BOOL m_bInStep;
};
