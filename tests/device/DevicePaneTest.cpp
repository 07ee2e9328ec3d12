// The device pane against the fake server, filled as the form view fills
// it: each field's write, refusal and reload; the shared edits by way; the
// stations; the check boxes; the local edits of the templates; help and the
// right-click menu; the buttons.
#include <gtest/gtest.h>
#include <memory>
#include "model/ChannelObj.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"
#include "device/DeviceRASConnectionDlg.h"
#include "DriverErrors.h"
#include "core/HtmlHelp.h"
#include "KeyInput.h"
#include "runtime/MonitorDlg.h"
#include "PaneFixture.h"
#include "PaneHost.h"
#include "resource.h"
#include "runtime/SymbolDlg.h"

namespace {


// One row is one edit control: the way the pane is shown on, the control typed into, the text
// typed and the property it must reach. The same text is expected on the wire, in the fake
// server's store and back in the control.
struct FieldCase {
    const char* name;
    int nWay;
    UINT nCtrl;
    const char* pszInput;
    const char* pszProperty;
};

// Shared by the accepted, refused and unchanged tests below, so a new row must suit the three of
// them. Its input has to differ from the text the fill shows (retries start at 3, the row types 4)
// and must come back as typed, without trimming or a word such as "none" being replaced.
const FieldCase kTextFields[] = {
    { "Name", WAY_MPI_SER, IDC_DEV_NAME, "Press3", "Name" },
    { "Description", WAY_MPI_SER, IDC_DEV_DESCRIPTION, "Hall 2, line 3", "Description" },
    { "PrimaryStation", WAY_MPI_SER, IDC_DEV_PRIMARY_STATION, "5", "PrimaryStation" },
    { "PrimaryIpAddr", WAY_TCPIP, IDC_DEV_PRIMARY_IPADDR, "192.168.0.5", "PrimaryIPAddr" },
    { "PrimarySrcIpAddr", WAY_TCPIP, IDC_DEV_PRIMARY_SRCIPADDR, "192.168.0.6", "PrimarySrcIPAddr" },
    { "PrimaryTimeout", WAY_MPI_SER, IDC_DEV_PRIMARY_TIMEOUT, "2500", "PrimaryReplyTimeout" },
    { "PrimaryRetries", WAY_MPI_SER, IDC_DEV_PRIMARY_RETRIES, "4", "PrimaryRetries" },
    { "PrimaryDelay", WAY_MPI_SER, IDC_DEV_PRIMARY_DELAY, "20", "PrimaryDelay" },
    { "BackupStation", WAY_MPI_SER, IDC_DEV_BACKUP_STATION, "7", "BackupStation" },
    { "BackupIpAddr", WAY_TCPIP, IDC_DEV_BACKUP_IPADDR, "192.168.0.7", "BackupIPAddr" },
    { "BackupSrcIpAddr", WAY_TCPIP, IDC_DEV_BACKUP_SRCIPADDR, "192.168.0.8", "BackupSrcIPAddr" },
    { "BackupTimeout", WAY_MPI_SER, IDC_DEV_BACKUP_TIMEOUT, "3000", "BackupReplyTimeout" },
    { "BackupRetries", WAY_MPI_SER, IDC_DEV_BACKUP_RETRIES, "2", "BackupRetries" },
    { "BackupDelay", WAY_MPI_SER, IDC_DEV_BACKUP_DELAY, "30", "BackupDelay" },
    { "Rack", WAY_MPI_CIF, IDC_DEV_PARAM2, "1", "PrimaryRack" },
    { "Port", WAY_TCPIP, IDC_DEV_PARAM4, "1024", "PrimaryPort" },
};

} // namespace

// A plain TEST without the fixture: the pane has neither window nor document, so the values
// checked come from construction alone.
TEST(DevicePaneMembers, StartDefinedBeforeAnyFill)
{
    CDeviceCfgDlg pane;
    EXPECT_EQ(pane.m_pDoc, nullptr);
    EXPECT_EQ(pane.m_bReadUnsolicited, 0);
    EXPECT_EQ(pane.m_bProfibusFdl, 0);
    // -1 is the combo box's "no selection"; 0 would already mean the first type in the list.
    EXPECT_EQ(pane.m_nBackupPlcTypeIndex, -1);
    EXPECT_EQ(pane.m_nPlcTypeIndex, -1);
    // Entries 7 and 40 pin the order of the property table. An entry inserted or removed before
    // them shifts the positions and fails here.
    EXPECT_EQ(pane.m_props[7].m_strName, "PrimaryPLCTypeNum");
    EXPECT_EQ(pane.m_props[40].m_strName, "ParallelServices");
    EXPECT_EQ(pane.m_props[40].m_vt, VT_BSTR);
}

// The fill draws a shown pane once at its end; a hidden pane stays hidden
// (switching the drawing back on would show it).
TEST_F(DevicePane, AFillLeavesThePaneShownOrHiddenAsItWas)
{
    for (BOOL bShown : { FALSE, TRUE }) {
        SCOPED_TRACE(bShown ? "shown" : "hidden");
        // The first Show brings up the pane so that its visibility can be set; the second one is
        // the fill under test.
        Show(WAY_TCPIP);
        Pane().ShowWindow(bShown ? SW_SHOW : SW_HIDE);
        Show(WAY_TCPIP);
        EXPECT_EQ(Pane().IsWindowVisible() != FALSE, bShown != FALSE);
        // IsWindowVisible also depends on the parent windows, so the pane's own style bit is
        // checked as well. Switching the drawing back on with WM_SETREDRAW sets exactly this bit.
        EXPECT_EQ((Pane().GetStyle() & WS_VISIBLE) != 0, bShown != FALSE);
    }
}

