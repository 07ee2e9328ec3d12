// The channel's key catalogue as data: every slot named once, the primary
// and backup twins side by side, the NetLink bus parameters in fours, and
// the four slots where the channel pane writes under other keys.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "model/ChannelCatalog.h"
#include "model/ChannelObj.h"
#include "DriverPropertyKeys.h"

namespace {

std::string Key(int slot)
{
    return g_channelObjectKeys[slot] ? g_channelObjectKeys[slot] : "";
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

TEST(ChannelCatalog, NamesEach211SlotOnce)
{
    std::set<std::string> keys;
    for (int slot = 0; slot < CHANNEL_PROP_COUNT; ++slot) {
        ASSERT_FALSE(Key(slot).empty()) << "slot " << slot;
        EXPECT_TRUE(keys.insert(Key(slot)).second) << Key(slot) << " twice";
    }
    EXPECT_EQ(CHANNEL_PROP_COUNT, 211);
}

// Where each family of the catalogue starts and ends.
TEST(ChannelCatalog, FamiliesSitAtTheirSlots)
{
    const struct
    {
        int slot;
        const char* key;
    } cases[] = {
        { 0, "Name" }, { 3, "RegOffsetAsc" }, { 4, "Protocol" }, { 5, "CommWay" }, { 7, "IOAddrSyntax" },
        { 8, "PortPPI" }, { 29, "BupVSLenPPI" }, { 30, "PortMPITS" }, { 32, "PortMPISer" },
        { 47, "BupHSAMPISer" }, { 48, "BoardMPICif" }, { 61, "BupConnTypeMPICif" }, { 64, "MPICifSlotTime" },
        { 71, "MPICifRetries" }, { 72, "MPINLAdapter" }, { 88, "MPINLOwnAddrMPI" },
        { 131, "MPINLRetriesPBBup" }, { 132, "TmoTCP" }, { 136, "TCPMaxGap" }, { 137, "TCPOptimizedNum" },
        { 138, "PCCPProtocolNum" }, { 146, "S5TCPTimeout" }, { 148, "BoardFMSCif" }, { 152, "PPINLType" },
        { 163, "PPINLTCPPort" }, { 186, "PPINLRetriesBup" }, { 187, "BoardDPCifX" }, { 193, "BoardPNCifX" },
        { 199, "BoardCCCifX" }, { 205, "BoardDNCifX" }, { 210, "BupBusStartupDNCifX" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Key(c.slot), c.key) << "slot " << c.slot;
}

// Walks the slots: singles stand alone, the NetLink bus parameters come in
// fours (MPI, MPI backup, PROFIBUS, PROFIBUS backup), every other property
// is a primary followed by its backup, with "Bup" behind the key for the
// NetLink, PC/CP and S5 TCP/IP families and in front of it otherwise. The
// backup MPI/CIF connection type lacks its primary's "Num".
TEST(ChannelCatalog, TwinsSitAtConsecutiveSlots)
{
    const std::set<int> singles = { 0, 1, 2, 3, 4, 7, 64, 65, 66, 67, 68, 69, 70, 71, 136, 137, 152 };
    int pairs = 0, quads = 0;
    for (int slot = 0; slot < CHANNEL_PROP_COUNT;) {
        std::string key = Key(slot);
        if (singles.count(slot)) {
            ++slot;
            continue;
        }
        if (slot >= 88 && slot <= 131) {
            ASSERT_EQ(key.substr(key.size() - 3), "MPI") << "slot " << slot;
            std::string base = key.substr(0, key.size() - 3);
            EXPECT_EQ(Key(slot + 1), base + "MPIBup");
            EXPECT_EQ(Key(slot + 2), base + "PB");
            EXPECT_EQ(Key(slot + 3), base + "PBBup");
            ++quads;
            slot += 4;
            continue;
        }
        bool suffix = StartsWith(key, "MPINL") || StartsWith(key, "PPINL") || StartsWith(key, "PCCP") ||
                      StartsWith(key, "S5TCP");
        std::string backup = slot == 60 ? "BupConnTypeMPICif" : suffix ? key + "Bup" : "Bup" + key;
        EXPECT_EQ(Key(slot + 1), backup) << "twin of " << key << " at slot " << slot;
        ++pairs;
        slot += 2;
    }
    EXPECT_EQ(pairs, 75);
    EXPECT_EQ(quads, 11);
}

TEST(ChannelCatalog, PaneKeysDifferAtFourSlots)
{
    std::set<int> differing;
    for (int slot = 0; slot < CHANNEL_PROP_COUNT; ++slot) {
        LPCSTR pane = ChannelPaneKey(slot);
        if (!pane || Key(slot) != pane)
            differing.insert(slot);
    }
    EXPECT_EQ(differing, (std::set<int>{ 7, 30, 31, 61 }));
    EXPECT_STREQ(ChannelPaneKey(7), "IOAddrSyntaxNum");
    EXPECT_EQ(ChannelPaneKey(30), nullptr);
    EXPECT_EQ(ChannelPaneKey(31), nullptr);
    EXPECT_STREQ(ChannelPaneKey(61), "BupConnTypeMPICifNum");
}

// The object names its records after the driver's keys, slot by slot, all
// sent as VT_BSTR; the comparison values carry no names.
TEST(ChannelCatalog, ChannelObjectNamesItsRecords)
{
    CChannelObj channel;
    ASSERT_EQ(ChannelPropertyKeys().size(), static_cast<size_t>(CHANNEL_PROP_COUNT));
    for (int slot = 0; slot < CHANNEL_PROP_COUNT; ++slot) {
        EXPECT_EQ(channel.m_props[slot].m_strName.GetString(), ChannelPropertyKeys()[slot]) << "slot " << slot;
        EXPECT_EQ(channel.m_props[slot].m_vt, VT_BSTR);
        EXPECT_TRUE(channel.m_props[slot].m_strValue.IsEmpty());
        EXPECT_TRUE(channel.m_orig[slot].m_strName.IsEmpty());
        EXPECT_EQ(channel.m_orig[slot].m_vt, VT_EMPTY);
    }
}

} // namespace
