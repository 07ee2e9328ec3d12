// The device pane's layout decision for each communication way, and the
// rules for the backup fields, the TCP/IP rack and slot rows and the help
// contexts: tables of cases, no window involved.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include "device/DeviceLayout.h"
#include "resource.h"

namespace {

// One row of the way table: the input for DeviceLayoutFor and what must come out of it. The sets
// name only the controls that depart from the default; one that appears in none of them is
// expected hidden, without a text and with its enabling left alone.
struct WayCase {
    const char* name;
    DeviceLayoutInput input;
    std::set<UINT> shown;
    std::map<UINT, UINT> labels;        // control: string resource
    // Expected as ENABLE_ON. This set is looked up before the disabled one, so an id in both would
    // count as enabled.
    std::set<UINT> enabled;
    std::set<UINT> disabled;
    // Looked up before the shown set: an id listed here must come back as SHOW_KEEP.
    std::set<UINT> kept;                // visibility left as it is
};

const std::set<UINT> kStation = { IDC_DEV_PRIMARY_STATION_LABEL, IDC_DEV_PRIMARY_STATION,
                                  IDC_DEV_BACKUP_STATION_LABEL, IDC_DEV_BACKUP_STATION };
const std::set<UINT> kStationEdits = { IDC_DEV_PRIMARY_STATION, IDC_DEV_BACKUP_STATION };
// Used in two roles. Ways 3 and 6 list these rows as shown, while TCP/IP lists them as kept,
// because there the PLC type decides on them and not the way; see TcpRackSlotShown.
const std::set<UINT> kRackSlot = { IDC_DEV_PARAM2_LABEL, IDC_DEV_PARAM2, IDC_DEV_PARAM3_LABEL, IDC_DEV_PARAM3,
                                   IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM3_LABEL,
                                   IDC_DEV_BACKUP_PARAM3 };
// The primary and the backup column share the same two strings. TCP/IP expects these labels too,
// although it leaves the visibility of the rows alone.
const std::map<UINT, UINT> kRackSlotLabels = { { IDC_DEV_PARAM2_LABEL, IDS_DEV_RACK_SLOT },
                                               { IDC_DEV_PARAM3_LABEL, IDS_DEV_SLASH },
                                               { IDC_DEV_BACKUP_PARAM2_LABEL, IDS_DEV_RACK_SLOT },
                                               { IDC_DEV_BACKUP_PARAM3_LABEL, IDS_DEV_SLASH } };
// The backup PLC type and its label are left out on purpose: the TCP/IP rows expect them hidden as
// well as disabled. Rack and slot are missing because those rows go into the kept set.
const std::set<UINT> kTcpShown = {
    IDC_DEV_PRIMARY_IPADDR_LABEL, IDC_DEV_PRIMARY_IPADDR, IDC_DEV_BACKUP_IPADDR_LABEL, IDC_DEV_BACKUP_IPADDR,
    IDC_DEV_PRIMARY_SRCIPADDR_LABEL, IDC_DEV_PRIMARY_SRCIPADDR, IDC_DEV_BACKUP_SRCIPADDR_LABEL,
    IDC_DEV_BACKUP_SRCIPADDR, IDC_DEV_PARAM4_LABEL, IDC_DEV_PARAM4, IDC_DEV_BACKUP_PARAM4_LABEL,
    IDC_DEV_BACKUP_PARAM4, IDC_DEV_PLCTYPE_LABEL, IDC_DEV_PLCTYPE, IDC_DEV_BACKUP_GROUP2, IDC_DEV_HSERIES,
    IDC_DEV_HSERIES_ASB, IDC_DEV_AUTO_SWITCH_BACK };

// Takes the first set by value, so the shared constants stay as they are and the caller gets a
// widened copy. Ids in both sets appear once. The type of the first argument picks the overload,
// which is why a bare braced list can stand as the second.
std::set<UINT> Join(std::set<UINT> a, const std::set<UINT>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// As insert does not overwrite, a control in both maps keeps the string of the first: { X: 1 }
// joined with { X: 2 } gives { X: 1 }. To replace a label, put the new one in the first argument.
std::map<UINT, UINT> Join(std::map<UINT, UINT> a, const std::map<UINT, UINT>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

std::map<UINT, UINT> StationLabels(UINT nPrimary, UINT nBackup)
{
    return { { IDC_DEV_PRIMARY_STATION_LABEL, nPrimary }, { IDC_DEV_BACKUP_STATION_LABEL, nBackup } };
}

// The cifX ways, 10 to 15, share this: the primary station alone, relabelled, its edit expected
// disabled, and no backup station.
const std::set<UINT> kCifx = { IDC_DEV_PRIMARY_STATION_LABEL, IDC_DEV_PRIMARY_STATION };

// The input is the way followed by three flags: TCP/IP connection type 3, Profibus on NetLink, PPI
// on PC/CP. Ways 4, 5 and 6 have two rows each, one for each state of the flag that concerns them.
// The table is built from the constants above during start-up, in order of definition, so it has
// to stay below them.
const WayCase kWays[] = {
    { "MpiSer", { 2, FALSE, FALSE, FALSE }, kStation, StationLabels(224, 225), kStationEdits, {}, {} },
    { "MpiCif", { 3, FALSE, FALSE, FALSE }, Join(kStation, kRackSlot),
      Join(StationLabels(234, 235), kRackSlotLabels), kStationEdits, {}, {} },
    { "TcpIp", { 4, FALSE, FALSE, FALSE }, kTcpShown,
      Join(kRackSlotLabels, { { IDC_DEV_PARAM4_LABEL, 254 }, { IDC_DEV_BACKUP_PARAM4_LABEL, 254 } }),
      { IDC_DEV_BACKUP_IPADDR, IDC_DEV_BACKUP_IPADDR_LABEL },
      { IDC_DEV_BACKUP_PLCTYPE, IDC_DEV_BACKUP_PLCTYPE_LABEL }, kRackSlot },
    { "TcpIpConnType3", { 4, TRUE, FALSE, FALSE },
      Join(kTcpShown, { IDC_DEV_PARAM5_LABEL, IDC_DEV_PARAM5, IDC_DEV_OPTION }),
      Join(kRackSlotLabels, { { IDC_DEV_PARAM4_LABEL, 254 }, { IDC_DEV_BACKUP_PARAM4_LABEL, 254 },
                              { IDC_DEV_PARAM5_LABEL, 255 }, { IDC_DEV_OPTION, 256 } }),
      { IDC_DEV_BACKUP_IPADDR, IDC_DEV_BACKUP_IPADDR_LABEL, IDC_DEV_PARAM5_LABEL },
      { IDC_DEV_BACKUP_PLCTYPE, IDC_DEV_BACKUP_PLCTYPE_LABEL }, kRackSlot },
    { "NetLinkMpi", { 5, FALSE, FALSE, FALSE }, kStation, StationLabels(224, 225), kStationEdits, {}, {} },
    { "NetLinkProfibus", { 5, FALSE, TRUE, FALSE }, kStation, StationLabels(226, 227), kStationEdits, {}, {} },
    { "PcCpMpi", { 6, FALSE, FALSE, FALSE }, Join(kStation, kRackSlot),
      Join(StationLabels(234, 235), kRackSlotLabels), kStationEdits, {}, {} },
    { "PcCpPpi", { 6, FALSE, FALSE, TRUE }, kStation, StationLabels(232, 233), kStationEdits, {}, {} },
    { "S5TcpIp", { 7, FALSE, FALSE, FALSE },
      { IDC_DEV_PRIMARY_IPADDR_LABEL, IDC_DEV_PRIMARY_IPADDR, IDC_DEV_BACKUP_IPADDR_LABEL, IDC_DEV_BACKUP_IPADDR,
        IDC_DEV_GROUP1, IDC_DEV_GROUP2, IDC_DEV_BACKUP_GROUP1, IDC_DEV_BACKUP_GROUP2, IDC_DEV_PARAM2_LABEL,
        IDC_DEV_PARAM2, IDC_DEV_PARAM3_LABEL, IDC_DEV_PARAM3, IDC_DEV_PARAM4_LABEL, IDC_DEV_PARAM4,
        IDC_DEV_PARAM5_LABEL, IDC_DEV_PARAM5, IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_BACKUP_PARAM2,
        IDC_DEV_BACKUP_PARAM3_LABEL, IDC_DEV_BACKUP_PARAM3, IDC_DEV_BACKUP_PARAM4_LABEL, IDC_DEV_BACKUP_PARAM4,
        IDC_DEV_BACKUP_PARAM5_LABEL, IDC_DEV_BACKUP_PARAM5 },
      { { IDC_DEV_GROUP1, 240 }, { IDC_DEV_BACKUP_GROUP1, 247 }, { IDC_DEV_GROUP2, 241 },
        { IDC_DEV_BACKUP_GROUP2, 248 }, { IDC_DEV_PARAM2_LABEL, 238 }, { IDC_DEV_PARAM3_LABEL, 239 },
        { IDC_DEV_PARAM4_LABEL, 238 }, { IDC_DEV_PARAM5_LABEL, 239 }, { IDC_DEV_BACKUP_PARAM2_LABEL, 245 },
        { IDC_DEV_BACKUP_PARAM3_LABEL, 246 }, { IDC_DEV_BACKUP_PARAM4_LABEL, 245 },
        { IDC_DEV_BACKUP_PARAM5_LABEL, 246 } },
      {}, {}, {} },
    { "FmsCif", { 8, FALSE, FALSE, FALSE },
      Join(kStation, { IDC_DEV_OPTION, IDC_DEV_PARAM3_LABEL, IDC_DEV_PARAM3 }),
      Join(StationLabels(250, 251), { { IDC_DEV_PARAM3_LABEL, 259 } }), kStationEdits, {}, {} },
    { "PpiNetLink", { 9, FALSE, FALSE, FALSE }, kStation, StationLabels(232, 233), kStationEdits, {}, {} },
    { "DpCifx", { 10, FALSE, FALSE, FALSE }, kCifx, { { IDC_DEV_PRIMARY_STATION_LABEL, 253 } }, {},
      { IDC_DEV_PRIMARY_STATION }, {} },
    { "PnCifx", { 11, FALSE, FALSE, FALSE }, kCifx, { { IDC_DEV_PRIMARY_STATION_LABEL, 257 } }, {},
      { IDC_DEV_PRIMARY_STATION }, {} },
    { "EcCifx", { 12, FALSE, FALSE, FALSE }, kCifx, { { IDC_DEV_PRIMARY_STATION_LABEL, 257 } }, {},
      { IDC_DEV_PRIMARY_STATION }, {} },
    { "CcCifx", { 13, FALSE, FALSE, FALSE }, kCifx, { { IDC_DEV_PRIMARY_STATION_LABEL, 253 } }, {},
      { IDC_DEV_PRIMARY_STATION }, {} },
    { "DnCifx", { 14, FALSE, FALSE, FALSE }, kCifx, { { IDC_DEV_PRIMARY_STATION_LABEL, 253 } }, {},
      { IDC_DEV_PRIMARY_STATION }, {} },
    { "EipCifx", { 15, FALSE, FALSE, FALSE }, kCifx, { { IDC_DEV_PRIMARY_STATION_LABEL, 257 } }, {},
      { IDC_DEV_PRIMARY_STATION }, {} },
};

class DeviceLayoutByWay : public testing::TestWithParam<WayCase> {
};

// Supplies the suffix of each test's name. GoogleTest accepts only letters, digits and underscores
// there and wants no name twice, so the names in kWays must keep to that.
std::string WayName(const testing::TestParamInfo<WayCase>& info)
{
    return info.param.name;
}

} // namespace

TEST_P(DeviceLayoutByWay, ShowsLabelsAndEnablesItsRows)
{
    const WayCase& way = GetParam();
    DeviceLayout layout = DeviceLayoutFor(way.input);
    // A layout must have an entry for every layout control, even one it leaves alone. The loop
    // below walks only the entries returned, so it would not notice a missing one.
    ASSERT_EQ(layout.controls.size(), DeviceLayoutControls().size());
    for (const DeviceControlState& state : layout.controls) {
        SCOPED_TRACE(state.nId);
        // For rack, IDC_DEV_PARAM2, this gives SHOW_KEEP on way 4, SHOW_SHOW on way 3 and
        // SHOW_HIDE on way 2.
        LayoutShow show = way.kept.count(state.nId) ? SHOW_KEEP : way.shown.count(state.nId) ? SHOW_SHOW : SHOW_HIDE;
        EXPECT_EQ(state.show, show);
        auto label = way.labels.find(state.nId);
        if (label != way.labels.end()) {
            EXPECT_EQ(state.nTextId, label->second);
        } else if (state.nId != IDC_DEV_BACKUP_GROUP2 && state.nId != IDC_DEV_OPTION) {
            // No label expected means neither a resource nor a literal text. The two controls
            // excepted above can carry a literal text, which TextsWithoutAStringResource checks.
            EXPECT_TRUE(state.nTextId == 0 && state.pszText == nullptr);
        }
        // On way 10 the station edit is expected as ENABLE_OFF, but its label, listed in neither
        // set, as ENABLE_KEEP.
        LayoutEnable enable = way.enabled.count(state.nId) ? ENABLE_ON
                            : way.disabled.count(state.nId) ? ENABLE_OFF : ENABLE_KEEP;
        EXPECT_EQ(state.enable, enable);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, DeviceLayoutByWay, testing::ValuesIn(kWays), WayName);

// A way without rows of its own leaves none of another way's rows behind.
TEST(DeviceLayout, WaysWithoutALayoutHideEveryLayoutControlAtItsTemplatePlace)
{
    // 1 and 16 are the neighbours of the ways in kWays, which run from 2 to 15; 0 and 17 lie one
    // step further out.
    for (int nWay : { 1, 16, 0, 17 }) {
        // All flags are set, so that a flag meant for another way would show up here if it brought
        // in rows, labels or digits.
        DeviceLayout layout = DeviceLayoutFor({ nWay, TRUE, TRUE, TRUE });
        EXPECT_EQ(layout.placement, PLACE_TEMPLATE) << nWay;
        for (const DeviceControlState& state : layout.controls)
            EXPECT_TRUE(state.show == SHOW_HIDE && state.enable == ENABLE_KEEP && state.nTextId == 0 &&
                        state.pszText == nullptr && state.digits == DIGITS_KEEP)
                << nWay << " " << state.nId;
    }
}

TEST(DeviceLayout, TextsWithoutAStringResource)
{
    auto textOf = [](const DeviceLayoutInput& input, UINT nId) {
        // The loop runs over a data member of the returned layout, which keeps the whole temporary
        // alive until the loop ends. An accessor returning a reference would not do that before
        // C++23.
        for (const DeviceControlState& state : DeviceLayoutFor(input).controls)
            if (state.nId == nId)
                return std::string(state.pszText ? state.pszText : "");
        // Differs from the empty string above: "?" means that the layout has no such control, ""
        // that the control has no literal text.
        return std::string("?");
    };
    EXPECT_EQ(textOf({ 4, FALSE, FALSE, FALSE }, IDC_DEV_BACKUP_GROUP2), "S7-400H");
    EXPECT_EQ(textOf({ 8, FALSE, FALSE, FALSE }, IDC_DEV_OPTION), "S5 via FDL");
}

TEST(DeviceLayout, DigitsOnlyWhereNumbersGoAndAnyCharactersForTsapsAndResources)
{
    struct Case { int nWay; BOOL bConnType3; UINT nId; LayoutDigits digits; };
    // DIGITS_KEEP is expected where the way does not use the edit: IDC_DEV_PARAM5 on way 4 takes
    // any characters with connection type 3 and is left alone without it.
    const Case cases[] = {
        { 3, FALSE, IDC_DEV_PARAM2, DIGITS_ONLY },        { 3, FALSE, IDC_DEV_PARAM3, DIGITS_ONLY },
        { 3, FALSE, IDC_DEV_BACKUP_PARAM2, DIGITS_ONLY }, { 3, FALSE, IDC_DEV_BACKUP_PARAM3, DIGITS_ONLY },
        { 4, FALSE, IDC_DEV_PARAM4, DIGITS_ONLY },        { 4, FALSE, IDC_DEV_BACKUP_PARAM4, DIGITS_ONLY },
        { 4, TRUE, IDC_DEV_PARAM5, DIGITS_ANY },          { 4, FALSE, IDC_DEV_PARAM5, DIGITS_KEEP },
        { 7, FALSE, IDC_DEV_PARAM2, DIGITS_ANY },         { 7, FALSE, IDC_DEV_PARAM5, DIGITS_ANY },
        { 7, FALSE, IDC_DEV_BACKUP_PARAM4, DIGITS_ANY },  { 7, FALSE, IDC_DEV_BACKUP_PARAM5, DIGITS_ANY },
        { 8, FALSE, IDC_DEV_PARAM3, DIGITS_ONLY },        { 2, FALSE, IDC_DEV_PARAM3, DIGITS_KEEP },
    };
    for (const Case& c : cases) {
        for (const DeviceControlState& state : DeviceLayoutFor({ c.nWay, c.bConnType3, FALSE, FALSE }).controls) {
            if (state.nId == c.nId) {
                EXPECT_EQ(state.digits, c.digits) << c.nWay << " " << c.nId;
            }
        }
    }
}

TEST(DeviceLayout, PlacementByWay)
{
    // Ways 10 and 15 stand for the cifX range between them.
    const std::map<int, DevicePlacement> placements = {
        { 2, PLACE_TEMPLATE }, { 3, PLACE_RACK_SLOT }, { 4, PLACE_TCPIP }, { 5, PLACE_NETLINK },
        { 6, PLACE_RACK_SLOT }, { 7, PLACE_TEMPLATE }, { 8, PLACE_FMS }, { 9, PLACE_TEMPLATE },
        { 10, PLACE_TEMPLATE }, { 15, PLACE_TEMPLATE } };
    for (const auto& placement : placements)
        EXPECT_EQ(DeviceLayoutFor({ placement.first, FALSE, FALSE, FALSE }).placement, placement.second)
            << placement.first;
    // Way 6 is the one whose placement is checked for both states of a flag: with PPI it has no
    // rack and slot rows, so the template places serve.
    EXPECT_EQ(DeviceLayoutFor({ 6, FALSE, FALSE, TRUE }).placement, PLACE_TEMPLATE) << "PC/CP with PPI";
}

TEST(DeviceLayout, TcpRackAndSlotHideForS7200AndS71200Only)
{
    // Only 32 and 128 hide the rows. A number that is no PLC type, such as -1, falls on the side
    // of showing them.
    const std::map<int, BOOL> cases = { { 32, FALSE }, { 128, FALSE }, { 64, TRUE }, { 65, TRUE },
                                        { 256, TRUE }, { 2, TRUE }, { -1, TRUE } };
    for (const auto& c : cases)
        EXPECT_EQ(TcpRackSlotShown(c.first), c.second) << c.first;
}

TEST(DeviceLayout, BackupStationAndAddressPresence)
{
    // The whole text counts, not its beginning: "n" and "-" mean no station, while "no" and "--"
    // are taken as one. "None" is recognised in capitals as well.
    const std::map<std::string, BOOL> stations = { { "", FALSE }, { "None", FALSE }, { "NONE", FALSE },
                                                   { "n", FALSE }, { "N", FALSE }, { "-", FALSE },
                                                   { "no", TRUE }, { "5", TRUE }, { "--", TRUE } };
    for (const auto& station : stations)
        EXPECT_EQ(HasBackupStation(station.first.c_str()), station.second) << "\"" << station.first << "\"";
    // Text that is not an address counts as no address, just like the empty one and 0.0.0.0.
    const std::map<std::string, BOOL> addresses = { { "", FALSE }, { "0.0.0.0", FALSE }, { "abc", FALSE },
                                                    { "192.168.0.1", TRUE }, { "10.0.0.255", TRUE } };
    for (const auto& address : addresses)
        EXPECT_EQ(HasBackupAddress(address.first.c_str()), address.second) << "\"" << address.first << "\"";
}

TEST(DeviceLayout, BackupFieldsThatFollowAStationOrAnAddress)
{
    // Each field goes with its label, so that both are enabled and disabled together.
    const std::set<UINT> timing = { IDC_DEV_BACKUP_TIMEOUT, IDC_DEV_BACKUP_TIMEOUT_LABEL, IDC_DEV_BACKUP_RETRIES,
                                    IDC_DEV_BACKUP_RETRIES_LABEL, IDC_DEV_BACKUP_DELAY, IDC_DEV_BACKUP_DELAY_LABEL };
    const std::set<UINT> rackSlot = { IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_BACKUP_PARAM3,
                                      IDC_DEV_BACKUP_PARAM3_LABEL };
    const std::set<UINT> port = { IDC_DEV_BACKUP_PARAM4, IDC_DEV_BACKUP_PARAM4_LABEL };
    // bByAddress tells whether the backup address or the backup station decides on the fields.
    // nKeepDisabled names a control that stays disabled even when the others open, 0 for none.
    struct Case { int nWay; std::set<UINT> ids; BOOL bByAddress; UINT nKeepDisabled; };
    // Way 4 adds up to 15 ids: 6 for timing, 4 for rack and slot, 2 for the port and the 3
    // redundancy boxes. IDC_DEV_HSERIES_ASB is among them and is also the one kept disabled, since
    // it depends on H-Series besides the address. Ways without a layout still have the timing
    // fields.
    const Case cases[] = {
        { 2, timing, FALSE, 0 }, { 5, timing, FALSE, 0 }, { 8, timing, FALSE, 0 }, { 9, timing, FALSE, 0 },
        { 3, Join(timing, rackSlot), FALSE, 0 }, { 6, Join(timing, rackSlot), FALSE, 0 },
        { 4, Join(Join(Join(timing, rackSlot), port), { IDC_DEV_HSERIES, IDC_DEV_HSERIES_ASB, IDC_DEV_AUTO_SWITCH_BACK }),
          TRUE, IDC_DEV_HSERIES_ASB },
        { 7, Join(Join(Join(timing, rackSlot), port), { IDC_DEV_BACKUP_PARAM5, IDC_DEV_BACKUP_PARAM5_LABEL }), TRUE, 0 },
        { 1, timing, FALSE, 0 }, { 10, timing, FALSE, 0 }, { 16, timing, FALSE, 0 }, { 17, timing, FALSE, 0 },
    };
    for (const Case& c : cases) {
        BackupEnabling enabling = BackupEnablingFor(c.nWay);
        EXPECT_EQ(std::set<UINT>(enabling.ids.begin(), enabling.ids.end()), c.ids) << c.nWay;
        // The set comparison above ignores order but also swallows duplicates. An id listed twice
        // on way 4 would pass there and fail here, with 16 against 15.
        EXPECT_EQ(enabling.ids.size(), c.ids.size()) << c.nWay;
        if (!c.ids.empty()) {
            EXPECT_EQ(enabling.bByAddress, c.bByAddress) << c.nWay;
        }
        EXPECT_EQ(enabling.nKeepDisabled, c.nKeepDisabled) << c.nWay;
    }
}
