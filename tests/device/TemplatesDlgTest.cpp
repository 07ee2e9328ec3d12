// The Templates dialog as the document's command opens it, against the fake
// server and a sandboxed registry: what it shows of the templates, what OK
// and Cancel leave in the template objects and the store, its layout, and
// the registry failures of its savers.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "channel/ChannelCfgDlg.h"
#include "DriverErrors.h"
#include "KeyInput.h"
#include "LabelFit.h"
#include "ScreenShot.h"
#include "RegistryOpenScript.h"
#include "TemplatesDialogFixture.h"
#include "TemplateStoreKeys.h"
#include "resource.h"

namespace {

// The value that a template object holds under the key. It is returned as a std::string so that
// EXPECT_EQ compares the text; two plain char pointers would be compared by address.
template <class TObj>
std::string Held(TObj& obj, const char* pszKey)
{
    return Prop(obj, pszKey).GetString();
}

// The values of all properties in the order of m_props, without their names. Two snapshots of one
// object are equal only if no property changed between them, and an index into the snapshot is
// also the index of the property in m_props.
template <class TObj>
std::vector<std::string> Values(const TObj& obj)
{
    std::vector<std::string> values;
    for (const CDataObj& prop : obj.m_props)
        values.push_back(prop.m_strValue.GetString());
    return values;
}

// The number of values directly in a key of HKEY_LOCAL_MACHINE. A key that cannot be opened gives
// 0 as well, so 0 stands for a key that is absent or holds no values. The Cancel tests accept
// either, since the dialog has stored nothing in both.
DWORD ValueCount(const std::string& key)
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return 0;
    DWORD dwValues = 0;
    // The eighth argument receives the count of the values; class, subkeys and lengths are not
    // asked for. The count stays 0 if the query fails.
    RegQueryInfoKeyA(hKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &dwValues, nullptr, nullptr,
                     nullptr, nullptr);
    RegCloseKey(hKey);
    return dwValues;
}

// Reads a tab's text and image index back from the control itself. If the control refuses the
// request, the text is empty and the image 0, so an image of 0 means something only together with
// the right text.
std::string TabText(CTemplatesDlg& dialog, int nTab, int* pnImage)
{
    char szText[64] = {};
    TCITEMA item = {};
    // The control fills only the members that the mask names, so both flags are needed for one
    // call to bring text and image.
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = szText;
    item.cchTextMax = sizeof(szText);
    // The ANSI message is sent by name to go with the ANSI structure, whichever character set the
    // build uses.
    dialog.m_tabCtrl.SendMessage(TCM_GETITEMA, nTab, reinterpret_cast<LPARAM>(&item));
    *pnImage = item.iImage;
    return szText;
}

