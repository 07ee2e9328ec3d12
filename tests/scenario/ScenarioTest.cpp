// A user's work from start to end on the real program and the stand-in
// driver server, each in its own process on the test display, driven only
// through their windows. Each test is one step of the work and builds on
// the steps before it; a step that fails saves a picture of the screen
// beside the build's programs (scenario-shots\<step>.bmp), and the steps
// after it are skipped.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "ProgramSession.h"
#include "ScreenShot.h"
#include "TestPaths.h"
#include "resource.h"

namespace {

// The framework's file and window commands.
const UINT kFileNew = 0xE100;
const UINT kFileOpen = 0xE101;
const UINT kFileSaveAs = 0xE104;

// The refresh rate before and after the Setup step.
const DWORD kFirstRefreshRate = 1000;
// It must differ from the first rate, or Step 8 could not tell a rate that was written from the
// default.
const DWORD kSetupRefreshRate = 500;

// WaitForBox looks for these texts as parts of a box's text, so they must match the program's
// wording to the letter but need not be the whole message.
const char kRefused[] = "Another object at the same level already has this name.";
const char kSaveQuestion[] = "The I/O Driver Configuration has been modified but not saved.";
// The monitor's save and its load both open a dialog with this caption.
const char kWatchFileDialog[] = "Select Data Monitor Var Table File Dialog";
const char kServerGone[] = "The RARIRU server background process is unavailable!";

// Selects the add command and the pane fields of an object through ControlsOf.
enum class Kind { Channel, Device, DataBlock };

// One object of the configuration the user builds: its place in the tree
// (parent path), its name and the values typed into its pane.
struct PlannedObject {
    Kind kind;
    std::vector<std::string> parent;
    std::string name;
    std::string description;
    // The channel's communication way as its list shows it; empty: the
    // server's default stays.
    std::string way;
    // A field of the way's first page and the text typed into it; none: 0.
    int nPageField;
    std::string pageText;
};

// The order counts: each parent stands before its children, as Build adds an object under an item
// that must exist already. The last entry is also the one OpenConfiguration waits for. Later steps
// use these names and values, so a change here reaches them too.
const std::vector<PlannedObject>& Plan()
{
    static const std::vector<PlannedObject> plan = {
        { Kind::Channel, {}, "LineNorth", "Press hall", "", IDC_TCP_TIMEOUT, "2500" },
        { Kind::Channel, {}, "LineSouth", "Oven hall", "MPI/PB NetLink", IDC_NL_TCP_PORT, "1100" },
        { Kind::Device, { "LineNorth" }, "Press1", "Main press", "", 0, "" },
        { Kind::Device, { "LineNorth" }, "Press2", "Spare press", "", 0, "" },
        { Kind::Device, { "LineSouth" }, "Oven1", "Tunnel oven", "", 0, "" },
        { Kind::DataBlock, { "LineNorth", "Press1" }, "Coils", "Coil states", "", 0, "" },
        { Kind::DataBlock, { "LineNorth", "Press1" }, "Temps", "Temperatures", "", 0, "" },
        { Kind::DataBlock, { "LineNorth", "Press2" }, "Counts", "Part counters", "", 0, "" },
        { Kind::DataBlock, { "LineSouth", "Oven1" }, "Heat", "Zone heat", "", 0, "" },
        { Kind::DataBlock, { "LineSouth", "Oven1" }, "Fan", "Fan speeds", "", 0, "" },
    };
    return plan;
}

// The command that adds an object of a kind and the two pane fields that each kind has, so that
// Build and ExpectPlannedValues need no case of their own for the kinds.
struct KindControls {
    UINT nAdd;
    int nName;
    int nDescription;
};

KindControls ControlsOf(Kind kind)
{
    switch (kind) {
    case Kind::Channel:
        return { ID_ADD_CHANNEL, IDC_CHANNEL_NAME, IDC_CHANNEL_DESCRIPTION };
    case Kind::Device:
        return { ID_ADD_DEVICE, IDC_DEV_NAME, IDC_DEV_DESCRIPTION };
    // The data block is the default, so that each path through the switch returns a value.
    default:
        return { ID_ADD_DATABLOCK, IDC_DB_NAME, IDC_DB_DESCRIPTION };
    }
}

// The path as ProgramSession takes it, below the root: the block Coils gives LineNorth, Press1,
// Coils.
std::vector<std::string> PathOf(const PlannedObject& object)
{
    std::vector<std::string> path = object.parent;
    path.push_back(object.name);
    return path;
}

// Makes one readable text for messages: LineNorth, Press1 and Coils become
// "LineNorth/Press1/Coils". An empty path gives an empty text.
std::string Joined(const std::vector<std::string>& path)
{
    std::string text;
    for (const std::string& part : path)
        text += (text.empty() ? "" : "/") + part;
    return text;
}

// The folder of the scenario's files in the test's prefix, made empty.
std::string FreshFolder()
{
    char temp[MAX_PATH] = {};
    // The path comes back with a backslash at its end, so the folder name follows directly.
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "ostrel-scenario";
    // The call fails when the folder is there from an earlier run, which does no harm.
    CreateDirectoryA(folder.c_str(), nullptr);
    // Only the files named here are removed, so a step that writes a new one must add it. A csv
    // left from an earlier run would end Step 4's wait for that file before the program had
    // written it.
    for (const char* name : { "scenario.KVB", "scenario.csv", "scenario.dmt", "typed.KVB" })
        DeleteFileA((folder + "\\" + name).c_str());
    return folder;
}

// A file that does not exist gives an empty text, so a step can poll with this before the program
// has written anything. Binary mode keeps the line ends as they are in the file.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The framework makes a new fixture object for each test, so what the steps share is static: the
// session, the folder and the name of the step that failed. The steps need the order in which they
// are defined, since each one finds the tree, the files and the mode that the steps before it
// left.
class Scenario : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_failedStep.clear();
        s_folder = FreshFolder();
        // Both are forgotten before a process starts, so that the server and the program begin on
        // their own defaults: Step 3 expects the server's retries and Step 8 the first refresh
        // rate.
        ProgramSession::ForgetRefreshRate();
        ProgramSession::ForgetTemplates();
        // The session exists even when the start fails, so that its destructor can end whatever
        // did start.
        s_session.reset(new ProgramSession);
        if (!ProgramSession::RegisterServer())
            s_failedStep = "registering the server";
        else if (!s_session->StartServer())
            s_failedStep = "starting the server";
        else if (!s_session->StartProgram())
            s_failedStep = "starting the program with /L";
        // Every step skipped would pass the run: a start that fails fails it.
        if (!s_failedStep.empty()) {
            ADD_FAILURE() << "The work stopped at the step \"" << s_failedStep << "\"";
            SaveShot("start");
        }
    }

    // The templates stay out of the way of the programs that come next.
    static void TearDownTestSuite()
    {
        // The session's destructor ends the program and the server, so the template keys are
        // removed only after both.
        s_session.reset();
        ProgramSession::ForgetTemplates();
    }

    void SetUp() override
    {
        // A skip in SetUp keeps the body of the test from running.
        if (!s_failedStep.empty())
            GTEST_SKIP() << "The work stopped at the step \"" << s_failedStep << "\"";
    }

    void TearDown() override
    {
        // HasFailure counts a failed EXPECT as well as an ASSERT, so either stops the steps that
        // follow. A skipped step has no failure and leaves the name of the first failed one in
        // place.
        if (!HasFailure())
            return;
        // The test's name serves twice: in the skip message of the later steps and as the
        // picture's file name.
        s_failedStep = testing::UnitTest::GetInstance()->current_test_info()->name();
        SaveShot(s_failedStep);
    }

    // Static because SetUpTestSuite calls it before there is a fixture object. A picture that
    // cannot be saved is passed over in silence, since the failure itself is reported already.
    static void SaveShot(const std::string& name)
    {
        std::string folder = BinDir() + "\\..\\scenario-shots";
        CreateDirectoryA(folder.c_str(), nullptr);
        std::string path = folder + "\\" + name + ".bmp";
        if (SaveScreenShot(path))
            std::printf("The screen at the failure: %s\n", path.c_str());
    }

    // These need no null check in a step: SetUp lets one run only after StartProgram has
    // succeeded, and that is what creates the user and the frame.
    ProgramSession& Session() { return *s_session; }
    OutsideUser& User() { return s_session->User(); }
    HWND Frame() { return s_session->Frame(); }

    // Types the text into the field and leaves it with Tab, which writes it
    // to the server.
    testing::AssertionResult Enter(int nField, const std::string& text)
    {
        // Looks in the main window only, so the fields of dialogs are typed into without this
        // helper.
        HWND hField = Session().Field(nField);
        if (!hField)
            return testing::AssertionFailure() << "no field " << nField << " on show";
        if (!User().TypeInto(hField, text))
            return testing::AssertionFailure() << "field " << nField << " shows \"" << WindowText(hField)
                                               << "\" after typing \"" << text << "\"";
        User().PressKey(VK_TAB);
        // Waiting until the focus has left keeps the next keys out of this field. It does not show
        // that the server took the value; the callers check that by the tree or by reading back.
        if (!WaitUntil([&] { return User().Focus() != hField; }, User().Patience()))
            return testing::AssertionFailure() << "Tab did not leave field " << nField;
        return testing::AssertionSuccess();
    }

    // Adds an object of the kind under the parent; the program selects it
    // and shows its pane. Its path with the name the server gave it.
    std::vector<std::string> AddUnder(const std::vector<std::string>& parent, Kind kind)
    {
        // Starts as the parent's path, and this is what comes back when no item appears. The
        // function returns a value, so it cannot use ASSERT, and callers must check HasFailure.
        std::vector<std::string> added = parent;
        EXPECT_TRUE(Session().Select(parent)) << "the parent";
        // The count before the command is what shows a new item: with 2 devices under the parent,
        // the wait ends at 3.
        size_t nBefore = User().TreeChildren(Session().Tree(), Session().Item(parent)).size();
        User().Command(Frame(), ControlsOf(kind).nAdd);
        if (!WaitUntil([&] {
                // The parent is looked up again at each poll, so that no old handle is used if the
                // tree refills the level.
                return User().TreeChildren(Session().Tree(), Session().Item(parent)).size() == nBefore + 1;
            }, User().Patience())) {
            ADD_FAILURE() << "no new item";
            return added;
        }
        // The new object is taken to be the last child of its parent.
        HTREEITEM hAdded = User().TreeChildren(Session().Tree(), Session().Item(parent)).back();
        added.push_back(User().TreeItemText(Session().Tree(), hAdded));
        EXPECT_TRUE(WaitUntil([&] { return User().TreeSelection(Session().Tree()) == hAdded; }, User().Patience()))
            << "the new object is not selected";
        // The selection can move before the pane is filled, so typing may start only when the name
        // field shows the new object's name.
        EXPECT_TRUE(User().WaitForText(Session().Field(ControlsOf(kind).nName), added.back()));
        return added;
    }

    // Adds the object under its parent and, at once, names it and types its
    // values.
    void Build(const PlannedObject& object)
    {
        // Puts the object's path into each failure message below, as the same lines run for ten
        // objects.
        SCOPED_TRACE("building " + Joined(PathOf(object)));
        KindControls controls = ControlsOf(object.kind);
        // The returned path holds the name the server gave, which is dropped here because the next
        // step replaces it with the planned one.
        AddUnder(object.parent, object.kind);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(Enter(controls.nName, object.name));
        // The tree shows the new name only once the server has taken it, so this confirms the
        // rename before more values are typed.
        ASSERT_TRUE(WaitUntil([&] { return Session().Item(PathOf(object)) != nullptr; }, User().Patience()))
            << "the tree does not show the new name";
        ASSERT_TRUE(Enter(controls.nDescription, object.description));
        // The way is chosen before the page field is filled, because the page belongs to the way:
        // the port field of LineSouth is on the page of "MPI/PB NetLink".
        if (!object.way.empty()) {
            HWND hWay = Session().Field(IDC_COMMWAY);
            ASSERT_NE(hWay, nullptr);
            ASSERT_TRUE(User().ChooseInList(hWay, object.way));
        }
        if (object.nPageField) {
            ASSERT_TRUE(Enter(object.nPageField, object.pageText));
        }
    }

    // Every planned value read back from the panes.
    void ExpectPlannedValues()
    {
        // A failed EXPECT lets the loop go on, so one run names each wrong value. A failed ASSERT
        // leaves only this function, so callers that have more to do check HasFatalFailure.
        for (const PlannedObject& object : Plan()) {
            SCOPED_TRACE("reading back " + Joined(PathOf(object)));
            KindControls controls = ControlsOf(object.kind);
            ASSERT_TRUE(Session().Select(PathOf(object)));
            // The pane fills some time after the selection, so the name is waited for first.
            EXPECT_TRUE(User().WaitForText(Session().Field(controls.nName), object.name));
            EXPECT_TRUE(User().WaitForText(Session().Field(controls.nDescription), object.description))
                << Session().FieldText(controls.nDescription);
            // An empty way was not chosen by Build, so there is no planned text to compare. The
            // way is compared without a wait, since the name and the description were waited for
            // before it.
            if (!object.way.empty()) {
                EXPECT_EQ(Session().FieldText(IDC_COMMWAY), object.way);
            }
            if (object.nPageField) {
                EXPECT_TRUE(User().WaitForText(Session().Field(object.nPageField), object.pageText))
                    << Session().FieldText(object.nPageField);
            }
        }
    }

    // The path in the file dialog of the command, then the tree rebuilt by
    // the server-watch tick that sees the new configuration.
    void FileCommand(UINT nCommand, const char* pszCaption, const std::string& path)
    {
        // Ends when the dialog has gone, which may be before the file is read or written. The
        // callers wait for the result: a caption, a file or the tree.
        User().Command(Frame(), nCommand);
        ASSERT_TRUE(Session().AnswerFileDialog(pszCaption, path)) << pszCaption;
    }

    void NewConfiguration()
    {
        // No question about unsaved changes is answered here, so it is called right after a save,
        // as in Step 4.
        User().Command(Frame(), kFileNew);
        ASSERT_TRUE(WaitUntil([&] {
            HWND hTree = Session().Tree();
            return User().TreeChildren(hTree, User().TreeRoot(hTree)).empty();
        }, User().Patience())) << "the tree still shows channels after New";
    }

    void OpenConfiguration(const std::string& path)
    {
        FileCommand(kFileOpen, "Open", path);
        // The root is waited for first, since Item below clicks the buttons of closed items and
        // would disturb a tree that is still opening.
        ASSERT_TRUE(Session().WaitForOpenedTree()) << "the tree does not show the opened root";
        // The last planned object is LineSouth/Oven1/Fan; finding it means that its channel and
        // its device are there too.
        ASSERT_TRUE(WaitUntil([&] { return Session().Item(PathOf(Plan().back())) != nullptr; }, User().Patience()))
            << "the tree does not show the opened configuration";
    }

    // The data monitor of the block on show.
    HWND OpenMonitor()
    {
        // Null stands for a missing button as well as for a dialog that did not come.
        HWND hButton = Session().Field(IDC_DB_MONITOR);
        if (!hButton)
            return nullptr;
        User().Click(hButton);
        return Session().WaitForDialogWith(IDC_MONITOR_TREE);
    }

    void CloseMonitor(HWND hMonitor)
    {
        // The monitor asks to keep a changed watch list, and this does not answer that question.
        // The list must be saved or unchanged when it is called.
        User().Click(GetDlgItem(hMonitor, IDC_MONITOR_EXIT));
        ASSERT_TRUE(User().WaitUntilGone([hMonitor](HWND hWnd) { return hWnd == hMonitor; }))
            << "the monitor stays open";
    }

    // Each variable shows a value, and later another one.
    void ExpectValuesChanging(HWND hMonitor, const std::vector<std::string>& addresses)
    {
        HWND hTree = OutsideUser::FindControl(hMonitor, IDC_MONITOR_TREE);
        std::vector<HTREEITEM> rows;
        // The row handles are taken once, so the rows must exist before the call and stay in place
        // during it.
        for (const std::string& address : addresses)
            rows.push_back(Session().WatchRow(hMonitor, address));
        // Reads the value column of the rows in the order of the addresses, so that two results
        // can be compared by index.
        auto values = [&] {
            std::vector<std::string> texts;
            for (HTREEITEM hRow : rows)
                texts.push_back(User().TreeCellText(hTree, hRow, 1));
            return texts;
        };
        std::vector<std::string> first;
        // The starting values come from one read in which no cell was empty; a read with a gap is
        // thrown away and taken again.
        ASSERT_TRUE(WaitUntil([&] {
            first = values();
            for (const std::string& text : first) {
                if (text.empty())
                    return false;
            }
            return true;
        }, User().Patience())) << "a variable shows no value";
        std::vector<std::string> now;
        // One single read must differ from the first in each row. With 5, 1, 0 at first, a read of
        // 6, 1, 1 is not enough because the second value is the same; 7, 2, 1 ends the wait.
        EXPECT_TRUE(WaitUntil([&] {
            now = values();
            for (size_t i = 0; i < now.size(); ++i) {
                if (now[i] == first[i])
                    return false;
            }
            return true;
        }, User().Patience())) << "the values stay: " << Joined(first);
    }

    // Made in SetUpTestSuite and reset in TearDownTestSuite, so one program and its server serve
    // the steps.
    static std::unique_ptr<ProgramSession> s_session;
    // Empty while the work goes on; once set, it makes SetUp skip each later step.
    static std::string s_failedStep;
    static std::string s_folder;
};