TEST_F(DevicePane, AcceptedFieldsKeepTheValueAndReloadTheDevice)
{
    for (const FieldCase& field : kTextFields) {
        SCOPED_TRACE(field.name);
        // A highest station of 31 on the channel keeps the typed primary station 5 in range, so no
        // range box gets in the way.
        CDeviceCfgDlg& pane = Show(field.nWay, { { "HSAMPISer", "31" }, { "HSAMPICif", "31" } });
        Type(pane, field.nCtrl, field.pszInput);
        // The whole list is compared, so a second write would fail too. Numbers also travel as
        // text here: a timeout of 2500 goes out as the string "2500".
        EXPECT_EQ(Sets(), (Writes{ { field.pszProperty, VT_BSTR, field.pszInput } }));
        // The front call is the write, since the reload comes after it; its first id must be the
        // device and not, say, its channel.
        EXPECT_EQ(fake.Calls().front().ids.at(0), m_nDevice);
        EXPECT_EQ(Value(m_nDevice, field.pszProperty), field.pszInput);
        EXPECT_EQ(ReadsAfterWrite(m_nDevice), 1);
        EXPECT_EQ(Text(pane, field.nCtrl), field.pszInput);
        // First gives -1 when the timeline holds no such event: an accepted value brings up no
        // box.
        EXPECT_EQ(timeline.First("box"), -1);
    }
}

TEST_F(DevicePane, RefusedFieldsGetTheDriversTextTheOldValueAndTheFocus)
{
    for (const FieldCase& field : kTextFields) {
        SCOPED_TRACE(field.name);
        // The backup station and address are filled in beforehand because without a backup the
        // backup timing edits are disabled, as
        // AcceptedBackupStationEnablesTheBackupTimingAndMovesOn shows.
        CDeviceCfgDlg& pane = Show(field.nWay, {}, { { "BackupStation", "3" }, { "BackupIPAddr", "192.168.0.2" } });
        // Read before the input is typed, as this is the text the refusal has to bring back.
        std::string old = Text(pane, field.nCtrl);
        // Just the next SetProperty fails. The reload that follows reads normally, and it is what
        // puts the old value back.
        fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
        boxes.Answer(IDOK);
        Type(pane, field.nCtrl, field.pszInput);
        // The write, its box, then the reload.
        EXPECT_LT(timeline.First("call"), timeline.First("box"));
        // The last call lies after the first box, which proves that the reload waits until the
        // user has answered.
        EXPECT_GT(timeline.Last("call"), timeline.First("box"));
        EXPECT_EQ(boxes.Texts().back(), DriverText(KVB_E_INVALID_VALUE));
        EXPECT_EQ(boxes.Boxes().back().type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_EQ(Text(pane, field.nCtrl), old);
        // Guards the table: if the input equalled the old text, the check for the restored value
        // would prove nothing.
        EXPECT_NE(old, field.pszInput);
        HWND hCtrl = pane.GetDlgItem(field.nCtrl)->m_hWnd;
        HWND hFocus = GetFocus();
        // A disabled window cannot take the focus, so the check is left out for it. An IP address
        // control holds its numbers in child edits, hence the look at the parent of the focused
        // window.
        if (Enabled(pane, field.nCtrl)) {
            EXPECT_TRUE(hFocus == hCtrl || GetParent(hFocus) == hCtrl) << "the field, or a field of its address";
        }
        EXPECT_EQ(ReadsAfterWrite(m_nDevice), 1);
    }
}

TEST_F(DevicePane, FieldsLeftUnchangedSendAndReloadNothing)
{
    for (const FieldCase& field : kTextFields) {
        SCOPED_TRACE(field.name);
        CDeviceCfgDlg& pane = Show(field.nWay);
        Leave(pane, field.nCtrl);
        // The log covers reads as well as writes, so this rules out a reload too. It counts from
        // after Show, whose own fill has read the device.
        EXPECT_TRUE(fake.Calls().empty());
    }
}

// The shared edits carry a different property on each way; on a way that
// has none for the edit, nothing is sent.
TEST_F(DevicePane, SharedEditsWriteThePropertyOfTheWay)
{
    // A null pszProperty marks a way on which the edit has no meaning: typing there must not reach
    // the server.
    struct Case { int nWay; UINT nCtrl; const char* pszInput; const char* pszProperty; };
    // One edit, several meanings: IDC_DEV_PARAM2 writes PrimaryRack on WAY_TCPIP,
    // PrimaryLocalReadTSAP on WAY_S5_TCPIP and nothing on WAY_MPI_SER. Primary and backup are not
    // mirror images: on WAY_TCPIP the fifth primary edit writes PrimaryResID while the fifth
    // backup edit has no property.
    const Case cases[] = {
        { WAY_MPI_CIF, IDC_DEV_PARAM2, "1", "PrimaryRack" },
        { WAY_MPI_CIF, IDC_DEV_PARAM3, "3", "PrimarySlot" },
        { WAY_MPI_CIF, IDC_DEV_BACKUP_PARAM2, "2", "BackupRack" },
        { WAY_MPI_CIF, IDC_DEV_BACKUP_PARAM3, "4", "BackupSlot" },
        { WAY_TCPIP, IDC_DEV_PARAM2, "1", "PrimaryRack" },
        { WAY_TCPIP, IDC_DEV_PARAM3, "3", "PrimarySlot" },
        { WAY_TCPIP, IDC_DEV_PARAM4, "1024", "PrimaryPort" },
        { WAY_TCPIP, IDC_DEV_PARAM5, "10.01", "PrimaryResID" },
        { WAY_TCPIP, IDC_DEV_BACKUP_PARAM2, "2", "BackupRack" },
        { WAY_TCPIP, IDC_DEV_BACKUP_PARAM3, "5", "BackupSlot" },
        { WAY_TCPIP, IDC_DEV_BACKUP_PARAM4, "2048", "BackupPort" },
        { WAY_TCPIP, IDC_DEV_BACKUP_PARAM5, "11", nullptr },
        { WAY_PCCP, IDC_DEV_PARAM2, "1", "PrimaryRack" },
        { WAY_PCCP, IDC_DEV_PARAM3, "3", "PrimarySlot" },
        { WAY_PCCP, IDC_DEV_BACKUP_PARAM4, "2048", nullptr },
        { WAY_S5_TCPIP, IDC_DEV_PARAM2, "LR01", "PrimaryLocalReadTSAP" },
        { WAY_S5_TCPIP, IDC_DEV_PARAM3, "RR01", "PrimaryRemoteReadTSAP" },
        { WAY_S5_TCPIP, IDC_DEV_PARAM4, "LW01", "PrimaryLocalWriteTSAP" },
        { WAY_S5_TCPIP, IDC_DEV_PARAM5, "RW01", "PrimaryRemoteWriteTSAP" },
        { WAY_S5_TCPIP, IDC_DEV_BACKUP_PARAM2, "LR02", "BackupLocalReadTSAP" },
        { WAY_S5_TCPIP, IDC_DEV_BACKUP_PARAM3, "RR02", "BackupRemoteReadTSAP" },
        { WAY_S5_TCPIP, IDC_DEV_BACKUP_PARAM4, "LW02", "BackupLocalWriteTSAP" },
        { WAY_S5_TCPIP, IDC_DEV_BACKUP_PARAM5, "RW02", "BackupRemoteWriteTSAP" },
        { WAY_FMS_CIF, IDC_DEV_PARAM3, "4", "ParallelServices" },
        { WAY_FMS_CIF, IDC_DEV_PARAM2, "1", nullptr },
        { WAY_MPI_SER, IDC_DEV_PARAM2, "1", nullptr },
        { WAY_MPI_SER, IDC_DEV_PARAM4, "1024", nullptr },
        { WAY_MPI_NETLINK, IDC_DEV_PARAM4, "1024", nullptr },
        { WAY_DP_CIFX, IDC_DEV_PARAM3, "3", nullptr },
        { WAY_NONE, IDC_DEV_PARAM5, "RW01", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nWay) + " " + std::to_string(c.nCtrl));
        CDeviceCfgDlg& pane = Show(c.nWay);
        Type(pane, c.nCtrl, c.pszInput);
        // Without a property neither a write nor a reload may happen. The rest of the loop is
        // skipped because it would build strings from the null name.
        if (!c.pszProperty) {
            EXPECT_TRUE(fake.Calls().empty());
            continue;
        }
        EXPECT_EQ(Sets(), (Writes{ { c.pszProperty, VT_BSTR, c.pszInput } }));
        EXPECT_EQ(Value(m_nDevice, c.pszProperty), c.pszInput);
        EXPECT_EQ(ReadsAfterWrite(m_nDevice), 1);
    }
}

