/*
 * Looks the active document up afresh on each call, checking each runtime type before its
 * static_cast.
 */
#include "TreeDocument.h"
#include "UserInterfaceDoc.h"

CUserInterfaceDoc* TreeDocument()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    // IsKindOf also accepts classes derived from CFrameWnd.
    if (!pMainWnd || !pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return nullptr;
    CDocument* pDoc = static_cast<CFrameWnd*>(pMainWnd)->GetActiveDocument();
    if (!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CUserInterfaceDoc)))
        return nullptr;
    return static_cast<CUserInterfaceDoc*>(pDoc);
}
