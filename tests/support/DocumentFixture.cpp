#include "DocumentFixture.h"
#include "BaseDriverBrowser.h"
#include "resource.h"

namespace {

// Takes the state that update handlers give a command.
class CommandState : public CCmdUI {
public:
    bool enabled = true;
    bool checked = false;
    void Enable(BOOL bOn) override
    {
        enabled = bOn != FALSE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { checked = nCheck != 0; }
    void SetRadio(BOOL bOn) override { checked = bOn != FALSE; }
    void SetText(LPCSTR) override {}
};

} // namespace

void DocumentFixture::SetUp()
{
    profile.Use(app);
    CSingleDocTemplate* pTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CUserInterfaceDoc),
                                                           RUNTIME_CLASS(CMainFrame),
                                                           RUNTIME_CLASS(CUserInterfaceView));
    app.AddDocTemplate(pTemplate);

    // The start-up's order: the document, the frame with its bars and tree
    // maintainer, the view; then the connection; then the view's first update.
    m_pDoc = static_cast<CUserInterfaceDoc*>(pTemplate->CreateNewDocument());
    ASSERT_NE(m_pDoc, nullptr);
    m_pFrame = static_cast<CMainFrame*>(pTemplate->CreateNewFrame(m_pDoc));
    ASSERT_NE(m_pFrame, nullptr);
    POSITION position = m_pDoc->GetFirstViewPosition();
    m_pView = static_cast<CUserInterfaceView*>(m_pDoc->GetNextView(position));
    ASSERT_NE(m_pView, nullptr);

    m_pFramesBrowser = g_pDriverBrowser;
    browser = new RecordingBrowser(m_pFramesBrowser);
    g_pDriverBrowser = browser;

    fake.Server()->AddRef();
    m_pDoc->m_pDriver = fake.Server();
    fake.LogSource()->AddRef();
    m_pDoc->m_pLogSource = fake.LogSource();
    g_pDoc = m_pDoc;
    app.m_pMainWnd = m_pFrame;

    pTemplate->SetDefaultTitle(m_pDoc);
    pTemplate->InitialUpdateFrame(m_pFrame, m_pDoc, TRUE);
    m_pFrame->SetForegroundWindow();
    // A test starts with what the start-up did behind it.
    timeline.Clear();
    fake.ClearCalls();
}

void DocumentFixture::TearDown()
{
    // The frame deletes its own tree maintainer, never the recording one.
    if (g_pDriverBrowser == browser)
        g_pDriverBrowser = m_pFramesBrowser;
    if (m_pDoc)
        m_pDoc->OnCloseDocument();
    delete browser;
    browser = nullptr;
    g_pDoc = nullptr;
    app.m_pMainWnd = nullptr;
    // The main window's end asked the message loop to quit; no loop runs here.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

void DocumentFixture::Command(UINT nID)
{
    m_pFrame->SendMessage(WM_COMMAND, nID, 0);
}

bool DocumentFixture::IsEnabled(UINT nID)
{
    CommandState state;
    state.m_nID = nID;
    state.DoUpdate(m_pFrame, TRUE);
    return state.enabled;
}

bool DocumentFixture::IsChecked(UINT nID)
{
    CommandState state;
    state.m_nID = nID;
    state.DoUpdate(m_pFrame, TRUE);
    return state.checked;
}
