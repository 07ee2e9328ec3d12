/*
 * Keeps the driver's object tree in one map by id and stores each object's properties as text.
 * Write finds the property's definition, turns the value into canonical text, checks it against
 * the definition's rule and against a partner property, and then stores it; Read turns the stored
 * or computed text back into a typed value. Create and Delete keep four records in step: the
 * object map, the parent's child list, its set of lower-case names and the totals per kind. A data
 * block's "EndAddress" is worked out again after creation and after each successful write of a
 * single value to the block.
 */
#include "DriverConfig.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

const char kInvalidNameChars[] = ":;,./\\ ";

// Driver itself also lands in the default case, so Create has to refuse that kind before it relies
// on this answer.
ObjectKind ParentKind(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Device: return ObjectKind::Channel;
    case ObjectKind::DataBlock: return ObjectKind::Device;
    default: return ObjectKind::Driver;
    }
}

bool AllDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A trailing dot leaves pos equal to the text's size, so the loop runs once more, finds an empty
// part and refuses "1.2.3.". The length test comes before atoi and keeps its input to three
// digits.
bool IsIpv4(const std::string& text)
{
    int parts = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t dot = text.find('.', pos);
        std::string part = text.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
        if (part.size() > 3 || !AllDigits(part) || std::atoi(part.c_str()) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos)
            break;
        pos = dot + 1;
    }
    return parts == 4;
}

// Digits are needed on both sides of a dot, so "10." and ".5" fail. "1.2.3" fails as well, because
// the part after the first dot still holds one.
bool IsAddress(const std::string& text)
{
    size_t dot = text.find('.');
    if (dot == std::string::npos)
        return AllDigits(text);
    return AllDigits(text.substr(0, dot)) && AllDigits(text.substr(dot + 1));
}

// Tests the characters alone, not the ranges of hours or minutes: "99:99" passes, while ":" fails
// for want of a digit.
bool IsTime(const std::string& text)
{
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != ':' && c != '.')
            return false;
    }
    return digit;
}

bool IsDecimal(const std::string& text)
{
    std::string s = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    return IsAddress(s);
}

// Indexed by the number in "MemArea", so the order is fixed. Positions 0 and 11 are the two areas
// IsDbArea accepts, and kTimerArea and kCounterArea are positions here too. ComputedValue checks
// against the length of 15, which must change along with the table.
const char* kMemAreaNames[] = { "DB", "M", "Q", "I", "T", "C", "AI", "AS", "SM", "V", "AC", "DB", "PI", "", "DS" };
const int kTimerArea = 4, kCounterArea = 5;
// Data type codes by the size of an element: a bit; two bytes; four bytes.
// The others (BYTE, ASCII, Int8) are a byte each.
const int kBitType = 4;
const int kIntType = 1, kWordType = 2;
const int kRealType = 3, kDwordType = 6, kDintType = 7;

} // namespace

bool IsDbArea(int area)
{
    return area == 0 || area == 11;
}

// In a DB area the part before the dot is the block number and the part after it the start, so
// "10" alone means block 10 from 0. Elsewhere number is 0 and a part after the dot is dropped:
// "20.5" starts at 20.
void DataBlockStart(const DriverObject& block, long& number, long& start)
{
    const std::string& text = block.values.at("StartAddress");
    const size_t dot = text.find('.');
    const bool db = IsDbArea(std::atoi(block.values.at("MemArea").c_str()));
    number = db ? std::atol(text.substr(0, dot).c_str()) : 0;
    start = db ? (dot == std::string::npos ? 0 : std::atol(text.substr(dot + 1).c_str()))
               : std::atol(text.substr(0, dot).c_str());
}

// Needs "MemArea", "Length", "DataTypeNum" and "StartAddress" to be present, since at() throws on
// a missing key. Bits round up to whole bytes: 12 bits from 20 in area M span (12 + 7) / 8 = 2
// bytes and end at "21".
std::string DataBlockEnd(const DriverObject& block)
{
    const int area = std::atoi(block.values.at("MemArea").c_str());
    const long count = std::atol(block.values.at("Length").c_str());
    long span = count;
    // A timer or counter is one element whatever the type; elsewhere the
    // type gives an element's bytes, bits packed eight to a byte.
    if (area != kTimerArea && area != kCounterArea) {
        switch (std::atoi(block.values.at("DataTypeNum").c_str())) {
        case kBitType: span = (count + 7) / 8; break;
        case kIntType: case kWordType: span = 2 * count; break;
        case kRealType: case kDwordType: case kDintType: span = 4 * count; break;
        default: break;
        }
    }
    long number = 0, start = 0;
    DataBlockStart(block, number, start);
    const std::string last = std::to_string(start + span - 1);
    return IsDbArea(area) ? std::to_string(number) + "." + last : last;
}

