#include "LabelFit.h"
#include <commctrl.h>
#include <algorithm>
#include <sstream>

namespace {

enum LabelKind { KIND_NONE, KIND_STATIC, KIND_CHECK, KIND_GROUP, KIND_PUSH, KIND_ADDRESS_FIELD, KIND_FIELD, KIND_LIST };

// The widest number a field of an IP address control holds.
const char kWidestAddressPart[] = "255";

struct Label {
    LabelKind kind;
    BOOL bWraps;
    UINT nFormat;  // DrawText flags the control draws its text with
};

BOOL IsClass(HWND hWnd, const char* pszClass)
{
    char szClass[32] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    return lstrcmpiA(szClass, pszClass) == 0;
}

Label LabelOf(HWND hCtrl)
{
    const LONG style = GetWindowLongA(hCtrl, GWL_STYLE);
    if (IsClass(hCtrl, "Static")) {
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
    if (IsClass(hCtrl, "Edit")) {
        HWND hParent = GetParent(hCtrl);
        if (IsClass(hParent, WC_IPADDRESSA))
            return { KIND_ADDRESS_FIELD, FALSE, DT_SINGLELINE | DT_NOPREFIX };
        // What a field that takes no typing shows is the program's text;
        // the field of a combo box is measured with its list.
        if ((style & ES_READONLY) && !(style & ES_MULTILINE) && !IsClass(hParent, "ComboBox"))
            return { KIND_FIELD, FALSE, DT_SINGLELINE | DT_NOPREFIX };
        return { KIND_NONE, FALSE, 0 };
    }
    if (IsClass(hCtrl, "ComboBox")) {
        if ((style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (style & 3) == CBS_SIMPLE)
            return { KIND_NONE, FALSE, 0 };
        return { KIND_LIST, FALSE, DT_SINGLELINE | DT_NOPREFIX };
    }
    if (!IsClass(hCtrl, "Button") || (style & (BS_BITMAP | BS_ICON)))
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

int ClientWidth(HWND hWnd)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    return rc.right - rc.left;
}

// The width of the rectangle an edit draws its text in.
int EditTextWidth(HWND hEdit)
{
    RECT rc = {};
    SendMessageA(hEdit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rc));
    return rc.right - rc.left;
}

// The width beside the text that the control's own drawing takes: a check
// box's box and the gap after it (half a digit's width), a push button's
// raised frame, a group box's indent on both sides of its caption, an
// address field's margins. A field keeps a pixel for its caret after the
// text besides its margins; a list's selection field lies beside its drop
// button, and a drop-down list draws its text three pixels into it.
int DecorationWidth(const Label& label, HWND hCtrl, HDC hdc)
{
    switch (label.kind) {
    case KIND_ADDRESS_FIELD: {
        const DWORD dwMargins = static_cast<DWORD>(SendMessageA(hCtrl, EM_GETMARGINS, 0, 0));
        return LOWORD(dwMargins) + HIWORD(dwMargins);
    }
    case KIND_FIELD:
        return ClientWidth(hCtrl) - EditTextWidth(hCtrl) + 1;
    case KIND_LIST: {
        COMBOBOXINFO info = { sizeof(info) };
        GetComboBoxInfo(hCtrl, &info);
        if (info.hwndItem && info.hwndItem != hCtrl)
            return ClientWidth(hCtrl) - EditTextWidth(info.hwndItem) + 1;
        return ClientWidth(hCtrl) - (info.rcItem.right - info.rcItem.left) + 3;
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

// The texts the control shows: its own, or each entry of its list.
std::vector<std::string> TextsOf(HWND hCtrl, const Label& label)
{
    if (label.kind == KIND_ADDRESS_FIELD)
        return { kWidestAddressPart };
    if (label.kind != KIND_LIST)
        return { TextOf(hCtrl) };
    std::vector<std::string> entries;
    const int nCount = static_cast<int>(SendMessageA(hCtrl, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        const int nLength = static_cast<int>(SendMessageA(hCtrl, CB_GETLBTEXTLEN, i, 0));
        std::string entry(static_cast<size_t>(std::max(nLength, 0)) + 1, '\0');
        entry.resize(static_cast<size_t>(std::max<LRESULT>(SendMessageA(hCtrl, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&entry[0])), 0)));
        entries.push_back(entry);
    }
    return entries;
}

SIZE TextSize(HDC hdc, const std::string& text, UINT nFormat, int nWidth)
{
    RECT rc = { 0, 0, nWidth, 0 };
    DrawTextA(hdc, text.c_str(), -1, &rc, nFormat | DT_CALCRECT);
    return { rc.right - rc.left, rc.bottom - rc.top };
}

// What each text of the control takes in it, in its order.
std::vector<SIZE> Needs(HWND hCtrl, const Label& label, const std::vector<std::string>& texts)
{
    std::vector<SIZE> needs;
    HDC hdc = GetDC(hCtrl);
    HGDIOBJ hOldFont = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageA(hCtrl, WM_GETFONT, 0, 0)));
    const int nDecoration = DecorationWidth(label, hCtrl, hdc);
    RECT rc;
    GetClientRect(hCtrl, &rc);
    const SIZE room = { rc.right - rc.left - nDecoration, rc.bottom - rc.top };
    for (const std::string& text : texts) {
        SIZE size = TextSize(hdc, text, label.nFormat, room.cx);
        // A wrapping control breaks its lines at its own width (a word
        // longer than that widens the measure); where the lines do not
        // fit, what it would take on one line.
        if (label.bWraps && (size.cx > room.cx || size.cy > room.cy))
            size = TextSize(hdc, text, (label.nFormat & ~DT_WORDBREAK) | DT_SINGLELINE, 0);
        needs.push_back({ size.cx + nDecoration, size.cy });
    }
    SelectObject(hdc, hOldFont);
    ReleaseDC(hCtrl, hdc);
    return needs;
}

// Where the control draws a text of that size, in its parent's client
// coordinates: a static by its alignment, a check box's box and text from
// the left (a box on the right: its whole width) and centred in its
// height, a group box's caption along its top, a push button all over.
RECT TextPlace(HWND hCtrl, const Label& label, SIZE needed)
{
    RECT rc;
    GetWindowRect(hCtrl, &rc);
    MapWindowPoints(nullptr, GetParent(hCtrl), reinterpret_cast<POINT*>(&rc), 2);
    const LONG style = GetWindowLongA(hCtrl, GWL_STYLE);
    const LONG nWidth = std::min<LONG>(needed.cx, rc.right - rc.left);
    const LONG nHeight = std::min<LONG>(needed.cy, rc.bottom - rc.top);
    RECT place = rc;
    switch (label.kind) {
    case KIND_STATIC:
        if ((style & SS_TYPEMASK) == SS_RIGHT)
            place.left = rc.right - nWidth;
        else if ((style & SS_TYPEMASK) == SS_CENTER)
            place.left = rc.left + (rc.right - rc.left - nWidth) / 2;
        place.right = place.left + nWidth;
        if (style & SS_CENTERIMAGE)
            place.top = rc.top + (rc.bottom - rc.top - nHeight) / 2;
        place.bottom = place.top + nHeight;
        break;
    case KIND_CHECK:
        if (!(style & BS_LEFTTEXT))
            place.right = rc.left + nWidth;
        place.top = rc.top + (rc.bottom - rc.top - nHeight) / 2;
        place.bottom = place.top + nHeight;
        break;
    case KIND_GROUP:
        place.right = rc.left + nWidth;
        place.bottom = rc.top + nHeight;
        break;
    default:
        break;
    }
    return place;
}

// A group box or a frame lies round the controls on it and covers none.
BOOL CoversLabels(HWND hSibling)
{
    const LONG style = GetWindowLongA(hSibling, GWL_STYLE);
    if (IsClass(hSibling, "Button"))
        return (style & BS_TYPEMASK) != BS_GROUPBOX;
    if (IsClass(hSibling, "Static")) {
        switch (style & SS_TYPEMASK) {
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
        case SS_ETCHEDFRAME:
            return FALSE;
        default:
            return TRUE;
        }
    }
    return TRUE;
}

// The first shown control beside the label that its text reaches under; 0 for none.
int ControlOverText(HWND hCtrl, const RECT& place)
{
    for (HWND hSibling = GetWindow(GetParent(hCtrl), GW_CHILD); hSibling;
         hSibling = GetWindow(hSibling, GW_HWNDNEXT)) {
        if (hSibling == hCtrl || !IsWindowVisible(hSibling) || !CoversLabels(hSibling))
            continue;
        RECT rc, both;
        GetWindowRect(hSibling, &rc);
        MapWindowPoints(nullptr, GetParent(hCtrl), reinterpret_cast<POINT*>(&rc), 2);
        if (IntersectRect(&both, &rc, &place))
            return GetDlgCtrlID(hSibling);
    }
    return 0;
}

BOOL CALLBACK MeasureChild(HWND hCtrl, LPARAM lParam)
{
    const Label label = LabelOf(hCtrl);
    if (label.kind == KIND_NONE || !IsWindowVisible(hCtrl))
        return TRUE;
    std::vector<CutLabel>& cut = *reinterpret_cast<std::vector<CutLabel>*>(lParam);
    RECT rc;
    GetClientRect(hCtrl, &rc);
    const SIZE room = { rc.right - rc.left, rc.bottom - rc.top };
    const std::vector<std::string> texts = TextsOf(hCtrl, label);
    const std::vector<SIZE> needs = Needs(hCtrl, label, texts);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty())
            continue;
        const SIZE needed = needs[i];
        if (needed.cx > room.cx || needed.cy > room.cy) {
            if (label.kind != KIND_ADDRESS_FIELD) {
                cut.push_back({ GetDlgCtrlID(hCtrl), texts[i], needed, room, 0 });
                continue;
            }
            // The fields of an address are named once, by their address control.
            const int nAddressId = GetDlgCtrlID(GetParent(hCtrl));
            if (cut.empty() || cut.back().nCtrlId != nAddressId || cut.back().text != kWidestAddressPart)
                cut.push_back({ nAddressId, kWidestAddressPart, needed, room, 0 });
            continue;
        }
        if (label.kind == KIND_STATIC || label.kind == KIND_CHECK || label.kind == KIND_GROUP || label.kind == KIND_PUSH) {
            if (const int nUnder = ControlOverText(hCtrl, TextPlace(hCtrl, label, needed)))
                cut.push_back({ GetDlgCtrlID(hCtrl), texts[i], needed, room, nUnder });
        }
    }
    return TRUE;
}

} // namespace

BOOL LabelNeeds(HWND hCtrl, SIZE* pNeeded)
{
    const Label label = LabelOf(hCtrl);
    if (label.kind == KIND_NONE)
        return FALSE;
    const std::vector<std::string> texts = TextsOf(hCtrl, label);
    const std::vector<SIZE> needs = Needs(hCtrl, label, texts);
    BOOL bAny = FALSE;
    SIZE widest = { 0, 0 };
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty())
            continue;
        bAny = TRUE;
        widest.cx = std::max(widest.cx, needs[i].cx);
        widest.cy = std::max(widest.cy, needs[i].cy);
    }
    if (bAny)
        *pNeeded = widest;
    return bAny;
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
    out << "control " << cut.nCtrlId << " \"" << cut.text << "\" ";
    if (cut.nUnderId)
        out << "runs under control " << cut.nUnderId;
    else
        out << "needs " << cut.needed.cx << " x " << cut.needed.cy << " pixels, has " << cut.room.cx << " x "
            << cut.room.cy;
    return out.str();
}
