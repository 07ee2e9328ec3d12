// The monitor's pure helpers: how a type word is read, how a block's address
// is written, how read values are joined, which text is resolved and how a
// state shows; and how an element of an answer array is taken.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "runtime/MonitorCalls.h"
#include "runtime/MonitorText.h"
#include "runtime/StatsExchange.h"

namespace {

// One type word and address with the VARTYPE, bit number and element count that DecodeTypeWord
// must give for them.
struct TypeCase {
    const char* what;
    DWORD type;
    DWORD address;
    VARTYPE vt;
    USHORT bit;
    SHORT count;
};

TEST(MonitorText, TypeWordsGiveTheReadRequest)
{
    // Bits 16 to 19 hold the type code, the bits above them a bit number that counts for BOOL
    // alone, 0x8000 marks an array and the low eleven bits its count. So 0x0002800A is code 2,
    // array, 10: ten VT_UI2. Without 0x8000 the same low bits are ignored and the count is 1. The
    // area class sits above bit 26, so 0x30000000 is class 6; there an address whose low word is 4
    // or more turns the request into 18 texts, whatever type and count the word names.
    const TypeCase cases[] = {
        { "code 0 text", 0x00000000, 0, VT_BSTR, 0, 1 },
        { "code 1", 0x00010000, 0, VT_I2, 0, 1 },
        { "code 2", 0x00020000, 0, VT_UI2, 0, 1 },
        { "code 3", 0x00030000, 0, VT_R4, 0, 1 },
        { "code 4 BOOL, bit 5", 0x00540000, 0, VT_BOOL, 5, 1 },
        { "code 5", 0x00050000, 0, VT_I2, 0, 1 },
        { "code 6", 0x00060000, 0, VT_UI4, 0, 1 },
        { "code 7", 0x00070000, 0, VT_I4, 0, 1 },
        { "code 8", 0x00080000, 0, VT_R8, 0, 1 },
        { "code 9", 0x00090000, 0, VT_I2, 0, 1 },
        { "code 10", 0x000A0000, 0, VT_UI1, 0, 1 },
        { "code 11", 0x000B0000, 0, VT_I1, 0, 1 },
        { "code 12", 0x000C0000, 0, VT_I2, 0, 1 },
        { "code 13", 0x000D0000, 0, VT_I8, 0, 1 },
        { "code 14", 0x000E0000, 0, VT_UI8, 0, 1 },
        { "code 15", 0x000F0000, 0, VT_I2, 0, 1 },
        { "a bit number outside BOOL is not used", 0x00520000, 0, VT_UI2, 0, 1 },
        { "array of 10", 0x00028000 | 10, 0, VT_UI2, 0, 10 },
        { "count without the array flag", 0x00020000 | 10, 0, VT_UI2, 0, 1 },
        { "largest count", 0x00028000 | 0x7FF, 0, VT_UI2, 0, 2047 },
        { "area class 6 below address 4", 0x30028000 | 7, 0x00070002, VT_UI2, 0, 7 },
        { "area class 6 from address 4", 0x30028000 | 7, 0x00070006, VT_BSTR, 0, 18 },
        { "bit 31 makes the area class 0", 0xB0020000, 0x00070006, VT_UI2, 0, 1 },
        { "area class 5", 0x28020000, 0x00060006, VT_UI2, 0, 1 },
    };
    for (const TypeCase& c : cases) {
        // The address is passed along because in area class 6 the same word gives a different
        // request on either side of address 4.
        const WatchReadRequest request = DecodeTypeWord(c.type, c.address);
        EXPECT_EQ(request.vt, c.vt) << c.what;
        EXPECT_EQ(request.nBit, c.bit) << c.what;
        EXPECT_EQ(request.nCount, c.count) << c.what;
    }
}

// The three texts a block is described by, any of which may be null, with the address text and
// numeric start made from them.
struct AddressCase {
    const char* area;
    const char* start;
    const char* length;
    const char* text;
    long start_value;
};

TEST(MonitorText, BlockAddressTexts)
{
    // For a DB the start text is the block number, a dot and the offset; for M it is the offset
    // itself. The last address is start + length - 1, so "10.4" with length 8 ends at 4 + 8 - 1 =
    // 11. A DB number without a dot starts at 0. A null part drops just its own piece of the text,
    // which can leave a bracket unopened or unclosed.
    const AddressCase cases[] = {
        { "DB", "10.0", "100", "DB10 [0..99]", 0 },
        { "DB", "10.4", "8", "DB10 [4..11]", 4 },
        { "M", "20", "8", "M [20..27]", 20 },
        { "DB", "7", "10", "DB7 [0..9]", 0 },
        { "DB", nullptr, "100", "DB..99]", 0 },
        { "M", "20", nullptr, "M [20", 20 },
        { nullptr, "20", "8", " [20..27]", 20 },
        { nullptr, nullptr, nullptr, "", 0 },
    };
    for (const AddressCase& c : cases) {
        const BlockAddress address = MakeBlockAddress(c.area, c.start, c.length);
        EXPECT_STREQ(address.strText, c.text);
        EXPECT_EQ(address.nStart, c.start_value) << c.text;
    }
}

// A one-dimensional answer array of VARIANTs from index nLower.
VARIANT Answer(const std::vector<VARIANT>& elements, LONG nLower = 0)
{
    // The bound takes the element count first and the lower index second; a count of 0 gives a
    // valid empty array.
    SAFEARRAYBOUND bound = { static_cast<ULONG>(elements.size()), nLower };
    SAFEARRAY* psa = SafeArrayCreate(VT_VARIANT, 1, &bound);
    for (LONG i = 0; i < static_cast<LONG>(elements.size()); ++i) {
        LONG index = nLower + i;
        // SafeArrayPutElement copies the VARIANT, so the cast changes nothing in the caller's
        // vector. The index must start at nLower, or the call is refused as out of bounds.
        SafeArrayPutElement(psa, &index, const_cast<VARIANT*>(&elements[i]));
    }
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&v) = psa;
    // The array goes out with the VARIANT, and whoever receives it has to clear it.
    return v;
}

