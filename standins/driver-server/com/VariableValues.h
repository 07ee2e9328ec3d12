// The values ReadVariable answers as the interface's VARIANTs: each in the
// VARTYPE that was asked for, in a VT_ARRAY|VT_VARIANT from index 0.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <vector>
#include "DriverRuntime.h"

HRESULT MakeValueArray(const std::vector<VarValue>& values, VARIANT* out);
