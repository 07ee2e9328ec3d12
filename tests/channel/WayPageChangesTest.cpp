// Changes by the user on the serial, MPI/PB CIF and NetLink bus pages: each
// goes to the driver under its property; a value the driver refuses is
// reported by the writer, put back and its field given the focus.
#include <gtest/gtest.h>
#include "DriverErrors.h"
#include "channel/PropPageChanMPICif2Cfg.h"
#include "channel/PropPageChanMPINL2Cfg.h"
#include "channel/PropPageChanPPICfg.h"
#include "WayPagesFixture.h"

namespace {

using C = CChannelCfgDlg;
using Strings = std::vector<std::string>;

// One step of the user and its expected outcome. pszTyped is looked at first, then nRow, so
// choosing a list's row needs pszTyped null, and a click needs nRow -1 as well.
struct ChangeRow {
    const char* pszName;
    int nWay;
    int nTab;
    UINT nID;
    const char* pszTyped;  // an edit's text; null: a list's row or a click
    int nRow;              // the list's row; -1: a click
    // Arms a failure of the next SetProperty call. Rows that leave it 0 and still expect a box,
    // such as the timeout 20000 against 0 to 9999, rest on the fake's own range check.
    HRESULT hrInstead;     // 0: the server answers as its rules say
    Strings sent;
    std::string box;       // empty: none, the value was taken
    std::string shown;
};

void PrintTo(const ChangeRow& row, std::ostream* os)
{
    *os << row.pszName;
}

// The rows share one pane, as the channels of a tree share the view's.
class PageChanges : public WayPagesTest, public testing::WithParamInterface<ChangeRow> {
protected:
    PageChanges() : WayPagesTest(Share::PerSuite) {}
};

}

TEST_P(PageChanges, AreWrittenOrPutBackWithTheFocus)
{
    const ChangeRow& row = GetParam();
    ShowWay(row.nWay, row.nTab);
    CWnd& page = *ShownPage();
    // Armed after the page is shown, so that the failure meets the write of the step and not an
    // earlier call.
    if (row.hrInstead)
        fake.FailNext(DriverMethod::SetProperty, row.hrInstead);
    if (!row.box.empty())
        boxes.Answer(IDOK);
    if (row.pszTyped)
        EditText(page, row.nID, row.pszTyped);
    else if (row.nRow >= 0)
        ChooseRow(page, row.nID, row.nRow);
    else
        Click(page, row.nID);
    // A refused value is expected here too, since the call reached the driver before it was turned
    // down: 20000 gives "TmoPPI=20000" although the field goes back to "0".
    EXPECT_EQ(Sent(), row.sent);
    EXPECT_EQ(boxes.Texts(), row.box.empty() ? Strings{} : Strings{ row.box });
    EXPECT_EQ(FieldText(page, row.nID), row.shown);
    if (!row.box.empty()) {
        EXPECT_TRUE(Focused(page, row.nID));
    }
}