TEST_F(DevicePane, AcceptedNameRenamesTheDevicesTreeItem)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    HTREEITEM hItem = TreeItem("Device1");
    // The pane finds the tree item through the current device, so the handle has to be stored
    // there before the name is changed.
    Doc().m_pCurDevice->m_hItem = hItem;
    Type(pane, IDC_DEV_NAME, "  Press3 ");
    EXPECT_EQ(Sets(), (Writes{ { "Name", VT_BSTR, "Press3" } })) << "trimmed";
    EXPECT_EQ(TreeText(hItem), "Press3");

    // The tree may be renamed only once the driver has accepted the name. With the write refused,
    // both the tree and the edit stay at "Press3".
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Type(pane, IDC_DEV_NAME, "Press4");
    EXPECT_EQ(TreeText(hItem), "Press3");
    EXPECT_EQ(Text(pane, IDC_DEV_NAME), "Press3");
}

TEST_F(DevicePane, NameAndDescriptionTakeAtMostTwelveAndFortyCharacters)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    // The limit is read back from the edit itself. It holds for typing and pasting; a text set by
    // the program is not cut by it.
    EXPECT_EQ(pane.SendDlgItemMessage(IDC_DEV_NAME, EM_GETLIMITTEXT), 12);
    EXPECT_EQ(pane.SendDlgItemMessage(IDC_DEV_DESCRIPTION, EM_GETLIMITTEXT), 40);
}

// "None", "N", "-" and their cases stand for no station: an empty station
// is sent and "None" shown. Other characters than digits and those of the
// words are refused before anything is sent.
TEST_F(DevicePane, BackupStationWordsAndCharacters)
{
    // pszSent is null when nothing may be sent, while "" means that an empty station is sent.
    // pszBox is null for no box, "" for a box whose text is not compared, and otherwise the exact
    // text.
    struct Case { const char* pszInput; const char* pszSent; const char* pszShown; const char* pszBox; };
    // The last two rows show the two stages. "no" consists of letters of the word "none", so it
    // passes the character check, goes out as typed and is then refused. "12a" holds an "a", which
    // is in none of the words, and stops before the server.
    const Case cases[] = {
        { "N", "", "None", nullptr },
        { "none", "", "None", nullptr },
        { "NONE", "", "None", nullptr },
        { "-", "", "None", nullptr },
        { "12", "12", "12", nullptr },
        { "no", "no", "None", "" },
        { "12a", nullptr, "None", "Backup station field value contains invalid character(s)!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszInput);
        CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
        // The refused rows expect "None" to come back, so the pane has to start from it.
        ASSERT_EQ(Text(pane, IDC_DEV_BACKUP_STATION), "None");
        // The boxes add up over the rows, so the count before typing is kept and the difference is
        // checked.
        size_t nBoxes = boxes.Texts().size();
        if (c.pszBox)
            boxes.Answer(IDOK);
        Type(pane, IDC_DEV_BACKUP_STATION, c.pszInput);
        if (c.pszSent) {
            EXPECT_EQ(Sets(), (Writes{ { "BackupStation", VT_BSTR, c.pszSent } }));
        } else {
            EXPECT_TRUE(fake.Calls().empty()) << "neither sent nor reloaded";
        }
        EXPECT_EQ(Text(pane, IDC_DEV_BACKUP_STATION), c.pszShown);
        ASSERT_EQ(boxes.Texts().size(), nBoxes + (c.pszBox ? 1 : 0));
        // An empty pszBox asks for a box but leaves its text open; the count above has already
        // proved that it came.
        if (c.pszBox && *c.pszBox) {
            EXPECT_EQ(boxes.Texts().back(), c.pszBox);
        }
        if (c.pszBox) {
            EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_DEV_BACKUP_STATION)->m_hWnd));
        }
    }
}

