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

using Slot = SlotCase<DeviceSlot>;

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
    for (const Slot& c : kTexts)
        reached.insert(ExpectTextSlot<CDeviceObj>(c));
    for (const Slot& c : kNumbers)
        reached.insert(ExpectNumberSlot<CDeviceObj>(c));
    for (const Slot& c : kFlags)
        reached.insert(ExpectFlagSlot<CDeviceObj>(c));
    reached.erase(-1);
    EXPECT_EQ(reached.size(), static_cast<size_t>(DEVICE_PROP_COUNT));

    CDeviceObj device;
    device.SetEnabled(TRUE);
    EXPECT_TRUE(device.IsFlag(DeviceSlot::EnabledNum));
    EXPECT_TRUE(device.IsEnabled());
}

} // namespace
