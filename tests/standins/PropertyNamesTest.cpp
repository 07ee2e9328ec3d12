// Every property name the program sends is known to the server, reads back
// in the form the program expects and takes back what it read, one by one
// and as the whole arrays the property objects send.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "DriverPropertyKeys.h"
#include "FakeDriverServer.h"
#include "ServerTestHelpers.h"

namespace {

// The two keys under which the channel pane writes slots 7 and 61.
const std::vector<std::string> kChannelPaneKeys = { "IOAddrSyntaxNum", "BupConnTypeMPICifNum" };

// Channel values are numbers (VT_I4) but for these texts, and EnabledNum.
VARTYPE ChannelType(const std::string& key)
{
    // These names are compared in full: "IOAddrSyntax" is a text, but "IOAddrSyntaxNum" is not in
    // the set and stays a number.
    static const std::set<std::string> texts = { "Name", "Description", "RegOffsetAsc", "Protocol",
                                                 "IOAddrSyntax", "PCCPAccessPoint", "PCCPAccessPointBup" };
    if (key == "EnabledNum")
        return VT_I2;
    // Matched anywhere in the key, so every variant of these three names counts as a text without
    // being listed.
    bool address = key.find("IPAddr") != std::string::npos || key.find("SubnetMask") != std::string::npos ||
                   key.find("Gateway") != std::string::npos;
    // The || binds tighter than the ?:, so either condition gives VT_BSTR.
    return texts.count(key) || address ? VT_BSTR : VT_I4;
}

VARTYPE DeviceType(const std::string& key)
{
    if (key == "EnabledNum")
        return VT_I2;
    // Texts are the rule for a device; a key that contains PLCTypeNum is the exception.
    return key.find("PLCTypeNum") != std::string::npos ? VT_I4 : VT_BSTR;
}

VARTYPE DataBlockType(const std::string& key)
{
    static const std::set<std::string> shorts = { "EnabledNum", "BlockWriteModeNum", "DataTypeNum", "MemArea",
                                                  "Log2FileNum" };
    if (shorts.count(key))
        return VT_I2;
    return key == "ByteOrderNum" ? VT_I4 : VT_BSTR;
}

// Pairs the names of one kind of object with the function that tells the type expected for each
// name.
struct KindCase {
    const char* kind;
    std::vector<std::string> keys;
    VARTYPE (*type)(const std::string&);
};

class PropertyNames : public ::testing::TestWithParam<KindCase> {
protected:
    // Builds the chain down to the wanted kind, since a device needs a channel and a block needs a
    // device. Each call adds new objects, and the id returned is that of the lowest one. The
    // parent 0 is the driver itself.
    long ObjectOfKind(const std::string& kind)
    {
        long channel = AddObject(server(), "channel", 0);
        if (kind == "channel")
            return channel;
        long device = AddObject(server(), "device", channel);
        return kind == "device" ? device : AddObject(server(), "block", device);
    }
    IDriverServer* server() { return m_fake.Server(); }
    // Created anew for each test, so values written by one test do not reach another.
    FakeDriverServer m_fake;
};

TEST_P(PropertyNames, EachNameReadsBackInItsTypeAndTakesItsValueBack)
{
    const KindCase& c = GetParam();
    long id = ObjectOfKind(c.kind);
    for (const std::string& key : c.keys) {
        ScopedVariant value, code;
        // Stops at the first unknown name, because the checks below need a value to work with.
        ASSERT_EQ(GetOne(server(), id, key, value), S_OK) << key;
        EXPECT_EQ(V_VT(&value.v), c.type(key)) << key;
        std::string text = VariantText(value.v);
        // Written back as text whatever type was read, so the server has to convert it to the
        // property's own type.
        EXPECT_EQ(SetOne(server(), id, key, TextVariant(text)), S_OK) << key << "=" << text;
        ScopedVariant again;
        GetOne(server(), id, key, again);
        // Accepting the text is not enough: a second read has to give the same text again.
        EXPECT_EQ(VariantText(again.v), text) << key;
    }
}

// The property objects load all their names in one call and create and save
// with every name and its value as text.
TEST_P(PropertyNames, WholeTableLoadsAndGoesBackInOneCall)
{
    const KindCase& c = GetParam();
    long id = ObjectOfKind(c.kind);
    std::vector<std::string> texts;
    ASSERT_EQ(GetTexts(server(), id, c.keys, texts), S_OK);
    // Names and values are paired by index in the call below, so the counts must agree first.
    ASSERT_EQ(texts.size(), c.keys.size());

    std::vector<HRESULT> codes;
    EXPECT_EQ(SetTexts(server(), id, c.keys, texts, codes), S_OK);
    // Each name has a code of its own beside the result of the call, so a refused name is reported
    // by its key.
    for (size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(codes[i], S_OK) << c.keys[i];
}

// The two keys of the channel pane run as a case of their own under the same type rules;
// ChannelType gives VT_I4 for both.
INSTANTIATE_TEST_SUITE_P(Kinds, PropertyNames, ::testing::Values(
    KindCase{ "channel", ChannelPropertyKeys(), ChannelType },
    KindCase{ "channel", kChannelPaneKeys, ChannelType },
    KindCase{ "device", DevicePropertyKeys(), DeviceType },
    KindCase{ "block", DataBlockPropertyKeys(), DataBlockType }));

// The names the other panes, the tree and the setup pages read, with the
// type each expects.
struct NameType {
    const char* kind;
    const char* name;
    VARTYPE type;
};

// Takes over the server and ObjectOfKind without the parameter. Its tests are TEST_F, run once and
// must not call GetParam, which has no value there.
class RuntimeNames : public PropertyNames {};

TEST_F(RuntimeNames, ReadInTheirTypes)
{
    const NameType names[] = {
        // tree state images
        { "channel", "EnabledNum", VT_I2 }, { "channel", "DevSumAlarm", VT_I2 },
        { "device", "ConStateNum", VT_I4 }, { "device", "DataBlockSumAlm", VT_I2 },
        { "block", "LastError", VT_I4 }, { "block", "Quality", VT_I2 },
        // the driver object: system pane, logging and debug page, symbols
        { "driver", "Name", VT_BSTR }, { "driver", "ProgramPathAndName", VT_BSTR },
        { "driver", "ChannelCount", VT_I4 }, { "driver", "DeviceCount", VT_I4 },
        { "driver", "DataBlockCount", VT_I4 }, { "driver", "DebugFlags", VT_I4 },
        { "driver", "BlockScansPerSecond", VT_BSTR }, { "driver", "LogToFile", VT_I2 },
        { "driver", "LogFilePath", VT_BSTR }, { "driver", "LogFilePeriode", VT_I2 },
        { "driver", "LogFileRingBufferSize", VT_I2 }, { "driver", "LogUserDataLen", VT_I2 },
        { "driver", "SymbolList", VT_ARRAY | VT_VARIANT }, { "device", "SymbolList", VT_ARRAY | VT_VARIANT },
        { "device", "RASDeviceList", VT_ARRAY | VT_VARIANT }, { "device", "RASPhoneNumber", VT_BSTR },
        { "device", "ConStateText", VT_BSTR }, { "block", "MemAreaString", VT_BSTR },
        { "block", "LastErrorString", VT_BSTR }, { "block", "DataScopeOn", VT_I2 },
        // statistics
        { "driver", "WriteQueuePoolLow", VT_I4 }, { "driver", "RefsCIMDev", VT_I4 },
        { "channel", "ParseQueueCount", VT_I4 }, { "channel", "PendingWritesMax", VT_I4 },
        { "device", "DeviceInUseStr", VT_BSTR }, { "device", "SwitchedDueToCommError", VT_I4 },
        { "device", "BlockScansPerSecond", VT_I4 }, { "block", "ReadTime", VT_DATE },
        { "block", "UnsolTime", VT_DATE }, { "block", "QualityString", VT_BSTR },
        { "block", "ScansPerSecond", VT_I4 },
    };
    // Adding one block also creates its device and channel, so their ids are found by going up
    // through the parents.
    long block = ObjectOfKind("block");
    long device = m_fake.Core().Config().Find(block)->parent;
    long channel = m_fake.Core().Config().Find(device)->parent;
    for (const NameType& n : names) {
        std::string kind = n.kind;
        // The driver has no object of its own in the chain and is addressed by id 0.
        long id = kind == "driver" ? 0 : kind == "channel" ? channel : kind == "device" ? device : block;
        ScopedVariant value;
        // The kind is part of the message because the same name occurs under several kinds, such
        // as BlockScansPerSecond with a different type for driver and device.
        ASSERT_EQ(GetOne(server(), id, n.name, value), S_OK) << n.kind << " " << n.name;
        EXPECT_EQ(V_VT(&value.v), n.type) << n.kind << " " << n.name;
    }
}

// The reset of every statistics pane: all its names with "0" in one call.
TEST_F(RuntimeNames, StatisticsTakeTheResetAndNothingElse)
{
    // Not all of these are counters. ChannelCount and its like have to accept the "0" as well, so
    // that the reset goes through in one call.
    const std::vector<std::string> system = {
        "MsgTransmitCount", "MsgReceiveCount", "MsgTimeoutCount", "MsgRetryCount", "MsgErrorCount",
        "PollOverrunCount", "BytesPerSecond", "TelesPerSecond", "ChannelCount", "DeviceCount", "DataBlockCount",
        "WriteQueuePoolLow", "WriteQueuePoolCurr", "WriteQueueQueueNumHigh", "WriteQueueQueueNumCurr",
        "TotalWriteRequests", "RefsDUD", "RefsOPC", "RefsPoll", "RefsFIXSAC", "EmbryonicConns", "RefsCIMDev" };
    const std::vector<std::string> block = {
        "MsgTransmitCount", "MsgReceiveCount", "MsgErrorCount", "LastError", "PollOverrunCount", "ReadTime",
        "WriteTime", "ErrorTime", "MsgTimeoutCount", "MsgRetryCount", "QualityString", "LastErrorString",
        "RuntimeLast", "RuntimeMax", "UnsolCount", "UnsolTime", "RegExceptions", "CurrReqBytes", "FragmentCount",
        "PollTimeActual", "PollTimeSet", "PendingWritesCurr", "PendingWritesMax", "ScansPerSecond" };
    long blockId = ObjectOfKind("block");
    // The 0L makes both pairs the same type, long and a vector; with a plain 0 the braced list
    // would not compile.
    for (const auto& target : { std::make_pair(0L, system), std::make_pair(blockId, block) }) {
        std::vector<HRESULT> codes;
        EXPECT_EQ(SetTexts(server(), target.first, target.second,
                           std::vector<std::string>(target.second.size(), "0"), codes), S_OK);
    }
    // MsgErrorCount takes the reset above but no other value, so "5" is refused.
    EXPECT_EQ(SetOne(server(), blockId, "MsgErrorCount", TextVariant("5")), KVB_E_READ_ONLY);
    // Quality is not among the statistics names, so even "0" is refused.
    EXPECT_EQ(SetOne(server(), blockId, "Quality", TextVariant("0")), KVB_E_READ_ONLY);
    ScopedVariant channels;
    GetOne(server(), 0, "ChannelCount", channels);
    // ObjectOfKind added one channel. The "0" written to ChannelCount was accepted but must not
    // have changed the count.
    EXPECT_EQ(V_I4(&channels.v), 1);
}

} // namespace
