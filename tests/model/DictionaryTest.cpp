// The dictionary tables as data, and the lookups over them.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "Afx.h"
#include "model/Dictionary.h"
#include "TestParentWindow.h"

namespace {

// The expectations are written by hand beside each table, so that a row lost or added there fails
// here. nRows leaves out the header and the end row.
struct Catalogued
{
    const char* pszName;
    const DctRow* pTable;
    int nRows;
    bool bFillsCombo;   // index column = row order
};

// The quoted name is needed besides the pointer because the header row must repeat it as text.
#define TABLE(name, rows, fills) { #name, name, rows, fills }

// Changing a table means changing its count here too. The flag is false where the index column
// does not simply count the rows: KVB_CommWay_dct, for example, has "MPI/TS" with index -2, a
// position no combo has.
const Catalogued kCatalogue[] = {
    TABLE(KVB_CommWay_dct, 16, false),
    TABLE(KVB_PPIPort_dct, 4, true),
    TABLE(KVB_PPIBaud_dct, 2, true),
    TABLE(KVB_MPISerPort_dct, 7, true),
    TABLE(KVB_MPISerCOMBaud_dct, 5, true),
    TABLE(KVB_MPISerMPIBaud_dct, 3, true),
    TABLE(KVB_MPISerHSA_dct, 4, true),
    TABLE(KVB_MPICifBoard_dct, 8, true),
    TABLE(KVB_MPICifBaud_dct, 9, true),
    TABLE(KVB_MPICifHSA_dct, 4, true),
    TABLE(KVB_MPICIF_ConnType_dct, 3, true),
    TABLE(KVB_MPICIF_Profile_dct, 4, true),
    TABLE(KVB_MPINLProfile_dct, 2, true),
    TABLE(KVB_PPINL_Type_dct, 2, true),
    TABLE(KVB_MPINLBaudRate_dct, 9, true),
    TABLE(KVB_PPINLBaudRate_dct, 3, true),
    TABLE(KVB_MPINLHSA_dct, 4, true),
    TABLE(KVB_PCCP_ConnType_dct, 3, true),
    TABLE(KVB_TCP_ConnType_dct, 4, true),
    TABLE(KVB_FMSCifBoard_dct, 4, true),
    TABLE(KVB_DPCifXBoard_dct, 9, true),
    TABLE(KVB_PNCifXBoard_dct, 5, true),
    TABLE(KVB_CCCifXBoard_dct, 4, true),
    TABLE(KVB_DNCifXBoard_dct, 4, true),
    TABLE(KVB_DPMemAreaS7IEC_dct, 2, false),
    TABLE(KVB_MemAreaS7IEC_dct, 11, false),
    TABLE(KVB_200MemAreaS7IEC_dct, 10, false),
    TABLE(KVB_FMSMemAreaS7IEC_dct, 1, false),
    TABLE(KVB_FDLMemAreaS7IEC_dct, 1, false),
    TABLE(KVB_DataType_dct, 8, true),
    TABLE(KVB_TaboDataType_dct, 7, true),
    TABLE(KVB_FMSDataType_dct, 8, true),
    TABLE(KVB_FDLDataType_dct, 1, true),
    TABLE(KVB_TCP_PLCType_dct, 6, true),
};

// Small tables of their own for the first-hit rule and the empty table.
const DctRow kTwins[] = {
    DCT_HEADER(kTwins),
    { 4, "Left",  7, 0 },
    { 5, "Right", 7, 1 },
    DCT_END
};

// The end row follows the header directly, so lookups and the combo filling meet the end at their
// first step.
const DctRow kEmpty[] = {
    DCT_HEADER(kEmpty),
    DCT_END
};

}

