// The pages of the serial, MPI/PB CIF and PPI NetLink bus ways take the
// values the pane pushes: a value in range and in its list is shown and
// not written again; one outside is announced, replaced by the field's
// fallback (inside the field's range, whatever the previous channel had)
// and the fallback goes to the driver.
#include <gtest/gtest.h>
#include "WayPagesFixture.h"

namespace {

using C = CChannelCfgDlg;
using Strings = std::vector<std::string>;

// One value pushed into a slot of the pane and what must come of it. The box and the calls belong
// together: a value that is taken has neither, one that is replaced has both, with sent holding
// the fallback.
struct PushRow {
    const char* pszName;
    int nWay;
    int nTab;
    ChannelSlot slot;
    // Signed, so that a row can push -1 below a range that starts at 0.
    int nValue;
    std::string box;     // empty: none
    Strings sent;
    // The control to look at, as a rule the one of the slot; the last NetLink row reads a
    // different one on purpose.
    UINT nID;
    std::string shown;
};

void PrintTo(const PushRow& row, std::ostream* os)
{
    *os << row.pszName;
}

// The rows share one pane, as the channels of a tree share the view's.
class PagePushes : public WayPagesTest, public testing::WithParamInterface<PushRow> {
protected:
    // One pane serves the whole suite, so each row shows its way and tab again and must not count
    // on what the previous row left in a field.
    PagePushes() : WayPagesTest(Share::PerSuite) {}
};

}

// Pushes the value as the view does and compares the boxes, the calls and the field. An accepted
// value must leave no call, since it came from the driver's side and not from the user.
TEST_P(PagePushes, ShowTheValueOrAnnounceAndWriteTheFallback)
{
    const PushRow& row = GetParam();
    ShowWay(row.nWay, row.nTab);
    // The box is raised inside SetParam(), so the answer is queued first.
    if (!row.box.empty())
        boxes.Answer(IDOK);
    Pane().SetParam(row.slot, row.nValue, FALSE);
    EXPECT_EQ(boxes.Texts(), row.box.empty() ? Strings{} : Strings{ row.box });
    // The replacement is written at once, without a step of the user: the timeout 10000 gives the
    // call "TmoPPI=0" and the field "0".
    EXPECT_EQ(Sent(), row.sent);
    // The next line dereferences the page, so a missing one has to end the test here.
    ASSERT_NE(ShownPage(), nullptr);
    EXPECT_EQ(FieldText(*ShownPage(), row.nID), row.shown);
}

