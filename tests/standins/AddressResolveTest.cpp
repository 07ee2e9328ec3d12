// Placing addresses and symbol names: the address grammar with its words,
// the blocks an address falls in, and the names of the stored symbol lists.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "AddressResolver.h"
#include "DriverRig.h"

namespace {

// Parse splits the text into its parts and Words packs them into two numbers. The DB number
// appears in neither word: DB10.DBW4 and DB1.DBD0 both have area 1 in the address word.
TEST(AddressGrammar, ReadsEachFormIntoItsWords)
{
    struct Case {
        const char* item;
        // The upper half holds the area in its top five bits, then the bit number shifted left by
        // four, then the data type. The lower half is 0 for a single value, or 0x8000 plus the
        // element count for an array.
        unsigned long typeWord;
        // Area number in the upper half, start offset in the lower: MW12 gives area 2 and offset
        // 0x0C.
        unsigned long addressWord;
    };
    // M3.4 shows the packing: 0x0800 for the area, 4 << 4 = 0x40 for the bit and 4 for the type
    // make 0x0844. MB0[2047] is the longest array, 0x8000 + 0x7FF = 0x87FF. The last three are
    // whole words without an offset; they carry a number in the type word's lower half and leave
    // the address word 0.
    const Case cases[] = {
        { "DB10.DBW4", 0x00020000, 0x00010004 },
        { "db10.dbx4.1", 0x00140000, 0x00010004 },
        { "DB10.DBB65535", 0x000A0000, 0x0001FFFF },
        { "DB1.DBD0[3]", 0x00068003, 0x00010000 },
        { "MW12", 0x08020000, 0x0002000C },
        { "M3.4", 0x08440000, 0x00020003 },
        { "MX3.4", 0x08440000, 0x00020003 },
        { "QX0.7", 0x10740000, 0x00030000 },
        { "AB2", 0x100A0000, 0x00030002 },
        { "IB0", 0x180A0000, 0x00040000 },
        { "EW0", 0x18020000, 0x00040000 },
        { "PEW256", 0x60020000, 0x000D0100 },
        { "PID4", 0x60060000, 0x000D0004 },
        { "AIW0", 0x30020000, 0x00070000 },
        { "ASB4", 0x380A0000, 0x00080004 },
        { "AZW2", 0x50020000, 0x000B0002 },
        { "SMB1", 0x400A0000, 0x00090001 },
        { "VD100", 0x48060000, 0x000A0064 },
        { "DS0.0", 0x70040000, 0x000F0000 },
        { "T5", 0x20020000, 0x00050005 },
        { "Z3[2]", 0x28028002, 0x00060003 },
        { "MB0[2047]", 0x080A87FF, 0x00020000 },
        { "ENABLE", 0x78040001, 0 },
        { "constate", 0x78070002, 0 },
        { "ErrorCount", 0x78060003, 0 },
    };
    for (const Case& c : cases) {
        ParsedAddress parsed;
        // Stops the test on a refusal, because Words would then have no parsed address to work on.
        ASSERT_TRUE(CAddressResolver::Parse(c.item, parsed)) << c.item;
        ResolvedAddress words;
        CAddressResolver::Words(parsed, words);
        EXPECT_EQ(static_cast<unsigned long>(words.typeWord), c.typeWord) << c.item;
        EXPECT_EQ(static_cast<unsigned long>(words.addressWord), c.addressWord) << c.item;
    }
}

// Many of these sit one step outside an accepted form: bit 8 after 0..7, counts 0 and 2048 around
// 1..2047, numbers above 65535, a DBX without its bit, and ENABLED, which must not pass as ENABLE
// with a letter left over.
TEST(AddressGrammar, RefusesWhatIsNotAnAddress)
{
    for (const char* item : { "", "DB10", "DB10.DBW", "DB10.W4", "DB.DBW4", "DB10.DB4.1", "DB10.DBX4",
                              "DB70000.DBW0", "M3", "M3.8", "MW", "MW-1", "MW70000", "X4", "MW4[0]", "MW4[2048]",
                              "MW4[3", "MW4]", "MW 4", " MW4", "MW4x", "TW5", "T5.1", "ENABLED", "K4" }) {
        ParsedAddress parsed;
        // The quotes make the empty item and the one with a leading space visible in a failure
        // message.
        EXPECT_FALSE(CAddressResolver::Parse(item, parsed)) << "'" << item << "'";
    }
}

// Device PLC1: DB 10 of 100 bytes, flags 20..27, timers 0..9, and DB 10 of
// an FDL station from 200; device PLC2 on another channel: its own DB 10.
class Placing : public ::testing::Test {
protected:
    // Each device has to exist before its blocks, and the blocks' order is the order in which a
    // search meets them. A DB start address reads as number and first byte, so 10.0 and 10.200 are
    // two ranges of the same DB 10. The timers give no start and begin at 0.
    void SetUp() override
    {
        plc1 = rig.Device(rig.Channel(), { { "Name", "PLC1" } });
        db10 = rig.Block(plc1, { { "StartAddress", "10.0" }, { "Length", "100" } });
        flags = rig.Block(plc1, { { "MemArea", "1" }, { "StartAddress", "20" }, { "Length", "8" } });
        timers = rig.Block(plc1, { { "MemArea", "4" }, { "Length", "10" } });
        fdl = rig.Block(plc1, { { "MemArea", "11" }, { "StartAddress", "10.200" }, { "Length", "10" } });
        plc2 = rig.Device(rig.Channel(), { { "Name", "PLC2" } });
        other = rig.Block(plc2, { { "StartAddress", "10.0" }, { "Length", "4" } });
    }
    // Goes through the driver core rather than the resolver alone, so device names, blocks and
    // symbol lists all take part.
    DrvResult Resolve(const std::string& text, ResolvedAddress& out)
    {
        return rig.core.ResolveAddress(text, out);
    }

