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
    enum Form { BOX, CODE, RANGE } form;
    const char* pszBox;
    int nLow;
    int nHigh;

    std::string Text() const
    {
        switch (form) {
        case BOX:
            return pszBox;
        case CODE:
            return TEXT_TCP_TIMEOUT_RANGE;
        default:
            return Filled(TEXT_TCP_TIMEOUT_RANGE, nLow, nHigh);
        }
    }
};

Report Box(const char* pszText) { return { Report::BOX, pszText, 0, 0 }; }
Report Code() { return { Report::CODE, nullptr, 0, 0 }; }
Report Range(int nLow, int nHigh) { return { Report::RANGE, nullptr, nLow, nHigh }; }

struct Writer {
    BOOL (C::*pfnNumber)(int);
    BOOL (C::*pfnText)(CString);
};

Writer NumberWriter(BOOL (C::*pfn)(int)) { return { pfn, nullptr }; }
Writer TextWriter(BOOL (C::*pfn)(CString)) { return { nullptr, pfn }; }

// The keys of an MPI/PB NetLink bus parameter.
Strings QuadKeys(const std::string& base)
{
    return { base + "MPI", base + "MPIBup", base + "PB", base + "PBBup" };
}

struct WriterRow {
    Writer writer;
    Strings keys;    // primary, backup; MPI, MPI backup, PROFIBUS, PROFIBUS backup; or the one key
    Report report;
    const char* pszLabel;
};

