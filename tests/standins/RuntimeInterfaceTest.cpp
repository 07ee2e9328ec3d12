// The running driver through the COM object, as the panes, the data monitor
// and the symbol dialogs call it: statistics and their reset, ReadVariable's
// VARIANTs, and the outputs of ResolveAddress and ResolveAddressEx.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "FakeDriverServer.h"
#include "ServerTestHelpers.h"

namespace {

// A DATE counts days, so the fraction .5 is noon and one second is 1/86400, the step Tick uses.
const double kNoon = 45000.5;   // 2023-03-15 12:00:00 UTC

// One device with one DB block (DB 5 from 10, 20 bytes), the driver running.
class RunningServer : public ::testing::Test {
protected:
    // Builds and configures the tree first and starts the driver last; no tick has run when a test
    // begins, so the counts in the tests equal the ticks they ask for.
    void SetUp() override
    {
        // The lambda captures the fixture and reads now at each call, so moving the member moves
        // the driver's time; no test waits for real time.
        fake.Core().SetClock([this] { return now; });
        device = AddObject(server(), "device", AddObject(server(), "channel", 0));
        block = AddObject(server(), "block", device);
        std::vector<HRESULT> codes;
        ASSERT_EQ(SetTexts(server(), block, { "StartAddress", "Length" }, { "5.10", "20" }, codes), S_OK);
        ASSERT_EQ(server()->StartDriver(), S_OK);
    }
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the core ticks. A poll is therefore stamped with the value
            // now still has after Tick returns, which the check of ReadTime relies on.
            now += 1.0 / 86400.0;
            fake.Core().Tick();
        }
    }
    IDriverServer* server() { return fake.Server(); }

    FakeDriverServer fake;
    double now = kNoon;
    long device = 0, block = 0;
};

// Follows one block from polling to reset and also checks the VARIANT types, since callers get
// counters as VT_I4 and times as VT_DATE.
TEST_F(RunningServer, StatisticsMoveAndAResetClearsThem)
{
    Tick(3);
    const std::vector<std::string> names = { "MsgTransmitCount", "MsgReceiveCount", "ReadTime", "LastError",
                                             "LastErrorString", "QualityString" };
    ScopedVariant nameArray = TextArray(names), values, codes;
    ASSERT_EQ(server()->GetProperty(block, nameArray.v, &values.v, &codes.v), S_OK);
    std::vector<ScopedVariant> items = ArrayElements(values.v);
    ASSERT_EQ(items.size(), names.size());
    EXPECT_EQ(V_VT(&items[0].v), VT_I4);
    // The block is polled at each of the three ticks and answers each time, so both counters stand
    // at 3.
    EXPECT_EQ(V_I4(&items[0].v), 3);
    EXPECT_EQ(V_I4(&items[1].v), 3);
    EXPECT_EQ(V_VT(&items[2].v), VT_DATE);
    EXPECT_DOUBLE_EQ(V_DATE(&items[2].v), now);
    EXPECT_EQ(V_I4(&items[3].v), 0);
    EXPECT_EQ(VariantText(items[4].v), "No error");
    EXPECT_EQ(VariantText(items[5].v), "Good");
    ScopedVariant connection;
    ASSERT_EQ(GetOne(server(), device, "ConStateNum", connection), S_OK);
    EXPECT_EQ(V_I4(&connection.v), 0);

    std::vector<HRESULT> resetCodes;
    // The reset is written to the device, yet it is the block's counter that must read 0. The
    // system's figure drops too, because this is the only block.
    EXPECT_EQ(SetTexts(server(), device, { "MsgTransmitCount", "MsgReceiveCount" }, { "0", "0" }, resetCodes), S_OK);
    EXPECT_EQ(resetCodes, (std::vector<HRESULT>{ S_OK, S_OK }));
    EXPECT_EQ(GetText(server(), block, "MsgTransmitCount"), "0");
    EXPECT_EQ(GetText(server(), 0, "MsgReceiveCount"), "0");
}

