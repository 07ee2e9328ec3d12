// The modify and copy dialog through the document's commands, against the
// fake server: its caption, size and buttons by kind and mode, the form it
// embeds, the local-edit flag while it stands and after it, and the root,
// which has no form.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "ChannelCfgDlg.h"
#include "ChannelObj.h"
#include "DataBlockCfgDlg.h"
#include "DataBlockObj.h"
#include "DeviceCfgDlg.h"
#include "DeviceObj.h"
#include "DocumentFixture.h"
#include "GenericAddDlg.h"
#include "TestPaths.h"
#include "WindowShot.h"
#include "resource.h"

namespace {

enum { ROOT = 0, CHANNEL = 1, DEVICE = 2, DATABLOCK = 3 };

class GenericAddDlgTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        channel = fake.AddChannel();
        device = fake.AddDevice(channel);
        block = fake.AddDataBlock(device);
        Doc().m_pCurChannel->SetId(channel);
        Doc().m_pCurChannel->Load();
        Doc().m_pCurDevice->SetId(device);
        Doc().m_pCurDataBlock->SetId(block);
        Doc().m_pCurDataBlock->Load();
        fake.ClearCalls();
    }

    // The object of that kind selected in configuration mode, with the
    // command flags the view gives the selection.
    void Select(int nKind)
    {
        Doc().m_bConfigMode = TRUE;
        Doc().m_nCurObjKind = nKind;
        View().SetMenuFlags(nKind);
    }

    // Sends the command; the action works the dialog while it stands, then
    // it ends with nResult unless the action ended it.
    void Run(UINT nCommand, int nResult, std::function<void(CGenericAddDlg&)> action)
    {
        dialogs.OnOpen(IDD_GENERIC_ADD, nResult,
                       [&](CDialog& shown) { action(static_cast<CGenericAddDlg&>(shown)); });
        Command(nCommand);
    }

    static CDialog* Form(CGenericAddDlg& dialog)
    {
        if (dialog.m_pChannelForm)
            return dialog.m_pChannelForm;
        if (dialog.m_pDeviceForm)
            return dialog.m_pDeviceForm;
        return dialog.m_pDataBlockForm;
    }

    static CRect ClientRectOf(CWnd& parent, HWND hWnd)
    {
        CRect rc;
        ::GetWindowRect(hWnd, &rc);
        ::MapWindowPoints(nullptr, parent.m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }

    long channel = 0, device = 0, block = 0;
};

} // namespace

TEST_F(GenericAddDlgTest, TheFormOfTheKindSizesTheDialogAndTheButtonsSitUnderIt)
{
    const struct {
        const char* name;
        UINT nCommand;
        int nSelected;
        const char* caption;
        int nFormKind;
        UINT nFormTemplate;
    } cases[] = {
        { "modify-channel", ID_MODIFY, CHANNEL, "Modify Channel", CHANNEL, IDD_CHANNEL_CFG },
        { "modify-device", ID_MODIFY, DEVICE, "Modify Device", DEVICE, IDD_DEVICE_CFG },
        { "modify-datablock", ID_MODIFY, DATABLOCK, "Modify Data Block", DATABLOCK, IDD_DATABLOCK_CFG },
        { "copy-device", ID_COPY_DEVICE, DATABLOCK, "Copy Device", DEVICE, IDD_DEVICE_CFG },
    };
    CreateDirectoryA((BinDir() + "\\shots").c_str(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.nSelected);
        bool bRan = false;
        Run(c.nCommand, IDCANCEL, [&](CGenericAddDlg& dialog) {
            bRan = true;
            CString caption;
            dialog.GetWindowText(caption);
            EXPECT_STREQ(caption.GetString(), c.caption);
            EXPECT_EQ(dialog.m_pChannelForm != nullptr, c.nFormKind == CHANNEL);
            EXPECT_EQ(dialog.m_pDeviceForm != nullptr, c.nFormKind == DEVICE);
            EXPECT_EQ(dialog.m_pDataBlockForm != nullptr, c.nFormKind == DATABLOCK);
            CDialog* pForm = Form(dialog);
            ASSERT_NE(pForm, nullptr);
            EXPECT_EQ(pForm->GetTemplateId(), c.nFormTemplate);
            EXPECT_TRUE(pForm->IsWindowVisible());
            EXPECT_EQ(::GetParent(pForm->m_hWnd), dialog.m_hWnd);

            CRect form, window;
            pForm->GetWindowRect(&form);
            dialog.GetWindowRect(&window);
            EXPECT_EQ(window.Width(), form.Width());
            EXPECT_EQ(window.Height(), form.Height() + 60);

            CRect client;
            dialog.GetClientRect(&client);
            CRect buttonSize(0, 0, 50, 14);
            dialog.MapDialogRect(&buttonSize);
            CRect ok = ClientRectOf(dialog, dialog.m_btnOK.m_hWnd);
            CRect cancel = ClientRectOf(dialog, dialog.m_btnCancel.m_hWnd);
            EXPECT_EQ(cancel.right, client.right - 15);
            EXPECT_EQ(cancel.bottom, client.bottom - 10);
            EXPECT_EQ(ok.right, cancel.left - 15);
            EXPECT_EQ(ok.bottom, cancel.bottom);
            EXPECT_EQ(ok.Size(), buttonSize.Size());
            EXPECT_EQ(cancel.Size(), buttonSize.Size());
            EXPECT_TRUE(SaveWindowShot(dialog.m_hWnd, BinDir() + "\\shots\\" + c.name + ".bmp"));
            dialog.SendMessage(WM_COMMAND, IDCANCEL);
        });
        EXPECT_TRUE(bRan);
        EXPECT_FALSE(Doc().m_bLocalEdit);
    }
}

