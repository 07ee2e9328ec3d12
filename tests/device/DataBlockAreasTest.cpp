// The memory-area sets and data-type rules of the data-block pane, by way,
// protocol, FDL flag and address syntax.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "device/DataBlockAreas.h"

namespace {

// Copies the texts in list order, so the comparisons below fix the order and number of the entries
// as well as their wording.
std::vector<std::string> Texts(MemAreaSet set, int nSyntax)
{
    std::vector<std::string> texts;
    for (const MemAreaEntry& entry : MemAreaEntries(set, nSyntax))
        texts.push_back(entry.strText.GetString());
    return texts;
}

} // namespace

// The protocol matters for way 6, where 1 turns the standard set into the S7-200 one, and the FDL
// flag for way 8, where it decides between FDL and FMS. The row with way 4, protocol 1 and the
// flag set shows that neither counts there.
TEST(DataBlockAreas, TheWayProtocolAndFdlFlagChooseTheSet)
{
    struct Case { int nWay; int nProtocol; BOOL bFdl; MemAreaSet set; };
    const Case cases[] = {
        { 1, 0, FALSE, AREAS_STANDARD }, { 2, 0, FALSE, AREAS_STANDARD }, { 3, 0, FALSE, AREAS_STANDARD },
        { 4, 1, TRUE, AREAS_STANDARD },  { 5, 0, FALSE, AREAS_STANDARD }, { 6, 0, FALSE, AREAS_STANDARD },
        { 6, 1, FALSE, AREAS_S7200 },    { 7, 0, FALSE, AREAS_STANDARD }, { 8, 0, TRUE, AREAS_FDL },
        { 8, 0, FALSE, AREAS_FMS },      { 9, 0, FALSE, AREAS_S7200 },    { 10, 0, FALSE, AREAS_FIELDBUS },
        { 11, 0, FALSE, AREAS_FIELDBUS }, { 12, 0, FALSE, AREAS_FIELDBUS }, { 13, 0, FALSE, AREAS_FIELDBUS },
        { 14, 0, FALSE, AREAS_FIELDBUS }, { 15, 0, FALSE, AREAS_FIELDBUS }, { 16, 0, FALSE, AREAS_STANDARD },
    };
    // The message gives way, protocol and flag, as in "6/1/0", because the failing line is the
    // same for every row.
    for (const Case& c : cases)
        EXPECT_EQ(MemAreaSetFor(c.nWay, c.nProtocol, c.bFdl), c.set) << c.nWay << "/" << c.nProtocol << "/" << c.bFdl;
}

