/*
 * Copies a rectangle of the screen into memory and writes it as a BMP file. Pictures are taken
 * from the screen and not from the window, so the window functions first raise the window, repaint
 * it and run the waiting messages. A picture without pixels stands for a failed capture, which
 * Save turns into FALSE.
 */
#include "ScreenShot.h"
#include <fstream>
#include <vector>

namespace {

struct Picture {
    int cx = 0, cy = 0;
    std::vector<char> bits;
};

// A rectangle without width or height gives a picture with empty bits.
Picture Capture(const RECT& rc)
{
    Picture picture;
    picture.cx = rc.right - rc.left;
    picture.cy = rc.bottom - rc.top;
    if (picture.cx <= 0 || picture.cy <= 0)
        return picture;
    HDC hScreen = GetDC(nullptr);
    HDC hMem = CreateCompatibleDC(hScreen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = picture.cx;
    // A positive height makes the rows run from the bottom up, as in a BMP file, so the bits can
    // be written unchanged.
    bmi.bmiHeader.biHeight = picture.cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hMem, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    BitBlt(hMem, 0, 0, picture.cx, picture.cy, hScreen, rc.left, rc.top, SRCCOPY);
    // A bitmap can't be deleted properly while it is selected into a device context.
    SelectObject(hMem, hOld);
    // Each row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    DWORD nStride = ((picture.cx * 3 + 3) / 4) * 4;
    const char* pFirst = static_cast<const char*>(pBits);
    // The pixels belong to the bitmap and go with it, so they are copied before DeleteObject.
    picture.bits.assign(pFirst, pFirst + nStride * picture.cy);
    DeleteObject(hBitmap);
    DeleteDC(hMem);
    ReleaseDC(nullptr, hScreen);
    return picture;
}

BOOL Save(const Picture& picture, const std::string& path)
{
    if (picture.bits.empty())
        return FALSE;
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = picture.cx;
    header.biHeight = picture.cy;
    header.biPlanes = 1;
    header.biBitCount = 24;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    // The two headers take 14 + 40 = 54 bytes; a picture of 5 by 2 adds 32, which makes bfSize 86.
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = file.bfOffBits + static_cast<DWORD>(picture.bits.size());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(picture.bits.data(), static_cast<std::streamsize>(picture.bits.size()));
    return out.good();
}

RECT RaisedAndRepainted(HWND hWnd)
{
    // On top of the others, since the picture is taken from the screen.
    SetWindowPos(GetAncestor(hWnd, GA_ROOT), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    // Wine hands what was painted to the display as its messages are run.
    GdiFlush();
    MSG msg;
    // Takes the messages of every window of this thread, so handlers of the code under test may
    // run here.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    RECT rc;
    GetWindowRect(hWnd, &rc);
    return rc;
}

} // namespace

BOOL SaveWindowShot(HWND hWnd, const std::string& path)
{
    return Save(Capture(RaisedAndRepainted(hWnd)), path);
}

// Each picture is compared with the one just before it, 100 ms older, and not with the first. The
// rectangle is read once at the start. At least one comparison is made, even with a time of 0.
BOOL SaveSteadyWindowShot(HWND hWnd, const std::string& path, DWORD dwMilliseconds)
{
    RECT rc = RaisedAndRepainted(hWnd);
    Picture last = Capture(rc);
    DWORD dwStart = GetTickCount();
    for (;;) {
        // Another process paints on its own time: look again a little later.
        Sleep(100);
        Picture now = Capture(rc);
        if (now.bits == last.bits)
            return Save(now, path);
        // The unsigned difference stays right when the tick count wraps round to 0.
        if (GetTickCount() - dwStart > dwMilliseconds)
            return FALSE;
        last = std::move(now);
    }
}

BOOL SaveScreenShot(const std::string& path)
{
    RECT rc = { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
    return Save(Capture(rc), path);
}

COLORREF ScreenColour(HWND hWnd, POINT point)
{
    RaisedAndRepainted(hWnd);
    // The pixel is read from the screen's device context, which counts from the screen's corner.
    ClientToScreen(hWnd, &point);
    HDC hScreen = GetDC(nullptr);
    const COLORREF colour = GetPixel(hScreen, point.x, point.y);
    ReleaseDC(nullptr, hScreen);
    return colour;
}