std::unique_ptr<ProgramSession> Scenario::s_session;
std::string Scenario::s_failedStep;
std::string Scenario::s_folder;

} // namespace

TEST_F(Scenario, Step1_BuildTwoChannelsThreeDevicesFiveBlocksAndMeetARefusal)
{
    HWND hTree = Session().Tree();
    ASSERT_TRUE(User().TreeChildren(hTree, User().TreeRoot(hTree)).empty()) << "the server starts empty";
    // The user starts in the tree of the active main window.
    EXPECT_TRUE(User().WaitForFocus(hTree)) << "the focus is in " << WindowClass(User().Focus());
    GUITHREADINFO gui = {};
    // The call fails unless the structure's size is filled in first.
    gui.cbSize = sizeof(gui);
    EXPECT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(Frame(), nullptr), &gui) && gui.hwndActive == Frame());
    for (const PlannedObject& object : Plan()) {
        Build(object);
        // A fatal failure inside Build returns only from Build, so the loop has to be stopped
        // here.
        ASSERT_FALSE(HasFatalFailure());
    }

    // A second device of the same name: the server refuses it, the box
    // shows the driver's text and the field goes back.
    ASSERT_TRUE(Session().Select({ "LineNorth", "Press2" }));
    HWND hName = Session().Field(IDC_DEV_NAME);
    // Typed without Enter, because Tab is expected to bring up a box here and not just move the
    // focus.
    ASSERT_TRUE(User().TypeInto(hName, "Press1"));
    User().PressKey(VK_TAB);
    HWND hBox = Session().WaitForBox(kRefused);
    ASSERT_NE(hBox, nullptr) << "no box with the driver's text";
    User().Click(GetDlgItem(hBox, IDOK));
    // The refused name must disappear from the field as well as from the tree, which the next
    // check looks at.
    EXPECT_TRUE(User().WaitForText(hName, "Press2")) << WindowText(hName);
    EXPECT_NE(Session().Item({ "LineNorth", "Press2" }), nullptr);
}

