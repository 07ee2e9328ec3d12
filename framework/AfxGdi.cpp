/*
 * Wraps GDI handles and image lists in objects that own them: the creating methods pass a new
 * handle to Attach, and the destructor deletes what is still held unless Detach gave it up.
 * Handles met elsewhere are answered as temporary wrappers, kept in one map for each wrapper type
 * until a DeleteTempMap call. A device context also remembers the first object displaced in each
 * selection slot, and puts it back before the DC is deleted or released. DCs obtained from a
 * window are detached first, so that the base destructor does not delete them.
 */
#include "AfxGdi.h"
#include "AfxApp.h"
#include "AfxTempMap.h"
#include "AfxWnd.h"

namespace {

// The temporary wrappers of each kind of object.
typedef AfxTempMap<CGdiObject, HGDIOBJ, &CGdiObject::m_hObject> TemporaryObjects;
typedef AfxTempMap<CPen, HPEN, &CPen::m_hObject> TemporaryPens;
typedef AfxTempMap<CBrush, HBRUSH, &CBrush::m_hObject> TemporaryBrushes;
typedef AfxTempMap<CFont, HFONT, &CFont::m_hObject> TemporaryFonts;
typedef AfxTempMap<CBitmap, HBITMAP, &CBitmap::m_hObject> TemporaryBitmaps;
typedef AfxTempMap<CDC, HDC, &CDC::m_hDC> TemporaryDCs;
typedef AfxTempMap<CImageList, HIMAGELIST, &CImageList::m_hImageList> TemporaryImageLists;

}

// ---------------------------------------------------------------------------
// Drawing objects

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

// Each class looks in its own map, so a pen handle looked up here yields a plain CGdiObject that
// must not be cast to CPen. Callers should not keep the pointer beyond the next DeleteTempMap.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) { return TemporaryObjects::Get(hObject); }
CPen* CPen::FromHandle(HPEN hPen) { return TemporaryPens::Get(hPen); }
CBrush* CBrush::FromHandle(HBRUSH hBrush) { return TemporaryBrushes::Get(hBrush); }
CFont* CFont::FromHandle(HFONT hFont) { return TemporaryFonts::Get(hFont); }
CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) { return TemporaryBitmaps::Get(hBitmap); }

void CGdiObject::DeleteTempMap()
{
    TemporaryObjects::Clear();
    TemporaryPens::Clear();
    TemporaryBrushes::Clear();
    TemporaryFonts::Clear();
    TemporaryBitmaps::Clear();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    return AfxAttachHandle(m_hObject, hObject);
}

HGDIOBJ CGdiObject::Detach()
{
    return AfxDetachHandle(m_hObject);
}

BOOL CGdiObject::DeleteObject()
{
    // With no handle this answers FALSE without calling GDI. Detach runs first, so the wrapper has
    // given up the handle even if GDI refuses to delete it.
    return m_hObject && ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    // Answers the number of bytes written, or 0 on failure. The ANSI call matches the LOGFONTA
    // that GetLogFont passes.
    return ::GetObjectA(m_hObject, nCount, lpObject);
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    // Stock objects are not deleted; DeleteObject on them does nothing.
    return Attach(::GetStockObject(nIndex));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
// The system owns these brushes, and deleting one has no effect, so the destructor needs no
// special case.
BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }

