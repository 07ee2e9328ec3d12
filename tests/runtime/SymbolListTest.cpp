// The form of a symbol list: how an entry splits and is written, the value
// that goes to the driver, and which answers a read refuses.
#include <gtest/gtest.h>
#include "runtime/StatsExchange.h"
#include "SymbolFixture.h"
#include "runtime/SymbolList.h"

namespace {

// Without a separator the whole entry is the address and the name is empty. Writing is therefore
// not the exact reverse: "abc" splits into "" and "abc" and is written back as ";abc", which
// splits into the same two parts again. Separators after the first stay in the address, as "a;b;c"
// shows.
TEST(SymbolEntryTest, SplitsAtTheFirstSeparatorAndWritesNameSeparatorAddress)
{
    struct Case {
        const char* entry;
        const char* name;
        const char* address;
    } cases[] = {
        { "Tank1;DB1.DBW0", "Tank1", "DB1.DBW0" },
        { "abc", "", "abc" },
        { "a;b;c", "a", "b;c" },
        { ";MW2", "", "MW2" },
        { "Tank1;", "Tank1", "" },
    };
    for (const Case& c : cases) {
        const SymbolEntry entry = SplitSymbolEntry(c.entry);
        EXPECT_STREQ(entry.strName, c.name) << c.entry;
        EXPECT_STREQ(entry.strAddress, c.address) << c.entry;
    }
    EXPECT_STREQ(FormatSymbolEntry("Tank1", "DB1.DBW0"), "Tank1;DB1.DBW0");
    EXPECT_STREQ(FormatSymbolEntry("", "abc"), ";abc");
}

// The first separator ends the name, so "Tank;1" with address MW0 would be written as "Tank;1;MW0"
// and read back as name "Tank" and address "1;MW0".
TEST(SymbolEntryTest, ANameWithTheSeparatorIsRefused)
{
    EXPECT_TRUE(IsValidSymbolName("PLC1:Tank"));
    EXPECT_FALSE(IsValidSymbolName("Tank;1"));
}

// The variant's type says array of BSTR while the array itself holds VARIANTs. Both halves are
// checked separately, because code that trusted the outer type alone would take the elements for
// plain string pointers.
TEST(SymbolListValueTest, ABstrLabelledArrayOfVariantsFromIndexZero)
{
    // The empty list matters as much as the filled ones: it must still give a real array, with
    // lower bound 0 and upper bound -1, rather than no value.
    for (const Lines& texts : { Lines{}, Lines{ "Tank1;DB1.DBW0" }, Lines{ "a;b", "c;d", "e;f" } }) {
        std::vector<CString> entries;
        for (const std::string& text : texts)
            entries.push_back(text.c_str());
        CCallVariant value;
        ASSERT_TRUE(BuildSymbolListValue(entries, &value.v));
        EXPECT_EQ(V_VT(&value.v), VT_ARRAY | VT_BSTR);
        SAFEARRAY* array = V_ARRAY(&value.v);
        VARTYPE stored = VT_EMPTY;
        ASSERT_EQ(SafeArrayGetVartype(array, &stored), S_OK);
        EXPECT_EQ(stored, VT_VARIANT);
        EXPECT_EQ(SafeArrayGetDim(array), 1u);
        // Start values that no case expects, so a bound left unwritten fails the comparison; the
        // empty list expects 0 and -1.
        LONG lower = -1, upper = -2;
        SafeArrayGetLBound(array, 1, &lower);
        SafeArrayGetUBound(array, 1, &upper);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, static_cast<LONG>(texts.size()) - 1);
        for (LONG i = 0; i < static_cast<LONG>(texts.size()); ++i) {
            CCallVariant element;
            ASSERT_EQ(SafeArrayGetElement(array, &i, &element.v), S_OK);
            ASSERT_EQ(V_VT(&element.v), VT_BSTR);
            EXPECT_STREQ(CString(V_BSTR(&element.v)), texts[static_cast<size_t>(i)].c_str());
        }
    }
}

