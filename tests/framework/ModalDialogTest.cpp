// DoModal in its own message loop, worked and ended by the test through the
// modal dialog seam.
#include "Afx.h"
#include "MessageBoxScript.h"
#include "ModalDialogScript.h"
#include "TestResources.h"
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

namespace {

// Runs a small dialog with one edit field through DoModal, while a script registered beforehand
// for the dialog's id plays the user from inside the modal loop. The field is exchanged with
// m_strName, so the member shows whether a run took over the typed text. The result comes from the
// dialog itself if it ends itself, and otherwise from the one given to the script.
class CModalDlg : public CDialog {
public:
    explicit CModalDlg(CWnd* pParent = nullptr) : CDialog(IDD_MODAL, pParent) {}

    CString m_strName = "initial";
    BOOL m_bEndWhileInitialising = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_MODAL_EDIT, m_strName); }

    BOOL OnInitDialog() override
    {
        // The base class fills the edit field from m_strName, so it runs before the dialog may be
        // ended.
        CDialog::OnInitDialog();
        if (m_bEndWhileInitialising)
            EndDialog(IDABORT);
        return TRUE;
    }
};

}

TEST(ModalDialog, OkPressedByTheScriptTakesWhatWasTyped)
{
    ModalDialogScript script;
    // IDCANCEL is only the fallback result: the action presses OK itself, so DoModal returns IDOK.
    script.OnOpen(IDD_MODAL, IDCANCEL, [](CDialog& dlg) {
        EXPECT_TRUE(dlg.IsWindowVisible());
        CString shown;
        dlg.GetDlgItemText(IDC_MODAL_EDIT, shown);
        EXPECT_STREQ(shown, "initial");
        dlg.SetDlgItemText(IDC_MODAL_EDIT, "typed");
        dlg.SendMessage(WM_COMMAND, IDOK);
    });

    CModalDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.m_strName, "typed");
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(script.Opened(), std::vector<UINT>{ IDD_MODAL });
}

TEST(ModalDialog, EndsWithTheScriptsResultAndTheOwnerDisabledMeanwhile)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                               200, nullptr, nullptr));
    ModalDialogScript script;
    // This action ends nothing, so the dialog closes with the IDCANCEL given here.
    script.OnOpen(IDD_MODAL, IDCANCEL, [&owner](CDialog& dlg) {
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_EQ(GetWindow(dlg.m_hWnd, GW_OWNER), owner.m_hWnd);
    });

    CModalDlg dlg(&owner);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_STREQ(dlg.m_strName, "initial") << "no data exchange without OK";
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(ModalDialog, ADialogEndedWhileInitialisingNeverWaitsForTheUser)
{
    ModalDialogScript script;
    CModalDlg dlg;
    dlg.m_bEndWhileInitialising = TRUE;
    EXPECT_EQ(dlg.DoModal(), IDABORT);
    // The dialog was over before its loop could wait, so the script never saw it open.
    EXPECT_TRUE(script.Opened().empty());
}

TEST(ModalDialog, AMessageBoxFromTheDialogIsOwnedByIt)
{
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    HWND hDialog = nullptr;
    ModalDialogScript script;
    script.OnOpen(IDD_MODAL, IDOK, [&hDialog](CDialog& dlg) {
        // The handle is kept for the comparison below, since the dialog has lost its window by the
        // time DoModal returns.
        hDialog = dlg.m_hWnd;
        EXPECT_EQ(AfxMessageBox("Go on?", MB_YESNO | MB_ICONQUESTION), IDYES);
    });

    CModalDlg dlg;
    dlg.DoModal();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].owner, hDialog);
    EXPECT_EQ(boxes.Boxes()[0].text, "Go on?");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
}

TEST(ModalDialog, ADialogNoScriptExpectsFailsTheTestAndEndsWithCancel)
{
    static INT_PTR result;
    // The macro catches the expected failure and passes only if its text contains "without a
    // script". DoModal must still return, with IDCANCEL, so that an unexpected dialog cannot hang
    // the run.
    EXPECT_NONFATAL_FAILURE(
        {
            CModalDlg dlg;
            result = dlg.DoModal();
        },
        "without a script");
    EXPECT_EQ(result, IDCANCEL);
}