TEST_F(DevicePane, PrimaryStationWordSendsAnEmptyStation)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    Type(pane, IDC_DEV_PRIMARY_STATION, "n");
    // What is sent is an empty text, not the typed word; "None" is how the pane shows an empty
    // station.
    EXPECT_EQ(Sets(), (Writes{ { "PrimaryStation", VT_BSTR, "" } }));
    EXPECT_EQ(Text(pane, IDC_DEV_PRIMARY_STATION), "None");
}

// A station out of range shows the range of the channel's primary set: the
// highest station by way, 126 where the way has none, and for the backup.
TEST_F(DevicePane, StationOutOfRangeShowsTheHighestStationOfTheWay)
{
    struct Case { int nWay; Props channel; UINT nCtrl; const char* pszInput; int nHighest; };
    // The two WAY_MPI_NETLINK rows show that the profile picks the limit: profile 1 takes
    // MPINLHSAPB, so 20 is above 15, and profile 0 takes MPINLHSAMPI, so 40 is above 31. In the
    // last row the channel's 15 does not count for the backup station: its limit is 126, and 127
    // is the first value refused.
    const Case cases[] = {
        { WAY_MPI_SER, { { "HSAMPISer", "31" } }, IDC_DEV_PRIMARY_STATION, "40", 31 },
        { WAY_MPI_CIF, { { "HSAMPICif", "63" } }, IDC_DEV_PRIMARY_STATION, "100", 63 },
        { WAY_MPI_NETLINK, { { "MPINLProfile", "1" }, { "MPINLHSAPB", "15" } }, IDC_DEV_PRIMARY_STATION, "20", 15 },
        { WAY_MPI_NETLINK, { { "MPINLProfile", "0" }, { "MPINLHSAMPI", "31" } }, IDC_DEV_PRIMARY_STATION, "40", 31 },
        { WAY_PPI_NETLINK, { { "PPINLHSA", "31" } }, IDC_DEV_PRIMARY_STATION, "40", 31 },
        { WAY_TCPIP, {}, IDC_DEV_PRIMARY_STATION, "200", 126 },
        { WAY_MPI_CIF, { { "HSAMPICif", "15" } }, IDC_DEV_BACKUP_STATION, "127", 126 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nWay) + " " + c.pszInput);
        CDeviceCfgDlg& pane = Show(c.nWay, c.channel);
        std::string old = Text(pane, c.nCtrl);
        size_t nBoxes = boxes.Texts().size();
        // No failure is armed in this test, so the refusal comes from the station number itself.
        boxes.Answer(IDOK);
        Type(pane, c.nCtrl, c.pszInput);
        ASSERT_EQ(boxes.Texts().size(), nBoxes + 1);
        EXPECT_EQ(boxes.Texts().back(),
                  "The station address must lie between 0 and " + std::to_string(c.nHighest) + ".");
        EXPECT_EQ(Text(pane, c.nCtrl), old);
        EXPECT_TRUE(HasFocus(pane.GetDlgItem(c.nCtrl)->m_hWnd));
        // A selection from 0 to the length of the restored text covers the whole of it, so the
        // next key typed replaces it.
        DWORD dwStart = 0, dwEnd = 0;
        pane.SendDlgItemMessage(c.nCtrl, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart),
                                reinterpret_cast<LPARAM>(&dwEnd));
        EXPECT_EQ(dwStart, 0u);
        EXPECT_EQ(dwEnd, old.size()) << "the old text selected";
    }
}

// An accepted backup station enables the backup timing and moves on.
TEST_F(DevicePane, AcceptedBackupStationEnablesTheBackupTimingAndMovesOn)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    for (UINT nCtrl : { IDC_DEV_BACKUP_TIMEOUT, IDC_DEV_BACKUP_RETRIES, IDC_DEV_BACKUP_DELAY })
        EXPECT_FALSE(Enabled(pane, nCtrl)) << nCtrl;
    // The focus must really be on the station first, or finding it on the timeout afterwards would
    // not prove that it moved.
    ASSERT_TRUE(GiveFocus(pane.GetDlgItem(IDC_DEV_BACKUP_STATION)->m_hWnd));
    Type(pane, IDC_DEV_BACKUP_STATION, "5");
    for (UINT nCtrl : { IDC_DEV_BACKUP_TIMEOUT, IDC_DEV_BACKUP_RETRIES, IDC_DEV_BACKUP_DELAY,
                        IDC_DEV_BACKUP_RETRIES_LABEL })
        EXPECT_TRUE(Enabled(pane, nCtrl)) << nCtrl;
    // The order inside the pane matters here: the timeout has to be enabled before it is given the
    // focus, since a disabled window cannot take it.
    EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_DEV_BACKUP_TIMEOUT)->m_hWnd));
}

