// The device object's names and accessors: each slot reaches the record of
// its key, the display text of empty stations, racks, slots and parallel
// services, the flags.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "model/DeviceObj.h"
#include "DriverPropertyKeys.h"
#include "ModelFixture.h"

namespace {

TEST(DeviceObject, NamesItsRecordsInSlotOrder)
{
    CDeviceObj device;
    ASSERT_EQ(DevicePropertyKeys().size(), static_cast<size_t>(DEVICE_PROP_COUNT));
    for (int slot = 0; slot < DEVICE_PROP_COUNT; ++slot) {
        EXPECT_EQ(device.m_props[slot].m_strName, DevicePropertyKeys()[slot].c_str()) << "slot " << slot;
        EXPECT_EQ(device.m_props[slot].m_vt, VT_BSTR);
    }
}

struct Slot
{
    DeviceSlot slot;
    const char* key;
    const char* whenEmpty;  // what a text reads as while it is empty
};

#define TEXT_SLOT(name, whenEmpty) { DeviceSlot::name, #name, whenEmpty }
#define STATION_TEXT(name, whenEmpty) TEXT_SLOT(Primary##name, whenEmpty), TEXT_SLOT(Backup##name, whenEmpty)
#define NUMBER_SLOT(name) { DeviceSlot::name, #name, "" }

const Slot kTexts[] = {
    TEXT_SLOT(Name, ""),
    TEXT_SLOT(Description, ""),
    STATION_TEXT(Station, "None"),
    STATION_TEXT(IPAddr, ""),
    STATION_TEXT(SrcIPAddr, ""),
    STATION_TEXT(Port, ""),
    STATION_TEXT(ResID, ""),
    STATION_TEXT(Rack, "None"),
    STATION_TEXT(Slot, "None"),
    STATION_TEXT(LocalReadTSAP, ""),
    STATION_TEXT(RemoteReadTSAP, ""),
    STATION_TEXT(LocalWriteTSAP, ""),
    STATION_TEXT(RemoteWriteTSAP, ""),
    STATION_TEXT(ReplyTimeout, ""),
    STATION_TEXT(Retries, ""),
    STATION_TEXT(Delay, ""),
    TEXT_SLOT(ParallelServices, "None"),
};

const Slot kNumbers[] = {
    NUMBER_SLOT(PrimaryPLCTypeNum),
    NUMBER_SLOT(BackupPLCTypeNum),
    NUMBER_SLOT(Log2FileNum),
};

const Slot kFlags[] = {
    NUMBER_SLOT(EnabledNum), NUMBER_SLOT(RASConnectionNum), NUMBER_SLOT(H_Series), NUMBER_SLOT(H_SeriesASB),
    NUMBER_SLOT(AutoSwitchBack), NUMBER_SLOT(ReadUnsolicited), NUMBER_SLOT(ProfibusFDL),
};

// Each slot's setter changes the record of its key and nothing else, and
// its getter reads that record back; every slot is reached.
TEST(DeviceObject, EachSlotReachesTheRecordOfItsKeyAlone)
{
    std::set<int> reached;
    for (const Slot& t : kTexts) {
        CDeviceObj device;
        const int slot = SlotOf(device, t.key);
        ASSERT_GE(slot, 0) << t.key;
        std::vector<std::string> before = Values(device);
        EXPECT_TRUE(device.SetText(t.slot, "7"));
        EXPECT_EQ(Changed(before, device), std::set<int>{ slot }) << t.key;
        EXPECT_EQ(device.m_props[slot].m_strValue, "7") << t.key;
        EXPECT_EQ(device.GetText(t.slot), "7") << t.key;
        // The display text is only read: the record stays empty.
        device.SetText(t.slot, "");
        EXPECT_EQ(device.GetText(t.slot), t.whenEmpty) << t.key;
        EXPECT_TRUE(device.m_props[slot].m_strValue.IsEmpty()) << t.key;
        reached.insert(slot);
    }
    for (const Slot& n : kNumbers) {
        CDeviceObj device;
        const int slot = SlotOf(device, n.key);
        ASSERT_GE(slot, 0) << n.key;
        std::vector<std::string> before = Values(device);
        EXPECT_TRUE(device.SetNumber(n.slot, -2));
        EXPECT_EQ(Changed(before, device), std::set<int>{ slot }) << n.key;
        EXPECT_EQ(device.m_props[slot].m_strValue, "-2") << n.key;
        EXPECT_EQ(device.GetNumber(n.slot), -2) << n.key;
        reached.insert(slot);
    }
    for (const Slot& f : kFlags)
        reached.insert(SlotOf(CDeviceObj(), f.key));
    EXPECT_EQ(reached.size(), static_cast<size_t>(DEVICE_PROP_COUNT));
}

TEST(DeviceObject, FlagsStoreOneOrZero)
{
    for (const Slot& f : kFlags) {
        CDeviceObj device;
        const int slot = SlotOf(device, f.key);
        ASSERT_GE(slot, 0) << f.key;
        std::vector<std::string> before = Values(device);
        EXPECT_TRUE(device.SetFlag(f.slot, 2));
        EXPECT_EQ(Changed(before, device), std::set<int>{ slot }) << f.key;
        EXPECT_EQ(device.m_props[slot].m_strValue, "1") << f.key;
        EXPECT_TRUE(device.IsFlag(f.slot));
        EXPECT_TRUE(device.SetFlag(f.slot, FALSE));
        EXPECT_EQ(device.m_props[slot].m_strValue, "0") << f.key;
        EXPECT_FALSE(device.IsFlag(f.slot));
        device.m_props[slot].m_strValue = "01";
        EXPECT_FALSE(device.IsFlag(f.slot)) << f.key;
    }
    CDeviceObj device;
    device.SetEnabled(TRUE);
    EXPECT_TRUE(device.IsFlag(DeviceSlot::EnabledNum));
    EXPECT_TRUE(device.IsEnabled());
}

} // namespace
