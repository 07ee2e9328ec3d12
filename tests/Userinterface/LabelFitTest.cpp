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
    for (UINT nId : { kChannelPane, 3092u, 8301u, 5000u, 157u })
        EXPECT_NE(std::find(ids.begin(), ids.end(), nId), ids.end()) << "template " << nId << " not found";
    ShowWindow(m_host.Window(), SW_SHOW);
    for (UINT nId : ids) {
        HWND hDialog = Create(nId);
        EXPECT_NE(hDialog, nullptr) << "template " << nId;
        if (!hDialog)
            continue;
        ShowWindow(hDialog, SW_SHOW);
        for (const CutLabel& cut : CutLabels(hDialog))
            ADD_FAILURE() << "template " << nId << ": " << Describe(cut);
        DestroyWindow(hDialog);
    }
}

// At the width the check asks for, each kind of control draws its text as
// whole as on a wide one, so the check passes no cut label; where Wine's
// own layout of the text follows the same measure (a static that wraps its
// text), one pixel less already cuts it. One pixel less is always reported.
TEST_F(LabelFit, AtTheWidthTheCheckAsksForEachKindOfControlShowsItsTextWhole)
{
    // The dialog font of the program's templates, lent by a pane.
    HWND hPane = Create(kChannelPane);
    ASSERT_NE(hPane, nullptr);
    const HFONT hFont = reinterpret_cast<HFONT>(SendMessageA(hPane, WM_GETFONT, 0, 0));
    TestParentWindow window;
    ShowWindow(window.Window(), SW_SHOW);
    struct Case {
        const char* pszClass;
        DWORD dwStyle;
        const char* pszText;
        bool bExact;
        int nHeight;  // 0: one line of text, as a label's row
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        HWND hCtrl = CreateWindowExA(0, c.pszClass, c.pszText, WS_CHILD | WS_VISIBLE | c.dwStyle, 0, 0, 400, 40,
                                     window.Window(), nullptr, nullptr, nullptr);
        ASSERT_NE(hCtrl, nullptr);
        SendMessageA(hCtrl, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
        SIZE needed;
        ASSERT_TRUE(LabelNeeds(hCtrl, &needed));
        const int nHeight = c.nHeight ? c.nHeight : needed.cy;
        SetWindowPos(hCtrl, nullptr, 0, 0, 400, nHeight, SWP_NOMOVE | SWP_NOZORDER);
        const int nWhole = InkOf(hCtrl);
        SetWindowPos(hCtrl, nullptr, 0, 0, needed.cx, nHeight, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(InkOf(hCtrl), nWhole) << "at the asked width " << needed.cx;
        EXPECT_TRUE(CutLabels(window.Window()).empty());
        SetWindowPos(hCtrl, nullptr, 0, 0, needed.cx - 1, nHeight, SWP_NOMOVE | SWP_NOZORDER);
        if (c.bExact) {
            EXPECT_LT(InkOf(hCtrl), nWhole) << "one pixel narrower";
        }
        const std::vector<CutLabel> cut = CutLabels(window.Window());
        ASSERT_EQ(cut.size(), 1u);
        EXPECT_EQ(cut[0].text, c.pszText);
        DestroyWindow(hCtrl);
    }
    DestroyWindow(hPane);
}
