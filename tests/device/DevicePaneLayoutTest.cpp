// The device pane laid out for the channel's way on its windows: what each
// way shows, one pane reused from device to device as the view reuses it,
// the TCP/IP rows, the backup fields, the PLC type's rows, the setters'
// conditions, the digits-only edits and the tab order.
#include <gtest/gtest.h>
#include <memory>
#include "model/ChannelObj.h"
#include "device/DeviceCfgDlg.h"
#include "device/DeviceLayout.h"
#include "model/DeviceObj.h"
#include "device/DevicePaneFill.h"
#include "KeyInput.h"
#include "LabelFit.h"
#include "PaneFixture.h"
#include "PaneHost.h"
#include "resource.h"

namespace {

class DeviceLayoutPane : public DevicePane {
};

std::string LoadText(UINT nId)
{
    CString strText;
    strText.LoadString(nId);
    return strText.GetString();
}

struct WayShown {
    int nWay;
    Props channel;
    DeviceLayoutInput input;
};

const WayShown kWays[] = {
    { WAY_MPI_SER, {}, { WAY_MPI_SER, FALSE, FALSE, FALSE } },
    { WAY_MPI_CIF, {}, { WAY_MPI_CIF, FALSE, FALSE, FALSE } },
    { WAY_TCPIP, {}, { WAY_TCPIP, FALSE, FALSE, FALSE } },
    { WAY_TCPIP, { { "ConnTypeTCPNum", "3" } }, { WAY_TCPIP, TRUE, FALSE, FALSE } },
    { WAY_MPI_NETLINK, { { "MPINLProfile", "0" } }, { WAY_MPI_NETLINK, FALSE, FALSE, FALSE } },
    { WAY_MPI_NETLINK, { { "MPINLProfile", "1" } }, { WAY_MPI_NETLINK, FALSE, TRUE, FALSE } },
    { WAY_PCCP, { { "PCCPProtocolNum", "0" } }, { WAY_PCCP, FALSE, FALSE, FALSE } },
    { WAY_PCCP, { { "PCCPProtocolNum", "1" } }, { WAY_PCCP, FALSE, FALSE, TRUE } },
    { WAY_S5_TCPIP, {}, { WAY_S5_TCPIP, FALSE, FALSE, FALSE } },
    { WAY_FMS_CIF, {}, { WAY_FMS_CIF, FALSE, FALSE, FALSE } },
    { WAY_PPI_NETLINK, {}, { WAY_PPI_NETLINK, FALSE, FALSE, FALSE } },
    { WAY_DP_CIFX, {}, { WAY_DP_CIFX, FALSE, FALSE, FALSE } },
    { WAY_PN_CIFX, {}, { WAY_PN_CIFX, FALSE, FALSE, FALSE } },
    { WAY_EC_CIFX, {}, { WAY_EC_CIFX, FALSE, FALSE, FALSE } },
    { WAY_CC_CIFX, {}, { WAY_CC_CIFX, FALSE, FALSE, FALSE } },
    { WAY_DN_CIFX, {}, { WAY_DN_CIFX, FALSE, FALSE, FALSE } },
    { WAY_EIP_CIFX, {}, { WAY_EIP_CIFX, FALSE, FALSE, FALSE } },
};

// The shown controls that come closer than two pixels to the frame of a
// shown group box they overlap, or reach out of it: "group id / control id"
// each. A group's frame is two pixels wide, its top line halfway down its
// caption; an edit nearer to it loses its border. A group round another one
// does not count.
std::vector<std::string> ControlsOnGroupFrames(CWnd& pane)
{
    std::vector<HWND> shown;
    for (HWND hChild = ::GetWindow(pane.m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        if (::IsWindowVisible(hChild))
            shown.push_back(hChild);
    std::vector<std::string> onFrames;
    for (HWND hGroup : shown) {
        char szClass[16] = {};
        ::GetClassNameA(hGroup, szClass, sizeof(szClass));
        if (lstrcmpiA(szClass, "Button") != 0 || (::GetWindowLongA(hGroup, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX)
            continue;
        CRect rcGroup;
        ::GetWindowRect(hGroup, &rcGroup);
        CRect rcInside(rcGroup.left + 4, rcGroup.top + 7, rcGroup.right - 4, rcGroup.bottom - 4);
        for (HWND hCtrl : shown) {
            CRect rcCtrl, rcBoth;
            ::GetWindowRect(hCtrl, &rcCtrl);
            // A group round this one is not on its frame.
            if (hCtrl == hGroup || !rcBoth.IntersectRect(&rcCtrl, &rcGroup) || rcBoth == rcGroup)
                continue;
            rcBoth.UnionRect(&rcCtrl, &rcInside);
            if (rcBoth != rcInside)
                onFrames.push_back(std::to_string(::GetDlgCtrlID(hGroup)) + " / " + std::to_string(::GetDlgCtrlID(hCtrl)));
        }
    }
    return onFrames;
}

// What a layout decides of a control besides its place.
std::vector<std::pair<bool, std::string>> Looks(CWnd& pane)
{
    std::vector<std::pair<bool, std::string>> looks;
    for (UINT nCtrl : DeviceLayoutControls())
        looks.push_back({ Shown(pane, nCtrl), Text(pane, nCtrl) });
    return looks;
}

} // namespace

// One pane, device after device as the view shows them: each way's rows
// shown, labelled and enabled as its layout says, whatever way came before.
TEST_F(DeviceLayoutPane, EachWayShowsLabelsAndEnablesItsRows)
{
    for (const WayShown& way : kWays) {
        for (const WayShown& before : { kWays[2], kWays[8] }) {
            SCOPED_TRACE(std::to_string(before.nWay) + " then " + std::to_string(way.nWay));
            Show(before.nWay, before.channel);
            CDeviceCfgDlg& pane = Show(way.nWay, way.channel);
            for (const DeviceControlState& state : DeviceLayoutFor(way.input).controls) {
                SCOPED_TRACE(state.nId);
                if (state.show != SHOW_KEEP) {
                    EXPECT_EQ(Shown(pane, state.nId), state.show == SHOW_SHOW);
                }
                if (state.nTextId) {
                    EXPECT_EQ(Text(pane, state.nId), LoadText(state.nTextId));
                }
                if (state.pszText) {
                    EXPECT_EQ(Text(pane, state.nId), state.pszText);
                }
                if (state.enable != ENABLE_KEEP) {
                    EXPECT_EQ(Enabled(pane, state.nId), state.enable == ENABLE_ON);
                }
            }
            EXPECT_FALSE(Shown(pane, IDC_DEV_CONFIG_RAS));
            EXPECT_TRUE(Shown(pane, IDC_DEV_SYMBOL_LIST) && Shown(pane, IDC_DEV_DATA_MONITOR));
            EXPECT_FALSE(Shown(pane, IDC_DEV_SORT_BLOCKS));
        }
    }
}

// Whatever way came before, each way's rows show their labels whole and
// keep inside the group boxes they lie in, clear of the frames.
TEST_F(DeviceLayoutPane, EachWaysRowsShowWholeInsideTheirGroups)
{
    std::vector<WayShown> ways(std::begin(kWays), std::end(kWays));
    ways.push_back({ WAY_MPI_TS, {}, {} });
    ways.push_back({ WAY_NONE, {}, {} });
    for (const WayShown& way : ways) {
        for (const WayShown& before : { kWays[1], kWays[3] }) {
            SCOPED_TRACE(std::to_string(before.nWay) + " then " + std::to_string(way.nWay));
            Show(before.nWay, before.channel);
            CDeviceCfgDlg& pane = Show(way.nWay, way.channel, { { "BackupIPAddr", "192.168.0.11" } });
            for (const CutLabel& cut : CutLabels(pane.m_hWnd))
                ADD_FAILURE() << Describe(cut);
            EXPECT_EQ(ControlsOnGroupFrames(pane), std::vector<std::string>{});
        }
    }
}

TEST_F(DeviceLayoutPane, StationLabelsByWay)
{
    struct Case { int nWay; Props channel; const char* pszPrimary; const char* pszBackup; };
    const Case cases[] = {
        { WAY_MPI_SER, {}, "MPI Address:", "MPI Address:" },
        { WAY_MPI_CIF, {}, "MPI/PB Addr.:", "MPI/PB Addr.:" },
        { WAY_MPI_NETLINK, { { "MPINLProfile", "1" } }, "Profibus Address:", "Profibus Address:" },
        { WAY_PCCP, { { "PCCPProtocolNum", "1" } }, "PPI Address:", "PPI Address:" },
        { WAY_FMS_CIF, {}, "Comm. Ref.:", "Comm. Ref.:" },
        { WAY_DN_CIFX, {}, "cifX Channel:", nullptr },
    };
    for (const Case& c : cases) {
        CDeviceCfgDlg& pane = Show(c.nWay, c.channel);
        EXPECT_EQ(Text(pane, IDC_DEV_PRIMARY_STATION_LABEL), c.pszPrimary) << c.nWay;
        if (c.pszBackup) {
            EXPECT_EQ(Text(pane, IDC_DEV_BACKUP_STATION_LABEL), c.pszBackup) << c.nWay;
            EXPECT_EQ(Place(pane, IDC_DEV_BACKUP_STATION_LABEL).top - Place(pane, IDC_DEV_BACKUP_STATION).top,
                      Place(pane, IDC_DEV_PRIMARY_STATION_LABEL).top - Place(pane, IDC_DEV_PRIMARY_STATION).top)
                << c.nWay << ": the backup label beside its edit as the primary one";
        }
        else {
            EXPECT_FALSE(Shown(pane, IDC_DEV_BACKUP_STATION_LABEL)) << "no backup station label remains";
        }
    }
}

// The ways without a layout put the moved controls back on their template
// places and hide them: no row of the way before stays behind, broken.
TEST_F(DeviceLayoutPane, WaysWithoutALayoutHideTheRowsOfTheWayBefore)
{
    struct Template { UINT nCtrl; CRect rcUnits; };
    const Template places[] = {
        { IDC_DEV_PARAM4, CRect(74, 124, 136, 137) },        { IDC_DEV_PARAM2, CRect(74, 82, 136, 95) },
        { IDC_DEV_PARAM3, CRect(74, 98, 136, 111) },         { IDC_DEV_PARAM5, CRect(74, 140, 136, 153) },
        { IDC_DEV_BACKUP_PARAM4, CRect(224, 124, 286, 137) }, { IDC_DEV_PARAM3_LABEL, CRect(19, 100, 72, 108) },
        { IDC_DEV_BACKUP_GROUP2, CRect(163, 117, 293, 158) }, { IDC_DEV_PARAM4_LABEL, CRect(19, 126, 72, 134) },
    };
    for (int nWay : { WAY_MPI_TS, WAY_NONE }) {
        for (const WayShown& before : { kWays[1], kWays[3] }) {
            SCOPED_TRACE(std::to_string(before.nWay) + " then " + std::to_string(nWay));
            CDeviceCfgDlg& pane = Show(before.nWay, before.channel);
            Show(nWay);
            for (UINT nCtrl : DeviceLayoutControls())
                EXPECT_FALSE(Shown(pane, nCtrl)) << nCtrl;
            EXPECT_TRUE(Shown(pane, IDC_DEV_PRIMARY_TIMEOUT) && Shown(pane, IDC_DEV_BACKUP_DELAY));
            for (const Template& place : places) {
                // As the template makes a control: its corner and its size in units.
                CRect rcCorner(place.rcUnits.TopLeft(), place.rcUnits.TopLeft());
                CRect rcSize(CPoint(0, 0), place.rcUnits.Size());
                pane.MapDialogRect(&rcCorner);
                pane.MapDialogRect(&rcSize);
                EXPECT_EQ(Place(pane, place.nCtrl), CRect(rcCorner.TopLeft(), rcSize.Size())) << place.nCtrl;
            }
        }
    }
}

TEST_F(DeviceLayoutPane, MpiCifAfterMpiSerShowsTheRackAndSlotRows)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    EXPECT_FALSE(Shown(pane, IDC_DEV_PARAM2));
    Show(WAY_MPI_CIF);
    for (UINT nCtrl : { IDC_DEV_PARAM2, IDC_DEV_PARAM2_LABEL, IDC_DEV_PARAM3, IDC_DEV_PARAM3_LABEL,
                        IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM3 })
        EXPECT_TRUE(Shown(pane, nCtrl)) << nCtrl;
    EXPECT_EQ(Text(pane, IDC_DEV_PARAM2_LABEL), "Rack / Slot:");
    EXPECT_EQ(Text(pane, IDC_DEV_PARAM3_LABEL), "/");
    // The row lies 25 pixels under the station, rack and slot side by side.
    CRect rcStation = Place(pane, IDC_DEV_PRIMARY_STATION), rcRack = Place(pane, IDC_DEV_PARAM2);
    CRect rcSlot = Place(pane, IDC_DEV_PARAM3);
    EXPECT_EQ(rcRack.top, rcStation.top + 25);
    EXPECT_EQ(rcRack.left, Place(pane, IDC_DEV_NAME).left);
    EXPECT_EQ(rcSlot.top, rcRack.top);
    EXPECT_EQ(rcSlot.left, rcRack.left + 64);
    EXPECT_EQ(Place(pane, IDC_DEV_PARAM2_LABEL).top, rcRack.top + 2);
    EXPECT_EQ(Place(pane, IDC_DEV_BACKUP_PARAM2).top, rcRack.top);
    // The labels of both rows in one column, primary and backup.
    EXPECT_EQ(Place(pane, IDC_DEV_PARAM2_LABEL).left, Place(pane, IDC_DEV_PRIMARY_STATION_LABEL).left);
    EXPECT_EQ(Place(pane, IDC_DEV_BACKUP_PARAM2_LABEL).left, Place(pane, IDC_DEV_BACKUP_STATION_LABEL).left);
}

TEST_F(DeviceLayoutPane, CifxAfterTcpIpShowsOnlyTheChannelNumber)
{
    CDeviceCfgDlg& pane = Show(WAY_TCPIP, { { "ConnTypeTCPNum", "3" } });
    Show(WAY_DP_CIFX);
    std::vector<UINT> shown;
    for (UINT nCtrl : DeviceLayoutControls())
        if (Shown(pane, nCtrl))
            shown.push_back(nCtrl);
    EXPECT_EQ(shown, (std::vector<UINT>{ IDC_DEV_PRIMARY_STATION_LABEL, IDC_DEV_PRIMARY_STATION }));
    EXPECT_FALSE(Enabled(pane, IDC_DEV_PRIMARY_STATION));
    EXPECT_EQ(Text(pane, IDC_DEV_PRIMARY_STATION_LABEL), "cifX Channel:");
}

// TCP/IP: the rows from the destination address down lie 25 pixels apart,
// labels 2 pixels under their edits' tops, the backup column beside them;
// connection type 3 adds the resource and unsolicited rows.
TEST_F(DeviceLayoutPane, TcpIpRowsLie25PixelsApart)
{
    for (bool bConnType3 : { true, false }) {
        SCOPED_TRACE(bConnType3);
        CDeviceCfgDlg& pane = Show(WAY_TCPIP, { { "ConnTypeTCPNum", bConnType3 ? "3" : "1" } });
        std::vector<UINT> rows = { IDC_DEV_PRIMARY_IPADDR, IDC_DEV_PRIMARY_SRCIPADDR, IDC_DEV_PARAM4,
                                   IDC_DEV_PARAM2, IDC_DEV_PLCTYPE };
        if (bConnType3)
            rows.insert(rows.end(), { IDC_DEV_PARAM5, IDC_DEV_OPTION });
        CRect rcName = Place(pane, IDC_DEV_NAME);
        CRect rcNameLabel = Place(pane, IDC_DEV_NAME_LABEL);
        int nTop = Place(pane, IDC_DEV_PRIMARY_IPADDR).top;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_TRUE(Shown(pane, rows[i])) << rows[i];
            EXPECT_EQ(Place(pane, rows[i]).top, nTop + 25 * static_cast<int>(i)) << rows[i];
            EXPECT_EQ(Place(pane, rows[i]).left, rows[i] == IDC_DEV_OPTION ? rcNameLabel.left : rcName.left);
        }
        const UINT labels[][2] = { { IDC_DEV_PRIMARY_IPADDR_LABEL, IDC_DEV_PRIMARY_IPADDR },
                                   { IDC_DEV_PRIMARY_SRCIPADDR_LABEL, IDC_DEV_PRIMARY_SRCIPADDR },
                                   { IDC_DEV_PARAM4_LABEL, IDC_DEV_PARAM4 },
                                   { IDC_DEV_PARAM2_LABEL, IDC_DEV_PARAM2 },
                                   { IDC_DEV_PLCTYPE_LABEL, IDC_DEV_PLCTYPE } };
        for (const auto& label : labels) {
            EXPECT_EQ(Place(pane, label[0]).top, Place(pane, label[1]).top + 2) << label[0];
            EXPECT_EQ(Place(pane, label[0]).left, rcNameLabel.left) << label[0];
        }
        // The backup column: edits at the backup address's left, level with their primaries.
        int nBackupLeft = Place(pane, IDC_DEV_BACKUP_IPADDR).left;
        const UINT backups[][2] = { { IDC_DEV_BACKUP_IPADDR, IDC_DEV_PRIMARY_IPADDR },
                                    { IDC_DEV_BACKUP_SRCIPADDR, IDC_DEV_PRIMARY_SRCIPADDR },
                                    { IDC_DEV_BACKUP_PARAM4, IDC_DEV_PARAM4 },
                                    { IDC_DEV_BACKUP_PARAM2, IDC_DEV_PARAM2 } };
        for (const auto& backup : backups) {
            EXPECT_EQ(Place(pane, backup[0]).top, Place(pane, backup[1]).top) << backup[0];
            EXPECT_EQ(Place(pane, backup[0]).left, nBackupLeft) << backup[0];
        }
        EXPECT_EQ(Place(pane, IDC_DEV_PARAM4).Width(), 34);
        EXPECT_EQ(Place(pane, IDC_DEV_BACKUP_PARAM4).Width(), 34);
        EXPECT_EQ(Shown(pane, IDC_DEV_PARAM5), bConnType3);
        EXPECT_EQ(Shown(pane, IDC_DEV_PARAM5_LABEL), bConnType3);
        EXPECT_EQ(Shown(pane, IDC_DEV_OPTION), bConnType3);
        // The S7-400H group beside the PLC type, its two boxes inside it.
        CRect rcGroup = Place(pane, IDC_DEV_BACKUP_GROUP2);
        EXPECT_EQ(Text(pane, IDC_DEV_BACKUP_GROUP2), "S7-400H");
        EXPECT_EQ(rcGroup.top, Place(pane, IDC_DEV_PLCTYPE).top - 1);
        EXPECT_EQ(Place(pane, IDC_DEV_HSERIES).top, rcGroup.top + 13);
        EXPECT_EQ(Place(pane, IDC_DEV_HSERIES_ASB).top, rcGroup.top + 30);
        EXPECT_EQ(Place(pane, IDC_DEV_HSERIES).left, rcGroup.left + 8);
    }
}

// TCP/IP without a backup address: the backup port, rack, slot and timing
// and the three redundancy boxes are disabled, whatever the H-Series flags.
TEST_F(DeviceLayoutPane, TcpIpBackupFieldsFollowTheBackupAddress)
{
    const std::vector<UINT> backup = { IDC_DEV_BACKUP_PARAM4, IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM3,
                                       IDC_DEV_BACKUP_TIMEOUT, IDC_DEV_BACKUP_RETRIES, IDC_DEV_BACKUP_DELAY };
    const std::vector<UINT> boxesOf400H = { IDC_DEV_HSERIES, IDC_DEV_HSERIES_ASB, IDC_DEV_AUTO_SWITCH_BACK };
    for (const char* pszAddress : { "", "0.0.0.0" }) {
        for (const char* pszHSeries : { "0", "1" }) {
            SCOPED_TRACE(std::string("\"") + pszAddress + "\" H_Series " + pszHSeries);
            CDeviceCfgDlg& pane = Show(WAY_TCPIP, {}, { { "BackupIPAddr", pszAddress }, { "H_Series", pszHSeries } });
            for (UINT nCtrl : backup)
                EXPECT_FALSE(Enabled(pane, nCtrl)) << nCtrl;
            for (UINT nCtrl : boxesOf400H)
                EXPECT_FALSE(Enabled(pane, nCtrl)) << nCtrl;
        }
    }
    CDeviceCfgDlg& pane = Show(WAY_TCPIP, {}, { { "BackupIPAddr", "192.168.0.2" } });
    for (UINT nCtrl : backup)
        EXPECT_TRUE(Enabled(pane, nCtrl)) << nCtrl;
    EXPECT_TRUE(Enabled(pane, IDC_DEV_HSERIES));
    EXPECT_TRUE(Enabled(pane, IDC_DEV_AUTO_SWITCH_BACK));
    EXPECT_FALSE(Enabled(pane, IDC_DEV_HSERIES_ASB)) << "only with H-Series";

    // Typing the address in enables them once the driver takes it.
    Type(pane, IDC_DEV_BACKUP_IPADDR, "");
    EXPECT_FALSE(Enabled(pane, IDC_DEV_BACKUP_PARAM4));
    Type(pane, IDC_DEV_BACKUP_IPADDR, "192.168.0.3");
    EXPECT_TRUE(Enabled(pane, IDC_DEV_BACKUP_PARAM4));
}

TEST_F(DeviceLayoutPane, MpiSerBackupTimingFollowsTheBackupStation)
{
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER, {}, { { "BackupStation", "4" } });
    EXPECT_TRUE(Enabled(pane, IDC_DEV_BACKUP_DELAY));
    Show(WAY_MPI_SER);
    EXPECT_FALSE(Enabled(pane, IDC_DEV_BACKUP_DELAY));
    EXPECT_FALSE(Enabled(pane, IDC_DEV_BACKUP_DELAY_LABEL));
    Show(WAY_PCCP, {}, { { "BackupStation", "4" } });
    EXPECT_TRUE(Enabled(pane, IDC_DEV_BACKUP_PARAM2) && Enabled(pane, IDC_DEV_BACKUP_PARAM3_LABEL));
    Show(WAY_PCCP);
    EXPECT_FALSE(Enabled(pane, IDC_DEV_BACKUP_PARAM2) || Enabled(pane, IDC_DEV_BACKUP_PARAM3_LABEL));
}

// A device on a way without rows of its own shows its own backup timing,
// open with a backup station and shut without one, whatever the device
// before left: one with a backup station or one without.
TEST_F(DeviceLayoutPane, WaysWithoutALayoutShowTheirOwnBackupTimingState)
{
    const UINT timing[] = { IDC_DEV_BACKUP_TIMEOUT, IDC_DEV_BACKUP_RETRIES, IDC_DEV_BACKUP_DELAY,
                            IDC_DEV_BACKUP_DELAY_LABEL };
    for (int nWay : { WAY_MPI_TS, WAY_NONE }) {
        for (const char* pszBefore : { "2", "" }) {
            for (const char* pszOwn : { "", "3" }) {
                SCOPED_TRACE(std::to_string(nWay) + " after backup station \"" + pszBefore + "\", own \"" + pszOwn
                             + "\"");
                CDeviceCfgDlg& pane = Show(WAY_MPI_SER, {}, { { "BackupStation", pszBefore } });
                Show(nWay, {}, { { "BackupStation", pszOwn }, { "BackupDelay", "77" } });
                for (UINT nCtrl : timing)
                    EXPECT_EQ(Enabled(pane, nCtrl), *pszOwn != '\0') << nCtrl;
                EXPECT_EQ(Text(pane, IDC_DEV_BACKUP_DELAY), "77");
            }
        }
    }
}

// The TCP/IP rack and slot rows by PLC type: none for the S7 200 and S7
// 1200, shown for every other type, also after a device without them.
TEST_F(DeviceLayoutPane, TcpIpRackAndSlotRowsByPlcType)
{
    struct Case { const char* pszPlcType; bool bShown; };
    const Case cases[] = { { "32", false }, { "65", true }, { "128", false }, { "256", true },
                           { "32", false }, { "2", true }, { "64", true } };
    for (const Case& c : cases) {
        CDeviceCfgDlg& pane = Show(WAY_TCPIP, {}, { { "PrimaryPLCTypeNum", c.pszPlcType } });
        for (UINT nCtrl : { IDC_DEV_PARAM2, IDC_DEV_PARAM2_LABEL, IDC_DEV_PARAM3, IDC_DEV_PARAM3_LABEL,
                            IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_BACKUP_PARAM3,
                            IDC_DEV_BACKUP_PARAM3_LABEL })
            EXPECT_EQ(Shown(pane, nCtrl), c.bShown) << c.pszPlcType << " " << nCtrl;
    }
}

// A fill shows each of the device's values in the field that carries it
// on the channel's way; a shared edit keeps what it showed where its way
// carries none of them.
TEST_F(DeviceLayoutPane, AFillShowsEachValueInTheFieldOfItsWay)
{
    const Props device = {
        { "Name", "Press" }, { "Description", "Line 3" }, { "PrimaryStation", "4" }, { "BackupStation", "5" },
        { "PrimaryIPAddr", "10.0.0.1" }, { "BackupIPAddr", "10.0.0.2" }, { "PrimarySrcIPAddr", "10.0.1.1" },
        { "BackupSrcIPAddr", "10.0.1.2" }, { "PrimaryPort", "1102" }, { "BackupPort", "1103" },
        { "PrimaryPLCTypeNum", "128" }, { "BackupPLCTypeNum", "256" }, { "PrimaryResID", "10" },
        { "BackupResID", "11" }, { "PrimaryRack", "" }, { "BackupRack", "1" }, { "PrimarySlot", "2" },
        { "BackupSlot", "3" }, { "PrimaryLocalReadTSAP", "LR1" }, { "BackupLocalReadTSAP", "LR2" },
        { "PrimaryRemoteReadTSAP", "RR1" }, { "BackupRemoteReadTSAP", "RR2" }, { "PrimaryLocalWriteTSAP", "LW1" },
        { "BackupLocalWriteTSAP", "LW2" }, { "PrimaryRemoteWriteTSAP", "RW1" }, { "BackupRemoteWriteTSAP", "RW2" },
        { "PrimaryReplyTimeout", "500" }, { "BackupReplyTimeout", "600" }, { "PrimaryRetries", "2" },
        { "BackupRetries", "4" }, { "PrimaryDelay", "7" }, { "BackupDelay", "8" }, { "ParallelServices", "" },
    };
    // The four parameter edits of the primary, then of the backup station.
    struct Case { int nWay; const char* params[8]; };
    const Case cases[] = {
        { WAY_MPI_CIF, { "None", "2", "-", "-", "1", "3", "-", "-" } },
        { WAY_TCPIP, { "None", "2", "1102", "10", "1", "3", "1103", "11" } },
        { WAY_MPI_NETLINK, { "-", "-", "1102", "-", "-", "-", "1103", "-" } },
        { WAY_S5_TCPIP, { "LR1", "RR1", "LW1", "RW1", "LR2", "RR2", "LW2", "RW2" } },
        { WAY_FMS_CIF, { "-", "None", "-", "-", "-", "-", "-", "-" } },
        { WAY_MPI_SER, { "-", "-", "-", "-", "-", "-", "-", "-" } },
    };
    using D = CDeviceCfgDlg;
    CString D::* const params[] = { &D::m_strParam2, &D::m_strParam3, &D::m_strParam4, &D::m_strParam5,
                                    &D::m_strBackupParam2, &D::m_strBackupParam3, &D::m_strBackupParam4,
                                    &D::m_strBackupParam5 };
    Show(WAY_MPI_SER);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nWay);
        for (CString D::*pParam : params)
            Pane().*pParam = "-";
        Pane().UpdateData(FALSE);
        CDeviceCfgDlg& pane = Show(c.nWay, {}, device);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(pane.*params[i], c.params[i]) << "parameter edit " << i;
        EXPECT_EQ(pane.m_strName, "Press");
        EXPECT_EQ(pane.m_strDescription, "Line 3");
        EXPECT_EQ(pane.m_strPrimaryStation, "4");
        EXPECT_EQ(pane.m_strBackupStation, "5");
        EXPECT_EQ(pane.m_strPrimaryIpAddr, "10.0.0.1");
        EXPECT_EQ(pane.m_strBackupIpAddr, "10.0.0.2");
        EXPECT_EQ(pane.m_strPrimarySrcIpAddr, "10.0.1.1");
        EXPECT_EQ(pane.m_strBackupSrcIpAddr, "10.0.1.2");
        EXPECT_EQ(pane.m_nPlcTypeIndex, 2) << "S7 1200";
        EXPECT_EQ(pane.m_nBackupPlcTypeIndex, 4) << "LOGO!";
        EXPECT_EQ(pane.m_strPrimaryTimeout, "500");
        EXPECT_EQ(pane.m_strBackupTimeout, "600");
        EXPECT_EQ(pane.m_strPrimaryRetries, "2");
        EXPECT_EQ(pane.m_strBackupRetries, "4");
        EXPECT_EQ(pane.m_strPrimaryDelay, "7");
        EXPECT_EQ(pane.m_strBackupDelay, "8");
    }
}