VARIANT Long(LONG n)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = n;
    return v;
}

VARIANT Bool(bool b)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BOOL;
    // An automation BOOL is true as -1, not as 1, so the C++ value is mapped and not assigned.
    V_BOOL(&v) = b ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

// An element no conversion turns into text.
VARIANT Unconvertible()
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_DISPATCH;
    // A null object has no default property to take a text from, and copying or clearing the
    // VARIANT has no reference to count.
    V_DISPATCH(&v) = nullptr;
    return v;
}

TEST(MonitorText, ValuesAreJoinedBySeparators)
{
    struct Case {
        const char* what;
        std::vector<VARIANT> elements;
        const char* text;
    } cases[] = {
        { "three", { Long(12), Long(13), Long(14) }, "12, 13, 14" },
        { "one", { Long(7) }, "7" },
        { "none", {}, "" },
        { "an element without text stays an empty entry", { Long(1), Unconvertible(), Long(3) }, "1, , 3" },
        { "bits", { Bool(true), Bool(false) }, "True, False" },
    };
    for (Case& c : cases) {
        CCallVariant values;
        values.v = Answer(c.elements);
        // The old text shows that a join replaces what was there, even when an empty array yields
        // nothing.
        CString text = "old";
        EXPECT_TRUE(JoinValues(values.v, text)) << c.what;
        EXPECT_STREQ(text, c.text) << c.what;
    }
}

// A refused answer returns FALSE and leaves the caller's text untouched, which tells it apart from
// an empty array.
TEST(MonitorText, AnswersThatAreNoArrayOfVariantsJoinNothing)
{
    CCallVariant number;
    number.v = Long(5);
    CCallVariant longs;
    V_VT(&longs.v) = VT_ARRAY | VT_I4;
    V_ARRAY(&longs.v) = SafeArrayCreateVector(VT_I4, 0, 2);
    CCallVariant mislabelled;
    // The VARIANT claims VARIANT elements while the array holds 4-byte numbers. Trusting the label
    // would read past each element, so the array's own element type has to be checked too.
    V_VT(&mislabelled.v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&mislabelled.v) = SafeArrayCreateVector(VT_I4, 0, 2);
    CCallVariant twoDimensions;
    SAFEARRAYBOUND bounds[2] = { { 2, 0 }, { 2, 0 } };
    V_VT(&twoDimensions.v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&twoDimensions.v) = SafeArrayCreate(VT_VARIANT, 2, bounds);
    for (const VARIANT* answer : { &number.v, &longs.v, &mislabelled.v, &twoDimensions.v }) {
        CString text = "old";
        EXPECT_FALSE(JoinValues(*answer, text));
        EXPECT_STREQ(text, "old");
    }
    // Index 0 is outside an array that starts at 1: no element is taken.
    CCallVariant fromOne;
    // The array covers indexes 1 and 2 while reading begins at 0. This still counts as success:
    // the result is TRUE and the old text is replaced by an empty one.
    fromOne.v = Answer({ Long(1), Long(2) }, 1);
    CString text = "old";
    EXPECT_TRUE(JoinValues(fromOne.v, text));
    EXPECT_STREQ(text, "");
}

