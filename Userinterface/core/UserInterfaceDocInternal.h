// What the document's source files share, and they alone: resource texts,
// the server's BSTR answers, the form views and the server's count of the
// changes to its tree.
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