const WriterRow kWriters[] = {
    { NumberWriter(&C::OnPortPPIChanged), { "PortPPI", "BupPortPPI" }, Box("Error setting PPI Port"), "PPI port" },
    { NumberWriter(&C::OnBaudPPIChanged), { "BaudPPI", "BupBaudPPI" },
      Box("Error setting PPI Baud Rate"), "PPI Baud Rate" },
    { NumberWriter(&C::OnTmoPPIChanged), { "TmoPPI", "BupTmoPPI" }, Range(0, 9999), "PPI Timeout" },
    { NumberWriter(&C::OnSMTypePPIChanged), { "SMTypePPI", "BupSMTypePPI" },
      Box("Error setting PPI SM Mapping Type"), "PPI SM Mapping Type" },
    { NumberWriter(&C::OnSMDBPPIChanged), { "SMDBPPI", "BupSMDBPPI" }, Range(1, 65535), "PPI SM Datablock" },
    { NumberWriter(&C::OnSMBasePPIChanged), { "SMBasePPI", "BupSMBasePPI" }, Code(), "PPI SM Base Address" },
    { NumberWriter(&C::OnSMLenPPIChanged), { "SMLenPPI", "BupSMLenPPI" }, Code(), "PPI SM Mapping Length" },
    { NumberWriter(&C::OnVSTypePPIChanged), { "VSTypePPI", "BupVSTypePPI" },
      Box("Error setting PPI VS Mapping Type"), "PPI VS Mapping Type" },
    { NumberWriter(&C::OnVSDBPPIChanged), { "VSDBPPI", "BupVSDBPPI" }, Range(1, 65535), "PPI VS Datablock" },
    { NumberWriter(&C::OnVSBasePPIChanged), { "VSBasePPI", "BupVSBasePPI" }, Code(), "PPI VS Base Address" },
    { NumberWriter(&C::OnVSLenPPIChanged), { "VSLenPPI", "BupVSLenPPI" }, Code(), "PPI VS Mapping Length" },
    { NumberWriter(&C::OnPortMPISerChanged), { "PortMPISer", "BupPortMPISer" },
      Box("Error setting MPI-serial Port"), "MPI-serial port" },
    { NumberWriter(&C::OnMinBaudMPISerChanged), { "MinBaudMPISer", "BupMinBaudMPISer" },
      Code(), "MPI-serial Min. Baud Rate" },
    { NumberWriter(&C::OnMaxBaudMPISerChanged), { "MaxBaudMPISer", "BupMaxBaudMPISer" },
      Code(), "MPI-serial Max. Baud Rate" },
    { NumberWriter(&C::OnOwnAddrMPISerChanged), { "OwnAddrMPISer", "BupOwnAddrMPISer" },
      Range(0, 31), "MPI-serial Own Station Address" },
    { NumberWriter(&C::OnTmoMPISerChanged), { "TmoMPISer", "BupTmoMPISer" }, Range(0, 9999), "MPI-serial Timeout" },
    { NumberWriter(&C::OnOnlyMstMPISerChanged), { "OnlyMstMPISer", "BupOnlyMstMPISer" },
      Code(), "MPI-serial Single Master Flag" },
    { NumberWriter(&C::OnMPIBaudMPISerChanged), { "MPIBaudMPISer", "BupMPIBaudMPISer" },
      Code(), "MPI-serial MPI Baud Rate" },
    { NumberWriter(&C::OnHSAMPISerChanged), { "HSAMPISer", "BupHSAMPISer" },
      Code(), "MPI-serial Highest Station Address" },
    { NumberWriter(&C::OnBoardMPICifChanged), { "BoardMPICif", "BupBoardMPICif" }, Code(), "MPI/CIF board number" },
    { NumberWriter(&C::OnOwnAddrMPICifChanged), { "OwnAddrMPICif", "BupOwnAddrMPICif" },
      Range(0, 126), "MPI CIF Own Station Address" },
    { NumberWriter(&C::OnTmoMPICifChanged), { "TmoMPICif", "BupTmoMPICif" }, Range(500, 9999), "MPI CIF Timeout" },
    { NumberWriter(&C::OnOnlyMstMPICifChanged), { "OnlyMstMPICif", "BupOnlyMstMPICif" },
      Code(), "MPI CIF Single Master Flag" },
    { NumberWriter(&C::OnMPIBaudMPICifChanged), { "MPIBaudMPICif", "BupMPIBaudMPICif" },
      Code(), "MPI CIF Baud Rate" },
    { NumberWriter(&C::OnHSAMPICifChanged), { "HSAMPICif", "BupHSAMPICif" },
      Code(), "MPI CIF Highest Station Address" },
    { NumberWriter(&C::OnConnTypeMPICifNumChanged), { "ConnTypeMPICifNum", "BupConnTypeMPICifNum" },
      Code(), "MPI CIF Connection Type" },
    { NumberWriter(&C::OnProfileMPICifNumChanged), { "ProfileMPICifNum", "BupProfileMPICifNum" },
      Code(), "MPI CIF Bus Profile" },
    { NumberWriter(&C::OnMPICifSlotTimeChanged), { "MPICifSlotTime" }, Range(37, 16383), "MPI CIF Slot Time" },
    { NumberWriter(&C::OnMPICifStatDlyMinChanged), { "MPICifStatDlyMin" },
      Range(1, 1023), "MPI CIF Station Delay Min" },
    { NumberWriter(&C::OnMPICifStatDlyMaxChanged), { "MPICifStatDlyMax" },
      Range(11, 1023), "MPI CIF Station Delay Max" },
    { NumberWriter(&C::OnMPICifQuietTimeChanged), { "MPICifQuietTime" }, Range(0, 127), "MPI CIF Quit Time" },
    { NumberWriter(&C::OnMPICifSetupTimeChanged), { "MPICifSetupTime" }, Range(1, 479), "MPI CIF Setup Time" },
    { NumberWriter(&C::OnMPICifTRTimeChanged), { "MPICifTRTime" },
      Range(255, 16777215), "MPI CIF Target Rotation Time" },
    { NumberWriter(&C::OnMPICifGapChanged), { "MPICifGap" }, Range(1, 255), "MPI CIF Gap Factor" },
    { NumberWriter(&C::OnMPICifRetriesChanged), { "MPICifRetries" }, Range(0, 7), "MPI CIF Retries" },
    { NumberWriter(&C::OnMPINLProfileChanged), { "MPINLProfile", "MPINLProfileBup" },
      Code(), "MPI/PB Netlink profile" },
    { NumberWriter(&C::OnMPINLTmoChanged), { "MPINLTmo", "MPINLTmoBup" }, Range(500, 9999), "MPINL Timeout" },
    { TextWriter(&C::OnMPINLIPAddrTempChanged), { "MPINLIPAddrTemp", "MPINLIPAddrTempBup" },
      Code(), "MPI/PB Netlink Temp. IP Address" },
    { TextWriter(&C::OnMPINLIPAddrChanged), { "MPINLIPAddr", "MPINLIPAddrBup" },
      Code(), "MPI/PB Netlink IP Address" },
    { TextWriter(&C::OnMPINLSubnetMaskChanged), { "MPINLSubnetMask", "MPINLSubnetMaskBup" },
      Code(), "MPI/PB Netlink Subnet Mask" },
    { TextWriter(&C::OnMPINLGatewayChanged), { "MPINLGateway", "MPINLGatewayBup" },
      Code(), "MPI/PB Netlink Gateway Address" },
    { NumberWriter(&C::OnMPINLTCPPortChanged), { "MPINLTCPPort", "MPINLTCPPortBup" },
      Range(1, 65535), "MPINL TCP Port" },
    { NumberWriter(&C::OnMPINLOwnAddrChanged), QuadKeys("MPINLOwnAddr"),
      Range(0, 126), "MPI/PB Netlink Own Station Address" },
    { NumberWriter(&C::OnMPINLSlotTimeChanged), QuadKeys("MPINLSlotTime"),
      Range(37, 16383), "MPI/PB Netlink Slot Time" },
    { NumberWriter(&C::OnMPINLBaudRateChanged), QuadKeys("MPINLBaudRate"),
      Code(), "MPI/PB Netlink Baud Rate" },
    { NumberWriter(&C::OnMPINLHSAChanged), QuadKeys("MPINLHSA"),
      Code(), "MPI/PB Netlink Highest Station Address" },
    { NumberWriter(&C::OnMPINLStatDlyMinChanged), QuadKeys("MPINLStatDlyMin"),
      Range(1, 1023), "MPI/PB Netlink Min Station Delay Time" },
    { NumberWriter(&C::OnMPINLStatDlyMaxChanged), QuadKeys("MPINLStatDlyMax"),
      Range(11, 1023), "MPI/PB Netlink Max Station Delay Time" },
    { NumberWriter(&C::OnMPINLQuietTimeChanged), QuadKeys("MPINLQuietTime"),
      Range(0, 127), "MPI/PB Netlink Quite Time" },
    { NumberWriter(&C::OnMPINLSetupTimeChanged), QuadKeys("MPINLSetupTime"),
      Range(1, 479), "MPI/PB Netlink Setup Time" },
    { NumberWriter(&C::OnMPINLTRTimeChanged), QuadKeys("MPINLTRTime"),
      Range(255, 16777215), "MPI/PB Netlink Target Rotation Time" },
    { NumberWriter(&C::OnMPINLGapChanged), QuadKeys("MPINLGap"),
      Range(1, 255), "MPI/PB Netlink Gap Factor" },
    { NumberWriter(&C::OnMPINLRetriesChanged), QuadKeys("MPINLRetries"),
      Range(0, 7), "MPI/PB Netlink Retries" },
    { NumberWriter(&C::OnTmoTCPChanged), { "TmoTCP", "BupTmoTCP" }, Range(0, 60000), "TCP/IP Timeout" },
    { NumberWriter(&C::OnConnTypeTCPNumChanged), { "ConnTypeTCPNum", "BupConnTypeTCPNum" },
      Code(), "S7 TCP/IP Connection Type" },
    { NumberWriter(&C::OnTCPMaxGapChanged), { "TCPMaxGap" }, Range(0, 255), "TCP/IP Max Gap" },
    { NumberWriter(&C::OnTCPOptimizedNumChanged), { "TCPOptimizedNum" }, Range(0, 1), "TCP/IP Optimized Flag" },
    { NumberWriter(&C::OnPCCPProtocolNumChanged), { "PCCPProtocolNum", "PCCPProtocolNumBup" },
      Range(0, 1), "PCCP Protocol" },
    { TextWriter(&C::OnPCCPAccessPointChanged), { "PCCPAccessPoint", "PCCPAccessPointBup" },
      Code(), "PC/CP Access Point" },
    { NumberWriter(&C::OnPCCPTimeoutChanged), { "PCCPTimeout", "PCCPTimeoutBup" },
      Range(1000, 30000), "PCCP Timeout" },
    { NumberWriter(&C::OnPCCPConnTypeNumChanged), { "PCCPConnTypeNum", "PCCPConnTypeNumBup" },
      Code(), "PC/CP Connection Type" },
    { NumberWriter(&C::OnS5TCPTimeoutChanged), { "S5TCPTimeout", "S5TCPTimeoutBup" },
      Range(0, 60000), "S5TCP Timeout" },
    { NumberWriter(&C::OnBoardFMSCifChanged), { "BoardFMSCif", "BupBoardFMSCif" }, Code(), "FMS/CIF board number" },
    { NumberWriter(&C::OnTmoFMSCifChanged), { "TmoFMSCif", "BupTmoFMSCif" },
      Range(500, 19999), "FMS-serial Timeout" },
    { NumberWriter(&C::OnPPINLTypeChanged), { "PPINLType" }, Range(0, 1), "PPI NetLink Type" },
    { NumberWriter(&C::OnPPINLTmoChanged), { "PPINLTmo", "PPINLTmoBup" }, Range(500, 9999), "PPI NetLink Timeout" },
    { TextWriter(&C::OnPPINLIPAddrTempChanged), { "PPINLIPAddrTemp", "PPINLIPAddrTempBup" },
      Code(), "PPI Netlink Temp. IP Address" },
    { TextWriter(&C::OnPPINLIPAddrChanged), { "PPINLIPAddr", "PPINLIPAddrBup" }, Code(), "PPI Netlink IP Address" },
    { TextWriter(&C::OnPPINLSubnetMaskChanged), { "PPINLSubnetMask", "PPINLSubnetMaskBup" },
      Code(), "PPI Netlink Subnet Mask" },
    { TextWriter(&C::OnPPINLGatewayChanged), { "PPINLGateway", "PPINLGatewayBup" },
      Code(), "PPI Netlink Gateway Address" },
    { NumberWriter(&C::OnPPINLTCPPortChanged), { "PPINLTCPPort", "PPINLTCPPortBup" },
      Range(1, 65535), "PPINL TCP Port" },
    { NumberWriter(&C::OnPPINLOwnAddrChanged), { "PPINLOwnAddr", "PPINLOwnAddrBup" },
      Range(0, 126), "PPI Netlink Own Station Address" },
    { NumberWriter(&C::OnPPINLSlotTimeChanged), { "PPINLSlotTime", "PPINLSlotTimeBup" },
      Range(100, 415), "PPI Netlink Slot Time" },
    { NumberWriter(&C::OnPPINLBaudRateChanged), { "PPINLBaudRate", "PPINLBaudRateBup" },
      Code(), "PPI Netlink Baud Rate" },
    { NumberWriter(&C::OnPPINLHSAChanged), { "PPINLHSA", "PPINLHSABup" },
      Code(), "PPI Netlink Highest Station Address" },
    { NumberWriter(&C::OnPPINLStatDlyMinChanged), { "PPINLStatDlyMin", "PPINLStatDlyMinBup" },
      Range(20, 30), "PPI Netlink Min Station Delay Time" },
    { NumberWriter(&C::OnPPINLStatDlyMaxChanged), { "PPINLStatDlyMax", "PPINLStatDlyMaxBup" },
      Range(60, 100), "PPI Netlink Max Station Delay Time" },
    { NumberWriter(&C::OnPPINLQuietTimeChanged), { "PPINLQuietTime", "PPINLQuietTimeBup" },
      Range(0, 100), "PPI Netlink Quite Time" },
    { NumberWriter(&C::OnPPINLSetupTimeChanged), { "PPINLSetupTime", "PPINLSetupTimeBup" },
      Range(1, 100), "PPI Netlink Setup Time" },
    { NumberWriter(&C::OnPPINLTRTimeChanged), { "PPINLTRTime", "PPINLTRTimeBup" },
      Range(255, 100000), "PPI Netlink Target Rotation Time" },
    { NumberWriter(&C::OnPPINLGapChanged), { "PPINLGap", "PPINLGapBup" }, Range(1, 100), "PPI Netlink Gap Factor" },
    { NumberWriter(&C::OnPPINLRetriesChanged), { "PPINLRetries", "PPINLRetriesBup" },
      Range(1, 10), "PPI Netlink Retries" },
    { NumberWriter(&C::OnBoardDPCifXChanged), { "BoardDPCifX", "BupBoardDPCifX" }, Code(), "DP CIFX board number" },
    { NumberWriter(&C::OnTmoDPCifXChanged), { "TmoDPCifX", "BupTmoDPCifX" }, Range(500, 19999), "DP CifX Timeout" },
    { NumberWriter(&C::OnBusStartupDPCifXChanged), { "BusStartupDPCifX", "BupBusStartupDPCifX" },
      Range(0, 1), "DP CifX Bus Startup Mode" },
    { NumberWriter(&C::OnBoardPNCifXChanged), { "BoardPNCifX", "BupBoardPNCifX" }, Code(), "PN CIFX board number" },
    { NumberWriter(&C::OnTmoPNCifXChanged), { "TmoPNCifX", "BupTmoPNCifX" }, Range(500, 19999), "PN CifX Timeout" },
    { NumberWriter(&C::OnBusStartupPNCifXChanged), { "BusStartupPNCifX", "BupBusStartupPNCifX" },
      Range(0, 1), "PN CifX Bus Startup Mode" },
    { NumberWriter(&C::OnBoardCCCifXChanged), { "BoardCCCifX", "BupBoardCCCifX" },
      Code(), "CC-Link CIFX board number" },
    { NumberWriter(&C::OnTmoCCCifXChanged), { "TmoCCCifX", "BupTmoCCCifX" },
      Range(500, 19999), "CC-Link CifX Timeout" },
    { NumberWriter(&C::OnBusStartupCCCifXChanged), { "BusStartupCCCifX", "BupBusStartupCCCifX" },
      Range(0, 1), "CC-Link CifX Bus Startup Mode" },
    { NumberWriter(&C::OnBoardDNCifXChanged), { "BoardDNCifX", "BupBoardDNCifX" },
      Code(), "DeviceNet CIFX board number" },
    { NumberWriter(&C::OnTmoDNCifXChanged), { "TmoDNCifX", "BupTmoDNCifX" },
      Range(500, 19999), "DeviceNet CifX Timeout" },
    { NumberWriter(&C::OnBusStartupDNCifXChanged), { "BusStartupDNCifX", "BupBusStartupDNCifX" },
      Range(0, 1), "DeviceNet CifX Bus Startup Mode" },
};

