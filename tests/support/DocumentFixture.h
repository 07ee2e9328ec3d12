// The program's document, main frame and form view as its document template
// makes them, connected to the driver server in the test process, with all
// a command or pane test needs around them. The document is connected the
// way the start-up's connection leaves it (the connection dialog itself does
// not run; its own tests run OnNewDocument with a ServerCreationScript). The
// frame shows, so that focus and keys work; the view has had its first
// update. The timeline and the fake's call log start empty after that.
// A test program that uses it links ostrel_appkit and calls
// ostrel_use_program_resources.
//
//   class PaneTest : public DocumentFixture {};
//   TEST_F(PaneTest, RenameGoesAfterTheBoxes)
//   {
//       long channel = fake.AddChannel();                  // in the server before the step
//       Doc().m_pCurChannel->SetId(channel);
//       fake.Next(DriverMethod::SetProperty).Answer(S_FALSE).Code(1, KVB_E_INVALID_VALUE);
//       boxes.Answer(IDOK);
//       Command(ID_MODIFY);                                // as the menu sends it
//       EXPECT_LT(timeline.Last("box"), timeline.First("rename"));
//       EXPECT_TRUE(IsEnabled(ID_ADD_CHANNEL));
//       timers.Fire(Frame(), nTimerId);
//   }
//
// A test that hosts the pane it tests needs none of the view's: with
// Start::FrameOnly the view gets no first update, so it makes no panes (and
// reads no file name, loads no tree and starts no server watch), and View()
// fails the test. The view's first update makes some 600 windows, most of
// the fixture's time under Wine.
//
//   class HostedPaneTest : public DocumentFixture {
//   protected:
//       HostedPaneTest() : DocumentFixture(Start::FrameOnly) {}
//   };
//
// With Share::PerSuite the tests of a suite share the registry sandbox, the
// profile, the fake server, the application, document and frame: the first
// test makes them, the suite's end closes them. Each test still gets its own
// timeline, clock and scripts, an empty call log, and fails for the fake's
// replies that no call took. Its own state in the document is the test's to
// set.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include "Afx.h"
#include "FakeClock.h"
#include "FakeDriverServer.h"
#include "FileDialogScript.h"
#include "shell/MainFrm.h"
#include "MessageBoxScript.h"
#include "ModalDialogScript.h"
#include "PopupMenuScript.h"
#include "RecordingBrowser.h"
#include "RegistrySandbox.h"
#include "ServerCreationScript.h"
#include "TempProfile.h"
#include "Timeline.h"
#include "TimerScript.h"
#include "shell/UserInterfaceApp.h"
#include "core/UserInterfaceDoc.h"
#include "shell/UserInterfaceView.h"

// What the tests of a suite may share.
struct DocumentProgram {
    RegistrySandbox registry;
    TempProfile profile;
    FakeDriverServer fake;
    CUserInterfaceApp app;
    CUserInterfaceDoc* pDoc = nullptr;
    CUserInterfaceView* pView = nullptr;
    CMainFrame* pFrame = nullptr;
    CBaseDriverBrowser* pFramesBrowser = nullptr;
    RecordingBrowser* pBrowser = nullptr;
};

class DocumentFixture : public testing::Test {
public:
    // Closes what the tests of a sharing suite shared.
    static void TearDownTestSuite();

protected:
    enum class Start { ViewPanes, FrameOnly };
    enum class Share { PerTest, PerSuite };
    explicit DocumentFixture(Start start = Start::ViewPanes, Share share = Share::PerTest);

    void SetUp() override;
    // Closes the document, which takes its frame and view along; a test of
    // a sharing suite leaves them to the next.
    void TearDown() override;

    CUserInterfaceDoc& Doc() const { return *m_program.pDoc; }
    CUserInterfaceView& View() const;
    CMainFrame& Frame() const { return *m_program.pFrame; }

    // A command as a menu item or accelerator sends it to the main window.
    void Command(UINT nID);
    // Whether the command's update handlers, along the frame's route, leave it enabled or checked.
    bool IsEnabled(UINT nID);
    bool IsChecked(UINT nID);
    // The templates as a connection reads them from the (sandboxed) registry:
    // the document made here has its template objects still empty.
    void ReadTemplates()
    {
        Doc().ReadChannelDefaults();
        Doc().ReadDeviceDefaults();
        Doc().ReadDataBlockDefaults();
    }

private:
    const Start m_start;
    const Share m_share;
    std::unique_ptr<DocumentProgram> m_own;
    DocumentProgram& m_program;

    static DocumentProgram& ProgramOf(Share share, std::unique_ptr<DocumentProgram>& own);
    static void Close(DocumentProgram& program);
    static std::unique_ptr<DocumentProgram> s_shared;

protected:
    // The outside first, the application last; the parts a suite may share
    // come from its program.
    RegistrySandbox& registry;
    TempProfile& profile;
    Timeline timeline;
    FakeClock clock;
    TimerScript timers;
    MessageBoxScript boxes;
    ModalDialogScript dialogs;
    FileDialogScript files;
    PopupMenuScript menus;
    FakeDriverServer& fake;
    ServerCreationScript creation{ fake };
    // The tree maintainer: it records the renames and passes every call on
    // to the frame's own maintainer, when the frame has made one.
    RecordingBrowser* browser = nullptr;
    // The program's application: its keys, About box and recent files.
    CUserInterfaceApp& app;
};
