// The way parameters' writers and setters on the fake server: every writer
// sends its key with its value type, sends nothing for the value it holds
// or in local-edit mode, and reports a refusal with the driver's text and
// its range; every setter stores into the member its selectors name. The
// rows below are the properties' figures as the program's documentation
// gives them.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "BstrFailure.h"
#include "ChannelFixture.h"

namespace {

using C = CChannelCfgDlg;
using Strings = std::vector<std::string>;

// What a writer shows when the driver refuses with KVB_E_TCP_TIMEOUT_RANGE.
struct Report {
    // BOX is a writer with its own fixed message, CODE one that shows the driver's text for the
    // error code as it stands, and RANGE one that puts its own two bounds into that text. The form
    // also decides the icon expected on the message box.
    enum Form { BOX, CODE, RANGE } form;
    // Set for BOX only and null for the other forms. Text() turns it into a std::string, which
    // must not be built from a null pointer, so a BOX report always needs a text.
    const char* pszBox;
    // Both bounds count for RANGE only; Box() and Code() leave them 0, and Text() does not read
    // them there.
    int nLow;
    int nHigh;

    // The tests refuse every row of the table with the same error code, so one driver text serves
    // as the base for CODE and RANGE. What tells two RANGE rows apart is only their figures.
    std::string Text() const
    {
        switch (form) {
        case BOX:
            return pszBox;
        case CODE:
            return TEXT_TCP_TIMEOUT_RANGE;
        default:
            // Range(500, 9999), for example, gives the driver's text with 500 and 9999 filled in.
            // A writer that passes the bounds of another parameter, or swaps them, therefore shows
            // a different text and fails its row.
            return Filled(TEXT_TCP_TIMEOUT_RANGE, nLow, nHigh);
        }
    }
};

// These three builders keep the table rows short and fill the members a form does not use with
// null or 0, so that each row states only what matters for its form.
Report Box(const char* pszText) { return { Report::BOX, pszText, 0, 0 }; }
Report Code() { return { Report::CODE, nullptr, 0, 0 }; }
Report Range(int nLow, int nHigh) { return { Report::RANGE, nullptr, nLow, nHigh }; }

// Names the parameter and the way its value travels. The flag picks the pane's method in Write()
// and the variant type expected in ValueType(), so a wrong flag makes the row fail on the type or
// the stored value.
struct Writer {
    ChannelSlot slot;
    bool bText;
};

// The slot alone does not tell a number from a text here, so the choice of builder in a row is
// what sends it through WriteParam or WriteParamText.
Writer NumberWriter(ChannelSlot slot) { return { slot, false }; }
Writer TextWriter(ChannelSlot slot) { return { slot, true }; }

// The keys of an MPI/PB NetLink bus parameter.
Strings QuadKeys(const std::string& base)
{
    // The order is a rule the tests index by: add 1 for the backup and 2 for PROFIBUS.
    // QuadKeys("MPINLGap") gives MPINLGapMPI, MPINLGapMPIBup, MPINLGapPB and MPINLGapPBBup, so the
    // PROFIBUS backup is element 1 + 2 = 3.
    return { base + "MPI", base + "MPIBup", base + "PB", base + "PBBup" };
}

// One parameter with all the keys it may be sent under. The number of keys carries meaning: one
// means that both sets share the key, two that primary and backup differ, four that the profile of
// the edited set has a say as well. keys[0] also names the row in failure output, so it must not
// be missing.
struct WriterRow {
    Writer writer;
    Strings keys;    // primary, backup; MPI, MPI backup, PROFIBUS, PROFIBUS backup; or the one key
    Report report;
    const char* pszLabel;
};

// The keys are spelled out because the backup mark has no single place: it leads in BupPortPPI and
// trails in MPINLTmoBup. A row with four keys names only the MPI slot; the pane itself must find
// the PROFIBUS or backup key from its state. The label is used solely in the message for a key
// that cannot be made, and it need not match the wording of the BOX text. To cover a new writer,
// add a row here; the three tests of the Writers fixture run over the whole table.
const WriterRow kWriters[] = {
    { NumberWriter(ChannelSlot::PortPPI), { "PortPPI", "BupPortPPI" }, Box("Error setting PPI Port"), "PPI port" },
    { NumberWriter(ChannelSlot::BaudPPI), { "BaudPPI", "BupBaudPPI" },
      Box("Error setting PPI Baud Rate"), "PPI Baud Rate" },
    { NumberWriter(ChannelSlot::TmoPPI), { "TmoPPI", "BupTmoPPI" }, Range(0, 9999), "PPI Timeout" },
    { NumberWriter(ChannelSlot::SMTypePPI), { "SMTypePPI", "BupSMTypePPI" },
      Box("Error setting PPI SM Mapping Type"), "PPI SM Mapping Type" },
    { NumberWriter(ChannelSlot::SMDBPPI), { "SMDBPPI", "BupSMDBPPI" }, Range(1, 65535), "PPI SM Datablock" },
    { NumberWriter(ChannelSlot::SMBasePPI), { "SMBasePPI", "BupSMBasePPI" }, Code(), "PPI SM Base Address" },
    { NumberWriter(ChannelSlot::SMLenPPI), { "SMLenPPI", "BupSMLenPPI" }, Code(), "PPI SM Mapping Length" },
    { NumberWriter(ChannelSlot::VSTypePPI), { "VSTypePPI", "BupVSTypePPI" },
      Box("Error setting PPI VS Mapping Type"), "PPI VS Mapping Type" },
    { NumberWriter(ChannelSlot::VSDBPPI), { "VSDBPPI", "BupVSDBPPI" }, Range(1, 65535), "PPI VS Datablock" },
    { NumberWriter(ChannelSlot::VSBasePPI), { "VSBasePPI", "BupVSBasePPI" }, Code(), "PPI VS Base Address" },
    { NumberWriter(ChannelSlot::VSLenPPI), { "VSLenPPI", "BupVSLenPPI" }, Code(), "PPI VS Mapping Length" },
    { NumberWriter(ChannelSlot::PortMPISer), { "PortMPISer", "BupPortMPISer" },
      Box("Error setting MPI-serial Port"), "MPI-serial port" },
    { NumberWriter(ChannelSlot::MinBaudMPISer), { "MinBaudMPISer", "BupMinBaudMPISer" },
      Code(), "MPI-serial Min. Baud Rate" },
    { NumberWriter(ChannelSlot::MaxBaudMPISer), { "MaxBaudMPISer", "BupMaxBaudMPISer" },
      Code(), "MPI-serial Max. Baud Rate" },
    { NumberWriter(ChannelSlot::OwnAddrMPISer), { "OwnAddrMPISer", "BupOwnAddrMPISer" },
      Range(0, 31), "MPI-serial Own Station Address" },
    { NumberWriter(ChannelSlot::TmoMPISer), { "TmoMPISer", "BupTmoMPISer" }, Range(0, 9999), "MPI-serial Timeout" },
    { NumberWriter(ChannelSlot::OnlyMstMPISer), { "OnlyMstMPISer", "BupOnlyMstMPISer" },
      Code(), "MPI-serial Single Master Flag" },
    { NumberWriter(ChannelSlot::MPIBaudMPISer), { "MPIBaudMPISer", "BupMPIBaudMPISer" },
      Code(), "MPI-serial MPI Baud Rate" },
    { NumberWriter(ChannelSlot::HSAMPISer), { "HSAMPISer", "BupHSAMPISer" },
      Code(), "MPI-serial Highest Station Address" },
    { NumberWriter(ChannelSlot::BoardMPICif), { "BoardMPICif", "BupBoardMPICif" }, Code(), "MPI/CIF board number" },
    { NumberWriter(ChannelSlot::OwnAddrMPICif), { "OwnAddrMPICif", "BupOwnAddrMPICif" },
      Range(0, 126), "MPI CIF Own Station Address" },
    { NumberWriter(ChannelSlot::TmoMPICif), { "TmoMPICif", "BupTmoMPICif" }, Range(500, 9999), "MPI CIF Timeout" },
    { NumberWriter(ChannelSlot::OnlyMstMPICif), { "OnlyMstMPICif", "BupOnlyMstMPICif" },
      Code(), "MPI CIF Single Master Flag" },
    { NumberWriter(ChannelSlot::MPIBaudMPICif), { "MPIBaudMPICif", "BupMPIBaudMPICif" },
      Code(), "MPI CIF Baud Rate" },
    { NumberWriter(ChannelSlot::HSAMPICif), { "HSAMPICif", "BupHSAMPICif" },
      Code(), "MPI CIF Highest Station Address" },
    { NumberWriter(ChannelSlot::ConnTypeMPICifNum), { "ConnTypeMPICifNum", "BupConnTypeMPICifNum" },
      Code(), "MPI CIF Connection Type" },
    { NumberWriter(ChannelSlot::ProfileMPICifNum), { "ProfileMPICifNum", "BupProfileMPICifNum" },
      Code(), "MPI CIF Bus Profile" },
    { NumberWriter(ChannelSlot::MPICifSlotTime), { "MPICifSlotTime" }, Range(37, 16383), "MPI CIF Slot Time" },
    { NumberWriter(ChannelSlot::MPICifStatDlyMin), { "MPICifStatDlyMin" },
      Range(1, 1023), "MPI CIF Station Delay Min" },
    { NumberWriter(ChannelSlot::MPICifStatDlyMax), { "MPICifStatDlyMax" },
      Range(11, 1023), "MPI CIF Station Delay Max" },
    { NumberWriter(ChannelSlot::MPICifQuietTime), { "MPICifQuietTime" }, Range(0, 127), "MPI CIF Quit Time" },
    { NumberWriter(ChannelSlot::MPICifSetupTime), { "MPICifSetupTime" }, Range(1, 479), "MPI CIF Setup Time" },
    { NumberWriter(ChannelSlot::MPICifTRTime), { "MPICifTRTime" },
      Range(255, 16777215), "MPI CIF Target Rotation Time" },
    { NumberWriter(ChannelSlot::MPICifGap), { "MPICifGap" }, Range(1, 255), "MPI CIF Gap Factor" },
    { NumberWriter(ChannelSlot::MPICifRetries), { "MPICifRetries" }, Range(0, 7), "MPI CIF Retries" },
    { NumberWriter(ChannelSlot::MPINLProfile), { "MPINLProfile", "MPINLProfileBup" },
      Code(), "MPI/PB Netlink profile" },
    { NumberWriter(ChannelSlot::MPINLTmo), { "MPINLTmo", "MPINLTmoBup" }, Range(500, 9999), "MPINL Timeout" },
    { TextWriter(ChannelSlot::MPINLIPAddrTemp), { "MPINLIPAddrTemp", "MPINLIPAddrTempBup" },
      Code(), "MPI/PB Netlink Temp. IP Address" },
    { TextWriter(ChannelSlot::MPINLIPAddr), { "MPINLIPAddr", "MPINLIPAddrBup" },
      Code(), "MPI/PB Netlink IP Address" },
    { TextWriter(ChannelSlot::MPINLSubnetMask), { "MPINLSubnetMask", "MPINLSubnetMaskBup" },
      Code(), "MPI/PB Netlink Subnet Mask" },
    { TextWriter(ChannelSlot::MPINLGateway), { "MPINLGateway", "MPINLGatewayBup" },
      Code(), "MPI/PB Netlink Gateway Address" },
    { NumberWriter(ChannelSlot::MPINLTCPPort), { "MPINLTCPPort", "MPINLTCPPortBup" },
      Range(1, 65535), "MPINL TCP Port" },
    { NumberWriter(ChannelSlot::MPINLOwnAddrMPI), QuadKeys("MPINLOwnAddr"),
      Range(0, 126), "MPI/PB Netlink Own Station Address" },
    { NumberWriter(ChannelSlot::MPINLSlotTimeMPI), QuadKeys("MPINLSlotTime"),
      Range(37, 16383), "MPI/PB Netlink Slot Time" },
    { NumberWriter(ChannelSlot::MPINLBaudRateMPI), QuadKeys("MPINLBaudRate"),
      Code(), "MPI/PB Netlink Baud Rate" },
    { NumberWriter(ChannelSlot::MPINLHSAMPI), QuadKeys("MPINLHSA"),
      Code(), "MPI/PB Netlink Highest Station Address" },
    { NumberWriter(ChannelSlot::MPINLStatDlyMinMPI), QuadKeys("MPINLStatDlyMin"),
      Range(1, 1023), "MPI/PB Netlink Min Station Delay Time" },
    { NumberWriter(ChannelSlot::MPINLStatDlyMaxMPI), QuadKeys("MPINLStatDlyMax"),
      Range(11, 1023), "MPI/PB Netlink Max Station Delay Time" },
    { NumberWriter(ChannelSlot::MPINLQuietTimeMPI), QuadKeys("MPINLQuietTime"),
      Range(0, 127), "MPI/PB Netlink Quite Time" },
    { NumberWriter(ChannelSlot::MPINLSetupTimeMPI), QuadKeys("MPINLSetupTime"),
      Range(1, 479), "MPI/PB Netlink Setup Time" },
    { NumberWriter(ChannelSlot::MPINLTRTimeMPI), QuadKeys("MPINLTRTime"),
      Range(255, 16777215), "MPI/PB Netlink Target Rotation Time" },
    { NumberWriter(ChannelSlot::MPINLGapMPI), QuadKeys("MPINLGap"),
      Range(1, 255), "MPI/PB Netlink Gap Factor" },
    { NumberWriter(ChannelSlot::MPINLRetriesMPI), QuadKeys("MPINLRetries"),
      Range(0, 7), "MPI/PB Netlink Retries" },
    { NumberWriter(ChannelSlot::TmoTCP), { "TmoTCP", "BupTmoTCP" }, Range(0, 60000), "TCP/IP Timeout" },
    { NumberWriter(ChannelSlot::ConnTypeTCPNum), { "ConnTypeTCPNum", "BupConnTypeTCPNum" },
      Code(), "S7 TCP/IP Connection Type" },
    { NumberWriter(ChannelSlot::TCPMaxGap), { "TCPMaxGap" }, Range(0, 255), "TCP/IP Max Gap" },
    { NumberWriter(ChannelSlot::TCPOptimizedNum), { "TCPOptimizedNum" }, Range(0, 1), "TCP/IP Optimized Flag" },
    { NumberWriter(ChannelSlot::PCCPProtocolNum), { "PCCPProtocolNum", "PCCPProtocolNumBup" },
      Range(0, 1), "PCCP Protocol" },
    { TextWriter(ChannelSlot::PCCPAccessPoint), { "PCCPAccessPoint", "PCCPAccessPointBup" },
      Code(), "PC/CP Access Point" },
    { NumberWriter(ChannelSlot::PCCPTimeout), { "PCCPTimeout", "PCCPTimeoutBup" },
      Range(1000, 30000), "PCCP Timeout" },
    { NumberWriter(ChannelSlot::PCCPConnTypeNum), { "PCCPConnTypeNum", "PCCPConnTypeNumBup" },
      Code(), "PC/CP Connection Type" },
    { NumberWriter(ChannelSlot::S5TCPTimeout), { "S5TCPTimeout", "S5TCPTimeoutBup" },
      Range(0, 60000), "S5TCP Timeout" },
    { NumberWriter(ChannelSlot::BoardFMSCif), { "BoardFMSCif", "BupBoardFMSCif" }, Code(), "FMS/CIF board number" },
    { NumberWriter(ChannelSlot::TmoFMSCif), { "TmoFMSCif", "BupTmoFMSCif" },
      Range(500, 19999), "FMS-serial Timeout" },
    { NumberWriter(ChannelSlot::PPINLType), { "PPINLType" }, Range(0, 1), "PPI NetLink Type" },
    { NumberWriter(ChannelSlot::PPINLTmo), { "PPINLTmo", "PPINLTmoBup" }, Range(500, 9999), "PPI NetLink Timeout" },
    { TextWriter(ChannelSlot::PPINLIPAddrTemp), { "PPINLIPAddrTemp", "PPINLIPAddrTempBup" },
      Code(), "PPI Netlink Temp. IP Address" },
    { TextWriter(ChannelSlot::PPINLIPAddr), { "PPINLIPAddr", "PPINLIPAddrBup" }, Code(), "PPI Netlink IP Address" },
    { TextWriter(ChannelSlot::PPINLSubnetMask), { "PPINLSubnetMask", "PPINLSubnetMaskBup" },
      Code(), "PPI Netlink Subnet Mask" },
    { TextWriter(ChannelSlot::PPINLGateway), { "PPINLGateway", "PPINLGatewayBup" },
      Code(), "PPI Netlink Gateway Address" },
    { NumberWriter(ChannelSlot::PPINLTCPPort), { "PPINLTCPPort", "PPINLTCPPortBup" },
      Range(1, 65535), "PPINL TCP Port" },
    { NumberWriter(ChannelSlot::PPINLOwnAddr), { "PPINLOwnAddr", "PPINLOwnAddrBup" },
      Range(0, 126), "PPI Netlink Own Station Address" },
    { NumberWriter(ChannelSlot::PPINLSlotTime), { "PPINLSlotTime", "PPINLSlotTimeBup" },
      Range(100, 415), "PPI Netlink Slot Time" },
    { NumberWriter(ChannelSlot::PPINLBaudRate), { "PPINLBaudRate", "PPINLBaudRateBup" },
      Code(), "PPI Netlink Baud Rate" },
    { NumberWriter(ChannelSlot::PPINLHSA), { "PPINLHSA", "PPINLHSABup" },
      Code(), "PPI Netlink Highest Station Address" },
    { NumberWriter(ChannelSlot::PPINLStatDlyMin), { "PPINLStatDlyMin", "PPINLStatDlyMinBup" },
      Range(20, 30), "PPI Netlink Min Station Delay Time" },
    { NumberWriter(ChannelSlot::PPINLStatDlyMax), { "PPINLStatDlyMax", "PPINLStatDlyMaxBup" },
      Range(60, 100), "PPI Netlink Max Station Delay Time" },
    { NumberWriter(ChannelSlot::PPINLQuietTime), { "PPINLQuietTime", "PPINLQuietTimeBup" },
      Range(0, 100), "PPI Netlink Quite Time" },
    { NumberWriter(ChannelSlot::PPINLSetupTime), { "PPINLSetupTime", "PPINLSetupTimeBup" },
      Range(1, 100), "PPI Netlink Setup Time" },
    { NumberWriter(ChannelSlot::PPINLTRTime), { "PPINLTRTime", "PPINLTRTimeBup" },
      Range(255, 100000), "PPI Netlink Target Rotation Time" },
    { NumberWriter(ChannelSlot::PPINLGap), { "PPINLGap", "PPINLGapBup" }, Range(1, 100), "PPI Netlink Gap Factor" },
    { NumberWriter(ChannelSlot::PPINLRetries), { "PPINLRetries", "PPINLRetriesBup" },
      Range(1, 10), "PPI Netlink Retries" },
    { NumberWriter(ChannelSlot::BoardDPCifX), { "BoardDPCifX", "BupBoardDPCifX" }, Code(), "DP CIFX board number" },
    { NumberWriter(ChannelSlot::TmoDPCifX), { "TmoDPCifX", "BupTmoDPCifX" }, Range(500, 19999), "DP CifX Timeout" },
    { NumberWriter(ChannelSlot::BusStartupDPCifX), { "BusStartupDPCifX", "BupBusStartupDPCifX" },
      Range(0, 1), "DP CifX Bus Startup Mode" },
    { NumberWriter(ChannelSlot::BoardPNCifX), { "BoardPNCifX", "BupBoardPNCifX" }, Code(), "PN CIFX board number" },
    { NumberWriter(ChannelSlot::TmoPNCifX), { "TmoPNCifX", "BupTmoPNCifX" }, Range(500, 19999), "PN CifX Timeout" },
    { NumberWriter(ChannelSlot::BusStartupPNCifX), { "BusStartupPNCifX", "BupBusStartupPNCifX" },
      Range(0, 1), "PN CifX Bus Startup Mode" },
    { NumberWriter(ChannelSlot::BoardCCCifX), { "BoardCCCifX", "BupBoardCCCifX" },
      Code(), "CC-Link CIFX board number" },
    { NumberWriter(ChannelSlot::TmoCCCifX), { "TmoCCCifX", "BupTmoCCCifX" },
      Range(500, 19999), "CC-Link CifX Timeout" },
    { NumberWriter(ChannelSlot::BusStartupCCCifX), { "BusStartupCCCifX", "BupBusStartupCCCifX" },
      Range(0, 1), "CC-Link CifX Bus Startup Mode" },
    { NumberWriter(ChannelSlot::BoardDNCifX), { "BoardDNCifX", "BupBoardDNCifX" },
      Code(), "DeviceNet CIFX board number" },
    { NumberWriter(ChannelSlot::TmoDNCifX), { "TmoDNCifX", "BupTmoDNCifX" },
      Range(500, 19999), "DeviceNet CifX Timeout" },
    { NumberWriter(ChannelSlot::BusStartupDNCifX), { "BusStartupDNCifX", "BupBusStartupDNCifX" },
      Range(0, 1), "DeviceNet CifX Bus Startup Mode" },
};

// Writes a value through the row's writer: a number, or for a text writer
// the number as text.
BOOL Write(CChannelCfgDlg& pane, const WriterRow& row, int nValue)
{
    // Going through one function lets the tests use the same numbers for every row. A text
    // parameter simply receives "7001" where a number parameter receives 7001, and no row needs a
    // well-formed address because the fake server gives the answer it was told to give.
    if (!row.writer.bText)
        return pane.WriteParam(row.writer.slot, nValue);
    // The temporary string lives until the call returns, which is long enough for the pointer
    // handed over here.
    return pane.WriteParamText(row.writer.slot, std::to_string(nValue).c_str());
}

VARTYPE ValueType(const WriterRow& row)
{
    // The variant type is part of what the driver is sent: a number must arrive as a 32-bit
    // integer and a text as a BSTR, even where both would read the same as text.
    return row.writer.bText ? VT_BSTR : VT_I4;
}

// Adds one shortcut to the channel pane fixture for the tests that only ask which key went out
// last.
class Writers : public ChannelPaneTest {
protected:
    // Gives the first name of the latest property call, or an empty string when there is no call
    // or it carried no name. It looks at the whole record, so after a write that sent nothing it
    // still returns the key of the call before. Tests that rely on it must therefore write a value
    // the member does not already hold.
    std::string SentKey()
    {
        // Kept in a local because the next line asks it several times; the emptiness checks must
        // come before back() and names[0], which are undefined on an empty vector.
        std::vector<FakeCall> calls = SetCalls();
        return calls.empty() || calls.back().names.empty() ? "" : calls.back().names[0];
    }
};

}

