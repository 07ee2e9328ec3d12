/*
 * Turns the lines of the list file into adapters in file order and counts the lines it cannot use;
 * when the list cannot be read, the result is empty with a count of 0.
 */
#include <winsock2.h>
#include <ws2tcpip.h>
#include "AdapterSearch.h"
#include "ListFile.h"

namespace {

const char kSpace[] = " \t";

bool ParseAdapter(const std::string& line, NetLinkAdapter& adapter)
{
    size_t start = line.find_first_not_of(kSpace);
    size_t end = line.find_first_of(kSpace, start);
    adapter.address = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    IN_ADDR address = {};
    if (inet_pton(AF_INET, adapter.address.c_str(), &address) != 1 || address.S_un.S_addr == 0)
        return false;
    adapter.dwAddress = address.S_un.S_addr;
    size_t nameStart = end == std::string::npos ? std::string::npos : line.find_first_not_of(kSpace, end);
    size_t nameEnd = line.find_last_not_of(kSpace);
    adapter.name = nameStart == std::string::npos ? std::string() : line.substr(nameStart, nameEnd - nameStart + 1);
    return true;
}

} // namespace

AdapterSearch SearchAdapters()
{
    AdapterSearch search;
    std::vector<std::string> lines;
    if (!ReadListBeside("NetIdentCfg.txt", lines))
        return search;
    for (const std::string& line : lines) {
        NetLinkAdapter adapter;
        if (ParseAdapter(line, adapter))
            search.adapters.push_back(adapter);
        else
            ++search.nIgnoredLines;
    }
    return search;
}
