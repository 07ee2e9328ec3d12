// The program exports the registry wrapper for modules loaded into its
// process, at fixed ordinals under this compiler's names.
#include <gtest/gtest.h>
#include <windows.h>
#include "TestPaths.h"

namespace {

struct Export
{
    WORD wOrdinal;
    const char* pszName;
};

const Export kExports[] = {
    {  1, "_ZN9CRegistryC1Ev" },
    {  2, "_ZN9CRegistryD1Ev" },
    {  3, "_ZN9CRegistry8CloseKeyEv" },
    {  4, "_ZN9CRegistry9DeleteKeyEPKc" },
    {  5, "_ZNK9CRegistry14GetAccessLevelEv" },
    {  6, "_ZNK9CRegistry11GetKeyValueEv" },
    {  7, "_ZNK9CRegistry10GetRootKeyEv" },
    {  8, "_ZN9CRegistry11NextKeyNameEPc" },
    {  9, "_ZN9CRegistry7OpenKeyEPKcS1_m" },
    { 10, "_ZN9CRegistry9ReadValueEPKcPcPm" },
    { 11, "_ZN9CRegistry9ReadValueEPKcPm" },
    { 12, "_ZN9CRegistry14SetAccessLevelEm" },
    { 13, "_ZN9CRegistry10SetRootKeyEP6HKEY__" },
    { 14, "_ZN9CRegistry10WriteValueEPKcS1_" },
    { 15, "_ZN9CRegistry10WriteValueEPKcm" },
};

FARPROC ByOrdinal(HMODULE hModule, WORD wOrdinal)
{
    return GetProcAddress(hModule, MAKEINTRESOURCEA(wOrdinal));
}

}

TEST(RegistryExports, OrdinalsOneToFifteenAreTheWrapperOperations)
{
    // Mapped for its export table only: a program's code does not run as a
    // library here.
    HMODULE hProgram = LoadLibraryExA(BinPath("KVBRUWQ.EXE").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(hProgram, nullptr) << GetLastError();

    for (const Export& e : kExports) {
        SCOPED_TRACE(e.pszName);
        FARPROC pfn = ByOrdinal(hProgram, e.wOrdinal);
        EXPECT_NE(pfn, nullptr);
        EXPECT_EQ(pfn, GetProcAddress(hProgram, e.pszName));
    }
    EXPECT_EQ(ByOrdinal(hProgram, 16), nullptr);
    FreeLibrary(hProgram);
}
