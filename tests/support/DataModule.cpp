/*
 * Maps a file from BinPath for reading its resources and frees the mapping on destruction.
 */
#include "DataModule.h"
#include "TestPaths.h"

DataModule::DataModule(const char* fileName)
    : m_hModule(LoadLibraryExA(BinPath(fileName).c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
{
}

DataModule::~DataModule()
{
    // The load may have failed.
    if (m_hModule)
        FreeLibrary(m_hModule);
}