std::string Lower(std::string s)
{
    // The cast matters for characters above 127: where char is signed they would reach tolower as
    // negative numbers, which it does not accept.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The limit of 12 digits, leading zeros included, keeps strtoll far from overflow. On failure
// value is left as it was.
bool ParseInteger(const std::string& text, long long& value)
{
    std::string digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    if (!AllDigits(digits) || digits.size() > 12)
        return false;
    value = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

DrvResult ToCanonical(const PropertyDef& def, const PropValue& value, std::string& text)
{
    if (def.form == ValueForm::List)
        return KVB_E_WRONG_TYPE;
    switch (value.kind) {
    case PropValue::Text:
        text = value.text;
        break;
    case PropValue::Int16:
    case PropValue::Int32:
    case PropValue::Bool:
        text = std::to_string(value.number);
        break;
    default:
        return KVB_E_WRONG_TYPE;
    }
    // What is kept is the word's position in the list, not the word: the third word is stored as
    // "2", and Read looks it up again. Reordering a word list would therefore change the meaning
    // of stored values.
    if (def.form == ValueForm::SyntaxWord) {
        auto it = std::find(def.words.begin(), def.words.end(), text);
        if (it == def.words.end())
            return def.code;
        text = std::to_string(it - def.words.begin());
        return DRV_S_OK;
    }
    // Numbers are kept in decimal without leading zeros or blanks.
    long long n = 0;
    // For these checks "007" becomes "7" and "-0" becomes "0", which lets CheckValue compare a
    // flag as plain text. Text that does not parse goes on unchanged and is judged there; a name
    // made of digits keeps its zeros.
    bool numeric = def.check == Check::Number || def.check == Check::OneOf || def.check == Check::Flag ||
                   def.check == Check::OptionalNumber || def.check == Check::Station;
    if (numeric && ParseInteger(text, n))
        text = std::to_string(n);
    return DRV_S_OK;
}

CDriverConfig::CDriverConfig()
{
    DriverObject driver;
    // A property with a storedAs name gets no entry of its own, because Write and Read reach its
    // value through StoredName. Lists start out absent, and Read gives an empty one for them.
    for (const PropertyDef& def : CPropertyCatalog::Of(ObjectKind::Driver))
        if (def.storedAs.empty() && (def.storage == Storage::Config || def.storage == Storage::Setting) &&
            def.form != ValueForm::List)
            driver.values[def.name] = def.initial;
    m_objects[0] = driver;
}

const DriverObject* CDriverConfig::Find(long id) const
{
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : &it->second;
}

// The shared empty vector gives an unknown id something to refer to. Otherwise the result is the
// live list, so a caller that creates or deletes children while looping over it needs a copy.
const std::vector<long>& CDriverConfig::Children(long id) const
{
    static const std::vector<long> none;
    const DriverObject* obj = Find(id);
    return obj ? obj->children : none;
}

int CDriverConfig::CountBelow(long id, ObjectKind kind) const
{
    if (id == 0)
        return m_totals[static_cast<int>(kind)];
    const DriverObject* obj = Find(id);
    // Relies on the numeric order of ObjectKind, from the driver down to data blocks. Asking a
    // device for channels, or for devices, gives 0.
    if (!obj || static_cast<int>(obj->kind) >= static_cast<int>(kind))
        return 0;
    // Kinds nest strictly: the children of the kind just above are the count.
    if (static_cast<int>(obj->kind) + 1 == static_cast<int>(kind))
        return static_cast<int>(obj->children.size());
    int count = 0;
    for (long child : obj->children)
        count += CountBelow(child, kind);
    return count;
}

// Moves the parent's counter past taken numbers but does not reserve the result; Create adds it to
// childNames. With 1 and 2 taken the counter stops at 3, and the next call goes on from there.
std::string CDriverConfig::UniqueName(DriverObject& parent, ObjectKind kind)
{
    const std::string base = CPropertyCatalog::NameBase(kind);
    int& n = parent.nextDefaultName;
    while (parent.childNames.count(Lower(base + std::to_string(n))))
        ++n;
    return base + std::to_string(n);
}

void CDriverConfig::FreeName(DriverObject& parent, ObjectKind kind, const std::string& name)
{
    const std::string lower = Lower(name);
    parent.childNames.erase(lower);
    const std::string base = Lower(CPropertyCatalog::NameBase(kind));
    // Only a name that UniqueName could have made may pull the counter back. With the counter at
    // 5, freeing number 3 sets it to 3, while "03" is ignored because generated numbers carry no
    // leading zero. The limit of nine digits keeps atoi within an int.
    if (lower.compare(0, base.size(), base) != 0)
        return;
    const std::string digits = lower.substr(base.size());
    if (!AllDigits(digits) || digits[0] == '0' || digits.size() > 9)
        return;
    parent.nextDefaultName = std::min(parent.nextDefaultName, std::atoi(digits.c_str()));
}

DrvResult CDriverConfig::Create(ObjectKind kind, long parent, long& id)
{
    const DriverObject* p = Find(parent);
    if (kind == ObjectKind::Driver || !p || p->kind != ParentKind(kind))
        return DRV_E_INVALIDARG;
    // Zero or a negative id asks for the next number, which is handed back through id.
    if (id <= 0)
        id = m_nextId;
    else if (Find(id))
        return DRV_E_INVALIDARG;
    DriverObject obj;
    obj.id = id;
    obj.kind = kind;
    obj.parent = parent;
    for (const PropertyDef& def : CPropertyCatalog::Of(kind))
        if (def.storedAs.empty() && (def.storage == Storage::Config || def.storage == Storage::Setting) &&
            def.form != ValueForm::List)
            obj.values[def.name] = def.initial;
    DriverObject& owner = m_objects.at(parent);
    obj.values["Name"] = UniqueName(owner, kind);
    owner.childNames.insert(Lower(obj.values["Name"]));
    owner.children.push_back(id);
    // Has to follow the defaults, since the end address is calculated from them.
    if (kind == ObjectKind::DataBlock)
        obj.values["EndAddress"] = DataBlockEnd(obj);
    m_objects[id] = obj;
    ++m_totals[static_cast<int>(kind)];
    // A given id of 40 moves the counter to at least 41. It does not go down on deletion, so
    // automatic numbering does not hand out an old id again.
    m_nextId = std::max(m_nextId, id + 1);
    return DRV_S_OK;
}

// Works from the bottom up and lowers the total while the entry still tells its kind. It leaves
// the parent's child list and names alone, which Delete settles for the topmost object. The id
// must exist, as operator[] would otherwise add an entry.
void CDriverConfig::Remove(long id)
{
    std::vector<long> children = m_objects[id].children;
    for (long child : children)
        Remove(child);
    --m_totals[static_cast<int>(m_objects[id].kind)];
    m_objects.erase(id);
}

DrvResult CDriverConfig::Delete(ObjectKind kind, long parent, long id)
{
    const DriverObject* obj = Find(id);
    if (!obj || obj->kind != kind)
        return DRV_E_HANDLE;
    if (obj->parent != parent)
        return DRV_E_INVALIDARG;
    DriverObject& owner = m_objects.at(parent);
    // The name and the child entry go first: obj points into the map and is no longer valid once
    // Remove has erased it.
    FreeName(owner, kind, obj->values.at("Name"));
    owner.children.erase(std::find(owner.children.begin(), owner.children.end(), id));
    Remove(id);
    return DRV_S_OK;
}

// The order is that of the text, not of the numbers in it, so a name ending in 10 comes before the
// same name ending in 2.
void CDriverConfig::SortChildrenByName(long id)
{
    std::vector<long>& children = m_objects[id].children;
    std::stable_sort(children.begin(), children.end(), [this](long a, long b) {
        return Lower(m_objects.at(a).values.at("Name")) < Lower(m_objects.at(b).values.at("Name"));
    });
}

// The object's own name does not count as taken, so a change of case alone is allowed.
bool CDriverConfig::NameInUse(const DriverObject& obj, const std::string& name) const
{
    const std::string lower = Lower(name);
    return Lower(obj.values.at("Name")) != lower && m_objects.at(obj.parent).childNames.count(lower) != 0;
}

// The highest station address of the device's channel, by its way: the
// serial MPI adapter, the CIF board, the NetLink of the chosen bus, the PPI
// NetLink; any other way allows 126.
int CDriverConfig::HighestStation(const DriverObject& device) const
{
    const DriverObject& channel = m_objects.at(device.parent);
    auto number = [&channel](const char* name) { return std::atoi(channel.values.at(name).c_str()); };
    switch (number("CommWay")) {
    case 2: return number("HSAMPISer");
    case 3: return number("HSAMPICif");
    // The inner call reads the profile and picks the name of the property that holds the limit;
    // the outer call reads that limit.
    case 5: return number(number("MPINLProfile") == 0 ? "MPINLHSAMPI" : "MPINLHSAPB");
    case 9: return number("PPINLHSA");
    default: return 126;
    }
}

// Expects text that has been through ToCanonical, and changes nothing itself.
DrvResult CDriverConfig::CheckValue(const DriverObject& obj, const PropertyDef& def, const std::string& text) const
{
    long long n = 0;
    switch (def.check) {
    case Check::Text:
        return static_cast<int>(text.size()) <= def.maxLength ? DRV_S_OK : KVB_E_TEXT_TOO_LONG;
    case Check::Name:
        if (text.empty() || text.find_first_of(kInvalidNameChars) != std::string::npos)
            return KVB_E_INVALID_VALUE;
        if (static_cast<int>(text.size()) > def.maxLength)
            return KVB_E_TEXT_TOO_LONG;
        return NameInUse(obj, text) ? KVB_E_NAME_IN_USE : DRV_S_OK;
    case Check::Number:
        return ParseInteger(text, n) && n >= def.lo && n <= def.hi ? DRV_S_OK : def.code;
    case Check::OptionalNumber:
        return text.empty() || (ParseInteger(text, n) && n >= def.lo && n <= def.hi) ? DRV_S_OK : def.code;
    case Check::OneOf:
        return ParseInteger(text, n) &&
               std::find(def.allowed.begin(), def.allowed.end(), n) != def.allowed.end() ? DRV_S_OK : def.code;
    case Check::Flag:
        return text == "0" || text == "1" ? DRV_S_OK : def.code;
    case Check::Word:
        if (def.form == ValueForm::SyntaxWord)
            return DRV_S_OK; // ToCanonical has checked the word already
        return std::find(def.words.begin(), def.words.end(), text) != def.words.end() ? DRV_S_OK : def.code;
    case Check::Ipv4:
        return text.empty() || IsIpv4(text) ? DRV_S_OK : def.code;
    case Check::Station:
        if (text.empty())
            return DRV_S_OK;
        if (!ParseInteger(text, n))
            return KVB_E_INVALID_VALUE;
        // Properties whose name starts with "Backup" are held to 126 whatever the channel says.
        // The others are measured against the channel's limit as it stands at the time of this
        // write.
        return n >= 0 && n <= (def.name.compare(0, 6, "Backup") == 0 ? 126 : HighestStation(obj))
               ? DRV_S_OK : def.code;
    case Check::Address:
        return text.size() <= 20 && IsAddress(text) ? DRV_S_OK : def.code;
    case Check::Time:
        return text.empty() || (text.size() <= 16 && IsTime(text)) ? DRV_S_OK : def.code;
    case Check::Decimal:
        return text.empty() || (text.size() <= 16 && IsDecimal(text)) ? DRV_S_OK : def.code;
    case Check::List:
        return DRV_S_OK;
    }
    return def.code;
}

// A PPI mapping must end within the 64 KiB address space: base + length.
DrvResult CDriverConfig::CheckCrossRules(const DriverObject& obj, const PropertyDef& def, const std::string& text) const
{
    for (const char* part : { "BasePPI", "LenPPI" }) {
        size_t at = def.name.find(part);
        if (at == std::string::npos)
            continue;
        std::string partner = def.name;
        // The partner has the same name with the other part swapped in, and its stored value
        // enters the sum. Base 65000 with length 536 gives 65536 and passes; 537 is refused. When
        // both values change, the one that shrinks may have to be written first.
        partner.replace(at, std::string(part).size(), part[0] == 'B' ? "LenPPI" : "BasePPI");
        long long sum = std::atoll(text.c_str()) + std::atoll(obj.values.at(partner).c_str());
        return sum > 65536 ? KVB_E_MAPPING_LIMIT : DRV_S_OK;
    }
    return DRV_S_OK;
}

DrvResult CDriverConfig::Write(long id, const std::string& name, const PropValue& value)
{
    auto it = m_objects.find(id);
    if (it == m_objects.end())
        return DRV_E_HANDLE;
    DriverObject& obj = it->second;
    const PropertyDef* def = CPropertyCatalog::Find(obj.kind, name);
    if (!def)
        return KVB_E_UNKNOWN_PROPERTY;
    if (def->storage == Storage::State || def->storage == Storage::Derived)
        return KVB_E_READ_ONLY;
    if (def->form == ValueForm::List) {
        if (value.kind != PropValue::List)
            return KVB_E_WRONG_TYPE;
        for (const std::string& item : value.list)
            if (static_cast<int>(item.size()) > def->maxLength)
                return KVB_E_TEXT_TOO_LONG;
        // The new list replaces the old one as a whole, after every entry has passed the length
        // test.
        obj.lists[name] = value.list;
        return DRV_S_OK;
    }
    std::string text;
    DrvResult hr = ToCanonical(*def, value, text);
    if (hr != DRV_S_OK)
        return hr;
    // Statistics are only ever reset: "0" is taken, anything else refused.
    if (def->storage == Storage::Statistic)
        return text == "0" ? DRV_S_OK : KVB_E_READ_ONLY;
    hr = CheckValue(obj, *def, text);
    if (hr == DRV_S_OK)
        hr = CheckCrossRules(obj, *def, text);
    if (hr != DRV_S_OK)
        return hr;
    std::string& stored = obj.values[CPropertyCatalog::StoredName(*def)];
    // Must run before stored is overwritten, because FreeName needs the old name. If only the case
    // differs, the lower-case entry is already right and stays.
    if (def->check == Check::Name && Lower(stored) != Lower(text)) {
        DriverObject& parent = m_objects.at(obj.parent);
        FreeName(parent, obj.kind, stored);
        parent.childNames.insert(Lower(text));
    }
    stored = text;
    // The driver works the end address out from the others; one written
    // to it is only checked.
    if (obj.kind == ObjectKind::DataBlock)
        obj.values["EndAddress"] = DataBlockEnd(obj);
    return DRV_S_OK;
}

// The text takes the same path as any other value, so a SyntaxWord property expects the word here,
// not the position kept in values.
DrvResult CDriverConfig::WriteStored(long id, const std::string& name, const std::string& text)
{
    return Write(id, name, PropValue::MakeText(text));
}

// Copies the present list, adds the item and lets Write replace the whole, so a refused item
// leaves the stored list as it was. A property that is not a list is refused by Write too.
DrvResult CDriverConfig::AppendStoredItem(long id, const std::string& name, const std::string& item)
{
    const DriverObject* obj = Find(id);
    if (!obj)
        return DRV_E_HANDLE;
    PropValue list;
    list.kind = PropValue::List;
    auto it = obj->lists.find(name);
    if (it != obj->lists.end())
        list.list = it->second;
    list.list.push_back(item);
    return Write(id, name, list);
}

// Chosen by property name; one without a branch here reads as its initial value from the
// catalogue, so a new calculated property needs its own branch. "DataBlockLength" adds up the
// "Length" of the direct children, whatever their data types.
std::string CDriverConfig::ComputedValue(const DriverObject& obj, const PropertyDef& def) const
{
    if (def.name == "ChannelCount")
        return std::to_string(CountBelow(obj.id, ObjectKind::Channel));
    if (def.name == "DeviceCount")
        return std::to_string(CountBelow(obj.id, ObjectKind::Device));
    if (def.name == "DataBlockCount")
        return std::to_string(CountBelow(obj.id, ObjectKind::DataBlock));
    if (def.name == "DataBlockLength") {
        long long total = 0;
        for (long block : obj.children)
            total += std::atoll(m_objects.at(block).values.at("Length").c_str());
        return std::to_string(total);
    }
    if (def.name == "ProgramPathAndName")
        return m_programPath;
    if (def.name == "MemAreaString") {
        int area = std::atoi(obj.values.at("MemArea").c_str());
        return area >= 0 && area < 15 ? kMemAreaNames[area] : "";
    }
    return def.initial;
}

DrvResult CDriverConfig::Read(long id, const std::string& name, PropValue& value) const
{
    const DriverObject* obj = Find(id);
    if (!obj)
        return DRV_E_HANDLE;
    const PropertyDef* def = CPropertyCatalog::Find(obj->kind, name);
    if (!def)
        return KVB_E_UNKNOWN_PROPERTY;
    if (def->form == ValueForm::List) {
        auto it = obj->lists.find(name);
        value = PropValue::MakeList(it == obj->lists.end() ? std::vector<std::string>() : it->second);
        return DRV_S_OK;
    }
    std::string text;
    if (def->storage == Storage::Config || def->storage == Storage::Setting)
        text = obj->values.at(CPropertyCatalog::StoredName(*def));
    else
        text = ComputedValue(*obj, *def);
    switch (def->form) {
    case ValueForm::Int16: value = PropValue::MakeInt16(std::atoi(text.c_str())); break;
    case ValueForm::Int32: value = PropValue::MakeInt32(std::atoi(text.c_str())); break;
    case ValueForm::Date: value = PropValue::MakeDate(std::atof(text.c_str())); break;
    // Reverses the step in ToCanonical: the stored position picks the word, and at() throws if the
    // position lies outside the list.
    case ValueForm::SyntaxWord: value = PropValue::MakeText(def->words.at(std::atoi(text.c_str()))); break;
    default: value = PropValue::MakeText(text); break;
    }
    return DRV_S_OK;
}
