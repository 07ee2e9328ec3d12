/*
 * Turns a typed address or a symbol name into its parts and packed words, and finds the configured
 * data block that covers it. Resolve first brings the name indexes up to date, then tries the
 * whole text as a symbol and otherwise as an address. Either way ResolveAddress looks up the
 * device, lets Parse read the rest, packs the result with Words and asks FindBlock for the block.
 * The indexes are caches shared by these calls and belong to one generation of the configuration.
 */
#include "AddressResolver.h"
#include <cctype>
#include <cstdlib>

namespace {

const long kMaxNumber = 65535;
const int kMaxCount = 2047;   // bits 10-0 of the type word

// Data type codes of the sizes: bit, byte, word, double word.
const int kBool = 4, kByte = 10, kWord = 2, kDword = 6, kDint = 7;

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Reads decimal digits at `pos` into `value`, at most `max`.
bool Number(const std::string& s, size_t& pos, long max, long& value)
{
    size_t start = pos;
    value = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        value = value * 10 + (s[pos] - '0');
        // Checking after each digit keeps the value small: with a max of 65535 it gets no further
        // than 655359, so a long row of digits fails here before it can overflow.
        if (value > max)
            return false;
        ++pos;
    }
    return pos > start;
}

bool Skip(const std::string& s, size_t& pos, const char* token)
{
    size_t n = std::char_traits<char>::length(token);
    // pos may equal the length of s, where compare sees an empty rest and finds no match; beyond
    // the length it would throw.
    if (s.compare(pos, n, token) != 0)
        return false;
    pos += n;
    return true;
}

struct Area {
    const char* token;
    int code;
    bool words;   // timers and counters: a number per element, no size letter
};

// Longest tokens first, so that "AI" is not read as "A" and "I...".
const Area kAreas[] = {
    { "SM", 8, false }, { "PI", 12, false }, { "PE", 12, false }, { "AI", 6, false }, { "AS", 7, false },
    { "AC", 10, false }, { "AZ", 10, false }, { "DS", 14, false }, { "M", 1, false }, { "Q", 2, false },
    { "A", 2, false }, { "I", 3, false }, { "E", 3, false }, { "V", 9, false }, { "T", 4, true },
    { "C", 5, true }, { "Z", 5, true },
};

struct Tag {
    const char* name;
    int dataType;
};

// A device's control tags, numbered from 1 in this order.
const Tag kTags[] = { { "ENABLE", kBool }, { "CONSTATE", kDint }, { "ERRORCOUNT", kDword } };

// A size letter and offset, with the bit of a bit address: "W12", "X3.4",
// "B0"; with `bareBit` also "3.4" alone.
bool SizedOffset(const std::string& s, size_t& pos, bool bareBit, ParsedAddress& out)
{
    char size = pos < s.size() ? s[pos] : '\0';
    // With bareBit the digit itself announces a bit address, so pos stays on it for Number. "M3.4"
    // gives offset 3 and bit 4, while "M3" fails for want of the point.
    bool bit = size == 'X' || (bareBit && std::isdigit(static_cast<unsigned char>(size)));
    if (size == 'X' || size == 'B' || size == 'W' || size == 'D')
        ++pos;
    else if (!bit)
        return false;
    if (!Number(s, pos, kMaxNumber, out.offset))
        return false;
    if (bit) {
        long b = 0;
        if (!Skip(s, pos, ".") || !Number(s, pos, 7, b))
            return false;
        out.bitNumber = static_cast<int>(b);
        out.dataType = kBool;
        return true;
    }
    out.dataType = size == 'B' ? kByte : size == 'W' ? kWord : kDword;
    return true;
}

// Address units covered, counted from the offset. Bits are rounded up to the bytes they touch: 4
// bits from bit 6 give (6 + 4 - 1) / 8 + 1 = 2. Timers and counters take one unit per element.
long Units(const ParsedAddress& a, bool words)
{
    if (words)
        return a.count;
    switch (a.dataType) {
    case kBool: return (a.bitNumber + a.count - 1) / 8 + 1;
    case kByte: return a.count;
    case kWord: return 2L * a.count;
    default: return 4L * a.count;
    }
}

} // namespace

