// The template store: the document's three readers and the savers'
// registry half, against the keys of a sandboxed registry.
#include <gtest/gtest.h>
#include <string>
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "DocumentFixture.h"
#include "core/Registry.h"
#include "RegistryOpenScript.h"
#include "core/TemplateStore.h"
#include "TemplateStoreKeys.h"
#include "resource.h"

namespace {

// Compared in full with the text of the message box, so a change of wording or of the line break
// in the program has to be made here too.
const char kPermissionText[] =
    "The current user permissions do not allow to make changes in the Ostrel Setup!\n"
    "Start the Ostrel elevated (Run as Administrator) if you want to make changes in the setup.";

// The name of this computer, taken before any test hides the registry.
std::string ComputerName()
{
    char szName[256] = {};
    DWORD cchName = sizeof(szName);
    // If the call fails the name is empty, which the test of the server machine rules out with its
    // first assertion.
    return GetComputerNameA(szName, &cchName) ? szName : "";
}

// Set during static initialisation, before main starts any test. Reading it inside a test would be
// too late, as the fixture's sandbox is already in force there.
const std::string g_computerName = ComputerName();

enum Kind { CHANNEL, DEVICE, BLOCK };

// Returns a reference to one of the shared path constants. A kind that is neither CHANNEL nor
// DEVICE falls through to the data block path, so a new kind needs its own branch here and in
// Value.
const std::string& KeyOf(Kind kind)
{
    return kind == CHANNEL ? kChannelDefaultsPath : kind == DEVICE ? kDeviceDefaultsPath : kDataBlockDefaultsPath;
}

// What a value holds in the registry: a REG_DWORD, or a text.
struct Stored {
    // Tells which of the two fields below counts; ExpectStored looks at that one alone.
    bool bDword;
    DWORD dwNumber;
    const char* pszText;
};

Stored Dword(DWORD dwNumber)
{
    return { true, dwNumber, nullptr };
}

// Keeps the pointer and does not copy the text, so the argument must outlive the result. The
// tables pass literals, which do.
Stored Text(const char* pszText)
{
    return { false, 0, pszText };
}

// A registry value written as the test needs it: any type, with or without
// a terminating zero.
void PutRaw(const std::string& key, const char* pszName, DWORD dwType, const void* pData, DWORD cbData)
{
    HKEY hKey = nullptr;
    // Creates the key with its missing parents or opens the one that is there, so it works before
    // and after a reader has run. ASSERT_EQ returns from this function only, which is why it is
    // void; the calling test goes on.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey,
                              nullptr),
              ERROR_SUCCESS);
    // cbData goes to the registry unchanged, so the caller decides whether a terminating zero is
    // stored: 7 bytes for "Expand" include it, 6 would not. EXPECT and not ASSERT, so that the key
    // is still closed after a failure.
    EXPECT_EQ(RegSetValueExA(hKey, pszName, 0, dwType, static_cast<const BYTE*>(pData), cbData), ERROR_SUCCESS);
    RegCloseKey(hKey);
}

class TemplateStoreTest : public DocumentFixture {
protected:
    // These three return the document's own templates, not copies: what a test sets here is what
    // WriteAll stores, and what a reader changes shows up here.
    CChannelObj& Channel() { return *Doc().m_pChannelTemplate; }
    CDeviceObj& Device() { return *Doc().m_pDeviceTemplate; }
    CDataBlockObj& Block() { return *Doc().m_pDataBlockTemplate; }

    // Returns a reference so that the tables can both set and check a property through one call,
    // whichever object holds it.
    CString& Value(Kind kind, const char* pszKey)
    {
        return kind == CHANNEL ? Prop(Channel(), pszKey) : kind == DEVICE ? Prop(Device(), pszKey)
                                                                          : Prop(Block(), pszKey);
    }

