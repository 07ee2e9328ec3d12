// Address and symbol resolution: places a typed address (device prefix, a
// memory area's address, an array, "!", a control tag) or a symbol name of
// the stored "SymbolList"s in a data block of the configuration, and gives
// the address and type words the program reads. The grammar and the words
// are in KVB-RUNTIME.md.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>
#include "DriverConfig.h"

// What ResolveAddressEx answers, in its order; ResolveAddress answers the
// first three, the eighth and the ninth.
struct ResolvedAddress {
    long deviceId = 0;       // the device the address names; 0 for none
    long addressWord = 0;    // bits 15-0 offset, bits 23-16 area + 1; 0 for a control tag
    long typeWord = 0;       // area class, bit number, data type, array flag and count
    long areaCode = -1;      // the memory area; 15 for a control tag
    long dbNumber = 0;       // the data block number of a DB address
    long offset = 0;         // the address in the area's units
    long bitNumber = 0;
    long dataBlockId = -1;   // -1 when placed in no block
    long count = 0;          // elements
};

// One address after its device prefix, as the grammar reads it.
struct ParsedAddress {
    int area = -1;           // memory area code; 15 for a control tag
    int tag = 0;             // control tag number (1..), 0 for a memory address
    long dbNumber = 0;
    long offset = 0;
    int bitNumber = 0;
    int dataType = 0;        // type code of the data-block pane's tables
    bool array = false;
    int count = 1;
    long units = 0;          // address units the value covers
};

class CAddressResolver {
public:
    static const int kControlTagArea = 15;

    explicit CAddressResolver(const CDriverConfig& config);

    // The grammar alone: the part after "Device:".
    static bool Parse(const std::string& item, ParsedAddress& out);
    // The words of a parsed address (no block involved).
    static void Words(const ParsedAddress& address, ResolvedAddress& out);

    // Resolves an address or a symbol name. `generation` changes with every
    // change of the configuration, so that the name indexes are rebuilt only
    // then. On failure the out values hold what could be placed (block -1).
    DrvResult Resolve(const std::string& text, long generation, ResolvedAddress& out) const;

private:
    struct Symbol {
        long owner;          // 0 for the global list, else the device
        std::string address;
    };
    // Where a block lies: its area, block number and range in the area's units.
    struct Placement {
        long id;
        int area;
        long number, start, end;
    };
    void Index(long generation) const;
    DrvResult ResolveAddress(const std::string& text, ResolvedAddress& out) const;
    long FindBlock(long device, const ParsedAddress& address) const;

    const CDriverConfig& m_config;
    mutable long m_indexed = -1;
    mutable std::unordered_map<std::string, long> m_devices;     // lower-case name -> first such device
    mutable std::unordered_map<std::string, Symbol> m_symbols;   // name -> first entry of that name
    mutable std::unordered_map<long, std::vector<Placement>> m_blocks;   // device -> its blocks in order
};