// Writes a value through the row's writer: a number, or for a text writer
// the number as text.
BOOL Write(CChannelCfgDlg& pane, const WriterRow& row, int nValue)
{
    if (row.writer.pfnNumber)
        return (pane.*row.writer.pfnNumber)(nValue);
    return (pane.*row.writer.pfnText)(std::to_string(nValue).c_str());
}

VARTYPE ValueType(const WriterRow& row)
{
    return row.writer.pfnNumber ? VT_I4 : VT_BSTR;
}

class Writers : public ChannelPaneTest {
protected:
    std::string SentKey()
    {
        std::vector<FakeCall> calls = SetCalls();
        return calls.empty() || calls.back().names.empty() ? "" : calls.back().names[0];
    }
};

}

// The values written are none the server holds by default. The
// fragmented-polling flag holds 0 or 1 and takes those.
TEST_F(Writers, SendOnceKeepRefusedValuesOutAndSendNothingLocally)
{
    CChannelCfgDlg& pane = Pane();
    for (const WriterRow& row : kWriters) {
        SCOPED_TRACE(row.keys[0]);
        bool bFlag = row.keys[0] == "TCPOptimizedNum";
        pane.SetMPINLProfile(0, FALSE);
        int nWritten = bFlag ? 1 : 7001;
        int nRefused = bFlag ? 0 : 7002;
        fake.ClearCalls();
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        EXPECT_TRUE(Write(pane, row, nWritten));
        ASSERT_EQ(SetCalls().size(), 1u);
        FakeCall call = SetCalls()[0];
        EXPECT_EQ(call.ids, std::vector<long>{ channelId });
        EXPECT_EQ(call.names, Strings{ row.keys[0] });
        EXPECT_EQ(call.nameTypes, std::vector<VARTYPE>{ VT_BSTR });
        EXPECT_EQ(call.values[0].vt, ValueType(row));
        EXPECT_EQ(call.values[0].text, std::to_string(nWritten));

        EXPECT_TRUE(Write(pane, row, nWritten));
        EXPECT_EQ(SetCalls().size(), 1u) << "the value it holds is not sent";

        // A refused value stays out of the pane, so the same value goes again.
        for (int i = 0; i < 2; ++i) {
            fake.FailNext(DriverMethod::SetProperty, KVB_E_TCP_TIMEOUT_RANGE);
            boxes.Answer(IDOK);
            EXPECT_FALSE(Write(pane, row, nRefused));
            EXPECT_EQ(boxes.Texts().back(), row.report.Text());
            EXPECT_EQ(boxes.Boxes().back().type, row.report.form == Report::BOX
                                                     ? static_cast<UINT>(MB_OK)
                                                     : static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
        }
        EXPECT_EQ(SetCalls().size(), 3u);

        Doc().m_bLocalEdit = 1;
        EXPECT_TRUE(Write(pane, row, nRefused));
        Doc().m_bLocalEdit = 0;
        EXPECT_TRUE(Write(pane, row, nRefused));
        EXPECT_EQ(SetCalls().size(), 3u) << "kept locally, then held";
    }
}

TEST_F(Writers, TakeTheKeyOfTheEditedSetAndOfItsProfile)
{
    CChannelCfgDlg& pane = Pane();
    for (const WriterRow& row : kWriters) {
        SCOPED_TRACE(row.keys[0]);
        pane.SetMPINLProfile(0, FALSE);
        pane.SetMPINLProfile(0, TRUE);
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        pane.m_nEditedSet = 1;
        Write(pane, row, 7005);
        EXPECT_EQ(SentKey(), row.keys.size() == 1 ? row.keys[0] : row.keys[1]);
        pane.m_nEditedSet = 0;
        if (row.keys.size() != 4)
            continue;
        // An MPI/PB NetLink bus parameter: the PROFIBUS key for any profile but 0.
        for (int nProfile : { 1, 3 }) {
            // Straight into the member: the page takes no profile but 0 and 1.
            pane.m_nMPINLProfile = nProfile;
            fake.Next(DriverMethod::SetProperty).Answer(S_OK);
            Write(pane, row, 7010 + nProfile);
            EXPECT_EQ(SentKey(), row.keys[2]) << "profile " << nProfile;
        }
        pane.m_nMPINLProfileBup = 1;
        pane.m_nEditedSet = 1;
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        Write(pane, row, 7020);
        EXPECT_EQ(SentKey(), row.keys[3]);
        pane.m_nEditedSet = 0;
        pane.SetMPINLProfile(0, FALSE);
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        Write(pane, row, 7021);
        EXPECT_EQ(SentKey(), row.keys[0]);
    }
}

// A key whose BSTR cannot be made: the writer says so and answers FALSE, so
// that its page puts the field back; nothing is sent or kept.
TEST_F(Writers, ReportAKeyThatCannotBeMadeAsNotWritten)
{
    CChannelCfgDlg& pane = Pane();
    for (const WriterRow& row : kWriters) {
        SCOPED_TRACE(row.keys[0]);
        pane.SetMPINLProfile(0, FALSE);
        fake.ClearCalls();
        boxes.Answer(IDOK);
        {
            BstrFailure failure(row.keys[0].c_str());
            EXPECT_FALSE(Write(pane, row, 7001));
        }
        EXPECT_EQ(boxes.Texts().back(), std::string("Error creating bstring for ") + row.pszLabel);
        EXPECT_EQ(boxes.Boxes().back().type, static_cast<UINT>(MB_OK));
        EXPECT_TRUE(SetCalls().empty());
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        EXPECT_TRUE(Write(pane, row, 7001));
        EXPECT_EQ(SetCalls().size(), 1u) << "the value was not kept";
    }
}

TEST_F(ChannelPaneTest, ATextWriterWhoseValueCannotBeMadeReportsItAsNotWritten)
{
    CString strOld = Pane().m_strPPINLGateway;
    boxes.Answer(IDOK);
    {
        BstrFailure failure("10.1.1.1");
        EXPECT_FALSE(Pane().OnPPINLGatewayChanged("10.1.1.1"));
    }
    EXPECT_EQ(boxes.Texts(), Strings{ "Error creating bstring for PPI Netlink Gateway Address" });
    EXPECT_TRUE(SetCalls().empty());
    EXPECT_STREQ(Pane().m_strPPINLGateway, strOld);
}

namespace {

struct SetterRow {
    const char* pszName;
    void (*pfnSet)(C& pane, int nValue, BOOL bPB, BOOL bBackup);
    std::vector<int C::*> members;  // in slot order
};

const SetterRow kSetters[] = {
    { "PortPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPortPPI(value, bBackup); },
      { &C::m_nPortPPI, &C::m_nBupPortPPI } },
    { "BaudPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBaudPPI(value, bBackup); },
      { &C::m_nBaudPPI, &C::m_nBupBaudPPI } },
    { "TmoPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetTmoPPI(value, bBackup); },
      { &C::m_nTmoPPI, &C::m_nBupTmoPPI } },
    { "SMTypePPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetSMTypePPI(value, bBackup); },
      { &C::m_nSMTypePPI, &C::m_nBupSMTypePPI } },
    { "SMDBPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetSMDBPPI(value, bBackup); },
      { &C::m_nSMDBPPI, &C::m_nBupSMDBPPI } },
    { "SMBasePPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetSMBasePPI(value, bBackup); },
      { &C::m_nSMBasePPI, &C::m_nBupSMBasePPI } },
    { "SMLenPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetSMLenPPI(value, bBackup); },
      { &C::m_nSMLenPPI, &C::m_nBupSMLenPPI } },
    { "VSTypePPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetVSTypePPI(value, bBackup); },
      { &C::m_nVSTypePPI, &C::m_nBupVSTypePPI } },
    { "VSDBPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetVSDBPPI(value, bBackup); },
      { &C::m_nVSDBPPI, &C::m_nBupVSDBPPI } },
    { "VSBasePPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetVSBasePPI(value, bBackup); },
      { &C::m_nVSBasePPI, &C::m_nBupVSBasePPI } },
    { "VSLenPPI", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetVSLenPPI(value, bBackup); },
      { &C::m_nVSLenPPI, &C::m_nBupVSLenPPI } },
    { "PortMPISer", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPortMPISer(value, bBackup); },
      { &C::m_nPortMPISer, &C::m_nBupPortMPISer } },
    { "MinBaudMPISer", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetMinBaudMPISer(value, bBackup); },
      { &C::m_nMinBaudMPISer, &C::m_nBupMinBaudMPISer } },
    { "MaxBaudMPISer", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetMaxBaudMPISer(value, bBackup); },
      { &C::m_nMaxBaudMPISer, &C::m_nBupMaxBaudMPISer } },
    { "OwnAddrMPISer", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetOwnAddrMPISer(value, bBackup); },
      { &C::m_nOwnAddrMPISer, &C::m_nBupOwnAddrMPISer } },
    { "TmoMPISer", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetTmoMPISer(value, bBackup); },
      { &C::m_nTmoMPISer, &C::m_nBupTmoMPISer } },
    { "OnlyMstMPISer", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetOnlyMstMPISer(value, bBackup); },
      { &C::m_nOnlyMstMPISer, &C::m_nBupOnlyMstMPISer } },
    { "MPIBaudMPISer", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetMPIBaudMPISer(value, bBackup); },
      { &C::m_nMPIBaudMPISer, &C::m_nBupMPIBaudMPISer } },
    { "HSAMPISer", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetHSAMPISer(value, bBackup); },
      { &C::m_nHSAMPISer, &C::m_nBupHSAMPISer } },
    { "BoardMPICif", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBoardMPICif(value, bBackup); },
      { &C::m_nBoardMPICif, &C::m_nBupBoardMPICif } },
    { "OwnAddrMPICif", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetOwnAddrMPICif(value, bBackup); },
      { &C::m_nOwnAddrMPICif, &C::m_nBupOwnAddrMPICif } },
    { "TmoMPICif", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetTmoMPICif(value, bBackup); },
      { &C::m_nTmoMPICif, &C::m_nBupTmoMPICif } },
    { "OnlyMstMPICif", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetOnlyMstMPICif(value, bBackup); },
      { &C::m_nOnlyMstMPICif, &C::m_nBupOnlyMstMPICif } },
    { "MPIBaudMPICif", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetMPIBaudMPICif(value, bBackup); },
      { &C::m_nMPIBaudMPICif, &C::m_nBupMPIBaudMPICif } },
    { "HSAMPICif", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetHSAMPICif(value, bBackup); },
      { &C::m_nHSAMPICif, &C::m_nBupHSAMPICif } },
    { "ConnTypeMPICifNum", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetConnTypeMPICifNum(value, bBackup); },
      { &C::m_nConnTypeMPICifNum, &C::m_nBupConnTypeMPICifNum } },
    { "ProfileMPICifNum", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetProfileMPICifNum(value, bBackup); },
      { &C::m_nProfileMPICifNum, &C::m_nBupProfileMPICifNum } },
    { "MPICifSlotTime", [](C& pane, int value, BOOL, BOOL) { pane.SetMPICifSlotTime(value); },
      { &C::m_nMPICifSlotTime } },
    { "MPICifStatDlyMin", [](C& pane, int value, BOOL, BOOL) { pane.SetMPICifStatDlyMin(value); },
      { &C::m_nMPICifStatDlyMin } },
    { "MPICifStatDlyMax", [](C& pane, int value, BOOL, BOOL) { pane.SetMPICifStatDlyMax(value); },
      { &C::m_nMPICifStatDlyMax } },
    { "MPICifQuietTime", [](C& pane, int value, BOOL, BOOL) { pane.SetMPICifQuietTime(value); },
      { &C::m_nMPICifQuietTime } },
    { "MPICifSetupTime", [](C& pane, int value, BOOL, BOOL) { pane.SetMPICifSetupTime(value); },
      { &C::m_nMPICifSetupTime } },
    { "MPICifTRTime", [](C& pane, int value, BOOL, BOOL) { pane.SetMPICifTRTime(value); }, { &C::m_nMPICifTRTime } },
    { "MPICifGap", [](C& pane, int value, BOOL, BOOL) { pane.SetMPICifGap(value); }, { &C::m_nMPICifGap } },
    { "MPICifRetries", [](C& pane, int value, BOOL, BOOL) { pane.SetMPICifRetries(value); },
      { &C::m_nMPICifRetries } },
    { "MPINLAdapter", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetMPINLAdapter(value, bBackup); },
      { &C::m_nMPINLAdapter, &C::m_nMPINLAdapterBup } },
    { "MPINLProfile", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetMPINLProfile(value, bBackup); },
      { &C::m_nMPINLProfile, &C::m_nMPINLProfileBup } },
    { "MPINLTmo", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetMPINLTmo(value, bBackup); },
      { &C::m_nMPINLTmo, &C::m_nMPINLTmoBup } },
    { "MPINLTCPPort", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetMPINLTCPPort(value, bBackup); },
      { &C::m_nMPINLTCPPort, &C::m_nMPINLTCPPortBup } },
    { "MPINLOwnAddr", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLOwnAddr(v, pb, b); },
      { &C::m_nMPINLOwnAddrMPI, &C::m_nMPINLOwnAddrMPIBup, &C::m_nMPINLOwnAddrPB, &C::m_nMPINLOwnAddrPBBup } },
    { "MPINLSlotTime", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLSlotTime(v, pb, b); },
      { &C::m_nMPINLSlotTimeMPI, &C::m_nMPINLSlotTimeMPIBup, &C::m_nMPINLSlotTimePB, &C::m_nMPINLSlotTimePBBup } },
    { "MPINLBaudRate", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLBaudRate(v, pb, b); },
      { &C::m_nMPINLBaudRateMPI, &C::m_nMPINLBaudRateMPIBup, &C::m_nMPINLBaudRatePB, &C::m_nMPINLBaudRatePBBup } },
    { "MPINLHSA", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLHSA(v, pb, b); },
      { &C::m_nMPINLHSAMPI, &C::m_nMPINLHSAMPIBup, &C::m_nMPINLHSAPB, &C::m_nMPINLHSAPBBup } },
    { "MPINLStatDlyMin", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLStatDlyMin(v, pb, b); },
      { &C::m_nMPINLStatDlyMinMPI, &C::m_nMPINLStatDlyMinMPIBup,
        &C::m_nMPINLStatDlyMinPB, &C::m_nMPINLStatDlyMinPBBup } },
    { "MPINLStatDlyMax", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLStatDlyMax(v, pb, b); },
      { &C::m_nMPINLStatDlyMaxMPI, &C::m_nMPINLStatDlyMaxMPIBup,
        &C::m_nMPINLStatDlyMaxPB, &C::m_nMPINLStatDlyMaxPBBup } },
    { "MPINLQuietTime", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLQuietTime(v, pb, b); },
      { &C::m_nMPINLQuietTimeMPI, &C::m_nMPINLQuietTimeMPIBup, &C::m_nMPINLQuietTimePB, &C::m_nMPINLQuietTimePBBup } },
    { "MPINLSetupTime", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLSetupTime(v, pb, b); },
      { &C::m_nMPINLSetupTimeMPI, &C::m_nMPINLSetupTimeMPIBup, &C::m_nMPINLSetupTimePB, &C::m_nMPINLSetupTimePBBup } },
    { "MPINLTRTime", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLTRTime(v, pb, b); },
      { &C::m_nMPINLTRTimeMPI, &C::m_nMPINLTRTimeMPIBup, &C::m_nMPINLTRTimePB, &C::m_nMPINLTRTimePBBup } },
    { "MPINLGap", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLGap(v, pb, b); },
      { &C::m_nMPINLGapMPI, &C::m_nMPINLGapMPIBup, &C::m_nMPINLGapPB, &C::m_nMPINLGapPBBup } },
    { "MPINLRetries", [](C& p, int v, BOOL pb, BOOL b) { p.SetMPINLRetries(v, pb, b); },
      { &C::m_nMPINLRetriesMPI, &C::m_nMPINLRetriesMPIBup, &C::m_nMPINLRetriesPB, &C::m_nMPINLRetriesPBBup } },
    { "TmoTCP", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetTmoTCP(value, bBackup); },
      { &C::m_nTmoTCP, &C::m_nBupTmoTCP } },
    { "ConnTypeTCPNum", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetConnTypeTCPNum(value, bBackup); },
      { &C::m_nConnTypeTCPNum, &C::m_nBupConnTypeTCPNum } },
    { "TCPMaxGap", [](C& pane, int value, BOOL, BOOL) { pane.SetTCPMaxGap(value); }, { &C::m_nTCPMaxGap } },
    { "PCCPProtocolNum", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPCCPProtocolNum(value, bBackup); },
      { &C::m_nPCCPProtocolNum, &C::m_nPCCPProtocolNumBup } },
    { "PCCPTimeout", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPCCPTimeout(value, bBackup); },
      { &C::m_nPCCPTimeout, &C::m_nPCCPTimeoutBup } },
    { "PCCPConnTypeNum", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPCCPConnTypeNum(value, bBackup); },
      { &C::m_nPCCPConnTypeNum, &C::m_nPCCPConnTypeNumBup } },
    { "S5TCPTimeout", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetS5TCPTimeout(value, bBackup); },
      { &C::m_nS5TCPTimeout, &C::m_nS5TCPTimeoutBup } },
    { "BoardFMSCif", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBoardFMSCif(value, bBackup); },
      { &C::m_nBoardFMSCif, &C::m_nBupBoardFMSCif } },
    { "TmoFMSCif", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetTmoFMSCif(value, bBackup); },
      { &C::m_nTmoFMSCif, &C::m_nBupTmoFMSCif } },
    { "PPINLType", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLType(value, bBackup); },
      { &C::m_nPPINLType } },
    { "PPINLTmo", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLTmo(value, bBackup); },
      { &C::m_nPPINLTmo, &C::m_nPPINLTmoBup } },
    { "PPINLTCPPort", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLTCPPort(value, bBackup); },
      { &C::m_nPPINLTCPPort, &C::m_nPPINLTCPPortBup } },
    { "PPINLOwnAddr", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLOwnAddr(value, bBackup); },
      { &C::m_nPPINLOwnAddr, &C::m_nPPINLOwnAddrBup } },
    { "PPINLSlotTime", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLSlotTime(value, bBackup); },
      { &C::m_nPPINLSlotTime, &C::m_nPPINLSlotTimeBup } },
    { "PPINLBaudRate", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLBaudRate(value, bBackup); },
      { &C::m_nPPINLBaudRate, &C::m_nPPINLBaudRateBup } },
    { "PPINLHSA", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLHSA(value, bBackup); },
      { &C::m_nPPINLHSA, &C::m_nPPINLHSABup } },
    { "PPINLStatDlyMin", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLStatDlyMin(value, bBackup); },
      { &C::m_nPPINLStatDlyMin, &C::m_nPPINLStatDlyMinBup } },
    { "PPINLStatDlyMax", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLStatDlyMax(value, bBackup); },
      { &C::m_nPPINLStatDlyMax, &C::m_nPPINLStatDlyMaxBup } },
    { "PPINLQuietTime", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLQuietTime(value, bBackup); },
      { &C::m_nPPINLQuietTime, &C::m_nPPINLQuietTimeBup } },
    { "PPINLSetupTime", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLSetupTime(value, bBackup); },
      { &C::m_nPPINLSetupTime, &C::m_nPPINLSetupTimeBup } },
    { "PPINLTRTime", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLTRTime(value, bBackup); },
      { &C::m_nPPINLTRTime, &C::m_nPPINLTRTimeBup } },
    { "PPINLGap", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLGap(value, bBackup); },
      { &C::m_nPPINLGap, &C::m_nPPINLGapBup } },
    { "PPINLRetries", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetPPINLRetries(value, bBackup); },
      { &C::m_nPPINLRetries, &C::m_nPPINLRetriesBup } },
    { "BoardDPCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBoardDPCifX(value, bBackup); },
      { &C::m_nBoardDPCifX, &C::m_nBupBoardDPCifX } },
    { "TmoDPCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetTmoDPCifX(value, bBackup); },
      { &C::m_nTmoDPCifX, &C::m_nBupTmoDPCifX } },
    { "BusStartupDPCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBusStartupDPCifX(value, bBackup); },
      { &C::m_nBusStartupDPCifX, &C::m_nBupBusStartupDPCifX } },
    { "BoardPNCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBoardPNCifX(value, bBackup); },
      { &C::m_nBoardPNCifX, &C::m_nBupBoardPNCifX } },
    { "TmoPNCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetTmoPNCifX(value, bBackup); },
      { &C::m_nTmoPNCifX, &C::m_nBupTmoPNCifX } },
    { "BusStartupPNCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBusStartupPNCifX(value, bBackup); },
      { &C::m_nBusStartupPNCifX, &C::m_nBupBusStartupPNCifX } },
    { "BoardCCCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBoardCCCifX(value, bBackup); },
      { &C::m_nBoardCCCifX, &C::m_nBupBoardCCCifX } },
    { "TmoCCCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetTmoCCCifX(value, bBackup); },
      { &C::m_nTmoCCCifX, &C::m_nBupTmoCCCifX } },
    { "BusStartupCCCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBusStartupCCCifX(value, bBackup); },
      { &C::m_nBusStartupCCCifX, &C::m_nBupBusStartupCCCifX } },
    { "BoardDNCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBoardDNCifX(value, bBackup); },
      { &C::m_nBoardDNCifX, &C::m_nBupBoardDNCifX } },
    { "TmoDNCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetTmoDNCifX(value, bBackup); },
      { &C::m_nTmoDNCifX, &C::m_nBupTmoDNCifX } },
    { "BusStartupDNCifX", [](C& pane, int value, BOOL, BOOL bBackup) { pane.SetBusStartupDNCifX(value, bBackup); },
      { &C::m_nBusStartupDNCifX, &C::m_nBupBusStartupDNCifX } },
};

}