TEST_F(DevicePane, EnableWritesAShortAndSetsTheTreeImages)
{
    // The device is called "Press3" while its tree item still reads "Old". The text check after
    // the click thus shows that the item's text is set along with its images.
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER, {}, { { "Name", "Press3" } });
    HTREEITEM hItem = TreeItem("Old");
    Doc().m_pCurDevice->m_hItem = hItem;
    ASSERT_TRUE(Checked(pane, IDC_DEV_ENABLE));
    Click(pane, IDC_DEV_ENABLE, BST_UNCHECKED);
    // Unlike the text fields, the flag goes out as a short; "0" is the text form in which the fake
    // reports it.
    EXPECT_EQ(Sets(), (Writes{ { "EnabledNum", VT_I2, "0" } }));
    EXPECT_EQ(Value(m_nDevice, "EnabledNum"), "0");
    // The pair is the normal and the selected image: 7 and 8 for a disabled device, 5 and 6 for an
    // enabled one.
    EXPECT_EQ(TreeImages(hItem), std::make_pair(7, 8));
    EXPECT_EQ(TreeText(hItem), "Press3");
    // At least one reload is asked for; the exact number is left open here.
    EXPECT_GE(ReadsAfterWrite(m_nDevice), 1);

    Click(pane, IDC_DEV_ENABLE, BST_CHECKED);
    EXPECT_EQ(TreeImages(hItem), std::make_pair(5, 6));

    // After a refusal the check box has to return to checked and the images to stay at 5 and 6, so
    // that the box and the tree agree with the server.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Click(pane, IDC_DEV_ENABLE, BST_UNCHECKED);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ "Error setting enabled check box" }));
    EXPECT_TRUE(Checked(pane, IDC_DEV_ENABLE));
    EXPECT_EQ(TreeImages(hItem), std::make_pair(5, 6));
    EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_DEV_ENABLE)->m_hWnd));
}

// The flag boxes write a short 1 or 0; a refusal shows the box's own text.
// Only the FDL box is not followed by a reload.
TEST_F(DevicePane, FlagBoxesWriteTheirPropertyAndReportRefusalsThemselves)
{
    // The device values bring the box into a state in which it can be clicked. bReload tells
    // whether a reload must follow the write, accepted or refused.
    struct Case {
        int nWay;
        Props device;
        UINT nCtrl;
        const char* pszProperty;
        const char* pszRefused;
        bool bReload;
    };
    const Props backup = { { "BackupIPAddr", "192.168.0.2" } };
    // The ASB box is enabled only while H_Series is set, so its row needs both values.
    const Props backupHSeries = { { "BackupIPAddr", "192.168.0.2" }, { "H_Series", "1" } };
    const Case cases[] = {
        { WAY_TCPIP, backup, IDC_DEV_HSERIES, "H_Series", "Error setting H-Series check box", true },
        { WAY_TCPIP, backupHSeries, IDC_DEV_HSERIES_ASB, "H_SeriesASB", "Error setting H-Series ASB check box", true },
        { WAY_TCPIP, backup, IDC_DEV_AUTO_SWITCH_BACK, "AutoSwitchBack", "Error setting Auto switch back check box",
          true },
        { WAY_TCPIP, backup, IDC_DEV_OPTION, "ReadUnsolicited", "Error setting Unsoliceted check box", true },
        { WAY_FMS_CIF, {}, IDC_DEV_OPTION, "ProfibusFDL", "Error setting FDL check box", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszProperty + std::string(" ") + std::to_string(c.nWay));
        CDeviceCfgDlg& pane = Show(c.nWay, { { "ConnTypeTCPNum", "3" } }, c.device);
        // A message reaches a hidden or disabled box as well, as the next test shows with a hidden
        // one. This makes sure that the rows test boxes a user could click.
        ASSERT_TRUE(Shown(pane, c.nCtrl) && Enabled(pane, c.nCtrl));
        Click(pane, c.nCtrl, BST_CHECKED);
        EXPECT_EQ(Sets(), (Writes{ { c.pszProperty, VT_I2, "1" } }));
        EXPECT_EQ(Value(m_nDevice, c.pszProperty), "1");
        EXPECT_EQ(ReadsAfterWrite(m_nDevice), c.bReload ? 1 : 0);

        // Cleared so that the reload count at the end belongs to the refused write alone.
        fake.ClearCalls();
        size_t nBoxes = boxes.Texts().size();
        fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
        boxes.Answer(IDOK);
        Click(pane, c.nCtrl, BST_UNCHECKED);
        ASSERT_EQ(boxes.Texts().size(), nBoxes + 1);
        EXPECT_EQ(boxes.Texts().back(), c.pszRefused);
        // For the FDL box no reload puts the check mark back, so the pane has to restore it
        // itself.
        EXPECT_TRUE(Checked(pane, c.nCtrl));
        EXPECT_TRUE(HasFocus(pane.GetDlgItem(c.nCtrl)->m_hWnd));
        EXPECT_EQ(ReadsAfterWrite(m_nDevice), c.bReload ? 1 : 0);
    }
}

// Hidden on the other ways, the option box stands for "ReadUnsolicited".
TEST_F(DevicePane, TheOptionBoxOnOtherWaysWritesReadUnsolicited)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    Click(pane, IDC_DEV_OPTION, BST_CHECKED);
    EXPECT_EQ(Sets(), (Writes{ { "ReadUnsolicited", VT_I2, "1" } }));
    // The member follows the click even though the box is hidden on this way.
    EXPECT_EQ(pane.m_bReadUnsolicited, 1);
}

TEST_F(DevicePane, TheOptionBoxKeepsTheFlagOfItsWay)
{
    CDeviceCfgDlg& pane = Show(WAY_FMS_CIF);
    // One box serves two flags. On this way the click must land in m_bProfibusFdl and leave
    // m_bReadUnsolicited at 0.
    Click(pane, IDC_DEV_OPTION, BST_CHECKED);
    EXPECT_EQ(pane.m_bProfibusFdl, 1);
    EXPECT_EQ(pane.m_bReadUnsolicited, 0);
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Click(pane, IDC_DEV_OPTION, BST_UNCHECKED);
    // With no reload on this way, the pane itself must undo both the flag and the state of the
    // box. If one were left at 0, the two would disagree with each other or with the server.
    EXPECT_EQ(pane.m_bProfibusFdl, 1) << "the refused value taken back";
    EXPECT_EQ(pane.m_bOptionCheck, 1);

    CDeviceCfgDlg& tcp = Show(WAY_TCPIP, { { "ConnTypeTCPNum", "3" } });
    Click(tcp, IDC_DEV_OPTION, BST_CHECKED);
    EXPECT_EQ(tcp.m_bReadUnsolicited, 1);
}