// Each pane's names in one call, as it asks for them at each refresh: every
// name answers, every value turns into text, and the reset takes them all.
TEST_F(RunningServer, EveryPaneGetsEachOfItsNamesAsAValueItCanShow)
{
    const std::vector<std::string> channelPane = {
        "DeviceCount", "DataBlockCount", "MsgTransmitCount", "MsgReceiveCount", "MsgTimeoutCount", "MsgRetryCount",
        "MsgErrorCount", "PollOverrunCount", "ReadCountMax", "ActiveQueueCount", "ParseQueueCount", "ReadQueueCount",
        "WriteQueueCount", "BytesPerSecond", "TelesPerSecond", "CurrReqBytes", "PendingWritesCurr",
        "PendingWritesMax" };
    const std::vector<std::string> devicePane = {
        "DataBlockCount", "DataBlockLength", "MsgTransmitCount", "MsgReceiveCount", "MsgErrorCount",
        "PollOverrunCount", "MsgTimeoutCount", "MsgRetryCount", "BytesPerSecond", "TelesPerSecond", "DeviceInUseStr",
        "SwitchedDueToCommError", "CurrentMasterCPU", "ReqBytesCurr", "ReqBytesMax", "PendingWritesCurr",
        "PendingWritesMax", "BlockScansPerSecond" };
    const std::vector<std::string> blockPane = {
        "MsgTransmitCount", "MsgReceiveCount", "MsgErrorCount", "LastError", "PollOverrunCount", "ReadTime",
        "WriteTime", "ErrorTime", "MsgTimeoutCount", "MsgRetryCount", "QualityString", "LastErrorString",
        "RuntimeLast", "RuntimeMax", "UnsolCount", "UnsolTime", "RegExceptions", "CurrReqBytes", "FragmentCount",
        "PollTimeActual", "PollTimeSet", "PendingWritesCurr", "PendingWritesMax", "ScansPerSecond" };
    const std::vector<std::string> systemPane = {
        "MsgTransmitCount", "MsgReceiveCount", "MsgTimeoutCount", "MsgRetryCount", "MsgErrorCount",
        "PollOverrunCount", "BytesPerSecond", "TelesPerSecond", "ChannelCount", "DeviceCount", "DataBlockCount",
        "WriteQueuePoolLow", "WriteQueuePoolCurr", "WriteQueueQueueNumHigh", "WriteQueueQueueNumCurr",
        "TotalWriteRequests", "RefsDUD", "RefsOPC", "RefsPoll", "RefsFIXSAC", "EmbryonicConns", "RefsCIMDev" };
    // The fixture keeps no id for the channel, so it is taken from the configuration as the
    // device's parent.
    const long channel = fake.Core().Config().Find(device)->parent;
    const struct {
        const char* pane;
        long id;
        // A reference, so the long lists are not copied. The last three rows bind it to temporary
        // vectors, which live as long as panes only because the rows are initialised with braces
        // as plain aggregates; giving the struct a constructor would leave those references
        // dangling.
        const std::vector<std::string>& names;
        bool reset;
    } panes[] = {
        { "channel statistics", channel, channelPane, true },
        { "device statistics", device, devicePane, true },
        { "data block statistics", block, blockPane, true },
        { "system statistics", 0, systemPane, true },
        { "system", 0, { "Name", "ProgramPathAndName", "ChannelCount", "DeviceCount", "DataBlockCount" }, false },
        { "monitor's device", device, { "ConStateNum", "ConStateText" }, false },
        { "monitor's block", block, { "LastError", "LastErrorString" }, false },
    };
    Tick(2);
    for (const auto& p : panes) {
        ScopedVariant names = TextArray(p.names), values, codes;
        // S_OK and not S_FALSE: a single unknown name in the list would be enough to stop here.
        ASSERT_EQ(server()->GetProperty(p.id, names.v, &values.v, &codes.v), S_OK) << p.pane;
        std::vector<ScopedVariant> items = ArrayElements(values.v);
        std::vector<ScopedVariant> results = ArrayElements(codes.v);
        ASSERT_EQ(items.size(), p.names.size()) << p.pane;
        ASSERT_EQ(results.size(), p.names.size()) << p.pane;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(V_I4(&results[i].v), 0) << p.pane << " " << p.names[i];
            EXPECT_NE(VariantText(items[i].v), "<no text>") << p.pane << " " << p.names[i];
        }
        if (p.reset) {
            std::vector<HRESULT> resetCodes;
            // The names go back exactly as they were read, with "0" for each, so texts such as
            // QualityString and counts such as DeviceCount must accept the reset too.
            EXPECT_EQ(SetTexts(server(), p.id, p.names, std::vector<std::string>(p.names.size(), "0"), resetCodes),
                      S_OK) << p.pane;
        }
    }
    // No tick follows the resets, so the counter must still be 0.
    EXPECT_EQ(GetText(server(), block, "MsgReceiveCount"), "0");
}

