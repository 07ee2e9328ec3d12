// The connection dialog: its hidden connection at start-up, the Connect
// and Cancel buttons, what a failed or partial connection leaves in the
// document, the status window's messages and the profile it writes, and
// the network tree.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "AfxOleFilter.h"
#include "DocumentFixture.h"
#include "core/HtmlHelp.h"
#include "core/NetResourceNode.h"
#include "core/OLEServerDlg.h"
#include "core/StatusDlg.h"
#include "ShellTestSupport.h"
#include "shell/UserInterfaceApp.h"
#include "resource.h"

namespace {

// HRESULT form of the Win32 error 0x6BA (1722, the RPC server is unavailable). The literal doesn't
// fit a signed 32-bit value, hence the cast. The test of a refused connection expects the same
// digits in the status text and in the question.
const HRESULT kServerUnavailable = static_cast<HRESULT>(0x800706BA);

// Fixture for the dialog's tests. A test starts with the document connected to the fake server,
// and Disconnect takes it back to the state of start-up. Two of the seams are wrapped for the
// length of a test: one records waits, the other records what the status window says at the moment
// a server is asked for.
class ConnectionTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, so that the hooks saved below are those in force after its
        // set-up. The wrapper of createInstance forwards to the saved one.
        DocumentFixture::SetUp();
        // Any wait of the thread, and what the status window says as the
        // server is being created.
        m_previousSleep = AfxSeams().sleep;
        // The wait is recorded and not carried out, so a test costs no time and can check that the
        // thread never slept.
        AfxSeams().sleep = [this](DWORD dwMilliseconds) { sleeps.push_back(dwMilliseconds); };
        m_previousCreate = AfxSeams().createInstance;
        // The text is read before the call is passed on, because the outcome of the connection
        // later replaces the "Connecting to..." message. The arguments and the result go through
        // unchanged, so the creation script still decides what happens.
        AfxSeams().createInstance = [this](REFCLSID rclsid, DWORD dwClsCtx, COSERVERINFO* pServerInfo, DWORD dwCount,
                                           MULTI_QI* pResults) {
            connecting.push_back(StatusText());
            return m_previousCreate(rclsid, dwClsCtx, pServerInfo, dwCount, pResults);
        };
    }

    void TearDown() override
    {
        // Both hooks hold this fixture's pointer, so they must be out of the seams before the
        // fixture goes. They are put back in the reverse order of SetUp, ahead of the base class.
        AfxSeams().createInstance = m_previousCreate;
        AfxSeams().sleep = m_previousSleep;
        DocumentFixture::TearDown();
    }

    // What the status window shows for its time, and the time after which
    // its timer hides it.
    struct Standing {
        std::string status;
        UINT nMilliseconds;
        // Lets EXPECT_EQ compare text and time in one step, so that a right message shown for a
        // wrong time fails too.
        bool operator==(const Standing& other) const
        {
            return status == other.status && nMilliseconds == other.nMilliseconds;
        }
    };

    // Reads the time from the recorded timer of the status window, without waiting for it. A
    // hidden window is reported as a failure here, but the method still returns its values.
    Standing StandingStatus()
    {
        CStatusDlg& status = *Doc().m_pStatusDlg;
        EXPECT_TRUE(status.IsWindowVisible());
        return { StatusText(), timers.Elapse(status.m_hWnd, CStatusDlg::IDT_HIDE) };
    }

    // The time passes: the window's timer hides it.
    void StatusTimePasses()
    {
        CStatusDlg& status = *Doc().m_pStatusDlg;
        // Fires the timer by hand. It has to be gone afterwards: a timer that kept running would
        // hide a later message before its time.
        timers.Fire(status.m_hWnd, CStatusDlg::IDT_HIDE);
        EXPECT_FALSE(status.IsWindowVisible());
        EXPECT_FALSE(timers.IsRunning(status.m_hWnd, CStatusDlg::IDT_HIDE));
    }

    // Reads the control and not the window's visibility, so the last message can be checked even
    // after the window was hidden.
    std::string StatusText()
    {
        CString text;
        Doc().m_pStatusDlg->GetDlgItemText(IDC_STATUS_TEXT, text);
        return static_cast<LPCSTR>(text);
    }

    // The state of start-up: no server yet.
    void Disconnect()
    {
        // Gives back the document's references before the pointers are cleared. Both pointers must
        // be set, so a second call needs a successful connection in between. The flag and the
        // machine name are cleared as well, since with them the dialog would take the server for
        // connected already.
        Doc().m_pDriver->Release();
        Doc().m_pDriver = nullptr;
        Doc().m_pLogSource->Release();
        Doc().m_pLogSource = nullptr;
        Doc().m_bConnectedLocal = FALSE;
        Doc().m_strConnectedMachine.Empty();
    }

    void Preset(const char* pszCommandLine)
    {
        // The application keeps a bare pointer into this string. It is therefore a member that
        // lives as long as the test, and the pointer is set again after each assignment, which may
        // move the buffer.
        m_commandLine = pszCommandLine;
        app.m_lpCmdLine = &m_commandLine[0];
        app.ParseSwitches();
    }

    int RunDialog()
    {
        // A new dialog for each run, given its document before DoModal, because the decision to
        // connect unseen or to show itself rests on the document's settings. A test that expects
        // the dialog on screen scripts it with dialogs.OnOpen first.
        COLEServerDlg dialog;
        dialog.m_pDoc = &Doc();
        return static_cast<int>(dialog.DoModal());
    }

    std::string Profile(const char* pszKey) { return profile.Read("OLEServerInfo", pszKey); }

    std::vector<DWORD> sleeps;
    std::vector<std::string> connecting;