// A setter whose way does not have its property stores nothing.
TEST_F(DeviceLayoutPane, SettersStoreOnlyOnTheirWays)
{
    using D = CDeviceCfgDlg;
    struct Case {
        const char* name;
        DeviceSlot slot;
        CString D::*pMember;
        std::vector<int> ways;
    };
    const Case cases[] = {
        { "PrimaryPort", DeviceSlot::PrimaryPort, &D::m_strParam4, { 4, 5 } },
        { "BackupPort", DeviceSlot::BackupPort, &D::m_strBackupParam4, { 4, 5 } },
        { "PrimaryResId", DeviceSlot::PrimaryResID, &D::m_strParam5, { 4 } },
        { "BackupResId", DeviceSlot::BackupResID, &D::m_strBackupParam5, { 4 } },
        { "PrimaryRack", DeviceSlot::PrimaryRack, &D::m_strParam2, { 3, 4, 6 } },
        { "PrimarySlot", DeviceSlot::PrimarySlot, &D::m_strParam3, { 3, 4, 6 } },
        { "BackupRack", DeviceSlot::BackupRack, &D::m_strBackupParam2, { 3, 4, 6 } },
        { "BackupSlot", DeviceSlot::BackupSlot, &D::m_strBackupParam3, { 3, 4, 6 } },
        { "LocalReadTsap", DeviceSlot::PrimaryLocalReadTSAP, &D::m_strParam2, { 7 } },
        { "RemoteReadTsap", DeviceSlot::PrimaryRemoteReadTSAP, &D::m_strParam3, { 7 } },
        { "LocalWriteTsap", DeviceSlot::PrimaryLocalWriteTSAP, &D::m_strParam4, { 7 } },
        { "RemoteWriteTsap", DeviceSlot::PrimaryRemoteWriteTSAP, &D::m_strParam5, { 7 } },
        { "BackupLocalReadTsap", DeviceSlot::BackupLocalReadTSAP, &D::m_strBackupParam2, { 7 } },
        { "BackupRemoteWriteTsap", DeviceSlot::BackupRemoteWriteTSAP, &D::m_strBackupParam5, { 7 } },
        { "ParallelServices", DeviceSlot::ParallelServices, &D::m_strParam3, { 8 } },
    };
    CDeviceCfgDlg& pane = Show(WAY_MPI_SER);
    for (int nWay = 1; nWay <= 16; ++nWay) {
        Doc().m_pCurChannel->SetId(Channel(nWay));
        ASSERT_TRUE(Doc().m_pCurChannel->Load());
        for (const Case& c : cases) {
            pane.*c.pMember = "before";
            pane.SetParam(c.slot, "X");
            bool bStored = std::find(c.ways.begin(), c.ways.end(), nWay) != c.ways.end();
            EXPECT_EQ(pane.*c.pMember, bStored ? "X" : "before") << c.name << " on way " << nWay;
        }
        pane.m_bOptionCheck = 0;
        pane.SetParam(DeviceSlot::ReadUnsolicited, 1);
        EXPECT_EQ(pane.m_bReadUnsolicited, 1);
        EXPECT_EQ(pane.m_bOptionCheck, nWay == WAY_TCPIP ? 1 : 0) << nWay;
        pane.m_bOptionCheck = 0;
        pane.SetParam(DeviceSlot::ProfibusFDL, 1);
        EXPECT_EQ(pane.m_bProfibusFdl, 1);
        EXPECT_EQ(pane.m_bOptionCheck, nWay == WAY_FMS_CIF ? 1 : 0) << nWay;
        pane.SetParam(DeviceSlot::RASConnectionNum, 0);
        EXPECT_EQ(pane.m_bOptionCheck, 0);
    }
    EXPECT_TRUE(fake.CallCount(DriverMethod::SetProperty) == 0);
}

