// The stand-in's network search: the adapters listed in NetIdentCfg.txt
// beside the library (README.md).
#pragma once
#include <windows.h>
#include <string>
#include <vector>

struct NetLinkAdapter {
    DWORD dwAddress;      // IPv4 in network byte order
    std::string address;  // dotted
    std::string name;
};

struct AdapterSearch {
    std::vector<NetLinkAdapter> adapters;
    int nIgnoredLines = 0; // lines of the list that name no address
};

AdapterSearch SearchAdapters();
