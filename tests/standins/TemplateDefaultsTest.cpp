// New objects take the templates that the program keeps on the server
// machine: the values of their kind's key that the server's rules accept,
// before the values given with the add.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "DriverServerCore.h"

namespace {

using TemplateValues = std::map<std::pair<ObjectKind, std::string>, std::string>;

// Runs a server core whose templates come from a map instead of the machine. The lookup reads
// m_registry at the moment it is called, so a test can fill the map after SetUp, but must do so
// before the add that is to use it.
class TemplateDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_core.SetTemplateLookup([this](ObjectKind kind, const std::string& valueName, std::string& text) {
            // A missing entry returns false, while an entry holding "" returns true with empty
            // text: no template value and an empty one are different answers.
            auto found = m_registry.find({ kind, valueName });
            if (found == m_registry.end())
                return false;
            text = found->second;
            return true;
        });
    }

    // Adds one object and returns its id; a channel ignores the parent. DRV_S_FALSE passes here
    // too, so a test that needs exactly DRV_S_OK has to ask for the result through pResult.
    long Add(ObjectKind kind, long parent, const std::vector<std::string>& names = {},
             const std::vector<PropValue>& values = {}, DrvResult* pResult = nullptr)
    {
        std::vector<DrvResult> codes;
        long id = 0;
        DrvResult hr = kind == ObjectKind::Channel  ? m_core.AddChannel(names, values, codes, id)
                       : kind == ObjectKind::Device ? m_core.AddDevice(parent, names, values, codes, id)
                                                    : m_core.AddDataBlock(parent, names, values, codes, id);
        if (pResult)
            *pResult = hr;
        EXPECT_TRUE(hr == DRV_S_OK || hr == DRV_S_FALSE) << hr;
        return id;
    }

    // The id must exist and the name must be one of the object's properties, as at() throws for an
    // unknown name.
    std::string Value(long id, const std::string& name) { return m_core.Config().Find(id)->values.at(name); }

    CDriverServerCore m_core;
    TemplateValues m_registry;
};

TEST_F(TemplateDefaultsTest, ANewDeviceTakesTheDeviceTemplateAndTheGivenValuesWin)
{
    long channel = Add(ObjectKind::Channel, 0);
    // Filled after the channel was added, so the channel was created without any template.
    // Template names differ from property names: "DevicePrimRetries" ends up in "PrimaryRetries".
    m_registry = {
        { { ObjectKind::Device, "DevicePrimRetries" }, "5" },
        { { ObjectKind::Device, "DeviceDescription" }, "From the template" },
        { { ObjectKind::Device, "DevicePrimDelay" }, "40" },
        // The program writes "None" as the empty text.
        { { ObjectKind::Device, "DeviceRack" }, "" },
        // Values a template carries as placeholders or that are no device's.
        { { ObjectKind::Device, "DeviceName" }, "Device" },
        { { ObjectKind::Device, "DeviceEnabled" }, "0" },
        { { ObjectKind::Channel, "ChannelDescription" }, "A channel's" },
    };
    long first = Add(ObjectKind::Device, channel);
    // The template's "40" and the given "77" compete for the same property here; the first device
    // shows the template's value alone.
    long second = Add(ObjectKind::Device, channel, { "PrimaryDelay" }, { PropValue::MakeText("77") });

    for (long device : { first, second }) {
        EXPECT_EQ(Value(device, "PrimaryRetries"), "5");
        EXPECT_EQ(Value(device, "Description"), "From the template");
        EXPECT_EQ(Value(device, "PrimaryRack"), "");
        // The template's "0" for DeviceEnabled is not taken over, so both devices start enabled.
        EXPECT_EQ(Value(device, "EnabledNum"), "1");
    }
    EXPECT_EQ(Value(first, "PrimaryDelay"), "40");
    EXPECT_EQ(Value(second, "PrimaryDelay"), "77");
    // Each keeps the unique name the server gave it.
    EXPECT_NE(Value(first, "Name"), Value(second, "Name"));
    // The channel template entered later doesn't reach a channel that already exists.
    EXPECT_EQ(Value(channel, "Description"), "");
}

// One value is refused and one accepted in the same add: "12" for the retries leaves "3", while
// "25" for the delay is taken. A refusal therefore doesn't discard the rest of the template.
TEST_F(TemplateDefaultsTest, ARefusedTemplateValueLeavesTheServersDefaultAndTheAddSucceeds)
{
    long channel = Add(ObjectKind::Channel, 0);
    m_registry = {
        { { ObjectKind::Device, "DevicePrimRetries" }, "12" },
        { { ObjectKind::Device, "DevicePrimDelay" }, "25" },
    };
    // Starts as an error so that DRV_S_OK below can only come from the add.
    DrvResult hr = DRV_E_INVALIDARG;
    long device = Add(ObjectKind::Device, channel, {}, {}, &hr);
    EXPECT_EQ(hr, DRV_S_OK);
    EXPECT_EQ(Value(device, "PrimaryRetries"), "3");
    EXPECT_EQ(Value(device, "PrimaryDelay"), "25");
}

TEST_F(TemplateDefaultsTest, ChannelsAndDataBlocksTakeTheirOwnKeys)
{
    // Filled before the first add, since the channel takes its template here as well. There is no
    // entry for devices.
    m_registry = {
        { { ObjectKind::Channel, "ChannelCommunicationWay" }, "5" },
        { { ObjectKind::Channel, "ChannelDescription" }, "Line" },
        { { ObjectKind::DataBlock, "DataBlockPrimaryPoll" }, "05" },
        { { ObjectKind::DataBlock, "DataBlockMemoryArea" }, "1" },
        // The program writes a block's addresses and length as 0 whatever
        // its template holds: they stay the server's.
        { { ObjectKind::DataBlock, "DataBlockAddressLength" }, "0" },
        { { ObjectKind::DataBlock, "DataBlockStartAddress" }, "0" },
    };
    long channel = Add(ObjectKind::Channel, 0);
    long device = Add(ObjectKind::Device, channel);
    long block = Add(ObjectKind::DataBlock, device);
    EXPECT_EQ(Value(channel, "CommWay"), "5");
    EXPECT_EQ(Value(channel, "Description"), "Line");
    // The channel's "Line" doesn't pass down to the device, whose lookup is made under its own
    // kind.
    EXPECT_EQ(Value(device, "Description"), "");
    // The text is kept as written, with its leading zero, and not rewritten as "5".
    EXPECT_EQ(Value(block, "PrimaryPollTime"), "05");
    EXPECT_EQ(Value(block, "MemArea"), "1");
    // The template's "0" for the length is passed over and the server's "2" stays, while the
    // memory area from the same template is used.
    EXPECT_EQ(Value(block, "Length"), "2");
}

} // namespace
