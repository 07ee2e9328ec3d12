// The templates of new objects: the default values that the program's
// Templates dialog keeps on the server machine, one registry key per kind
// below the driver's key. The program only stores them; the server applies
// them to each object it adds (see KVB-RUNTIME.md, "Templates").
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "PropertyCatalog.h"

// The key of a kind's templates below the driver's key ("DeviceDefaults");
// null for the driver object, which has none.
const char* TemplateKeyOf(ObjectKind kind);

// Reads one value of the kind's template key as text (a number in
// decimal); false when there is no such value.
using TemplateLookup = std::function<bool(ObjectKind kind, const std::string& valueName, std::string& text)>;

struct TemplateDefault {
    std::string property;
    std::string text;
};

// The kind's template values that the lookup finds, each with the property
// it sets, in the order of the table.
std::vector<TemplateDefault> TemplateDefaults(ObjectKind kind, const TemplateLookup& lookup);