    DriverRig rig;
    long plc1 = 0, db10 = 0, flags = 0, timers = 0, fdl = 0, plc2 = 0, other = 0;
};

TEST_F(Placing, AnAddressLiesInTheFirstBlockThatHoldsAllOfIt)
{
    struct Case {
        const char* text;
        DrvResult code;
        // -1 for an address that was refused, otherwise the id of the block; for ENABLE it is the
        // device's own id.
        long block;
        // Filled in as soon as the device name is known, even when the address behind it fails; 0
        // when no device was found.
        long device;
    };
    // The length of the value counts, not just its start. DBW98 takes bytes 98 and 99 of the 100,
    // while DBW99 would need byte 100. DBD0[25] is 25 * 4 = 100 bytes and fits, [26] is 104 and
    // does not. MD24 ends on flag byte 27, the last one; MW27 would reach 28. Timers count as
    // whole timers, so T9[2] asks for a T10 that the block lacks. A text without a device prefix
    // is looked up as a symbol.
    const Case cases[] = {
        { "PLC1:DB10.DBW98", DRV_S_OK, db10, plc1 },
        { "plc1:db10.dbb0", DRV_S_OK, db10, plc1 },
        { "PLC1:DB10.DBW99", KVB_E_ADDRESS_UNKNOWN, -1, plc1 },
        { "PLC1:DB10.DBD0[25]", DRV_S_OK, db10, plc1 },
        { "PLC1:DB10.DBD0[26]", KVB_E_ADDRESS_UNKNOWN, -1, plc1 },
        { "PLC1:DB11.DBW0", KVB_E_ADDRESS_UNKNOWN, -1, plc1 },
        { "PLC1:DB10.DBW200", DRV_S_OK, fdl, plc1 },
        { "PLC1:MB20", DRV_S_OK, flags, plc1 },
        { "PLC1:MD24", DRV_S_OK, flags, plc1 },
        { "PLC1:M27.7", DRV_S_OK, flags, plc1 },
        { "PLC1:MW27", KVB_E_ADDRESS_UNKNOWN, -1, plc1 },
        { "PLC1:M19.7", KVB_E_ADDRESS_UNKNOWN, -1, plc1 },
        { "PLC1:MB20[8]", DRV_S_OK, flags, plc1 },
        { "PLC1:MB20[9]", KVB_E_ADDRESS_UNKNOWN, -1, plc1 },
        { "PLC1:IB20", KVB_E_ADDRESS_UNKNOWN, -1, plc1 },
        { "PLC1:T9", DRV_S_OK, timers, plc1 },
        { "PLC1:T9[2]", KVB_E_ADDRESS_UNKNOWN, -1, plc1 },
        { "PLC1:ENABLE", DRV_S_OK, plc1, plc1 },
        { "!PLC1:DB10.DBW0", DRV_S_OK, db10, plc1 },
        { "!PLC2:DB10.DBW0", DRV_S_OK, other, plc2 },
        { "PLC2:DB10.DBW4", KVB_E_ADDRESS_UNKNOWN, -1, plc2 },
        { "PLC3:DB10.DBW0", KVB_E_UNKNOWN_DEVICE, -1, 0 },
        { "PLC1:DB10.DBQ0", KVB_E_ADDRESS_SYNTAX, -1, plc1 },
        { "DB10.DBW0", KVB_E_UNKNOWN_SYMBOL, -1, 0 },
        { "", KVB_E_UNKNOWN_SYMBOL, -1, 0 },
    };
    for (const Case& c : cases) {
        // A new object for each case, so that ids left by the case before can't satisfy the
        // checks.
        ResolvedAddress out;
        EXPECT_EQ(Resolve(c.text, out), c.code) << c.text;
        EXPECT_EQ(out.dataBlockId, c.block) << c.text;
        EXPECT_EQ(out.deviceId, c.device) << c.text;
    }
    // A place in no block keeps its words, so that a caller can keep it.
    ResolvedAddress out;
    Resolve("PLC1:DB11.DBW6", out);
    EXPECT_EQ(out.addressWord, 0x00010006);
    EXPECT_EQ(out.typeWord, 0x00020000);
    // The DB number is kept in a field of its own because the two words don't carry it.
    EXPECT_EQ(out.dbNumber, 11);
}

// An entry is "name;address". In a device's list an address without a prefix belongs to that
// device, while one with a prefix may point to another device, as PLC1:Abs does. A stored symbol
// whose address fits no block, or is no address at all, still resolves with DRV_S_OK and block 0,
// where the same address given directly is refused with -1.
TEST_F(Placing, SymbolNamesResolveThroughTheirListsEntry)
{
    rig.core.SetProperty(0, "SymbolList", PropValue::MakeList({ "Tank1;PLC1:DB10.DBW2", "Far;PLC1:DB99.DBW0",
                                                                "Ctl;PLC1:CONSTATE", "Odd;nonsense", "Twice;PLC1:MB20" }));
    rig.core.SetProperty(plc1, "SymbolList", PropValue::MakeList({ "PLC1:Level;DB10.DBW4", "PLC1:Abs;!PLC2:DB10.DBB1",
                                                                   "PLC1:Full;PLC1:T2", "Twice;DB10.DBB0",
                                                                   "PLC1:Cut;MW30" }));
    struct Case {
        const char* name;
        DrvResult code;
        long block;
        long addressWord;
    };
    // Twice stands in both lists and the driver's entry wins: MB20 gives 0x00020014, not byte 0 of
    // DB 10. Symbol names are case sensitive, so tank1 is unknown, although device names and
    // addresses are not. PLC1:Nothing is in no list and is then read as an address of PLC1, hence
    // the syntax code.
    const Case cases[] = {
        { "Tank1", DRV_S_OK, db10, 0x00010002 },
        { "Far", DRV_S_OK, 0, 0x00010000 },
        { "Ctl", DRV_S_OK, plc1, 0 },
        { "Odd", DRV_S_OK, 0, 0 },
        { "Twice", DRV_S_OK, flags, 0x00020014 },
        { "PLC1:Level", DRV_S_OK, db10, 0x00010004 },
        { "PLC1:Abs", DRV_S_OK, other, 0x00010001 },
        { "PLC1:Full", DRV_S_OK, timers, 0x00050002 },
        { "PLC1:Cut", DRV_S_OK, 0, 0x0002001E },
        { "tank1", KVB_E_UNKNOWN_SYMBOL, -1, 0 },
        { "PLC1:Nothing", KVB_E_ADDRESS_SYNTAX, -1, 0 },
    };
    for (const Case& c : cases) {
        ResolvedAddress out;
        EXPECT_EQ(Resolve(c.name, out), c.code) << c.name;
        EXPECT_EQ(out.dataBlockId, c.block) << c.name;
        EXPECT_EQ(out.addressWord, c.addressWord) << c.name;
    }
}

// The name indexes follow every change of the configuration.
TEST_F(Placing, RenamesAndNewEntriesCountAtOnce)
{
    ResolvedAddress out;
    // Both lookups run before the change, so an index filled with the old names would show up as a
    // wrong answer below.
    ASSERT_EQ(Resolve("PLC1:DB10.DBW0", out), DRV_S_OK);
    ASSERT_EQ(Resolve("Pump", out), KVB_E_UNKNOWN_SYMBOL);
    rig.Set(plc1, "Name", "Press");
    // The entry uses the device's new name; MB21 lies in the flag block 20..27, which gives the
    // block id checked below.
    rig.core.SetProperty(0, "SymbolList", PropValue::MakeList({ "Pump;Press:MB21" }));
    EXPECT_EQ(Resolve("PLC1:DB10.DBW0", out), KVB_E_UNKNOWN_DEVICE);
    EXPECT_EQ(Resolve("Press:DB10.DBW0", out), DRV_S_OK);
    EXPECT_EQ(Resolve("Pump", out), DRV_S_OK);
    EXPECT_EQ(out.dataBlockId, flags);
    ASSERT_EQ(rig.core.DeleteDataBlock(plc1, flags), DRV_S_OK);
    // Deleting the block leaves the symbol known; it only loses its place and answers block 0.
    EXPECT_EQ(Resolve("Pump", out), DRV_S_OK);
    EXPECT_EQ(out.dataBlockId, 0);
}

} // namespace
