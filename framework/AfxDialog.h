// CDialog, modal and modeless, and the data exchange between a dialog's
// members and its controls (DDX_ and DDV_ routines).
#pragma once
#include "AfxWnd.h"
#include <functional>

// Dialog-init resources: the list and combo box rows of a dialog template,
// under the template's name: for each row the control id (a WORD) and the
// text with its terminator; a control id of 0 ends the list.
#define AFX_RT_DLGINIT MAKEINTRESOURCEA(240)

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // A modeless dialog, child or popup as its template says.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    // Runs the dialog in its own message loop until EndDialog; answers the
    // result given to EndDialog, -1 when the dialog could not be created.
    virtual INT_PTR DoModal();
    // Ends a modal dialog; hides a modeless one.
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Passes the dialog's keys (Tab, Enter, Esc, arrows, mnemonics) to the
    // dialog manager.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;

    // The template's id; 0 for a template given by name.
    UINT GetTemplateId() const;
    LPCSTR GetTemplateName() const { return m_lpszTemplateName; }
    // TRUE while the dialog runs modally and EndDialog has not been called.
    BOOL ContinueModal() const { return m_bModal && !m_bEnded && m_hWnd; }

    CWnd* m_pParentWnd = nullptr;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    LPCSTR m_lpszTemplateName = nullptr;
    // A modal dialog that runs inside a call of the program's own takes only
    // its own messages and the paint of the windows; the program's other
    // messages (its timers, posted work) wait until it has ended.
    BOOL m_bHoldOtherMessages = FALSE;

private:
    BOOL m_bModal = FALSE;
    BOOL m_bEnded = FALSE;
    int m_nModalResult = -1;
};

// Creates pWnd's window from a dialog template, bound to pWnd from its first
// message on; bHidden takes WS_VISIBLE out of the template's style, so that
// the window shows only when its owner says so. The fields of its IP address
// controls take typing as users expect (AfxIPAddressFields.h).
BOOL AfxCreateDlgWindow(CWnd* pWnd, LPCSTR lpszTemplateName, HWND hWndParent, BOOL bHidden);

// The modal run of a window (a dialog, a property sheet): the owner that a
// window without a parent gets (the top-level window of the parent, else the
// main window or the dialog that runs above it), and the message loop that
// pumps until continueModal answers FALSE or the window is gone. At the
// loop's first idle time the window is shown and opened() runs, where a test
// works the window through its seam. With bHoldOtherMessages the loop takes
// only the window's own messages (its children's included) and paint.
HWND AfxModalOwner(CWnd* pParentWnd);
void AfxRunModalLoop(CWnd& wnd, const std::function<BOOL()>& continueModal, const std::function<void()>& opened,
                     BOOL bHoldOtherMessages = FALSE);
// Ends the run: the owner comes back before the window goes, so that it
// takes the activation.
void AfxEndModal(CWnd& wnd, HWND hOwner, BOOL bEnableOwner);

// The name a field goes by: the text of the label right before it in the
// dialog's order, without its mnemonic mark and colon; "" without one.
CString AfxFieldName(HWND hField);

// The state of one UpdateData pass.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members, checked
    CWnd* m_pDlgWnd;
    UINT m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

    // The control with that id, remembered as the field that a failure points at.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Ends the pass: UpdateData answers FALSE and the last field takes the
    // focus (an edit's text selected; see CWnd::m_bWritesAsLeft).
    [[noreturn]] void Fail();
    // Shows the message through the message box seam, then Fail(). A form
    // that writes as its fields are left names the field in the message.
    [[noreturn]] void Fail(LPCSTR lpszMessage);
};

// A message about a value typed into the field that has the focus, through
// the message box seam. The box takes the focus from the field while it
// shows; the kill-focus handlers that this runs read nothing (UpdateData
// answers FALSE), so nothing half typed is written.
int AfxFieldMessageBox(LPCSTR lpszText);

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Text fields. A CString also goes to and from an IP address control,
// through its own address messages; a blank address reads as "".
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// 0 clear, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked button of the group starting at nIDC; -1 none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Row indexes; -1 no row selected.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// The combo box text; loading selects the first row that begins with it.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);

// Checks when saving; when loading, DDV_MaxChars limits the last edit field.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
