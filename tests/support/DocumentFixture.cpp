#include "DocumentFixture.h"
#include "core/BaseDriverBrowser.h"
#include "shell/ProgramDoc.h"
#include "resource.h"
#include <stdexcept>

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

std::unique_ptr<DocumentProgram> DocumentFixture::s_shared;

DocumentProgram& DocumentFixture::ProgramOf(Share share, std::unique_ptr<DocumentProgram>& own)
{
    std::unique_ptr<DocumentProgram>& slot = share == Share::PerSuite ? s_shared : own;
    if (!slot)
        slot = std::make_unique<DocumentProgram>();
    return *slot;
}

DocumentFixture::DocumentFixture(Start start, Share share)
    : m_start(start),
      m_share(share),
      m_program(ProgramOf(share, m_own)),
      registry(m_program.registry),
      profile(m_program.profile),
      fake(m_program.fake),
      app(m_program.app)
{
}

void DocumentFixture::SetUp()
{
    DocumentProgram& p = m_program;
    if (p.pDoc) {
        // An earlier test of the suite made them: this one starts as it would.
        browser = p.pBrowser;
        fake.SetServerGone(false);
        fake.LockConfiguration(false);
        fake.ClearCalls();
        timeline.Clear();
        return;
    }
    profile.Use(app);
    CSingleDocTemplate* pTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CProgramDoc),
                                                           RUNTIME_CLASS(CMainFrame),
                                                           RUNTIME_CLASS(CUserInterfaceView));
    app.AddDocTemplate(pTemplate);

    // The start-up's order: the document, the frame with its bars and tree
    // maintainer, the view; then the connection; then the view's first update.
    p.pDoc = static_cast<CUserInterfaceDoc*>(pTemplate->CreateNewDocument());
    ASSERT_NE(p.pDoc, nullptr);
    p.pFrame = static_cast<CMainFrame*>(pTemplate->CreateNewFrame(p.pDoc));
    ASSERT_NE(p.pFrame, nullptr);
    POSITION position = p.pDoc->GetFirstViewPosition();
    p.pView = static_cast<CUserInterfaceView*>(p.pDoc->GetNextView(position));
    ASSERT_NE(p.pView, nullptr);

    p.pFramesBrowser = g_pDriverBrowser;
    p.pBrowser = new RecordingBrowser(p.pFramesBrowser);
    browser = p.pBrowser;
    g_pDriverBrowser = browser;

    fake.Server()->AddRef();
    p.pDoc->m_pDriver = fake.Server();
    fake.LogSource()->AddRef();
    p.pDoc->m_pLogSource = fake.LogSource();
    g_pDoc = p.pDoc;
    app.m_pMainWnd = p.pFrame;

    pTemplate->SetDefaultTitle(p.pDoc);
    if (m_start == Start::ViewPanes) {
        pTemplate->InitialUpdateFrame(p.pFrame, p.pDoc, TRUE);
    } else {
        // The view becomes the active one, the caption and the status bar
        // are set, and the frame shows; the view's first update stays out.
        pTemplate->InitialUpdateFrame(p.pFrame, p.pDoc, FALSE);
        p.pFrame->ActivateFrame();
    }
    p.pFrame->SetForegroundWindow();
    // A test starts with what the start-up did behind it.
    timeline.Clear();
    fake.ClearCalls();
}

void DocumentFixture::TearDown()
{
    if (m_share == Share::PerSuite) {
        // What one test scripted and no call took must not answer the next.
        fake.DropReplies();
        return;
    }
    Close(m_program);
}

void DocumentFixture::TearDownTestSuite()
{
    if (!s_shared)
        return;
    Close(*s_shared);
    s_shared.reset();
}

void DocumentFixture::Close(DocumentProgram& p)
{
    // The frame deletes its own tree maintainer, never the recording one.
    if (g_pDriverBrowser == p.pBrowser)
        g_pDriverBrowser = p.pFramesBrowser;
    if (p.pDoc)
        p.pDoc->OnCloseDocument();
    p.pDoc = nullptr;
    p.pFrame = nullptr;
    p.pView = nullptr;
    delete p.pBrowser;
    p.pBrowser = nullptr;
    g_pDoc = nullptr;
    p.app.m_pMainWnd = nullptr;
    // The main window's end asked the message loop to quit; no loop runs here.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

CUserInterfaceView& DocumentFixture::View() const
{
    if (m_start == Start::FrameOnly) {
        ADD_FAILURE() << "View() of a fixture started with Start::FrameOnly: its view has had no first update "
                         "and has no panes; start the fixture with Start::ViewPanes";
        throw std::logic_error("View() without the view's first update");
    }
    return *m_program.pView;
}

void DocumentFixture::Command(UINT nID)
{
    Frame().SendMessage(WM_COMMAND, nID, 0);
}

bool DocumentFixture::IsEnabled(UINT nID)
{
    CommandState state;
    state.m_nID = nID;
    state.DoUpdate(&Frame(), TRUE);
    return state.enabled;
}

bool DocumentFixture::IsChecked(UINT nID)
{
    CommandState state;
    state.m_nID = nID;
    state.DoUpdate(&Frame(), TRUE);
    return state.checked;
}
