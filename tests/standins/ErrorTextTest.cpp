// KVBErr.dll holds a text for every code the server answers, short enough
// for the program's boxes, with printf-style integer placeholders exactly
// where a code names a range (two %d) or a limit (one %d). The program loads
// the library as data and fetches its texts with the inserts ignored.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "DataModule.h"
#include "DriverErrors.h"

namespace {

std::string FetchText(HMODULE library, DrvResult code)
{
    char text[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS, library,
                                  static_cast<DWORD>(code), 0, text, sizeof(text), nullptr);
    return std::string(text, length);
}

size_t CountOf(const std::string& text, const char* part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}

TEST(ErrorTexts, EveryCodeHasAFittingText)
{
    DataModule library("KVBErr.dll");
    ASSERT_NE(library.Handle(), nullptr);
    for (int i = 0; i < g_driverErrorCount; ++i) {
        const DrvErrorInfo& e = g_driverErrors[i];
        std::string message = FetchText(library.Handle(), e.code);
        ASSERT_FALSE(message.empty()) << "no text for " << std::hex << static_cast<unsigned long>(e.code);
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
            message.pop_back();
        // A plain text must fit the short box; one with values the long one.
        EXPECT_LE(message.size(), e.inserts ? 255u : 79u) << message;
        EXPECT_EQ(CountOf(message, "%d"), static_cast<size_t>(e.inserts)) << message;
        EXPECT_EQ(CountOf(message, "%"), static_cast<size_t>(e.inserts)) << message;
    }
}

TEST(ErrorTexts, PlaceholdersComeThroughAsPrintfConversions)
{
    DataModule library("KVBErr.dll");
    EXPECT_EQ(FetchText(library.Handle(), KVB_E_TIMEOUT_RANGE), "The timeout must lie between %d and %d ms.\r\n");
    EXPECT_EQ(FetchText(library.Handle(), KVB_E_MAPPING_LIMIT),
              "The base address plus the length of the mapping must not pass %d.\r\n");
}