// The text sent is the property's value, not always the row's index: row 6 of the serial ports
// sends 6 for COM7, but row 0 of the highest stations sends 15, row 2 of the PPI NetLink baud
// rates 187500, and row 2 of the MPI/PB CIF profiles 3, as no row stands for 2.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageChanges,
    testing::Values(
        ChangeRow{ "PpiTimeout", 1, 0, IDC_PPI_TIMEOUT, "1500", 0, 0, { "TmoPPI=1500" }, "", "1500" },
        ChangeRow{ "PpiTimeoutRefused", 1, 0, IDC_PPI_TIMEOUT, "20000", 0, 0, { "TmoPPI=20000" },
                   Filled(TEXT_TIMEOUT_RANGE, 0, 9999), "0" },
        ChangeRow{ "PpiPortRefused", 1, 0, IDC_PPI_PORT, nullptr, 2, KVB_E_INVALID_VALUE, { "PortPPI=2" },
                   "Error setting PPI Port", "COM1" },
        ChangeRow{ "PpiSmLengthPastTheLimit", 1, 0, IDC_PPI_SM_LENGTH, "100", 0, KVB_E_MAPPING_LIMIT,
                   { "SMLenPPI=100" }, "The base address plus the length of the mapping must not pass 65535.", "256" },
        ChangeRow{ "MpiSerialPortCom7", 2, 0, IDC_MPISER_PORT, nullptr, 6, 0, { "PortMPISer=6" }, "", "COM7" },
        ChangeRow{ "MpiSerialOwnAddressRefused", 2, 0, IDC_MPISER_OWN_ADDRESS, "40", 0, 0, { "OwnAddrMPISer=40" },
                   Filled(TEXT_OWN_ADDRESS_RANGE, 0, 31), "2" },
        ChangeRow{ "MpiSerialOnlyMaster", 2, 0, IDC_MPISER_ONLY_MASTER, nullptr, -1, 0, { "OnlyMstMPISer=1" }, "",
                   "checked" },
        ChangeRow{ "MpiSerialHighestStationRefused", 2, 0, IDC_MPISER_HSA, nullptr, 0, KVB_E_HIGHEST_STATION,
                   { "HSAMPISer=15" }, TEXT_HIGHEST_STATION, "31" },
        ChangeRow{ "MpiCifBoard", 3, 0, IDC_MPICIF_BOARD, nullptr, 5, 0, { "BoardMPICif=5" }, "", "cifX1" },
        ChangeRow{ "MpiCifConnTypeOther", 3, 0, IDC_MPICIF_CONN_TYPE, nullptr, 2, 0, { "ConnTypeMPICifNum=2" }, "",
                   "Other" },
        ChangeRow{ "MpiCifProfileRefused", 3, 0, IDC_MPICIF_PROFILE, nullptr, 2, KVB_E_MPICIF_PROFILE,
                   { "ProfileMPICifNum=3" }, TEXT_MPICIF_PROFILE, "MPI" },
        ChangeRow{ "MpiCifTimeoutRefused", 3, 0, IDC_MPICIF_TIMEOUT, "100", 0, 0, { "TmoMPICif=100" },
                   Filled(TEXT_TIMEOUT_RANGE, 500, 9999), "3000" },
        ChangeRow{ "PpiNetLinkBaudRate", 9, 1, IDC_NLBUS_BAUD, nullptr, 2, 0, { "PPINLBaudRate=187500" }, "",
                   "187500" },
        // The page takes 20..60; the driver refuses past 30 and says so.
        ChangeRow{ "PpiNetLinkStationDelayMinRefused", 9, 1, IDC_NLBUS_STAT_DLY_MIN, "40", 0, 0,
                   { "PPINLStatDlyMin=40" }, Filled(TEXT_STATION_DELAY_MIN_RANGE, 20, 30), "20" },
        ChangeRow{ "PpiNetLinkRetries", 9, 1, IDC_NLBUS_RETRIES, "5", 0, 0, { "PPINLRetries=5" }, "", "5" }),
    RowName<ChangeRow>);

