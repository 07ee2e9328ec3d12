// Configuration files: our own ".KVB" text format and a CSV form of the same
// records (see KVB-FORMAT.md). Reading is strict: the first fault refuses the
// whole file with its code. Writing goes to a temporary file that is renamed
// over the target only when it is complete. Paths are text of the ANSI code
// page, like every text of the server.
#pragma once
#include <string>
#include "DriverConfig.h"

class CConfigFile {
public:
    static constexpr int kVersion = 1;
    static constexpr size_t kMaxLine = 65536;

    // The format follows the extension: ".csv" (any case) is CSV, anything else KVB.
    static bool IsCsv(const std::string& path);
    // Reads the file into a fresh configuration; on failure `config` is
    // left as the reader found it and the fault's code is returned.
    static DrvResult Read(const std::string& path, CDriverConfig& config);
    static DrvResult Write(const std::string& path, const CDriverConfig& config);
};
