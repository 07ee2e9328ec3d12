// Device contexts put back what was selected into them.
#include "Afx.h"
#include <gtest/gtest.h>

TEST(Gdi, SelectedObjectsArePutBackWhenTheDCGoesOutOfScope)
{
    // A window with its own DC keeps the DC's selections between GetDC calls.
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(CS_OWNDC), "own dc", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                             nullptr, nullptr));
    CPen redPen(PS_SOLID, 3, RGB(255, 0, 0));
    CPen bluePen(PS_SOLID, 1, RGB(0, 0, 255));
    CBrush greenBrush(RGB(0, 255, 0));
    {
        CClientDC dc(&wnd);
        CPen* pPrevious = dc.SelectObject(&redPen);
        EXPECT_EQ(pPrevious->m_hObject, GetStockObject(BLACK_PEN));
        dc.SelectObject(&bluePen);
        dc.SelectObject(&greenBrush);
        EXPECT_EQ(GetCurrentObject(dc.m_hDC, OBJ_PEN), bluePen.m_hObject);
    }
    HDC hDC = GetDC(wnd.m_hWnd);
    EXPECT_EQ(GetCurrentObject(hDC, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(hDC, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    ReleaseDC(wnd.m_hWnd, hDC);
}