// Any selector but 0 counts as set; a single has one member for every selector.
TEST_F(ChannelPaneTest, SettersStoreIntoTheMemberTheirSelectorsName)
{
    CChannelCfgDlg& pane = Pane();
    // Only the storing counts here: the pages, which check what they are
    // handed, are taken out of the pane's reach meanwhile.
    CChannelWayPage* pages[C::PAGE_ROLE_COUNT][2];
    std::memcpy(pages, pane.m_pPages, sizeof(pages));
    std::memset(pane.m_pPages, 0, sizeof(pages));
    for (const SetterRow& row : kSetters) {
        for (int nPB : { 0, 2 }) {
            for (int nBackup : { 0, 2 }) {
                SCOPED_TRACE(std::string(row.pszName) + " PB " + std::to_string(nPB) + ", backup "
                             + std::to_string(nBackup));
                for (int C::*member : row.members)
                    pane.*member = -5;
                row.pfnSet(pane, 7, nPB, nBackup);
                size_t nChosen = 0;
                if (row.members.size() >= 2 && nBackup)
                    nChosen += 1;
                if (row.members.size() == 4 && nPB)
                    nChosen += 2;
                for (size_t i = 0; i < row.members.size(); ++i)
                    EXPECT_EQ(pane.*row.members[i], i == nChosen ? 7 : -5);
            }
        }
    }
    std::memcpy(pane.m_pPages, pages, sizeof(pages));
    EXPECT_TRUE(SetCalls().empty());
}

