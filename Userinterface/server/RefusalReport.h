// What a pane shows when the driver refuses a value it writes: the first
// case of the report whose code matches (0: any code). The property tables
// give each property its report.
#pragma once
#include <windows.h>

enum RefusalForm { REFUSAL_NONE, REFUSAL_BOX, REFUSAL_CODE, REFUSAL_RANGE, REFUSAL_LIMIT };

struct RefusalCase {
    HRESULT hrWhen;
    RefusalForm form;
    LPCSTR pszText;
    int nLow;
    int nHigh;
};

struct RefusalReport {
    RefusalCase cases[3];
};

constexpr RefusalReport NoReport() { return {}; }
// A fixed text in a box with an OK button and no icon.
constexpr RefusalReport Box(LPCSTR pszText) { return { { { 0, REFUSAL_BOX, pszText, 0, 0 } } }; }
// The driver's error text of the code.
constexpr RefusalReport Code() { return { { { 0, REFUSAL_CODE, nullptr, 0, 0 } } }; }
// The error text with the range.
constexpr RefusalReport Range(int nLow, int nHigh) { return { { { 0, REFUSAL_RANGE, nullptr, nLow, nHigh } } }; }
// The range for its range code, the plain error text for any other code.
constexpr RefusalReport RangeOn(HRESULT hrRange, int nLow, int nHigh)
{
    return { { { hrRange, REFUSAL_RANGE, nullptr, nLow, nHigh }, { 0, REFUSAL_CODE, nullptr, 0, 0 } } };
}
// The PPI mapping's base and length: the range for their range code, the
// limit 65535 for 0xC1030325, the plain error text for any other code.
constexpr RefusalReport ByCode(HRESULT hrRange, int nLow, int nHigh)
{
    return { { { hrRange, REFUSAL_RANGE, nullptr, nLow, nHigh },
               { static_cast<HRESULT>(0xC1030325), REFUSAL_LIMIT, nullptr, 65535, 0 },
               { 0, REFUSAL_CODE, nullptr, 0, 0 } } };
}

void ShowRefusal(const RefusalReport& report, HRESULT hr);
