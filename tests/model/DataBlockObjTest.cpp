// The data-block object's names and accessors: texts with their display
// text when empty, the poll-time pair, flags, numbers, the block write mode
// and the row of the data type.
#include <gtest/gtest.h>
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

struct Text
{
    const char* key;
    BOOL (CDataBlockObj::*set)(CString);
    CString (CDataBlockObj::*get)() const;
    const char* whenEmpty;
};

#define TEXT_PROP(name, key, whenEmpty) { key, &CDataBlockObj::Set##name, &CDataBlockObj::Get##name, whenEmpty }

const Text kTexts[] = {
    TEXT_PROP(Name, "Name", ""),
    TEXT_PROP(Description, "Description", ""),
    TEXT_PROP(StartAddress, "StartAddress", ""),
    TEXT_PROP(EndAddress, "EndAddress", ""),
    TEXT_PROP(Length, "Length", ""),
    TEXT_PROP(Phase, "Phase", ""),
    TEXT_PROP(AccessTime, "AccessTime", "Disabled"),
    TEXT_PROP(DeadBand, "DeadBand", ""),
    TEXT_PROP(TransferDB, "TransferDB", ""),
    TEXT_PROP(ReadAfterWriteBlock, "ReadAfterWriteBlock", ""),
};

struct Flag
{
    const char* key;
    BOOL (CDataBlockObj::*set)(BOOL);
    BOOL (CDataBlockObj::*is)() const;
};

#define FLAG(name, key) { key, &CDataBlockObj::Set##name, &CDataBlockObj::Is##name }

const Flag kFlags[] = {
    FLAG(LatchData, "LatchDataNum"),   FLAG(OutputDisabled, "OutputDisabledNum"),
    FLAG(Enabled, "EnabledNum"),       FLAG(CommAlarming, "CommAlarmingNum"),
    FLAG(Unsolicited, "UnsolNum"),     FLAG(Optimized, "OptimizedNum"),
};

struct Number
{
    const char* key;
    BOOL (CDataBlockObj::*set)(int);
    int (CDataBlockObj::*get)() const;
};

#define NUMBER(name, key) { key, &CDataBlockObj::Set##name, &CDataBlockObj::Get##name }

const Number kNumbers[] = {
    NUMBER(DataType, "DataTypeNum"),
    NUMBER(MemArea, "MemArea"),
    NUMBER(Log2File, "Log2FileNum"),
    NUMBER(ByteOrder, "ByteOrderNum"),
};

TEST(DataBlockObject, AccessorsReachTheirProperties)
{
    for (const Text& t : kTexts) {
        CDataBlockObj block;
        int slot = SlotOf(block, t.key);
        EXPECT_EQ((block.*t.get)(), t.whenEmpty) << t.key;
        EXPECT_TRUE((block.*t.set)("1:30"));
        EXPECT_EQ(block.m_props[slot].m_strValue, "1:30") << t.key;
        EXPECT_EQ((block.*t.get)(), "1:30") << t.key;
    }
    for (const Flag& f : kFlags) {
        CDataBlockObj block;
        int slot = SlotOf(block, f.key);
        EXPECT_TRUE((block.*f.set)(3));
        EXPECT_EQ(block.m_props[slot].m_strValue, "1") << f.key;
        EXPECT_TRUE((block.*f.is)());
        EXPECT_TRUE((block.*f.set)(FALSE));
        EXPECT_EQ(block.m_props[slot].m_strValue, "0") << f.key;
        block.m_props[slot].m_strValue = " 1";
        EXPECT_FALSE((block.*f.is)()) << f.key;
    }
    for (const Number& n : kNumbers) {
        CDataBlockObj block;
        int slot = SlotOf(block, n.key);
        EXPECT_TRUE((block.*n.set)(-12));
        EXPECT_EQ(block.m_props[slot].m_strValue, "-12") << n.key;
        EXPECT_EQ((block.*n.get)(), -12) << n.key;
        block.m_props[slot].m_strValue = "6x";
        EXPECT_EQ((block.*n.get)(), 6) << n.key;
    }
}

TEST(DataBlockObject, PollTimesChooseByAStrictSelector)
{
    CDataBlockObj block;
    EXPECT_EQ(block.GetPollTime(true), "Disabled");
    EXPECT_EQ(block.GetPollTime(false), "Disabled");
    EXPECT_TRUE(block.SetPollTime("01", true));
    EXPECT_TRUE(block.SetPollTime("5:00", false));
    EXPECT_EQ(block.m_props[5].m_strValue, "01");
    EXPECT_EQ(block.m_props[7].m_strValue, "5:00");
    EXPECT_EQ(block.GetPollTime(true), "01");
    EXPECT_EQ(block.GetPollTime(false), "5:00");
    // Only 1 is the primary rate.
    EXPECT_TRUE(block.SetPollTime("9:00", 2));
    EXPECT_EQ(block.m_props[7].m_strValue, "9:00");
    EXPECT_EQ(block.m_props[5].m_strValue, "01");
    EXPECT_EQ(block.GetPollTime(-1), "9:00");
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