TEST(MonitorText, ElementsAreTakenOnlyFromArraysOfVariants)
{
    CCallVariant variants;
    variants.v = Answer({ Long(4), Long(5) });
    CCallVariant longs;
    V_VT(&longs.v) = VT_ARRAY | VT_I4;
    V_ARRAY(&longs.v) = SafeArrayCreateVector(VT_I4, 0, 2);
    CCallVariant mislabelled;
    V_VT(&mislabelled.v) = VT_ARRAY | VT_VARIANT;
    // Here the elements are string pointers under a label that says VARIANT, so both labels must
    // agree before an element is taken.
    V_ARRAY(&mislabelled.v) = SafeArrayCreateVector(VT_BSTR, 0, 2);
    CCallVariant number;
    number.v = Long(5);

    // The cases point at the VARIANTs above, which must outlive them. A VARIANT that is no array
    // at all gives E_INVALIDARG; an array of the wrong element type gives DISP_E_TYPEMISMATCH.
    struct Case {
        const char* what;
        const VARIANT* array;
        LONG index;
        HRESULT hr;
    } cases[] = {
        { "an element", &variants.v, 1, S_OK },
        { "past the end", &variants.v, 2, DISP_E_BADINDEX },
        { "before the start", &variants.v, -1, DISP_E_BADINDEX },
        { "an array of another type", &longs.v, 0, DISP_E_TYPEMISMATCH },
        { "an array whose elements are not its type's", &mislabelled.v, 0, DISP_E_TYPEMISMATCH },
        { "no array", &number.v, 0, E_INVALIDARG },
    };
    for (const Case& c : cases) {
        CCallVariant element;
        EXPECT_EQ(TakeReplyElement(*c.array, c.index, &element.v), c.hr) << c.what;
        // The output is looked at on success alone; index 1 of the zero-based array { 4, 5 } is 5.
        if (c.hr == S_OK) {
            EXPECT_EQ(V_VT(&element.v), VT_I4) << c.what;
            EXPECT_EQ(V_I4(&element.v), 5) << c.what;
        }
    }
}

TEST(MonitorText, OwnAddressesAreResolvedAsTheyStand)
{
    EXPECT_STREQ(AddressToResolve("PLC1", "DB1.DBW0"), "PLC1:DB1.DBW0");
    // A leading exclamation mark says that the address names its own PLC: no prefix is added, and
    // the mark stays in the result.
    EXPECT_STREQ(AddressToResolve("PLC1", "!PLC2:DB1.DBW0"), "!PLC2:DB1.DBW0");
    // The mark counts at the first position only, so this text gets the prefix like any other.
    EXPECT_STREQ(AddressToResolve("PLC1", "x!"), "PLC1:x!");
    EXPECT_STREQ(AddressToResolve("PLC1", ""), "PLC1:");
}

TEST(MonitorText, StatesShowTheirColourAndText)
{
    // The number alone picks the colour, while the value is built from both parts. "No error"
    // empties the value even for number 2, and number 0 drops the "Error n" part but keeps a
    // differing text in brackets.
    struct Case {
        const char* number;
        const char* text;
        BOOL good;
        COLORREF background;
        BOOL hasText;
        const char* value;
    } cases[] = {
        { "0", "No error", TRUE, RGB(128, 255, 128), TRUE, "" },
        { "3", "Timeout", FALSE, RGB(255, 128, 128), TRUE, "Error 3 (Timeout)" },
        { "1", "Driver not running", FALSE, RGB(255, 128, 128), TRUE, "Error 1 (Driver not running)" },
        { "0", "Timeout", TRUE, RGB(128, 255, 128), TRUE, " (Timeout)" },
        { "2", "No error", FALSE, RGB(255, 128, 128), TRUE, "" },
        { "2", nullptr, FALSE, RGB(255, 128, 128), FALSE, "" },
    };
    for (const Case& c : cases) {
        const StateLook look = DescribeState(c.number, c.text);
        EXPECT_TRUE(look.bNumber);
        EXPECT_EQ(look.bGood, c.good) << c.number;
        EXPECT_EQ(look.crBackground, c.background) << c.number;
        EXPECT_EQ(look.bText, c.hasText) << c.number;
        EXPECT_STREQ(look.strValue, c.value) << c.number;
    }
    // With neither part given both flags are off, so a caller can tell a missing state from an
    // empty text.
    const StateLook nothing = DescribeState(nullptr, nullptr);
    EXPECT_FALSE(nothing.bNumber);
    EXPECT_FALSE(nothing.bText);
}

TEST(MonitorText, ControlTagsAreTheTypeWordsWithATagNumber)
{
    // The tag number 2 is in the low bits, where an array keeps its count; the bits above the type
    // code set the two apart.
    EXPECT_TRUE(IsControlTagType(0x78070002));    // CONSTATE
    EXPECT_FALSE(IsControlTagType(0x00020000));   // a word
    // A number in the low bits is not enough: without the upper bits it is no tag.
    EXPECT_FALSE(IsControlTagType(0x00000002));   // no type
    EXPECT_TRUE(IsControlTagEntry(0x78070002));
    EXPECT_FALSE(IsControlTagEntry(0x00028002));  // an array of two
}

} // namespace
