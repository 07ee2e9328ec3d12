/*
 * Copies the window's rectangle from the screen into a bitmap in memory and writes its headers and
 * pixels to the file, so whatever covers the window is in the picture too.
 */
#include "WindowPicture.h"
#include <fstream>
#include "KeyInput.h"

void SaveWindowPicture(CWnd& window, const std::string& path)
{
    window.UpdateWindow();
    RunPendingMessages();
    CRect rect;
    window.GetWindowRect(&rect);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    // A positive height stores the rows bottom up, as a BMP file usually does, so the bits are
    // written unchanged.
    info.bmiHeader = { sizeof(BITMAPINFOHEADER), rect.Width(), rect.Height(), 1, 24, BI_RGB, 0, 0, 0, 0, 0 };
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    // Rows are padded to four bytes: a width of 101 gives 303, rounded up to 304.
    const DWORD size = static_cast<DWORD>(((rect.Width() * 3 + 3) & ~3) * rect.Height());
    BITMAPFILEHEADER file = { 0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0,
                              0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) };
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
    out.write(static_cast<const char*>(bits), size);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}