namespace {

struct TextSetterRow {
    const char* pszName;
    void (*pfnSet)(C& pane, const CString& strValue, BOOL bBackup);
    std::vector<CString C::*> members;
};

const TextSetterRow kTextSetters[] = {
    { "MPINLIPAddr", [](C& pane, const CString& value, BOOL bBackup) { pane.SetMPINLIPAddr(value, bBackup); },
      { &C::m_strMPINLIPAddr, &C::m_strMPINLIPAddrBup } },
    { "MPINLSubnetMask", [](C& pane, const CString& value, BOOL bBackup) { pane.SetMPINLSubnetMask(value, bBackup); },
      { &C::m_strMPINLSubnetMask, &C::m_strMPINLSubnetMaskBup } },
    { "MPINLGateway", [](C& pane, const CString& value, BOOL bBackup) { pane.SetMPINLGateway(value, bBackup); },
      { &C::m_strMPINLGateway, &C::m_strMPINLGatewayBup } },
    { "PCCPAccessPoint", [](C& pane, const CString& value, BOOL bBackup) { pane.SetPCCPAccessPoint(value, bBackup); },
      { &C::m_strPCCPAccessPoint, &C::m_strPCCPAccessPointBup } },
    { "PPINLIPAddr", [](C& pane, const CString& value, BOOL bBackup) { pane.SetPPINLIPAddr(value, bBackup); },
      { &C::m_strPPINLIPAddr, &C::m_strPPINLIPAddrBup } },
    { "PPINLSubnetMask", [](C& pane, const CString& value, BOOL bBackup) { pane.SetPPINLSubnetMask(value, bBackup); },
      { &C::m_strPPINLSubnetMask, &C::m_strPPINLSubnetMaskBup } },
    { "PPINLGateway", [](C& pane, const CString& value, BOOL bBackup) { pane.SetPPINLGateway(value, bBackup); },
      { &C::m_strPPINLGateway, &C::m_strPPINLGatewayBup } },
};

}