private:
    decltype(AfxSeamSet::sleep) m_previousSleep;
    decltype(AfxSeamSet::createInstance) m_previousCreate;
    std::string m_commandLine;
};

// Clicks a button of the dialog as the user would.
void Click(CDialog& dialog, UINT nID)
{
    // The message has the form a real button sends: id and BN_CLICKED in wParam, the button's
    // handle in lParam. SendMessage returns after the handler has run, so its effects can be
    // checked on the next line.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(nID)->m_hWnd));
}

// What the user does in the dialog: chooses the local server (no machine)
// or a remote one, leaves "Show this dialog on startup" ticked or not, and
// clicks a button.
std::function<void(CDialog&)> Choose(const char* pszMachine, bool bShowOnStartup, UINT nButton)
{
    // Captured by value, because the script runs later, inside DoModal, when the arguments of
    // Choose are gone. Only the pointer to the machine name is copied, so the text itself must
    // still exist then; the string literals of the tests do.
    return [=](CDialog& dialog) {
        dialog.CheckRadioButton(IDC_USE_LOCAL_SERVER, IDC_USE_REMOTE_SERVER,
                                pszMachine ? IDC_USE_REMOTE_SERVER : IDC_USE_LOCAL_SERVER);
        // Null and empty differ here: null picks the local server and leaves the name's field
        // alone, while "" picks the remote server with an empty name.
        if (pszMachine)
            dialog.SetDlgItemText(IDC_REMOTE_MACHINE, pszMachine);
        dialog.CheckDlgButton(IDC_SHOW_ON_STARTUP, bShowOnStartup ? BST_CHECKED : BST_UNCHECKED);
        // The click comes last, since the handler of the button works with the controls as they
        // stand at that moment.
        Click(dialog, nButton);
    };
}

} // namespace