// "Autom. connect to master CPU" allows "switch back to master CPU" and
// excludes "switch back to primary"; "switch back to primary" excludes the
// first, also after a refusal.
TEST_F(DevicePane, RedundancyBoxesEnableEachOther)
{
    CDeviceCfgDlg& pane = Show(WAY_TCPIP, {}, { { "BackupIPAddr", "192.168.0.2" } });
    // The starting state with both boxes clear: the master CPU switch-back waits for its parent
    // box, while the switch-back to primary is free.
    EXPECT_FALSE(Enabled(pane, IDC_DEV_HSERIES_ASB));
    EXPECT_TRUE(Enabled(pane, IDC_DEV_AUTO_SWITCH_BACK));
    Click(pane, IDC_DEV_HSERIES, BST_CHECKED);
    EXPECT_TRUE(Enabled(pane, IDC_DEV_HSERIES_ASB));
    EXPECT_FALSE(Enabled(pane, IDC_DEV_AUTO_SWITCH_BACK));
    Click(pane, IDC_DEV_HSERIES, BST_UNCHECKED);
    EXPECT_FALSE(Enabled(pane, IDC_DEV_HSERIES_ASB));
    EXPECT_TRUE(Enabled(pane, IDC_DEV_AUTO_SWITCH_BACK));

    Click(pane, IDC_DEV_AUTO_SWITCH_BACK, BST_CHECKED);
    EXPECT_FALSE(Enabled(pane, IDC_DEV_HSERIES));
    // The click has already cleared the box when the write fails. The enabling must therefore
    // follow the restored state: switch-back is checked again, so the H-Series box stays disabled.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Click(pane, IDC_DEV_AUTO_SWITCH_BACK, BST_UNCHECKED);
    EXPECT_FALSE(Enabled(pane, IDC_DEV_HSERIES)) << "the box is back checked";
}

TEST_F(DevicePane, PlcTypeGoesAsAShortAndIsNotReloaded)
{
    CDeviceCfgDlg& pane = Show(WAY_TCPIP);
    ASSERT_EQ(Selected(pane, IDC_DEV_PLCTYPE), "S7 300/400");
    EXPECT_EQ(Rows(pane, IDC_DEV_PLCTYPE), (std::vector<std::string>{ "S7 200", "S7 300/400", "S7 1200", "S7 1500",
                                                                      "LOGO!", "S5 via S5-LAN++" }));
    // The value sent belongs to the type and is not its row: row 2, "S7 1200", goes out as 128.
    Choose(pane, IDC_DEV_PLCTYPE, 2);
    EXPECT_EQ(Sets(), (Writes{ { "PrimaryPLCTypeNum", VT_I2, "128" } }));
    EXPECT_EQ(Value(m_nDevice, "PrimaryPLCTypeNum"), "128");
    EXPECT_EQ(ReadsAfterWrite(m_nDevice), 0);
    EXPECT_FALSE(Shown(pane, IDC_DEV_PARAM2)) << "S7 1200 has no rack and slot";

    fake.ClearCalls();
    // No reload follows a refused choice either, so the pane must set back the selection and the
    // fields that depend on it. Row 1 would show rack and slot again; as "S7 1200" stays selected,
    // they remain hidden.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Choose(pane, IDC_DEV_PLCTYPE, 1);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ DriverText(KVB_E_INVALID_VALUE) }));
    EXPECT_EQ(Selected(pane, IDC_DEV_PLCTYPE), "S7 1200");
    EXPECT_TRUE(HasFocus(pane.GetDlgItem(IDC_DEV_PLCTYPE)->m_hWnd));
    EXPECT_FALSE(Shown(pane, IDC_DEV_PARAM2));
    EXPECT_EQ(ReadsAfterWrite(m_nDevice), 0);

    // The same choice is accepted this time, as the armed failure served one call. Rack and slot
    // come back for the primary and the backup.
    Choose(pane, IDC_DEV_PLCTYPE, 1);
    EXPECT_TRUE(Shown(pane, IDC_DEV_PARAM2) && Shown(pane, IDC_DEV_BACKUP_PARAM3_LABEL));
}

// In the templates dialog the pane keeps values for its owner: nothing is
// sent, the tree stays; only the name and the retries are checked.
TEST_F(DevicePane, LocalEditKeepsValuesAndChecksTheNameAndTheRetries)
{
    CDeviceCfgDlg& pane = Show(WAY_TCPIP, { { "ConnTypeTCPNum", "3" } }, { { "BackupIPAddr", "192.168.0.2" } });
    HTREEITEM hItem = TreeItem("Device1");
    Doc().m_pCurDevice->m_hItem = hItem;
    // Set after Show, so the pane is first filled from the server and then edited locally.
    Doc().m_bLocalEdit = 1;
    Type(pane, IDC_DEV_NAME, "Press3");
    // 9 is accepted and 10 is refused further down, so the two rows mark the upper edge for the
    // retries.
    Type(pane, IDC_DEV_PRIMARY_RETRIES, "9");
    Type(pane, IDC_DEV_BACKUP_RETRIES, "0");
    Type(pane, IDC_DEV_PARAM4, "1024");
    Type(pane, IDC_DEV_BACKUP_STATION, "none");
    Click(pane, IDC_DEV_ENABLE, BST_UNCHECKED);
    Click(pane, IDC_DEV_OPTION, BST_CHECKED);
    Choose(pane, IDC_DEV_PLCTYPE, 0);
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(pane.m_strName, "Press3");
    EXPECT_EQ(pane.m_strPrimaryRetries, "9");
    EXPECT_EQ(pane.m_strParam4, "1024");
    // The words for "no station" are replaced here as well, though no server takes part.
    EXPECT_EQ(pane.m_strBackupStation, "None");
    EXPECT_EQ(pane.m_bEnabled, 0);
    EXPECT_EQ(pane.m_bReadUnsolicited, 1) << "the owner takes the box's state";
    EXPECT_EQ(pane.m_nPlcTypeIndex, 0);
    EXPECT_EQ(TreeText(hItem), "Device1");
    // These are still the images the item started with; with a server, unchecking the enable box
    // would have set 7 and 8.
    EXPECT_EQ(TreeImages(hItem), std::make_pair(0, 1));

    struct Case { UINT nCtrl; const char* pszInput; std::string old; };
    // The old values are those kept by the steps above, so the order matters. A name is refused
    // for a blank, a dot or a colon, and the retries for a value above 9.
    const Case refused[] = {
        { IDC_DEV_NAME, "Press 4", "Press3" }, { IDC_DEV_NAME, "Press.4", "Press3" },
        { IDC_DEV_NAME, "P:4", "Press3" },      { IDC_DEV_PRIMARY_RETRIES, "10", "9" },
        { IDC_DEV_BACKUP_RETRIES, "12", "0" },
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.pszInput);
        boxes.Answer(IDOK);
        Type(pane, c.nCtrl, c.pszInput);
        // The text is the driver's own although the driver is not asked: the pane makes the check
        // and borrows the wording.
        EXPECT_EQ(boxes.Texts().back(), DriverText(KVB_E_INVALID_VALUE));
        EXPECT_EQ(Text(pane, c.nCtrl), c.old);
        EXPECT_TRUE(HasFocus(pane.GetDlgItem(c.nCtrl)->m_hWnd));
    }
    EXPECT_TRUE(fake.Calls().empty());
}