// The values written are none the server holds by default. The
// fragmented-polling flag holds 0 or 1 and takes those.
TEST_F(Writers, SendOnceKeepRefusedValuesOutAndSendNothingLocally)
{
    // One pane serves all rows, so whatever a row leaves behind is still there for the next one.
    // That is why each pass sets the profile and clears the recorded calls before it counts
    // anything.
    CChannelCfgDlg& pane = Pane();
    for (const WriterRow& row : kWriters) {
        SCOPED_TRACE(row.keys[0]);
        // Big numbers would not do for this flag. It would store 7001 as 1, and since a write is
        // compared as given with the stored 1, writing 7001 again would be sent a second time.
        // With 1 and 0 the stored value equals the written one.
        bool bFlag = row.keys[0] == "TCPOptimizedNum";
        // The rows with four keys send keys[0] only under profile 0. The row for MPINLProfile
        // itself leaves 7002 in that member, so without this reset the bus parameters after it
        // would go out under their PROFIBUS keys.
        pane.SetParam(ChannelSlot::MPINLProfile, 0, FALSE);
        int nWritten = bFlag ? 1 : 7001;
        int nRefused = bFlag ? 0 : 7002;
        // Comes after the profile is set and before the first write, so that the counts of 1 and 3
        // below are those of this row alone.
        fake.ClearCalls();
        // The answer has to be queued before the write, since the write calls the driver and reads
        // the result at once.
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        EXPECT_TRUE(Write(pane, row, nWritten));
        // An ASSERT rather than an EXPECT, because the next line takes element 0. If it fails, the
        // test ends here and the remaining rows are not run.
        ASSERT_EQ(SetCalls().size(), 1u);
        FakeCall call = SetCalls()[0];
        EXPECT_EQ(call.ids, std::vector<long>{ channelId });
        // Comparing the whole list also proves that a write carries one property, not the primary
        // and the backup together.
        EXPECT_EQ(call.names, Strings{ row.keys[0] });
        EXPECT_EQ(call.nameTypes, std::vector<VARTYPE>{ VT_BSTR });
        // The type is checked next to the text because the text alone cannot tell the two kinds
        // apart: both a number and a string show as "7001".
        EXPECT_EQ(call.values[0].vt, ValueType(row));
        EXPECT_EQ(call.values[0].text, std::to_string(nWritten));

        // No answer is queued for this one. The writer must compare with the stored value first,
        // find it equal and return TRUE without a call, so the count stays at 1.
        EXPECT_TRUE(Write(pane, row, nWritten));
        EXPECT_EQ(SetCalls().size(), 1u) << "the value it holds is not sent";

        // A refused value stays out of the pane, so the same value goes again.
        for (int i = 0; i < 2; ++i) {
            // Each pass needs its own refusal, as one queued failure serves one call.
            fake.FailNext(DriverMethod::SetProperty, KVB_E_TCP_TIMEOUT_RANGE);
            // Queued ahead of the write because the message box opens inside it; the button must
            // be known by then.
            boxes.Answer(IDOK);
            EXPECT_FALSE(Write(pane, row, nRefused));
            // back() is the box of this very write, since the boxes of earlier rows and passes
            // stay in the list.
            EXPECT_EQ(boxes.Texts().back(), row.report.Text());
            // A writer with a fixed message of its own shows a plain box, while one that shows the
            // driver's text, with or without bounds, adds the exclamation icon. The casts give
            // both branches the type of the recorded value.
            EXPECT_EQ(boxes.Boxes().back().type, row.report.form == Report::BOX
                                                     ? static_cast<UINT>(MB_OK)
                                                     : static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
        }
        // One accepted write and two refused ones make 3. Had the first refusal left 7002 in the
        // pane, the second pass would have counted as unchanged and the total would be 2.
        EXPECT_EQ(SetCalls().size(), 3u);

        // In local-edit mode the same value that was just refused is taken without asking the
        // driver, so neither an answer nor a box is queued here.
        Doc().m_bLocalEdit = 1;
        EXPECT_TRUE(Write(pane, row, nRefused));
        // The document outlives the row, so the mode must be switched off before the next one,
        // whose first write has to reach the driver.
        Doc().m_bLocalEdit = 0;
        // This write proves that the local one was stored: the value is now held and goes nowhere.
        // If the local write had only returned TRUE and kept nothing, a fourth call would appear.
        EXPECT_TRUE(Write(pane, row, nRefused));
        EXPECT_EQ(SetCalls().size(), 3u) << "kept locally, then held";
    }
}

TEST_F(Writers, TakeTheKeyOfTheEditedSetAndOfItsProfile)
{
    // Checks the choice of key alone; results and counts are left to the test above. Each write
    // uses a number of its own, so that it differs from what the member holds and really produces
    // a call for SentKey() to find.
    CChannelCfgDlg& pane = Pane();
    for (const WriterRow& row : kWriters) {
        SCOPED_TRACE(row.keys[0]);
        pane.SetParam(ChannelSlot::MPINLProfile, 0, FALSE);
        // The backup's profile needs the reset as well, because every row with four keys ends with
        // it at 1. Left so, the next such row would send keys[3] where keys[1] is expected.
        pane.SetParam(ChannelSlot::MPINLProfile, 0, TRUE);
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        // 1 makes the backup set the edited one. The writers take no set as an argument, unlike
        // the setters, and read this member instead.
        pane.m_nEditedSet = 1;
        Write(pane, row, 7005);
        // A parameter with one key uses it for either set; with two or four keys the backup stands
        // at index 1, the four-key rows being at profile 0 here.
        EXPECT_EQ(SentKey(), row.keys.size() == 1 ? row.keys[0] : row.keys[1]);
        // Must stand before the continue and before the profile loop, which expects the primary's
        // PROFIBUS key.
        pane.m_nEditedSet = 0;
        if (row.keys.size() != 4)
            continue;
        // An MPI/PB NetLink bus parameter: the PROFIBUS key for any profile but 0.
        for (int nProfile : { 1, 3 }) {
            // Straight into the member: the page takes no profile but 0 and 1.
            pane.m_nMPINLProfile = nProfile;
            fake.Next(DriverMethod::SetProperty).Answer(S_OK);
            // Gives 7011 and then 7013. With one number for both, the second write would find it
            // already held and send nothing, and SentKey() would go on showing the key of the
            // first, so profile 3 would pass untested.
            Write(pane, row, 7010 + nProfile);
            EXPECT_EQ(SentKey(), row.keys[2]) << "profile " << nProfile;
        }
        // With the backup set edited and its own profile at 1, both marks apply and the key is the
        // last one, for example MPINLGapPBBup.
        pane.m_nMPINLProfileBup = 1;
        pane.m_nEditedSet = 1;
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        Write(pane, row, 7020);
        EXPECT_EQ(SentKey(), row.keys[3]);
        pane.m_nEditedSet = 0;
        // The primary goes back to 0 while the backup's profile is still 1. Getting keys[0]
        // afterwards shows that the primary's key follows the primary's profile alone, and that
        // MPI returns once the profile does.
        pane.SetParam(ChannelSlot::MPINLProfile, 0, FALSE);
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        // 7021 differs from anything the MPI member has been given in this row, so the write
        // cannot be dropped as unchanged.
        Write(pane, row, 7021);
        EXPECT_EQ(SentKey(), row.keys[0]);
    }
}

// A key whose BSTR cannot be made: the writer says so and answers FALSE, so
// that its page puts the field back; nothing is sent or kept.
TEST_F(Writers, ReportAKeyThatCannotBeMadeAsNotWritten)
{
    // The failure happens before the driver is reached, so no answer is queued for the first
    // write, only a button for its box.
    CChannelCfgDlg& pane = Pane();
    for (const WriterRow& row : kWriters) {
        SCOPED_TRACE(row.keys[0]);
        pane.SetParam(ChannelSlot::MPINLProfile, 0, FALSE);
        fake.ClearCalls();
        boxes.Answer(IDOK);
        {
            // The failure is tied to the text of this key and lasts as long as the object. The
            // inner block ends it before the second write, which needs to make the same BSTR.
            BstrFailure failure(row.keys[0].c_str());
            EXPECT_FALSE(Write(pane, row, 7001));
        }
        // This message uses the row's label, not the key and not the refusal text, and it is a
        // plain box for every form of report.
        EXPECT_EQ(boxes.Texts().back(), std::string("Error creating bstring for ") + row.pszLabel);
        EXPECT_EQ(boxes.Boxes().back().type, static_cast<UINT>(MB_OK));
        EXPECT_TRUE(SetCalls().empty());
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        // Writing the very same value again is the proof: if the failed attempt had stored 7001,
        // this write would count as unchanged and the number of calls would stay at 0.
        EXPECT_TRUE(Write(pane, row, 7001));
        EXPECT_EQ(SetCalls().size(), 1u) << "the value was not kept";
    }
}

TEST_F(ChannelPaneTest, ATextWriterWhoseValueCannotBeMadeReportsItAsNotWritten)
{
    // A copy taken beforehand, so the final check holds whatever text the gateway starts with.
    CString strOld = Pane().m_strPPINLGateway;
    boxes.Answer(IDOK);
    {
        // Here the value fails and not the key, so the writer gets past making the key first or
        // last and still has to report the whole write as not done. The message is the same one a
        // failed key gives.
        BstrFailure failure("10.1.1.1");
        EXPECT_FALSE(Pane().WriteParamText(ChannelSlot::PPINLGateway, "10.1.1.1"));
    }
    // The full list is compared, which also rules out a second box.
    EXPECT_EQ(boxes.Texts(), Strings{ "Error creating bstring for PPI Netlink Gateway Address" });
    EXPECT_TRUE(SetCalls().empty());
    EXPECT_STREQ(Pane().m_strPPINLGateway, strOld);
}

namespace {

// Pairs a call of the setter with the members it may write to, for the parameters held as int.
struct SetterRow {
    const char* pszName;
    // A plain function pointer is enough because the lambdas capture nothing. All rows take both
    // selectors so that the test can call them alike; a row ignores those its parameter does not
    // have.
    void (*pfnSet)(C& pane, int nValue, BOOL bPB, BOOL bBackup);
    // Pointers to members, ordered like the keys above: primary, backup, PROFIBUS primary,
    // PROFIBUS backup. The index is 1 for the backup plus 2 for PROFIBUS, so a row with its
    // members in another order fails even though the pane is right.
    std::vector<int C::*> members;  // in slot order
};

// In the rows with four members the arguments change places: the lambda receives PROFIBUS before
// backup, while SetParam takes the backup first and PROFIBUS last. TCPOptimizedNum has no row
// because it would store the test's 7 as 1; it has a test of its own further down. PPINLType
// passes the backup selector on although it has one member, which shows that SetParam leaves the
// selector without effect there.
const SetterRow kSetters[] = {
    { "PortPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PortPPI, value, bBackup); },
      { &C::m_nPortPPI, &C::m_nBupPortPPI } },
    { "BaudPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BaudPPI, value, bBackup); },
      { &C::m_nBaudPPI, &C::m_nBupBaudPPI } },
    { "TmoPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::TmoPPI, value, bBackup); },
      { &C::m_nTmoPPI, &C::m_nBupTmoPPI } },
    { "SMTypePPI",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::SMTypePPI, value, bBackup); },
      { &C::m_nSMTypePPI, &C::m_nBupSMTypePPI } },
    { "SMDBPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::SMDBPPI, value, bBackup); },
      { &C::m_nSMDBPPI, &C::m_nBupSMDBPPI } },
    { "SMBasePPI",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::SMBasePPI, value, bBackup); },
      { &C::m_nSMBasePPI, &C::m_nBupSMBasePPI } },
    { "SMLenPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::SMLenPPI, value, bBackup); },
      { &C::m_nSMLenPPI, &C::m_nBupSMLenPPI } },
    { "VSTypePPI",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::VSTypePPI, value, bBackup); },
      { &C::m_nVSTypePPI, &C::m_nBupVSTypePPI } },
    { "VSDBPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::VSDBPPI, value, bBackup); },
      { &C::m_nVSDBPPI, &C::m_nBupVSDBPPI } },
    { "VSBasePPI",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::VSBasePPI, value, bBackup); },
      { &C::m_nVSBasePPI, &C::m_nBupVSBasePPI } },
    { "VSLenPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::VSLenPPI, value, bBackup); },
      { &C::m_nVSLenPPI, &C::m_nBupVSLenPPI } },
    { "PortMPISer",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PortMPISer, value, bBackup); },
      { &C::m_nPortMPISer, &C::m_nBupPortMPISer } },
    { "MinBaudMPISer",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::MinBaudMPISer, value, bBackup); },
      { &C::m_nMinBaudMPISer, &C::m_nBupMinBaudMPISer } },
    { "MaxBaudMPISer",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::MaxBaudMPISer, value, bBackup); },
      { &C::m_nMaxBaudMPISer, &C::m_nBupMaxBaudMPISer } },
    { "OwnAddrMPISer",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::OwnAddrMPISer, value, bBackup); },
      { &C::m_nOwnAddrMPISer, &C::m_nBupOwnAddrMPISer } },
    { "TmoMPISer",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::TmoMPISer, value, bBackup); },
      { &C::m_nTmoMPISer, &C::m_nBupTmoMPISer } },
    { "OnlyMstMPISer",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::OnlyMstMPISer, value, bBackup); },
      { &C::m_nOnlyMstMPISer, &C::m_nBupOnlyMstMPISer } },
    { "MPIBaudMPISer",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::MPIBaudMPISer, value, bBackup); },
      { &C::m_nMPIBaudMPISer, &C::m_nBupMPIBaudMPISer } },
    { "HSAMPISer",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::HSAMPISer, value, bBackup); },
      { &C::m_nHSAMPISer, &C::m_nBupHSAMPISer } },
    { "BoardMPICif",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BoardMPICif, value, bBackup); },
      { &C::m_nBoardMPICif, &C::m_nBupBoardMPICif } },
    { "OwnAddrMPICif",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::OwnAddrMPICif, value, bBackup); },
      { &C::m_nOwnAddrMPICif, &C::m_nBupOwnAddrMPICif } },
    { "TmoMPICif",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::TmoMPICif, value, bBackup); },
      { &C::m_nTmoMPICif, &C::m_nBupTmoMPICif } },
    { "OnlyMstMPICif",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::OnlyMstMPICif, value, bBackup); },
      { &C::m_nOnlyMstMPICif, &C::m_nBupOnlyMstMPICif } },
    { "MPIBaudMPICif",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::MPIBaudMPICif, value, bBackup); },
      { &C::m_nMPIBaudMPICif, &C::m_nBupMPIBaudMPICif } },
    { "HSAMPICif",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::HSAMPICif, value, bBackup); },
      { &C::m_nHSAMPICif, &C::m_nBupHSAMPICif } },
    { "ConnTypeMPICifNum",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::ConnTypeMPICifNum, value, bBackup); },
      { &C::m_nConnTypeMPICifNum, &C::m_nBupConnTypeMPICifNum } },
    { "ProfileMPICifNum",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::ProfileMPICifNum, value, bBackup); },
      { &C::m_nProfileMPICifNum, &C::m_nBupProfileMPICifNum } },
    { "MPICifSlotTime", [](C& pane, int value, BOOL, BOOL) { pane.SetParam(ChannelSlot::MPICifSlotTime, value); },
      { &C::m_nMPICifSlotTime } },
    { "MPICifStatDlyMin", [](C& pane, int value, BOOL, BOOL) { pane.SetParam(ChannelSlot::MPICifStatDlyMin, value); },
      { &C::m_nMPICifStatDlyMin } },
    { "MPICifStatDlyMax", [](C& pane, int value, BOOL, BOOL) { pane.SetParam(ChannelSlot::MPICifStatDlyMax, value); },
      { &C::m_nMPICifStatDlyMax } },
    { "MPICifQuietTime", [](C& pane, int value, BOOL, BOOL) { pane.SetParam(ChannelSlot::MPICifQuietTime, value); },
      { &C::m_nMPICifQuietTime } },
    { "MPICifSetupTime", [](C& pane, int value, BOOL, BOOL) { pane.SetParam(ChannelSlot::MPICifSetupTime, value); },
      { &C::m_nMPICifSetupTime } },
    { "MPICifTRTime", [](C& pane, int value, BOOL, BOOL) { pane.SetParam(ChannelSlot::MPICifTRTime, value); },
      { &C::m_nMPICifTRTime } },
    { "MPICifGap", [](C& pane, int value, BOOL, BOOL) { pane.SetParam(ChannelSlot::MPICifGap, value); },
      { &C::m_nMPICifGap } },
    { "MPICifRetries", [](C& pane, int value, BOOL, BOOL) { pane.SetParam(ChannelSlot::MPICifRetries, value); },
      { &C::m_nMPICifRetries } },
    { "MPINLAdapter",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::MPINLAdapter, value, bBackup); },
      { &C::m_nMPINLAdapter, &C::m_nMPINLAdapterBup } },
    { "MPINLProfile",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::MPINLProfile, value, bBackup); },
      { &C::m_nMPINLProfile, &C::m_nMPINLProfileBup } },
    { "MPINLTmo", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::MPINLTmo, value, bBackup); },
      { &C::m_nMPINLTmo, &C::m_nMPINLTmoBup } },
    { "MPINLTCPPort",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::MPINLTCPPort, value, bBackup); },
      { &C::m_nMPINLTCPPort, &C::m_nMPINLTCPPortBup } },
    { "MPINLOwnAddr", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLOwnAddrMPI, v, b, pb); },
      { &C::m_nMPINLOwnAddrMPI, &C::m_nMPINLOwnAddrMPIBup, &C::m_nMPINLOwnAddrPB, &C::m_nMPINLOwnAddrPBBup } },
    { "MPINLSlotTime", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLSlotTimeMPI, v, b, pb); },
      { &C::m_nMPINLSlotTimeMPI, &C::m_nMPINLSlotTimeMPIBup, &C::m_nMPINLSlotTimePB, &C::m_nMPINLSlotTimePBBup } },
    { "MPINLBaudRate", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLBaudRateMPI, v, b, pb); },
      { &C::m_nMPINLBaudRateMPI, &C::m_nMPINLBaudRateMPIBup, &C::m_nMPINLBaudRatePB, &C::m_nMPINLBaudRatePBBup } },
    { "MPINLHSA", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLHSAMPI, v, b, pb); },
      { &C::m_nMPINLHSAMPI, &C::m_nMPINLHSAMPIBup, &C::m_nMPINLHSAPB, &C::m_nMPINLHSAPBBup } },
    { "MPINLStatDlyMin", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLStatDlyMinMPI, v, b, pb); },
      { &C::m_nMPINLStatDlyMinMPI, &C::m_nMPINLStatDlyMinMPIBup,
        &C::m_nMPINLStatDlyMinPB, &C::m_nMPINLStatDlyMinPBBup } },
    { "MPINLStatDlyMax", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLStatDlyMaxMPI, v, b, pb); },
      { &C::m_nMPINLStatDlyMaxMPI, &C::m_nMPINLStatDlyMaxMPIBup,
        &C::m_nMPINLStatDlyMaxPB, &C::m_nMPINLStatDlyMaxPBBup } },
    { "MPINLQuietTime", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLQuietTimeMPI, v, b, pb); },
      { &C::m_nMPINLQuietTimeMPI, &C::m_nMPINLQuietTimeMPIBup, &C::m_nMPINLQuietTimePB, &C::m_nMPINLQuietTimePBBup } },
    { "MPINLSetupTime", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLSetupTimeMPI, v, b, pb); },
      { &C::m_nMPINLSetupTimeMPI, &C::m_nMPINLSetupTimeMPIBup, &C::m_nMPINLSetupTimePB, &C::m_nMPINLSetupTimePBBup } },
    { "MPINLTRTime", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLTRTimeMPI, v, b, pb); },
      { &C::m_nMPINLTRTimeMPI, &C::m_nMPINLTRTimeMPIBup, &C::m_nMPINLTRTimePB, &C::m_nMPINLTRTimePBBup } },
    { "MPINLGap", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLGapMPI, v, b, pb); },
      { &C::m_nMPINLGapMPI, &C::m_nMPINLGapMPIBup, &C::m_nMPINLGapPB, &C::m_nMPINLGapPBBup } },
    { "MPINLRetries", [](C& p, int v, BOOL pb, BOOL b) { p.SetParam(ChannelSlot::MPINLRetriesMPI, v, b, pb); },
      { &C::m_nMPINLRetriesMPI, &C::m_nMPINLRetriesMPIBup, &C::m_nMPINLRetriesPB, &C::m_nMPINLRetriesPBBup } },
    { "TmoTCP", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::TmoTCP, value, bBackup); },
      { &C::m_nTmoTCP, &C::m_nBupTmoTCP } },
    { "ConnTypeTCPNum",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::ConnTypeTCPNum, value, bBackup); },
      { &C::m_nConnTypeTCPNum, &C::m_nBupConnTypeTCPNum } },
    { "TCPMaxGap", [](C& pane, int value, BOOL, BOOL) { pane.SetParam(ChannelSlot::TCPMaxGap, value); },
      { &C::m_nTCPMaxGap } },
    { "PCCPProtocolNum",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PCCPProtocolNum, value, bBackup); },
      { &C::m_nPCCPProtocolNum, &C::m_nPCCPProtocolNumBup } },
    { "PCCPTimeout",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PCCPTimeout, value, bBackup); },
      { &C::m_nPCCPTimeout, &C::m_nPCCPTimeoutBup } },
    { "PCCPConnTypeNum",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PCCPConnTypeNum, value, bBackup); },
      { &C::m_nPCCPConnTypeNum, &C::m_nPCCPConnTypeNumBup } },
    { "S5TCPTimeout",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::S5TCPTimeout, value, bBackup); },
      { &C::m_nS5TCPTimeout, &C::m_nS5TCPTimeoutBup } },
    { "BoardFMSCif",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BoardFMSCif, value, bBackup); },
      { &C::m_nBoardFMSCif, &C::m_nBupBoardFMSCif } },
    { "TmoFMSCif",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::TmoFMSCif, value, bBackup); },
      { &C::m_nTmoFMSCif, &C::m_nBupTmoFMSCif } },
    { "PPINLType",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLType, value, bBackup); },
      { &C::m_nPPINLType } },
    { "PPINLTmo", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLTmo, value, bBackup); },
      { &C::m_nPPINLTmo, &C::m_nPPINLTmoBup } },
    { "PPINLTCPPort",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLTCPPort, value, bBackup); },
      { &C::m_nPPINLTCPPort, &C::m_nPPINLTCPPortBup } },
    { "PPINLOwnAddr",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLOwnAddr, value, bBackup); },
      { &C::m_nPPINLOwnAddr, &C::m_nPPINLOwnAddrBup } },
    { "PPINLSlotTime",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLSlotTime, value, bBackup); },
      { &C::m_nPPINLSlotTime, &C::m_nPPINLSlotTimeBup } },
    { "PPINLBaudRate",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLBaudRate, value, bBackup); },
      { &C::m_nPPINLBaudRate, &C::m_nPPINLBaudRateBup } },
    { "PPINLHSA", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLHSA, value, bBackup); },
      { &C::m_nPPINLHSA, &C::m_nPPINLHSABup } },
    { "PPINLStatDlyMin",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLStatDlyMin, value, bBackup); },
      { &C::m_nPPINLStatDlyMin, &C::m_nPPINLStatDlyMinBup } },
    { "PPINLStatDlyMax",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLStatDlyMax, value, bBackup); },
      { &C::m_nPPINLStatDlyMax, &C::m_nPPINLStatDlyMaxBup } },
    { "PPINLQuietTime",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLQuietTime, value, bBackup); },
      { &C::m_nPPINLQuietTime, &C::m_nPPINLQuietTimeBup } },
    { "PPINLSetupTime",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLSetupTime, value, bBackup); },
      { &C::m_nPPINLSetupTime, &C::m_nPPINLSetupTimeBup } },
    { "PPINLTRTime",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLTRTime, value, bBackup); },
      { &C::m_nPPINLTRTime, &C::m_nPPINLTRTimeBup } },
    { "PPINLGap", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLGap, value, bBackup); },
      { &C::m_nPPINLGap, &C::m_nPPINLGapBup } },
    { "PPINLRetries",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::PPINLRetries, value, bBackup); },
      { &C::m_nPPINLRetries, &C::m_nPPINLRetriesBup } },
    { "BoardDPCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BoardDPCifX, value, bBackup); },
      { &C::m_nBoardDPCifX, &C::m_nBupBoardDPCifX } },
    { "TmoDPCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::TmoDPCifX, value, bBackup); },
      { &C::m_nTmoDPCifX, &C::m_nBupTmoDPCifX } },
    { "BusStartupDPCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BusStartupDPCifX, value, bBackup); },
      { &C::m_nBusStartupDPCifX, &C::m_nBupBusStartupDPCifX } },
    { "BoardPNCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BoardPNCifX, value, bBackup); },
      { &C::m_nBoardPNCifX, &C::m_nBupBoardPNCifX } },
    { "TmoPNCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::TmoPNCifX, value, bBackup); },
      { &C::m_nTmoPNCifX, &C::m_nBupTmoPNCifX } },
    { "BusStartupPNCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BusStartupPNCifX, value, bBackup); },
      { &C::m_nBusStartupPNCifX, &C::m_nBupBusStartupPNCifX } },
    { "BoardCCCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BoardCCCifX, value, bBackup); },
      { &C::m_nBoardCCCifX, &C::m_nBupBoardCCCifX } },
    { "TmoCCCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::TmoCCCifX, value, bBackup); },
      { &C::m_nTmoCCCifX, &C::m_nBupTmoCCCifX } },
    { "BusStartupCCCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BusStartupCCCifX, value, bBackup); },
      { &C::m_nBusStartupCCCifX, &C::m_nBupBusStartupCCCifX } },
    { "BoardDNCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BoardDNCifX, value, bBackup); },
      { &C::m_nBoardDNCifX, &C::m_nBupBoardDNCifX } },
    { "TmoDNCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::TmoDNCifX, value, bBackup); },
      { &C::m_nTmoDNCifX, &C::m_nBupTmoDNCifX } },
    { "BusStartupDNCifX",
      [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetParam(ChannelSlot::BusStartupDNCifX, value, bBackup); },
      { &C::m_nBusStartupDNCifX, &C::m_nBupBusStartupDNCifX } },
};

}