// Reads the same few bytes as different types, then tries the limits of the block and of the
// count.
TEST_F(RunningServer, ReadVariableAnswersValuesOfTheAskedType)
{
    Tick(2);   // the words read 2, 3, 4, ...: bytes 0, 2, 0, 3, ...
    struct Case {
        VARTYPE type;
        LONG address;
        USHORT bit;
        SHORT count;
        const char* values;   // as text, one line each
    };
    // Addresses are bytes counted from the block's start, and the high byte comes first. Bytes 0,
    // 2, 0, 3 as one 32-bit value are 2 * 65536 + 3 = 131075, and two single bytes from address 1
    // are 2 and 0. As text, byte 0 reads as A, 2 as C and 3 as D, so four bytes give one text,
    // ACAD, and not four values.
    const Case cases[] = {
        { VT_UI2, 0, 0, 3, "2\n3\n4" },
        { VT_I2, 2, 0, 1, "3" },
        { VT_UI1, 1, 0, 2, "2\n0" },
        { VT_I1, 3, 0, 1, "3" },
        { VT_UI4, 0, 0, 1, "131075" },
        { VT_I4, 0, 0, 1, "131075" },
        { VT_BSTR, 0, 0, 4, "ACAD" },
    };
    for (const Case& c : cases) {
        ScopedVariant out1, out2, values;
        ASSERT_EQ(server()->ReadVariable(block, c.type, c.address, c.bit, c.count, 0, 0.0f, 0.0f, &out1.v, &out2.v,
                                         &values.v), S_OK) << c.type;
        // The answer is an array of VARIANTs even for a single value; the asked type is found on
        // the elements.
        ASSERT_EQ(V_VT(&values.v), VT_ARRAY | VT_VARIANT) << c.type;
        for (const ScopedVariant& item : ArrayElements(values.v))
            EXPECT_EQ(V_VT(&item.v), c.type);
        EXPECT_EQ(VariantText(values.v), c.values) << c.type;
    }
    // Bits 1 and 2 of byte 1 (2): set, clear.
    {
        ScopedVariant out1, out2, values;
        ASSERT_EQ(server()->ReadVariable(block, VT_BOOL, 1, 1, 2, 0, 0.0f, 0.0f, &out1.v, &out2.v, &values.v), S_OK);
        std::vector<ScopedVariant> bits = ArrayElements(values.v);
        ASSERT_EQ(bits.size(), 2u);
        EXPECT_EQ(V_VT(&bits[0].v), VT_BOOL);
        // VARIANT_TRUE is -1, so a server that stored a plain 1 would fail this comparison.
        EXPECT_EQ(V_BOOL(&bits[0].v), VARIANT_TRUE);
        EXPECT_EQ(V_BOOL(&bits[1].v), VARIANT_FALSE);
    }
    // 64-bit and floating types come in their own VARTYPEs.
    for (VARTYPE type : { VT_I8, VT_UI8, VT_R4, VT_R8 }) {
        ScopedVariant out1, out2, values;
        ASSERT_EQ(server()->ReadVariable(block, type, 0, 0, 2, 0, 0.0f, 0.0f, &out1.v, &out2.v, &values.v), S_OK);
        std::vector<ScopedVariant> items = ArrayElements(values.v);
        ASSERT_EQ(items.size(), 2u);
        // For these types only the number of elements and their type are checked, not the values.
        EXPECT_EQ(V_VT(&items[1].v), type);
    }

    ScopedVariant out1, out2, values;
    // A two-byte value at 19 needs bytes 19 and 20, but a block of 20 bytes ends at 19.
    EXPECT_EQ(server()->ReadVariable(block, VT_UI2, 19, 0, 1, 0, 0.0f, 0.0f, &out1.v, &out2.v, &values.v),
              KVB_E_OUT_OF_BLOCK);
    // A refused read leaves no array behind, so a caller can't take old or partial data for an
    // answer.
    EXPECT_EQ(V_VT(&values.v), VT_EMPTY);
    // The address is good here; it is the count of 0 that is refused.
    EXPECT_EQ(server()->ReadVariable(block, VT_UI2, 0, 0, 0, 0, 0.0f, 0.0f, &out1.v, &out2.v, &values.v),
              E_INVALIDARG);
}