// Values typed and not left with Tab: a name left by a click on another
// tree item reaches its own object, and the clicked one keeps its name; a
// value saved with Ctrl+S from its field is in the saved file.
TEST_F(Scenario, Step2_TypedValuesReachTheirObjectsWithoutTab)
{
    // A block of another device clicked: that device stays as it was.
    const std::vector<std::string> heat = { "LineSouth", "Oven1", "Heat" };
    // The second turn gives the device its old name back, so that Step 4 still finds Press2 as
    // planned.
    for (const auto& names : { std::make_pair("Press2", "Press9"), std::make_pair("Press9", "Press2") }) {
        SCOPED_TRACE(std::string(names.first) + " to " + names.second);
        ASSERT_TRUE(Session().Select({ "LineNorth", names.first }));
        ASSERT_TRUE(User().TypeInto(Session().Field(IDC_DEV_NAME), names.second));
        // The click is the only thing that leaves the name field; no Tab is sent. The clicked
        // block lies under another channel, so the typed name would show up on Oven1 if it were
        // written to the newly selected device.
        ASSERT_TRUE(User().ClickTreeItem(Session().Tree(), Session().Item(heat))) << "the click did not select";
        EXPECT_TRUE(User().WaitForText(Session().Field(IDC_DB_NAME), "Heat"));
        EXPECT_TRUE(WaitUntil([&] { return Session().Item({ "LineNorth", names.second }) != nullptr; },
                              User().Patience()))
            << "the device does not show its new name";
        EXPECT_NE(Session().Item(heat), nullptr) << "the clicked block's device was renamed";
    }

    // The configuration has no file yet: the save asks for its name.
    const std::string typed = s_folder + "\\typed.KVB";
    ASSERT_TRUE(Session().Select({ "LineNorth", "Press1" }));
    // This delay is not among the planned values, so it can stay changed without disturbing the
    // later read-back.
    ASSERT_TRUE(User().TypeInto(Session().Field(IDC_DEV_PRIMARY_DELAY), "4321"));
    // The focus is still in the delay field when the shortcut comes, so the save has to collect
    // the typed value itself.
    User().PressKeyWith(VK_CONTROL, 'S');
    ASSERT_TRUE(Session().AnswerFileDialog("Save As", typed));
    // The file is polled because the dialog can be gone before the text is written. The
    // configuration now belongs to typed.KVB until Step 4 saves it under another name.
    EXPECT_TRUE(WaitUntil([&] { return FileText(typed).find("PrimaryDelay=4321") != std::string::npos; },
                          User().Patience()))
        << FileText(typed);
}

