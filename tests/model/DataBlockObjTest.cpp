// The data-block object's names and accessors: each slot reaches the record
// of its key, texts with their display text when empty, flags, numbers, the
// block write mode and the row of the data type.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "model/DataBlockObj.h"
#include "DriverPropertyKeys.h"
#include "ModelFixture.h"

namespace {

TEST(DataBlockObject, NamesItsRecordsInSlotOrder)
{
    CDataBlockObj block;
    ASSERT_EQ(DataBlockPropertyKeys().size(), static_cast<size_t>(DATABLOCK_PROP_COUNT));
    for (int slot = 0; slot < DATABLOCK_PROP_COUNT; ++slot) {
        EXPECT_EQ(block.m_props[slot].m_strName, DataBlockPropertyKeys()[slot].c_str()) << "slot " << slot;
        EXPECT_EQ(block.m_props[slot].m_vt, VT_BSTR);
    }
}

struct Slot
{
    DataBlockSlot slot;
    const char* key;
    const char* whenEmpty;  // what a text reads as while it is empty
};

#define SLOT(name, whenEmpty) { DataBlockSlot::name, #name, whenEmpty }

const Slot kTexts[] = {
    SLOT(Name, ""),       SLOT(Description, ""),        SLOT(StartAddress, ""),
    SLOT(EndAddress, ""), SLOT(Length, ""),             SLOT(PrimaryPollTime, "Disabled"),
    SLOT(Phase, ""),      SLOT(SecondaryPollTime, "Disabled"), SLOT(AccessTime, "Disabled"),
    SLOT(DeadBand, ""),   SLOT(TransferDB, ""),         SLOT(ReadAfterWriteBlock, ""),
};

const Slot kFlags[] = {
    SLOT(LatchDataNum, ""), SLOT(OutputDisabledNum, ""), SLOT(EnabledNum, ""),
    SLOT(CommAlarmingNum, ""), SLOT(UnsolNum, ""), SLOT(OptimizedNum, ""),
};

const Slot kNumbers[] = {
    SLOT(DataTypeNum, ""), SLOT(MemArea, ""), SLOT(Log2FileNum, ""), SLOT(ByteOrderNum, ""),
};

// Each slot's setter changes the record of its key and nothing else, and
// its getter reads that record back; every slot is reached.
TEST(DataBlockObject, EachSlotReachesTheRecordOfItsKeyAlone)
{
    std::set<int> reached = { SlotOf(CDataBlockObj(), "BlockWriteModeNum") };
    for (const Slot& t : kTexts) {
        CDataBlockObj block;
        const int slot = SlotOf(block, t.key);
        ASSERT_GE(slot, 0) << t.key;
        EXPECT_EQ(block.GetText(t.slot), t.whenEmpty) << t.key;
        std::vector<std::string> before = Values(block);
        EXPECT_TRUE(block.SetText(t.slot, "1:30"));
        EXPECT_EQ(Changed(before, block), std::set<int>{ slot }) << t.key;
        EXPECT_EQ(block.m_props[slot].m_strValue, "1:30") << t.key;
        EXPECT_EQ(block.GetText(t.slot), "1:30") << t.key;
        // The display text is only read: the record stays empty.
        block.SetText(t.slot, "");
        EXPECT_EQ(block.GetText(t.slot), t.whenEmpty) << t.key;
        EXPECT_TRUE(block.m_props[slot].m_strValue.IsEmpty()) << t.key;
        reached.insert(slot);
    }
    for (const Slot& f : kFlags) {
        CDataBlockObj block;
        const int slot = SlotOf(block, f.key);
        ASSERT_GE(slot, 0) << f.key;
        std::vector<std::string> before = Values(block);
        EXPECT_TRUE(block.SetFlag(f.slot, 3));
        EXPECT_EQ(Changed(before, block), std::set<int>{ slot }) << f.key;
        EXPECT_EQ(block.m_props[slot].m_strValue, "1") << f.key;
        EXPECT_TRUE(block.IsFlag(f.slot));
        EXPECT_TRUE(block.SetFlag(f.slot, FALSE));
        EXPECT_EQ(block.m_props[slot].m_strValue, "0") << f.key;
        block.m_props[slot].m_strValue = " 1";
        EXPECT_FALSE(block.IsFlag(f.slot)) << f.key;
        reached.insert(slot);
    }
    for (const Slot& n : kNumbers) {
        CDataBlockObj block;
        const int slot = SlotOf(block, n.key);
        ASSERT_GE(slot, 0) << n.key;
        std::vector<std::string> before = Values(block);
        EXPECT_TRUE(block.SetNumber(n.slot, -12));
        EXPECT_EQ(Changed(before, block), std::set<int>{ slot }) << n.key;
        EXPECT_EQ(block.m_props[slot].m_strValue, "-12") << n.key;
        EXPECT_EQ(block.GetNumber(n.slot), -12) << n.key;
        block.m_props[slot].m_strValue = "6x";
        EXPECT_EQ(block.GetNumber(n.slot), 6) << n.key;
        reached.insert(slot);
    }
    EXPECT_EQ(reached.size(), static_cast<size_t>(DATABLOCK_PROP_COUNT));
    CDataBlockObj block;
    block.SetEnabled(TRUE);
    EXPECT_TRUE(block.IsFlag(DataBlockSlot::EnabledNum));
    EXPECT_TRUE(block.IsEnabled());
}

// A mode beyond 3 is not stored, and the setter says so.
TEST(DataBlockObject, BlockWriteModeKeepsOnlyModesZeroToThree)
{
    CDataBlockObj block;
    for (UINT mode = 0; mode <= 3; ++mode) {
        EXPECT_TRUE(block.SetBlockWriteMode(mode));
        EXPECT_EQ(block.m_props[13].m_strValue, std::to_string(mode).c_str());
        EXPECT_EQ(block.GetBlockWriteMode(), static_cast<int>(mode));
    }
    EXPECT_FALSE(block.SetBlockWriteMode(4));
    EXPECT_FALSE(block.SetBlockWriteMode(static_cast<UINT>(-1)));
    EXPECT_EQ(block.m_props[13].m_strValue, "3");

    for (const char* text : { "", "03", "4", " 1", "-1" }) {
        block.m_props[13].m_strValue = text;
        EXPECT_EQ(block.GetBlockWriteMode(), -1) << '"' << text << '"';
    }
}

TEST(DataBlockObject, DataTypeIndexIsTheRowOfTheCode)
{
    const struct
    {
        const char* code;
        int index;
    } cases[] = {
        { "10", 0 }, { "2", 1 }, { "1", 2 }, { "6", 3 }, { "7", 4 }, { "3", 5 }, { "0", 6 },
        { "4", 0 }, { "", 0 }, { "06", 0 }, { "11", 0 },
    };
    for (const auto& c : cases) {
        CDataBlockObj block;
        block.m_props[14].m_strValue = c.code;
        EXPECT_EQ(block.GetDataTypeIndex(), c.index) << '"' << c.code << '"';
    }
}

} // namespace
