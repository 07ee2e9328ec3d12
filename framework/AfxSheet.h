// Property sheets: a modal window of pages behind tabs, with OK and Cancel
// (and Apply and Help unless left out). A page runs its data exchange when
// it is left, and a page whose data is refused cannot be left.
#pragma once
#include "AfxDialog.h"
#include <vector>

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    // The tab shows the template's caption.
    explicit CPropertyPage(UINT nIDTemplate);

    // Filled in by the sheet when it opens; the program may change dwFlags
    // (PSP_HASHELP) beforehand.
    PROPSHEETPAGEA m_psp;

    // The page comes to the front; FALSE keeps it from doing so. From the
    // second time on the controls are filled from the members again.
    virtual BOOL OnSetActive();
    // The page is to be left (another tab, or OK): the controls go to the
    // members; FALSE, as after a refused field, keeps the page in front.
    virtual BOOL OnKillActive();
    // OK, after every page that was shown has been left; FALSE keeps the sheet open.
    virtual BOOL OnApply();
    // The sheet ends: the page runs no exchange of its own and ends nothing.
    void OnOK() override;
    void OnCancel() override;
    // The sheet's keys go to the sheet, which passes them to the page.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static INT_PTR CALLBACK PageDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

    BOOL m_bFirstSetActive = TRUE;
    friend class CPropertySheet;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    // Without a parent the sheet is owned by the main window.
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Filled in when the sheet opens; the program may change dwFlags
    // (PSH_NOAPPLYNOW, PSH_HASHELP) beforehand.
    PROPSHEETHEADERA m_psh;

    // The pages stay the caller's; they are shown in the order added.
    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const;
    // Leaves the active page first: FALSE when it refused.
    BOOL SetActivePage(int nPage);
    // PSBTN_OK, PSBTN_CANCEL, ... as if the user pressed it.
    BOOL PressButton(int nButton);

    // Runs the sheet until OK (IDOK) or Cancel (IDCANCEL).
    virtual INT_PTR DoModal();
    // Ends a modal sheet with that result, without the pages' steps.
    void EndDialog(int nEndID);
    // TRUE while the modal sheet runs.
    BOOL ContinueModal() const;
    // The sheet's keys: Tab, Enter, Esc and the tabs' own.
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    void PageApplied() { m_nModalResult = IDOK; }

    std::vector<CPropertyPage*> m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    BOOL m_bModal = FALSE;
    BOOL m_bEnded = FALSE;
    INT_PTR m_nModalResult = IDCANCEL;
    friend class CPropertyPage;
};