// Answers the read refuses: the list counts as not read and nothing of it
// is taken.
TEST(SymbolListReadTest, OnlyAOneDimensionalArrayOfTextsIsRead)
{
    FakeDriverServer fake;
    const long device = fake.AddDevice(fake.AddChannel());
    // A good list is read first, which shows that the refusals below come from the answers and not
    // from the device or the property name.
    ASSERT_EQ(fake.Core().SetProperty(device, "SymbolList", PropValue::MakeList({ "A;MW0", "B;MW2" })), DRV_S_OK);
    std::vector<CString> entries;
    ASSERT_TRUE(ReadSymbolList(fake.Server(), device, entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_STREQ(entries[1], "B;MW2");

    FakeVariant number;
    V_VT(&number.v) = VT_I4;
    FakeVariant numbers;
    V_VT(&numbers.v) = VT_ARRAY | VT_I4;
    V_ARRAY(&numbers.v) = SafeArrayCreateVector(VT_I4, 0, 2);
    FakeVariant square;
    // Two elements from index 0 in both dimensions. The element type is the accepted one, so only
    // the number of dimensions can cause the refusal.
    SAFEARRAYBOUND bounds[2] = { { 2, 0 }, { 2, 0 } };
    V_VT(&square.v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&square.v) = SafeArrayCreate(VT_VARIANT, 2, bounds);
    FakeVariant mixed;
    V_VT(&mixed.v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&mixed.v) = SafeArrayCreateVector(VT_VARIANT, 0, 2);
    LONG first = 0;
    FakeVariant text;
    V_VT(&text.v) = VT_BSTR;
    V_BSTR(&text.v) = SysAllocString(L"A;MW0");
    // SafeArrayPutElement stores a copy, so the text variant keeps its own string. With a valid
    // first element, the case also shows that entries taken before the bad one are dropped again.
    SafeArrayPutElement(V_ARRAY(&mixed.v), &first, &text.v);   // element 1 stays VT_EMPTY
    struct Case {
        const char* what;
        const FakeVariant* whole;
        HRESULT hr;
    } cases[] = {
        { "a failed call", nullptr, E_FAIL },
        { "S_FALSE", nullptr, S_FALSE },
        { "no array", &number, S_OK },
        { "numbers", &numbers, S_OK },
        { "two dimensions", &square, S_OK },
        { "an element without text", &mixed, S_OK },
    };
    // A case with a variant replaces the answer's value, one without it replaces the call's
    // result. S_FALSE is in the table because SUCCEEDED accepts it, so a check with that macro
    // alone would go on to read a value that never came.
    for (const Case& c : cases) {
        if (c.whole)
            fake.Next(DriverMethod::GetProperty).ValuesAre(c.whole->v);
        else
            fake.Next(DriverMethod::GetProperty).Instead(c.hr);
        // Filled beforehand, so that the empty list afterwards proves the read cleared it and did
        // not merely leave it alone.
        entries.assign(1, "left over");
        EXPECT_FALSE(ReadSymbolList(fake.Server(), device, entries)) << c.what;
        EXPECT_TRUE(entries.empty()) << c.what;
    }
}

// The return value and hr say different things: the function returns true in all three writes
// here, even for the refused ones, so a caller has to look at hr to learn whether the list was
// accepted.
TEST(SymbolListWriteTest, TheListReplacesTheObjectsListAndARefusalCarriesItsCode)
{
    FakeDriverServer fake;
    const long device = fake.AddDevice(fake.AddChannel());
    // Starts as a failure, so that S_OK below must have been stored by the call.
    HRESULT hr = E_FAIL;
    ASSERT_TRUE(WriteSymbolList(fake.Server(), device, { "PLC1:A;MW0", "PLC1:B;DB1.DBW0" }, &hr));
    EXPECT_EQ(hr, S_OK);
    PropValue value;
    fake.Core().GetProperty(device, "SymbolList", value);
    EXPECT_EQ(value.list, (Lines{ "PLC1:A;MW0", "PLC1:B;DB1.DBW0" }));
    EXPECT_EQ(fake.LastCall(DriverMethod::SetProperty).names, Lines{ "SymbolList" });
    EXPECT_EQ(fake.LastCall(DriverMethod::SetProperty).values.at(0).vt, VT_ARRAY | VT_BSTR);

    fake.Next(DriverMethod::SetProperty).Instead(S_FALSE);
    ASSERT_TRUE(WriteSymbolList(fake.Server(), device, { "X;MW0" }, &hr));
    EXPECT_EQ(hr, S_FALSE) << "no code came with it";
    // The same S_FALSE, now with a code for the first property. The code takes the place of
    // S_FALSE in hr, and as its top bit is set, FAILED recognises it, which it does not do for a
    // bare S_FALSE.
    fake.Next(DriverMethod::SetProperty).Answer(S_FALSE).Code(0, 0xC1030005);
    ASSERT_TRUE(WriteSymbolList(fake.Server(), device, { "X;MW0" }, &hr));
    EXPECT_EQ(hr, static_cast<HRESULT>(0xC1030005));
}

} // namespace