// Letters typed into the edits: the numbers-only ones keep the digits, the
// TSAPs and the connection resource take any character.
TEST_F(DeviceLayoutPane, DigitsOnlyEditsRefuseTypedLetters)
{
    struct Case { int nWay; Props channel; UINT nCtrl; const char* pszKept; };
    const Case cases[] = {
        { WAY_FMS_CIF, {}, IDC_DEV_PARAM3, "12" },
        { WAY_S5_TCPIP, {}, IDC_DEV_PARAM3, "a1b2" },
        { WAY_S5_TCPIP, {}, IDC_DEV_BACKUP_PARAM4, "a1b2" },
        { WAY_TCPIP, { { "ConnTypeTCPNum", "3" } }, IDC_DEV_PARAM4, "12" },
        { WAY_TCPIP, { { "ConnTypeTCPNum", "3" } }, IDC_DEV_PARAM5, "a1b2" },
        { WAY_TCPIP, { { "ConnTypeTCPNum", "3" } }, IDC_DEV_PARAM2, "12" },
        { WAY_MPI_CIF, {}, IDC_DEV_BACKUP_PARAM3, "12" },
        { WAY_MPI_SER, {}, IDC_DEV_PRIMARY_RETRIES, "12" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nWay) + " " + std::to_string(c.nCtrl));
        CDeviceCfgDlg& pane = Show(c.nWay, c.channel, { { "BackupIPAddr", "192.168.0.2" }, { "BackupStation", "3" } });
        CWnd* pEdit = pane.GetDlgItem(c.nCtrl);
        std::string before = Text(pane, c.nCtrl);
        ASSERT_TRUE(GiveFocus(pEdit->m_hWnd));
        pEdit->SetWindowText("");
        TypeText("a1b2");
        EXPECT_EQ(Text(pane, c.nCtrl), c.pszKept);
        // Back as it was, so that leaving the field sends nothing.
        pEdit->SetWindowText(before.c_str());
        GiveFocus(pane.GetDlgItem(IDC_DEV_NAME)->m_hWnd);
    }
    EXPECT_TRUE(Sets().empty());
}