// A window's rectangle in its parent's client pixels.
CRect InParent(const CWnd& wnd)
{
    // GetWindowRect gives screen pixels, which a null source window stands for in MapWindowPoints.
    // The rectangle is mapped as its two corner points, hence the count of 2.
    CRect rc;
    ::GetWindowRect(wnd.m_hWnd, &rc);
    ::MapWindowPoints(nullptr, ::GetParent(wnd.m_hWnd), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}


// The template objects are changed before the dialog opens, so that it has values to show which
// the store does not hold. The snapshots are taken after those changes. The names typed into all
// three panes, also the two that are not visible, must then reach neither the objects nor the
// three registry keys.
TEST_F(TemplatesDialog, OpensOnTheChannelTabAndCancelChangesNeitherTemplatesNorStore)
{
    Select(WAY_TCPIP);
    // Set after Select, which ends by reading the templates from the store and would replace a
    // value set earlier. The other tests that prepare template values keep the same order.
    Prop(ChannelTemplate(), "Name") = "Line 7";
    // The device pane shows an empty station as the text None; the snapshot below makes sure that
    // this text does not replace the empty value on Cancel.
    Prop(DeviceTemplate(), "PrimaryStation") = "";
    auto channel = Values(ChannelTemplate());
    auto device = Values(DeviceTemplate());
    auto block = Values(BlockTemplate());

    RunTemplates(IDCANCEL, [](CTemplatesDlg& dialog) {
        const struct {
            const char* pszText;
            int nImage;
        } tabs[] = { { " Channel ", 0 }, { " Device ", 1 }, { " Data Block ", 2 } };
        ASSERT_EQ(dialog.m_tabCtrl.GetItemCount(), 3);
        for (int i = 0; i < 3; ++i) {
            int nImage = -1;
            EXPECT_EQ(TabText(dialog, i, &nImage), tabs[i].pszText);
            EXPECT_EQ(nImage, tabs[i].nImage);
        }
        EXPECT_EQ(dialog.m_imageList.GetImageCount(), 3);
        EXPECT_EQ(dialog.m_tabCtrl.GetCurSel(), 0);
        EXPECT_TRUE(dialog.m_pChannelForm->IsWindowVisible());
        EXPECT_FALSE(dialog.m_pDeviceForm->IsWindowVisible());
        EXPECT_FALSE(dialog.m_pDataBlockForm->IsWindowVisible());
        EXPECT_EQ(Text(*dialog.m_pChannelForm, IDC_CHANNEL_NAME), "Line 7");
        Type(*dialog.m_pChannelForm, IDC_CHANNEL_NAME, "Changed");
        Type(*dialog.m_pDeviceForm, IDC_DEV_NAME, "Changed");
        Type(*dialog.m_pDataBlockForm, IDC_DB_NAME, "Changed");
    });

    EXPECT_EQ(dialogs.Opened(), std::vector<UINT>{ IDD_TEMPLATES });
    EXPECT_EQ(Values(ChannelTemplate()), channel);
    EXPECT_EQ(Values(DeviceTemplate()), device);
    EXPECT_EQ(Values(BlockTemplate()), block);
    for (const std::string& key : { kChannelDefaultsPath, kDeviceDefaultsPath, kDataBlockDefaultsPath })
        EXPECT_EQ(ValueCount(key), 0u) << key;
    // Select clears the recorded calls as its last step, so the writes that made the channel,
    // device and block are not counted here.
    EXPECT_TRUE(Sets().empty());
}

// Cancelled however the user closes the dialog, while a field typed into
// has the focus: nothing goes to the server and nothing is renamed in the
// tree, though the field loses the focus only as its pane goes.
TEST_F(TemplatesDialog, CancelledHoweverItClosesSendsNothing)
{
    Select(WAY_TCPIP);
    const HTREEITEM hChannel = TreeItem("Channel");
    // Ties the current channel to a real tree item, so that a rename of the channel has an item to
    // show up in. The text of the item is checked after each way of closing.
    Doc().m_pCurChannel->m_hItem = hChannel;
    const long nChannel = Doc().m_pCurChannel->GetId();
    const std::string name = Value(nChannel, "Name");
    const auto channel = Values(ChannelTemplate());
    for (CloseWay way : kCloseWays) {
        SCOPED_TRACE(CloseWayName(way));
        // Each way starts with no recorded calls; a write made under one way would otherwise be
        // counted again under the next.
        fake.ClearCalls();
        // RunTemplates is not used here because it ends the dialog by pressing a button.
        // TypeThenClose has to end it instead, with the focus still in the field typed into.
        dialogs.OnOpen(IDD_TEMPLATES, IDABORT, [way](CDialog& dialog) {
            CTemplatesDlg& templates = static_cast<CTemplatesDlg&>(dialog);
            TypeThenClose(templates, templates.m_pChannelForm->GetDlgItem(IDC_CHANNEL_NAME)->m_hWnd, "Typed", way);
        });
        Command(ID_TEMPLATES);

        EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
        // Asks the server for the name, not the document, so that a write by any route other than
        // SetProperty would show too.
        EXPECT_EQ(Value(nChannel, "Name"), name);
        EXPECT_EQ(TreeText(hChannel), "Channel");
        EXPECT_EQ(Values(ChannelTemplate()), channel);
        EXPECT_EQ(Doc().m_bLocalEdit, 0);
    }
}

// Esc with the focus in a field of the pane of any tab closes the dialog as
// Cancel does: the templates and the store stay as they were.
TEST_F(TemplatesDialog, EscInAFieldOfAnyTabsPaneCancelsTheDialog)
{
    Select(WAY_TCPIP);
    const auto channel = Values(ChannelTemplate());
    const auto device = Values(DeviceTemplate());
    const auto block = Values(BlockTemplate());
    const struct {
        const char* name;
        int nTab;
        // A function and not a window, since the panes exist only while the dialog is open; the
        // field is looked up inside the action.
        std::function<CWnd*(CTemplatesDlg&)> field;
    } rows[] = {
        { "channel", 0, [](CTemplatesDlg& d) { return d.m_pChannelForm->GetDlgItem(IDC_CHANNEL_DESCRIPTION); } },
        { "device", 1, [](CTemplatesDlg& d) { return d.m_pDeviceForm->GetDlgItem(IDC_DEV_DESCRIPTION); } },
        { "data block", 2, [](CTemplatesDlg& d) { return d.m_pDataBlockForm->GetDlgItem(IDC_DB_DESCRIPTION); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The action runs while Command below has the dialog open, so the row it captures by
        // reference is still alive.
        dialogs.OnOpen(IDD_TEMPLATES, IDABORT, [&](CDialog& dialog) {
            CTemplatesDlg& templates = static_cast<CTemplatesDlg&>(dialog);
            // The tab comes first, so that the pane is visible when its field is to take the
            // focus.
            SelectTab(templates, row.nTab);
            ASSERT_TRUE(GiveFocus(row.field(templates)->m_hWnd));
            TypeKey(VK_ESCAPE);
            // The key went to a field of a child pane, not to the dialog itself, and must still
            // have ended the dialog's modal loop.
            EXPECT_FALSE(templates.ContinueModal());
        });
        Command(ID_TEMPLATES);
        EXPECT_EQ(Values(ChannelTemplate()), channel);
        EXPECT_EQ(Values(DeviceTemplate()), device);
        EXPECT_EQ(Values(BlockTemplate()), block);
        for (const std::string& key : { kChannelDefaultsPath, kDeviceDefaultsPath, kDataBlockDefaultsPath })
            EXPECT_EQ(ValueCount(key), 0u) << key;
        EXPECT_EQ(Doc().m_bLocalEdit, 0);
    }
}

// The template objects start with values other than zero in fields that a template may not set.
// The dialog must show those fields disabled, unchecked or as 0, and OK must write the zeros back.
// The start address, for instance, goes in as 5, shows as 0 in a disabled edit, and is 0
// afterwards in both the object and the store.
TEST_F(TemplatesDialog, EnableAddressAndLogFieldsAreOffAndSavedAsZero)
{
    Select(WAY_TCPIP);
    Prop(ChannelTemplate(), "EnabledNum") = "1";
    Prop(DeviceTemplate(), "EnabledNum") = "1";
    Prop(BlockTemplate(), "EnabledNum") = "1";
    Prop(BlockTemplate(), "StartAddress") = "5";
    Prop(BlockTemplate(), "EndAddress") = "9";
    Prop(BlockTemplate(), "Length") = "4";
    // One number lies behind two boxes: with 3 in the template, the boxes for logging reads and
    // for logging writes must both be unchecked.
    Prop(BlockTemplate(), "Log2FileNum") = "3";

    RunTemplates(IDOK, [](CTemplatesDlg& dialog) {
        CWnd& channel = *dialog.m_pChannelForm;
        CWnd& device = *dialog.m_pDeviceForm;
        CWnd& block = *dialog.m_pDataBlockForm;
        const struct {
            CWnd* pPane;
            UINT nCtrl;
        } boxes[] = { { &channel, IDC_CHANNEL_ENABLE }, { &device, IDC_DEV_ENABLE }, { &block, IDC_DB_ENABLE },
                      { &block, IDC_DB_LOG_READS },     { &block, IDC_DB_LOG_WRITES } };
        for (const auto& box : boxes) {
            EXPECT_FALSE(Enabled(*box.pPane, box.nCtrl)) << box.nCtrl;
            EXPECT_FALSE(Checked(*box.pPane, box.nCtrl)) << box.nCtrl;
        }
        // The three edits would show 5, 9 and 4 if the pane took them from the template.
        for (UINT nCtrl : { IDC_DB_START_ADDRESS, IDC_DB_END_ADDRESS, IDC_DB_LENGTH }) {
            EXPECT_FALSE(Enabled(block, nCtrl)) << nCtrl;
            EXPECT_EQ(Text(block, nCtrl), "0") << nCtrl;
        }
    });

    EXPECT_EQ(Held(ChannelTemplate(), "EnabledNum"), "0");
    EXPECT_EQ(Held(DeviceTemplate(), "EnabledNum"), "0");
    EXPECT_EQ(Held(BlockTemplate(), "EnabledNum"), "0");
    for (const char* pszKey : { "StartAddress", "EndAddress", "Length", "Log2FileNum" })
        EXPECT_EQ(Held(BlockTemplate(), pszKey), "0") << pszKey;
    // The store keeps the enable flags and the log file as numbers but the start address as text,
    // so the checks read them with different calls.
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelEnabled"), 0);
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DeviceEnabled"), 0);
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockEnabled"), 0);
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockStartAddress"), "0");
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockLog2File"), 0);
    EXPECT_TRUE(Sets().empty());
}

// The buttons that open windows on the object selected in the tree have
// no object in the templates: each stays off when its pane is shown, the
// channel's too, although the selected channel has a device.
TEST_F(TemplatesDialog, TheButtonsOfTheSelectedObjectAreOff)
{
    Select(WAY_TCPIP);
    RunTemplates(IDCANCEL, [](CTemplatesDlg& dialog) {
        const struct {
            int nTab;
            CWnd* pPane;
            UINT nCtrl;
        } buttons[] = { { 0, dialog.m_pChannelForm, IDC_SYMBOL_LIST },
                        { 1, dialog.m_pDeviceForm, IDC_DEV_SYMBOL_LIST },
                        { 1, dialog.m_pDeviceForm, IDC_DEV_DATA_MONITOR },
                        { 2, dialog.m_pDataBlockForm, IDC_DB_MONITOR } };
        for (const auto& button : buttons) {
            // Each pane is brought to the front before its button is looked at, because the
            // showing of a pane is one of the moments at which the button must stay off.
            SelectTab(dialog, button.nTab);
            // Without this check, a button on a pane that never came up would pass for one that
            // stayed off when shown.
            ASSERT_TRUE(button.pPane->IsWindowVisible()) << button.nTab;
            EXPECT_FALSE(Enabled(*button.pPane, button.nCtrl)) << button.nCtrl;
        }
    });
    EXPECT_TRUE(Sets().empty());
}

// The channel template as read (values the pages accept); OK brings every
// property back unchanged, but for the pane edits that the save copies. The
// backup values of the NetLink ways, the access points and the PPI NetLink
// port are not copied: their edits are lost.
TEST_F(TemplatesDialog, TheChannelTemplateComesBackAsItWentButForTheCopiedEdits)
{
    Select(WAY_TCPIP);
    CChannelObj& channel = ChannelTemplate();
    const Props general = {
        { "Name", "Line 3" },  { "Description", "Hall B" }, { "EnabledNum", "0" },      { "CommWay", "9" },
        { "BupCommWay", "5" }, { "IOAddrSyntax", "S7-German" }, { "RegOffsetAsc", "E" }, { "TCPOptimizedNum", "1" },
        { "MPINLIPAddr", "10.0.0.1" }, { "PPINLGatewayBup", "10.0.0.2" }, { "BaudPPI", "19200" },
    };
    for (const auto& prop : general)
        Prop(channel, prop.first.c_str()) = prop.second.c_str();
    // A property no template value fills reaches the pane as the number 0.
    for (int i = 0; i < CHANNEL_PROP_COUNT; ++i) {
        // The save would bring an empty property back as 0, and the comparison with the snapshot
        // would fail without any edit. Filling in the 0 beforehand leaves only real changes to be
        // found.
        if (channel.m_props[i].m_strValue.IsEmpty())
            channel.m_props[i].m_strValue = "0";
    }
    // Taken once the zeros are in. It covers every property, not just the edited ones, so a change
    // to a property that nobody touched fails the test as well.
    auto expected = Values(channel);
    const struct {
        // The edits set members of the pane directly instead of typing into its controls. A plain
        // function pointer is enough, since none of the lambdas captures anything.
        void (*edit)(CChannelCfgDlg& pane);
        const char* pszKey;  // null: not copied
        const char* pszValue;
    } edits[] = {
        { [](CChannelCfgDlg& p) { p.m_nBupTmoTCP = 1; }, "BupTmoTCP", "1" },
        { [](CChannelCfgDlg& p) { p.m_nMPINLHSAPB = 2; }, "MPINLHSAPB", "2" },
        { [](CChannelCfgDlg& p) { p.m_nPPINLRetries = 3; }, "PPINLRetries", "3" },
        { [](CChannelCfgDlg& p) { p.m_nBupBoardMPICif = 4; }, "BupBoardMPICif", "4" },
        { [](CChannelCfgDlg& p) { p.m_nMPICifGap = 5; }, "MPICifGap", "5" },
        { [](CChannelCfgDlg& p) { p.m_nMPINLTmoBup = 6; }, nullptr, nullptr },
        { [](CChannelCfgDlg& p) { p.m_nMPINLHSAPBBup = 7; }, nullptr, nullptr },
        { [](CChannelCfgDlg& p) { p.m_strMPINLIPAddrBup = "1.1.1.1"; }, nullptr, nullptr },
        { [](CChannelCfgDlg& p) { p.m_nPPINLTmoBup = 8; }, nullptr, nullptr },
        { [](CChannelCfgDlg& p) { p.m_strPPINLGatewayBup = "2.2.2.2"; }, nullptr, nullptr },
        { [](CChannelCfgDlg& p) { p.m_strPCCPAccessPoint = "CP_L2_1:"; }, nullptr, nullptr },
        { [](CChannelCfgDlg& p) { p.m_nPPINLTCPPort = 9; }, nullptr, nullptr },
    };

    RunTemplates(IDOK, [&](CTemplatesDlg& dialog) {
        CChannelCfgDlg& pane = *dialog.m_pChannelForm;
        // The pane holds the template's texts as numbers: the ways 9 and 5, S7-German as syntax 1
        // and the register offset E as 1.
        EXPECT_EQ(pane.GetCommWay(FALSE), 9);
        EXPECT_EQ(pane.GetCommWay(TRUE), 5);
        EXPECT_EQ(pane.m_dUDAddrSyntax, 1);
        EXPECT_EQ(pane.m_nRegOffset, 1);
        EXPECT_EQ(Text(pane, IDC_CHANNEL_DESCRIPTION), "Hall B");
        for (const auto& edit : edits)
            edit.edit(pane);
    });

    // Turns the snapshot into the expected result by putting in the edits that are copied. Those
    // with a null key are passed over, so their properties are expected to keep the value from
    // before the dialog.
    for (const auto& edit : edits) {
        if (!edit.pszKey)
            continue;
        // The snapshot has no names, so the property is found by name in m_props and its index
        // used in the snapshot. For BupTmoTCP, the entry at that index becomes "1".
        for (int i = 0; i < CHANNEL_PROP_COUNT; ++i) {
            if (channel.m_props[i].m_strName == edit.pszKey)
                expected[i] = edit.pszValue;
        }
    }
    auto actual = Values(channel);
    for (int i = 0; i < CHANNEL_PROP_COUNT; ++i)
        EXPECT_EQ(actual[i], expected[i]) << channel.m_props[i].m_strName.GetString();
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelName"), "Line 3");
    // The text 19200 of the template is stored as a number. The line below follows a copied edit,
    // BupTmoTCP, all the way into the store.
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelPPIBaudrate"), 19200);
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelTCPIPTimeoutBackup"), 1);
}

// Empty template values are shown as words: None for the two stations, the slot and the rack, and
// Disabled for the three times of the block. For the stations, both the pane's members and the
// text in the controls are checked. The dialog ends by Cancel, so none of these words is saved
// here.
TEST_F(TemplatesDialog, EmptyStationsSlotRackAndRatesShowNoneAndDisabled)
{
    Select(WAY_TCPIP, { { "ConnTypeTCPNum", "0" } });
    for (const char* pszKey : { "PrimaryStation", "BackupStation", "PrimarySlot", "PrimaryRack" })
        Prop(DeviceTemplate(), pszKey) = "";
    for (const char* pszKey : { "PrimaryPollTime", "SecondaryPollTime", "AccessTime" })
        Prop(BlockTemplate(), pszKey) = "";

    RunTemplates(IDCANCEL, [](CTemplatesDlg& dialog) {
        CDeviceCfgDlg& device = *dialog.m_pDeviceForm;
        EXPECT_EQ(std::string(device.m_strPrimaryStation), "None");
        EXPECT_EQ(std::string(device.m_strBackupStation), "None");
        EXPECT_EQ(std::string(device.m_strParam3), "None");
        EXPECT_EQ(std::string(device.m_strParam2), "None");
        EXPECT_EQ(Text(device, IDC_DEV_PRIMARY_STATION), "None");
        EXPECT_EQ(Text(device, IDC_DEV_BACKUP_STATION), "None");
        for (UINT nCtrl : { IDC_DB_PRIMARY_RATE, IDC_DB_SECONDARY_RATE, IDC_DB_ACCESS_TIME })
            EXPECT_EQ(Text(*dialog.m_pDataBlockForm, nCtrl), "Disabled") << nCtrl;
    });
}

// Each name is typed while its own tab is shown, and two more switches follow before the texts are
// read back. The dialog is closed with the device tab in front, so the saved names of the channel
// and the block show that OK takes all three panes and not just the visible one.
TEST_F(TemplatesDialog, EditsSurviveATabSwitchAndOkWritesTheThreeKeys)
{
    Select(WAY_TCPIP);

    RunTemplates(IDOK, [](CTemplatesDlg& dialog) {
        CWnd* panes[] = { dialog.m_pChannelForm, dialog.m_pDeviceForm, dialog.m_pDataBlockForm };
        // The dialog opens on tab 0, so the order 1, 2, 0 makes every choice a real change and
        // ends on the channel's tab, where the typing begins.
        for (int nTab : { 1, 2, 0 }) {
            SelectTab(dialog, nTab);
            // Exactly one pane may be visible, the one whose index is that of the tab.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(panes[i]->IsWindowVisible() != FALSE, i == nTab) << nTab;
        }
        Type(*dialog.m_pChannelForm, IDC_CHANNEL_NAME, "Line9");
        SelectTab(dialog, 1);
        Type(*dialog.m_pDeviceForm, IDC_DEV_NAME, "Press");
        SelectTab(dialog, 2);
        Type(*dialog.m_pDataBlockForm, IDC_DB_NAME, "Inputs");
        SelectTab(dialog, 0);
        SelectTab(dialog, 1);
        EXPECT_EQ(Text(*dialog.m_pChannelForm, IDC_CHANNEL_NAME), "Line9");
        EXPECT_EQ(Text(*dialog.m_pDeviceForm, IDC_DEV_NAME), "Press");
    });

    EXPECT_EQ(Held(ChannelTemplate(), "Name"), "Line9");
    EXPECT_EQ(Held(DeviceTemplate(), "Name"), "Press");
    EXPECT_EQ(Held(BlockTemplate(), "Name"), "Inputs");
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelName"), "Line9");
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DeviceName"), "Press");
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockName"), "Inputs");
    EXPECT_TRUE(Sets().empty());
}

// The size of the dialog follows from the greatest width and the greatest height among the panes,
// which may belong to different panes. If they were 400 and 300 pixels, the dialog would measure
// 450 by 435, and the tab control would reach from (10, 10) to (430, 355).
TEST_F(TemplatesDialog, LaysItselfOutRoundTheLargestPane)
{
    Select(WAY_TCPIP);

    RunTemplates(IDCANCEL, [](CTemplatesDlg& dialog) {
        CWnd* panes[] = { dialog.m_pChannelForm, dialog.m_pDeviceForm, dialog.m_pDataBlockForm };
        int nWidth = 0, nHeight = 0;
        for (CWnd* pPane : panes) {
            CRect rc = InParent(*pPane);
            nWidth = std::max(nWidth, rc.Width());
            nHeight = std::max(nHeight, rc.Height());
            // All panes share one corner, 10 pixels to the right of the tab control's own corner
            // and 42 below it, which leaves room for the tabs.
            EXPECT_EQ(rc.TopLeft(), CPoint(20, 52));
        }
        CRect rcDialog;
        dialog.GetWindowRect(&rcDialog);
        EXPECT_EQ(rcDialog.Width(), nWidth + 50);
        EXPECT_EQ(rcDialog.Height(), nHeight + 135);
        EXPECT_EQ(InParent(dialog.m_tabCtrl), CRect(10, 10, 10 + nWidth + 20, 10 + nHeight + 45));
        CRect rcClient, rcOK, rcCancel;
        dialog.GetClientRect(&rcClient);
        rcOK = InParent(dialog.m_btnOK);
        rcCancel = InParent(dialog.m_btnCancel);
        // The buttons are placed from the right and bottom edges of the client area. With a client
        // width of 400 and buttons 75 wide, Cancel starts at 310 and OK at 220; OK then ends at
        // 295, which leaves 15 pixels between them and 15 to the right of Cancel.
        EXPECT_EQ(rcCancel.left, rcClient.Width() - (rcCancel.Width() + 15));
        EXPECT_EQ(rcCancel.top, rcClient.Height() - (rcCancel.Height() + 10));
        EXPECT_EQ(rcOK.left, rcClient.Width() - (rcOK.Width() + rcCancel.Width() + 30));
        EXPECT_EQ(rcOK.top, rcCancel.top);
        // The panes lie over the tab control, in the colours of its body.
        for (int nTab : { 0, 1, 2 }) {
            CWnd* pPane = panes[nTab];
            HWND hWnd = pPane->m_hWnd;
            // GW_HWNDNEXT steps to the window below in the Z order. A pane above the tab control
            // arrives at it; a pane below it would run on to the null at the end.
            while (hWnd && hWnd != dialog.m_tabCtrl.m_hWnd)
                hWnd = ::GetWindow(hWnd, GW_HWNDNEXT);
            EXPECT_EQ(hWnd, dialog.m_tabCtrl.m_hWnd);
            SelectTab(dialog, nTab);
            CRect rcOnTab = InParent(*pPane);
            // Turns the dialog's coordinates into those of the tab control, which lies at (10,
            // 10): the pane's corner (20, 52) becomes (10, 42). The two points compared next are
            // then at the same height on either side of the pane's left edge, (1, 10) in the pane
            // and (8, 52) in the tab control.
            rcOnTab.OffsetRect(-10, -10);
            EXPECT_EQ(ScreenColour(pPane->m_hWnd, { 1, 10 }),
                      ScreenColour(dialog.m_tabCtrl.m_hWnd, { rcOnTab.left - 2, rcOnTab.top + 10 }))
                << "tab " << nTab;
        }
    });
}

// Each tab, under each syntax of the selected channel, shows its labels and
// the entries of its lists whole.
TEST_F(TemplatesDialog, EachTabShowsItsLabelsAndListsWholeUnderEverySyntax)
{
    for (const char* pszSyntax : { "V1.X", "S7-German", "S7-IEC" }) {
        SCOPED_TRACE(pszSyntax);
        // Adds a new channel for each syntax and makes it the current one, so no round works on
        // the channel of the round before.
        Select(WAY_TCPIP, { { "IOAddrSyntax", pszSyntax } });
        RunTemplates(IDCANCEL, [](CTemplatesDlg& dialog) {
            for (int nTab : { 0, 1, 2 }) {
                // A tab must be in front for its labels to be examined, as the search covers the
                // dialog as it stands. Each cut label is added as a failure of its own without
                // ending the test, so a single run names them all.
                SelectTab(dialog, nTab);
                for (const CutLabel& cut : CutLabels(dialog.m_hWnd))
                    ADD_FAILURE() << "tab " << nTab << ": " << Describe(cut);
            }
        });
    }
}

// The loader fills the primary port and PLC type whatever the way, so that
// OK without an edit keeps them; a chosen PLC type saves its code.
TEST_F(TemplatesDialog, TheDeviceTemplateKeepsItsPortAndPlcTypeOnEveryWay)
{
    // A PLC type appears here in two forms: pszSavedType is the code held by the template object,
    // pszStoredType the text written to the store. Code 65, for example, is stored as "S7 1500".
    // In the first three cases nothing is chosen, so the code that went in must come out; in the
    // last, row 3 of the list turns 64 into 65.
    const struct {
        const char* pszName;
        int nWay;
        const char* pszSyntax;
        const char* pszPort;
        const char* pszPlcType;
        int nChosenRow;  // -1: none chosen
        const char* pszSavedType;
        const char* pszStoredType;
    } cases[] = {
        { "TCP/IP", WAY_TCPIP, "S7-IEC", "2000", "65", -1, "65", "S7 1500" },
        { "FMS/CIF", WAY_FMS_CIF, "S7-IEC", "3000", "256", -1, "256", "LOGO!" },
        { "syntax 0", WAY_MPI_SER, "V1.X", "4000", "128", -1, "128", "S7 1200" },
        { "chosen", WAY_TCPIP, "S7-IEC", "102", "64", 3, "65", "S7 1500" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Select(c.nWay, { { "IOAddrSyntax", c.pszSyntax } });
        Prop(DeviceTemplate(), "PrimaryPort") = c.pszPort;
        Prop(DeviceTemplate(), "PrimaryPLCTypeNum") = c.pszPlcType;

        RunTemplates(IDOK, [&](CTemplatesDlg& dialog) {
            if (c.nChosenRow >= 0)
                Choose(*dialog.m_pDeviceForm, IDC_DEV_PLCTYPE, c.nChosenRow);
        });

        EXPECT_EQ(Held(DeviceTemplate(), "PrimaryPort"), c.pszPort);
        EXPECT_EQ(Held(DeviceTemplate(), "PrimaryPLCTypeNum"), c.pszSavedType);
        EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DevicePrimaryPort"), c.pszPort);
        EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DevicePrimaryPLCType"), c.pszStoredType);
    }
}

// The data type and "Optimized" follow the template's own memory area, not
// that of the block selected in the tree. OK without an edit saves the
// template as it was: an area or type that the current channel's lists
// cannot show, and a type or "Optimized" that they force for the area.
TEST_F(TemplatesDialog, OkWithoutAnEditKeepsTheBlockTemplatesAreaTypeAndOptimization)
{
    // In all cases but the first, the selected block has another area than the template, so a pane
    // that followed the wrong one would give itself away. With a block of timers selected and a
    // template of area 0, the list must show BYTE; following the block, it would show WORD.
    const struct {
        const char* pszName;
        int nWay;
        const char* pszSyntax;
        const char* pszSelectedArea;
        const char* pszArea;
        const char* pszType;
        const char* pszOptimized;
        const char* pszShownType;
    } cases[] = {
        // Under S7 syntax a data block forces BYTE, timers force WORD.
        { "TCP/IP, the store's defaults", WAY_TCPIP, "S7-IEC", "0", "0", "2", "0", "BYTE" },
        { "TCP/IP, block of timers", WAY_TCPIP, "S7-IEC", "4", "0", "6", "1", "BYTE" },
        { "TCP/IP, template of timers", WAY_TCPIP, "S7-IEC", "0", "4", "6", "0", "WORD" },
        // FMS/CIF has neither the area DB nor the type ASCII, and no optimization.
        { "FMS/CIF", WAY_FMS_CIF, "S7-IEC", "11", "0", "0", "1", "(none)" },
        // Syntax 0 leaves the type of a data block to the user; its list has no BIT.
        { "syntax 0, BIT", WAY_TCPIP, "V1.X", "4", "0", "4", "1", "(none)" },
        { "syntax 0, DINT", WAY_TCPIP, "V1.X", "4", "0", "7", "0", "DINT" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Select(c.nWay, { { "IOAddrSyntax", c.pszSyntax } }, { { "MemArea", c.pszSelectedArea } });
        Prop(BlockTemplate(), "MemArea") = c.pszArea;
        Prop(BlockTemplate(), "DataTypeNum") = c.pszType;
        Prop(BlockTemplate(), "OptimizedNum") = c.pszOptimized;

        RunTemplates(IDOK, [&](CTemplatesDlg& dialog) {
            EXPECT_EQ(Selected(*dialog.m_pDataBlockForm, IDC_DB_DATA_TYPE), c.pszShownType);
        });

        // What is shown and what is saved may differ. In the second case the list shows BYTE, as
        // it does for type 2 in the first, yet the template must keep its 6; in the FMS/CIF case
        // the list shows no type at all and the 0 is kept.
        EXPECT_EQ(Held(BlockTemplate(), "MemArea"), c.pszArea);
        EXPECT_EQ(Held(BlockTemplate(), "DataTypeNum"), c.pszType);
        EXPECT_EQ(Held(BlockTemplate(), "OptimizedNum"), c.pszOptimized);
        // The objects hold these three as text, the store as numbers, hence the conversion of the
        // expected values.
        EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockMemoryArea"),
                  atoi(c.pszArea));
        EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockDataType"), atoi(c.pszType));
        EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockOptimized"),
                  atoi(c.pszOptimized));
    }
}

// What the user chose goes into the block template, and only that: a type,
// or an area without a type (a template's area change leaves the type list
// as it is).
TEST_F(TemplatesDialog, TheTypeAndAreaTheUserChoosesAreSaved)
{
    // Both cases start from area 0 and type 6, and a row is chosen in only one of the lists. Row 4
    // of the types gives area 0 with type 7; row 1 of the areas gives area 1 with type 6. The
    // value not chosen must stay in each.
    const struct {
        const char* pszName;
        const char* pszSyntax;
        UINT nList;
        int nRow;
        DWORD dwSavedArea;
        DWORD dwSavedType;
    } cases[] = {
        { "syntax 0, DINT chosen", "V1.X", IDC_DB_DATA_TYPE, 4, 0, 7 },
        { "IEC, Flags (M) chosen", "S7-IEC", IDC_DB_MEM_AREA, 1, 1, 6 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Select(WAY_TCPIP, { { "IOAddrSyntax", c.pszSyntax } });
        Prop(BlockTemplate(), "MemArea") = "0";
        Prop(BlockTemplate(), "DataTypeNum") = "6";

        RunTemplates(IDOK, [&](CTemplatesDlg& dialog) {
            SelectTab(dialog, 2);
            Choose(*dialog.m_pDataBlockForm, c.nList, c.nRow);
        });

        EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockMemoryArea"),
                  c.dwSavedArea);
        EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockDataType"), c.dwSavedType);
    }
}

// Without a channel in the server the panes lay out from the channel
// template, reloading nothing: no box, whichever tab is shown.
TEST_F(TemplatesDialog, WithoutAChannelThePanesFollowTheChannelTemplateWithoutABox)
{
    const struct {
        const char* pszName;
        bool bNew;  // the configuration emptied after a channel was current
    } cases[] = {
        { "an empty configuration", false },
        { "after New", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The first case never calls Select, so the templates have to be read here; in the second,
        // Select reads them again.
        ReadTemplates();
        // An id of 0 stands for no current object, and it also clears what the previous case left
        // selected.
        Doc().m_pCurChannel->SetId(0);
        Doc().m_pCurDevice->SetId(0);
        Doc().m_pCurDataBlock->SetId(0);
        if (c.bNew) {
            Select(WAY_FMS_CIF);
            // The configuration is emptied directly in the fake's core and not by the document's
            // command, after Select has made objects of it current.
            ASSERT_EQ(fake.Core().NewConfiguration(), DRV_S_OK);
        }
        // Set after Select and different from the way of the channel that was removed. The list of
        // areas below can then start with the data block, which FMS/CIF does not offer, and have
        // German names only by following the template.
        Prop(ChannelTemplate(), "CommWay") = "4";
        Prop(ChannelTemplate(), "IOAddrSyntax") = "S7-German";

        RunTemplates(IDOK, [](CTemplatesDlg& dialog) {
            for (int nTab : { 1, 2, 0 })
                SelectTab(dialog, nTab);
            const std::vector<std::string> areas = Rows(*dialog.m_pDataBlockForm, IDC_DB_MEM_AREA);
            ASSERT_EQ(areas.size(), 11u);
            EXPECT_EQ(areas[0], "Datenbaustein (DB)");
            EXPECT_EQ(areas[10], "Digital-Signale (DS)");
        });

        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        // Type 2 is that of the store's defaults, and an OK without an edit keeps it.
        EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockDataType"), 2);
    }
}

// A new device gets the reply timeouts of the store, as the server applies
// the templates at each add: after an OK without an edit the driver's own,
// also where the store once got them empty; a template's own stay.
TEST_F(TemplatesDialog, OkThenAddDeviceGivesSoundReplyTimeouts)
{
    // Lets the fake server take device values from the sandboxed registry whenever it adds a
    // device. The result false means that there is no template value. The registry helper gives
    // "(none)" for a value that is missing, whereas a value stored empty counts as found and is
    // handed on as an empty text.
    fake.Core().SetTemplateLookup([this](ObjectKind kind, const std::string& name, std::string& text) {
        if (kind != ObjectKind::Device)
            return false;
        text = registry.Text(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, name);
        return text != "(none)";
    });
    const struct {
        const char* pszName;
        const char* pszStored;  // null: no value
        const char* pszTimeout;
    } cases[] = {
        { "nothing stored", nullptr, "1000" },
        { "stored empty", "", "1000" },
        { "a template's", "2500", "2500" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The OK of one case stores both timeouts, so they are deleted before the next; otherwise
        // the case with nothing stored could find old values. If the key cannot be opened, the
        // deletion is passed over.
        for (const char* pszValue : { "DevicePrimTimeout", "DeviceBackTimeout" }) {
            HKEY hKey = nullptr;
            if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath.c_str(), 0, KEY_ALL_ACCESS, &hKey)
                == ERROR_SUCCESS) {
                RegDeleteValueA(hKey, pszValue);
                RegCloseKey(hKey);
            }
            // Null leaves the value absent, while an empty text is stored as a value that exists
            // but is empty. The two are separate cases for the lookup above.
            if (c.pszStored)
                registry.SetText(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, pszValue, c.pszStored);
        }
        // Comes after the registry is prepared, because Select reads the templates from it.
        Select(WAY_TCPIP);

        RunTemplates(IDOK, [&](CTemplatesDlg& dialog) {
            SelectTab(dialog, 1);
            // The pane already shows the timeout that will be saved: 1000 where the store had
            // nothing or an empty text, 2500 where the template had that.
            EXPECT_EQ(Text(*dialog.m_pDeviceForm, IDC_DEV_PRIMARY_TIMEOUT), c.pszTimeout);
        });

        // Added only after OK, so the lookup finds the store as the dialog left it. Both of the
        // device's timeouts must then have the value that the pane showed.
        const long nDevice = fake.AddDevice(Doc().m_pCurChannel->GetId());
        EXPECT_EQ(Value(nDevice, "PrimaryReplyTimeout"), c.pszTimeout);
        EXPECT_EQ(Value(nDevice, "BackupReplyTimeout"), c.pszTimeout);
    }
}

// A saver whose key does not open still goes through its values and reports each one. The expected
// boxes are therefore three runs, each with one failure to open followed by the failures to write:
// 159 in the first, 19 in the second and 19 in the third, 200 boxes together. Their order is
// checked along with their texts.
TEST_F(TemplatesDialog, WhenTheKeysCannotBeOpenedEachValueSaysSoAndTheDialogCloses)
{
    Select(WAY_TCPIP);
    // Refused only after Select, so that the templates are still read from keys that open.
    opens.Refuse({ "ChannelDefaults", "DeviceDefaults", "DataBlockDefaults" });
    std::vector<std::string> expected;
    expected.push_back("Open registry failed");
    expected.insert(expected.end(), 159, "Unable to write to registry");
    expected.push_back("Open registry failed");
    expected.insert(expected.end(), 19, "Unable to write to registry");
    expected.push_back("Open registry failed");
    // The third run is spelled out because most of its texts name the value concerned, so the list
    // also fixes the order in which the block's values are written.
    for (const char* pszText : {
             "Unable to write BlockName template value to registry",
             "Unable to write to registry",
             "Unable to write Enabled template value to registry",
             "Unable to write StartAddress template value to registry",
             "Unable to write EndAddress template value to registry",
             "Unable to write Length template value to registry",
             "Unable to write PrimaryPollRate template value to registry",
             "Unable to write Phase template value to registry",
             "Unable to write SecondaryPollRate template value to registry",
             "Unable to write AccessTime template value to registry",
             "Unable to write Latched template value to registry",
             "Unable to write OutputDisable template value to registry",
             "Unable to write BlockWriteMode template value to registry",
             "Unable to write Deadband template value to registry",
             "Unable to write DataType template value to registry",
             "Unable to write MemArea template value to registry",
             "Unable to write Log File template value to registry",
             "Unable to write to registry",
             "Unable to write to registry",
         })
        expected.push_back(pszText);
    // One answer for each expected box is laid in before the dialog opens, since the boxes come up
    // while OK is being handled.
    for (size_t i = 0; i < expected.size(); ++i)
        boxes.Answer(IDOK);

    // RunTemplates itself checks that the modal loop ends after OK, which here means in spite of
    // all the failures.
    RunTemplates(IDOK, [](CTemplatesDlg& dialog) { Type(*dialog.m_pDeviceForm, IDC_DEV_NAME, "Press"); });

    EXPECT_EQ(boxes.Texts(), expected);
    // The template objects hold what the dialog copied into them.
    EXPECT_EQ(Held(DeviceTemplate(), "Name"), "Press");
}

} // namespace