// A mapping's data block number follows its area; filling the page shows
// the number it only displays and writes nothing but what the pane holds.
TEST_F(WayPagesTest, AChannelMappingToTheFlagsShowsItsDataBlockNumberAsZeroWithoutWritingIt)
{
    ShowWay(1);
    CPropPageChanPPICfg& page = PageOf<CPropPageChanPPICfg>(C::PAGE_PPI);
    struct Area {
        ChannelSlot areaSlot;
        ChannelSlot dbSlot;
        UINT nArea;
        UINT nDb;
    };
    for (const Area& area : { Area{ ChannelSlot::SMTypePPI, ChannelSlot::SMDBPPI, IDC_PPI_SM_AREA, IDC_PPI_SM_DB },
                              Area{ ChannelSlot::VSTypePPI, ChannelSlot::VSDBPPI, IDC_PPI_VS_AREA, IDC_PPI_VS_DB } }) {
        Pane().SetParam(area.areaSlot, 1, FALSE);
        EXPECT_EQ(FieldText(page, area.nArea), "Flags");
        EXPECT_EQ(FieldText(page, area.nDb), "0");
        EXPECT_FALSE(page.GetDlgItem(area.nDb)->IsWindowEnabled());
        // With the flags as the area a pushed 0 is accepted silently; with a data block the same 0
        // is out of range and would be replaced by 1 and written.
        Pane().SetParam(area.dbSlot, 0, FALSE);
        EXPECT_EQ(FieldText(page, area.nDb), "0");
        // Back to a data block, which needs a number, so the field opens for input again. The 0
        // pushed before is not checked again by this, as the empty list of calls below shows.
        Pane().SetParam(area.areaSlot, 0, FALSE);
        EXPECT_TRUE(page.GetDlgItem(area.nDb)->IsWindowEnabled());
    }
    EXPECT_EQ(Sent(), Strings{});
    EXPECT_EQ(Pane().m_nSMDBPPI, 0);
}

// The server's channel maps both areas to data block 10.
TEST_F(WayPagesTest, ChoosingAnAreaWritesItAndShowsTheDataBlockNumberTheDriverHolds)
{
    ShowWay(1);
    CPropPageChanPPICfg& page = PageOf<CPropPageChanPPICfg>(C::PAGE_PPI);
    ChooseRow(page, IDC_PPI_SM_AREA, 1);
    EXPECT_EQ(FieldText(page, IDC_PPI_SM_DB), "0");
    EXPECT_FALSE(page.GetDlgItem(IDC_PPI_SM_DB)->IsWindowEnabled());
    ChooseRow(page, IDC_PPI_SM_AREA, 0);
    // The 10 comes back although no step typed or wrote it, so the page must not take the 0 on
    // display for the mapping's number.
    EXPECT_EQ(FieldText(page, IDC_PPI_SM_DB), "10");
    EXPECT_TRUE(page.GetDlgItem(IDC_PPI_SM_DB)->IsWindowEnabled());
    // Both choices send the area alone; an SMDBPPI entry here would mean that the displayed 0 had
    // overwritten the driver's 10.
    EXPECT_EQ(Sent(), (Strings{ "SMTypePPI=1", "SMTypePPI=0" }));

    // After a refusal the number field has to follow the area put back, not the one chosen: the
    // list returns to "Data Block" and the number stays open for input.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    ChooseRow(page, IDC_PPI_VS_AREA, 1);
    EXPECT_EQ(boxes.Texts(), Strings{ "Error setting PPI VS Mapping Type" });
    EXPECT_EQ(FieldText(page, IDC_PPI_VS_AREA), "Data Block");
    EXPECT_TRUE(Focused(page, IDC_PPI_VS_AREA));
    EXPECT_TRUE(page.GetDlgItem(IDC_PPI_VS_DB)->IsWindowEnabled());
}

namespace {

// One mapping's fields and properties.
struct MappingIds {
    UINT nArea;
    UINT nDb;
    const char* pszArea;
    const char* pszDb;
};
const MappingIds kSmMapping{ IDC_PPI_SM_AREA, IDC_PPI_SM_DB, "SMTypePPI", "SMDBPPI" };
const MappingIds kVsMapping{ IDC_PPI_VS_AREA, IDC_PPI_VS_DB, "VSTypePPI", "VSDBPPI" };

// A channel whose mapping keeps an area and a data block number other
// than 0 and 1, filled as the view fills the pane; then the user's choices
// of the area, in turn.
struct AreaRow {
    const char* pszName;
    MappingIds mapping;
    int nStoredArea;
    // Neither 0, which the flags show, nor 1, which replaces a number out of range, so a number
    // made up by the page can't pass for the stored one.
    int nStoredDb;
    std::vector<int> choices;  // rows: 0 "Data Block", 1 "Flags"
    bool bRefused;             // the driver refuses the first choice
    Strings sent;
    const char* pszShown;      // the data block number at the end
};

void PrintTo(const AreaRow& row, std::ostream* os)
{
    *os << row.pszName;
}

class PpiAreaChoices : public WayPagesTest, public testing::WithParamInterface<AreaRow> {
protected:
    PpiAreaChoices() : WayPagesTest(Share::PerSuite) {}
};

}