TEST_F(ChannelPaneTest, TextSettersStoreIntoThePrimaryOrTheBackupText)
{
    CChannelCfgDlg& pane = Pane();
    for (const TextSetterRow& row : kTextSetters) {
        row.pfnSet(pane, "10.0.0.1", FALSE);
        row.pfnSet(pane, "10.0.0.2", 2);
        EXPECT_STREQ(pane.*row.members[0], "10.0.0.1") << row.pszName;
        EXPECT_STREQ(pane.*row.members[1], "10.0.0.2") << row.pszName;
    }
    EXPECT_TRUE(SetCalls().empty());
}

namespace {

struct CodedReport {
    BOOL (C::*pfnWrite)(int);
    HRESULT hr;
    std::string box;
};

const char kBaseRange[] = "The base address of the mapping must lie between 0 and 65535.";
const char kLengthRange[] = "The length of the mapping must lie between 1 and 256.";
const char kLimit[] = "The base address plus the length of the mapping must not pass 65535.";
const char kInvalid[] = "The value is not valid for this field.";

const CodedReport kCodedReports[] = {
    { &C::OnSMBasePPIChanged, KVB_E_MAPPING_BASE_RANGE, kBaseRange },
    { &C::OnVSBasePPIChanged, KVB_E_MAPPING_BASE_RANGE, kBaseRange },
    { &C::OnSMBasePPIChanged, KVB_E_MAPPING_LIMIT, kLimit },
    { &C::OnVSBasePPIChanged, KVB_E_INVALID_VALUE, kInvalid },
    { &C::OnSMLenPPIChanged, KVB_E_MAPPING_LENGTH_RANGE, kLengthRange },
    { &C::OnVSLenPPIChanged, KVB_E_MAPPING_LIMIT, kLimit },
    { &C::OnSMLenPPIChanged, KVB_E_MAPPING_BASE_RANGE, "The base address of the mapping must lie between %d and %d." },
};

}