// What the panes cannot take gets one word and is put back, and the click
// that left it goes on: an emptied number field, a typed drop-down text that
// is no entry of the list. Collapsing the branch of the selected device
// takes the pane along to the channel.
TEST_F(Scenario, Step2b_ARefusedEntryStopsNoClickAndTheCollapsedBranchTakesThePane)
{
    const std::vector<std::string> north = { "LineNorth" };
    const std::vector<std::string> south = { "LineSouth" };
    const std::vector<std::string> press1 = { "LineNorth", "Press1" };
    HWND hTree = Session().Tree();
    auto expectFocusInSight = [&] {
        // No focus at the moment of the look is accepted; only a focus in a hidden window fails.
        HWND hFocus = User().Focus();
        EXPECT_TRUE(!hFocus || IsWindowVisible(hFocus)) << "the focus is in a hidden " << WindowClass(hFocus);
    };
    // Both entries are fields of LineNorth. The kept texts are what the pane must show again: the
    // planned timeout, and the way of a channel for which the plan chose none.
    const struct {
        const char* name;
        int nField;
        const char* typed;
        const char* message;
        const char* kept;
    } entries[] = {
        { "an emptied timeout", IDC_TCP_TIMEOUT, "", "Timeout: Enter a whole number.", "2500" },
        { "a way that is no entry", IDC_COMMWAY, "Modem", "Primary: \"Modem\" is not in the list.", "S7 TCP/IP" },
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(Session().Select(north));
        HWND hField = Session().Field(entry.nField);
        ASSERT_NE(hField, nullptr);
        // A combo box holds its text in an edit child, while a plain edit field has no such child
        // and takes the text itself.
        HWND hEdit = FindWindowExA(hField, nullptr, "Edit", nullptr);
        ASSERT_TRUE(User().TypeInto(hEdit ? hEdit : hField, entry.typed));
        // The box comes between the press and the selection, so the selection is not checked here
        // but waited for once the box is answered.
        ASSERT_TRUE(User().PressTreeItem(hTree, Session().Item(south)));
        HWND hBox = Session().WaitForBox(entry.message);
        ASSERT_NE(hBox, nullptr) << "no box that names the field";
        User().Click(GetDlgItem(hBox, IDOK));
        ASSERT_TRUE(User().WaitUntilGone([hBox](HWND hWnd) { return hWnd == hBox; }));
        // Answering the box must not swallow the click: the selection still has to arrive at
        // LineSouth.
        EXPECT_TRUE(WaitUntil([&] { return User().TreeSelection(hTree) == Session().Item(south); }, User().Patience()))
            << "the click did not go on";
        EXPECT_TRUE(User().WaitForText(Session().Field(IDC_CHANNEL_NAME), "LineSouth"));
        expectFocusInSight();
        // No second box: the next click selects at once.
        ASSERT_TRUE(User().ClickTreeItem(hTree, Session().Item(north)));
        // Back on LineNorth, the pane must show the value from before the refused entry.
        EXPECT_TRUE(User().WaitForText(Session().Field(entry.nField), entry.kept)) << Session().FieldText(entry.nField);
        EXPECT_EQ(User().FindTopWindow(IsDialogBox), nullptr) << "a box came again";
    }

    ASSERT_TRUE(Session().Select(press1));
    ASSERT_TRUE(User().WaitForText(Session().Field(IDC_DEV_NAME), "Press1"));
    HTREEITEM hNorth = Session().Item(north);
    // The branch is open because its child is selected, so a click on its button closes it.
    ASSERT_TRUE(User().ClickTreeButton(hTree, hNorth));
    ASSERT_TRUE(WaitUntil([&] { return !(User().TreeItemState(hTree, hNorth) & TVIS_EXPANDED); }, User().Patience()))
        << "the branch stays open";
    // When a collapse hides the selected item, the tree view selects the item that was collapsed,
    // and the pane has to follow from Press1 to LineNorth.
    EXPECT_TRUE(User().WaitForText(Session().Field(IDC_CHANNEL_NAME), "LineNorth"))
        << "the pane does not follow the selection to the channel";
    expectFocusInSight();
}