    // Each reader deals with its own key, so a refused key leaves the templates of the other two
    // to be read as usual. The test of the refused keys relies on this.
    void ReadAll()
    {
        Doc().ReadChannelDefaults();
        Doc().ReadDeviceDefaults();
        Doc().ReadDataBlockDefaults();
    }

    // The registry half of the savers, on the keys of the document's machine.
    void WriteAll()
    {
        // The three keys are opened before anything is written, so a key that fails to open leaves
        // the registry values as they were. An ASSERT here ends WriteAll but not the test that
        // called it.
        CRegistry channel, device, block;
        ASSERT_EQ(OpenServerMachineKey(channel, Doc(), kChannelDefaultsKey), ERROR_SUCCESS);
        ASSERT_EQ(OpenServerMachineKey(device, Doc(), kDeviceDefaultsKey), ERROR_SUCCESS);
        ASSERT_EQ(OpenServerMachineKey(block, Doc(), kDataBlockDefaultsKey), ERROR_SUCCESS);
        WriteChannelTemplate(channel, Channel());
        WriteDeviceTemplate(device, Device());
        WriteDataBlockTemplate(block, Block());
    }

    void ExpectStored(Kind kind, const char* pszName, const Stored& stored)
    {
        // The branch also keeps the null text of a number out of the string comparison.
        if (stored.bDword) {
            EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, KeyOf(kind), pszName), stored.dwNumber) << pszName;
        } else {
            EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, KeyOf(kind), pszName), stored.pszText) << pszName;
        }
    }

    // Lets a test name keys whose opening is to fail; the tests that do not call Refuse get the
    // normal result.
    RegistryOpenScript opens;
};

