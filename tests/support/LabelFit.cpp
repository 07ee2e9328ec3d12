#include "LabelFit.h"
#include <commctrl.h>
#include <sstream>

namespace {

enum LabelKind { KIND_NONE, KIND_STATIC, KIND_CHECK, KIND_GROUP, KIND_PUSH, KIND_ADDRESS_FIELD };

// The widest number a field of an IP address control holds.
const char kWidestAddressPart[] = "255";

struct Label {
    LabelKind kind;
    BOOL bWraps;
    UINT nFormat;  // DrawText flags the control draws its text with
};

Label LabelOf(HWND hCtrl)
{
    char szClass[32] = {};
    GetClassNameA(hCtrl, szClass, sizeof(szClass));
    const LONG style = GetWindowLongA(hCtrl, GWL_STYLE);
    if (lstrcmpiA(szClass, "Static") == 0) {
        const UINT nPrefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
            if (style & SS_CENTERIMAGE)
                return { KIND_STATIC, FALSE, DT_SINGLELINE | nPrefix };
            return { KIND_STATIC, TRUE, DT_WORDBREAK | DT_EXPANDTABS | nPrefix };
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return { KIND_STATIC, FALSE, DT_SINGLELINE | DT_EXPANDTABS | nPrefix };
        default:
            return { KIND_NONE, FALSE, 0 };
        }
    }
    if (lstrcmpiA(szClass, "Edit") == 0) {
        char szParent[32] = {};
        GetClassNameA(GetParent(hCtrl), szParent, sizeof(szParent));
        if (lstrcmpiA(szParent, WC_IPADDRESSA) == 0)
            return { KIND_ADDRESS_FIELD, FALSE, DT_SINGLELINE | DT_NOPREFIX };
        return { KIND_NONE, FALSE, 0 };
    }
    if (lstrcmpiA(szClass, "Button") != 0 || (style & (BS_BITMAP | BS_ICON)))
        return { KIND_NONE, FALSE, 0 };
    const BOOL bWraps = (style & BS_MULTILINE) != 0;
    const UINT nFormat = bWraps ? DT_WORDBREAK : DT_SINGLELINE;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return { KIND_PUSH, bWraps, nFormat };
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return { KIND_CHECK, bWraps, nFormat };
    case BS_GROUPBOX:
        return { KIND_GROUP, FALSE, DT_SINGLELINE };
    default:
        return { KIND_NONE, FALSE, 0 };
    }
}

// The width beside the text that the control's own drawing takes: a check
// box's box and the gap after it (half a digit's width), a push button's
// raised frame, a group box's indent on both sides of its caption, an
// address field's margins.
int DecorationWidth(const Label& label, HWND hCtrl, HDC hdc)
{
    switch (label.kind) {
    case KIND_ADDRESS_FIELD: {
        const DWORD dwMargins = static_cast<DWORD>(SendMessageA(hCtrl, EM_GETMARGINS, 0, 0));
        return LOWORD(dwMargins) + HIWORD(dwMargins);
    }
    case KIND_CHECK: {
        INT nDigit = 0;
        GetCharWidth32A(hdc, '0', '0', &nDigit);
        return 12 * GetDeviceCaps(hdc, LOGPIXELSX) / 96 + 1 + nDigit / 2;
    }
    case KIND_PUSH:
        return 2 * 2;
    case KIND_GROUP:
        return 2 * 7;
    default:
        return 0;
    }
}

std::string TextOf(HWND hCtrl)
{
    const int nLength = GetWindowTextLengthA(hCtrl);
    std::string text(static_cast<size_t>(nLength) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hCtrl, &text[0], nLength + 1)));
    return text;
}

SIZE TextSize(HDC hdc, const std::string& text, UINT nFormat, int nWidth)
{
    RECT rc = { 0, 0, nWidth, 0 };
    DrawTextA(hdc, text.c_str(), -1, &rc, nFormat | DT_CALCRECT);
    return { rc.right - rc.left, rc.bottom - rc.top };
}

BOOL CALLBACK MeasureChild(HWND hCtrl, LPARAM lParam)
{
    SIZE needed;
    if (!IsWindowVisible(hCtrl) || !LabelNeeds(hCtrl, &needed))
        return TRUE;
    RECT rc;
    GetClientRect(hCtrl, &rc);
    const SIZE room = { rc.right - rc.left, rc.bottom - rc.top };
    if (needed.cx <= room.cx && needed.cy <= room.cy)
        return TRUE;
    std::vector<CutLabel>& cut = *reinterpret_cast<std::vector<CutLabel>*>(lParam);
    if (LabelOf(hCtrl).kind != KIND_ADDRESS_FIELD) {
        cut.push_back({ GetDlgCtrlID(hCtrl), TextOf(hCtrl), needed, room });
        return TRUE;
    }
    // The fields of an address are named once, by their address control.
    const int nAddressId = GetDlgCtrlID(GetParent(hCtrl));
    if (cut.empty() || cut.back().nCtrlId != nAddressId || cut.back().text != kWidestAddressPart)
        cut.push_back({ nAddressId, kWidestAddressPart, needed, room });
    return TRUE;
}

} // namespace

BOOL LabelNeeds(HWND hCtrl, SIZE* pNeeded)
{
    const Label label = LabelOf(hCtrl);
    // A field of an address shows whatever part the user types.
    const std::string text = label.kind == KIND_ADDRESS_FIELD ? kWidestAddressPart : TextOf(hCtrl);
    if (label.kind == KIND_NONE || text.empty())
        return FALSE;
    HDC hdc = GetDC(hCtrl);
    HGDIOBJ hOldFont = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageA(hCtrl, WM_GETFONT, 0, 0)));
    const int nDecoration = DecorationWidth(label, hCtrl, hdc);
    RECT rc;
    GetClientRect(hCtrl, &rc);
    const SIZE room = { rc.right - rc.left - nDecoration, rc.bottom - rc.top };
    SIZE size = TextSize(hdc, text, label.nFormat, room.cx);
    // A wrapping control breaks its lines at its own width (a word longer
    // than that widens the measure); where the lines do not fit, what it
    // would take on one line.
    if (label.bWraps && (size.cx > room.cx || size.cy > room.cy))
        size = TextSize(hdc, text, (label.nFormat & ~DT_WORDBREAK) | DT_SINGLELINE, 0);
    SelectObject(hdc, hOldFont);
    ReleaseDC(hCtrl, hdc);
    pNeeded->cx = size.cx + nDecoration;
    pNeeded->cy = size.cy;
    return TRUE;
}

std::vector<CutLabel> CutLabels(HWND hWnd)
{
    std::vector<CutLabel> cut;
    EnumChildWindows(hWnd, MeasureChild, reinterpret_cast<LPARAM>(&cut));
    return cut;
}

std::string Describe(const CutLabel& cut)
{
    std::ostringstream out;
    out << "control " << cut.nCtrlId << " \"" << cut.text << "\" needs " << cut.needed.cx << " x " << cut.needed.cy
        << " pixels, has " << cut.room.cx << " x " << cut.room.cy;
    return out.str();
}