// An address typed into a NetLink field digit by digit, as the keyboard
// gives it, is the address the channel keeps. Modify Channel: Esc in a page
// field closes it and changes nothing; OK keeps a page value typed there.
TEST_F(Scenario, Step2c_AnAddressTypedAndAChannelModifiedAsAUserDoes)
{
    const std::vector<std::string> north = { "LineNorth" };
    const std::vector<std::string> south = { "LineSouth" };
    // The four fields of an address control, as the user reads them.
    auto shownAddress = [](HWND hAddress) {
        std::vector<std::pair<LONG, std::string>> fields;
        for (HWND hField = GetWindow(hAddress, GW_CHILD); hField; hField = GetWindow(hField, GW_HWNDNEXT)) {
            RECT rc = {};
            GetWindowRect(hField, &rc);
            fields.emplace_back(rc.left, WindowText(hField));
        }
        std::sort(fields.begin(), fields.end());
        std::string text;
        for (const auto& field : fields)
            text += (text.empty() ? "" : ".") + field.second;
        return text;
    };
    ASSERT_TRUE(Session().Select(south));
    HWND hAddress = Session().Field(IDC_NL_IP_ADDR);
    ASSERT_NE(hAddress, nullptr);
    HWND hFirst = nullptr;
    // Starts at the largest value, so that the first child is taken whatever its position; after
    // the loop hFirst is the leftmost field, where the address begins.
    LONG nLeft = LONG_MAX;
    for (HWND hField = GetWindow(hAddress, GW_CHILD); hField; hField = GetWindow(hField, GW_HWNDNEXT)) {
        RECT rc = {};
        GetWindowRect(hField, &rc);
        if (rc.left < nLeft) {
            nLeft = rc.left;
            hFirst = hField;
        }
    }
    User().ClickInside(hFirst);
    ASSERT_TRUE(User().WaitForFocus(hFirst));
    // The keys come in one run, dots included, so the control itself has to move from field to
    // field: after the third digit of 192 and at the dot after 10.
    User().TypeKeys("192.168.10.20");
    ASSERT_TRUE(WaitUntil([&] { return shownAddress(hAddress) == "192.168.10.20"; }, User().Patience()))
        << shownAddress(hAddress);
    User().PressKey(VK_TAB);
    // Going to the other channel and back makes the pane show what was kept rather than what was
    // typed.
    ASSERT_TRUE(Session().Select(north));
    ASSERT_TRUE(Session().Select(south));
    // The field is looked up at each poll, as the pane may have been built anew on the way back.
    EXPECT_TRUE(WaitUntil([&] { return shownAddress(Session().Field(IDC_NL_IP_ADDR)) == "192.168.10.20"; },
                          User().Patience()))
        << shownAddress(Session().Field(IDC_NL_IP_ADDR));

    ASSERT_TRUE(Session().Select(north));
    // Esc comes first, while the channel still has 2500. After OK has stored 3000, an Esc that
    // wrongly stored the same number would go unseen.
    for (const char* closing : { "Esc", "OK" }) {
        SCOPED_TRACE(closing);
        User().Command(Frame(), ID_MODIFY);
        HWND hModify = Session().WaitForDialog("Modify Channel");
        ASSERT_NE(hModify, nullptr) << "no Modify Channel";
        HWND hTimeout = User().WaitForControl(hModify, IDC_TCP_TIMEOUT);
        ASSERT_NE(hTimeout, nullptr) << "no page with the timeout";
        // The same number is typed in both turns, so only the way of closing decides between 2500
        // and 3000.
        ASSERT_TRUE(User().TypeInto(hTimeout, "3000"));
        if (std::string(closing) == "Esc")
            User().PressKey(VK_ESCAPE);
        else
            User().Click(GetDlgItem(hModify, IDOK));
        ASSERT_TRUE(User().WaitUntilGone([hModify](HWND hWnd) { return hWnd == hModify; })) << "the dialog stays";
        // The channel is left and selected again, so that the timeout is read from a newly filled
        // pane.
        ASSERT_TRUE(Session().Select(south));
        ASSERT_TRUE(Session().Select(north));
        const std::string kept = std::string(closing) == "Esc" ? "2500" : "3000";
        EXPECT_TRUE(User().WaitForText(Session().Field(IDC_TCP_TIMEOUT), kept))
            << Session().FieldText(IDC_TCP_TIMEOUT);
    }
    // Puts the planned timeout back, which Step 4 and Step 9 read again.
    ASSERT_TRUE(Enter(IDC_TCP_TIMEOUT, "2500"));
}