// A switch of the command line chose the server: the dialog connects to it
// without showing itself, for this run only.
TEST_F(ConnectionTest, APresetServerConnectsWithoutShowingTheDialog)
{
    struct Case {
        const char* pszSwitches;
        const char* pszMachine;    // of the request and of the connection; "" for the local server
        const char* pszConnecting;
    };
    // The second case types the name in small letters and expects capitals everywhere: "/N
    // plc-host" leads to a request, a message and a connected machine of PLC-HOST.
    const Case cases[] = {
        { "/l", "", "Connecting to Local Server..." },
        { "/N plc-host", "PLC-HOST", "Connecting to Remote Server on PLC-HOST..." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszSwitches);
        Disconnect();
        connecting.clear();
        // The script keeps the requests of earlier cases, so each case checks for exactly one more
        // than before.
        size_t nRequests = creation.Requests().size();
        Preset(c.pszSwitches);
        EXPECT_EQ(RunDialog(), IDOK);

        ASSERT_EQ(creation.Requests().size(), nRequests + 1);
        const ServerCreationScript::Request& request = creation.Requests().back();
        EXPECT_EQ(request.machine, c.pszMachine);
        EXPECT_EQ(request.dwClsCtx, static_cast<DWORD>(CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER));
        // The order matters: the driver interface comes first and the log source second, and
        // results come back in the same positions. The test of a refused interface fills its two
        // results by that order.
        EXPECT_EQ(request.interfaces, (std::vector<IID>{ IID_IDriverServer, IID_IDriverLogSource }));
        EXPECT_EQ(connecting, std::vector<std::string>{ c.pszConnecting });
        // The dialog has ended and the program goes on while the status
        // window shows its time.
        EXPECT_TRUE(sleeps.empty());
        EXPECT_EQ(StandingStatus(), (Standing{ "Connection Established", 2000 }));
        StatusTimePasses();

        bool bRemote = c.pszMachine[0] != '\0';
        EXPECT_EQ(Doc().m_pDriver, fake.Server());
        EXPECT_EQ(Doc().m_pLogSource, fake.LogSource());
        EXPECT_EQ(Doc().m_bUseRemote, bRemote);
        EXPECT_EQ(Doc().m_bConnectedLocal, !bRemote);
        EXPECT_EQ(Doc().m_strConnectedMachine, CString(c.pszMachine));
        EXPECT_EQ(AfxOleGetMessageFilter()->GetMessagePendingDelay(), 20000u);
        EXPECT_EQ(Profile("RemoteLocal"), "");
        EXPECT_EQ(Profile("RemoteMachineName"), "");
    }
}

TEST_F(ConnectionTest, WithoutAPresetTheDialogShowsOrConnectsAsTheUserChoseOnStart)
{
    Disconnect();
    Doc().m_bShowOnStartup = FALSE;
    // No dialog is scripted for this run: with the flag off, the connection is made unseen. That
    // also leaves the pointers set which the next Disconnect releases.
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_EQ(creation.Requests().size(), 1u);

    Disconnect();
    Doc().m_bShowOnStartup = TRUE;
    dialogs.OnOpen(IDD_OLE_SERVER, IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    // Still the one request of the first run: the cancelled dialog asked for no server.
    EXPECT_EQ(creation.Requests().size(), 1u);
    EXPECT_EQ(Doc().m_pDriver, nullptr);
}

TEST_F(ConnectionTest, TheDialogOpensWithTheDocumentsSettings)
{
    Disconnect();
    Doc().m_bShowOnStartup = TRUE;
    Doc().m_bUseRemote = TRUE;
    Doc().m_strRemoteMachine = "HALL2";
    dialogs.OnOpen(IDD_OLE_SERVER, IDCANCEL, [](CDialog& dialog) {
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_USE_REMOTE_SERVER));
        EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_USE_LOCAL_SERVER));
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_SHOW_ON_STARTUP));
        CString machine;
        dialog.GetDlgItemText(IDC_REMOTE_MACHINE, machine);
        EXPECT_EQ(machine, CString("HALL2"));
        EXPECT_TRUE(dialog.GetDlgItem(IDC_REMOTE_MACHINE)->IsWindowEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(IDC_NETWORK_TREE)->IsWindowEnabled());
        // The local server disables the name and the tree; the remote one enables them.
        dialog.CheckRadioButton(IDC_USE_LOCAL_SERVER, IDC_USE_REMOTE_SERVER, IDC_USE_LOCAL_SERVER);
        // CheckRadioButton only moves the mark and sends no BN_CLICKED. The click is what makes
        // the dialog enable or disable the name and the tree.
        Click(dialog, IDC_USE_LOCAL_SERVER);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_REMOTE_MACHINE)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_NETWORK_TREE)->IsWindowEnabled());
        dialog.CheckRadioButton(IDC_USE_LOCAL_SERVER, IDC_USE_REMOTE_SERVER, IDC_USE_REMOTE_SERVER);
        Click(dialog, IDC_USE_REMOTE_SERVER);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_REMOTE_MACHINE)->IsWindowEnabled());
        // The network tree starts with its root alone.
        CTreeCtrl* pTree = static_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_NETWORK_TREE));
        HTREEITEM hRoot = pTree->GetRootItem();
        ASSERT_NE(hRoot, nullptr);
        EXPECT_EQ(pTree->GetItemText(hRoot), CString("Network"));
        EXPECT_EQ(pTree->GetNextSiblingItem(hRoot), nullptr);
    });
    EXPECT_EQ(RunDialog(), IDCANCEL);
}

