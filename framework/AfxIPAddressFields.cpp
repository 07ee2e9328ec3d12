#include "AfxIPAddressFields.h"
#include "AfxDialog.h"
#include <commctrl.h>
#include <stdlib.h>
#include <string>

namespace {

const UINT_PTR kFieldHook = 1;
const UINT_PTR kAddressHook = 2;
const int kFieldMax = 255;
const char kFieldMaxText[] = "255";
const char kFieldRange[] = "Enter a number between 0 and 255.";

// The field a click has just brought the focus into: its text is selected
// when the button comes up, unless the user dragged a selection.
HWND g_hClickedInto = nullptr;
// The field that typing has just moved the caret into, its text selected.
HWND g_hTypedInto = nullptr;

void Selection(HWND hField, DWORD& dwStart, DWORD& dwEnd)
{
    ::SendMessageA(hField, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
}

void SelectAll(HWND hField)
{
    ::SendMessageA(hField, EM_SETSEL, 0, -1);
}

bool IsAllSelected(HWND hField)
{
    DWORD dwStart = 0, dwEnd = 0;
    Selection(hField, dwStart, dwEnd);
    const int nLength = ::GetWindowTextLengthA(hField);
    return nLength > 0 && dwStart == 0 && dwEnd == static_cast<DWORD>(nLength);
}

// The field's number once the digit has replaced its selection, when it
// still fits the field's three digits; -1 otherwise.
int NumberWithDigit(HWND hField, char chDigit)
{
    DWORD dwStart = 0, dwEnd = 0;
    Selection(hField, dwStart, dwEnd);
    char text[8] = {};
    ::GetWindowTextA(hField, text, sizeof(text));
    std::string result(text);
    result.replace(dwStart, dwEnd - dwStart, 1, chDigit);
    return result.size() <= 3 ? atoi(result.c_str()) : -1;
}

void RefuseOverRange(HWND hField)
{
    ::SetWindowTextA(hField, kFieldMaxText);
    SelectAll(hField);
    AfxFieldMessageBox(kFieldRange);
    ::SetFocus(hField);
    SelectAll(hField);
}

LRESULT OnChar(HWND hField, WPARAM wParam, LPARAM lParam)
{
    const char ch = static_cast<char>(wParam);
    if (ch >= '0' && ch <= '9' && NumberWithDigit(hField, ch) > kFieldMax) {
        g_hTypedInto = nullptr;
        RefuseOverRange(hField);
        return 0;
    }
    // A Backspace that went back into the field before sends its character
    // here after the focus has moved: it moved nothing.
    const bool bHadFocus = ::GetFocus() == hField;
    const LRESULT lResult = ::DefSubclassProc(hField, WM_CHAR, wParam, lParam);
    const HWND hFocus = ::GetFocus();
    if (bHadFocus && hFocus != hField && hFocus && ::GetParent(hFocus) == ::GetParent(hField)) {
        SelectAll(hFocus);
        g_hTypedInto = hFocus;
    } else if (ch != '.') {
        // A dot that moves nowhere changes nothing.
        g_hTypedInto = nullptr;
    }
    return lResult;
}

LRESULT CALLBACK FieldProc(HWND hField, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_LBUTTONDOWN: {
        const bool bEntering = ::GetFocus() != hField;
        const LRESULT lResult = ::DefSubclassProc(hField, message, wParam, lParam);
        g_hClickedInto = bEntering && ::GetFocus() == hField ? hField : nullptr;
        return lResult;
    }
    case WM_LBUTTONUP: {
        const LRESULT lResult = ::DefSubclassProc(hField, message, wParam, lParam);
        DWORD dwStart = 0, dwEnd = 0;
        Selection(hField, dwStart, dwEnd);
        if (g_hClickedInto == hField && dwStart == dwEnd)
            SelectAll(hField);
        g_hClickedInto = nullptr;
        return lResult;
    }
    case WM_KEYDOWN:
        // The control goes back into the field before only from the start
        // of a field with nothing selected.
        if (wParam == VK_BACK && g_hTypedInto == hField && IsAllSelected(hField))
            ::SendMessageA(hField, EM_SETSEL, 0, 0);
        break;
    case WM_CHAR:
        return OnChar(hField, wParam, lParam);
    case WM_KILLFOCUS:
        if (g_hTypedInto == hField)
            g_hTypedInto = nullptr;
        break;
    }
    return ::DefSubclassProc(hField, message, wParam, lParam);
}

// Wine's control hands its fields back to the edit control when it is
// destroyed, past their hooks, which would never hear of their end: they
// go first.
LRESULT CALLBACK AddressProc(HWND hWndAddress, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_DESTROY) {
        for (HWND hField = ::GetWindow(hWndAddress, GW_CHILD); hField; hField = ::GetWindow(hField, GW_HWNDNEXT))
            ::RemoveWindowSubclass(hField, FieldProc, kFieldHook);
    } else if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(hWndAddress, AddressProc, kAddressHook);
    }
    return ::DefSubclassProc(hWndAddress, message, wParam, lParam);
}

}

void AfxHookIPAddressFields(HWND hWndAddress)
{
    ::SetWindowSubclass(hWndAddress, AddressProc, kAddressHook, 0);
    for (HWND hField = ::GetWindow(hWndAddress, GW_CHILD); hField; hField = ::GetWindow(hField, GW_HWNDNEXT))
        ::SetWindowSubclass(hField, FieldProc, kFieldHook, 0);
}