// Ports count from 0, so 3 is COM4. The two port failures differ: 8 lies outside the range, while
// 5 lies inside it but has no row in the list, and each has its own text; both end at COM1. A data
// block number falls back to 1 because 0 is out of range for a data block, and a length falls back
// to 1 because 0 is refused as a length. The base indexes can fall back to 0.
INSTANTIATE_TEST_SUITE_P(
    Ppi, PagePushes,
    testing::Values(
        PushRow{ "PortInTheList", 1, 0, ChannelSlot::PortPPI, 3, "", {}, IDC_PPI_PORT, "COM4" },
        PushRow{ "PortOutOfRange", 1, 0, ChannelSlot::PortPPI, 8, "Configured COM-Port out of range!", { "PortPPI=0" },
                 IDC_PPI_PORT, "COM1" },
        PushRow{ "PortNotInTheList", 1, 0, ChannelSlot::PortPPI, 5, "Configured COM-Port not available!",
                 { "PortPPI=0" }, IDC_PPI_PORT, "COM1" },
        PushRow{ "BaudRate", 1, 0, ChannelSlot::BaudPPI, 19200, "", {}, IDC_PPI_BAUD, "19200" },
        PushRow{ "BaudRateNotInTheList", 1, 0, ChannelSlot::BaudPPI, 38400, TEXT_PPI_BAUD_RATE, { "BaudPPI=9600" },
                 IDC_PPI_BAUD, "9600" },
        PushRow{ "Timeout", 1, 0, ChannelSlot::TmoPPI, 9999, "", {}, IDC_PPI_TIMEOUT, "9999" },
        PushRow{ "TimeoutOutOfRange", 1, 0, ChannelSlot::TmoPPI, 10000, "Configured Timeout is out of range!",
                 { "TmoPPI=0" }, IDC_PPI_TIMEOUT, "0" },
        PushRow{ "SmAreaNotValid", 1, 0, ChannelSlot::SMTypePPI, 2, "Configured SM Mapping area not valid!",
                 { "SMTypePPI=0" }, IDC_PPI_SM_AREA, "Data Block" },
        PushRow{ "SmDbNumberOfADataBlock", 1, 0, ChannelSlot::SMDBPPI, 0,
                 "Configured SM Mapping DB number is out of range!", { "SMDBPPI=1" }, IDC_PPI_SM_DB, "1" },
        PushRow{ "SmIndexOutOfRange", 1, 0, ChannelSlot::SMBasePPI, 65536,
                 "Configured SM Mapping base index is out of range!", { "SMBasePPI=0" }, IDC_PPI_SM_INDEX, "0" },
        PushRow{ "SmLengthOutOfRange", 1, 0, ChannelSlot::SMLenPPI, 257,
                 "Configured SM Mapping length is out of range!",
                 { "SMLenPPI=1" }, IDC_PPI_SM_LENGTH, "1" },
        PushRow{ "VsAreaNotValid", 1, 0, ChannelSlot::VSTypePPI, -1, "Configured VS Mapping area not valid!",
                 { "VSTypePPI=0" }, IDC_PPI_VS_AREA, "Data Block" },
        PushRow{ "VsDbNumberOfADataBlock", 1, 0, ChannelSlot::VSDBPPI, 65536,
                 "Configured VS Mapping DB number is out of range!", { "VSDBPPI=1" }, IDC_PPI_VS_DB, "1" },
        PushRow{ "VsIndexOutOfRange", 1, 0, ChannelSlot::VSBasePPI, -1,
                 "Configured VM Mapping base index is out of range!",
                 { "VSBasePPI=0" }, IDC_PPI_VS_INDEX, "0" },
        PushRow{ "VsLengthOutOfRange", 1, 0, ChannelSlot::VSLenPPI, 0, "Configured VS Mapping length is out of range!",
                 { "VSLenPPI=1" }, IDC_PPI_VS_LENGTH, "1" }),
    RowName<PushRow>);

// The same two port failures meet here at other numbers: 7, which would be COM8, is in range but
// not in the list, and -1 is out of range. A baud rate's fallback has to be in its own list: the
// minimum and maximum go to 9600, but the MPI baud rate goes to 19200, because 9600 is the very
// value its list lacks. The own address ends at 31 on this page.
INSTANTIATE_TEST_SUITE_P(
    MpiSerial, PagePushes,
    testing::Values(
        PushRow{ "PortCom7", 2, 0, ChannelSlot::PortMPISer, 6, "", {}, IDC_MPISER_PORT, "COM7" },
        PushRow{ "PortCom8NotInTheList", 2, 0, ChannelSlot::PortMPISer, 7, "Configured COM-Port not available!",
                 { "PortMPISer=0" }, IDC_MPISER_PORT, "COM1" },
        PushRow{ "PortOutOfRange", 2, 0, ChannelSlot::PortMPISer, -1, "Configured COM-Port out of range!",
                 { "PortMPISer=0" }, IDC_MPISER_PORT, "COM1" },
        PushRow{ "MinBaudRateNotInTheList", 2, 0, ChannelSlot::MinBaudMPISer, 1200, TEXT_MIN_BAUD_RATE,
                 { "MinBaudMPISer=9600" }, IDC_MPISER_MIN_BAUD, "9600" },
        PushRow{ "MaxBaudRate", 2, 0, ChannelSlot::MaxBaudMPISer, 57600, "", {}, IDC_MPISER_MAX_BAUD, "57600" },
        PushRow{ "MaxBaudRateNotInTheList", 2, 0, ChannelSlot::MaxBaudMPISer, 230400, TEXT_MAX_BAUD_RATE,
                 { "MaxBaudMPISer=9600" }, IDC_MPISER_MAX_BAUD, "9600" },
        PushRow{ "OwnAddressOutOfRange", 2, 0, ChannelSlot::OwnAddrMPISer, 32, Filled(TEXT_OWN_ADDRESS_RANGE, 0, 31),
                 { "OwnAddrMPISer=0" }, IDC_MPISER_OWN_ADDRESS, "0" },
        PushRow{ "TimeoutOutOfRange", 2, 0, ChannelSlot::TmoMPISer, 10000, Filled(TEXT_TIMEOUT_RANGE, 0, 9999),
                 { "TmoMPISer=0" }, IDC_MPISER_TIMEOUT, "0" },
        PushRow{ "OnlyMasterNotAFlag", 2, 0, ChannelSlot::OnlyMstMPISer, 2, TEXT_ONLY_MASTER, { "OnlyMstMPISer=0" },
                 IDC_MPISER_ONLY_MASTER, "unchecked" },
        PushRow{ "MpiBaudRateNotInTheList", 2, 0, ChannelSlot::MPIBaudMPISer, 9600, TEXT_BAUD_RATE,
                 { "MPIBaudMPISer=19200" }, IDC_MPISER_MPI_BAUD, "19200" },
        PushRow{ "HighestStation", 2, 0, ChannelSlot::HSAMPISer, 126, "", {}, IDC_MPISER_HSA, "126" },
        PushRow{ "HighestStationNotInTheList", 2, 0, ChannelSlot::HSAMPISer, 16, TEXT_HIGHEST_STATION,
                 { "HSAMPISer=15" },
                 IDC_MPISER_HSA, "15" }),
    RowName<PushRow>);