TEST_F(Scenario, Step3_ATemplateDefaultShowsOnANewDevice)
{
    const int kDeviceTab = 1;
    // The templates were removed before the server started, so the dialog must show the server's
    // own number. The template's number differs from it, so that a new device shows which of the
    // two it was given.
    const std::string kServerRetries = "3";
    const std::string kTemplateRetries = "7";
    User().Command(Frame(), ID_TEMPLATES);
    HWND hTemplates = Session().WaitForDialogWith(IDC_TEMPLATES_TAB);
    ASSERT_NE(hTemplates, nullptr) << "no templates dialog";
    ASSERT_TRUE(User().ClickTab(GetDlgItem(hTemplates, IDC_TEMPLATES_TAB), kDeviceTab));
    HWND hRetries = User().WaitForControl(hTemplates, IDC_DEV_PRIMARY_RETRIES);
    ASSERT_NE(hRetries, nullptr) << "no device pane on the device tab";
    EXPECT_EQ(WindowText(hRetries), kServerRetries);
    ASSERT_TRUE(User().TypeInto(hRetries, kTemplateRetries));
    User().PressKey(VK_TAB);
    // Enter works on the main window only, so its wait for the focus to leave is repeated here for
    // the dialog, before OK is clicked.
    ASSERT_TRUE(WaitUntil([&] { return User().Focus() != hRetries; }, User().Patience()));
    User().Click(GetDlgItem(hTemplates, IDOK));
    ASSERT_TRUE(User().WaitUntilGone([hTemplates](HWND hWnd) { return hWnd == hTemplates; }))
        << "the templates dialog stays open";

    // This device keeps the name the server gave it and stays in the configuration. The read-back
    // goes by planned names, so the extra device does not disturb it.
    std::vector<std::string> added = AddUnder({ "LineSouth" }, Kind::Device);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(User().WaitForText(Session().Field(IDC_DEV_PRIMARY_RETRIES), kTemplateRetries))
        << "the new device " << Joined(added) << " shows " << Session().FieldText(IDC_DEV_PRIMARY_RETRIES);
    // The devices added before keep their own value.
    ASSERT_TRUE(Session().Select({ "LineSouth", "Oven1" }));
    // A template applies when an object is made, so the older Oven1 must still show 3.
    EXPECT_TRUE(User().WaitForText(Session().Field(IDC_DEV_PRIMARY_RETRIES), kServerRetries))
        << Session().FieldText(IDC_DEV_PRIMARY_RETRIES);
}

TEST_F(Scenario, Step4_SaveNewOpenAndExportImportReadEveryValueBack)
{
    std::string kvb = s_folder + "\\scenario.KVB";
    FileCommand(kFileSaveAs, "Save As", kvb);
    // The caption takes up the file's name with the save, so the wait ends only then; New must not
    // come before it.
    ASSERT_TRUE(WaitUntil([&] { return WindowText(Frame()).find("scenario") != std::string::npos; },
                          User().Patience())) << WindowText(Frame());
    // Empties the tree first, so that the values read back below come from the file and not from
    // what was still on show.
    NewConfiguration();
    ASSERT_FALSE(HasFatalFailure());
    OpenConfiguration(kvb);
    ASSERT_FALSE(HasFatalFailure());
    ExpectPlannedValues();
    ASSERT_FALSE(HasFatalFailure());

    std::string csv = s_folder + "\\scenario.csv";
    // The same command and dialog as before; only the ending of the file name differs.
    FileCommand(kFileSaveAs, "Save As", csv);
    // FreshFolder removed an older csv, so a file found here was written by this run.
    ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesA(csv.c_str()) != INVALID_FILE_ATTRIBUTES; },
                          User().Patience())) << csv;
    NewConfiguration();
    ASSERT_FALSE(HasFatalFailure());
    OpenConfiguration(csv);
    ASSERT_FALSE(HasFatalFailure());
    // The way through the csv must keep the same values as the server's own file form.
    ExpectPlannedValues();
}

TEST_F(Scenario, Step5_TheRunningDriverCountsAndTheCountersReset)
{
    ASSERT_TRUE(Session().Select({ "LineNorth", "Press1", "Coils" }));
    // The driver is started and not stopped again: Step 6 needs its polling for the values to
    // change.
    User().Command(Frame(), ID_START);
    User().Command(Frame(), ID_STATS_MODE);
    // The field belongs to the statistics pane, so waiting for it also shows that the mode has
    // changed.
    HWND hRequested = Session().Field(IDC_DBSTATS_REQUESTED);
    ASSERT_NE(hRequested, nullptr) << "no data-block statistics on show";
    // An empty or unreadable text counts as 0, so the waits below simply go on.
    auto count = [&] { return std::atol(WindowText(hRequested).c_str()); };
    // The count has to be well above zero before the reset, or the drop could not be seen.
    ASSERT_TRUE(WaitUntil([&] { return count() >= 3; }, User().Patience()))
        << "the read requests stay at \"" << WindowText(hRequested) << "\"";
    long nBefore = count();
    User().Command(Frame(), ID_RESET_COUNTERS);
    // The driver goes on counting, so zero may never be caught. Any lower count proves the reset:
    // from 3, a look that finds 0, 1 or 2 will do.
    EXPECT_TRUE(WaitUntil([&] { return count() < nBefore; }, User().Patience()))
        << "after the reset the read requests show \"" << WindowText(hRequested) << "\"";
    // Back to the configuration panes, whose fields and buttons the next steps use.
    User().Command(Frame(), ID_CONFIG_MODE);
    EXPECT_TRUE(User().WaitForText(Session().Field(IDC_DB_NAME), "Coils"));
}