// Checks the outputs after a success, after an address that lies in no block, and after a call
// that fails outright.
TEST_F(RunningServer, ResolveAddressGivesItsWordsAndTheBlockInItsOutputs)
{
    ScopedVariant address = TextVariant("Device1:DB5.DBX12.3[4]");
    LONG ex[9] = {};
    ASSERT_EQ(server()->ResolveAddressEx(V_BSTR(&address.v), 4, &ex[0], &ex[1], &ex[2], &ex[3], &ex[4], &ex[5],
                                         &ex[6], &ex[7], &ex[8]), S_OK);
    // The 5, 12 and 3 are the data block, byte and bit from the text, and the last 4 is the count
    // in its brackets. The block's id stands just before that count.
    EXPECT_EQ(std::vector<LONG>(ex, ex + 9),
              (std::vector<LONG>{ device, 0x0001000C, 0x00348004, 0, 5, 12, 3, block, 4 }));
    LONG o[5] = {};
    ASSERT_EQ(server()->ResolveAddress(V_BSTR(&address.v), 4, &o[0], &o[1], &o[2], &o[3], &o[4]), S_OK);
    // The shorter call gives five of the nine values: the first three, then the block and the
    // count.
    EXPECT_EQ(std::vector<LONG>(o, o + 5), (std::vector<LONG>{ device, 0x0001000C, 0x00348004, block, 4 }));

    // An address in no block, and a call that never reaches the resolution.
    ScopedVariant nowhere = TextVariant("Device1:DB6.DBW0");
    EXPECT_EQ(server()->ResolveAddress(V_BSTR(&nowhere.v), 4, &o[0], &o[1], &o[2], &o[3], &o[4]),
              KVB_E_ADDRESS_UNKNOWN);
    // The outputs are filled in although the call fails: the device was found, the block is -1,
    // and the count is 1 as the text has no brackets.
    EXPECT_EQ(std::vector<LONG>(o, o + 5), (std::vector<LONG>{ device, 0x00010000, 0x00020000, -1, 1 }));
    // Makes the next call of this method answer E_FAIL. The array still holds the good answer from
    // above, so the check shows that the outputs are cleared: -1 for the block and 0 for the rest.
    fake.FailNext(DriverMethod::ResolveAddressEx, E_FAIL);
    EXPECT_EQ(server()->ResolveAddressEx(V_BSTR(&address.v), 4, &ex[0], &ex[1], &ex[2], &ex[3], &ex[4], &ex[5],
                                         &ex[6], &ex[7], &ex[8]), E_FAIL);
    EXPECT_EQ(std::vector<LONG>(ex, ex + 9), (std::vector<LONG>{ 0, 0, 0, 0, 0, 0, 0, -1, 0 }));
}

} // namespace