// The own address reaches 126 here, and the baud rate list does hold 9600, which is why its
// fallback differs from that of the serial way's MPI baud rate. The connection type knows 0 to 2,
// so 3 is replaced. Profile 2 is neither shown nor replaced: it passes the range check, and the
// list then has nothing to select.
INSTANTIATE_TEST_SUITE_P(
    MpiCif, PagePushes,
    testing::Values(
        PushRow{ "OwnAddressOutOfRange", 3, 0, ChannelSlot::OwnAddrMPICif, 127, Filled(TEXT_OWN_ADDRESS_RANGE, 0, 126),
                 { "OwnAddrMPICif=0" }, IDC_MPICIF_OWN_ADDRESS, "0" },
        // The lower bound, which the driver takes.
        PushRow{ "TimeoutOutOfRange", 3, 0, ChannelSlot::TmoMPICif, 499, Filled(TEXT_TIMEOUT_RANGE, 500, 9999),
                 { "TmoMPICif=500" }, IDC_MPICIF_TIMEOUT, "500" },
        PushRow{ "OnlyMasterNotAFlag", 3, 0, ChannelSlot::OnlyMstMPICif, -1, TEXT_ONLY_MASTER, { "OnlyMstMPICif=0" },
                 IDC_MPICIF_ONLY_MASTER, "unchecked" },
        PushRow{ "BaudRate93750", 3, 0, ChannelSlot::MPIBaudMPICif, 93750, "", {}, IDC_MPICIF_BAUD, "93750" },
        PushRow{ "BaudRateNotInTheList", 3, 0, ChannelSlot::MPIBaudMPICif, 38400, TEXT_BAUD_RATE,
                 { "MPIBaudMPICif=9600" }, IDC_MPICIF_BAUD, "9600" },
        PushRow{ "HighestStationNotInTheList", 3, 0, ChannelSlot::HSAMPICif, 127, TEXT_HIGHEST_STATION,
                 { "HSAMPICif=15" }, IDC_MPICIF_HSA, "15" },
        PushRow{ "ConnTypeOther", 3, 0, ChannelSlot::ConnTypeMPICifNum, 2, "", {}, IDC_MPICIF_CONN_TYPE, "Other" },
        PushRow{ "ConnTypeOutOfRange", 3, 0, ChannelSlot::ConnTypeMPICifNum, 3, TEXT_MPICIF_CONN_TYPE,
                 { "ConnTypeMPICifNum=0" }, IDC_MPICIF_CONN_TYPE, "PG" },
        PushRow{ "ProfileUser", 3, 0, ChannelSlot::ProfileMPICifNum, 4, "", {}, IDC_MPICIF_PROFILE, "User" },
        // Inside the range, but no row carries it.
        PushRow{ "ProfileWithoutARow", 3, 0, ChannelSlot::ProfileMPICifNum, 2, "", {}, IDC_MPICIF_PROFILE, "" },
        PushRow{ "ProfileOutOfRange", 3, 0, ChannelSlot::ProfileMPICifNum, 5, TEXT_MPICIF_PROFILE,
                 { "ProfileMPICifNum=0" }, IDC_MPICIF_PROFILE, "MPI" }),
    RowName<PushRow>);

