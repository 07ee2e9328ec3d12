/*
 * Keeps a document linked to the views that show it and to the template that made it, and carries
 * a new or open request through for a program with one document.
 * CSingleDocTemplate::OpenDocumentFile drives the path: it reuses the held document after
 * SaveModified, or creates a document and its frame, then runs the document's new or open step,
 * and only after that gives the frame its first update. Links point both ways, and the destructors
 * here clear the pointers that the other side still holds.
 */
#include "AfxDoc.h"
#include "AfxApp.h"
#include "AfxFrame.h"
#include "AfxView.h"
#include <algorithm>

namespace {

// A view list position: the index of the next view plus one, so that the
// end of the list is null.
POSITION ToPosition(size_t nIndex)
{
    return reinterpret_cast<POSITION>(nIndex + 1);
}

size_t FromPosition(POSITION position)
{
    return reinterpret_cast<size_t>(position) - 1;
}

CString LoadOrDefault(UINT nID, LPCSTR lpszDefault)
{
    CString text;
    return text.LoadString(nID) ? text : CString(lpszDefault);
}

}

// ---------------------------------------------------------------------------
// CDocument

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument()
{
    for (CView* pView : m_views)
        pView->m_pDocument = nullptr;
    // Through the virtual RemoveDocument a single-document template also forgets m_pOnlyDoc, so
    // its next open creates a new document instead of using this one.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    for (CView* pView : m_views) {
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame)
            pFrame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName;
    if (m_strPathName.IsEmpty())
        return;
    // ReverseFind gives -1 for a missing separator, so "a.txt" starts at 0 and stays whole. In
    // "C:\data\a.txt" the last separator is at 7 and the title starts at 8. With both kinds of
    // slash the later one counts.
    int nNameStart = std::max(m_strPathName.ReverseFind('\\'), m_strPathName.ReverseFind('/')) + 1;
    SetTitle(m_strPathName.Mid(nNameStart));
    if (bAddToMRU && AfxGetApp())
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* pView)
{
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
    pView->m_pDocument = nullptr;
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_views.empty() ? nullptr : ToPosition(0);
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    size_t nIndex = FromPosition(rPosition);
    // The position moves on before the view is returned. With three views, position 3 is index 2,
    // the last, and the next position becomes null. A null position passed in wraps to the largest
    // index, for which at() throws.
    rPosition = nIndex + 1 < m_views.size() ? ToPosition(nIndex + 1) : nullptr;
    return m_views.at(nIndex);
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view may come or go while another one updates.
    std::vector<CView*> views = m_views;
    for (CView* pView : views) {
        // The copy may hold a view that has since been destroyed, so membership in the live list
        // is checked before the pointer is used. A view added during the loop is not called.
        if (pView != pSender && std::find(m_views.begin(), m_views.end(), pView) != m_views.end())
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    // Cleared after DeleteContents, so an override that marks the document modified while emptying
    // it leaves no mark behind.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR)
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR)
{
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::DeleteContents()
{
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString question;
    question.Format("Save changes to %s?", static_cast<LPCSTR>(m_strTitle));
    switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A failed save answers FALSE just as Cancel does, so the caller stops and the changes
        // stay in memory. The path is empty for a document that was never given one.
        return OnSaveDocument(m_strPathName);
    default:
        return TRUE;
    }
}

void CDocument::OnCloseDocument()
{
    // Each frame takes its views with it, and they leave the document.
    while (!m_views.empty()) {
        CView* pView = m_views.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame)
            pFrame->DestroyWindow();
        else
            pView->DestroyWindow();
        // If destroying the window left the view in the list, the loop would never end, so it is
        // taken out here. The pointer is only compared before that, since the view may be gone.
        if (!m_views.empty() && m_views.front() == pView)
            RemoveView(pView);
    }
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

// ---------------------------------------------------------------------------
// CDocTemplate

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    m_strDocStrings.LoadString(nIDResource);
}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    rString.Empty();
    int nStart = 0;
    // Skips one separator per part. In "App\nDoc\n\nFiles" index 2 starts at 8, right on the next
    // separator, so the part is empty and the answer FALSE; index 3 starts at 9 and runs to the
    // end.
    for (int i = 0; i < index; ++i) {
        nStart = m_strDocStrings.Find('\n', nStart);
        if (nStart < 0)
            return FALSE;
        ++nStart;
    }
    int nEnd = m_strDocStrings.Find('\n', nStart);
    rString = nEnd < 0 ? m_strDocStrings.Mid(nStart) : m_strDocStrings.Mid(nStart, nEnd - nStart);
    return !rString.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* pObject = m_pDocClass->CreateObject();
    CDocument* pDoc = pObject && pObject->IsKindOf(RUNTIME_CLASS(CDocument)) ? static_cast<CDocument*>(pObject) : nullptr;
    if (!pDoc) {
        TRACE("CDocTemplate: %s is not a creatable document\n", m_pDocClass->m_lpszClassName);
        // Reached with null or with an object of another class; deleting null does nothing.
        delete pObject;
        return nullptr;
    }
    AddDocument(pDoc);
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc)
{
    CObject* pObject = m_pFrameClass->CreateObject();
    CFrameWnd* pFrame = pObject && pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(pObject)
                                                                              : nullptr;
    if (!pFrame) {
        TRACE("CDocTemplate: %s is not a creatable frame\n", m_pFrameClass->m_lpszClassName);
        delete pObject;
        return nullptr;
    }
    // Lives on the stack, so the frame can use it only during LoadFrame.
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    // A frame whose window came and went deleted itself on the way.
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW, nullptr, &context))
        return nullptr;
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    pDocument->SetTitle(LoadOrDefault(AFX_IDS_UNTITLED, "Untitled"));
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = nullptr;
}

// ---------------------------------------------------------------------------
// CSingleDocTemplate

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // Clears only the document's pointer back, so that its destructor does not call a template
    // that is gone. The document itself is not deleted.
    if (m_pOnlyDoc)
        CDocTemplate::RemoveDocument(m_pOnlyDoc);
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    BOOL bCreated = FALSE;
    if (pDocument) {
        // Cancel or a failed save ends the request before anything has changed.
        if (!pDocument->SaveModified())
            return nullptr;
        POSITION position = pDocument->GetFirstViewPosition();
        if (position)
            pFrame = pDocument->GetNextView(position)->GetParentFrame();
    } else {
        pDocument = CreateNewDocument();
        if (!pDocument)
            return nullptr;
        bCreated = TRUE;
        pFrame = CreateNewFrame(pDocument);
        if (!pFrame) {
            // The destructor takes the document out of the template, so m_pOnlyDoc is null again
            // for the next try.
            delete pDocument;
            return nullptr;
        }
    }

    BOOL bDone;
    if (!lpszPathName) {
        SetDefaultTitle(pDocument);
        bDone = pDocument->OnNewDocument();
    } else {
        bDone = pDocument->OnOpenDocument(lpszPathName);
        // Set only after the open step succeeded, so a failed open keeps the old path and title
        // and adds nothing to the recent files.
        if (bDone)
            pDocument->SetPathName(lpszPathName);
    }
    if (!bDone) {
        // A document that was there before stays with what it holds.
        if (bCreated) {
            // The frame goes first, while its views can still reach the document.
            pFrame->DestroyWindow();
            delete pDocument;
        }
        return nullptr;
    }

    CWinApp* pApp = AfxGetApp();
    if (bCreated && pApp && !pApp->m_pMainWnd)
        pApp->m_pMainWnd = pFrame;
    // Comes after the document's step, so the views' first update finds the new contents. A reused
    // document without views has no frame to update.
    if (pFrame)
        InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