// Syntax 2 gives the English texts, 1 the German ones and 0 those of the compatibility syntax.
// Under 0 the lists can be shorter: the standard set has 9 entries instead of 11, without the
// cycle and digital signal areas.
TEST(DataBlockAreas, EntriesByTheSyntaxLetterForLetter)
{
    EXPECT_EQ(Texts(AREAS_STANDARD, 2),
              (std::vector<std::string>{ "Data block (DB)", "Flags (M)", "Outputs (Q)", "Inputs (I)",
                                         "Periphery Inputs (PI)", "Timer (T)", "Counter (C)", "AG Info (AI)",
                                         "AG State (AS)", "AG Cycle (AC)", "Digital Signals (DS)" }));
    // A hex escape takes in every hex digit that follows it. The letters after \xE4 here are n and
    // h, which end it; before a letter from a to f the literal would have to be split.
    EXPECT_EQ(Texts(AREAS_STANDARD, 1),
              (std::vector<std::string>{ "Datenbaustein (DB)", "Merker (M)", "Ausg\xE4nge (A)", "Eing\xE4ng (E)",
                                         "Peripherie-Eing. (PE)", "Zeiten (T)", "Z\xE4hler (Z)", "AG-Info (AI)",
                                         "AG-Zustand (AS)", "AG-Zyklus (AZ)", "Digital-Signale (DS)" }));
    EXPECT_EQ(Texts(AREAS_STANDARD, 0),
              (std::vector<std::string>{ "Datenbaustein (DB)", "Merker-Area (MB)", "Output-Area (AB)",
                                         "Input-Area (EB)", "Periherie-Inputs (PE)", "Timer-Area (TW)",
                                         "Counter-Area (CW)", "AG-Info (AI)", "AG-State (AS)" }));
    EXPECT_EQ(Texts(AREAS_S7200, 2),
              (std::vector<std::string>{ "Var. Memory (V)", "Flags (M)", "Spec. Flags (SM)", "Outputs (Q)",
                                         "Inputs (I)", "Timer (T)", "Counter (C)", "AG Info (AI)", "AG State (AS)",
                                         "AG Cycle (AC)" }));
    EXPECT_EQ(Texts(AREAS_S7200, 0).front(), "Var. Memory (VS)");
    EXPECT_EQ(Texts(AREAS_S7200, 0).size(), 9u);
    EXPECT_EQ(Texts(AREAS_FDL, 2), (std::vector<std::string>{ "Data block (DB)" }));
    EXPECT_EQ(Texts(AREAS_FMS, 2), (std::vector<std::string>{ "FMS Object (OB)" }));
    EXPECT_EQ(Texts(AREAS_FMS, 1), (std::vector<std::string>{ "FMS-Objekt (OB)" }));
    // Inputs come before outputs here, the reverse of the standard set, so a list position cannot
    // be carried over from one set to another.
    EXPECT_EQ(Texts(AREAS_FIELDBUS, 2), (std::vector<std::string>{ "Inputs (I)", "Outputs (Q)" }));
    EXPECT_EQ(Texts(AREAS_FIELDBUS, 1), (std::vector<std::string>{ "Eing\xE4ng (E)", "Ausg\xE4nge (A)" }));
    EXPECT_EQ(Texts(AREAS_FIELDBUS, 0), (std::vector<std::string>{ "Input-Area (EB)", "Output-Area (AB)" }));
}

// The list and the conversions agree: the entry at position n has the code
// of the set's dictionary row with index n, in every set and syntax.
TEST(DataBlockAreas, EachEntryHasTheCodeOfItsDictionaryRow)
{
    // A shorter list must be the start of its table: the 9 standard entries of syntax 0 have to
    // match rows 0 to 8, so an entry may be left out only at the end. Leaving one out in the
    // middle would shift every later position to a wrong code.
    for (MemAreaSet set : { AREAS_STANDARD, AREAS_S7200, AREAS_FDL, AREAS_FMS, AREAS_FIELDBUS }) {
        for (int nSyntax : { 0, 1, 2 }) {
            std::vector<MemAreaEntry> entries = MemAreaEntries(set, nSyntax);
            for (size_t i = 0; i < entries.size(); ++i) {
                EXPECT_EQ(entries[i].nCode, DctValueFromIndex(MemAreaTable(set), static_cast<int>(i)))
                    << set << "/" << nSyntax << "/" << i;
                // The way back must give the same position, which also means that no two listed
                // areas of a set may share a code.
                EXPECT_EQ(DctIndexFromValue(MemAreaTable(set), entries[i].nCode), static_cast<int>(i));
            }
        }
    }
}