TEST_F(ConnectionTest, ConnectStoresTheChoiceInTheDocumentAndTheProfile)
{
    Disconnect();
    Doc().m_bShowOnStartup = TRUE;
    // The script has -1 where others name a button's result, so the IDOK expected below comes from
    // the dialog's own handling of Connect.
    dialogs.OnOpen(IDD_OLE_SERVER, -1, Choose("HALL2", false, IDC_CONNECT));
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_EQ(creation.Requests().at(0).machine, "HALL2");
    EXPECT_TRUE(Doc().m_bUseRemote);
    EXPECT_EQ(Doc().m_strRemoteMachine, CString("HALL2"));
    EXPECT_FALSE(Doc().m_bShowOnStartup);
    EXPECT_EQ(Doc().m_strConnectedMachine, CString("HALL2"));
    EXPECT_FALSE(Doc().m_bRestoreOnFail);
    EXPECT_EQ(Profile("ShowOnStartup"), "FALSE");
    EXPECT_EQ(Profile("RemoteLocal"), "1");
    EXPECT_EQ(Profile("RemoteMachineName"), "HALL2");
}

// Remote activation is refused (as under Wine, or when the machine is
// gone): the status tells the code, the question offers another server,
// and No leaves the document as it was before Connect.
TEST_F(ConnectionTest, AFailedConnectionAsksForAnotherServerAndRestoresTheSettings)
{
    Disconnect();
    Doc().m_bShowOnStartup = TRUE;
    // The failure and the answer to the question are both queued before the dialog runs, because
    // DoModal returns only after the question was answered.
    creation.FailNext(kServerUnavailable);
    boxes.Answer(IDNO);
    dialogs.OnOpen(IDD_OLE_SERVER, -1, Choose("GONE", false, IDC_CONNECT));
    EXPECT_EQ(RunDialog(), IDCANCEL);

    // The question repeats the code: the status window, which told it, no
    // longer stands in front of it.
    EXPECT_EQ(StatusText(), "Connection Not Established! Error code = 800706ba");
    EXPECT_FALSE(Doc().m_pStatusDlg->IsWindowVisible());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "Connection to the selected server has failed. Error = 800706ba\n"
              "    Do you want to select another server?");
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(Doc().m_pDriver, nullptr);
    // The values from before Connect are back: local server, no name, dialog shown on start-up.
    // The script had chosen the opposite of each, so a setting that was not restored would show.
    EXPECT_FALSE(Doc().m_bUseRemote);
    EXPECT_EQ(Doc().m_strRemoteMachine, CString(""));
    EXPECT_TRUE(Doc().m_bShowOnStartup);
    EXPECT_FALSE(Doc().m_bRestoreOnFail);
    // The profile keeps what Connect wrote.
    EXPECT_EQ(Profile("RemoteMachineName"), "GONE");
    EXPECT_EQ(Profile("ShowOnStartup"), "FALSE");
}

