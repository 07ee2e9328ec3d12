// Every dialog, pane and page of the program, created from its template as
// it stands in the program's resources, shows each of its labels whole; and
// the check that says so asks each kind of control for no less room than
// its drawing under Wine takes.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <algorithm>
#include <vector>
#include "DataModule.h"
#include "LabelFit.h"
#include "TestParentWindow.h"

namespace {

const UINT kChannelPane = 3000;
// The device pane's rows lie on one another in its template; it lays them
// out for its channel's way, and its own tests check each way as it shows.
const UINT kDevicePane = 5000;

INT_PTR CALLBACK InertDialog(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

BOOL CALLBACK AddTemplateId(HMODULE, LPCSTR, LPSTR lpszName, LONG_PTR lParam)
{
    if (IS_INTRESOURCE(lpszName))
        reinterpret_cast<std::vector<UINT>*>(lParam)->push_back(static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszName)));
    return TRUE;
}

std::vector<UINT> DialogTemplates(HMODULE hModule)
{
    std::vector<UINT> ids;
    EnumResourceNamesA(hModule, RT_DIALOG, AddTemplateId, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

class LabelFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = { sizeof(controls), ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES };
        InitCommonControlsEx(&controls);
        ASSERT_NE(m_program.Handle(), nullptr);
    }

    // The template's window as the dialog manager makes it, with no code of
    // the program behind it.
    HWND Create(UINT nId)
    {
        return CreateDialogParamA(m_program.Handle(), MAKEINTRESOURCEA(nId), m_host.Window(), InertDialog, 0);
    }

    DataModule m_program{ "KVBRUWQ.EXE" };
    TestParentWindow m_host;
};

// The pixels of the text colour (black) in a control as the screen shows
// it: its text, and the parts of a check box's box that are as dark.
int InkOf(HWND hCtrl)
{
    RECT rc;
    GetClientRect(hCtrl, &rc);
    RedrawWindow(hCtrl, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC hWindow = GetDC(hCtrl);
    HDC hMem = CreateCompatibleDC(hWindow);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = rc.right;
    bmi.bmiHeader.biHeight = -rc.bottom;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hMem, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    BitBlt(hMem, 0, 0, rc.right, rc.bottom, hWindow, 0, 0, SRCCOPY);
    GdiFlush();
    int nInk = 0;
    const DWORD* pPixel = static_cast<const DWORD*>(pBits);
    for (LONG i = 0; i < rc.right * rc.bottom; ++i)
        nInk += (pPixel[i] & 0xFFFFFF) == 0;
    SelectObject(hMem, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hMem);
    ReleaseDC(hCtrl, hWindow);
    return nInk;
}

} // namespace

TEST_F(LabelFit, EveryDialogPaneAndPageTemplateShowsItsLabelsWhole)
{
    const std::vector<UINT> ids = DialogTemplates(m_program.Handle());
    for (UINT nId : { kChannelPane, 3092u, 8301u, kDevicePane, 157u })
        EXPECT_NE(std::find(ids.begin(), ids.end(), nId), ids.end()) << "template " << nId << " not found";
    ShowWindow(m_host.Window(), SW_SHOW);
    for (UINT nId : ids) {
        HWND hDialog = Create(nId);
        EXPECT_NE(hDialog, nullptr) << "template " << nId;
        if (!hDialog)
            continue;
        ShowWindow(hDialog, SW_SHOW);
        for (const CutLabel& cut : CutLabels(hDialog)) {
            if (nId == kDevicePane && cut.nUnderId)
                continue;
            ADD_FAILURE() << "template " << nId << ": " << Describe(cut);
        }
        DestroyWindow(hDialog);
    }
}

