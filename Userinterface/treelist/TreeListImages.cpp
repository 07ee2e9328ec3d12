// The two image lists the tree-list builds itself: the check boxes shown as
// state images, and the drag image of an item or cell.
#include "treelist/TreeListInternal.h"
#include <algorithm>

namespace {

const COLORREF kDragKeyColour = 0x5B4D7B;

// A bitmap of the screen's colour depth with a memory DC to draw into it.
class ScreenBitmap {
public:
    ScreenBitmap(int width, int height)
    {
        HDC screen = GetDC(nullptr);
        m_dc = CreateCompatibleDC(screen);
        m_bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        m_old = m_dc && m_bitmap ? SelectObject(m_dc, m_bitmap) : nullptr;
    }
    ~ScreenBitmap()
    {
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_bitmap)
            DeleteObject(m_bitmap);
        if (m_dc)
            DeleteDC(m_dc);
    }
    ScreenBitmap(const ScreenBitmap&) = delete;
    ScreenBitmap& operator=(const ScreenBitmap&) = delete;

    bool Ready() const { return m_old != nullptr; }
    HDC Dc() const { return m_dc; }

    // Hands the picture to a new masked list of images of that size, the
    // key colour being transparent. Null on failure.
    HIMAGELIST ToImageList(int width, int height, int initial, int grow, COLORREF key)
    {
        SelectObject(m_dc, m_old);
        m_old = nullptr;
        HIMAGELIST list = ImageList_Create(width, height, ILC_MASK | ILC_COLORDDB, initial, grow);
        if (list && ImageList_AddMasked(list, m_bitmap, key) < 0) {
            ImageList_Destroy(list);
            list = nullptr;
        }
        return list;
    }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

struct DragSource {
    const char* text;
    int length;
    int image;
    int* textWidth;     // the cache of the item or cell; null for a missing cell
    bool bold;
};

// Texts and images of callbacks are asked for; answers false when the item
// or cell went away meanwhile.
bool FindDragSource(TreeListWindowState* s, UINT item, UINT column, DragSource* source)
{
    TreeListDispInfo info = {};
    if (column >= 1) {
        TreeListCellRecord* cell = TreeListCell(s, item, column);
        if (!cell) {
            *source = { "????", 4, -1, nullptr, false };
            return true;
        }
        const UINT what = ((cell->callbackBits & kCallbackText) ? TVIF_TEXT : 0) |
                          ((cell->callbackBits & kCallbackImage) ? TVIF_IMAGE : 0);
        if (what && !TreeListGetCellDispInfo(s, item, column, what, &info))
            return false;
        cell = TreeListCell(s, item, column);
        *source = { cell->text, cell->textLength, cell->iImage, &cell->textWidth, (cell->state & TVIS_BOLD) != 0 };
        if (what & TVIF_IMAGE)
            source->image = info.image;
    } else {
        TreeListItemRecord* record = TreeListItem(s, item);
        const UINT what = ((record->callbackBits & kCallbackText) ? TVIF_TEXT : 0) |
                          ((record->callbackBits & kCallbackImage) ? TVIF_IMAGE : 0);
        if (what && !TreeListGetDispInfo(s, item, what, false, &info))
            return false;
        record = TreeListItem(s, item);
        *source = { record->text, record->textLength, record->iImage, &record->textWidth,
                    (record->state & TVIS_BOLD) != 0 };
        if (what & TVIF_IMAGE)
            source->image = info.image;
    }
    if (info.text)
        *source = { info.text, info.textLength, source->image, source->textWidth, source->bold };
    if (!source->text)
        source->text = "";
    return true;
}

}

// Image 0 is blank, 1 an unchecked and 2 a checked box, drawn on the
// highlight colour, which the list treats as transparent.
bool TreeListCreateCheckBoxImages(TreeListWindowState* s)
{
    ScreenBitmap strip(48, 16);
    if (!strip.Ready())
        return false;
    const COLORREF key = GetSysColor(COLOR_HIGHLIGHT);
    TreeListFill(strip.Dc(), RECT{ 0, 0, 48, 16 }, key);
    RECT unchecked = { 17, 2, 30, 15 };
    DrawFrameControl(strip.Dc(), &unchecked, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT);
    RECT checked = { 33, 2, 46, 15 };
    DrawFrameControl(strip.Dc(), &checked, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | DFCS_CHECKED);
    HIMAGELIST list = strip.ToImageList(16, 16, 3, 14, key);
    if (!list)
        return false;
    s->stateImageList = list;
    s->ownsStateImages = 1;
    s->stateImageWidth = s->stateImageHeight = 16;
    return true;
}

void TreeListDestroyOwnStateImages(TreeListWindowState* s)
{
    if (!s->ownsStateImages)
        return;
    ImageList_Destroy(s->stateImageList);
    s->stateImageList = nullptr;
    s->ownsStateImages = 0;
    s->stateImageWidth = s->stateImageHeight = 0;
}

// The picture of an item's or cell's image and text; the caller owns the
// list. Column 0 is the item itself, with columns or without.
LRESULT TreeListOnCreateDragImage(TreeListWindowState* s, WPARAM wParam, LPARAM lParam)
{
    const UINT item = TreeListHandleValue(static_cast<ULONG_PTR>(lParam));
    if (!TreeListItem(s, item) || (wParam != 0 && wParam >= s->columnCount))
        return 0;
    const UINT column = static_cast<UINT>(wParam);
    DragSource source;
    if (!FindDragSource(s, item, column, &source))
        return 0;
    HFONT font = source.bold ? s->boldFont : s->normalFont;

    int width = source.textWidth ? *source.textWidth : 4 * s->fontHeight;
    if (source.textWidth && !width && source.length) {
        // Never painted yet, or a text from a callback: measure it now.
        HDC dc = GetDC(s->window);
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size = {};
        GetTextExtentPoint32A(dc, source.text, source.length, &size);
        SelectObject(dc, old);
        ReleaseDC(s->window, dc);
        width = *source.textWidth = size.cx;
    }
    int height = s->fontHeight;
    int textX = 0;
    const bool image = s->normalImageList && source.image >= 0;
    if (image) {
        height = std::max(height, s->normalImageHeight);
        textX = s->normalImageWidth + 2;
        width += textX;
    }
    width = std::min(width, 240);
    height = std::min(height, 32);
    if (width <= 0 || height <= 0)
        return 0;

    ScreenBitmap picture(width, height);
    if (!picture.Ready())
        return 0;
    HDC dc = picture.Dc();
    const RECT all = { 0, 0, width, height };
    TreeListFill(dc, all, kDragKeyColour);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, s->colours[4]);
    ExtTextOutA(dc, textX, (height - s->fontHeight) / 2, ETO_CLIPPED, &all, source.text,
                static_cast<UINT>(source.length), nullptr);
    SelectObject(dc, oldFont);
    if (image)
        ImageList_Draw(s->normalImageList, source.image, dc, 0, 0, ILD_TRANSPARENT);
    return reinterpret_cast<LRESULT>(picture.ToImageList(width, height, 1, 0, kDragKeyColour));
}
