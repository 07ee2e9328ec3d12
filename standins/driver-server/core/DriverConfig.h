// The driver's configuration: the driver object (id 0) with its channels,
// their devices and the devices' data blocks, each a bag of named values
// kept in canonical text and checked by the rules of CPropertyCatalog.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>
#include "PropValue.h"
#include "PropertyCatalog.h"

struct DriverObject {
    long id = 0;
    ObjectKind kind = ObjectKind::Driver;
    long parent = -1;
    std::vector<long> children;                               // in creation order
    std::map<std::string, std::string> values;                // stored name -> canonical text
    std::map<std::string, std::vector<std::string>> lists;    // stored name -> entries
    // The children's names in lower case, and the number from which the
    // children's default name (NameBase + number) may be free: every one
    // below it is taken. A parent with thousands of children checks a name
    // without looking at each of them.
    std::set<std::string> childNames;
    int nextDefaultName = 1;
};

class CDriverConfig {
public:
    CDriverConfig();

    const DriverObject* Find(long id) const;
    const std::vector<long>& Children(long id) const;
    // The number of objects of a kind under an object (all levels below it);
    // for the driver object a kept total, so that it costs nothing to ask.
    int CountBelow(long id, ObjectKind kind) const;

    // A new object of the kind under its parent with default values and a
    // new unique name; DRV_E_INVALIDARG when the parent is not of the kind
    // above it. A given id (> 0) is used as it stands when it is free.
    DrvResult Create(ObjectKind kind, long parent, long& id);
    // Removes the object with everything below it; the parent must be its own.
    DrvResult Delete(ObjectKind kind, long parent, long id);
    void SortChildrenByName(long id);

    // Checks a value against the property's rule and stores it; returns 0
    // or the rule's code, and then changes nothing.
    DrvResult Write(long id, const std::string& name, const PropValue& value);
    // Reads a value in the form the catalogue gives it.
    DrvResult Read(long id, const std::string& name, PropValue& value) const;
    // Writes a configuration value given as canonical text, as files hold it.
    DrvResult WriteStored(long id, const std::string& name, const std::string& text);
    DrvResult AppendStoredItem(long id, const std::string& name, const std::string& item);

    void SetProgramPath(const std::string& path) { m_programPath = path; }
    const std::string& ProgramPath() const { return m_programPath; }

private:
    DrvResult CheckValue(const DriverObject& obj, const PropertyDef& def, const std::string& text) const;
    DrvResult CheckCrossRules(const DriverObject& obj, const PropertyDef& def, const std::string& text) const;
    bool NameInUse(const DriverObject& obj, const std::string& name) const;
    int HighestStation(const DriverObject& device) const;
    std::string UniqueName(DriverObject& parent, ObjectKind kind);
    // A child's name leaves its parent's names.
    void FreeName(DriverObject& parent, ObjectKind kind, const std::string& name);
    std::string ComputedValue(const DriverObject& obj, const PropertyDef& def) const;
    void Remove(long id);

    std::map<long, DriverObject> m_objects;
    int m_totals[4] = {};    // objects of each kind in the configuration
    long m_nextId = 1;
    std::string m_programPath;
};

// The DB areas: data blocks (0) and those of a PROFIBUS FDL station (11).
bool IsDbArea(int area);
// A data block's start in its area and, in a DB area, its block number,
// from "StartAddress" ("10.0": DB 10 from 0; "20": from 20).
void DataBlockStart(const DriverObject& block, long& number, long& start);
// A data block's "EndAddress": the last byte its elements cover, or in the
// timer and counter areas the last timer or counter, in the form of its
// start ("10.39" for 20 words of DB 10 from 0, "27" for 8 bytes of M from 20).
std::string DataBlockEnd(const DriverObject& block);

// Canonical text of a value for a property: numbers in decimal, flags "1"/"0".
// Returns KVB_E_WRONG_TYPE when the value's kind does not fit the property.
DrvResult ToCanonical(const PropertyDef& def, const PropValue& value, std::string& text);
// A strict decimal integer: optional "-", digits, nothing else.
bool ParseInteger(const std::string& text, long long& value);
// Names of objects compare without case: the form both sides are compared in.
std::string Lower(std::string s);