// Any selector but 0 counts as set; a single has one member for every selector.
TEST_F(ChannelPaneTest, SettersStoreIntoTheMemberTheirSelectorsName)
{
    // For every row the four combinations of selectors are tried, and all members are looked at
    // after each, not just the one that should change.
    CChannelCfgDlg& pane = Pane();
    // Only the storing counts here: the pages, which check what they are
    // handed, are taken out of the pane's reach meanwhile.
    CChannelWayPage* pages[C::PAGE_ROLE_COUNT][2];
    // The pointers are saved first, as the next line overwrites them. The local array has the
    // dimensions of the pane's own, so one size fits all the copies.
    std::memcpy(pages, pane.m_pPages, sizeof(pages));
    // Zero bytes make null pointers on this platform, so the pane finds no page to hand the value
    // to. A page could otherwise replace a value such as 7 that it does not accept.
    std::memset(pane.m_pPages, 0, sizeof(pages));
    for (const SetterRow& row : kSetters) {
        // 2 stands for a set selector instead of TRUE, so code that compares with TRUE or uses the
        // selector directly as an index is caught.
        for (int nPB : { 0, 2 }) {
            for (int nBackup : { 0, 2 }) {
                SCOPED_TRACE(std::string(row.pszName) + " PB " + std::to_string(nPB) + ", backup "
                             + std::to_string(nBackup));
                // All members start from a value that is not the one stored. This has to be redone
                // for each combination, because the one before left a 7 behind.
                for (int C::*member : row.members)
                    pane.*member = -5;
                row.pfnSet(pane, 7, nPB, nBackup);
                // Works out the expected index from the number of members. With both selectors
                // set, four members give 1 + 2 = 3, two give 1 because PROFIBUS does not count,
                // and one gives 0.
                size_t nChosen = 0;
                if (row.members.size() >= 2 && nBackup)
                    nChosen += 1;
                // Only a bus parameter of the MPI/PB NetLink has a PROFIBUS half; for the rest
                // this selector must change nothing.
                if (row.members.size() == 4 && nPB)
                    nChosen += 2;
                // The chosen member must hold 7 and each of the others still -5, so a value stored
                // in two places fails as surely as one stored in the wrong place.
                for (size_t i = 0; i < row.members.size(); ++i)
                    EXPECT_EQ(pane.*row.members[i], i == nChosen ? 7 : -5);
            }
        }
    }
    // The pages must be back before the pane is used or taken down further. The loop holds only
    // EXPECT checks, which do not leave the function; an ASSERT added there would skip this line
    // on failure.
    std::memcpy(pane.m_pPages, pages, sizeof(pages));
    // Setters bring values into the pane and never send them back to the driver, for any row and
    // any selector.
    EXPECT_TRUE(SetCalls().empty());
}

