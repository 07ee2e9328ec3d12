// Small helpers for tests that talk to IDriverServer the way the program
// does: names and values as VARIANTs, single or as arrays of VARIANT.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <string>
#include <vector>
#include "DriverServer.h"

// A VARIANT that clears itself.
struct ScopedVariant {
    VARIANT v;
    ScopedVariant() { VariantInit(&v); }
    ScopedVariant(ScopedVariant&& other) noexcept : v(other.v) { VariantInit(&other.v); }
    ScopedVariant(const ScopedVariant&) = delete;
    ScopedVariant& operator=(const ScopedVariant&) = delete;
    ~ScopedVariant() { VariantClear(&v); }
};

ScopedVariant TextVariant(const std::string& text);
ScopedVariant ShortVariant(short value);
ScopedVariant LongVariant(long value);
ScopedVariant BoolVariant(bool value);
// A VT_ARRAY|VT_VARIANT of VT_BSTR elements.
ScopedVariant TextArray(const std::vector<std::string>& texts);
// Takes over the elements (cleared by the caller's ScopedVariants afterwards).
ScopedVariant VariantArray(const std::vector<const VARIANT*>& elements);

std::string ToAnsi(BSTR text);
// A value as text; the elements of an array joined by "\n".
std::string VariantText(const VARIANT& v);
// The elements of a VT_ARRAY|VT_VARIANT as copies.
std::vector<ScopedVariant> ArrayElements(const VARIANT& array);

HRESULT GetOne(IDriverServer* server, long id, const std::string& name, ScopedVariant& value);
HRESULT SetOne(IDriverServer* server, long id, const std::string& name, const ScopedVariant& value);
// One call with arrays of names and text values; the element codes come back.
HRESULT SetTexts(IDriverServer* server, long id, const std::vector<std::string>& names,
                 const std::vector<std::string>& texts, std::vector<HRESULT>& codes);
HRESULT GetTexts(IDriverServer* server, long id, const std::vector<std::string>& names,
                 std::vector<std::string>& texts);
std::string GetText(IDriverServer* server, long id, const std::string& name);

// Adds a "channel", "device" or "block" with defaults under the parent; 0 on failure.
long AddObject(IDriverServer* server, const std::string& kind, long parent);
// The ids and names of a list call: "channels" (parent unused), "devices", "blocks".
HRESULT ListObjects(IDriverServer* server, const std::string& kind, long parent, std::vector<long>& ids,
                    std::vector<std::string>& names);
