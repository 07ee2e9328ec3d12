/*
 * Runs Windows property sheets inside the framework's modal loop. DoModal describes each page to
 * PropertySheetA, with the page object's address in lParam; PageDlgProc uses that address to tie
 * the new window to its object. From then on the sheet's notifications arrive in the page's
 * OnNotify, which turns them into OnSetActive, OnKillActive, OnApply and OnCancel. The loop runs
 * while ContinueModal holds, and the result is whatever PageApplied or EndDialog stored last, or
 * IDCANCEL.
 */
#include "AfxSheet.h"
#include "AfxApp.h"
#include "AfxSeams.h"

// ---------------------------------------------------------------------------
// CPropertyPage

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate) : CDialog(nIDTemplate), m_psp()
{
    m_psp.dwSize = sizeof(m_psp);
    m_psp.pszTemplate = MAKEINTRESOURCEA(nIDTemplate);
}

INT_PTR CALLBACK CPropertyPage::PageDlgProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    // The sheet makes the page's window when the page is first shown; from
    // its WM_INITDIALOG on, its messages pass through the page object.
    if (message != WM_INITDIALOG)
        return FALSE;
    // For a page, the lParam of WM_INITDIALOG points to its PROPSHEETPAGE, whose own lParam
    // DoModal set to the page object.
    CPropertyPage* pPage = reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
    if (!pPage->SubclassWindow(hDlg))
        return FALSE;
    return pPage->OnInitDialog();
}

BOOL CPropertyPage::OnSetActive()
{
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;  // OnInitDialog has just filled the controls
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // UpdateData returns FALSE when a field is refused, which OnNotify turns into the answer that
    // keeps the page in front.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnOK()
{
}

void CPropertyPage::OnCancel()
{
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // Calls CWnd's version directly, passing over the one of the base class CDialog.
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    switch (pNMHDR->code) {
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        return TRUE;
    case PSN_KILLACTIVE:
        *pResult = !OnKillActive();  // TRUE keeps the page
        return TRUE;
    case PSN_APPLY: {
        BOOL bApplied = OnApply();
        CWnd* pSheet = GetParent();
        // One page that accepts is enough to turn the sheet's result from IDCANCEL into IDOK.
        if (bApplied && pSheet && pSheet->IsKindOf(RUNTIME_CLASS(CPropertySheet)))
            static_cast<CPropertySheet*>(pSheet)->PageApplied();
        *pResult = bApplied ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return TRUE;
    }
    case PSN_RESET:
        OnCancel();
        *pResult = 0;
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
}

// ---------------------------------------------------------------------------
// CPropertySheet

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : m_psh()
{
    m_strCaption.LoadString(nIDCaption);
    CommonConstruct(pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_psh(), m_strCaption(pszCaption)
{
    CommonConstruct(pParentWnd, iSelectPage);
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    m_psh.dwSize = sizeof(m_psh);
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    // Only the pointer is kept, so the page object has to outlive the running of the sheet.
    m_pages.push_back(pPage);
}

int CPropertySheet::GetActiveIndex() const
{
    if (!m_hWnd)
        return static_cast<int>(m_psh.nStartPage);
    // The tab control answers -1 when no tab is selected, which is why GetActivePage checks the
    // range.
    return static_cast<int>(::SendMessageA(reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL)), TCM_GETCURSEL, 0, 0));
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    int nIndex = GetActiveIndex();
    return nIndex >= 0 && nIndex < GetPageCount() ? m_pages[nIndex] : nullptr;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    // Before the window exists, the choice only sets the page that DoModal will open with.
    if (!m_hWnd) {
        m_psh.nStartPage = nPage;
        return TRUE;
    }
    return static_cast<BOOL>(SendMessage(PSM_SETCURSEL, nPage));
}

BOOL CPropertySheet::PressButton(int nButton)
{
    return static_cast<BOOL>(SendMessage(PSM_PRESSBUTTON, nButton));
}

INT_PTR CPropertySheet::DoModal()
{
    HWND hOwner = AfxModalOwner(m_pParentWnd);
    // Remembers whether this call disabled the owner; an owner that was already disabled is left
    // as it is.
    BOOL bEnableOwner = hOwner && ::IsWindowEnabled(hOwner);
    if (bEnableOwner)
        ::EnableWindow(hOwner, FALSE);

    std::vector<PROPSHEETPAGEA> pages;
    for (CPropertyPage* pPage : m_pages) {
        // A copy, so flags the program set in m_psp are taken over while the fields filled in here
        // stay out of it.
        PROPSHEETPAGEA page = pPage->m_psp;
        page.hInstance = AfxGetResourceHandle();
        page.pfnDlgProc = &CPropertyPage::PageDlgProc;
        page.lParam = reinterpret_cast<LPARAM>(pPage);
        pages.push_back(page);
        // Each run makes new page windows, whose controls OnInitDialog fills, so the first
        // activation must again skip the refill.
        pPage->m_bFirstSetActive = TRUE;
    }
    // The sheet runs without a loop of its own, in the framework's modal loop.
    PROPSHEETHEADERA header = m_psh;
    // PSH_PROPSHEETPAGE makes Windows read the pages from ppsp; PSH_MODELESS makes PropertySheetA
    // return the sheet's window at once instead of waiting.
    header.dwFlags |= PSH_PROPSHEETPAGE | PSH_MODELESS;
    header.hwndParent = hOwner;
    header.hInstance = AfxGetResourceHandle();
    header.pszCaption = m_strCaption;
    header.nPages = static_cast<UINT>(pages.size());
    // Taken only after the last push_back, since a growing vector moves its elements.
    header.ppsp = pages.data();

    m_bModal = TRUE;
    m_bEnded = FALSE;
    m_nModalResult = IDCANCEL;
    AfxInitCommonControls();
    // The hook is in place only around PropertySheetA, so that windows created later are not taken
    // for the sheet.
    AfxHookWindowCreate(this);
    INT_PTR nSheet = ::PropertySheetA(&header);
    AfxUnhookWindowCreate();
    if (nSheet > 0 && m_hWnd)
        AfxRunModalLoop(*this, [this] { return ContinueModal(); }, [this] { AfxModalSheetOpened(*this); });

    AfxEndModal(*this, hOwner, bEnableOwner);
    m_bModal = FALSE;
    return nSheet > 0 ? m_nModalResult : -1;
}

BOOL CPropertySheet::ContinueModal() const
{
    // After OK or Cancel the sheet has no current page any more.
    return m_bModal && !m_bEnded && m_hWnd && SendMessage(PSM_GETCURRENTPAGEHWND) != 0;
}

void CPropertySheet::EndDialog(int nEndID)
{
    // Only records the end; the modal loop stops when it next asks ContinueModal.
    m_nModalResult = nEndID;
    m_bEnded = TRUE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    // PSM_ISDIALOGMESSAGE also carries out a message it accepts, so TRUE is returned to keep it
    // from being dispatched a second time.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST
        && SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}
