// KVBErr.dll holds a text for every code the server answers, short enough
// for the program's boxes, with inserts exactly where a code names a range
// (%1 and %2) or a limit (%1).
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "DriverErrors.h"
#include "TestPaths.h"

TEST(ErrorTexts, EveryCodeHasAFittingText)
{
    HMODULE library = LoadLibraryExA(BinPath("KVBErr.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(library, nullptr);
    for (int i = 0; i < g_driverErrorCount; ++i) {
        const DrvErrorInfo& e = g_driverErrors[i];
        char text[512] = {};
        DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS, library,
                                      static_cast<DWORD>(e.code), 0, text, sizeof(text), nullptr);
        ASSERT_GT(length, 0u) << "no text for " << std::hex << static_cast<unsigned long>(e.code);
        std::string message(text, length);
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
            message.pop_back();
        // A plain text must fit the short box; one with values the long one.
        EXPECT_LE(message.size(), e.inserts ? 255u : 79u) << message;
        EXPECT_EQ(message.find("%1") != std::string::npos, e.inserts >= 1) << message;
        EXPECT_EQ(message.find("%2") != std::string::npos, e.inserts == 2) << message;
        EXPECT_EQ(message.find("%d"), std::string::npos) << message;
    }
    FreeLibrary(library);
}

// The program loads the library as a module; its inserts are the message
// table's own, filled here with the limits as text.
TEST(ErrorTexts, LibraryLoadsAsAModuleAndFormatsItsRanges)
{
    HMODULE library = LoadLibraryA(BinPath("KVBErr.dll").c_str());
    ASSERT_NE(library, nullptr);
    DWORD_PTR args[] = { reinterpret_cast<DWORD_PTR>("500"), reinterpret_cast<DWORD_PTR>("9999") };
    char text[256] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY, library,
                                  static_cast<DWORD>(KVB_E_TIMEOUT_RANGE), 0, text, sizeof(text),
                                  reinterpret_cast<va_list*>(args));
    EXPECT_EQ(std::string(text, length), "The timeout must lie between 500 and 9999 ms.\r\n");
    FreeLibrary(library);
}
