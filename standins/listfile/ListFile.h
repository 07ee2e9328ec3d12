// The stand-in libraries read what they stand for (adapters found on the
// network, access points of the interface) from a text file beside them.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// The library (or program) that this code is linked into.
HMODULE ThisModule();

// The lines of the file fileName in the folder of ThisModule(), without
// their line ends (LF or CR LF); lines that are blank or start with '#' are
// left out. False when the file cannot be read.
bool ReadListBeside(const char* fileName, std::vector<std::string>& lines);
