// The modify and copy dialog against the fake server, through Modify and in
// its copy mode (which no command opens): its caption, size and buttons by
// kind and mode, the form it embeds, what OK takes from the form into the
// current object and saves, the local-edit flag while it stands and after
// it, a close without OK (Esc in the form among them) that sends nothing,
// and the root, which has no form.
#include <gtest/gtest.h>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include "channel/ChannelCfgDlg.h"
#include "channel/ChannelWayPage.h"
#include "FieldText.h"
#include "DriverErrors.h"
#include "objects/GenericAddDlg.h"
#include "KeyInput.h"
#include "LabelFit.h"
#include "PaneFixture.h"
#include "TestPaths.h"
#include "ScreenShot.h"
#include "resource.h"

namespace {

enum { ROOT = 0, CHANNEL = 1, DEVICE = 2, DATABLOCK = 3 };

// Values that the forms show as they stand: a data block of the S7 syntax
// with the type its area allows.
const Props kChannelShownAsItStands = { { "IOAddrSyntax", "S7-IEC" } };
const Props kBlockShownAsItStands = { { "MemArea", "0" }, { "DataTypeNum", "10" } };

class GenericAddDlgTest : public PaneFixture {
protected:
    GenericAddDlgTest() : PaneFixture(Start::ViewPanes) {}

