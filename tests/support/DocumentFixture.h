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
#pragma once
#include <gtest/gtest.h>
#include "Afx.h"
#include "FakeClock.h"
#include "FakeDriverServer.h"
#include "FileDialogScript.h"
#include "MainFrm.h"
#include "MessageBoxScript.h"
#include "ModalDialogScript.h"
#include "PopupMenuScript.h"
#include "RecordingBrowser.h"
#include "RegistrySandbox.h"
#include "ServerCreationScript.h"
#include "TempProfile.h"
#include "Timeline.h"
#include "TimerScript.h"
#include "UserInterfaceApp.h"
#include "UserInterfaceDoc.h"
#include "UserInterfaceView.h"

class DocumentFixture : public testing::Test {
protected:
    void SetUp() override;
    // Closes the document, which takes its frame and view along.
    void TearDown() override;

    CUserInterfaceDoc& Doc() const { return *m_pDoc; }
    CUserInterfaceView& View() const { return *m_pView; }
    CMainFrame& Frame() const { return *m_pFrame; }

    // A command as a menu item or accelerator sends it to the main window.
    void Command(UINT nID);
    // Whether the command's update handlers, along the frame's route, leave it enabled or checked.
    bool IsEnabled(UINT nID);
    bool IsChecked(UINT nID);
    // The templates as a connection reads them from the (sandboxed) registry:
    // the document made here has its template objects still empty.
    void ReadTemplates()
    {
        m_pDoc->ReadChannelDefaults();
        m_pDoc->ReadDeviceDefaults();
        m_pDoc->ReadDataBlockDefaults();
    }

    // In the order they are made: the outside first, the application last.
    RegistrySandbox registry;
    TempProfile profile;
    Timeline timeline;
    FakeClock clock;
    TimerScript timers;
    MessageBoxScript boxes;
    ModalDialogScript dialogs;
    FileDialogScript files;
    PopupMenuScript menus;
    FakeDriverServer fake;
    ServerCreationScript creation{ fake };
    // The tree maintainer: it records the renames and passes every call on
    // to the frame's own maintainer, when the frame has made one.
    RecordingBrowser* browser = nullptr;
    // The program's application: its keys, About box and recent files.
    CUserInterfaceApp app;

private:
    CUserInterfaceDoc* m_pDoc = nullptr;
    CUserInterfaceView* m_pView = nullptr;
    CMainFrame* m_pFrame = nullptr;
    CBaseDriverBrowser* m_pFramesBrowser = nullptr;
};