TEST_F(TemplateStoreTest, AnEmptyRegistryGetsTheKeysAndEveryTemplateItsDefaults)
{
    // Properties the store does not read keep what the templates hold.
    Prop(Channel(), "PCCPAccessPoint") = "kept";
    // Not each marked property is one that stays. PrimaryResID, PrimaryReplyTimeout and UnsolNum
    // are marked as well, yet the table below expects "", "1000" and "0": the readers overwrite
    // them even when nothing is stored. The marker thus shows that the default was really set and
    // was not there already.
    Prop(Device(), "PrimaryResID") = "kept";
    Prop(Device(), "PrimaryReplyTimeout") = "kept";
    Prop(Device(), "PrimaryLocalReadTSAP") = "kept";
    Prop(Block(), "Log2FileNum") = "kept";
    Prop(Block(), "UnsolNum") = "kept";
    Prop(Block(), "TransferDB") = "kept";

    ReadAll();

    // Nothing but ReadAll has run, so it is the readers that create the missing keys, not just the
    // savers.
    EXPECT_TRUE(registry.KeyExists(HKEY_LOCAL_MACHINE, kChannelDefaultsPath));
    EXPECT_TRUE(registry.KeyExists(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath));
    EXPECT_TRUE(registry.KeyExists(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath));
    EXPECT_FALSE(Doc().m_bSetupLocked);
    // A sample of properties for each template, with the default expected when the new key holds
    // no value. Those expected as "kept" are the ones the readers leave alone. In the block's
    // defaults the range counts both ends: addresses 0 to 1 make a length of 2.
    const struct {
        Kind kind;
        const char* pszKey;
        const char* pszValue;
    } cases[] = {
        { CHANNEL, "Name", "Channel" },
        { CHANNEL, "Description", "" },
        { CHANNEL, "EnabledNum", "0" },
        { CHANNEL, "CommWay", "4" },
        { CHANNEL, "BupCommWay", "15" },
        { CHANNEL, "IOAddrSyntax", "S7-IEC" },
        { CHANNEL, "RegOffsetAsc", "B" },
        { CHANNEL, "BaudPPI", "9600" },
        { CHANNEL, "BupVSLenPPI", "256" },
        { CHANNEL, "MaxBaudMPISer", "115200" },
        { CHANNEL, "MPICifTRTime", "10000" },
        { CHANNEL, "MPINLIPAddrBup", "0.0.0.0" },
        { CHANNEL, "MPINLBaudRatePB", "1500000" },
        { CHANNEL, "MPINLTRTimePBBup", "22405" },
        { CHANNEL, "TCPMaxGap", "10" },
        { CHANNEL, "PCCPTimeoutBup", "7000" },
        { CHANNEL, "PPINLSlotTime", "415" },
        { CHANNEL, "PPINLSlotTimeBup", "300" },
        { CHANNEL, "BupBusStartupDNCifX", "1" },
        { CHANNEL, "PCCPAccessPoint", "kept" },
        { DEVICE, "Name", "Device" },
        { DEVICE, "EnabledNum", "0" },
        { DEVICE, "PrimaryStation", "1" },
        { DEVICE, "BackupStation", "None" },
        { DEVICE, "PrimaryIPAddr", "0.0.0.0" },
        { DEVICE, "BackupSrcIPAddr", "0.0.0.0" },
        { DEVICE, "PrimarySlot", "2" },
        { DEVICE, "PrimaryRack", "0" },
        { DEVICE, "PrimaryPort", "102" },
        { DEVICE, "BackupPort", "102" },
        { DEVICE, "PrimaryPLCTypeNum", "64" },
        { DEVICE, "BackupPLCTypeNum", "64" },
        { DEVICE, "PrimaryRetries", "3" },
        { DEVICE, "BackupDelay", "10" },
        { DEVICE, "PrimaryResID", "" },
        { DEVICE, "PrimaryReplyTimeout", "1000" },
        { DEVICE, "BackupReplyTimeout", "1000" },
        { DEVICE, "PrimaryLocalReadTSAP", "kept" },
        { BLOCK, "Name", "Block" },
        { BLOCK, "StartAddress", "0" },
        { BLOCK, "EndAddress", "1" },
        { BLOCK, "Length", "2" },
        { BLOCK, "PrimaryPollTime", "01" },
        { BLOCK, "Phase", "00" },
        { BLOCK, "SecondaryPollTime", "5:00" },
        { BLOCK, "AccessTime", "5:00" },
        { BLOCK, "DeadBand", "00" },
        { BLOCK, "DataTypeNum", "2" },
        { BLOCK, "MemArea", "0" },
        { BLOCK, "BlockWriteModeNum", "0" },
        { BLOCK, "OptimizedNum", "0" },
        { BLOCK, "Log2FileNum", "kept" },
        { BLOCK, "UnsolNum", "0" },
        { BLOCK, "TransferDB", "kept" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(c.kind, c.pszKey).GetString(), std::string(c.pszValue)) << c.pszKey;
}

TEST_F(TemplateStoreTest, EveryKindOfValueIsStoredAndReadBack)
{
    // Each row is a full round trip. With "S7-German" held, the saver stores the number 1 under
    // ChannelIOAddressSyntax, the property is overwritten with "?", and the reader turns 1 back
    // into "S7-German". Where the last column differs from the held text, the trip loses something
    // on purpose: an enabled channel, device or block is stored as 0 and comes back as "0".
    const struct {
        Kind kind;
        const char* pszKey;
        // "None" in a station or slot and "Disabled" in a poll time are stored as empty text and
        // come back as the same word, so an empty station returns as "None". The match is exact:
        // "none" and "disabled" in lower case are stored as they stand. An IP address of "None" is
        // stored empty too but comes back empty.
        const char* pszHeld;
        const char* pszName;
        // A block's start, end and length are stored as "0" whatever the template holds: the rows
        // with 17, 99 and 83 (99 - 17 + 1) show it. A PLC type is stored as its text and not its
        // code, so 65 becomes "S7 1500", and a code without a text, such as 7, becomes empty and
        // returns as -1.
        Stored stored;
        // Log2FileNum is the one row with "?": the saver stores 0 for it, but no reader picks it
        // up, so the marker stays.
        const char* pszReadBack;  // "?": the value is not read
    } cases[] = {
        { CHANNEL, "Name", "Line 1", "ChannelName", Text("Line 1"), "Line 1" },
        { CHANNEL, "EnabledNum", "1", "ChannelEnabled", Dword(0), "0" },
        { CHANNEL, "CommWay", "9", "ChannelCommunicationWay", Dword(9), "9" },
        { CHANNEL, "IOAddrSyntax", "V1.X", "ChannelIOAddressSyntax", Dword(0), "V1.X" },
        { CHANNEL, "IOAddrSyntax", "S7-German", "ChannelIOAddressSyntax", Dword(1), "S7-German" },
        { CHANNEL, "IOAddrSyntax", "S7-IEC", "ChannelIOAddressSyntax", Dword(2), "S7-IEC" },
        { CHANNEL, "RegOffsetAsc", "E", "ChannelRegisterOffset", Dword(1), "E" },
        { CHANNEL, "RegOffsetAsc", "B", "ChannelRegisterOffset", Dword(0), "B" },
        { CHANNEL, "BaudPPI", "19200", "ChannelPPIBaudrate", Dword(19200), "19200" },
        { CHANNEL, "BupSMLenPPI", "512", "ChannelPPISMMappingLenBackup", Dword(512), "512" },
        { CHANNEL, "MPICifGap", "30", "ChannelMPICifGap", Dword(30), "30" },
        { CHANNEL, "MPINLHSAMPI", "126", "ChannelMPINLMPIHSA", Dword(126), "126" },
        { CHANNEL, "MPINLStatDlyMaxPBBup", "222", "ChannelMPINLStationDelayMaxBackup", Dword(222), "222" },
        { CHANNEL, "MPINLTRTimePBBup", "30000", "ChannelMPINLTargetRotationTimeBackup", Dword(30000), "30000" },
        { CHANNEL, "MPINLGatewayBup", "10.0.0.1", "ChannelMPINLGatewayBackup", Text("10.0.0.1"), "10.0.0.1" },
        { CHANNEL, "BupBusStartupCCCifX", "0", "ChannelCCCifXBusStartupBackup", Dword(0), "0" },
        { DEVICE, "EnabledNum", "1", "DeviceEnabled", Dword(0), "0" },
        { DEVICE, "PrimaryStation", "None", "DevicePrimStation", Text(""), "None" },
        { DEVICE, "PrimaryStation", "", "DevicePrimStation", Text(""), "None" },
        { DEVICE, "BackupStation", "7", "DeviceBackStation", Text("7"), "7" },
        { DEVICE, "PrimaryIPAddr", "None", "DevicePrimIPAddr", Text(""), "" },
        { DEVICE, "BackupIPAddr", "192.168.1.2", "DeviceBackIPAddr", Text("192.168.1.2"), "192.168.1.2" },
        { DEVICE, "PrimarySlot", "None", "DeviceSlot", Text(""), "None" },
        { DEVICE, "PrimaryRack", "none", "DeviceRack", Text("none"), "none" },
        { DEVICE, "PrimaryPort", "2000", "DevicePrimaryPort", Text("2000"), "2000" },
        { DEVICE, "PrimaryPLCTypeNum", "65", "DevicePrimaryPLCType", Text("S7 1500"), "65" },
        { DEVICE, "PrimaryPLCTypeNum", "256", "DevicePrimaryPLCType", Text("LOGO!"), "256" },
        { DEVICE, "PrimaryPLCTypeNum", "7", "DevicePrimaryPLCType", Text(""), "-1" },
        { DEVICE, "PrimaryPLCTypeNum", "-1", "DevicePrimaryPLCType", Text(""), "-1" },
        { DEVICE, "PrimaryRetries", "5", "DevicePrimRetries", Text("5"), "5" },
        { DEVICE, "PrimaryResID", "R1", "DevicePrimaryResID", Text("R1"), "R1" },
        { DEVICE, "PrimaryReplyTimeout", "500", "DevicePrimTimeout", Text("500"), "500" },
        { DEVICE, "BackupReplyTimeout", "600", "DeviceBackTimeout", Text("600"), "600" },
        // An empty reply timeout is none the user chose: the driver's own.
        { DEVICE, "PrimaryReplyTimeout", "", "DevicePrimTimeout", Text(""), "1000" },
        { DEVICE, "BackupReplyTimeout", "", "DeviceBackTimeout", Text(""), "1000" },
        { BLOCK, "EnabledNum", "1", "DataBlockEnabled", Dword(0), "0" },
        { BLOCK, "StartAddress", "17", "DataBlockStartAddress", Text("0"), "0" },
        { BLOCK, "EndAddress", "99", "DataBlockEndingAddress", Text("0"), "0" },
        { BLOCK, "Length", "83", "DataBlockAddressLength", Text("0"), "0" },
        { BLOCK, "PrimaryPollTime", "Disabled", "DataBlockPrimaryPoll", Text(""), "Disabled" },
        { BLOCK, "AccessTime", "", "DataBlockAccessTime", Text(""), "Disabled" },
        { BLOCK, "SecondaryPollTime", "disabled", "DataBlockSecondaryPoll", Text("disabled"), "disabled" },
        { BLOCK, "LatchDataNum", "1", "DataBlockLatchData", Dword(1), "1" },
        { BLOCK, "OutputDisabledNum", "0", "DataBlockDisableOutputs", Dword(0), "0" },
        { BLOCK, "BlockWriteModeNum", "3", "DataBlockBlockWriteMode", Dword(3), "3" },
        { BLOCK, "DataTypeNum", "7", "DataBlockDataType", Dword(7), "7" },
        { BLOCK, "MemArea", "14", "DataBlockMemoryArea", Dword(14), "14" },
        { BLOCK, "OptimizedNum", "1", "DataBlockOptimized", Dword(1), "1" },
        { BLOCK, "Log2FileNum", "3", "DataBlockLog2File", Dword(0), "?" },
        { BLOCK, "UnsolNum", "1", "DataBlockUnsolicited", Dword(1), "1" },
    };
    // The registry and the templates are not reset between rows. Each row sets its own property
    // before saving, so the rows do not depend on their order.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszKey) + " " + c.pszHeld);
        Value(c.kind, c.pszKey) = c.pszHeld;
        WriteAll();
        ExpectStored(c.kind, c.pszName, c.stored);
        // Wipes the held value, so that the text checked below can only have come from the
        // registry. Without this, a reader that did nothing would pass.
        Value(c.kind, c.pszKey) = "?";
        ReadAll();
        EXPECT_EQ(Value(c.kind, c.pszKey).GetString(), std::string(c.pszReadBack));
    }
    // No row names this value. The check stands after the loop because it needs a save to have
    // run, and it expects 0 whatever the rows held.
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DevicePrimaryReserve"), 0);
}