// The data block number never shows what the driver does not hold: the
// flags show 0 and write nothing, so the driver keeps its number, and a
// data block shows that number again.
TEST_P(PpiAreaChoices, ShowTheNumberTheDriverHoldsOrZeroForTheFlags)
{
    const AreaRow& row = GetParam();
    const std::string stored = std::to_string(row.nStoredDb);
    // The channel is set up in the fake's core and then loaded, so the pane receives these values
    // as stored ones and not as the user's changes. Way 1 brings up the PPI page.
    ASSERT_EQ(fake.Core().SetProperty(channelId, "CommWay", PropValue::MakeInt32(1)), DRV_S_OK);
    ASSERT_EQ(fake.Core().SetProperty(channelId, row.mapping.pszDb, PropValue::MakeInt32(row.nStoredDb)), DRV_S_OK);
    ASSERT_EQ(fake.Core().SetProperty(channelId, row.mapping.pszArea, PropValue::MakeInt32(row.nStoredArea)),
              DRV_S_OK);
    // The document's channel has to be loaded before Fill() hands its values to the pane. The
    // calls are cleared last, which leaves Sent() with nothing but what the choices write.
    ASSERT_TRUE(Doc().m_pCurChannel->Load());
    Fill();
    fake.ClearCalls();
    CPropPageChanPPICfg& page = PageOf<CPropPageChanPPICfg>(C::PAGE_PPI);
    ASSERT_TRUE(page.IsWindowVisible());
    const bool bFlags = row.nStoredArea == 1;
    EXPECT_EQ(FieldText(page, row.mapping.nDb), bFlags ? "0" : stored) << "after the fill";
    EXPECT_EQ(page.GetDlgItem(row.mapping.nDb)->IsWindowEnabled() != FALSE, !bFlags) << "after the fill";

    if (row.bRefused) {
        fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
        boxes.Answer(IDOK);
    }
    // Choosing the row that is already selected is a step as well and must not write: SmFlagsKept
    // chooses 1 over a stored 1 and expects no call.
    for (int nChoice : row.choices)
        ChooseRow(page, row.mapping.nArea, nChoice);
    EXPECT_EQ(Sent(), row.sent);
    EXPECT_EQ(FieldText(page, row.mapping.nDb), row.pszShown);
    // The shown number can stand in for the area here because the stored numbers are 5 and 300, so
    // a "0" can only come from the flags.
    EXPECT_EQ(page.GetDlgItem(row.mapping.nDb)->IsWindowEnabled() != FALSE, std::string(row.pszShown) != "0");
    PropValue held;
    fake.Core().GetProperty(channelId, row.mapping.pszDb, held);
    EXPECT_EQ(held.number, row.nStoredDb) << "the driver keeps its number";
}