namespace {

// The same pairing for texts. There is no PROFIBUS selector, as these parameters have just a
// primary and a backup.
struct TextSetterRow {
    const char* pszName;
    void (*pfnSet)(C& pane, const CString& strValue, BOOL bBackup);
    // Element 0 is the primary and element 1 the backup; the test reads both, so each row must
    // have two.
    std::vector<CString C::*> members;
};

// The lambdas pass the CString on by reference, and the test's literals become temporary CStrings
// that last for the call.
const TextSetterRow kTextSetters[] = {
    { "MPINLIPAddr",
      [](C& pane, const CString& value, BOOL bBackup) { pane.SetParamText(ChannelSlot::MPINLIPAddr, value, bBackup); },
      { &C::m_strMPINLIPAddr, &C::m_strMPINLIPAddrBup } },
    { "MPINLSubnetMask",
      [](C& pane, const CString& value, BOOL bBackup) { pane.SetParamText(ChannelSlot::MPINLSubnetMask, value, bBackup); },
      { &C::m_strMPINLSubnetMask, &C::m_strMPINLSubnetMaskBup } },
    { "MPINLGateway",
      [](C& pane, const CString& value, BOOL bBackup) { pane.SetParamText(ChannelSlot::MPINLGateway, value, bBackup); },
      { &C::m_strMPINLGateway, &C::m_strMPINLGatewayBup } },
    { "PCCPAccessPoint",
      [](C& pane, const CString& value, BOOL bBackup) { pane.SetParamText(ChannelSlot::PCCPAccessPoint, value, bBackup); },
      { &C::m_strPCCPAccessPoint, &C::m_strPCCPAccessPointBup } },
    { "PPINLIPAddr",
      [](C& pane, const CString& value, BOOL bBackup) { pane.SetParamText(ChannelSlot::PPINLIPAddr, value, bBackup); },
      { &C::m_strPPINLIPAddr, &C::m_strPPINLIPAddrBup } },
    { "PPINLSubnetMask",
      [](C& pane, const CString& value, BOOL bBackup) { pane.SetParamText(ChannelSlot::PPINLSubnetMask, value, bBackup); },
      { &C::m_strPPINLSubnetMask, &C::m_strPPINLSubnetMaskBup } },
    { "PPINLGateway",
      [](C& pane, const CString& value, BOOL bBackup) { pane.SetParamText(ChannelSlot::PPINLGateway, value, bBackup); },
      { &C::m_strPPINLGateway, &C::m_strPPINLGatewayBup } },
};

}

