/*
 * Converts between Automation types and the program's strings and PropValues. Incoming arrays are
 * copied by ReadArrayElements into VARIANTs that the caller owns and must clear. ReadNames has to
 * run before ReadValues, because its single flag tells ReadValues whether to expect one value or
 * an array. Outgoing lists and codes go through MakeVariantArray, which copies its elements, so
 * the sources stay with their maker.
 */
#include "VariantConvert.h"

std::string BstrToAnsi(BSTR text)
{
    if (!text)
        return std::string();
    int length = static_cast<int>(SysStringLen(text));
    // The first call only measures. The byte count can exceed the character count in a multi-byte
    // code page, so length can't be used as the size.
    int bytes = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(bytes, '\0');
    WideCharToMultiByte(CP_ACP, 0, text, length, &out[0], bytes, nullptr, nullptr);
    return out;
}

BSTR AnsiToBstr(const std::string& text)
{
    int length = static_cast<int>(text.size());
    int chars = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    // Empty text still gives an allocated, empty BSTR, so null means that memory ran out. The
    // terminator is added by SysAllocStringLen.
    BSTR out = SysAllocStringLen(nullptr, chars);
    if (out)
        MultiByteToWideChar(CP_ACP, 0, text.data(), length, out, chars);
    return out;
}

namespace {

const VARIANT& Deref(const VARIANT& v)
{
    // Unwraps one level of reference. A null reference is returned as it is and then matches no
    // accepted type in the callers.
    if (V_VT(&v) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(&v))
        return *V_VARIANTREF(&v);
    return v;
}

// The elements of a one-dimensional array of BSTR or of VARIANT.
HRESULT ReadArray(SAFEARRAY* array, VARTYPE elementType, std::vector<VARIANT>& out)
{
    out.clear();
    if (!array || SafeArrayGetDim(array) != 1)
        return E_INVALIDARG;
    // An empty array has an upper bound one below its lower bound, so the loop doesn't run and the
    // result is S_OK with no elements.
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(array, 1, &lo);
    SafeArrayGetUBound(array, 1, &hi);
    // Starts at the array's own lower bound: bounds 1 to 3 fill out[0] to out[2].
    for (LONG i = lo; i <= hi; ++i) {
        VARIANT element;
        VariantInit(&element);
        HRESULT hr;
        if (elementType == VT_BSTR) {
            BSTR text = nullptr;
            // SafeArrayGetElement allocates a copy of the string, which the VARIANT then owns.
            hr = SafeArrayGetElement(array, &i, &text);
            V_VT(&element) = VT_BSTR;
            V_BSTR(&element) = text;
        } else {
            hr = SafeArrayGetElement(array, &i, &element);
        }
        // Frees what was already read, so a failed call leaves the caller nothing to clear.
        if (FAILED(hr)) {
            for (VARIANT& v : out)
                VariantClear(&v);
            out.clear();
            return hr;
        }
        out.push_back(element);
    }
    return S_OK;
}

void ClearAll(std::vector<VARIANT>& elements)
{
    for (VARIANT& v : elements)
        VariantClear(&v);
}

} // namespace

HRESULT ReadArrayElements(const VARIANT& v, std::vector<VARIANT>& out)
{
    out.clear();
    // Drops the VT_ARRAY and VT_BYREF bits: 0x600C, a referenced array of VARIANT, becomes 0x000C,
    // VT_VARIANT.
    VARTYPE label = V_VT(&v) & VT_TYPEMASK;
    if (!(V_VT(&v) & VT_ARRAY) || (label != VT_VARIANT && label != VT_BSTR))
        return E_INVALIDARG;
    SAFEARRAY* array = (V_VT(&v) & VT_BYREF) ? *V_ARRAYREF(&v) : V_ARRAY(&v);
    // The element type stored in the array itself decides how it is read (a
    // caller may label an array of VARIANT as VT_ARRAY|VT_BSTR); any other
    // element type, whatever the label says, is refused before an element
    // is read into a VARIANT it would not fill.
    VARTYPE stored = VT_EMPTY;
    if (!array || FAILED(SafeArrayGetVartype(array, &stored)) || (stored != VT_VARIANT && stored != VT_BSTR))
        return E_INVALIDARG;
    // SafeArrayGetElement copies a whole element into a local BSTR or VARIANT, so the size must
    // match that local.
    if (SafeArrayGetElemsize(array) != (stored == VT_VARIANT ? sizeof(VARIANT) : sizeof(BSTR)))
        return E_INVALIDARG;
    return ReadArray(array, stored, out);
}


// A type that isn't handled gives a default PropValue rather than an error, so the caller has to
// look at the kind.
PropValue VariantToValue(const VARIANT& in)
{
    const VARIANT& v = Deref(in);
    switch (V_VT(&v)) {
    case VT_BSTR: return PropValue::MakeText(BstrToAnsi(V_BSTR(&v)));
    case VT_I2: return PropValue::MakeInt16(V_I2(&v));
    case VT_I4: return PropValue::MakeInt32(V_I4(&v));
    case VT_BOOL: return PropValue::MakeBool(V_BOOL(&v) != VARIANT_FALSE);
    default: break;
    }
    PropValue list;
    std::vector<VARIANT> elements;
    if (FAILED(ReadArrayElements(v, elements)))
        return PropValue();
    list.kind = PropValue::List;
    for (const VARIANT& e : elements) {
        // One element that isn't a string discards the whole list, not just that element.
        if (V_VT(&e) != VT_BSTR) {
            ClearAll(elements);
            return PropValue();
        }
        list.list.push_back(BstrToAnsi(V_BSTR(&e)));
    }
    ClearAll(elements);
    return list;
}

