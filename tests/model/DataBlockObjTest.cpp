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

using Slot = SlotCase<DataBlockSlot>;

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
// its getter reads that record back; every slot is reached (the write
// mode below).
TEST(DataBlockObject, EachSlotReachesTheRecordOfItsKeyAlone)
{
    std::set<int> reached = { SlotOf(CDataBlockObj(), "BlockWriteModeNum") };
    for (const Slot& c : kTexts)
        reached.insert(ExpectTextSlot<CDataBlockObj>(c));
    for (const Slot& c : kFlags)
        reached.insert(ExpectFlagSlot<CDataBlockObj>(c));
    for (const Slot& c : kNumbers)
        reached.insert(ExpectNumberSlot<CDataBlockObj>(c));
    reached.erase(-1);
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