    // A channel of the way with a device and a data block, the document's
    // current objects on them as the tree's selection leaves them.
    void Objects(int nWay, const Props& channel = {}, const Props& device = {}, const Props& block = {})
    {
        this->channel = Channel(nWay, channel);
        this->device = Device(this->channel, device);
        this->block = Block(this->device, block);
        Doc().m_pCurChannel->SetId(this->channel);
        Doc().m_pCurChannel->Load();
        Doc().m_pCurDevice->SetId(this->device);
        Doc().m_pCurDataBlock->SetId(this->block);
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

    // Sends the command; the action works the dialog while it stands (the
    // calls of the form's fill are cleared first), then it ends with
    // IDCANCEL unless the action ended it.
    void Run(UINT nCommand, std::function<void(CGenericAddDlg&)> action)
    {
        Expect(action);
        Command(nCommand);
    }

    // The dialog in its copy mode, on the selected device. No command opens
    // it (Copy Device stays disabled); it is worked as Run works it.
    void RunCopy(std::function<void(CGenericAddDlg&)> action)
    {
        Expect(action);
        CGenericAddDlg dialog;
        dialog.m_pDoc = &Doc();
        dialog.m_nMode = CGenericAddDlg::MODE_COPY;
        dialog.DoModal();
    }

    void Expect(std::function<void(CGenericAddDlg&)> action)
    {
        dialogs.OnOpen(IDD_GENERIC_ADD, IDCANCEL, [this, action](CDialog& shown) {
            fake.ClearCalls();
            action(static_cast<CGenericAddDlg&>(shown));
        });
    }

    // The names and value texts of the SetProperty calls since the fill.
    std::vector<std::vector<std::string>> SavedNames() const
    {
        std::vector<std::vector<std::string>> calls;
        for (const FakeCall& call : fake.Calls())
            if (call.method == DriverMethod::SetProperty)
                calls.push_back(call.names);
        return calls;
    }

    // The names and value texts of each SetProperty call since the fill.
    std::vector<Props> SavedValues() const
    {
        std::vector<Props> calls;
        for (const FakeCall& call : fake.Calls()) {
            if (call.method != DriverMethod::SetProperty)
                continue;
            Props values;
            for (size_t i = 0; i < call.names.size() && i < call.values.size(); ++i)
                values.push_back({ call.names[i], call.values[i].text });
            calls.push_back(values);
        }
        return calls;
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
        int nMode;
        int nSelected;
        const char* caption;
        int nFormKind;
        UINT nFormTemplate;
    } cases[] = {
        { "modify-channel", CGenericAddDlg::MODE_MODIFY, CHANNEL, "Modify Channel", CHANNEL, IDD_CHANNEL_CFG },
        { "modify-device", CGenericAddDlg::MODE_MODIFY, DEVICE, "Modify Device", DEVICE, IDD_DEVICE_CFG },
        { "modify-datablock", CGenericAddDlg::MODE_MODIFY, DATABLOCK, "Modify Data Block", DATABLOCK,
          IDD_DATABLOCK_CFG },
        { "copy-device", CGenericAddDlg::MODE_COPY, DEVICE, "Copy Device", DEVICE, IDD_DEVICE_CFG },
    };
    Objects(WAY_TCPIP);
    CreateDirectoryA((BinDir() + "\\shots").c_str(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.nSelected);
        bool bRan = false;
        auto check = [&](CGenericAddDlg& dialog) {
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

            // The form fills the client area's width, the buttons' room under it.
            CRect form, client;
            pForm->GetWindowRect(&form);
            dialog.GetClientRect(&client);
            EXPECT_EQ(client.Width(), form.Width());
            EXPECT_EQ(client.Height(), form.Height() + 60);
            EXPECT_EQ(ClientRectOf(dialog, pForm->m_hWnd).TopLeft(), CPoint(0, 0));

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
            Press(dialog, IDCANCEL);
        };
        if (c.nMode == CGenericAddDlg::MODE_COPY)
            RunCopy(check);
        else
            Run(ID_MODIFY, check);
        EXPECT_TRUE(bRan);
        EXPECT_FALSE(Doc().m_bLocalEdit);
    }
}

// Each kind's form shows its labels and the entries of its lists whole in
// the dialog, under the channel's German syntax, the widest.
TEST_F(GenericAddDlgTest, EachFormShowsItsLabelsAndListsWhole)
{
    Objects(WAY_TCPIP, { { "IOAddrSyntax", "S7-German" } });
    for (int nKind : { CHANNEL, DEVICE, DATABLOCK }) {
        SCOPED_TRACE(nKind);
        Select(nKind);
        Run(ID_MODIFY, [](CGenericAddDlg& dialog) {
            for (const CutLabel& cut : CutLabels(dialog.m_hWnd))
                ADD_FAILURE() << Describe(cut);
        });
    }
}

// The root has no form: the dialog ends at once, before it shows, and
// changes nothing.
TEST_F(GenericAddDlgTest, TheRootEndsTheDialogAtOnce)
{
    Objects(WAY_TCPIP);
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
// dialog stands, and OK puts them into the current device object only.
TEST_F(GenericAddDlgTest, CopyDeviceKeepsItsEditsAndSendsNothing)
{
    Objects(WAY_TCPIP);
    for (int nButton : { IDOK, IDCANCEL }) {
        SCOPED_TRACE(nButton == IDOK ? "OK" : "Cancel");
        Select(DEVICE);
        BOOL bLocalWhileOpen = FALSE;
        RunCopy([&](CGenericAddDlg& dialog) {
            bLocalWhileOpen = Doc().m_bLocalEdit;
            CDeviceCfgDlg& form = *dialog.m_pDeviceForm;
            Type(form, IDC_DEV_NAME, "Copy2");
            Type(form, IDC_DEV_DESCRIPTION, "the copy");
            Type(form, IDC_DEV_PRIMARY_IPADDR, "10.0.0.9");
            Choose(form, IDC_DEV_PLCTYPE, 2);
            Press(dialog, nButton);
            EXPECT_FALSE(dialog.ContinueModal());
            // Seen before the views refill, which may load the device again.
            if (nButton == IDOK) {
                EXPECT_EQ(Doc().m_pCurDevice->GetName(), "Copy2");
                EXPECT_EQ(Doc().m_pCurDevice->GetDescription(), "the copy");
                EXPECT_EQ(Doc().m_pCurDevice->GetNumber(DeviceSlot::PrimaryPLCTypeNum), 128);
            }
        });
        EXPECT_TRUE(bLocalWhileOpen);
        EXPECT_FALSE(Doc().m_bLocalEdit);
        EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
        EXPECT_EQ(Value(device, "Name"), "Device1");
        EXPECT_EQ(Value(device, "PrimaryIPAddr"), "0.0.0.0");
        EXPECT_FALSE(Doc().IsModified());
    }
}

// The dialogs whose form keeps its edits, Modify Channel and Copy Device,
// send nothing and rename nothing, however the user closes them while a
// field typed into has the focus; that field loses it only as the dialog
// goes.
TEST_F(GenericAddDlgTest, ADialogThatKeepsItsEditsSendsNothingHoweverItCloses)
{
    Objects(WAY_TCPIP);
    const HTREEITEM hChannel = TreeItem("Channel");
    const HTREEITEM hDevice = TreeItem("Device");
    Doc().m_pCurChannel->m_hItem = hChannel;
    Doc().m_pCurDevice->m_hItem = hDevice;
    const struct {
        const char* name;
        int nKind;
        UINT nField;
        long object;
        HTREEITEM hItem;
    } rows[] = {
        { "Modify Channel", CHANNEL, IDC_CHANNEL_NAME, channel, hChannel },
        { "Copy Device", DEVICE, IDC_DEV_NAME, device, hDevice },
    };
    for (const auto& row : rows) {
        const std::string name = Value(row.object, "Name");
        const std::string itemText = TreeText(row.hItem);
        for (CloseWay way : kCloseWays) {
            SCOPED_TRACE(std::string(row.name) + " closed by " + CloseWayName(way));
            Select(row.nKind);
            auto typeAndClose = [&](CGenericAddDlg& dialog) {
                TypeThenClose(dialog, Form(dialog)->GetDlgItem(row.nField)->m_hWnd, "Typed", way);
            };
            if (row.nKind == CHANNEL)
                Run(ID_MODIFY, typeAndClose);
            else
                RunCopy(typeAndClose);
            EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
            EXPECT_EQ(Value(row.object, "Name"), name);
            EXPECT_EQ(TreeText(row.hItem), itemText);
            EXPECT_FALSE(Doc().m_bLocalEdit);
        }
    }
}

// OK puts all 23 values of the form into the block and saves what then
// differs in one call; a disabled rate is stored empty, the data type as
// the code of its row.
TEST_F(GenericAddDlgTest, ModifyDataBlockTakesTheWholeFormIntoTheBlock)
{
    // Under the compatibility syntax the user chooses the data type of flags.
    Objects(WAY_TCPIP, { { "IOAddrSyntax", "V1.X" } }, {}, { { "MemArea", "1" }, { "DataTypeNum", "2" } });
    Select(DATABLOCK);
    INT_PTR nRows = 0;
    Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
        EXPECT_FALSE(Doc().m_bLocalEdit);
        CDataBlockCfgDlg& form = *dialog.m_pDataBlockForm;
        EXPECT_EQ(Selected(form, IDC_DB_DATA_TYPE), "WORD");
        nRows = form.m_comboMemArea.GetCount();
        // Typed and chosen without leaving the fields: OK alone carries them.
        const struct {
            UINT nCtrl;
            const char* text;
        } texts[] = {
            { IDC_DB_NAME, "Tank2" },       { IDC_DB_DESCRIPTION, "Level" },  { IDC_DB_START_ADDRESS, "4" },
            { IDC_DB_LENGTH, "8" },         { IDC_DB_PRIMARY_RATE, "Disabled" }, { IDC_DB_PHASE, "02" },
            { IDC_DB_SECONDARY_RATE, "30" }, { IDC_DB_ACCESS_TIME, "Disabled" }, { IDC_DB_DEADBAND, "1.5" },
            { IDC_DB_TRANSFER_DB, "7" },
        };
        for (const auto& t : texts)
            form.SetDlgItemText(t.nCtrl, t.text);
        for (UINT nCheck : { IDC_DB_LATCH_DATA, IDC_DB_DISABLE_OUTPUTS, IDC_DB_DISABLE_COMM_ALARMS })
            form.CheckDlgButton(nCheck, BST_CHECKED);
        form.CheckDlgButton(IDC_DB_ENABLE, BST_UNCHECKED);
        form.SendDlgItemMessage(IDC_DB_BLOCK_WRITE_MODE, CB_SETCURSEL, 2);
        form.SendDlgItemMessage(IDC_DB_DATA_TYPE, CB_SETCURSEL, 4);   // DINT, type 7
        form.SendDlgItemMessage(IDC_DB_MEM_AREA, CB_SETCURSEL, 3);    // I, area 3
        Press(dialog, IDOK);
        EXPECT_FALSE(dialog.ContinueModal());
    });
    ASSERT_GT(nRows, 3);
    EXPECT_EQ(SavedNames(), (std::vector<std::vector<std::string>>{
                                { "Name", "Description", "StartAddress", "Length", "PrimaryPollTime", "Phase",
                                  "SecondaryPollTime", "AccessTime", "LatchDataNum", "OutputDisabledNum", "EnabledNum",
                                  "DeadBand", "BlockWriteModeNum", "DataTypeNum", "MemArea", "CommAlarmingNum",
                                  "TransferDB" } }));
    const Props stored = {
        { "Name", "Tank2" },          { "Description", "Level" },    { "StartAddress", "4" },
        { "EndAddress", "35" },       { "Length", "8" },             { "PrimaryPollTime", "" },
        { "Phase", "02" },            { "SecondaryPollTime", "30" }, { "AccessTime", "" },
        { "LatchDataNum", "1" },      { "OutputDisabledNum", "1" },  { "EnabledNum", "0" },
        { "DeadBand", "1.5" },        { "BlockWriteModeNum", "2" },  { "DataTypeNum", "7" },
        { "MemArea", "3" },           { "Log2FileNum", "0" },        { "CommAlarmingNum", "1" },
        { "TransferDB", "7" },        { "ByteOrderNum", "0" },       { "UnsolNum", "0" },
        { "OptimizedNum", "0" },      { "ReadAfterWriteBlock", "" },
    };
    for (const auto& prop : stored) {
        EXPECT_EQ(Value(block, prop.first), prop.second) << prop.first;
        EXPECT_EQ(Doc().m_pCurDataBlock->m_props[&prop - &stored[0]].m_strValue, prop.second.c_str()) << prop.first;
    }
    EXPECT_EQ(Doc().m_pCurDataBlock->GetText(DataBlockSlot::PrimaryPollTime), "Disabled");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_FALSE(Doc().m_bLocalEdit);
}

// Codes the form has no list entry for stay as the object holds them:
// the backup PLC type (its list is never filled), a memory area outside
// the way's list and a data type outside the area's list.
TEST_F(GenericAddDlgTest, OkKeepsTheCodesTheFormCannotShow)
{
    const struct {
        const char* name;
        int nWay;
        int nKind;
        Props device;
        Props block;
        UINT nDescription;
        std::vector<std::pair<long*, Props>> kept;
    } cases[] = {
        { "device", WAY_TCPIP, DEVICE, { { "BackupPLCTypeNum", "128" } }, {}, IDC_DEV_DESCRIPTION,
          { { &device, { { "BackupPLCTypeNum", "128" }, { "PrimaryPLCTypeNum", "64" } } } } },
        // On FMS/CIF the user chooses the type: nothing forces a row on it.
        { "datablock", WAY_FMS_CIF, DATABLOCK, {}, { { "MemArea", "9" }, { "DataTypeNum", "0" } }, IDC_DB_DESCRIPTION,
          { { &block, { { "MemArea", "9" }, { "DataTypeNum", "0" } } } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Objects(c.nWay, {}, c.device, c.block);
        Select(c.nKind);
        Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
            Form(dialog)->SetDlgItemText(c.nDescription, "changed");
            Press(dialog, IDOK);
            EXPECT_FALSE(dialog.ContinueModal());
        });
        EXPECT_TRUE(boxes.Texts().empty());
        for (const auto& object : c.kept) {
            EXPECT_EQ(Value(*object.first, "Description"), "changed");
            for (const auto& prop : object.second)
                EXPECT_EQ(Value(*object.first, prop.first), prop.second) << prop.first;
        }
    }
}

// The channel form shows the channel's general values; it keeps its edits
// while the dialog stands, and OK sends only what then differs from the
// loaded channel. Afterwards the panes write to the driver again.
TEST_F(GenericAddDlgTest, ModifyChannelSendsOnlyWhatChanged)
{
    Objects(WAY_TCPIP, { { "Description", "Line 1" }, { "EnabledNum", "0" }, { "IOAddrSyntax", "S7-German" },
                         { "RegOffsetAsc", "E" } });
    Select(CHANNEL);
    BOOL bLocalWhileOpen = FALSE;
    Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
        bLocalWhileOpen = Doc().m_bLocalEdit;
        CChannelCfgDlg& form = *dialog.m_pChannelForm;
        EXPECT_EQ(Text(form, IDC_CHANNEL_NAME), Value(channel, "Name"));
        EXPECT_EQ(Text(form, IDC_CHANNEL_DESCRIPTION), "Line 1");
        EXPECT_FALSE(Checked(form, IDC_CHANNEL_ENABLE));
        EXPECT_TRUE(Checked(form, IDC_SYNTAX_GERMAN));
        EXPECT_FALSE(Checked(form, IDC_REGOFFSET_BYTE));
        Type(form, IDC_CHANNEL_DESCRIPTION, "Line 2");
        EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
        Press(dialog, IDOK);
        EXPECT_FALSE(dialog.ContinueModal());
    });
    EXPECT_TRUE(bLocalWhileOpen);
    EXPECT_EQ(SavedNames(), (std::vector<std::vector<std::string>>{ { "Description" } }));
    EXPECT_EQ(Value(channel, "Description"), "Line 2");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_FALSE(Doc().m_bLocalEdit);
}

