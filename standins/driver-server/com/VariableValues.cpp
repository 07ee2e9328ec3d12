/*
 * Builds a VARIANT for each value in that value's own type, then has MakeVariantArray copy them
 * into one array. The temporary VARIANTs are cleared on success and on failure alike.
 */
#include "VariableValues.h"
#include "VariantConvert.h"

namespace {

HRESULT ToVariant(const VarValue& value, VARIANT* out)
{
    VariantInit(out);
    // The cast relies on VarType's enumerators having the same numbers as the VT_ constants.
    V_VT(out) = static_cast<VARTYPE>(value.type);
    switch (value.type) {
    case VarType::Text:
        V_BSTR(out) = AnsiToBstr(value.text);
        return V_BSTR(out) ? S_OK : E_OUTOFMEMORY;
    case VarType::Bool: V_BOOL(out) = value.integer ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VarType::Int8: V_I1(out) = static_cast<CHAR>(value.integer); break;
    case VarType::UInt8: V_UI1(out) = static_cast<BYTE>(value.integer); break;
    case VarType::Int16: V_I2(out) = static_cast<SHORT>(value.integer); break;
    case VarType::UInt16: V_UI2(out) = static_cast<USHORT>(value.integer); break;
    case VarType::Int32: V_I4(out) = static_cast<LONG>(value.integer); break;
    case VarType::UInt32: V_UI4(out) = static_cast<ULONG>(value.integer); break;
    case VarType::Int64: V_I8(out) = value.integer; break;
    case VarType::UInt64: V_UI8(out) = static_cast<ULONGLONG>(value.integer); break;
    case VarType::Real32: V_R4(out) = static_cast<FLOAT>(value.real); break;
    case VarType::Real64: V_R8(out) = value.real; break;
    }
    return S_OK;
}

} // namespace

HRESULT MakeValueArray(const std::vector<VarValue>& values, VARIANT* out)
{
    std::vector<VARIANT> elements(values.size());
    HRESULT hr = S_OK;
    for (size_t i = 0; i < values.size(); ++i) {
        HRESULT made = ToVariant(values[i], &elements[i]);
        // Keeps the first error: S_OK, E_OUTOFMEMORY, S_OK ends as E_OUTOFMEMORY.
        hr = SUCCEEDED(hr) ? made : hr;
    }
    // If an element failed, out is left as the caller passed it.
    if (SUCCEEDED(hr))
        hr = MakeVariantArray(elements, out);
    // The array holds its own copies, so the strings made above must still be freed.
    for (VARIANT& v : elements)
        VariantClear(&v);
    return hr;
}