TEST_F(Scenario, Step6_TheDataMonitorWatchesThreeVariablesAndKeepsItsList)
{
    // A word, a byte and a bit of the block's image, which the running
    // driver changes at every poll.
    const std::vector<std::string> kWatched = { "DB0.DBW0", "DB0.DBB1", "DB0.DBX1.0" };
    const std::string dmt = s_folder + "\\scenario.dmt";
    ASSERT_TRUE(Session().Select({ "LineNorth", "Press1", "Coils" }));

    HWND hMonitor = OpenMonitor();
    ASSERT_NE(hMonitor, nullptr) << "no data monitor";
    for (const std::string& address : kWatched)
        ASSERT_NE(Session().WatchVariable(hMonitor, address), nullptr) << "watching " << address;
    // The word DB0.DBW0 covers the bytes 0 and 1, DB0.DBB1 is byte 1 and DB0.DBX1.0 its lowest
    // bit. When that bit changes, the three values change together, so one read can differ in each
    // row.
    ExpectValuesChanging(hMonitor, kWatched);
    ASSERT_FALSE(HasFatalFailure());

    User().Click(GetDlgItem(hMonitor, IDC_MONITOR_SAVE_VT_AS));
    ASSERT_TRUE(Session().AnswerFileDialog(kWatchFileDialog, dmt));
    // The caption shows the file's name once the list is saved. Closing before that would bring
    // the question about a changed list, which CloseMonitor does not answer.
    ASSERT_TRUE(WaitUntil([&] { return WindowText(hMonitor).find("scenario.dmt") != std::string::npos; },
                          User().Patience())) << WindowText(hMonitor);
    CloseMonitor(hMonitor);
    ASSERT_FALSE(HasFatalFailure());

    hMonitor = OpenMonitor();
    ASSERT_NE(hMonitor, nullptr) << "no data monitor the second time";
    // The new monitor must start without the rows, or the check after loading would prove nothing.
    for (const std::string& address : kWatched)
        EXPECT_EQ(Session().WatchRow(hMonitor, address), nullptr) << address << " before the list is loaded";
    User().Click(GetDlgItem(hMonitor, IDC_MONITOR_LOAD_VT));
    ASSERT_TRUE(Session().AnswerFileDialog(kWatchFileDialog, dmt));
    for (const std::string& address : kWatched) {
        HTREEITEM hRow = nullptr;
        // The rows may come in after the dialog has closed, so each is waited for and its handle
        // kept for the check below.
        ASSERT_TRUE(WaitUntil([&] { return (hRow = Session().WatchRow(hMonitor, address)) != nullptr; },
                              User().Patience()))
            << address << " is not loaded";
        // The file must bring back the check mark as well as the address.
        EXPECT_TRUE(Session().IsCheckedRow(hMonitor, hRow)) << address;
    }
    // Loaded rows have to be live again, not just listed.
    ExpectValuesChanging(hMonitor, kWatched);
    CloseMonitor(hMonitor);
}

TEST_F(Scenario, Step7_ADeviceSymbolIsFoundInTheGlobalSymbolList)
{
    const std::string kSymbol = "PressSpeed";
    const std::string kAddress = "DB0.DBW0";
    ASSERT_TRUE(Session().Select({ "LineNorth", "Press1" }));
    User().Click(Session().Field(IDC_DEV_SYMBOL_LIST));
    HWND hList = Session().WaitForDialogWith(IDC_SYMBOL_TREE);
    ASSERT_NE(hList, nullptr) << "no symbol list of the device";
    User().Click(GetDlgItem(hList, IDC_SYMBOL_ADD));
    HWND hAdd = Session().WaitForDialogWith(IDC_SYMADD_NAME);
    ASSERT_NE(hAdd, nullptr) << "no symbol dialog";
    ASSERT_TRUE(User().TypeInto(GetDlgItem(hAdd, IDC_SYMADD_NAME), kSymbol));
    ASSERT_TRUE(User().TypeInto(GetDlgItem(hAdd, IDC_SYMADD_ADDRESS), kAddress));
    ASSERT_TRUE(Session().ClickWhenEnabled(hAdd, IDC_SYMADD_VALIDATE));
    // Waiting for OK to become enabled is the test that Validate accepted the address.
    ASSERT_TRUE(Session().ClickWhenEnabled(hAdd, IDC_SYMADD_OK)) << "the address was not taken";
    ASSERT_TRUE(User().WaitUntilGone([hAdd](HWND hWnd) { return hWnd == hAdd; }));
    HWND hTree = OutsideUser::FindControl(hList, IDC_SYMBOL_TREE);
    // The symbol is looked for at any depth, since its folder in the device's list does not matter
    // here.
    ASSERT_TRUE(WaitUntil([&] { return User().TreeDescendant(hTree, User().TreeRoot(hTree), kSymbol) != nullptr; },
                          User().Patience())) << "the device's list does not show the symbol";
    User().Click(GetDlgItem(hList, IDC_SYMBOL_SAVE_EXIT));
    ASSERT_TRUE(User().WaitUntilGone([hList](HWND hWnd) { return hWnd == hList; })) << "the list stays open";

    // The empty path selects the root, whose pane has the button of the global list.
    ASSERT_TRUE(Session().Select({}));
    User().Click(Session().Field(IDC_GLOBAL_SYMBOL_LIST));
    HWND hGlobal = Session().WaitForDialogWith(IDC_GLOBAL_SYMBOL_TREE);
    ASSERT_NE(hGlobal, nullptr) << "no global symbol list";
    HWND hShow = GetDlgItem(hGlobal, IDC_SYMBOL_SHOW_DEVICE);
    ASSERT_NE(hShow, nullptr);
    // The box is clicked only when it is clear, because a click on a checked one would hide the
    // device symbols.
    if (SendMessageA(hShow, BM_GETCHECK, 0, 0) != BST_CHECKED)
        User().Click(hShow);
    HWND hGlobalTree = OutsideUser::FindControl(hGlobal, IDC_GLOBAL_SYMBOL_TREE);
    HTREEITEM hRow = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        // Goes down by name from the root to LineNorth and on to Press1, so a symbol of the same
        // name elsewhere in the list does not count.
        HTREEITEM hDevice = User().TreeChild(hGlobalTree, User().TreeChild(hGlobalTree, User().TreeRoot(hGlobalTree),
                                                                           "LineNorth"), "Press1");
        return hDevice && (hRow = User().TreeDescendant(hGlobalTree, hDevice, kSymbol)) != nullptr;
    }, User().Patience())) << "the global list does not show the device's symbol under its device";
    // The cell may hold more than the address, so it is searched and not compared as a whole.
    EXPECT_NE(User().TreeCellText(hGlobalTree, hRow, 1).find(kAddress), std::string::npos)
        << User().TreeCellText(hGlobalTree, hRow, 1);
    User().Command(hGlobal, IDCANCEL);
    ASSERT_TRUE(User().WaitUntilGone([hGlobal](HWND hWnd) { return hWnd == hGlobal; }));
}