// SmDataBlockToFlagsAndBack goes from area 0 with number 5 to the flags, which show 0, and back to
// 5, with two writes of the area and none of the number. In the refused rows the area stays as
// stored, so SmFlagsRefused ends at "0" and VsDataBlockRefused at "300".
INSTANTIATE_TEST_SUITE_P(
    Ppi, PpiAreaChoices,
    testing::Values(
        AreaRow{ "SmFlagsToDataBlock", kSmMapping, 1, 5, { 0 }, false, { "SMTypePPI=0" }, "5" },
        AreaRow{ "SmFlagsKept", kSmMapping, 1, 5, { 1 }, false, {}, "0" },
        AreaRow{ "SmDataBlockKept", kSmMapping, 0, 5, { 0 }, false, {}, "5" },
        AreaRow{ "SmDataBlockToFlagsAndBack", kSmMapping, 0, 5, { 1, 0 }, false, { "SMTypePPI=1", "SMTypePPI=0" },
                 "5" },
        AreaRow{ "SmFlagsRefused", kSmMapping, 1, 5, { 0 }, true, { "SMTypePPI=0" }, "0" },
        AreaRow{ "VsFlagsToDataBlock", kVsMapping, 1, 300, { 0 }, false, { "VSTypePPI=0" }, "300" },
        AreaRow{ "VsDataBlockToFlagsAndBack", kVsMapping, 0, 300, { 1, 0 }, false,
                 { "VSTypePPI=1", "VSTypePPI=0" }, "300" },
        AreaRow{ "VsDataBlockRefused", kVsMapping, 0, 300, { 1 }, true, { "VSTypePPI=1" }, "300" }),
    RowName<AreaRow>);

TEST_F(WayPagesTest, ABoardIsShownByItsRowWithoutATestOrAWrite)
{
    ShowWay(3);
    CWnd& page = *ShownPage();
    EXPECT_EQ(FieldText(page, IDC_MPICIF_BOARD), "CIF 0");
    // The pushed board is held back until another value of the page is pushed, here the own
    // address; the list moves to row 6, "cifX2", with that push.
    Pane().SetParam(ChannelSlot::BoardMPICif, 6, FALSE);
    EXPECT_EQ(FieldText(page, IDC_MPICIF_BOARD), "CIF 0") << "shown by the next Set operation";
    Pane().SetParam(ChannelSlot::OwnAddrMPICif, 2, FALSE);
    EXPECT_EQ(FieldText(page, IDC_MPICIF_BOARD), "cifX2");
    // No row stands for board 9. The list is left without a selection, and there is neither a
    // fallback nor a write, unlike for a serial port that isn't in its list.
    Pane().SetParam(ChannelSlot::BoardMPICif, 9, FALSE);
    Pane().SetParam(ChannelSlot::OwnAddrMPICif, 2, FALSE);
    EXPECT_EQ(SelectedRow(page, IDC_MPICIF_BOARD), -1);
    EXPECT_EQ(Sent(), Strings{});
}

