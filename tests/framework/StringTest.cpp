// CString: the operations whose edges matter, as tables of cases.
#include "Afx.h"
#include "TestResources.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// One search. In the rows with a substring, ch is 0 and is not used.
struct FindCase {
    const char* text;
    const char* sub;   // null: search for ch
    char ch;
    int start;
    int expected;
};

// Positions count from the start of the text, not from where the search began: 'b' from 2 skips
// the one at 1 and gives 4. An empty substring is found at the start position itself, and a
// negative start finds nothing.
const FindCase kFindCases[] = {
    { "abcabc", nullptr, 'b', 0, 1 },
    { "abcabc", nullptr, 'b', 2, 4 },
    { "abcabc", nullptr, 'b', 5, -1 },
    { "abcabc", nullptr, 'b', 6, -1 },   // start at the end
    { "abcabc", nullptr, 'b', 99, -1 },  // start past the end
    { "abcabc", nullptr, 'b', -1, -1 },
    { "abcabc", nullptr, 'z', 0, -1 },
    { "", nullptr, 'a', 0, -1 },
    { "abcabc", "ca", 0, 0, 2 },
    { "abcabc", "abc", 0, 1, 3 },
    { "abcabc", "abc", 0, 4, -1 },
    { "abcabc", "abcd", 0, 0, -1 },
    { "abcabc", "", 0, 2, 2 },
    { "abcabc", "c", 0, 6, -1 },
    { "abcabc", "c", 0, 7, -1 },
};

// An empty fixture that gives TEST_P its parameter type.
class StringFind : public testing::TestWithParam<FindCase> {
};