// The PPI mappings' base and length writers choose their report by the code.
TEST_F(ChannelPaneTest, ThePpiMappingWritersShowTheRangeTheLimitOrTheCodesText)
{
    for (const CodedReport& report : kCodedReports) {
        SCOPED_TRACE(report.box);
        fake.FailNext(DriverMethod::SetProperty, report.hr);
        boxes.Answer(IDOK);
        EXPECT_FALSE((Pane().*report.pfnWrite)(70000));
        EXPECT_EQ(boxes.Texts().back(), report.box);
    }
}

TEST_F(ChannelPaneTest, AResultOfSFalseIsARefusal)
{
    fake.FailNext(DriverMethod::SetProperty, S_FALSE);
    boxes.Answer(IDOK);
    EXPECT_FALSE(Pane().OnPortPPIChanged(2));
    EXPECT_EQ(boxes.Texts(), Strings{ "Error setting PPI Port" });
    EXPECT_EQ(Pane().m_nPortPPI, 0);
}

TEST_F(ChannelPaneTest, TextsThatDifferByABlankOrTheCaseOfALetterAreDifferentValues)
{
    CChannelCfgDlg& pane = Pane();
    for (const char* text : { "S7ONLINE", "S7ONLINE ", "s7ONLINE" }) {
        fake.Next(DriverMethod::SetProperty).Answer(S_OK);
        EXPECT_TRUE(pane.OnPCCPAccessPointChanged(text));
        EXPECT_EQ(SetCalls().back().values[0].text, text);
    }
    EXPECT_EQ(SetCalls().size(), 3u);
}