// The channel form shows the channel's own way, with its tabs and its first
// page filled from the channel, and sends nothing while the dialog stands;
// a way without tabs shows no tab control.
TEST_F(GenericAddDlgTest, ModifyChannelShowsTheChannelsOwnWayAndPage)
{
    using C = CChannelCfgDlg;
    const struct {
        const char* name;
        int nWay;
        Props props;
        int nRow;  // of the way list
        C::PageRole role;
        UINT nField;
        std::string text;
    } cases[] = {
        { "netlink", WAY_MPI_NETLINK, { { "MPINLIPAddr", "192.168.4.20" } }, 2, C::PAGE_MPINL1, IDC_NL_IP_ADDR,
          "192.168.4.20" },
        { "s5", WAY_S5_TCPIP, { { "S5TCPTimeout", "7000" } }, 5, C::PAGE_S5TCP, IDC_S5TCP_TIMEOUT, "7000" },
        { "mpiserial", WAY_MPI_SER, { { "TmoMPISer", "4000" } }, 1, C::PAGE_MPISER, IDC_MPISER_TIMEOUT, "4000" },
        { "none", WAY_NONE, {}, 14, C::PAGE_ROLE_COUNT, 0, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Objects(c.nWay, c.props);
        Select(CHANNEL);
        Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
            CChannelCfgDlg& form = *dialog.m_pChannelForm;
            EXPECT_EQ(form.SendDlgItemMessage(IDC_COMMWAY, CB_GETCURSEL), c.nRow);
            EXPECT_EQ(form.m_tabWays.IsWindowVisible() != FALSE, c.role != C::PAGE_ROLE_COUNT);
            if (c.role != C::PAGE_ROLE_COUNT) {
                CChannelWayPage& page = *form.GetPage<CChannelWayPage>(c.role, 0);
                EXPECT_TRUE(page.IsWindowVisible());
                EXPECT_EQ(FieldText(page, c.nField), c.text);
            }
            EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
        });
        EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0) << "cancelled";
    }
}