// TCP/IP: after the description the tab goes down the primary column, then
// down the backup column.
TEST_F(DeviceLayoutPane, TcpIpTabOrder)
{
    CDeviceCfgDlg& pane = Show(WAY_TCPIP, { { "ConnTypeTCPNum", "3" } });
    std::vector<UINT> order;
    for (HWND hCtrl = GetWindow(pane.GetDlgItem(IDC_DEV_DESCRIPTION)->m_hWnd, GW_HWNDNEXT);
         hCtrl && order.size() < 12; hCtrl = GetWindow(hCtrl, GW_HWNDNEXT))
        order.push_back(GetDlgCtrlID(hCtrl));
    EXPECT_EQ(order, (std::vector<UINT>{ IDC_DEV_PRIMARY_IPADDR, IDC_DEV_PRIMARY_SRCIPADDR, IDC_DEV_PARAM4,
                                         IDC_DEV_PARAM2, IDC_DEV_PARAM3, IDC_DEV_PLCTYPE, IDC_DEV_PARAM5,
                                         IDC_DEV_BACKUP_IPADDR, IDC_DEV_BACKUP_SRCIPADDR, IDC_DEV_BACKUP_PARAM4,
                                         IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM3 }));
}

// A channel that does not reload leaves the layout as it stands.
TEST_F(DeviceLayoutPane, AChannelThatDoesNotReloadChangesNothing)
{
    CDeviceCfgDlg& pane = Show(WAY_TCPIP, { { "ConnTypeTCPNum", "3" } });
    auto tcpip = Looks(pane);
    CRect rcPort = Place(pane, IDC_DEV_PARAM4);
    long nChannel = Channel(WAY_MPI_SER);
    long nDevice = Device(nChannel);
    Select(nChannel, nDevice);
    fake.Next(DriverMethod::GetProperty);                   // the device
    fake.Next(DriverMethod::GetProperty).Instead(E_FAIL);   // the channel, for the layout
    boxes.Answer(IDOK);
    FillDevicePane(pane, *Doc().m_pCurDevice);
    EXPECT_EQ(boxes.Texts().size(), 1u) << "the load reports its failure";
    EXPECT_EQ(Looks(pane), tcpip);
    EXPECT_EQ(Place(pane, IDC_DEV_PARAM4), rcPort);
}

// One fill reads the device and its channel once each: the layout, the PLC
// type and the backup fields all take the channel as that read left it.
TEST_F(DeviceLayoutPane, AFillReadsTheDeviceAndTheChannelOnce)
{
    for (const WayShown& way : { kWays[3], kWays[0] }) {
        SCOPED_TRACE(way.nWay);
        CDeviceCfgDlg& pane = Show(way.nWay, way.channel, { { "BackupIPAddr", "192.168.0.2" }, { "BackupStation", "3" } });
        fake.ClearCalls();
        ASSERT_TRUE(FillDevicePane(pane, *Doc().m_pCurDevice));
        EXPECT_EQ(ObjectsRead(), (std::vector<long>{ Doc().m_pCurDevice->GetId(), Doc().m_pCurChannel->GetId() }));
    }
}