// The pane enables the bus-parameter tab for the profile "User" only.
TEST_F(WayPagesTest, TheBusParametersAreEditableForTheProfileUserOnly)
{
    CChannelCfgDlg& pane = Pane();
    pane.SetParam(ChannelSlot::MPICifSlotTime, 300);
    pane.SetParam(ChannelSlot::MPICifRetries, 5);
    ShowWay(3, 1);
    CPropPageChanMPICif2Cfg& bus = PageOf<CPropPageChanMPICif2Cfg>(C::PAGE_MPICIF2);
    EXPECT_FALSE(bus.IsWindowEnabled());
    SelectTab(0);
    CWnd& first = *ShownPage();

    ChooseRow(first, IDC_MPICIF_PROFILE, 3);
    EXPECT_EQ(Sent(), Strings{ "ProfileMPICifNum=4" });
    EXPECT_TRUE(bus.IsWindowEnabled());
    SelectTab(1);
    // The 300 and 5 were kept in the pane while the tab was disabled; enabling it shows them
    // without writing them.
    EXPECT_EQ(FieldText(bus, IDC_MPICIF_SLOT_TIME), "300");
    EXPECT_EQ(FieldText(bus, IDC_MPICIF_RETRIES), "5");
    EXPECT_EQ(FieldText(bus, IDC_MPICIF_GAP), "20");
    EXPECT_TRUE(bus.GetDlgItem(IDC_MPICIF_RETRIES)->IsWindowEnabled());

    EditText(bus, IDC_MPICIF_SLOT_TIME, "500");
    boxes.Answer(IDOK);
    EditText(bus, IDC_MPICIF_SLOT_TIME, "20");
    EXPECT_EQ(Sent(), (Strings{ "ProfileMPICifNum=4", "MPICifSlotTime=500", "MPICifSlotTime=20" }));
    EXPECT_EQ(boxes.Texts(), Strings{ Filled(TEXT_SLOT_TIME_RANGE, 37, 16383) });
    EXPECT_EQ(FieldText(bus, IDC_MPICIF_SLOT_TIME), "500");
    EXPECT_TRUE(Focused(bus, IDC_MPICIF_SLOT_TIME));

    SelectTab(0);
    ChooseRow(first, IDC_MPICIF_PROFILE, 0);
    EXPECT_FALSE(bus.IsWindowEnabled());
    SelectTab(1);
    // The loop needs the control IDs from the slot time to the retries to be consecutive, with
    // nothing but bus parameter fields between them.
    for (UINT nID = IDC_MPICIF_SLOT_TIME; nID <= IDC_MPICIF_RETRIES; ++nID) {
        EXPECT_EQ(FieldText(bus, nID), "0") << nID;
        EXPECT_FALSE(bus.GetDlgItem(nID)->IsWindowEnabled()) << nID;
    }

    // A refused profile leaves the tab as it was.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_MPICIF_PROFILE);
    boxes.Answer(IDOK);
    SelectTab(0);
    ChooseRow(first, IDC_MPICIF_PROFILE, 3);
    EXPECT_FALSE(bus.IsWindowEnabled());
    EXPECT_EQ(FieldText(first, IDC_MPICIF_PROFILE), "MPI");
}

TEST_F(WayPagesTest, APushedProfileEnablesTheBusParameterTabForUserOnly)
{
    ShowWay(3, 1);
    CPropPageChanMPICif2Cfg& bus = PageOf<CPropPageChanMPICif2Cfg>(C::PAGE_MPICIF2);
    // The 4 stands between the other values so that each of them has to disable a tab that was
    // enabled just before.
    for (int nProfile : { 4, 3, 4, 1, 4, 0 }) {
        Pane().SetParam(ChannelSlot::ProfileMPICifNum, nProfile, FALSE);
        EXPECT_EQ(bus.IsWindowEnabled() != FALSE, nProfile == 4) << nProfile;
    }
    EXPECT_EQ(Sent(), Strings{});
}

namespace {

// The bus page of the MPI/PB NetLink way shows the MPI values for the
// profile 0, the PROFIBUS values for any other, and writes the variant it
// shows.
struct ProfileCase {
    int nProfile;
    std::string ownAddress;
    std::string baudRate;
    std::string sent;
};

class NetLinkProfiles : public WayPagesTest, public testing::WithParamInterface<ProfileCase> {
protected:
    NetLinkProfiles() : WayPagesTest(Share::PerSuite) {}
};

}

TEST_P(NetLinkProfiles, PickTheVariantsOfTheBusParameters)
{
    const ProfileCase& profile = GetParam();
    CChannelCfgDlg& pane = Pane();
    // Different numbers show which value the page picked: 5 is the MPI one and 7 the PROFIBUS one,
    // told apart by the last argument. The 9 is set with the third argument TRUE and must not turn
    // up for any of the profiles.
    pane.SetParam(ChannelSlot::MPINLOwnAddrMPI, 5, FALSE, FALSE);
    pane.SetParam(ChannelSlot::MPINLOwnAddrMPI, 7, FALSE, TRUE);
    pane.SetParam(ChannelSlot::MPINLOwnAddrMPI, 9, TRUE, TRUE);
    pane.SetParam(ChannelSlot::MPINLBaudRateMPI, 93750, FALSE, FALSE);
    pane.SetParam(ChannelSlot::MPINLBaudRateMPI, 12000000, FALSE, TRUE);
    ShowWay(5);
    // The profile as the driver holds it, which the bus page reads when it shows.
    pane.m_nMPINLProfile = profile.nProfile;
    // Kept at 0 in each case, so that for the profiles 1 and 3 a page that went by this member
    // instead would show 5 and fail.
    pane.m_nMPINLProfileBup = 0;
    SelectTab(1);
    CPropPageChanMPINL2Cfg& bus = PageOf<CPropPageChanMPINL2Cfg>(C::PAGE_MPINL2);
    ASSERT_EQ(ShownPage(), &bus);
    EXPECT_EQ(FieldText(bus, IDC_NLBUS_OWN_ADDRESS), profile.ownAddress);
    EXPECT_EQ(FieldText(bus, IDC_NLBUS_BAUD), profile.baudRate);

    EditText(bus, IDC_NLBUS_OWN_ADDRESS, "3");
    EXPECT_EQ(Sent(), Strings{ profile.sent });
    EXPECT_TRUE(boxes.Texts().empty());
}