// The root has no form: the dialog ends at once, before it shows, and
// changes nothing.
TEST_F(GenericAddDlgTest, TheRootEndsTheDialogAtOnce)
{
    Doc().m_nCurObjKind = ROOT;
    CGenericAddDlg dialog;
    dialog.m_pDoc = &Doc();
    dialog.m_nMode = 1;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_pChannelForm, nullptr);
    EXPECT_EQ(dialog.m_pDeviceForm, nullptr);
    EXPECT_EQ(dialog.m_pDataBlockForm, nullptr);
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().m_nCurObjKind, ROOT);
}

// A copy never reaches the driver: its form keeps every edit while the
// dialog stands; a modification of a device or block writes at once.
TEST_F(GenericAddDlgTest, TheLocalEditFlagHoldsOnlyWhileACopyStands)
{
    const struct {
        const char* name;
        UINT nCommand;
        int nSelected;
        int nResult;
        BOOL bLocalWhileOpen;
    } cases[] = {
        { "copy-ok", ID_COPY_DEVICE, DEVICE, IDOK, TRUE },
        { "copy-cancel", ID_COPY_DEVICE, DATABLOCK, IDCANCEL, TRUE },
        { "modify-device", ID_MODIFY, DEVICE, IDCANCEL, FALSE },
        { "modify-datablock", ID_MODIFY, DATABLOCK, IDCANCEL, FALSE },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.nSelected);
        BOOL bLocal = -1;
        Run(c.nCommand, c.nResult, [&](CGenericAddDlg& dialog) {
            bLocal = Doc().m_bLocalEdit;
            dialog.SendMessage(WM_COMMAND, c.nResult);
        });
        EXPECT_EQ(bLocal, c.bLocalWhileOpen);
        EXPECT_FALSE(Doc().m_bLocalEdit);
    }
}

// Copy Device sends nothing and leaves the configuration unmodified; a
// cancelled copy gives the selection its kind back.
TEST_F(GenericAddDlgTest, CopyDeviceSendsNothing)
{
    for (int nResult : { IDOK, IDCANCEL }) {
        SCOPED_TRACE(nResult == IDOK ? "OK" : "Cancel");
        Select(DATABLOCK);
        fake.ClearCalls();
        INT_PTR nEnded = -1;
        Run(ID_COPY_DEVICE, nResult, [&](CGenericAddDlg& dialog) {
            dialog.SendMessage(WM_COMMAND, nResult);
            nEnded = dialog.ContinueModal() ? -1 : nResult;
        });
        EXPECT_EQ(nEnded, nResult);
        EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(Doc().m_nCurObjKind, nResult == IDOK ? DEVICE : DATABLOCK);
    }
}