BOOL CFont::CreateFontIndirect(const LOGFONTA* lpLogFont) { return Attach(::CreateFontIndirectA(lpLogFont)); }

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName)
{
    LOGFONTA logFont = {};
    HDC hDC = ::GetDC(nullptr);
    // There are 72 points to an inch and the size is in tenths, hence 720. A size of 90 at 96 dpi
    // gives 90 * 96 / 720 = 12, stored as -12: a negative height asks for the character height
    // without internal leading.
    logFont.lfHeight = -MulDiv(nPointSize, ::GetDeviceCaps(hDC, LOGPIXELSY), 720);
    ::ReleaseDC(nullptr, hDC);
    logFont.lfCharSet = DEFAULT_CHARSET;
    // Copies at most LF_FACESIZE - 1 characters and the terminator, so a longer face name is cut.
    lstrcpynA(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONTA* pLogFont) const { return GetObject(sizeof(LOGFONTA), pLogFont); }

BOOL CBitmap::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEA(nIDResource)); }
BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName) { return Attach(::LoadBitmapA(AfxGetResourceHandle(), lpszResourceName)); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // The bitmap takes the format of what the DC has selected. A fresh memory DC holds a
    // monochrome bitmap, so pass the screen or window DC to get a colour one.
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

int CBitmap::GetBitmap(BITMAP* pBitmap) const { return GetObject(sizeof(BITMAP), pBitmap); }

// ---------------------------------------------------------------------------
// Device contexts

IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC::~CDC()
{
    // Must come before DeleteDC, whose Detach forgets the originals. In the derived DCs this finds
    // nothing left to do, as their destructors have already restored and detached.
    RestoreSelections();
    DeleteDC();
}

CDC* CDC::FromHandle(HDC hDC)
{
    return TemporaryDCs::Get(hDC);
}

CDC* AfxTempDC(HDC hDC)
{
    return CDC::FromHandle(hDC);
}

void CDC::DeleteTempMap()
{
    TemporaryDCs::Clear();
}

BOOL CDC::Attach(HDC hDC)
{
    return AfxAttachHandle(m_hDC, hDC);
}

HDC CDC::Detach()
{
    // The remembered objects belong to the old handle and must not be selected into a DC attached
    // later. Nothing is put back here, so call RestoreSelections first if the DC lives on.
    for (HGDIOBJ& hOriginal : m_hOriginal)
        hOriginal = nullptr;
    return AfxDetachHandle(m_hDC);
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // A null pDC gives a memory DC compatible with the screen.
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    return m_hDC && ::DeleteDC(Detach());
}

HGDIOBJ CDC::Select(HGDIOBJ hObject, int nSlot)
{
    HGDIOBJ hPrevious = ::SelectObject(m_hDC, hObject);
    // Only the first displaced object is kept. If the DC starts with pen S and A then B are
    // selected, the second call returns A but the slot still holds S, which is what
    // RestoreSelections needs.
    if (!m_hOriginal[nSlot])
        m_hOriginal[nSlot] = hPrevious;
    return hPrevious;
}

void CDC::RestoreSelections()
{
    if (!m_hDC)
        return;
    // Frees the caller's pens, brushes, fonts and bitmaps from the DC so that they can be deleted.
    // Drawing objects should therefore outlive the DC or this call. Clearing each slot makes a
    // second call harmless.
    for (HGDIOBJ& hOriginal : m_hOriginal) {
        if (hOriginal)
            ::SelectObject(m_hDC, hOriginal);
        hOriginal = nullptr;
    }
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return CPen::FromHandle(static_cast<HPEN>(Select(pPen->m_hObject, PenSlot)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(Select(pBrush->m_hObject, BrushSlot)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return CFont::FromHandle(static_cast<HFONT>(Select(pFont->m_hObject, FontSlot)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(Select(pBitmap->m_hObject, BitmapSlot)));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    HGDIOBJ hObject = ::GetStockObject(nIndex);
    int nSlot;
    // The type picks the slot, so a stock object is undone like any other selection. A stock
    // palette or an invalid index reaches the default case and returns null with nothing selected.
    switch (::GetObjectType(hObject)) {
    case OBJ_PEN:
        nSlot = PenSlot;
        break;
    case OBJ_BRUSH:
        nSlot = BrushSlot;
        break;
    case OBJ_FONT:
        nSlot = FontSlot;
        break;
    default:
        return nullptr;
    }
    return CGdiObject::FromHandle(Select(hObject, nSlot));
}

CPoint CDC::MoveTo(int x, int y)
{
    // Zeroed so that a failed call answers (0, 0) rather than stray values.
    POINT previous = {};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    // An opaque text call with no characters paints just the rectangle in the background colour,
    // so no brush has to be made. The old background colour is put back afterwards.
    COLORREF crOld = ::SetBkColor(m_hDC, crColor);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, crOld);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // A null source suits raster operations that read no source, such as PATCOPY.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount)
{
    return ::TextOutA(m_hDC, x, y, lpszString, nCount);
}

int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    SIZE size = {};
    ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
    return size;
}

// pWnd must not be null here, unlike in the client and window DCs. The window handle is kept
// because EndPaint needs the same one.
CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd)
{
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    // Selections go back while the handle is still held, then Detach keeps the base destructor
    // from calling DeleteDC on a DC that EndPaint has to finish.
    RestoreSelections();
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}

// A null pWnd gives the DC of the whole screen, and the same null handle goes to ReleaseDC.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    RestoreSelections();
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    // Detach clears the remembered originals, so they must be restored before it supplies the
    // handle to ReleaseDC.
    RestoreSelections();
    ::ReleaseDC(m_hWnd, Detach());
}

// ---------------------------------------------------------------------------
// Image lists

IMPLEMENT_DYNAMIC(CImageList, CObject)

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList)
{
    return TemporaryImageLists::Get(hImageList);
}

void CImageList::DeleteTempMap()
{
    TemporaryImageLists::Clear();
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    return AfxAttachHandle(m_hImageList, hImageList);
}

HIMAGELIST CImageList::Detach()
{
    return AfxDetachHandle(m_hImageList);
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::DeleteImageList()
{
    // The list goes with its own copies of the images; bitmaps and icons passed to Add stay with
    // the caller.
    return m_hImageList && ::ImageList_Destroy(Detach());
}

int CImageList::GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }
int CImageList::Add(HICON hIcon) { return ::ImageList_AddIcon(m_hImageList, hIcon); }

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    // The bitmap's width sets how many images are added: 64 pixels in a list of 16-pixel images
    // adds four. The result is the index of the first, or -1 on failure.
    return ::ImageList_Add(m_hImageList, *pbmImage, pbmMask ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    // Pixels of colour crMask become transparent, and they are turned black in the caller's bitmap
    // as well.
    return ::ImageList_AddMasked(m_hImageList, *pbmImage, crMask);
}

// An index of -1 appends the icon instead of replacing one.
int CImageList::Replace(int nImage, HICON hIcon) { return ::ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
// Later images move down by one index, and -1 removes them all.
BOOL CImageList::Remove(int nImage) { return ::ImageList_Remove(m_hImageList, nImage); }
COLORREF CImageList::SetBkColor(COLORREF cr) { return ::ImageList_SetBkColor(m_hImageList, cr); }

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    return ::ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}

// Makes a new icon, which the caller must free with DestroyIcon.
HICON CImageList::ExtractIcon(int nImage) { return ::ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL); }