TEST_P(StringFind, AnswersThePositionOrMinusOne)
{
    const FindCase& c = GetParam();
    CString text(c.text);
    int found = c.sub ? text.Find(c.sub, c.start) : text.Find(c.ch, c.start);
    EXPECT_EQ(found, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringFind, testing::ValuesIn(kFindCases));

struct SliceCase {
    // Becomes part of the generated test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    // A plain function pointer: the table's lambdas convert to it because they capture nothing.
    CString (*slice)(const CString&);
    const char* expected;
};

// The text is "abcdefgh", 8 characters. Mid(4, 100) has four left to give, "efgh". In Mid(-3, 2)
// the start becomes 0 while the count stays 2, so the result is "ab", not an empty string.
const SliceCase kSliceCases[] = {
    { "MidInside", [](const CString& s) { return s.Mid(2, 3); }, "cde" },
    { "MidCountPastEnd", [](const CString& s) { return s.Mid(4, 100); }, "efgh" },
    { "MidFirstAtEnd", [](const CString& s) { return s.Mid(8); }, "" },
    { "MidFirstPastEnd", [](const CString& s) { return s.Mid(20, 2); }, "" },
    { "MidNegativeFirst", [](const CString& s) { return s.Mid(-3, 2); }, "ab" },
    { "MidZeroCount", [](const CString& s) { return s.Mid(1, 0); }, "" },
    { "LeftPastEnd", [](const CString& s) { return s.Left(50); }, "abcdefgh" },
    { "LeftNegative", [](const CString& s) { return s.Left(-1); }, "" },
    { "RightPastEnd", [](const CString& s) { return s.Right(50); }, "abcdefgh" },
    { "RightSome", [](const CString& s) { return s.Right(3); }, "fgh" },
};

class StringSlice : public testing::TestWithParam<SliceCase> {
};

TEST_P(StringSlice, ClampsPositionsAndCounts)
{
    CString text("abcdefgh");
    EXPECT_STREQ(GetParam().slice(text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringSlice, testing::ValuesIn(kSliceCases),
                         [](const testing::TestParamInfo<SliceCase>& info) { return info.param.name; });

struct EditCase {
    const char* name;
    const char* text;
    // Changes the string in place, and what the operation itself returns is not checked.
    void (*edit)(CString&);
    const char* expected;
};

// The growing replace must not search the text it has just put in, or "." to ".." would never end.
// Insert at 10 in "abc" appends at 3, while Delete from 5 leaves the text alone. Delete(3, 50)
// stops at the end and leaves "abc".
const EditCase kEditCases[] = {
    { "TrimRightBlanksTabsNewlines", "  a b \t\r\n", [](CString& s) { s.TrimRight(); }, "  a b" },
    { "TrimRightAllBlank", " \t ", [](CString& s) { s.TrimRight(); }, "" },
    { "TrimRightKeepsInnerBlanks", "a  b", [](CString& s) { s.TrimRight(); }, "a  b" },
    { "TrimLeft", " \t a ", [](CString& s) { s.TrimLeft(); }, "a " },
    { "ReplaceSubstringGrowing", "a.b.c", [](CString& s) { s.Replace(".", ".."); }, "a..b..c" },
    { "ReplaceSubstringByNothing", "xaxbx", [](CString& s) { s.Replace("x", ""); }, "ab" },
    { "ReplaceChar", "a-b-c", [](CString& s) { s.Replace('-', '+'); }, "a+b+c" },
    { "Remove", "a,b,,c", [](CString& s) { s.Remove(','); }, "abc" },
    { "InsertPastEnd", "abc", [](CString& s) { s.Insert(10, "X"); }, "abcX" },
    { "InsertFront", "abc", [](CString& s) { s.Insert(0, 'X'); }, "Xabc" },
    { "DeleteCountPastEnd", "abcdef", [](CString& s) { s.Delete(3, 50); }, "abc" },
    { "DeletePastEnd", "abc", [](CString& s) { s.Delete(5, 1); }, "abc" },
    { "MakeUpper", "Abc-9z", [](CString& s) { s.MakeUpper(); }, "ABC-9Z" },
    { "MakeLower", "Abc-9Z", [](CString& s) { s.MakeLower(); }, "abc-9z" },
};

class StringEdit : public testing::TestWithParam<EditCase> {
};

TEST_P(StringEdit, ChangesTheText)
{
    // Every case edits a fresh string of its own, so no case sees another's changes.
    CString text(GetParam().text);
    GetParam().edit(text);
    EXPECT_STREQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringEdit, testing::ValuesIn(kEditCases),
                         [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

}

TEST(String, ReverseFindTakesTheLastOccurrence)
{
    EXPECT_EQ(CString("C:\\dir\\file.ext").ReverseFind('\\'), 6);
    EXPECT_EQ(CString("file").ReverseFind('.'), -1);
}

TEST(String, FormatHasNoLengthLimit)
{
    std::string longArgument(10000, 'x');
    CString text;
    text.Format("[%s|%d|%s]", longArgument.c_str(), 42, longArgument.c_str());
    // The leading 2 is the pair of brackets; the others are the first argument, a bar, "42", a bar
    // and the second argument, 20006 in all.
    EXPECT_EQ(text.GetLength(), 2 + 10000 + 1 + 2 + 1 + 10000);
    // Index 0 is the bracket and 1 to 10000 are the first argument, so the middle part starts at
    // 10001.
    EXPECT_EQ(std::string(text.Mid(10001, 4)), "|42|");
    EXPECT_EQ(text.Right(1), CString("]"));
}

TEST(String, FormatFromTheStringTable)
{
    CString text;
    // This overload takes the format from the string resource, whose placeholders must match the
    // arguments in type and order.
    text.Format(IDS_FORMAT, "List", 3);
    EXPECT_STREQ(text, "List has 3 items");
}

TEST(String, LoadStringReadsTextsLongerThanTheFirstBuffer)
{
    CString text;
    ASSERT_TRUE(text.LoadString(IDS_LONG));
    EXPECT_GT(text.GetLength(), 500);
    // "word059" has 7 characters, so finding it at length - 7 shows that the text was read through
    // to its last word.
    EXPECT_EQ(text.Find("word059"), text.GetLength() - 7);
    // A failed load also clears the string, which still held the long text.
    EXPECT_FALSE(text.LoadString(9999));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(String, GetBufferAndReleaseBufferTakeTheWrittenText)
{
    CString text("old");
    // The buffer has room for 64 characters, and the 23 copied below fit with their null.
    // ReleaseBuffer without a length then measures the text up to that null, so the null must be
    // there.
    LPSTR buffer = text.GetBuffer(64);
    strcpy(buffer, "written by a C function");
    text.ReleaseBuffer();
    EXPECT_STREQ(text, "written by a C function");
    // Asking for 0 keeps the present text and makes it writable. The explicit length 7 then cuts
    // it after the first word.
    text.GetBuffer(0)[0] = 'W';
    text.ReleaseBuffer(7);
    EXPECT_STREQ(text, "Written");
}

TEST(String, BstrRoundTrip)
{
    CString text("Name 42");
    // The BSTR is the caller's and must be freed with SysFreeString. Its length counts characters,
    // not bytes.
    BSTR bstr = text.AllocSysString();
    ASSERT_NE(bstr, nullptr);
    EXPECT_EQ(SysStringLen(bstr), 7u);
    EXPECT_STREQ(CString(bstr), "Name 42");
    SysFreeString(bstr);

    BSTR empty = CString().AllocSysString();
    // SysStringLen gives 0 for a null BSTR too, so this check is what tells an allocated empty
    // string from none.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}