// On every way OK sends the page value the user changed and no way value
// the user left alone: not the NetLink up/download address, which the form
// is never filled with, nor a way the way list has no row for (MPI/TS, or
// a code the list lacks, as a load may bring it).
TEST_F(GenericAddDlgTest, ModifyChannelSendsOnlyThePageValueTheUserChanged)
{
    using C = CChannelCfgDlg;
    const struct {
        int nWay;
        int nLoadedBackupWay;  // the backup way the channel's load answers; 0: the server's
        C::PageRole role;
        UINT nField;
        Props sent;
    } rows[] = {
        { WAY_MPI_NETLINK, 0, C::PAGE_MPINL1, IDC_NL_TIMEOUT, { { "MPINLTmo", "4000" } } },
        { WAY_PPI_NETLINK, 0, C::PAGE_PPINL1, IDC_NL_TIMEOUT, { { "PPINLTmo", "4000" } } },
        { WAY_MPI_TS, 0, C::PAGE_PPI, IDC_PPI_TIMEOUT, { { "TmoPPI", "4000" } } },
        { WAY_MPI_CIF, 0, C::PAGE_MPICIF, IDC_MPICIF_TIMEOUT, { { "TmoMPICif", "4000" } } },
        { WAY_PCCP, 0, C::PAGE_PCCP, IDC_PCCP_TIMEOUT, { { "PCCPTimeout", "4000" } } },
        { WAY_TCPIP, 17, C::PAGE_TCP, IDC_TCP_TIMEOUT, { { "TmoTCP", "4000" } } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sent[0].first);
        if (row.nLoadedBackupWay) {
            VARIANT way;
            V_VT(&way) = VT_I4;
            V_I4(&way) = row.nLoadedBackupWay;
            fake.Next(DriverMethod::GetProperty).Value(6, way);
        }
        Objects(row.nWay);
        Select(CHANNEL);
        Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
            HWND hField = dialog.m_pChannelForm->GetPage<CChannelWayPage>(row.role, 0)->GetDlgItem(row.nField)->m_hWnd;
            ASSERT_TRUE(GiveFocus(hField));
            SendMessageA(hField, EM_SETSEL, 0, -1);
            TypeText("4000");
            ClickButton(dialog, IDOK);
            EXPECT_FALSE(dialog.ContinueModal());
        });
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(SavedValues(), std::vector<Props>{ row.sent });
        EXPECT_EQ(Value(channel, "CommWay"), std::to_string(row.nWay));
    }
}

