// What the benchmarks share: the clock they measure with, and the names and
// values they send to the driver server.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <algorithm>
#include <cstring>
#include <vector>
#include <string>
#include <vector>

// Seconds since an arbitrary start, from the performance counter.
inline double Seconds()
{
    static LARGE_INTEGER frequency = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The middle of the measured values.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Texts as a one-dimensional VT_ARRAY | VT_VARIANT of VT_BSTR from index 0.
inline VARIANT TextArray(const char* const* texts, LONG count)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(count));
    for (LONG i = 0; i < count; ++i) {
        VARIANT item;
        VariantInit(&item);
        std::wstring wide(texts[i], texts[i] + strlen(texts[i]));
        V_VT(&item) = VT_BSTR;
        V_BSTR(&item) = SysAllocString(wide.c_str());
        SafeArrayPutElement(array, &i, &item);
        VariantClear(&item);
    }
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&v) = array;
    return v;
}

inline VARIANT TextArray(const std::vector<std::string>& texts)
{
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    return TextArray(pointers.data(), static_cast<LONG>(pointers.size()));
}
