// A library or program beside the tests, loaded as data only, so that a
// test reads its resources (message tables, accelerators) without running it.
#pragma once
#include <windows.h>

class DataModule {
public:
    explicit DataModule(const char* fileName);
    ~DataModule();
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;

    // Null when the file could not be loaded.
    HMODULE Handle() const { return m_hModule; }

private:
    HMODULE m_hModule;
};
