/*
 * Starts the test application with an empty command line and takes it down again. SetUp resets the
 * shared log and the refuse flag before the template makes a document, then fetches the frame,
 * document and view. Closing clears these pointers, so TearDown may follow a test that closed the
 * document itself.
 */
#include "DocViewFixture.h"

void DocViewTest::SetUp()
{
    TestLog().clear();
    CTestDoc::s_bRefuseNew = FALSE;
    m_app.AddTestTemplate();
    CCommandLineInfo cmdInfo;
    ASSERT_TRUE(m_app.ProcessShellCommand(cmdInfo));
    m_pFrame = static_cast<CTestFrame*>(m_app.m_pMainWnd);
    ASSERT_TRUE(m_pFrame && m_pFrame->IsKindOf(RUNTIME_CLASS(CTestFrame)));
    m_pDoc = static_cast<CTestDoc*>(m_pFrame->GetActiveDocument());
    m_pView = static_cast<CTestView*>(m_pFrame->GetActiveView());
    ASSERT_TRUE(m_pDoc && m_pView);
}

void DocViewTest::TearDown()
{
    CloseDocument();
}

void DocViewTest::CloseDocument()
{
    if (m_pDoc)
        m_pDoc->OnCloseDocument();
    m_pDoc = nullptr;
    m_pFrame = nullptr;
    m_pView = nullptr;
    // A quit left in the thread's queue would end the message loop of a later test.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

void DocViewTest::Idle()
{
    m_app.OnIdle(0);
}

CRect DocViewTest::ClientRect() const
{
    CRect rect;
    m_pFrame->GetClientRect(&rect);
    return rect;
}

CRect DocViewTest::RectInFrame(const CWnd& wnd) const
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    m_pFrame->ScreenToClient(&rect);
    return rect;
}