TEST_F(ChannelPaneTest, TextSettersStoreIntoThePrimaryOrTheBackupText)
{
    CChannelCfgDlg& pane = Pane();
    for (const TextSetterRow& row : kTextSetters) {
        row.pfnSet(pane, "10.0.0.1", FALSE);
        // Again 2 rather than TRUE, since any value but 0 selects the backup.
        row.pfnSet(pane, "10.0.0.2", 2);
        EXPECT_STREQ(pane.*row.members[0], "10.0.0.1") << row.pszName;
        EXPECT_STREQ(pane.*row.members[1], "10.0.0.2") << row.pszName;
    }
    EXPECT_TRUE(SetCalls().empty());
}

namespace {

// A case for the writers whose message depends on the error code: the parameter written, the code
// the driver returns and the exact text of the box.
struct CodedReport {
    ChannelSlot slot;
    HRESULT hr;
    std::string box;
};

// The texts carry their figures already filled in, so they check both the wording and the bounds
// the writer supplies: 0 to 65535 for a base address, 1 to 256 for a length.
const char kBaseRange[] = "The base address of the mapping must lie between 0 and 65535.";
const char kLengthRange[] = "The length of the mapping must lie between 1 and 256.";
// Both kinds of writer share this one, because the limit concerns the sum of base and length and
// can be passed by changing either.
const char kLimit[] = "The base address plus the length of the mapping must not pass 65535.";
// Stands for the codes without figures: the writer shows the driver's text for the code unchanged.
const char kInvalid[] = "The value is not valid for this field.";

// A base writer fills in bounds for the base code and a length writer for the length code. The
// last row crosses them: a length writer that gets the base code has no figures for it and shows
// the text with its %d marks left in.
const CodedReport kCodedReports[] = {
    { ChannelSlot::SMBasePPI, KVB_E_MAPPING_BASE_RANGE, kBaseRange },
    { ChannelSlot::VSBasePPI, KVB_E_MAPPING_BASE_RANGE, kBaseRange },
    { ChannelSlot::SMBasePPI, KVB_E_MAPPING_LIMIT, kLimit },
    { ChannelSlot::VSBasePPI, KVB_E_INVALID_VALUE, kInvalid },
    { ChannelSlot::SMLenPPI, KVB_E_MAPPING_LENGTH_RANGE, kLengthRange },
    { ChannelSlot::VSLenPPI, KVB_E_MAPPING_LIMIT, kLimit },
    { ChannelSlot::SMLenPPI, KVB_E_MAPPING_BASE_RANGE, "The base address of the mapping must lie between %d and %d." },
};

}