// The fragmented-polling flag holds 0 or 1; the value itself is sent.
TEST_F(ChannelPaneTest, TheOptimizedFlagComparesAndStoresZeroOrOne)
{
    CChannelCfgDlg& pane = Pane();
    pane.SetTCPOptimizedNum(2);
    EXPECT_EQ(pane.m_bTCPOptimizedNum, 1);
    EXPECT_TRUE(pane.OnTCPOptimizedNumChanged(1));
    EXPECT_TRUE(SetCalls().empty());
    fake.Next(DriverMethod::SetProperty).Answer(S_OK);
    EXPECT_TRUE(pane.OnTCPOptimizedNumChanged(2));
    ASSERT_EQ(SetCalls().size(), 1u);
    EXPECT_EQ(SetCalls()[0].values[0].text, "2");
    EXPECT_EQ(pane.m_bTCPOptimizedNum, 1);
}

// The MPI/CIF bus-parameter page can be edited only for the profile "User" (4).
TEST_F(ChannelPaneTest, TheMpiCifProfileEnablesTheBusPageOnlyWhenTheDriverTookIt)
{
    CChannelCfgDlg& pane = Pane();
    CWnd* pBusPage = pane.GetPage<CChannelWayPage>(CChannelCfgDlg::PAGE_MPICIF2, 0);
    // A profile pushed before the page was ever shown holds when it shows.
    pane.SetProfileMPICifNum(0, FALSE);
    ASSERT_EQ(pBusPage->m_hWnd, nullptr);
    pane.SetCommWay(3, FALSE);
    pane.m_tabWays.SetCurSel(1);
    pane.ShowCurrentPage();
    ASSERT_TRUE(pBusPage->IsWindowVisible());
    EXPECT_FALSE(pBusPage->IsWindowEnabled());
    pane.SetProfileMPICifNum(4, FALSE);
    EXPECT_TRUE(pBusPage->IsWindowEnabled());
    pane.SetProfileMPICifNum(1, TRUE);
    EXPECT_TRUE(pBusPage->IsWindowEnabled()) << "the backup profile leaves it";
    pane.SetProfileMPICifNum(0, FALSE);
    EXPECT_FALSE(pBusPage->IsWindowEnabled());

    fake.Next(DriverMethod::SetProperty).Answer(S_OK);
    EXPECT_TRUE(pane.OnProfileMPICifNumChanged(4));
    EXPECT_TRUE(pBusPage->IsWindowEnabled());
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    EXPECT_FALSE(pane.OnProfileMPICifNumChanged(0));
    EXPECT_TRUE(pBusPage->IsWindowEnabled());
    Doc().m_bLocalEdit = 1;
    EXPECT_TRUE(pane.OnProfileMPICifNumChanged(1));
    EXPECT_TRUE(pBusPage->IsWindowEnabled());
    Doc().m_bLocalEdit = 0;
    fake.Next(DriverMethod::SetProperty).Answer(S_OK);
    EXPECT_TRUE(pane.OnProfileMPICifNumChanged(3));
    EXPECT_FALSE(pBusPage->IsWindowEnabled());
}

TEST_F(ChannelPaneTest, TheCurrentNetLinkProfileIsThatOfTheEditedSet)
{
    CChannelCfgDlg& pane = Pane();
    pane.SetMPINLProfile(1, FALSE);
    pane.SetMPINLProfile(0, TRUE);
    EXPECT_EQ(pane.GetCurrentMPINLProfile(), 1);
    pane.m_nEditedSet = 1;
    EXPECT_EQ(pane.GetCurrentMPINLProfile(), 0);
}