CAddressResolver::CAddressResolver(const CDriverConfig& config) : m_config(config)
{
}

bool CAddressResolver::Parse(const std::string& item, ParsedAddress& out)
{
    out = ParsedAddress();
    const std::string s = Upper(item);
    // Tags are compared with the whole text before the areas are tried, as "ENABLE" also begins
    // with the area token "E". A tag takes no array suffix and leaves units at 0.
    for (size_t i = 0; i < sizeof(kTags) / sizeof(kTags[0]); ++i) {
        if (s == kTags[i].name) {
            out.area = kControlTagArea;
            out.tag = static_cast<int>(i) + 1;
            out.dataType = kTags[i].dataType;
            return true;
        }
    }
    size_t pos = 0;
    bool words = false;
    // The DB form carries a block number before the offset: "DB10.DBW4" gives dbNumber 10, offset
    // 4 and the word type.
    if (Skip(s, pos, "DB")) {
        out.area = 0;
        if (!Number(s, pos, kMaxNumber, out.dbNumber) || !Skip(s, pos, ".DB") || !SizedOffset(s, pos, false, out))
            return false;
    } else {
        const Area* area = nullptr;
        for (const Area& a : kAreas) {
            // The first matching token decides. No later one is tried when the rest does not fit,
            // so the order of the table matters.
            if (s.compare(0, std::char_traits<char>::length(a.token), a.token) == 0) {
                area = &a;
                break;
            }
        }
        if (!area)
            return false;
        pos = std::char_traits<char>::length(area->token);
        out.area = area->code;
        words = area->words;
        if (words) {
            if (!Number(s, pos, kMaxNumber, out.offset))
                return false;
            out.dataType = kWord;
        } else if (!SizedOffset(s, pos, true, out)) {
            return false;
        }
    }
    if (Skip(s, pos, "[")) {
        long count = 0;
        // The limit keeps the count within its 11 bits. "[1]" is accepted and still marks an
        // array, though it covers the same units as the plain address.
        if (!Number(s, pos, kMaxCount, count) || count < 1 || !Skip(s, pos, "]"))
            return false;
        out.array = true;
        out.count = static_cast<int>(count);
    }
    if (pos != s.size())
        return false;
    out.units = Units(out, words);
    return true;
}

// Leaves deviceId and dataBlockId to the caller. "DB10.DBW4[5]" gives the type word 0x28005 (type
// 2 in bits 19-16, array flag 0x8000, count 5) and the address word 0x10004 (area 0 + 1, offset
// 4). The block number is in neither word, only in dbNumber.
void CAddressResolver::Words(const ParsedAddress& a, ResolvedAddress& out)
{
    out.areaCode = a.area;
    out.dbNumber = a.dbNumber;
    out.offset = a.offset;
    out.bitNumber = a.bitNumber;
    out.count = a.count;
    unsigned long type = (static_cast<unsigned long>(a.area) << 27) | (static_cast<unsigned long>(a.bitNumber) << 20) |
                         (static_cast<unsigned long>(a.dataType) << 16);
    if (a.tag) {
        out.addressWord = 0;
        // The tag number takes the low bits that hold the count of an array.
        out.typeWord = static_cast<long>(type | static_cast<unsigned long>(a.tag));
        return;
    }
    if (a.array)
        type |= 0x8000u | static_cast<unsigned long>(a.count);
    out.typeWord = static_cast<long>(type);
    out.addressWord = static_cast<long>((static_cast<unsigned long>(a.area + 1) << 16) |
                                        (static_cast<unsigned long>(a.offset) & 0xFFFFu));
}