TEST_F(ConnectionTest, YesAfterAFailureShowsTheDialogAgain)
{
    Disconnect();
    // The preset makes the first attempt without a dialog. Only after its failure and the answer
    // Yes does the scripted dialog open, still with the remote server ticked.
    Preset("/N GONE");
    creation.FailNext(kServerUnavailable);
    boxes.Answer(IDYES);
    dialogs.OnOpen(IDD_OLE_SERVER, -1, [](CDialog& dialog) {
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_USE_REMOTE_SERVER));
        dialog.CheckRadioButton(IDC_USE_LOCAL_SERVER, IDC_USE_REMOTE_SERVER, IDC_USE_LOCAL_SERVER);
        Click(dialog, IDC_CONNECT);
    });
    EXPECT_EQ(RunDialog(), IDOK);
    ASSERT_EQ(creation.Requests().size(), 2u);
    EXPECT_EQ(creation.Requests()[1].machine, "");
    EXPECT_TRUE(Doc().m_bConnectedLocal);
}

// A server that refuses IDriverServer but offers a log source: the log
// source goes back, and the earlier connection stays as it was.
TEST_F(ConnectionTest, ARefusedServerInterfaceLeavesTheEarlierConnectionWhole)
{
    FakeDriverServer other;
    // AddRef returns the new count, so one less is the count before the call, and the Release
    // undoes the probe. The same probe at the end shows whether a reference was left behind.
    ULONG nOtherSourceRefs = other.LogSource()->AddRef() - 1;
    other.LogSource()->Release();
    // Replaces the fixture's hook for this test, so neither the creation script nor the record of
    // messages takes part. TearDown puts the saved hook back.
    AfxSeams().createInstance = [&](REFCLSID, DWORD, COSERVERINFO*, DWORD dwCount, MULTI_QI* pResults) {
        EXPECT_EQ(dwCount, 2u);
        pResults[0].hr = E_NOINTERFACE;
        pResults[0].pItf = nullptr;
        // By the rules of COM the receiver gets a reference of its own and has to release it, even
        // if it turns the connection down.
        other.LogSource()->AddRef();
        pResults[1].hr = S_OK;
        pResults[1].pItf = other.LogSource();
        // This is a success code. A caller that looked only at the return value would take the
        // connection as made; the refusal stands in the first result's hr.
        return CO_S_NOTALLINTERFACES;
    };
    Doc().m_bConnectedLocal = TRUE;
    Doc().m_bShowOnStartup = TRUE;
    boxes.Answer(IDNO);
    dialogs.OnOpen(IDD_OLE_SERVER, -1, Choose("HALL2", true, IDC_CONNECT));
    // The answer was No, yet the result is IDOK: the earlier connection still stands. Without one,
    // the same answer ends in IDCANCEL.
    EXPECT_EQ(RunDialog(), IDOK);

    EXPECT_EQ(StatusText(), "Error Connecting to Server");
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(Doc().m_pDriver, fake.Server());
    EXPECT_EQ(Doc().m_pLogSource, fake.LogSource());
    EXPECT_TRUE(Doc().m_bConnectedLocal);
    EXPECT_EQ(Doc().m_strConnectedMachine, CString(""));
    EXPECT_FALSE(Doc().m_bUseRemote);
    ULONG nNow = other.LogSource()->AddRef() - 1;
    other.LogSource()->Release();
    EXPECT_EQ(nNow, nOtherSourceRefs);
}

TEST_F(ConnectionTest, AServerWithoutALogSourceConnectsAndTheEarlierLogSourceStays)
{
    IDriverLogSource* pEarlier = Doc().m_pLogSource;
    // Only the driver is let go. The log source stays in the document, so the test can tell
    // whether a connection that brings none clears the pointer.
    Doc().m_pDriver->Release();
    Doc().m_pDriver = nullptr;
    Doc().m_bShowOnStartup = FALSE;
    creation.WithoutLogSourceNext();
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_EQ(Doc().m_pDriver, fake.Server());
    EXPECT_EQ(Doc().m_pLogSource, pEarlier);
}

