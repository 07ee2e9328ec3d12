// CFileDialog through the file dialog seam: what the dialog is asked for,
// what the user chose, and the type-change callback with which a derived
// dialog makes the typed name follow the chosen file type.
#include "Afx.h"
#include "FileDialogScript.h"
#include <dlgs.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Texts;

const char kFilter[] = "Config Files (*.kvb)|*.kvb|Text Files (*.csv)|*.csv|";

// Gives the typed name the extension of the chosen type, in the system
// dialog's own name field.
class CTypeFollowingDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;
    std::vector<DWORD> m_typeChanges;

protected:
    void OnTypeChange() override
    {
        m_typeChanges.push_back(m_ofn.nFilterIndex);
        CWnd* pDialog = GetParent();
        BOOL bConfig = pDialog->SendDlgItemMessage(cmb1, CB_GETCURSEL) == 0;
        CString name;
        pDialog->GetDlgItemText(edt1, name);
        int nDot = name.Find('.');
        if (nDot >= 0)
            name = name.Left(nDot);
        pDialog->SetDlgItemText(edt1, name + (bConfig ? ".kvb" : ".csv"));
    }
};

}

TEST(FileDialog, TheSeamGetsTheCallersRequestAndTheDialogGivesTheChoice)
{
    FileDialogScript script;
    script.Choose("C:\\configs\\line 4.kvb", 1);
    CFileDialog open(TRUE, "KVB", "default.kvb", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
    open.m_ofn.lpstrInitialDir = "C:\\configs";
    open.m_ofn.lpstrTitle = "Open a configuration";
    EXPECT_EQ(open.DoModal(), IDOK);
    ASSERT_EQ(script.Requests().size(), 1u);
    const FileDialogScript::Request& request = script.Requests()[0];
    EXPECT_TRUE(request.bOpen);
    EXPECT_EQ(request.title, "Open a configuration");
    EXPECT_EQ(request.filter, "Config Files (*.kvb)|*.kvb|Text Files (*.csv)|*.csv");
    EXPECT_EQ(request.nFilterIndex, 1u);
    EXPECT_EQ(request.initialFile, "default.kvb");
    EXPECT_EQ(request.initialDir, "C:\\configs");
    EXPECT_EQ(request.defaultExt, "KVB");
    const DWORD dwExpected = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_ENABLEHOOK;
    EXPECT_EQ(request.flags & dwExpected, dwExpected) << "the classic dialog with its hook";
    EXPECT_STREQ(open.GetPathName(), "C:\\configs\\line 4.kvb");

    script.Cancel();
    CFileDialog save(FALSE);
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    EXPECT_FALSE(script.Requests()[1].bOpen);
}

TEST(FileDialog, ADerivedDialogFollowsTheUsersChangeOfFileType)
{
    FileDialogScript script;
    script.ChangeType("a.b.kvb", 2);
    script.ChangeType("plain", 1);
    script.Cancel();
    CTypeFollowingDialog dialog(TRUE, "KVB", nullptr, OFN_HIDEREADONLY, kFilter);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_typeChanges, (std::vector<DWORD>{ 2, 1 }));
    ASSERT_EQ(script.Requests().size(), 1u);
    EXPECT_EQ(script.Requests()[0].namesAfterTypeChange, (Texts{ "a.csv", "plain.kvb" }));
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "the hook's window went with the dialog";
}
