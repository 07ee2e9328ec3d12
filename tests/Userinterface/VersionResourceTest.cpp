/*
 * Reads the version resource out of the built program and checks that its named strings are there
 * and not empty, and that the product version has the shape the About box cuts up.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "TestPaths.h"

namespace {

std::string QueryVersionString(const std::vector<char>& block, const char* name)
{
    std::string key = std::string("\\StringFileInfo\\040904b0\\") + name;
    char* value = nullptr;
    UINT len = 0;
    if (!VerQueryValueA(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &len) || len == 0)
        return std::string();
    return std::string(value);
}

}

TEST(VersionResource, ProgramCarriesTheSixStrings)
{
    std::string exe = BinPath("KVBRUWQ.EXE");
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &handle);
    ASSERT_GT(size, 0u) << exe;
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, block.data()));

    for (const char* name : { "ProductName", "ProductVersion", "PrivateBuild",
                              "FileDescription", "LegalCopyright", "InternalName" })
        EXPECT_FALSE(QueryVersionString(block, name).empty()) << name;

    // The About box shortens "a, b, c, d" to "a.bc": the form must hold.
    std::string version = QueryVersionString(block, "ProductVersion");
    // "1, 2, 3, 4" has its separators at 1 and 4 and its third number at 6, hence at least seven
    // characters. A first number of two digits shifts them and fails.
    ASSERT_GE(version.size(), 7u);
    EXPECT_EQ(version.substr(1, 2), ", ");
    EXPECT_EQ(version.substr(4, 2), ", ");
}