TEST_F(TemplateStoreTest, APlcTypeIsReadFromTheTextOfItsRow)
{
    // A missing value and an empty one differ: with no value the type falls back to 64, while an
    // empty text matches no row and gives -1. The comparison minds the case, so "s7 1500" gives -1
    // where "S7 1500" gives 65.
    const struct {
        const char* pszName;
        const char* pszStored;  // null: no value
        const char* pszCode;
    } cases[] = {
        { "DevicePrimaryPLCType", "S7 1500", "65" },
        { "DevicePrimaryPLCType", "S7 300", "64" },
        { "DevicePrimaryPLCType", "S7 1200 CPU", "128" },
        { "DevicePrimaryPLCType", "", "-1" },
        { "DevicePrimaryPLCType", "s7 1500", "-1" },
        { "DevicePrimaryPLCType", nullptr, "64" },
        { "DeviceBackupPLCType", "LOGO!", "256" },
        { "DeviceBackupPLCType", "S5 via", "2" },
        { "DeviceBackupPLCType", nullptr, "64" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszName) + " " + (c.pszStored ? c.pszStored : "(none)"));
        HKEY hKey = nullptr;
        // Takes away what the row before stored, or the rows with a null text would find it. The
        // key is opened and not created: in the first row it does not exist yet, and there is
        // nothing to delete.
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath.c_str(), 0, KEY_ALL_ACCESS, &hKey) == ERROR_SUCCESS) {
            RegDeleteValueA(hKey, c.pszName);
            RegCloseKey(hKey);
        }
        if (c.pszStored)
            registry.SetText(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, c.pszName, c.pszStored);
        Doc().ReadDeviceDefaults();
        bool bPrimary = std::string(c.pszName) == "DevicePrimaryPLCType";
        EXPECT_EQ(Prop(Device(), bPrimary ? "PrimaryPLCTypeNum" : "BackupPLCTypeNum").GetString(),
                  std::string(c.pszCode));
    }
}