// The channel form keeps a change of its way and of a way page's value
// until OK, which sends exactly what then differs from the channel, in one
// call; closed any other way, with the focus in a field of the page, the
// dialog sends nothing.
TEST_F(GenericAddDlgTest, ModifyChannelSendsItsWayAndPageChangesOnOkOnly)
{
    using C = CChannelCfgDlg;
    const struct {
        const char* name;
        int nWayRow;  // chosen in the way list; -1: the channel's own stays
        C::PageRole role;
        UINT nField;
        const char* typed;
        Props sent;
    } rows[] = {
        { "way", 5, C::PAGE_S5TCP, IDC_S5TCP_TIMEOUT, "", { { "CommWay", "7" } } },
        { "page value", -1, C::PAGE_TCP, IDC_TCP_TIMEOUT, "25000", { { "TmoTCP", "25000" } } },
        { "way and its page's value", 5, C::PAGE_S5TCP, IDC_S5TCP_TIMEOUT, "7000",
          { { "CommWay", "7" }, { "S5TCPTimeout", "7000" } } },
    };
    const Props asLoaded = { { "CommWay", "4" }, { "TmoTCP", "15000" }, { "S5TCPTimeout", "15000" } };
    for (const auto& row : rows) {
        for (int nEnd = -1; nEnd < static_cast<int>(std::size(kCloseWays)); ++nEnd) {
            const bool bOk = nEnd < 0;
            SCOPED_TRACE(std::string(row.name) + ", " + (bOk ? "OK" : CloseWayName(kCloseWays[nEnd])));
            Objects(WAY_TCPIP);
            Select(CHANNEL);
            Doc().SetModifiedFlag(FALSE);
            Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
                CChannelCfgDlg& form = *dialog.m_pChannelForm;
                if (row.nWayRow >= 0)
                    Choose(form, IDC_COMMWAY, row.nWayRow);
                HWND hField = form.GetPage<CChannelWayPage>(row.role, 0)->GetDlgItem(row.nField)->m_hWnd;
                ASSERT_TRUE(GiveFocus(hField));
                SendMessageA(hField, EM_SETSEL, 0, -1);
                TypeText(row.typed);
                ASSERT_TRUE(HasFocus(hField));
                if (bOk)
                    ClickButton(dialog, IDOK);
                else
                    CloseDialog(dialog, kCloseWays[nEnd]);
                EXPECT_FALSE(dialog.ContinueModal());
            });
            EXPECT_TRUE(boxes.Texts().empty());
            EXPECT_EQ(SavedValues(), bOk ? std::vector<Props>{ row.sent } : std::vector<Props>{});
            EXPECT_EQ(Doc().IsModified() != FALSE, bOk);
            for (const auto& prop : asLoaded) {
                std::string expected = prop.second;
                for (const auto& sent : row.sent)
                    if (bOk && sent.first == prop.first)
                        expected = sent.second;
                EXPECT_EQ(Value(channel, prop.first), expected) << prop.first;
            }
            EXPECT_FALSE(Doc().m_bLocalEdit);
        }
    }
}