// Profiles 1 and 3 expect the same result, which shows that the page tells 0 from the rest and
// doesn't look for one certain number.
INSTANTIATE_TEST_SUITE_P(MpiNetLinkBus, NetLinkProfiles,
                         testing::Values(ProfileCase{ 0, "5", "93750", "MPINLOwnAddrMPI=3" },
                                         ProfileCase{ 1, "7", "12000000", "MPINLOwnAddrPB=3" },
                                         ProfileCase{ 3, "7", "12000000", "MPINLOwnAddrPB=3" }));

TEST_F(WayPagesTest, ThePpiNetLinkBusPageShowsItsOwnValuesAndBaudRates)
{
    CChannelCfgDlg& pane = Pane();
    pane.SetParam(ChannelSlot::PPINLHSA, 63, FALSE);
    pane.SetParam(ChannelSlot::PPINLBaudRate, 187500, FALSE);
    ShowWay(9, 1);
    CPropPageChanMPINL2Cfg& bus = PageOf<CPropPageChanMPINL2Cfg>(C::PAGE_PPINL2);
    ASSERT_EQ(ShownPage(), &bus);
    // The page's class also serves the MPI/PB NetLink way, so the count checks that the list was
    // filled with the three baud rates of this way.
    EXPECT_EQ(bus.SendDlgItemMessage(IDC_NLBUS_BAUD, CB_GETCOUNT), 3);
    EXPECT_EQ(FieldText(bus, IDC_NLBUS_BAUD), "187500");
    EXPECT_EQ(FieldText(bus, IDC_NLBUS_HSA), "63");
    EXPECT_EQ(FieldText(bus, IDC_NLBUS_TR_TIME), "25600");
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(WayPagesTest, ARefusedFallbackOfThePpiNetLinkBusPageTakesTheFocus)
{
    ShowWay(9, 1);
    CWnd& bus = *ShownPage();
    // The focus starts on another field; otherwise the last check on the slot time could pass
    // without the focus having moved.
    ASSERT_TRUE(GiveFocus(bus.GetDlgItem(IDC_NLBUS_RETRIES)->m_hWnd));
    // 416 is past 415, so the page announces it and writes its fallback 300. That write is the
    // call that fails here, which brings up a second box; hence the two answers.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_SLOT_TIME_RANGE);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    Pane().SetParam(ChannelSlot::PPINLSlotTime, 416, FALSE);
    // First comes the page's own message about 416, then the driver's refusal of the fallback,
    // which is reported with the same text.
    EXPECT_EQ(boxes.Texts(),
                                       (Strings{ Filled(TEXT_SLOT_TIME_RANGE, 100, 415), Filled(TEXT_SLOT_TIME_RANGE, 100, 415) }));
    EXPECT_TRUE(Focused(bus, IDC_NLBUS_SLOT_TIME));
    EXPECT_EQ(Pane().m_nPPINLSlotTime, 416) << "the driver refused the fallback";
}