// The help topic of a control: its id, and for the station, address and
// parameter edits an offset by way.
TEST_F(DevicePane, HelpIdsByWay)
{
    // Static, so that the hook below can reach them without capturing anything. They outlive the
    // test body, hence the clear before use.
    static std::vector<std::pair<UINT, DWORD_PTR>> requests;
    static std::string helpFile;
    requests.clear();
    SetHtmlHelpHook([](HWND, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData) -> HWND {
        requests.push_back({ uCommand, dwData });
        helpFile = pszFile ? pszFile : "";
        return nullptr;
    });
    struct Case { int nWay; UINT nCtrl; DWORD nHelpId; };
    // The primary station shows the offset: 5004 on WAY_NONE, 5204 on WAY_MPI_SER, 5304 on
    // WAY_MPI_NETLINK. Several ways may share a topic, as 5904 for WAY_PN_CIFX, WAY_EC_CIFX and
    // WAY_EIP_CIFX, and the name stays at 5001 on WAY_TCPIP.
    const Case cases[] = {
        { WAY_PCCP, IDC_DEV_PRIMARY_STATION, 5104 },   { WAY_MPI_SER, IDC_DEV_PRIMARY_STATION, 5204 },
        { WAY_MPI_NETLINK, IDC_DEV_PRIMARY_STATION, 5304 }, { WAY_TCPIP, IDC_DEV_PRIMARY_IPADDR, 5405 },
        { WAY_TCPIP, IDC_DEV_PARAM4, 5441 },           { WAY_MPI_CIF, IDC_DEV_PARAM2, 5507 },
        { WAY_FMS_CIF, IDC_DEV_PARAM3, 5612 },         { WAY_PPI_NETLINK, IDC_DEV_PRIMARY_STATION, 5704 },
        { WAY_DP_CIFX, IDC_DEV_PRIMARY_STATION, 5804 }, { WAY_PN_CIFX, IDC_DEV_PRIMARY_STATION, 5904 },
        { WAY_EC_CIFX, IDC_DEV_PRIMARY_STATION, 5904 }, { WAY_EIP_CIFX, IDC_DEV_PRIMARY_STATION, 5904 },
        { WAY_CC_CIFX, IDC_DEV_PRIMARY_STATION, 6004 }, { WAY_DN_CIFX, IDC_DEV_PRIMARY_STATION, 6104 },
        { WAY_TCPIP, IDC_DEV_PARAM5, 5443 },           { WAY_S5_TCPIP, IDC_DEV_PARAM2, 5007 },
        { WAY_MPI_TS, IDC_DEV_PRIMARY_STATION, 5004 }, { WAY_NONE, IDC_DEV_PRIMARY_STATION, 5004 },
        { WAY_TCPIP, IDC_DEV_NAME, 5001 },             { WAY_TCPIP, IDC_DEV_BACKUP_PARAM4, 5045 },
    };
    for (const Case& c : cases) {
        CDeviceCfgDlg& pane = Show(c.nWay);
        // Built by hand in the form Windows sends for F1 on a control: the type says window,
        // followed by the control's id and handle.
        HELPINFO info = { sizeof(HELPINFO), HELPINFO_WINDOW, static_cast<int>(c.nCtrl),
                          pane.GetDlgItem(c.nCtrl)->m_hWnd, 0, { 0, 0 } };
        EXPECT_EQ(pane.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back(), std::make_pair(static_cast<UINT>(HH_HELP_CONTEXT), static_cast<DWORD_PTR>(c.nHelpId)))
            << c.nWay << " " << c.nCtrl;
    }
    // The help file path may be null; the hook stores that as an empty text, so the same is
    // expected here.
    EXPECT_STREQ(helpFile.c_str(), app.m_pszHelpFilePath ? app.m_pszHelpFilePath : "");
    // Taken out again so that help requests from later tests do not end up in this test's list.
    SetHtmlHelpHook(nullptr);
}