// The PPI mappings' base and length writers choose their report by the code.
TEST_F(ChannelPaneTest, ThePpiMappingWritersShowTheRangeTheLimitOrTheCodesText)
{
    // The same parameter comes up more than once, which works because a refused value is not
    // stored: 70000 still counts as new the next time.
    for (const CodedReport& report : kCodedReports) {
        SCOPED_TRACE(report.box);
        fake.FailNext(DriverMethod::SetProperty, report.hr);
        boxes.Answer(IDOK);
        // The number plays no part in which error comes back; the fake returns the code queued
        // above. It only has to differ from what the pane holds.
        EXPECT_FALSE(Pane().WriteParam(report.slot, 70000));
        EXPECT_EQ(boxes.Texts().back(), report.box);
    }
}

TEST_F(ChannelPaneTest, AResultOfSFalseIsARefusal)
{
    // S_FALSE is a success code for the SUCCEEDED macro, so the writer has to compare the result
    // with S_OK to treat it as a refusal.
    fake.FailNext(DriverMethod::SetProperty, S_FALSE);
    boxes.Answer(IDOK);
    EXPECT_FALSE(Pane().WriteParam(ChannelSlot::PortPPI, 2));
    EXPECT_EQ(boxes.Texts(), Strings{ "Error setting PPI Port" });
    // The port keeps its starting value of 0, just as after a real error code; the refused 2 is
    // not taken over.
    EXPECT_EQ(Pane().m_nPortPPI, 0);
}

