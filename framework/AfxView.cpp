/*
 * Makes views that draw a document, scroll when their content outgrows the window, or hold the
 * controls of a dialog template. During creation the context is parked in a member, so that
 * OnCreate, which runs inside the creation call, can add the view to the document. Scrolling keeps
 * one state, the total size and the scroll position. Size changes go through UpdateBars and scroll
 * bar messages through ScrollBy to ScrollToPosition, and both paths clamp the position before they
 * move the pixels. When the window goes, the view leaves its frame first, then deletes itself, and
 * its destructor leaves the document.
 */
#include "AfxView.h"
#include "AfxDialog.h"
#include "AfxDoc.h"
#include "AfxFrame.h"
#include "AfxGdi.h"
#include <algorithm>

// ---------------------------------------------------------------------------
// CView

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID, CCreateContext* pContext)
{
    // WM_CREATE is handled inside the call below, and OnCreate reads the context from this member,
    // so it has to be set first.
    m_pCreateContext = pContext;
    BOOL bCreated = CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
    m_pCreateContext = nullptr;
    return bCreated;
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs)
{
    // Without a class name the view gets a shared one that reports double clicks. A system colour
    // used as a class brush is its index plus one.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (cs.style & WS_BORDER) {
        cs.style &= ~WS_BORDER;
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return TRUE;
}

void CView::PostNcDestroy()
{
    // The view must have been made with new. CWnd::OnFinalDestroy has detached the handle by now,
    // so the destructor finds m_hWnd null and doesn't destroy the window a second time.
    delete this;
}

int CView::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (m_pCreateContext && m_pCreateContext->m_pCurrentDoc)
        m_pCreateContext->m_pCurrentDoc->AddView(this);
    return CWnd::OnCreate(lpCreateStruct);
}

void CView::OnDestroy()
{
    CFrameWnd* pFrame = GetParentFrame();
    // The frame must not keep a pointer to a view that deletes itself a moment later, at
    // WM_NCDESTROY.
    if (pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr);
    CWnd::OnDestroy();
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnDraw(CDC*)
{
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // A view without a document answers FALSE here, so the request can go on along the owner
    // chain.
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---------------------------------------------------------------------------
// CScrollView

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CScrollView::SetScrollSizes(int, SIZE sizeTotal)
{
    // The size may be set before the window exists; the bars then follow with the first WM_SIZE.
    m_totalSize = sizeTotal;
    if (m_hWnd)
        UpdateBars();
}

void CScrollView::UpdateBars()
{
    // Showing or hiding a bar below changes the client area and sends WM_SIZE, which leads back
    // here through OnSize. The nested call can be dropped because the outer one reckons from the
    // area without bars.
    if (m_bInsideUpdate)
        return;
    m_bInsideUpdate = TRUE;

    // The client area without the scroll bars that stand now.
    CRect rectClient;
    GetClientRect(&rectClient);
    CSize client = rectClient.Size();
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    if (GetStyle() & WS_VSCROLL)
        client.cx += cxBar;
    if (GetStyle() & WS_HSCROLL)
        client.cy += cyBar;

    // One bar takes room that the other direction may then miss.
    BOOL bNeedHorz = m_totalSize.cx > client.cx;
    BOOL bNeedVert = m_totalSize.cy > client.cy;
    // For example, with bars 17 thick, a total of 500 x 300 and a client area of 500 x 290: the
    // height needs a bar, which leaves 483 of the width, so 500 no longer fits and the horizontal
    // bar comes too. The page is then 483 x 273.
    if (bNeedHorz && !bNeedVert)
        bNeedVert = m_totalSize.cy > client.cy - cyBar;
    if (bNeedVert && !bNeedHorz)
        bNeedHorz = m_totalSize.cx > client.cx - cxBar;
    CSize page(client.cx - (bNeedVert ? cxBar : 0), client.cy - (bNeedHorz ? cyBar : 0));

    // A window that grew may show past the end of the content at the old position; the clamp pulls
    // it back, to 0 where everything fits.
    CPoint position(std::clamp<LONG>(m_ptScroll.x, 0, std::max<LONG>(0, m_totalSize.cx - page.cx)),
                    std::clamp<LONG>(m_ptScroll.y, 0, std::max<LONG>(0, m_totalSize.cy - page.cy)));

    // A bar whose page holds the whole range hides itself.
    SCROLLINFO info = { sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS };
    info.nMax = std::max<LONG>(0, m_totalSize.cx - 1);
    // The range 0 to total - 1 holds total positions, so a page of total + 1 covers it even when
    // the total is 0.
    info.nPage = bNeedHorz ? page.cx : m_totalSize.cx + 1;
    info.nPos = position.x;
    ::SetScrollInfo(m_hWnd, SB_HORZ, &info, TRUE);
    info.nMax = std::max<LONG>(0, m_totalSize.cy - 1);
    info.nPage = bNeedVert ? page.cy : m_totalSize.cy + 1;
    info.nPos = position.y;
    ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);

    // The content moves by old minus new position: going from 40 back to 10 shifts it 30 pixels
    // right or down. Child windows move along, which carries a form's controls.
    if (position != m_ptScroll) {
        ::ScrollWindow(m_hWnd, m_ptScroll.x - position.x, m_ptScroll.y - position.y, nullptr, nullptr);
        m_ptScroll = position;
    }
    m_bInsideUpdate = FALSE;
}

void CScrollView::ScrollToPosition(POINT pt)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CPoint position(std::clamp<LONG>(pt.x, 0, std::max<LONG>(0, m_totalSize.cx - rectClient.Width())),
                    std::clamp<LONG>(pt.y, 0, std::max<LONG>(0, m_totalSize.cy - rectClient.Height())));
    if (position == m_ptScroll)
        return;
    ::ScrollWindow(m_hWnd, m_ptScroll.x - position.x, m_ptScroll.y - position.y, nullptr, nullptr);
    ::SetScrollPos(m_hWnd, SB_HORZ, position.x, TRUE);
    ::SetScrollPos(m_hWnd, SB_VERT, position.y, TRUE);
    m_ptScroll = position;
    // Paints the uncovered strip at once, so that it doesn't lag behind while the thumb is
    // dragged.
    UpdateWindow();
}