TEST_F(DevicePane, RightClickShowsTheConfigurationMenuForTheMainWindow)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    // 0 stands for a menu closed without a choice, so no command runs and the popup is merely
    // recorded.
    menus.Answer(0);
    pane.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 300));
    ASSERT_EQ(menus.Shown().size(), 1u);
    const PopupMenuScript::Popup& popup = menus.Shown()[0];
    // A menu sends its commands to its owner, so the main window gets them and not the pane.
    EXPECT_EQ(popup.owner, Frame().m_hWnd);
    EXPECT_TRUE(popup.flags & TPM_RIGHTBUTTON);
    // The mouse message carries client coordinates while a popup menu is placed in screen
    // coordinates, so the point has to be converted.
    CPoint at(40, 300);
    pane.ClientToScreen(&at);
    EXPECT_EQ(popup.at.x, at.x);
    EXPECT_EQ(popup.at.y, at.y);
    std::vector<std::pair<std::string, UINT>> items;
    for (const PopupMenuScript::Item& item : popup.items)
        items.push_back({ item.text, item.id });
    // The order counts as well as the ids; the entry with empty text and id 0 is the separator.
    EXPECT_EQ(items, (std::vector<std::pair<std::string, UINT>>{
                         { "Modify", ID_MODIFY }, { "Add Channel", ID_ADD_CHANNEL }, { "Add Device", ID_ADD_DEVICE },
                         { "Add Data Block", ID_ADD_DATABLOCK }, { "Copy Device", ID_COPY_DEVICE },
                         { "Delete", ID_DELETE }, { "", 0 }, { "Config Mode", ID_CONFIG_MODE },
                         { "Stats Mode", ID_STATS_MODE } }));
}

TEST_F(DevicePane, ButtonsOpenTheirDialogsOnlyWithAServer)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    // Each handler runs while its dialog is open and checks that the pane has passed on the
    // document; IDCANCEL then closes the dialog. The casts hold because the resource id tells
    // which class was opened.
    dialogs.OnOpen(IDD_SYMBOL, IDCANCEL,
                   [this](CDialog& dialog) { EXPECT_EQ(static_cast<CSymbolDlg&>(dialog).m_pDoc, &Doc()); });
    dialogs.OnOpen(IDD_MONITOR, IDCANCEL,
                   [this](CDialog& dialog) { EXPECT_EQ(static_cast<CMonitorDlg&>(dialog).m_pDoc, &Doc()); });
    dialogs.OnOpen(IDD_DEVICE_RAS_CONNECTION, IDCANCEL, [this](CDialog& dialog) {
        EXPECT_EQ(static_cast<CDeviceRASConnectionDlg&>(dialog).m_pDoc, &Doc());
    });
    for (UINT nButton : { IDC_DEV_SYMBOL_LIST, IDC_DEV_DATA_MONITOR, IDC_DEV_CONFIG_RAS })
        Press(pane, nButton);
    EXPECT_EQ(dialogs.Opened(), (std::vector<UINT>{ IDD_SYMBOL, IDD_MONITOR, IDD_DEVICE_RAS_CONNECTION }));

    // The dialogs that opened asked the server for what they show; without
    // a server nothing more is called.
    fake.ClearCalls();
    // Kept aside so that the document gets its server back once the presses are done.
    IDriverServer* pDriver = Doc().m_pDriver;
    Doc().m_pDriver = nullptr;
    // The sort button joins in here: it opens no dialog, so the empty call log is what shows that
    // it did nothing.
    for (UINT nButton : { IDC_DEV_SYMBOL_LIST, IDC_DEV_DATA_MONITOR, IDC_DEV_CONFIG_RAS, IDC_DEV_SORT_BLOCKS })
        Press(pane, nButton);
    Doc().m_pDriver = pDriver;
    // Still the three from the first round.
    EXPECT_EQ(dialogs.Opened().size(), 3u);
    EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(DevicePane, SortBlocksSortsTheDevicesBlocksAndReportsAFailure)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    Press(pane, IDC_DEV_SORT_BLOCKS);
    // Asserted, as the next line reads the first call and needs it to exist.
    ASSERT_EQ(fake.CallCount(DriverMethod::SortDataBlocks), 1);
    EXPECT_EQ(fake.Calls()[0].ids, (std::vector<long>{ m_nDevice }));
    fake.FailNext(DriverMethod::SortDataBlocks, E_FAIL);
    boxes.Answer(IDOK);
    Press(pane, IDC_DEV_SORT_BLOCKS);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ "Error sorting data blocks" }));
    // Covers both presses, the accepted and the refused one.
    EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 0) << "no reload";

    // A lost server is said once, by the lost-server path.
    fake.FailNext(DriverMethod::SortDataBlocks, HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE));
    Press(pane, IDC_DEV_SORT_BLOCKS);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(Doc().m_bServerLost);
    // Cleared before the waiting messages run, so they are handled with the server no longer
    // marked as lost.
    Doc().m_bServerLost = FALSE;
    RunPendingMessages();
}

// The reload after a write shows the driver's values, or, when it did not
// come back whole, nothing of it: the pane keeps what it showed.
TEST_F(DevicePane, TheReloadShowsNothingOfAnIncompleteLoad)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER, {}, { { "Name", "Press3" } });
    // Changed at the server behind the pane's back, so the edits show whether a reload has been
    // taken over.
    SetValue(m_nDevice, "Name", "Press4");
    SetValue(m_nDevice, "PrimaryRetries", "7");
    // S_FALSE counts as success for SUCCEEDED, so the pane has to look further to see that entry 5
    // failed. The name and the retries were read well, yet they must not be shown either.
    fake.Next(DriverMethod::GetProperty).Answer(S_FALSE).Code(5, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Type(pane, IDC_DEV_DESCRIPTION, "Hall 2");
    EXPECT_EQ(boxes.Texts().size(), 1u) << "the load reports its failure";
    EXPECT_EQ(Text(pane, IDC_DEV_NAME), "Press3");
    EXPECT_EQ(Text(pane, IDC_DEV_PRIMARY_RETRIES), "3");
    // The write itself was accepted, so the typed text stays even though the reload is dropped.
    EXPECT_EQ(Text(pane, IDC_DEV_DESCRIPTION), "Hall 2");

    // The incomplete answer was set for one read. This write is followed by a whole load, and the
    // values changed at the server now appear.
    Type(pane, IDC_DEV_DESCRIPTION, "Hall 3");
    EXPECT_EQ(Text(pane, IDC_DEV_NAME), "Press4");
    EXPECT_EQ(Text(pane, IDC_DEV_PRIMARY_RETRIES), "7");
}