// Does nothing while the generation is the one last indexed. Although const, it rewrites the
// mutable maps, so calls on one resolver must not overlap.
void CAddressResolver::Index(long generation) const
{
    if (generation == m_indexed)
        return;
    m_devices.clear();
    m_symbols.clear();
    auto addList = [this](long owner) {
        const DriverObject* obj = m_config.Find(owner);
        auto it = obj->lists.find("SymbolList");
        if (it == obj->lists.end())
            return;
        for (const std::string& entry : it->second) {
            size_t semicolon = entry.find(';');
            std::string name = semicolon == std::string::npos ? std::string() : entry.substr(0, semicolon);
            std::string address = semicolon == std::string::npos ? entry : entry.substr(semicolon + 1);
            // emplace keeps the first entry of a name, and the global list is added before those
            // of the devices, so a global symbol hides a device symbol of the same name.
            m_symbols.emplace(name, Symbol{ owner, address });
        }
    };
    m_blocks.clear();
    addList(0);
    for (long channel : m_config.Children(0)) {
        for (long device : m_config.Children(channel)) {
            m_devices.emplace(Lower(m_config.Find(device)->values.at("Name")), device);
            addList(device);
            std::vector<Placement>& placements = m_blocks[device];
            for (long id : m_config.Children(device)) {
                const DriverObject& block = *m_config.Find(id);
                int area = std::atoi(block.values.at("MemArea").c_str());
                // A data block of a PROFIBUS FDL station (area 11) is a DB too.
                if (IsDbArea(area))
                    area = 0;
                Placement p = { id, area, 0, 0, 0 };
                DataBlockStart(block, p.number, p.start);
                // The end is exclusive: start 0 and length 10 cover the units 0 to 9.
                p.end = p.start + std::atol(block.values.at("Length").c_str());
                placements.push_back(p);
            }
        }
    }
    // Set last, so that a build cut short by an exception is repeated by the next call with this
    // generation.
    m_indexed = generation;
}

// The value must lie wholly inside one block; one that runs across two adjoining blocks is not
// placed. In a block of units 0 to 9 a word at 8 fits (8 + 2 <= 10), a word at 9 does not. Where
// blocks overlap, the first in the device's order wins.
long CAddressResolver::FindBlock(long device, const ParsedAddress& address) const
{
    auto placements = m_blocks.find(device);
    if (placements == m_blocks.end())
        return -1;
    for (const Placement& p : placements->second)
        if (p.area == address.area && p.number == address.dbNumber && address.offset >= p.start &&
            address.offset + address.units <= p.end)
            return p.id;
    return -1;
}

DrvResult CAddressResolver::ResolveAddress(const std::string& text, ResolvedAddress& out) const
{
    out = ResolvedAddress();
    // "!" marks an address that names its device itself; it is read alike.
    std::string body = !text.empty() && text[0] == '!' ? text.substr(1) : text;
    size_t colon = body.find(':');
    // Resolve has already tried the text as a symbol, so text without a device prefix can only be
    // an unknown name.
    if (colon == std::string::npos)
        return KVB_E_UNKNOWN_SYMBOL;
    auto device = m_devices.find(Lower(body.substr(0, colon)));
    if (device == m_devices.end())
        return KVB_E_UNKNOWN_DEVICE;
    // Stored before the parse, so a syntax error still reports which device was named.
    out.deviceId = device->second;
    ParsedAddress address;
    if (!Parse(body.substr(colon + 1), address))
        return KVB_E_ADDRESS_SYNTAX;
    Words(address, out);
    // A control tag lies in no data block, so the device's own id stands in its place.
    out.dataBlockId = address.tag ? out.deviceId : FindBlock(out.deviceId, address);
    return out.dataBlockId == -1 ? KVB_E_ADDRESS_UNKNOWN : DRV_S_OK;
}

DrvResult CAddressResolver::Resolve(const std::string& text, long generation, ResolvedAddress& out) const
{
    Index(generation);
    // Symbol names match exactly, with case, unlike device names, which are looked up in lower
    // case.
    auto symbol = m_symbols.find(text);
    if (symbol == m_symbols.end())
        return ResolveAddress(text, out);
    // A device list stores its addresses without the device prefix; an
    // address with a ":" or a "!" names its device itself.
    std::string address = symbol->second.address;
    if (symbol->second.owner != 0 && address.find(':') == std::string::npos && address.compare(0, 1, "!") != 0)
        address = m_config.Find(symbol->second.owner)->values.at("Name") + ":" + address;
    // A known symbol succeeds even if its address cannot be resolved; block id 0 instead of -1
    // then tells it from a failed address.
    if (ResolveAddress(address, out) != DRV_S_OK)
        out.dataBlockId = 0;
    return DRV_S_OK;
}
