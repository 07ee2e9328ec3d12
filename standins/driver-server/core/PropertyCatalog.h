// The names the driver knows for each kind of object, with the form in which
// each value is read back, where it lives, its default and the rule a new
// value must pass.
#pragma once
#include <string>
#include <vector>
#include "DriverErrors.h"

enum class ObjectKind { Driver, Channel, Device, DataBlock };

// The form of the value that GetProperty hands out.
enum class ValueForm {
    Text,        // VT_BSTR
    Flag,        // VT_BSTR "1" or "0"
    Int16,       // VT_I2
    Int32,       // VT_I4
    Date,        // VT_DATE
    List,        // array of VT_BSTR
    SyntaxWord   // VT_BSTR "V1.X", "S7-German" or "S7-IEC" over a stored 0..2
};

// Where the value lives.
enum class Storage {
    Config,      // part of the configuration: saved in files, writable
    Setting,     // a setting of the running server: writable, not saved
    Statistic,   // a run-time counter: read, reset by writing "0"
    State,       // a run-time state: read only
    Derived      // computed from the configuration: read only
};

// The rule a written value must pass; the text is checked after conversion
// to its canonical form (numbers in decimal, flags "1"/"0").
enum class Check {
    Text,        // any text up to maxLength
    Name,        // not empty, up to maxLength, no ":;,./\ " and unique among siblings
    Number,      // a decimal integer in lo..hi
    OneOf,       // a decimal integer out of a fixed set
    Flag,        // 0 or 1
    Word,        // one of a fixed set of texts
    Ipv4,        // dotted IPv4 address
    OptionalNumber, // empty, or a decimal integer in lo..hi
    Station,     // empty, or 0..highest station of the channel (Backup: 0..126)
    Address,     // digits, optionally "." and digits (a start or end address)
    Time,        // empty, or digits with ":" and "." (a poll rate, phase or time)
    Decimal,     // a decimal number, optionally with a fraction
    List         // a list of texts, each up to maxLength
};

struct PropertyDef {
    std::string name;
    ValueForm form = ValueForm::Text;
    Storage storage = Storage::Config;
    std::string initial;            // canonical text of the default
    Check check = Check::Text;
    long long lo = 0, hi = 0;       // Number, OptionalNumber
    std::vector<int> allowed;       // OneOf
    std::vector<std::string> words; // Word, SyntaxWord
    int maxLength = 255;            // Text, Name, List
    DrvResult code = KVB_E_INVALID_VALUE; // answer to a value that fails the check
    std::string storedAs;           // alias: shares the value stored under this name
};

class CPropertyCatalog {
public:
    // The catalogue of one kind of object, in the order of its property table.
    static const std::vector<PropertyDef>& Of(ObjectKind kind);
    // The definition of a name for a kind, or nullptr.
    static const PropertyDef* Find(ObjectKind kind, const std::string& name);
    // The name under which a property's value is stored (itself or its alias).
    static const std::string& StoredName(const PropertyDef& def);
    // The default name base of a new object ("Channel", "Device", "Block").
    static const char* NameBase(ObjectKind kind);
    static const char* KindName(ObjectKind kind);
};