// A way value the driver refuses is reported once, with the driver's own
// text; the dialog stays open with the user's edits as they were.
TEST_F(GenericAddDlgTest, ModifyChannelKeepsItsEditsWhenTheDriverRefusesOne)
{
    Objects(WAY_TCPIP);
    Select(CHANNEL);
    Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
        CChannelCfgDlg& form = *dialog.m_pChannelForm;
        Choose(form, IDC_COMMWAY, 5);
        CChannelWayPage& page = *form.GetPage<CChannelWayPage>(CChannelCfgDlg::PAGE_S5TCP, 0);
        ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_S5TCP_TIMEOUT)->m_hWnd));
        SendDlgItemMessageA(page.m_hWnd, IDC_S5TCP_TIMEOUT, EM_SETSEL, 0, -1);
        TypeText("70000");
        boxes.Answer(IDOK);
        ClickButton(dialog, IDOK);
        EXPECT_TRUE(dialog.ContinueModal());
        EXPECT_EQ(Selected(form, IDC_COMMWAY), "S5 TCP/IP");
        EXPECT_TRUE(page.IsWindowVisible());
        EXPECT_EQ(Text(page, IDC_S5TCP_TIMEOUT), "70000");
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ DriverText(KVB_E_TCP_TIMEOUT_RANGE) });
    EXPECT_EQ(Value(channel, "S5TCPTimeout"), "15000");
    EXPECT_FALSE(Doc().m_bLocalEdit);
}