TEST_F(ChannelPaneTest, TextsThatDifferByABlankOrTheCaseOfALetterAreDifferentValues)
{
    // Every text is compared with the one stored by the pass before it, so each write has to find
    // a difference or the count at the end falls short of 3.
    CChannelCfgDlg& pane = Pane();
    for (const char* text : { "S7ONLINE", "S7ONLINE ", "s7ONLINE" }) {
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        EXPECT_TRUE(pane.WriteParamText(ChannelSlot::PCCPAccessPoint, text));
        // The text must go out exactly as given: a writer that trimmed the trailing blank or
        // changed the case would fail here.
        EXPECT_EQ(SetCalls().back().values[0].text, text);
    }
    EXPECT_EQ(SetCalls().size(), 3u);
}

// The fragmented-polling flag holds 0 or 1; the value itself is sent.
TEST_F(ChannelPaneTest, TheOptimizedFlagComparesAndStoresZeroOrOne)
{
    // Storing and comparing differ for this parameter: what is stored is reduced to 0 or 1, while
    // a written value is compared and sent as it was given.
    CChannelCfgDlg& pane = Pane();
    // The setter turns 2 into 1, as it would any value but 0.
    pane.SetParam(ChannelSlot::TCPOptimizedNum, 2);
    EXPECT_EQ(pane.m_bTCPOptimizedNum, 1);
    // 1 equals the stored 1, so nothing is sent and no answer is needed.
    EXPECT_TRUE(pane.WriteParam(ChannelSlot::TCPOptimizedNum, 1));
    EXPECT_TRUE(SetCalls().empty());
    fake.Next(DriverMethod::SetProperty).Answer(S_OK);
    // 2 differs from the stored 1 and is therefore sent, although it would be stored as 1 again.
    // The driver sees "2", not the reduced value.
    EXPECT_TRUE(pane.WriteParam(ChannelSlot::TCPOptimizedNum, 2));
    ASSERT_EQ(SetCalls().size(), 1u);
    EXPECT_EQ(SetCalls()[0].values[0].text, "2");
    EXPECT_EQ(pane.m_bTCPOptimizedNum, 1);
}

