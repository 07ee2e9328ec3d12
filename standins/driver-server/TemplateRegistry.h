// The templates of new objects as the program keeps them on this machine:
// the values of the kind's key below the driver's key in
// HKEY_LOCAL_MACHINE, read anew at every add.
#pragma once
#include <string>
#include "TemplateDefaults.h"

// A REG_SZ value as it stands, a REG_DWORD in decimal; false for a missing
// key or value, or one of another type.
bool ReadTemplateValue(ObjectKind kind, const std::string& valueName, std::string& text);