TEST_F(TemplateStoreTest, AValueOfTheOtherTypeGivesTheDefaultOrItsNumberAsDecimalText)
{
    // A text where a number is expected is not converted, even if it looks like one: "19200" gives
    // the default 9600, and "9" gives 4.
    registry.SetText(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelPPIBaudrate", "19200");
    registry.SetText(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelCommunicationWay", "9");
    // A number where a text is expected is taken as its decimal text, so 255 reads as "255".
    registry.SetNumber(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelMPINLIPAddr", 255);
    registry.SetNumber(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DevicePrimRetries", 1000);
    // The number becomes the text "65", which is then looked up among the PLC type texts. It is
    // none of them, so the result is -1 and not 65, although 65 is a valid code.
    registry.SetNumber(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DevicePrimaryPLCType", 65);
    // The largest DWORD shows that the conversion is unsigned: it gives 4294967295, where a signed
    // one would give -1.
    registry.SetNumber(HKEY_LOCAL_MACHINE, kDataBlockDefaultsPath, "DataBlockPhase", 0xFFFFFFFF);
    // Binary data and expandable text count as missing, although their bytes are readable letters,
    // so both names fall back to their defaults.
    const BYTE binary[] = { 'B', 'i', 'n' };
    PutRaw(kDeviceDefaultsPath, "DeviceName", REG_BINARY, binary, sizeof(binary));
    PutRaw(kDataBlockDefaultsPath, "DataBlockName", REG_EXPAND_SZ, "Expand", 7);

    ReadAll();

    EXPECT_EQ(Prop(Channel(), "BaudPPI").GetString(), std::string("9600"));
    EXPECT_EQ(Prop(Channel(), "CommWay").GetString(), std::string("4"));
    EXPECT_EQ(Prop(Channel(), "MPINLIPAddr").GetString(), std::string("255"));
    EXPECT_EQ(Prop(Device(), "PrimaryRetries").GetString(), std::string("1000"));
    EXPECT_EQ(Prop(Device(), "PrimaryPLCTypeNum").GetString(), std::string("-1"));
    EXPECT_EQ(Prop(Block(), "Phase").GetString(), std::string("4294967295"));
    EXPECT_EQ(Prop(Device(), "Name").GetString(), std::string("Device"));
    EXPECT_EQ(Prop(Block(), "Name").GetString(), std::string("Block"));
}

TEST_F(TemplateStoreTest, ATextLongerThan127CharactersIsMissingAndNeverCut)
{
    // The limit is on characters, not on stored bytes: 127 with a zero and 128 without one both
    // take 128 bytes, but only the first is read. A text that is too long gives the default name,
    // not its first 127 characters.
    const struct {
        size_t nLength;
        bool bZero;  // stored with a terminating zero
        bool bRead;
    } cases[] = {
        { 127, false, true }, { 127, true, true }, { 128, false, false },
        { 128, true, false }, { 129, false, false }, { 129, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nLength) + (c.bZero ? " with zero" : ""));
        std::string text(c.nLength, 'x');
        // The zero behind the text is stored only if the size counts it, hence the extra 1.
        PutRaw(kDeviceDefaultsPath, "DeviceName", REG_SZ, text.c_str(),
               static_cast<DWORD>(text.size() + (c.bZero ? 1 : 0)));
        Doc().ReadDeviceDefaults();
        EXPECT_EQ(Prop(Device(), "Name").GetString(), c.bRead ? text : std::string("Device"));
    }
}

TEST_F(TemplateStoreTest, ValuesTheSaversNeverWriteSurviveASave)
{
    registry.SetNumber(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelTCPIPMaxGap", 33);
    registry.SetNumber(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelTCPIPOptimized", 1);
    registry.SetNumber(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelPPINLTmo", 4444);
    registry.SetText(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelPPINLIPAddrBackup", "10.9.8.7");
    registry.SetText(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DevicePrimarySrcIPAddr", "10.1.1.1");
    registry.SetText(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DeviceBackupSrcIPAddr", "10.1.1.2");
    registry.SetText(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DeviceBackupPort", "2001");
    registry.SetText(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DeviceBackupPLCType", "S7 1200");
    // The templates get values that differ from those in the registry, so a saver that wrote one
    // of them would be noticed below.
    Prop(Channel(), "TCPMaxGap") = "1";
    Prop(Channel(), "TCPOptimizedNum") = "0";
    Prop(Channel(), "PPINLTmo") = "1";
    Prop(Channel(), "PPINLIPAddrBup") = "1.1.1.1";
    Prop(Device(), "PrimarySrcIPAddr") = "1.1.1.1";
    Prop(Device(), "BackupSrcIPAddr") = "1.1.1.1";
    Prop(Device(), "BackupPort") = "1";
    Prop(Device(), "BackupPLCTypeNum") = "65";

    // The order matters: the save must leave the stored values alone, and the read must then
    // replace the template's values with them. The port goes from "1" to "2001" this way.
    WriteAll();
    ReadAll();

    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelTCPIPMaxGap"), 33);
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelTCPIPOptimized"), 1);
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelPPINLTmo"), 4444);
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelPPINLIPAddrBackup"), "10.9.8.7");
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DeviceBackupPLCType"), "S7 1200");
    // What the readers make of the values that survived. The backup PLC type comes back as code
    // 128, the one for "S7 1200", and not as the 65 the template held before the save.
    const struct {
        Kind kind;
        const char* pszKey;
        const char* pszValue;
    } readBack[] = {
        { CHANNEL, "TCPMaxGap", "33" },
        { CHANNEL, "TCPOptimizedNum", "1" },
        { CHANNEL, "PPINLTmo", "4444" },
        { CHANNEL, "PPINLIPAddrBup", "10.9.8.7" },
        { DEVICE, "PrimarySrcIPAddr", "10.1.1.1" },
        { DEVICE, "BackupSrcIPAddr", "10.1.1.2" },
        { DEVICE, "BackupPort", "2001" },
        { DEVICE, "BackupPLCTypeNum", "128" },
    };
    for (const auto& c : readBack)
        EXPECT_EQ(Value(c.kind, c.pszKey).GetString(), std::string(c.pszValue)) << c.pszKey;
}

TEST_F(TemplateStoreTest, ARefusedChannelKeyLocksTheSetupAfterOneMessage)
{
    // The second row refuses two keys without a lock or a message: only the channel key decides
    // about both. The third refuses all three and still expects a single message.
    const struct {
        std::vector<std::string> refused;
        bool bLocked;
    } cases[] = {
        { {}, false },
        { { "DeviceDefaults", "DataBlockDefaults" }, false },
        { { "ChannelDefaults", "DeviceDefaults", "DataBlockDefaults" }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused.size());
        // The rows share one document, so the lock and the names are put back before each. The
        // name "old" tells a template that was not read from one that got its default.
        Doc().m_bSetupLocked = FALSE;
        Prop(Channel(), "Name") = "old";
        Prop(Device(), "Name") = "old";
        Prop(Block(), "Name") = "old";
        opens.Refuse(c.refused);
        // The list of texts grows over the rows, so the check below compares with the count before
        // the read.
        size_t nBoxes = boxes.Texts().size();
        if (c.bLocked)
            boxes.Answer(IDOK);

        ReadAll();

        auto expectName = [&](Kind kind, const char* pszKey, const char* pszDefault) {
            // A refused key leaves its template untouched, with the name "old". The other readers
            // find no stored name and set the default.
            bool bRefused = std::find(c.refused.begin(), c.refused.end(), pszKey) != c.refused.end();
            EXPECT_EQ(Value(kind, "Name").GetString(), std::string(bRefused ? "old" : pszDefault)) << pszKey;
        };
        expectName(CHANNEL, "ChannelDefaults", "Channel");
        expectName(DEVICE, "DeviceDefaults", "Device");
        expectName(BLOCK, "DataBlockDefaults", "Block");
        // ASSERT, because back() below needs at least one text in the list.
        ASSERT_EQ(boxes.Texts().size(), nBoxes + (c.bLocked ? 1 : 0));
        if (c.bLocked) {
            EXPECT_EQ(boxes.Texts().back(), kPermissionText);
        }
        EXPECT_EQ(Doc().m_bSetupLocked != FALSE, c.bLocked);
        // The lock has to reach the user interface too: both commands that lead to changes are
        // disabled with it and enabled without it.
        EXPECT_EQ(IsEnabled(ID_TEMPLATES), !c.bLocked);
        EXPECT_EQ(IsEnabled(ID_SETUP), !c.bLocked);
    }
}

TEST_F(TemplateStoreTest, TheServerMachineIsReachedByItsNameAndAnUnknownOneIsRefused)
{
    ASSERT_FALSE(g_computerName.empty());
    // Wine keeps the computer's name in the registry, which the sandbox hides.
    for (const char* pszKey : { "ActiveComputerName", "ComputerName" })
        registry.SetText(HKEY_LOCAL_MACHINE, std::string("System\\CurrentControlSet\\Control\\ComputerName\\") + pszKey,
                         "ComputerName", g_computerName);
    registry.SetText(HKEY_LOCAL_MACHINE, kChannelDefaultsPath, "ChannelName", "Remote line");
    registry.SetText(HKEY_LOCAL_MACHINE, kDeviceDefaultsPath, "DeviceName", "Remote PLC");
    // From here on the readers go to the machine named in m_strRemoteMachine. Giving this
    // computer's own name takes the remote path and still ends at the values stored above.
    Doc().m_bUseRemote = TRUE;

    Doc().m_strRemoteMachine = g_computerName.c_str();
    ReadAll();
    EXPECT_EQ(Prop(Channel(), "Name").GetString(), std::string("Remote line"));
    EXPECT_EQ(Prop(Device(), "Name").GetString(), std::string("Remote PLC"));
    EXPECT_FALSE(Doc().m_bSetupLocked);

    // Replaces the names just read, so that the checks at the end can tell an untouched template
    // from one that was read again.
    Prop(Channel(), "Name") = "old";
    Prop(Device(), "Name") = "old";
    Doc().m_strRemoteMachine = "NO-SUCH-HOST-4711";
    // Given before the read, because the message box opens and waits for its answer inside
    // ReadAll.
    boxes.Answer(IDOK);
    ReadAll();
    // Compares the whole list, which also proves that the first read, with the known name, showed
    // no message.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ kPermissionText });
    EXPECT_TRUE(Doc().m_bSetupLocked);
    EXPECT_EQ(Prop(Channel(), "Name").GetString(), std::string("old"));
    EXPECT_EQ(Prop(Device(), "Name").GetString(), std::string("old"));
}

} // namespace