// The MPI/CIF bus-parameter page can be edited only for the profile "User" (4).
TEST_F(ChannelPaneTest, TheMpiCifProfileEnablesTheBusPageOnlyWhenTheDriverTookIt)
{
    // The page is followed through three sources of change: values pushed into the pane, writes
    // the driver answers, and writes in local-edit mode.
    CChannelCfgDlg& pane = Pane();
    CWnd* pBusPage = pane.GetPage<CChannelWayPage>(CChannelCfgDlg::PAGE_MPICIF2, 0);
    // A profile pushed before the page was ever shown holds when it shows.
    pane.SetParam(ChannelSlot::ProfileMPICifNum, 0, FALSE);
    // Makes sure that the profile above really was set while the page had no window. Otherwise the
    // first check of the disabled state would only test an ordinary change.
    ASSERT_EQ(pBusPage->m_hWnd, nullptr);
    pane.SetCommWay(3, FALSE);
    // Selecting a tab from code sends no selection notice, so the page has to be shown by the
    // explicit call that follows.
    pane.m_tabWays.SetCurSel(1);
    pane.ShowCurrentPage();
    // Must hold before the enabled state is looked at, since it proves that the window now exists
    // and that tab 1 is the page meant.
    ASSERT_TRUE(pBusPage->IsWindowVisible());
    EXPECT_FALSE(pBusPage->IsWindowEnabled());
    pane.SetParam(ChannelSlot::ProfileMPICifNum, 4, FALSE);
    EXPECT_TRUE(pBusPage->IsWindowEnabled());
    // The page belongs to the primary set, so a backup profile other than 4 must not disable it.
    pane.SetParam(ChannelSlot::ProfileMPICifNum, 1, TRUE);
    EXPECT_TRUE(pBusPage->IsWindowEnabled()) << "the backup profile leaves it";
    // Brings the page back to disabled, so that the accepted write below has something to change.
    pane.SetParam(ChannelSlot::ProfileMPICifNum, 0, FALSE);
    EXPECT_FALSE(pBusPage->IsWindowEnabled());

    fake.Next(DriverMethod::SetProperty).Answer(S_OK);
    EXPECT_TRUE(pane.WriteParam(ChannelSlot::ProfileMPICifNum, 4));
    EXPECT_TRUE(pBusPage->IsWindowEnabled());
    // The write of 0 is refused, the stored profile stays 4 and the page stays enabled. A writer
    // that updated the page before it had the driver's answer would fail here.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    EXPECT_FALSE(pane.WriteParam(ChannelSlot::ProfileMPICifNum, 0));
    EXPECT_TRUE(pBusPage->IsWindowEnabled());
    // The local write returns TRUE and stores 1, yet the page stays as it was: only an answer from
    // the driver moves it in a write.
    Doc().m_bLocalEdit = 1;
    EXPECT_TRUE(pane.WriteParam(ChannelSlot::ProfileMPICifNum, 1));
    EXPECT_TRUE(pBusPage->IsWindowEnabled());
    Doc().m_bLocalEdit = 0;
    fake.Next(DriverMethod::SetProperty).Answer(S_OK);
    // The value is 3 and not 1, because 1 is already held from the local write and would not be
    // sent, and the page would then stay enabled.
    EXPECT_TRUE(pane.WriteParam(ChannelSlot::ProfileMPICifNum, 3));
    EXPECT_FALSE(pBusPage->IsWindowEnabled());
}

TEST_F(ChannelPaneTest, TheCurrentNetLinkProfileIsThatOfTheEditedSet)
{
    // The two sets get different profiles, so that the answer tells which of them was read.
    CChannelCfgDlg& pane = Pane();
    pane.SetParam(ChannelSlot::MPINLProfile, 1, FALSE);
    pane.SetParam(ChannelSlot::MPINLProfile, 0, TRUE);
    // The edited set is still the primary here, as a fresh pane starts with it.
    EXPECT_EQ(pane.GetCurrentMPINLProfile(), 1);
    // Changing this member is enough; the profile is looked up when asked for, and no page or
    // setter has to run in between.
    pane.m_nEditedSet = 1;
    EXPECT_EQ(pane.GetCurrentMPINLProfile(), 0);
}
