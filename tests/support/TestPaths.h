// Where the test programs find the built programs and libraries: all of them
// lie in one folder, beside the running test.
#pragma once
#include <string>

std::string BinDir();
std::string BinPath(const char* fileName);
