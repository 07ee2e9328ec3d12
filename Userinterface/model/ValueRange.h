// The values a pane or page takes as they are, a column of the property
// tables.
#pragma once
#include <climits>

struct ValueRange {
    int nMin;
    int nMax;

    constexpr bool Holds(long nValue) const { return nValue >= nMin && nValue <= nMax; }
};

constexpr ValueRange Accepts(int nMin, int nMax) { return { nMin, nMax }; }
constexpr ValueRange AnyValue() { return { INT_MIN, INT_MAX }; }
