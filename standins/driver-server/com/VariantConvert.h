// Conversions between the interface's VARIANT forms and the server core's
// plain values: BSTRs to and from ANSI text, SAFEARRAYs of VARIANT.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <string>
#include <vector>
#include "PropValue.h"

std::string BstrToAnsi(BSTR text);
BSTR AnsiToBstr(const std::string& text);

// A VARIANT of one of the interface's value forms into a PropValue: VT_BSTR,
// VT_I2, VT_I4, VT_BOOL and arrays of BSTR (directly or in VARIANTs). Other
// types give a value of kind Empty, which every property refuses.
PropValue VariantToValue(const VARIANT& v);
// A PropValue into a VARIANT (an empty one when `out` held nothing).
HRESULT ValueToVariant(const PropValue& value, VARIANT* out);

// Names as one VT_BSTR or a one-dimensional array of BSTR (in VARIANTs or
// plain). `single` tells which it was. VT_EMPTY gives no names.
HRESULT ReadNames(const VARIANT& names, std::vector<std::string>& out, bool& single);
// Values parallel to the names: one value when `single`, else an array.
HRESULT ReadValues(const VARIANT& values, bool single, std::vector<PropValue>& out);

// Copies of the elements of a one-dimensional array of VARIANT or BSTR (the
// caller clears them); E_INVALIDARG for anything else: another stored
// element type, whatever the label, or more dimensions.
HRESULT ReadArrayElements(const VARIANT& array, std::vector<VARIANT>& out);

// A VT_ARRAY|VT_VARIANT over the given elements, lower bound 0.
HRESULT MakeVariantArray(const std::vector<VARIANT>& elements, VARIANT* out);
HRESULT MakeCodeArray(const std::vector<std::int32_t>& codes, VARIANT* out);