// Esc with the focus in a field of the embedded form, a way page's field
// among them, closes the dialog as its Cancel does, whichever form it
// embeds; nothing is sent.
TEST_F(GenericAddDlgTest, EscInAFieldOfTheFormClosesTheDialogAsCancelDoes)
{
    Objects(WAY_TCPIP);
    const struct {
        const char* name;
        int nKind;
        std::function<CWnd*(CGenericAddDlg&)> field;
    } rows[] = {
        { "Modify Channel, its description", CHANNEL,
          [](CGenericAddDlg& d) { return d.m_pChannelForm->GetDlgItem(IDC_CHANNEL_DESCRIPTION); } },
        { "Modify Channel, its way page", CHANNEL,
          [](CGenericAddDlg& d) {
              return d.m_pChannelForm->GetPage<CChannelWayPage>(CChannelCfgDlg::PAGE_TCP, 0)->GetDlgItem(
                  IDC_TCP_TIMEOUT);
          } },
        { "Modify Device", DEVICE, [](CGenericAddDlg& d) { return d.m_pDeviceForm->GetDlgItem(IDC_DEV_NAME); } },
        { "Modify Data Block", DATABLOCK,
          [](CGenericAddDlg& d) { return d.m_pDataBlockForm->GetDlgItem(IDC_DB_NAME); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Select(row.nKind);
        CGenericAddDlg dialog;
        dialog.m_pDoc = &Doc();
        dialog.m_nMode = CGenericAddDlg::MODE_MODIFY;
        dialogs.OnOpen(IDD_GENERIC_ADD, IDABORT, [&](CDialog&) {
            fake.ClearCalls();
            ASSERT_TRUE(GiveFocus(row.field(dialog)->m_hWnd));
            TypeKey(VK_ESCAPE);
            EXPECT_FALSE(dialog.ContinueModal());
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
        EXPECT_FALSE(Doc().m_bLocalEdit);
    }
}

// The device's shared edits carry rack, slot, port and parallel services
// on some ways only; OK takes each from the edit that shows it on the
// channel's way and leaves the others as the device holds them.
TEST_F(GenericAddDlgTest, ModifyDeviceTakesTheSharedEditsByTheWay)
{
    const struct {
        const char* name;
        int nWay;
        Props expected;
    } cases[] = {
        { "TcpIp", WAY_TCPIP,
          { { "PrimaryRack", "1" }, { "PrimarySlot", "3" }, { "PrimaryPort", "4" }, { "BackupRack", "5" },
            { "BackupSlot", "6" }, { "BackupPort", "8" }, { "ParallelServices", "" } } },
        { "MpiCif", WAY_MPI_CIF,
          { { "PrimaryRack", "1" }, { "PrimarySlot", "3" }, { "PrimaryPort", "102" }, { "BackupRack", "5" },
            { "BackupSlot", "6" }, { "BackupPort", "102" }, { "ParallelServices", "" } } },
        { "S5TcpIp", WAY_S5_TCPIP,
          { { "PrimaryRack", "0" }, { "PrimarySlot", "2" }, { "PrimaryPort", "102" }, { "BackupRack", "" },
            { "BackupSlot", "" }, { "BackupPort", "102" }, { "ParallelServices", "" },
            { "PrimaryLocalReadTSAP", "" } } },
        { "FmsCif", WAY_FMS_CIF,
          { { "PrimaryRack", "0" }, { "PrimarySlot", "2" }, { "PrimaryPort", "102" }, { "BackupRack", "" },
            { "BackupSlot", "" }, { "BackupPort", "102" }, { "ParallelServices", "3" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Objects(c.nWay, {}, { { "BackupStation", "2" } });
        Select(DEVICE);
        Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
            CDeviceCfgDlg& form = *dialog.m_pDeviceForm;
            const struct {
                UINT nCtrl;
                const char* text;
            } edits[] = {
                { IDC_DEV_PARAM2, "1" },        { IDC_DEV_PARAM3, "3" },        { IDC_DEV_PARAM4, "4" },
                { IDC_DEV_BACKUP_PARAM2, "5" }, { IDC_DEV_BACKUP_PARAM3, "6" }, { IDC_DEV_BACKUP_PARAM4, "8" },
            };
            for (const auto& e : edits)
                form.SetDlgItemText(e.nCtrl, e.text);
            Press(dialog, IDOK);
            EXPECT_FALSE(dialog.ContinueModal());
        });
        EXPECT_TRUE(boxes.Texts().empty());
        for (const auto& prop : c.expected)
            EXPECT_EQ(Value(device, prop.first), prop.second) << prop.first;
    }
}

// A device as the server makes it shows its empty stations, backup rack
// and slot and parallel services as "None"; OK gives them back empty, so
// the save goes through. An address typed in the form reaches the driver
// at once and stays.
TEST_F(GenericAddDlgTest, ModifyDeviceSavesADeviceWithTheServersDefaults)
{
    for (int nWay : { WAY_TCPIP, WAY_FMS_CIF }) {
        SCOPED_TRACE(nWay);
        Objects(nWay);
        Select(DEVICE);
        Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
            EXPECT_FALSE(Doc().m_bLocalEdit);
            CDeviceCfgDlg& form = *dialog.m_pDeviceForm;
            EXPECT_EQ(Text(form, IDC_DEV_BACKUP_STATION), "None");
            Type(form, IDC_DEV_PRIMARY_IPADDR, "10.1.2.3");
            EXPECT_EQ(Sets(), (Writes{ { "PrimaryIPAddr", VT_BSTR, "10.1.2.3" } }));
            form.SetDlgItemText(IDC_DEV_DESCRIPTION, "saved");
            Press(dialog, IDOK);
            EXPECT_FALSE(dialog.ContinueModal());
        });
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(fake.LastCall(DriverMethod::SetProperty).result, S_OK);
        EXPECT_EQ(Value(device, "Description"), "saved");
        EXPECT_EQ(Value(device, "PrimaryIPAddr"), "10.1.2.3");
        for (const char* empty : { "BackupStation", "BackupRack", "BackupSlot", "ParallelServices" })
            EXPECT_EQ(Value(device, empty), "") << empty;
        EXPECT_TRUE(Doc().IsModified());
    }
}

// OK sends what the user changed in the form (here with the focus still in
// the field, as Enter leaves it) and nothing else: without a change nothing
// is sent and the configuration is not marked changed.
TEST_F(GenericAddDlgTest, ModifyDeviceSendsOnlyWhatChanged)
{
    const struct {
        const char* name;
        int nWay;
        Props device;
        UINT nCtrl;          // 0: no edit
        const char* text;
        std::vector<std::vector<std::string>> saved;
    } cases[] = {
        { "TcpIp", WAY_TCPIP, { { "BackupIPAddr", "192.168.0.2" }, { "H_Series", "1" }, { "BackupRack", "1" } }, 0,
          nullptr, {} },
        { "MpiSer", WAY_MPI_SER, { { "BackupStation", "4" }, { "PrimaryRetries", "5" } }, 0, nullptr, {} },
        { "FmsCif", WAY_FMS_CIF, { { "ParallelServices", "3" }, { "ProfibusFDL", "1" } }, 0, nullptr, {} },
        { "S5TcpIp", WAY_S5_TCPIP, { { "PrimaryLocalReadTSAP", "LR01" } }, 0, nullptr, {} },
        { "None", WAY_NONE, { { "Description", "kept" } }, 0, nullptr, {} },
        { "MpiCifRack", WAY_MPI_CIF, {}, IDC_DEV_PARAM2, "3", { { "PrimaryRack" } } },
        { "MpiSerRetries", WAY_MPI_SER, {}, IDC_DEV_PRIMARY_RETRIES, "5", { { "PrimaryRetries" } } },
        { "TcpIpDescription", WAY_TCPIP, {}, IDC_DEV_DESCRIPTION, "moved", { { "Description" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Objects(c.nWay, {}, c.device);
        Select(DEVICE);
        Doc().SetModifiedFlag(FALSE);
        Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
            if (c.nCtrl) {
                CDeviceCfgDlg& form = *dialog.m_pDeviceForm;
                ASSERT_TRUE(GiveFocus(form.GetDlgItem(c.nCtrl)->m_hWnd));
                form.SetDlgItemText(c.nCtrl, c.text);
            }
            Press(dialog, IDOK);
            EXPECT_FALSE(dialog.ContinueModal());
            EXPECT_EQ(SavedNames(), c.saved);
        });
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(Doc().IsModified() != FALSE, !c.saved.empty());
        if (c.nCtrl) {
            EXPECT_EQ(Value(device, c.saved[0][0]), c.text);
        }
    }
}

// A save that the server refuses keeps the dialog open as the user left
// it, without the wait cursor; its refusals are the save's own boxes. The
// block holds what its form shows, so that the name is all the save sends.
TEST_F(GenericAddDlgTest, ARefusedSaveKeepsTheDialogOpen)
{
    Objects(WAY_TCPIP, kChannelShownAsItStands, {}, kBlockShownAsItStands);
    Select(DATABLOCK);
    Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
        fake.Next(DriverMethod::SetProperty).Answer(S_FALSE).Code(0, KVB_E_NAME_IN_USE);
        boxes.Answer(IDOK);
        dialog.m_pDataBlockForm->SetDlgItemText(IDC_DB_NAME, "Taken");
        Press(dialog, IDOK);
        EXPECT_TRUE(dialog.ContinueModal());
        EXPECT_FALSE(AfxWaitCursorShown());
        EXPECT_EQ(Text(*dialog.m_pDataBlockForm, IDC_DB_NAME), "Taken");
        EXPECT_FALSE(Doc().IsModified());
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ DriverText(KVB_E_NAME_IN_USE) });
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Doc().m_bLocalEdit);
}

// A save the driver refuses in part: what it took is in the configuration,
// which counts as changed, whatever the kind; the dialog stays open with
// the refusal reported.
TEST_F(GenericAddDlgTest, ASaveRefusedInPartMarksTheConfigurationChanged)
{
    Objects(WAY_TCPIP, kChannelShownAsItStands, {}, kBlockShownAsItStands);
    const struct {
        const char* name;
        int nKind;
        UINT nName;
        UINT nDescription;
    } kinds[] = {
        { "channel", CHANNEL, IDC_CHANNEL_NAME, IDC_CHANNEL_DESCRIPTION },
        { "device", DEVICE, IDC_DEV_NAME, IDC_DEV_DESCRIPTION },
        { "data block", DATABLOCK, IDC_DB_NAME, IDC_DB_DESCRIPTION },
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Doc().SetModifiedFlag(FALSE);
        Select(kind.nKind);
        Run(ID_MODIFY, [&](CGenericAddDlg& dialog) {
            fake.Next(DriverMethod::SetProperty).Answer(S_FALSE).Code(0, KVB_E_NAME_IN_USE);
            boxes.Answer(IDOK);
            Form(dialog)->SetDlgItemText(kind.nName, "Taken");
            Form(dialog)->SetDlgItemText(kind.nDescription, "Accepted");
            Press(dialog, IDOK);
            EXPECT_TRUE(dialog.ContinueModal());
            EXPECT_EQ(SavedNames(), (std::vector<std::vector<std::string>>{ { "Name", "Description" } }));
            EXPECT_TRUE(Doc().IsModified());
            Press(dialog, IDCANCEL);
        });
        EXPECT_EQ(boxes.Texts().back(), DriverText(KVB_E_NAME_IN_USE));
        EXPECT_TRUE(Doc().IsModified());
    }
}