TEST(DataBlockAreas, TheAreaForcesAndLocksTheDataType)
{
    // nArea is the area's code, not its place in the list. nForced is the position to select in
    // the data type list, with -1 for none; in every row a forced position goes with a locked
    // field and -1 with an open one.
    struct Case { int nWay; int nSyntax; int nArea; int nForced; BOOL bEnabled; };
    // Area 0 shows the effect of the syntax: on way 4 it forces position 0 under syntax 2 but
    // leaves the choice to the user under syntax 0. Area 10 forces position 1 under both.
    const Case cases[] = {
        // IEC and German: every area fixes the type, WORD, BIT or BYTE.
        { 4, 2, 4, 1, FALSE }, { 4, 2, 5, 1, FALSE }, { 4, 2, 6, 1, FALSE }, { 4, 2, 7, 1, FALSE },
        { 4, 2, 10, 1, FALSE }, { 4, 2, 14, 7, FALSE }, { 4, 2, 1, 0, FALSE }, { 4, 2, 0, 0, FALSE },
        { 10, 1, 3, 0, FALSE }, { 2, 1, 12, 0, FALSE },
        // The compatibility syntax fixes WORD only; other areas leave the choice.
        { 4, 0, 4, 1, FALSE }, { 4, 0, 10, 1, FALSE }, { 4, 0, 0, -1, TRUE }, { 4, 0, 3, -1, TRUE },
        // FMS/CIF: the user's choice, whatever the syntax.
        { 8, 2, 11, -1, TRUE }, { 8, 0, 11, -1, TRUE },
    };
    for (const Case& c : cases) {
        DataTypeRule rule = DataTypeRuleFor(c.nWay, c.nSyntax, c.nArea);
        EXPECT_EQ(rule.nForcedPosition, c.nForced) << c.nWay << "/" << c.nSyntax << "/" << c.nArea;
        EXPECT_EQ(rule.bEnabled, c.bEnabled) << c.nWay << "/" << c.nSyntax << "/" << c.nArea;
    }
}

// The list table depends on the syntax, the code table does not even take it as an argument. On
// way 4 with syntax 0 the list therefore comes from KVB_TaboDataType_dct while the codes come from
// KVB_DataType_dct. The FDL flag makes a difference on way 8 only: way 4 keeps its code table with
// the flag set.
TEST(DataBlockAreas, DataTypeTablesByWaySyntaxAndFdl)
{
    EXPECT_EQ(DataTypeListTable(4, 0, FALSE), KVB_TaboDataType_dct);
    EXPECT_EQ(DataTypeListTable(4, 1, FALSE), KVB_DataType_dct);
    EXPECT_EQ(DataTypeListTable(8, 0, TRUE), KVB_FDLDataType_dct);
    EXPECT_EQ(DataTypeListTable(8, 2, FALSE), KVB_FMSDataType_dct);
    EXPECT_EQ(DataTypeCodeTable(4, TRUE), KVB_DataType_dct) << "also under the compatibility syntax";
    EXPECT_EQ(DataTypeCodeTable(8, TRUE), KVB_FDLDataType_dct);
    EXPECT_EQ(DataTypeCodeTable(8, FALSE), KVB_FMSDataType_dct);
}

// Way and area must both fit: way 3 or 4 together with area 0. Way 4 with area 1 fails on the
// area, way 2 with area 0 on the way.
TEST(DataBlockAreas, OptimizedForDataBlocksOnMpiCifAndTcpIpOnly)
{
    struct Case { int nWay; int nArea; BOOL bAllowed; };
    const Case cases[] = { { 3, 0, TRUE }, { 4, 0, TRUE }, { 4, 1, FALSE }, { 3, 14, FALSE },
                           { 2, 0, FALSE }, { 6, 0, FALSE }, { 8, 11, FALSE } };
    for (const Case& c : cases)
        EXPECT_EQ(OptimizedAllowed(c.nWay, c.nArea), c.bAllowed) << c.nWay << "/" << c.nArea;
}

TEST(DataBlockAreas, ByteOrderWays)
{
    // Running through all 16 ways also checks the ones that must say no, such as 11 and 12, which
    // share the fieldbus areas with 10 and 13 to 15. The results are compared as values, so a yes
    // has to be exactly 1, not just nonzero.
    for (int nWay = 1; nWay <= 16; ++nWay)
        EXPECT_EQ(IsByteOrderWay(nWay), nWay == 8 || nWay == 10 || nWay == 13 || nWay == 14 || nWay == 15) << nWay;
}