TEST(DictionaryTables, EachHasItsHeaderItsRowsAndItsEnd)
{
    for (const Catalogued& t : kCatalogue) {
        SCOPED_TRACE(t.pszName);
        const DctRow& header = t.pTable[0];
        EXPECT_EQ(header.nSignificant, -1);
        // The space behind the name is part of the header text. The lookup tests below join this
        // text with the key they search to label a failure.
        EXPECT_EQ(std::string(header.pszText), std::string(t.pszName) + " ");
        EXPECT_EQ(header.nValue, -1);
        EXPECT_EQ(header.nIndex, -1);

        int nRows = 0;
        // The empty text is what ends the walk, here and in the other loops over rows. A table
        // without its end row would be read past its last element, and a data row with empty text
        // would hide the rows behind it.
        while (t.pTable[1 + nRows].pszText[0] != '\0') {
            const DctRow& row = t.pTable[1 + nRows];
            // A positive length sets data rows apart from the header with -1 and the end row with
            // 0.
            EXPECT_GT(row.nSignificant, 0) << row.pszText;
            if (t.bFillsCombo) {
                // nRows still counts the rows before this one, so the first data row must carry
                // index 0.
                EXPECT_EQ(row.nIndex, nRows) << row.pszText;
            }
            ++nRows;
        }
        EXPECT_EQ(nRows, t.nRows);

        // The header takes element 0, so the 4 rows of KVB_PPIPort_dct are elements 1 to 4 and its
        // end row is element 5.
        const DctRow& end = t.pTable[1 + nRows];
        EXPECT_EQ(end.nSignificant, 0);
        EXPECT_EQ(end.nValue, -1);
        EXPECT_EQ(end.nIndex, -1);
    }
}

// Rate and station lists show each value as its own decimal text.
TEST(DictionaryTables, NumberListsShowTheirValues)
{
    for (const DctRow* pTable : { KVB_PPIBaud_dct, KVB_MPISerCOMBaud_dct, KVB_MPISerMPIBaud_dct,
                                  KVB_MPISerHSA_dct, KVB_MPICifBaud_dct, KVB_MPICifHSA_dct,
                                  KVB_MPINLBaudRate_dct, KVB_PPINLBaudRate_dct, KVB_MPINLHSA_dct }) {
        SCOPED_TRACE(pTable->pszText);
        // Starting one element on skips the header, whose text is the table's name and would not
        // match its value of -1.
        for (const DctRow* pRow = pTable + 1; pRow->pszText[0] != '\0'; ++pRow)
            EXPECT_EQ(std::to_string(pRow->nValue), pRow->pszText);
    }
}

TEST(DictionaryLookups, ByTextComparesTheSignificantLength)
{
    // Each row brings its own significant length, and text beyond it is ignored: "MPI/S" and
    // "MPI/SERIAL" both find "MPI/SER", and "TCPX" finds "TCP/IP". In the same table "DBX" finds
    // "DB" while "MW" does not find "M", so shortening or lengthening one row's length changes
    // which input it accepts. Case counts, and a miss gives -1 from both lookups.
    const struct { const DctRow* pTable; const char* pszText; int nValue; int nIndex; } cases[] = {
        { KVB_CommWay_dct, "MPI/SER",          2,  1 },
        { KVB_CommWay_dct, "MPI/S",            2,  1 },
        { KVB_CommWay_dct, "MPI/SERIAL",       2,  1 },
        { KVB_CommWay_dct, "MPI/TS",           1, -2 },
        { KVB_CommWay_dct, "TCP/IP",           4,  4 },
        { KVB_CommWay_dct, "TCPX",             4,  4 },
        { KVB_CommWay_dct, "EtherCAT CIFX",   12, 10 },
        { KVB_CommWay_dct, "Ethernet/IP CIFX", 15, 13 },
        { KVB_CommWay_dct, "None",            16, 14 },
        // Shorter than the significant length: only the whole text matches.
        { KVB_CommWay_dct, "MPI",             -1, -1 },
        { KVB_CommWay_dct, "Ether",           -1, -1 },
        { KVB_CommWay_dct, "mpi/ser",         -1, -1 },
        { KVB_CommWay_dct, "",                -1, -1 },
        { KVB_MemAreaS7IEC_dct, "DB",          0,  0 },
        { KVB_MemAreaS7IEC_dct, "DBX",         0,  0 },
        { KVB_MemAreaS7IEC_dct, "M",           1,  1 },
        { KVB_MemAreaS7IEC_dct, "MW",         -1, -1 },
        { KVB_MemAreaS7IEC_dct, "PI",         12,  4 },
        { KVB_DataType_dct, "DWORD",           6,  3 },
        { KVB_DataType_dct, "DINT",            7,  4 },
        { KVB_FMSDataType_dct, "Int 16",       1,  3 },
        { KVB_FMSDataType_dct, "Int 8",       11,  1 },
        { KVB_FMSDataType_dct, "UInt 32",      6,  6 },
        { KVB_FMSDataType_dct, "Bo",           4,  0 },
        { KVB_TCP_PLCType_dct, "S7 1500",     65,  3 },
        { KVB_TCP_PLCType_dct, "S7 15xx",     65,  3 },
        { KVB_TCP_PLCType_dct, "S5 via S5-LAN++", 2, 5 },
        { KVB_TCP_PLCType_dct, "LOGO",        -1, -1 },
        { KVB_PPIPort_dct, "COM4",             3,  3 },
        { KVB_PPIPort_dct, "COM5",            -1, -1 },
        { kTwins, "Left",                      7,  0 },
        { kEmpty, "Left",                     -1, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pTable->pszText) + c.pszText);
        EXPECT_EQ(DctValueFromText(c.pTable, c.pszText), c.nValue);
        EXPECT_EQ(DctIndexFromText(c.pTable, c.pszText), c.nIndex);
    }
}