// The tree styles' check boxes are hidden on the page: the styles pass
// through the sheet and are set again on OK.
TEST_F(Scenario, Step8_SetupChangesTheRefreshRateAndSetsTheTreeStylesAgain)
{
    // The three styles are tested as a group: the masked value equals the mask only when each of
    // them is set.
    const LONG kStyles = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    HWND hTree = Session().Tree();
    // Checked before the sheet opens, so that the same check after OK shows that OK kept them.
    ASSERT_EQ(GetWindowLongA(hTree, GWL_STYLE) & kStyles, kStyles);
    User().Command(Frame(), ID_SETUP);
    HWND hSheet = Session().WaitForDialog("Ostrel");
    ASSERT_NE(hSheet, nullptr) << "no setup sheet";
    HWND hRate = User().WaitForControl(hSheet, IDC_REFRESH_RATE);
    ASSERT_NE(hRate, nullptr);
    // Setup of the suite removed the stored rate, so the sheet must open with the default of 1000.
    EXPECT_EQ(WindowText(hRate), std::to_string(kFirstRefreshRate));
    ASSERT_TRUE(User().TypeInto(hRate, std::to_string(kSetupRefreshRate)));
    User().Click(GetDlgItem(hSheet, IDOK));
    ASSERT_TRUE(User().WaitUntilGone([hSheet](HWND hWnd) { return hWnd == hSheet; })) << "the sheet stays open";
    EXPECT_EQ(GetWindowLongA(hTree, GWL_STYLE) & kStyles, kStyles);

    // The program writes the rate once the sheet has closed, maybe a moment
    // after its window went.
    std::string rate;
    auto readRate = [&] {
        HKEY hKey = nullptr;
        // Zeroed beforehand, so that a short value such as "500" is followed by a null.
        char text[32] = {};
        DWORD dwSize = sizeof(text);
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ProgramSession::kDriverDefaultsKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return false;
        LONG nResult = RegQueryValueExA(hKey, "StatisticsRefreshRate", nullptr, nullptr, reinterpret_cast<BYTE*>(text),
                                        &dwSize);
        RegCloseKey(hKey);
        // A failed read empties the text, so that the message does not show a rate from an earlier
        // poll.
        rate = nResult == ERROR_SUCCESS ? text : "";
        return rate == std::to_string(kSetupRefreshRate);
    };
    EXPECT_TRUE(WaitUntil(readRate, User().Patience())) << "the registry holds the rate \"" << rate << "\"";

    // The program keeps the new rate: the sheet opens with it.
    User().Command(Frame(), ID_SETUP);
    hSheet = Session().WaitForDialog("Ostrel");
    ASSERT_NE(hSheet, nullptr) << "no setup sheet the second time";
    hRate = User().WaitForControl(hSheet, IDC_REFRESH_RATE);
    ASSERT_NE(hRate, nullptr);
    EXPECT_EQ(WindowText(hRate), std::to_string(kSetupRefreshRate));
    // Cancel, since the sheet was opened this time only to read the rate.
    User().Click(GetDlgItem(hSheet, IDCANCEL));
    ASSERT_TRUE(User().WaitUntilGone([hSheet](HWND hWnd) { return hWnd == hSheet; })) << "the sheet stays open";
}

TEST_F(Scenario, Step9_TheServerEndsInTheMiddleOfAnEdit)
{
    ASSERT_TRUE(Session().Select({ "LineNorth", "Press1" }));
    HWND hDescription = Session().Field(IDC_DEV_DESCRIPTION);
    // The text is left in the field without Tab, so the edit is still open when the server ends.
    ASSERT_TRUE(User().TypeInto(hDescription, "half typed"));
    ASSERT_TRUE(Session().EndServer());

    HWND hBox = Session().WaitForBox(kServerGone);
    ASSERT_NE(hBox, nullptr) << "no word of the server's end";
    // The new server is up before the box is answered, so that the program finds one when it goes
    // on after OK.
    ASSERT_TRUE(Session().StartServer());
    User().Click(GetDlgItem(hBox, IDOK));
    // The program connects to the new server and shows its empty tree.
    ASSERT_TRUE(WaitUntil([&] {
        HWND hTree = Session().Tree();
        // Two things must hold in the same look: no dialog is left open, and the tree has a root
        // without channels. The second shows the new server's empty configuration in place of the
        // old one.
        return User().FindTopWindow(IsDialogBox) == nullptr && hTree &&
               User().TreeChildren(hTree, User().TreeRoot(hTree)).empty();
    }, User().Patience())) << "the program did not come back";
    EXPECT_TRUE(Session().Program().Running());

    // This file was saved in Step 4, before the half-typed description, so the planned values must
    // come back unchanged. It also becomes the open file, to which Step 10 saves.
    OpenConfiguration(s_folder + "\\scenario.KVB");
    ASSERT_FALSE(HasFatalFailure());
    ExpectPlannedValues();
}

TEST_F(Scenario, Step10_ClosingAsksToSaveAndYesKeepsTheChanges)
{
    ASSERT_TRUE(Session().Select({ "LineSouth", "Oven1", "Fan" }));
    // Enter leaves the field with Tab, so the change has reached the server before the window is
    // closed.
    ASSERT_TRUE(Enter(IDC_DB_DESCRIPTION, "Fan speeds, checked"));
    // Posted and not sent: a sent message would return only after the save question was answered,
    // and this test is the one to answer it.
    PostMessageA(Frame(), WM_CLOSE, 0, 0);
    HWND hBox = Session().WaitForBox(kSaveQuestion);
    ASSERT_NE(hBox, nullptr) << "no save question";
    User().Click(GetDlgItem(hBox, IDYES));
    // The file is read only after the program has ended, when its save is complete.
    ASSERT_TRUE(Session().Program().WaitForExit(User().Patience())) << "the program stays";
    // The code 0 tells an orderly end from a crash while closing.
    EXPECT_EQ(Session().Program().ExitCode(), 0u);
    std::string text = FileText(s_folder + "\\scenario.KVB");
    EXPECT_NE(text.find("Description=Fan speeds, checked"), std::string::npos) << text;
}
