// AGLink40.dll: the access points from AGLink40.txt beside the library, or
// its defaults, written into the caller's buffer as far as it reaches.
#include "AGLink40.h"
#include "LibraryCopy.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Stands for "no file at all", which differs from the empty file "" that two kinds of case need to
// tell apart. The leading \x01 keeps it unlike any file text in the table.
const char kNoFile[] = "\x01no file";
// Spare bytes past the size told to the library. They keep their fill unless a write runs over the
// end, so an overrun shows as a named byte.
const size_t kGuard = 16;

struct AccessPointCase {
    const char* name;
    const char* file;       // kNoFile: no AGLink40.txt beside the library
    int size;
    // Holds embedded NULs, so it is built piece by piece: a plain literal would end at its first
    // NUL.
    std::string expected;   // the bytes written, the closing NUL included
    // Counts each entry with its own NUL but not the closing one: "A\tB" and "C\tD" give 4 + 4 =
    // 8.
    int result;
};

// Must stay above kCases, which copies it while the namespace's objects are initialised in order
// of definition.
const std::string kDefaults = std::string("S7ONLINE\tPC Adapter (MPI)") + '\0' + "MPI\tPC Adapter (MPI)" + '\0' +
                              "PROFIBUS\tCP board (PROFIBUS)" + '\0';
const std::string kTwo = std::string("A\tB") + '\0' + "C\tD" + '\0';

// The sizes 8, 7 and 3 walk the edge for two entries of 4 bytes. At 8 both fit and nothing is left
// for the closing NUL; at 7 the second would end one byte too far, so the first and a closing NUL
// remain; at 3 only the closing NUL is written.
const AccessPointCase kCases[] = {
    {"defaults without a file", kNoFile, 512, kDefaults + '\0', static_cast<int>(kDefaults.size())},
    {"two entries", "A\tB\nC\tD\n", 512, kTwo + '\0', 8},
    {"CR LF, comments, blank lines, no device",
     "# access points\r\n\r\nA\tB\r\n  \r\nLOCAL\r\nX\tY\tZ", 512,
     std::string("A\tB") + '\0' + "LOCAL" + '\0' + "X\tY\tZ" + '\0' + '\0', 16},
    {"an empty file lists none", "", 512, std::string(1, '\0'), 0},
    {"comments only list none", "# none\r\n", 512, std::string(1, '\0'), 0},
    {"exactly the entries' size: no closing NUL", "A\tB\nC\tD\n", 8, kTwo, 8},
    {"whole entries only", "A\tB\nC\tD\n", 7, std::string("A\tB") + '\0' + '\0', 4},
    {"no entry fits", "A\tB\nC\tD\n", 3, std::string(1, '\0'), 0},
    {"size 0 writes nothing", "A\tB\n", 0, "", 0},
    {"a negative size writes nothing", "A\tB\n", -1, "", 0},
};

class AGLinkTest : public ::testing::TestWithParam<AccessPointCase> {};

TEST_P(AGLinkTest, FillsTheBufferAsFarAsItReaches)
{
    const AccessPointCase& c = GetParam();
    LibraryCopy library(AGLINK40_DLL);
    if (std::string(c.file) != kNoFile)
        library.WriteFile("AGLink40.txt", c.file);
    auto accessPoints = library.Proc<PFN_AGLinkAccessPoints>(MAKEINTRESOURCEA(AGLINK40_ORDINAL_ACCESSPOINTS));
    ASSERT_NE(accessPoints, nullptr);

    size_t given = c.size > 0 ? c.size : 0;
    // A negative size counts as 0 here, since converted to size_t it would ask for a huge vector.
    // The guard also keeps data() a real pointer at size 0.
    std::vector<char> buffer(given + kGuard, '\xCC');
    EXPECT_EQ(accessPoints(buffer.data(), c.size), c.result);
    // Pointer and length, not a C string, so the comparison runs on past the NULs between entries.
    EXPECT_EQ(std::string(buffer.data(), c.expected.size()), c.expected);
    for (size_t i = c.expected.size(); i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], '\xCC') << "byte " << i << " written";
}

INSTANTIATE_TEST_SUITE_P(Cases, AGLinkTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AccessPointCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and needs them unique, so two case names must not differ in
                             // punctuation alone.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// The size is a usable 512, so the 0 can only come from the null pointer and not from the size
// rule.
TEST(AGLinkNullBufferTest, AnswersZero)
{
    LibraryCopy library(AGLINK40_DLL);
    auto accessPoints = library.Proc<PFN_AGLinkAccessPoints>(MAKEINTRESOURCEA(AGLINK40_ORDINAL_ACCESSPOINTS));
    ASSERT_NE(accessPoints, nullptr);
    EXPECT_EQ(accessPoints(nullptr, 512), 0);
}

} // namespace