TEST(DictionaryLookups, ByValueAndByIndexTakeTheFirstRow)
{
    // One key is tried both as a value and as an index, which shows the two columns to be
    // independent: in KVB_CommWay_dct the value 6 sits at index 0, while index 6 belongs to value
    // 8. Looking up value 1 gives -2, which is a hit, so a caller must compare with -1 and not
    // merely test for a negative result. In kTwins both rows have value 7, and the first one's
    // index 0 is returned.
    const struct { const DctRow* pTable; int nKey; int nIndexFromValue; int nValueFromIndex; } cases[] = {
        // A row that no combo shows is found by value only.
        { KVB_CommWay_dct, 1,  -2,  2 },
        { KVB_CommWay_dct, -2, -1,  1 },
        { KVB_CommWay_dct, 6,   0,  8 },
        { KVB_CommWay_dct, 16, 14, -1 },
        { KVB_CommWay_dct, 14, 12, 16 },
        { KVB_CommWay_dct, 0,  -1,  6 },
        { KVB_CommWay_dct, 17, -1, -1 },
        // Header and end rows carry -1 and are never found.
        { KVB_CommWay_dct, -1, -1, -1 },
        { KVB_MPICIF_Profile_dct, 2, -1, 3 },
        { KVB_MPICIF_Profile_dct, 4,  3, -1 },
        { KVB_MemAreaS7IEC_dct, 12,   4, -1 },
        { KVB_MemAreaS7IEC_dct, 4,    5, 12 },
        { KVB_TCP_PLCType_dct, 65,    3, -1 },
        { kTwins, 7,  0, -1 },
        { kTwins, 1, -1,  7 },
        { kEmpty, 0, -1, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pTable->pszText) + std::to_string(c.nKey));
        EXPECT_EQ(DctIndexFromValue(c.pTable, c.nKey), c.nIndexFromValue);
        EXPECT_EQ(DctValueFromIndex(c.pTable, c.nKey), c.nValueFromIndex);
    }
}