HRESULT ValueToVariant(const PropValue& value, VARIANT* out)
{
    VariantInit(out);
    switch (value.kind) {
    case PropValue::Text:
        V_VT(out) = VT_BSTR;
        V_BSTR(out) = AnsiToBstr(value.text);
        return V_BSTR(out) ? S_OK : E_OUTOFMEMORY;
    case PropValue::Int16:
        V_VT(out) = VT_I2;
        V_I2(out) = static_cast<SHORT>(value.number);
        return S_OK;
    case PropValue::Int32:
        V_VT(out) = VT_I4;
        V_I4(out) = value.number;
        return S_OK;
    case PropValue::Bool:
        V_VT(out) = VT_BOOL;
        V_BOOL(out) = value.number ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    // Dates only go out: VariantToValue has no case for VT_DATE.
    case PropValue::Date:
        V_VT(out) = VT_DATE;
        V_DATE(out) = value.date;
        return S_OK;
    case PropValue::List: {
        std::vector<VARIANT> elements(value.list.size());
        for (size_t i = 0; i < value.list.size(); ++i) {
            VariantInit(&elements[i]);
            V_VT(&elements[i]) = VT_BSTR;
            V_BSTR(&elements[i]) = AnsiToBstr(value.list[i]);
        }
        HRESULT hr = MakeVariantArray(elements, out);
        ClearAll(elements);
        return hr;
    }
    // A value of another kind is answered as VT_EMPTY with S_OK.
    default:
        return S_OK;
    }
}

// Use out only on success: if a later element is no string, the names before it are already in
// out.
HRESULT ReadNames(const VARIANT& in, std::vector<std::string>& out, bool& single)
{
    const VARIANT& names = Deref(in);
    out.clear();
    single = V_VT(&names) == VT_BSTR;
    if (single) {
        out.push_back(BstrToAnsi(V_BSTR(&names)));
        return S_OK;
    }
    // An empty VARIANT means no names, which is not an error.
    if (V_VT(&names) == VT_EMPTY)
        return S_OK;
    std::vector<VARIANT> elements;
    HRESULT hr = ReadArrayElements(names, elements);
    if (FAILED(hr))
        return E_INVALIDARG;
    for (const VARIANT& e : elements) {
        if (V_VT(&e) != VT_BSTR) {
            ClearAll(elements);
            return E_INVALIDARG;
        }
        out.push_back(BstrToAnsi(V_BSTR(&e)));
    }
    ClearAll(elements);
    return S_OK;
}

HRESULT ReadValues(const VARIANT& in, bool single, std::vector<PropValue>& out)
{
    const VARIANT& values = Deref(in);
    out.clear();
    // With a single name, an array belongs to that one value: {"a", "b"} becomes one List. With an
    // array of names, the same array gives two Text values.
    if (single) {
        out.push_back(VariantToValue(values));
        return S_OK;
    }
    if (V_VT(&values) == VT_EMPTY)
        return S_OK;
    std::vector<VARIANT> elements;
    if (FAILED(ReadArrayElements(values, elements)))
        return E_INVALIDARG;
    // An element that can't be converted still adds a default value, so the later values keep
    // their positions. The number of values is not compared with the number of names here.
    for (const VARIANT& e : elements)
        out.push_back(VariantToValue(e));
    ClearAll(elements);
    return S_OK;
}

HRESULT MakeVariantArray(const std::vector<VARIANT>& elements, VARIANT* out)
{
    VariantInit(out);
    // Zero elements make an empty array, not an empty VARIANT.
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(elements.size()));
    if (!array)
        return E_OUTOFMEMORY;
    for (LONG i = 0; i < static_cast<LONG>(elements.size()); ++i) {
        // Stores a deep copy, strings included. The const_cast is there because the API takes a
        // non-const pointer, though it only reads the element.
        HRESULT hr = SafeArrayPutElement(array, &i, const_cast<VARIANT*>(&elements[i]));
        if (FAILED(hr)) {
            // Destroying the array also frees the elements copied so far, and out is still
            // VT_EMPTY.
            SafeArrayDestroy(array);
            return hr;
        }
    }
    V_VT(out) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(out) = array;
    return S_OK;
}

HRESULT MakeCodeArray(const std::vector<std::int32_t>& codes, VARIANT* out)
{
    std::vector<VARIANT> elements(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        VariantInit(&elements[i]);
        V_VT(&elements[i]) = VT_I4;
        V_I4(&elements[i]) = codes[i];
    }
    // VT_I4 elements own no memory, so unlike the string lists they need no clearing afterwards.
    return MakeVariantArray(elements, out);
}
