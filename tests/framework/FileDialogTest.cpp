// CFileDialog through the file dialog seam: what the dialog is asked for,
// what the user chose, and the type-change callback with which a derived
// dialog makes the typed name follow the chosen file type; and once the
// system's own dialog, with a path too long pasted into it.
#include "Afx.h"
#include "FileDialogScript.h"
#include "MessageBoxScript.h"
#include "Watchdog.h"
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

namespace {

// The user at the system's own dialog: pastes a path into its name field
// and clicks OK, first one too long, then a short one.
struct PastedPaths {
    CFileDialog* pDialog;
    std::string tooLong;
    std::string usable;
};
PastedPaths* g_pPasted = nullptr;

void PasteAndClickOk(HWND hSystemDialog, const std::string& path)
{
    HWND hName = GetDlgItem(hSystemDialog, cmb13);
    SetWindowTextA(hName ? hName : GetDlgItem(hSystemDialog, edt1), path.c_str());
    SendDlgItemMessageA(hSystemDialog, IDOK, BM_CLICK, 0, 0);
}

void CALLBACK WorkTheSystemsDialog(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    PastedPaths& pasted = *g_pPasted;
    if (!pasted.pDialog->m_hWnd || !IsWindowVisible(GetParent(pasted.pDialog->m_hWnd)))
        return;
    KillTimer(nullptr, nIDEvent);
    HWND hSystemDialog = GetParent(pasted.pDialog->m_hWnd);
    PasteAndClickOk(hSystemDialog, pasted.tooLong);
    EXPECT_TRUE(IsWindowVisible(hSystemDialog)) << "the dialog stays";
    PasteAndClickOk(hSystemDialog, pasted.usable);
}

}

// The system's own dialog, not the seam: a path the program cannot use,
// pasted into its name field, is refused there with one message before the
// dialog takes it (under Wine the dialog itself fails on such a path); the
// dialog stays and takes the next name.
TEST(FileDialog, TheSystemsDialogRefusesAPathTooLongAndStays)
{
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    const std::string folder = std::string(szTemp) + "ostrel-long-" + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    CFileDialog dialog(FALSE, "kvb", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
    std::string tooLong = folder + "\\";
    tooLong += std::string(275 - tooLong.size() - 4, 'n') + ".kvb";
    PastedPaths pasted = { &dialog, tooLong, folder + "\\short.kvb" };
    g_pPasted = &pasted;
    const auto seam = AfxSeams().fileDialog;
    AfxSeams().fileDialog = nullptr;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    SetTimer(nullptr, 0, 10, WorkTheSystemsDialog);
    {
        Watchdog watchdog(30000, "the system's file dialog with a path too long");
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }

    AfxSeams().fileDialog = seam;
    g_pPasted = nullptr;
    EXPECT_EQ(boxes.Texts(), Texts{ "The path is too long." });
    EXPECT_EQ(std::string(dialog.GetPathName()), pasted.usable);
    RemoveDirectoryA(folder.c_str());
}
