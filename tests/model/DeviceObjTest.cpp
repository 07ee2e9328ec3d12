// The device object's names and accessors: the primary/backup pairs with a
// strict selector, the display text of empty stations, racks, slots and
// parallel services, the flags and the reserved pair.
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

struct TextPair
{
    const char* key;  // without "Primary" or "Backup"
    BOOL (CDeviceObj::*set)(CString, BOOL);
    CString (CDeviceObj::*get)(BOOL) const;
    const char* whenEmpty;
};

#define TEXT_PAIR(name, key, whenEmpty) { key, &CDeviceObj::Set##name, &CDeviceObj::Get##name, whenEmpty }

const TextPair kTextPairs[] = {
    TEXT_PAIR(Station, "Station", "None"),
    TEXT_PAIR(IpAddr, "IPAddr", ""),
    TEXT_PAIR(SrcIpAddr, "SrcIPAddr", ""),
    TEXT_PAIR(Port, "Port", ""),
    TEXT_PAIR(ResId, "ResID", ""),
    TEXT_PAIR(Rack, "Rack", "None"),
    TEXT_PAIR(Slot, "Slot", "None"),
    TEXT_PAIR(LocalReadTsap, "LocalReadTSAP", ""),
    TEXT_PAIR(RemoteReadTsap, "RemoteReadTSAP", ""),
    TEXT_PAIR(LocalWriteTsap, "LocalWriteTSAP", ""),
    TEXT_PAIR(RemoteWriteTsap, "RemoteWriteTSAP", ""),
    TEXT_PAIR(ReplyTimeout, "ReplyTimeout", ""),
    TEXT_PAIR(Retries, "Retries", ""),
    TEXT_PAIR(Delay, "Delay", ""),
};

struct Flag
{
    const char* key;
    BOOL (CDeviceObj::*set)(BOOL);
    BOOL (CDeviceObj::*is)() const;
};

#define FLAG(name, key) { key, &CDeviceObj::Set##name, &CDeviceObj::Is##name }

const Flag kFlags[] = {
    FLAG(Enabled, "EnabledNum"),
    FLAG(RasConnection, "RASConnectionNum"),
    FLAG(HSeries, "H_Series"),
    FLAG(HSeriesAsb, "H_SeriesASB"),
    FLAG(AutoSwitchBack, "AutoSwitchBack"),
    FLAG(ReadUnsolicited, "ReadUnsolicited"),
    FLAG(ProfibusFdl, "ProfibusFDL"),
};

TEST(DeviceObject, PairsChooseByAStrictSelector)
{
    for (const TextPair& p : kTextPairs) {
        CDeviceObj device;
        const std::string primary = std::string("Primary") + p.key, backup = std::string("Backup") + p.key;
        EXPECT_EQ((device.*p.get)(true), p.whenEmpty) << primary;
        EXPECT_EQ((device.*p.get)(false), p.whenEmpty) << backup;
        EXPECT_TRUE((device.*p.set)("7", true));
        EXPECT_TRUE((device.*p.set)("8", false));
        EXPECT_EQ(device.m_props[SlotOf(device, primary)].m_strValue, "7") << primary;
        EXPECT_EQ(device.m_props[SlotOf(device, backup)].m_strValue, "8") << backup;
        EXPECT_EQ((device.*p.get)(true), "7") << primary;
        EXPECT_EQ((device.*p.get)(false), "8") << backup;
        // The display text is only read: the record stays empty.
        (device.*p.set)("", true);
        EXPECT_EQ((device.*p.get)(true), p.whenEmpty) << primary;
        EXPECT_TRUE(device.m_props[SlotOf(device, primary)].m_strValue.IsEmpty());
    }

    CDeviceObj device;
    EXPECT_TRUE(device.SetPlcType(128, true));
    EXPECT_TRUE(device.SetPlcType(-2, false));
    EXPECT_EQ(device.m_props[7].m_strValue, "128");
    EXPECT_EQ(device.m_props[22].m_strValue, "-2");
    EXPECT_EQ(device.GetPlcType(true), 128);
    EXPECT_EQ(device.GetPlcType(false), -2);
}

// Only 1 chooses the primary station; any other value, the backup one.
TEST(DeviceObject, OnlyOneSelectsThePrimary)
{
    const struct
    {
        BOOL selector;
        int slot;
    } cases[] = { { 1, 3 }, { 0, 18 }, { 2, 18 }, { -1, 18 } };
    for (const auto& c : cases) {
        CDeviceObj device;
        device.SetStation("9", c.selector);
        device.SetPlcType(64, c.selector);
        EXPECT_EQ(device.m_props[c.slot].m_strValue, "9") << c.selector;
        EXPECT_EQ(device.m_props[c.slot + 4].m_strValue, "64") << c.selector;
        EXPECT_EQ(device.GetStation(c.selector), "9");
        EXPECT_EQ(device.GetStation(c.slot == 3 ? 0 : 1), "None");
    }
}

TEST(DeviceObject, FlagsStoreOneOrZero)
{
    for (const Flag& f : kFlags) {
        CDeviceObj device;
        int slot = SlotOf(device, f.key);
        EXPECT_TRUE((device.*f.set)(2));
        EXPECT_EQ(device.m_props[slot].m_strValue, "1") << f.key;
        EXPECT_TRUE((device.*f.is)());
        EXPECT_TRUE((device.*f.set)(FALSE));
        EXPECT_EQ(device.m_props[slot].m_strValue, "0") << f.key;
        EXPECT_FALSE((device.*f.is)());
        device.m_props[slot].m_strValue = "01";
        EXPECT_FALSE((device.*f.is)()) << f.key;
    }
}

TEST(DeviceObject, TextsAndTheReservedPair)
{
    CDeviceObj device;
    EXPECT_EQ(device.GetParallelServices(), "None");
    EXPECT_TRUE(device.m_props[40].m_strValue.IsEmpty());
    device.SetParallelServices("4");
    EXPECT_EQ(device.GetParallelServices(), "4");
    device.SetName("Press");
    device.SetDescription("Line 3");
    EXPECT_EQ(device.GetName(), "Press");
    EXPECT_EQ(device.GetDescription(), "Line 3");

    std::vector<std::string> before = Values(device);
    EXPECT_TRUE(device.SetReserved(9, true));
    EXPECT_TRUE(device.SetReserved(9, false));
    EXPECT_EQ(Values(device), before);
    EXPECT_EQ(device.GetReserved(true), 0);
    EXPECT_EQ(device.GetReserved(false), 0);
}

} // namespace