TEST(DictionaryLookups, TextByValueAndByIndex)
{
    // Again one key serves both ways: 4 in KVB_MemAreaS7IEC_dct is "T" as a value but "PI" as an
    // index. A miss gives an empty string.
    const struct { const DctRow* pTable; int nKey; const char* pszFromValue; const char* pszFromIndex; } cases[] = {
        { KVB_CommWay_dct, 5,  "MPI/PB NetLink", "S5 TCP/IP" },
        { KVB_CommWay_dct, 1,  "MPI/TS",  "MPI/SER" },
        { KVB_CommWay_dct, -2, "",        "MPI/TS" },
        { KVB_CommWay_dct, 0,  "",        "PC/CP" },
        { KVB_CommWay_dct, -1, "",        "" },
        { KVB_MemAreaS7IEC_dct, 4, "T",   "PI" },
        { KVB_MemAreaS7IEC_dct, 11, "",   "" },
        { KVB_TCP_PLCType_dct, 256, "LOGO!", "" },
        { kTwins, 7, "Left", "" },
        { kTwins, 1, "",     "Right" },
        { kEmpty, 0, "",     "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pTable->pszText) + std::to_string(c.nKey));
        // EXPECT_STREQ tells a null pointer from "", so the misses also prove that callers get a
        // string they can use without a null check.
        EXPECT_STREQ(DctTextFromValue(c.pTable, c.nKey), c.pszFromValue);
        EXPECT_STREQ(DctTextFromIndex(c.pTable, c.nKey), c.pszFromIndex);
    }
}

TEST(StrHasOnlyChars, EveryCharacterMustBeInTheSet)
{
    // Digits, a hyphen and the letters of "None" in both cases. It is a set of characters and not
    // a pattern, so "2-3" and "None" pass alike, whatever the order.
    const char* const pszStation = "0123456789NOEnoe-";
    // The stray x stands once at the end and once at the front, so a check that looked at one end
    // alone would fail. Empty text passes with any set tried, even the empty one, so a caller that
    // needs input must test for emptiness itself.
    const struct { const char* pszText; const char* pszChars; BOOL bResult; } cases[] = {
        { "12",    pszStation, TRUE },
        { "None",  pszStation, TRUE },
        { "2-3",   pszStation, TRUE },
        { "12x",   pszStation, FALSE },
        { "x12",   pszStation, FALSE },
        { "1 2",   pszStation, FALSE },
        { "",      pszStation, TRUE },
        { "",      "",         TRUE },
        { "a",     "",         FALSE },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(StrHasOnlyChars(c.pszText, c.pszChars), c.bResult);
    }
}

namespace {

// The text comes first in the pair, so sorting orders by text and uses the value just to break
// ties.
typedef std::vector<std::pair<std::string, int>> Items;

// Builds the expected content straight from the table, without the lookups or the filling under
// test.
Items RowsOf(const DctRow* pTable)
{
    Items rows;
    for (const DctRow* pRow = pTable + 1; pRow->pszText[0] != '\0'; ++pRow)
        rows.emplace_back(pRow->pszText, pRow->nValue);
    return rows;
}

// The combo's texts with their item data, in the combo's order.
Items ItemsOf(const CComboBox& combo)
{
    Items items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        // Item data is unsigned and as wide as a pointer; the cast brings it back to the int that
        // RowsOf stores, so that the pairs can be compared.
        items.emplace_back(text.GetString(), static_cast<int>(combo.GetItemData(i)));
    }
    return items;
}

// The parameter holds extra combo styles, so each test runs once for every style instantiated
// below.
class DctFillComboTest : public testing::TestWithParam<DWORD> {
protected:
    void SetUp() override
    {
        // The combo needs a real window, since its items live in the control. If creation fails,
        // the ASSERT keeps the test body from running on a combo without one.
        ASSERT_TRUE(m_combo.Create(CBS_DROPDOWNLIST | WS_CHILD | WS_VSCROLL | GetParam(), CRect(0, 0, 200, 200),
                                   CWnd::FromHandle(m_parent.Window()), 1));
    }

    // Declared before the combo, so it exists when SetUp needs it and is destroyed after the
    // combo, which is its child window.
    TestParentWindow m_parent;
    CComboBox m_combo;
};

}

// Every text gets its own row's value as item data, also where a sorting
// combo places it elsewhere than its row.
TEST_P(DctFillComboTest, EachItemCarriesItsRowsValue)
{
    const bool bSorted = (GetParam() & CBS_SORT) != 0;
    for (const Catalogued& t : kCatalogue) {
        SCOPED_TRACE(t.pszName);
        // The filling must first remove what is there. This item, and the rows of the previous
        // table in the same combo, would otherwise appear in the comparison.
        m_combo.AddString("left over");
        EXPECT_EQ(DctFillCombo(&m_combo, t.pTable), 0);
        Items rows = RowsOf(t.pTable);
        Items items = ItemsOf(m_combo);
        // In a sorting combo the position differs from the row: "DWORD" with 6 precedes "DINT"
        // with 7 in KVB_DataType_dct but follows it in the list, so item data set by row number
        // would land on the wrong text. Both sides are sorted the same way here because the
        // control's own order need not be that of std::string. Without CBS_SORT the table's order
        // itself is checked.
        if (bSorted) {
            std::sort(rows.begin(), rows.end());
            std::sort(items.begin(), items.end());
        }
        EXPECT_EQ(items, rows);
    }
}

TEST_P(DctFillComboTest, ATableWithoutRowsLeavesTheComboEmpty)
{
    // Having nothing to add must not skip the clearing: the old item goes, and the result is still
    // 0.
    m_combo.AddString("left over");
    EXPECT_EQ(DctFillCombo(&m_combo, kEmpty), 0);
    EXPECT_EQ(m_combo.GetCount(), 0);
}

// 0 adds no style, so items stay in the order in which they were added.
INSTANTIATE_TEST_SUITE_P(Unsorted, DctFillComboTest, testing::Values(DWORD(0)));
INSTANTIATE_TEST_SUITE_P(Sorted, DctFillComboTest, testing::Values(DWORD(CBS_SORT)));