TEST_F(ConnectionTest, ConnectToTheServerThatIsConnectedAlreadyMakesNoNewConnection)
{
    struct Case {
        BOOL bRemote;
        const char* pszMachine;
        UINT nShown;
    };
    const Case cases[] = { { FALSE, "", 1500 }, { TRUE, "HALL2", 2000 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszMachine);
        // Makes the document look connected to just the server the script will choose. The
        // interface pointers stay those of the fixture.
        Doc().m_bConnectedLocal = !c.bRemote;
        Doc().m_strConnectedMachine = c.pszMachine;
        dialogs.OnOpen(IDD_OLE_SERVER, -1, Choose(c.bRemote ? c.pszMachine : nullptr, true, IDC_CONNECT));
        EXPECT_EQ(RunDialog(), IDOK);
        EXPECT_EQ(StandingStatus(), (Standing{ "Connection Already Established", c.nShown }));
        StatusTimePasses();
    }
    // Checked once after both cases, as a request made in either of them would still be in the
    // list.
    EXPECT_TRUE(creation.Requests().empty());
}

TEST_F(ConnectionTest, RemoteWithAnEmptyNameAndNoConnectionAttemptsOne)
{
    Disconnect();
    Doc().m_bShowOnStartup = TRUE;
    // After Disconnect the connected machine's name is empty too. Comparing the names alone would
    // find "" equal to "" and report a connection that doesn't exist.
    dialogs.OnOpen(IDD_OLE_SERVER, -1, Choose("", true, IDC_CONNECT));
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_EQ(creation.Requests().size(), 1u);
    EXPECT_NE(StandingStatus().status, "Connection Already Established");
}

TEST_F(ConnectionTest, CancelWhileConnectedKeepsTheConnectionAndWritesOnlyShowOnStartup)
{
    Doc().m_bShowOnStartup = TRUE;
    dialogs.OnOpen(IDD_OLE_SERVER, -1, Choose("HALL2", false, IDCANCEL));
    // Cancel ends in IDOK here because a server is connected; without one it ends in IDCANCEL. The
    // choice of HALL2 is dropped, and only the tick for start-up is taken over.
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_TRUE(creation.Requests().empty());
    EXPECT_EQ(Doc().m_pDriver, fake.Server());
    EXPECT_FALSE(Doc().m_bShowOnStartup);
    EXPECT_TRUE(Doc().m_bSavedShowOnStartup);
    EXPECT_FALSE(Doc().m_bUseRemote);
    EXPECT_EQ(Profile("ShowOnStartup"), "FALSE");
    EXPECT_EQ(Profile("RemoteLocal"), "");
    EXPECT_EQ(Profile("RemoteMachineName"), "");
}

TEST_F(ConnectionTest, HelpOnAControlOpensTheTopicOfItsId)
{
    HelpRequests help;
    dialogs.OnOpen(IDD_OLE_SERVER, IDOK, [&app = app](CDialog& dialog) {
        CWnd* pEdit = dialog.GetDlgItem(IDC_REMOTE_MACHINE);
        // The context id is 0, so the topic can't come from there: it has to be found through the
        // control, whose id and window handle are given.
        HELPINFO info = { sizeof(info), HELPINFO_WINDOW, IDC_REMOTE_MACHINE, pEdit->m_hWnd, 0, { 0, 0 } };
        EXPECT_TRUE(dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)));
    });
    RunDialog();
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].command, static_cast<UINT>(HH_HELP_CONTEXT));
    EXPECT_EQ(help.requests[0].data, static_cast<unsigned long long>(IDC_REMOTE_MACHINE));
    EXPECT_EQ(help.requests[0].file, std::string(app.m_pszHelpFilePath));
}