void CScrollView::ScrollBy(int nBar, UINT nSBCode)
{
    SCROLLINFO info = { sizeof(info), SIF_ALL };
    ::GetScrollInfo(m_hWnd, nBar, &info);
    const int nLine = 16;
    int nPos = info.nPos;
    switch (nSBCode) {
    case SB_LINEUP: nPos -= nLine; break;
    case SB_LINEDOWN: nPos += nLine; break;
    case SB_PAGEUP: nPos -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: nPos += static_cast<int>(info.nPage); break;
    case SB_TOP: nPos = info.nMin; break;
    // nMax lies beyond the last valid position; ScrollToPosition clamps it, as it does line and
    // page steps that overshoot.
    case SB_BOTTOM: nPos = info.nMax; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nPos = info.nTrackPos; break;
    default: return;
    }
    CPoint position = m_ptScroll;
    (nBar == SB_HORZ ? position.x : position.y) = nPos;
    ScrollToPosition(position);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT, CWnd*)
{
    ScrollBy(SB_HORZ, nSBCode);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT, CWnd*)
{
    ScrollBy(SB_VERT, nSBCode);
}

void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    // The window that shows the whole size without scroll bars.
    CRect rectWanted(0, 0, m_totalSize.cx, m_totalSize.cy);
    ::AdjustWindowRectEx(&rectWanted, GetStyle() & ~(WS_HSCROLL | WS_VSCROLL), FALSE, GetExStyle());
    // A second time when the frame's bars wrapped into other rows at its new width.
    for (int nPass = 0; nPass < 2; ++nPass) {
        CRect rectView;
        GetWindowRect(&rectView);
        CSize delta(rectWanted.Width() - rectView.Width(), rectWanted.Height() - rectView.Height());
        if (bShrinkOnly) {
            // If the view is 400 x 300 and 300 x 350 is wanted, the difference of -100, 50 becomes
            // -100, 0: the frame gets narrower but not taller.
            delta.cx = std::min<LONG>(delta.cx, 0);
            delta.cy = std::min<LONG>(delta.cy, 0);
        }
        if (delta == CSize(0, 0))
            return;
        CRect rectFrame;
        pFrame->GetWindowRect(&rectFrame);
        pFrame->SetWindowPos(nullptr, 0, 0, rectFrame.Width() + delta.cx, rectFrame.Height() + delta.cy,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// ---------------------------------------------------------------------------
// CFormView

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate))
{
}

// Only the pointer is kept, so the name must stay valid until Create has used it.
CFormView::CFormView(LPCSTR lpszTemplateName) : m_lpszTemplateName(lpszTemplateName)
{
}

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext)
{
    m_pCreateContext = pContext;
    BOOL bCreated = AfxCreateDlgWindow(this, m_lpszTemplateName, pParentWnd ? pParentWnd->m_hWnd : nullptr, TRUE);
    m_pCreateContext = nullptr;
    if (!bCreated)
        return FALSE;

    // Measured before the window is moved to rect, while it still has the size the template gave
    // it; this becomes the scroll size below.
    CRect rectForm;
    GetClientRect(&rectForm);
    ::SetWindowLongPtrA(m_hWnd, GWLP_ID, nID);
    if (dwStyle & WS_BORDER)
        ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetScrollSizes(MM_TEXT, rectForm.Size());
    ExecuteDlgInit(m_lpszTemplateName);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return CScrollView::PreTranslateMessage(pMsg);
    // The dialog manager would take the frame's accelerators as keys of the form.
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame; pFrame = pFrame->GetParentFrame()) {
        if (pFrame->PreTranslateMessage(pMsg))
            return TRUE;
    }
    // TRUE means that the dialog manager has already dispatched or used the key, so the caller
    // must not dispatch it again.
    return ::IsDialogMessageA(m_hWnd, pMsg);
}