// At the width the check asks for, each kind of control draws its text as
// whole as on a wide one, so the check passes no cut label; where Wine's
// own layout of the text follows the same measure (a static that wraps its
// text), one pixel less already cuts it. One pixel less is always reported.
// A list is measured for the entry it shows, a field for its text.
TEST_F(LabelFit, AtTheWidthTheCheckAsksForEachKindOfControlShowsItsTextWhole)
{
    // The dialog fonts of the program's templates, lent by two panes: the
    // device pane's is a bitmap font, drawn as wide as it measures.
    HWND hPane = Create(kChannelPane);
    HWND hBitmapFontPane = Create(kDevicePane);
    ASSERT_TRUE(hPane && hBitmapFontPane);
    TestParentWindow window;
    ShowWindow(window.Window(), SW_SHOW);
    struct Case {
        const char* pszClass;
        DWORD dwStyle;
        const char* pszText;
        bool bExact;
        int nHeight;  // 0: one line of text, as a label's row
        HWND hFontOf = nullptr;  // the pane that lends the font; null: the channel pane
    };
    const Case cases[] = {
        { "Static", SS_LEFT, "&Highest Station Address:", true, 0 },
        { "Static", SS_LEFTNOWORDWRAP, "Gap Actualization Factor:", false, 0 },
        { "Static", SS_RIGHT, "Bus Param. &Profile:", false, 0 },
        { "Button", BS_AUTOCHECKBOX, "We are the only Master at the bus", false, 16 },
        { "Button", BS_AUTOCHECKBOX | BS_LEFTTEXT, "Enable", false, 16 },
        { "Button", BS_AUTORADIOBUTTON, "S7 Notation (IEC)", false, 16 },
        { "Button", BS_GROUPBOX, "Adapter's TCP/IP Settings", false, 40 },
        { "Button", BS_PUSHBUTTON, "Download to Netlink", false, 23 },
        { "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, "EtherNet/IP cifX", false, 120 },
        { "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, "Peripherie-Eing. (PE)", true, 120, hBitmapFontPane },
        { "ComboBox", CBS_DROPDOWN | WS_VSCROLL, "Digital Signals (DS)", false, 120 },
        { "Edit", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, "Not Connected", false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        const bool bList = lstrcmpA(c.pszClass, "ComboBox") == 0;
        HWND hCtrl = CreateWindowExA(0, c.pszClass, bList ? "" : c.pszText, WS_CHILD | WS_VISIBLE | c.dwStyle, 0, 0,
                                     400, c.nHeight ? c.nHeight : 40, window.Window(), nullptr, nullptr, nullptr);
        ASSERT_NE(hCtrl, nullptr);
        const LRESULT font = SendMessageA(c.hFontOf ? c.hFontOf : hPane, WM_GETFONT, 0, 0);
        SendMessageA(hCtrl, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
        if (bList) {
            SendMessageA(hCtrl, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.pszText));
            SendMessageA(hCtrl, CB_SETCURSEL, 0, 0);
        }
        SIZE needed;
        ASSERT_TRUE(LabelNeeds(hCtrl, &needed));
        // The window round the client rectangle that the check measures.
        RECT rcWindow, rcClient;
        GetWindowRect(hCtrl, &rcWindow);
        GetClientRect(hCtrl, &rcClient);
        const SIZE frame = { (rcWindow.right - rcWindow.left) - rcClient.right,
                             (rcWindow.bottom - rcWindow.top) - rcClient.bottom };
        const int nHeight = c.nHeight ? c.nHeight : needed.cy + frame.cy;
        SetWindowPos(hCtrl, nullptr, 0, 0, 400, nHeight, SWP_NOMOVE | SWP_NOZORDER);
        const int nWhole = InkOf(hCtrl);
        SetWindowPos(hCtrl, nullptr, 0, 0, needed.cx + frame.cx, nHeight, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(InkOf(hCtrl), nWhole) << "at the asked width " << needed.cx;
        EXPECT_TRUE(CutLabels(window.Window()).empty());
        SetWindowPos(hCtrl, nullptr, 0, 0, needed.cx + frame.cx - 1, nHeight, SWP_NOMOVE | SWP_NOZORDER);
        if (c.bExact) {
            EXPECT_LT(InkOf(hCtrl), nWhole) << "one pixel narrower";
        }
        const std::vector<CutLabel> cut = CutLabels(window.Window());
        ASSERT_EQ(cut.size(), 1u);
        EXPECT_EQ(cut[0].text, c.pszText);
        DestroyWindow(hCtrl);
    }
    DestroyWindow(hBitmapFontPane);
    DestroyWindow(hPane);
}

// A label wide enough for its text still shows it cut where a control
// beside it lies over the text; a group box round it, a control beside its
// empty end, or one that is hidden, cuts nothing. Every entry of a list is
// measured, not only the one it shows.
TEST_F(LabelFit, ALabelIsCutUnderTheControlOverItsTextAndAListByEachEntry)
{
    HWND hPane = Create(kChannelPane);
    ASSERT_NE(hPane, nullptr);
    const HFONT hFont = reinterpret_cast<HFONT>(SendMessageA(hPane, WM_GETFONT, 0, 0));
    TestParentWindow window;
    ShowWindow(window.Window(), SW_SHOW);
    auto make = [&](const char* pszClass, const char* pszText, DWORD dwStyle, int nId, RECT rc) {
        HWND hCtrl = CreateWindowExA(0, pszClass, pszText, WS_CHILD | WS_VISIBLE | dwStyle, rc.left, rc.top,
                                     rc.right - rc.left, rc.bottom - rc.top, window.Window(),
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId)), nullptr, nullptr);
        SendMessageA(hCtrl, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
        return hCtrl;
    };
    HWND hGroup = make("Button", "Channel", BS_GROUPBOX, 1, { 0, 0, 400, 100 });
    HWND hLabel = make("Static", "Channel Name of Line:", SS_LEFT, 2, { 10, 20, 300, 33 });
    SIZE needed;
    ASSERT_TRUE(LabelNeeds(hLabel, &needed));
    HWND hEdit = make("Edit", "", ES_AUTOHSCROLL | WS_BORDER, 3, { 10 + needed.cx - 20, 18, 200, 36 });
    std::vector<CutLabel> cut = CutLabels(window.Window());
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].nCtrlId, 2);
    EXPECT_EQ(cut[0].nUnderId, 3);
    EXPECT_EQ(Describe(cut[0]), "control 2 \"Channel Name of Line:\" runs under control 3");
    ShowWindow(hEdit, SW_HIDE);
    EXPECT_TRUE(CutLabels(window.Window()).empty());
    ShowWindow(hEdit, SW_SHOW);
    SetWindowPos(hEdit, nullptr, 10 + needed.cx, 18, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(CutLabels(window.Window()).empty()) << "beside the text's end";

    HWND hList = make("ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL, 4, { 10, 50, 110, 150 });
    for (const char* pszEntry : { "MPI Serial", "EtherNet/IP cifX and more", "none" })
        SendMessageA(hList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszEntry));
    SendMessageA(hList, CB_SETCURSEL, 0, 0);
    cut = CutLabels(window.Window());
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].nCtrlId, 4);
    EXPECT_EQ(cut[0].text, "EtherNet/IP cifX and more");
    DestroyWindow(hGroup);
    DestroyWindow(hPane);
}
