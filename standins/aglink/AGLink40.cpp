#include "AGLink40.h"
#include "ListFile.h"
#include <string.h>
#include <string>
#include <vector>

namespace {

// Without a list beside the library, the access points that a PC with one
// MPI adapter and one PROFIBUS board would have.
const char* const kDefaultAccessPoints[] = {
    "S7ONLINE\tPC Adapter (MPI)",
    "MPI\tPC Adapter (MPI)",
    "PROFIBUS\tCP board (PROFIBUS)",
};

std::vector<std::string> AccessPoints()
{
    std::vector<std::string> entries;
    if (!ReadListBeside("AGLink40.txt", entries))
        entries.assign(std::begin(kDefaultAccessPoints), std::end(kDefaultAccessPoints));
    return entries;
}

} // namespace

extern "C" int WINAPI AccessPointList(char* buffer, int size)
{
    if (!buffer || size < 1)
        return 0;
    int used = 0;
    for (const std::string& entry : AccessPoints()) {
        int length = static_cast<int>(entry.size());
        if (length >= size - used)
            break;
        memcpy(buffer + used, entry.data(), length);
        buffer[used + length] = '\0';
        used += length + 1;
    }
    if (used < size)
        buffer[used] = '\0';
    return used;
}