// The numbers out of range lie one past a bound, such as 416 for 100 to 415. Some fallbacks are
// not bounds: the slot time goes to 300, the setup time to 2 and the rotation time to 25600. The
// maximum station delay goes to 60 and not to the page's lower bound 30, which the driver, taking
// 60 to 100, would refuse. The last row pushes the retries but reads the gap factor, whose 10 must
// survive the replacement.
INSTANTIATE_TEST_SUITE_P(
    PpiNetLinkBus, PagePushes,
    testing::Values(
        PushRow{ "OwnAddressOutOfRange", 9, 1, ChannelSlot::PPINLOwnAddr, 127, Filled(TEXT_OWN_ADDRESS_RANGE, 0, 126),
                 { "PPINLOwnAddr=0" }, IDC_NLBUS_OWN_ADDRESS, "0" },
        PushRow{ "SlotTimeOutOfRange", 9, 1, ChannelSlot::PPINLSlotTime, 416, Filled(TEXT_SLOT_TIME_RANGE, 100, 415),
                 { "PPINLSlotTime=300" }, IDC_NLBUS_SLOT_TIME, "300" },
        PushRow{ "BaudRate", 9, 1, ChannelSlot::PPINLBaudRate, 187500, "", {}, IDC_NLBUS_BAUD, "187500" },
        PushRow{ "BaudRateOfTheMpiWay", 9, 1, ChannelSlot::PPINLBaudRate, 93750, TEXT_BAUD_RATE,
                 { "PPINLBaudRate=9600" },
                 IDC_NLBUS_BAUD, "9600" },
        PushRow{ "HighestStationNotInTheList", 9, 1, ChannelSlot::PPINLHSA, 30, TEXT_HIGHEST_STATION, { "PPINLHSA=15" },
                 IDC_NLBUS_HSA, "15" },
        // The page's own bounds, wider than the driver's 20..30 and 60..100.
        PushRow{ "StationDelayMinInThePagesRange", 9, 1, ChannelSlot::PPINLStatDlyMin, 60, "", {},
                 IDC_NLBUS_STAT_DLY_MIN, "60" },
        PushRow{ "StationDelayMinOutOfRange", 9, 1, ChannelSlot::PPINLStatDlyMin, 61,
                 Filled(TEXT_STATION_DELAY_MIN_RANGE, 20, 60), { "PPINLStatDlyMin=20" }, IDC_NLBUS_STAT_DLY_MIN, "20" },
        PushRow{ "StationDelayMaxOutOfRange", 9, 1, ChannelSlot::PPINLStatDlyMax, 29,
                 Filled(TEXT_STATION_DELAY_MAX_RANGE, 30, 100), { "PPINLStatDlyMax=60" }, IDC_NLBUS_STAT_DLY_MAX,
                 "60" },
        PushRow{ "QuietTimeOutOfRange", 9, 1, ChannelSlot::PPINLQuietTime, 101, Filled(TEXT_QUIET_TIME_RANGE, 0, 100),
                 { "PPINLQuietTime=0" }, IDC_NLBUS_QUIET_TIME, "0" },
        PushRow{ "SetupTimeOutOfRange", 9, 1, ChannelSlot::PPINLSetupTime, 0, Filled(TEXT_SETUP_TIME_RANGE, 1, 100),
                 { "PPINLSetupTime=2" }, IDC_NLBUS_SETUP_TIME, "2" },
        PushRow{ "TargetRotationTimeOutOfRange", 9, 1, ChannelSlot::PPINLTRTime, 254,
                 Filled(TEXT_ROTATION_TIME_RANGE, 255, 100000), { "PPINLTRTime=25600" }, IDC_NLBUS_TR_TIME, "25600" },
        PushRow{ "RetriesOutOfRangeLeaveTheGapFactor", 9, 1, ChannelSlot::PPINLRetries, 0,
                 Filled(TEXT_RETRIES_RANGE, 1, 10), { "PPINLRetries=1" }, IDC_NLBUS_GAP, "10" }),
    RowName<PushRow>);
