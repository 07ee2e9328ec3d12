// One event, one message. A fill of the tree or a refresh of its images
// that meets a failing server stops at its first failure; a server that is
// gone is said once, by the lost-server question, whatever found it (a
// fill, a refresh, a pane's field left for it); an object that another
// client deleted leaves its pane quietly, with the server watch's reload.
//
// The server fails from a given call on, as one that dies, or loses its
// objects to another client's New, in the middle of what the user asked
// for. A user who meets the lost-server question starts the server again
// and then answers it; the program connects without its dialog.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "core/LogViewerSink.h"
#include "KeyInput.h"
#include "PropValue.h"
#include "TestPaths.h"
#include "TreeFixture.h"
#include "resource.h"
#include "runtime/SystemDlg.h"

namespace {

const char kServerGone[] = "The RARIRU server background process is unavailable!\r\nPress OK to reconnect...";
const HRESULT kGone = HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);
const int kBlocks = 6;

class OneMessageTest : public TreeFixture {
protected:
    OneMessageTest() : TreeFixture(Share::PerSuite) {}

    void SetUp() override
    {
        TreeFixture::SetUp();
        RegisterServerTypeLibrary();
        Doc().m_bShowOnStartup = FALSE;
        // The user starts the server again before answering its question.
        m_scripted = AfxSeams().messageBox;
        AfxSeams().messageBox = [this](HWND hOwner, LPCSTR text, LPCSTR caption, UINT type) {
            if (std::string(text) == kServerGone)
                fake.SetServerGone(false);
            return m_scripted(hOwner, text, caption, type);
        };
    }

    void TearDown() override
    {
        AfxSeams().messageBox = m_scripted;
        fake.SetServerGone(false);
        if (Doc().m_bCyclicRefresh)
            Command(ID_CYCLIC_TREE_REFRESH);
        delete g_pLogViewerSink;
        g_pLogViewerSink = nullptr;
        DeleteFileA(File().c_str());
        TreeFixture::TearDown();
    }

    static std::string File() { return BinDir() + "\\one-message.kvb"; }

    // A fresh configuration, saved: two channels, the first with a device
    // of six blocks and a second device, the second channel with one
    // device of one block, each object with values its pane shows as they
    // stand. The tree built from it, every branch collapsed, the watch's
    // count taken.
    void Build()
    {
        fake.SetServerGone(false);
        ASSERT_EQ(fake.Core().NewConfiguration(), DRV_S_OK);
        line1 = Channel("Line1");
        line2 = Channel("Line2");
        press = Device(line1, "Press");
        oven = Device(line1, "Oven");
        pump = Device(line2, "Pump");
        blocks.clear();
        for (int i = 0; i < kBlocks; ++i)
            blocks.push_back(DataBlock(press, "Block" + std::to_string(i + 1)));
        flow = DataBlock(pump, "Flow");
        for (long channel : { line1, line2 })
            ASSERT_EQ(fake.Core().SetProperty(channel, "IOAddrSyntax", PropValue::MakeText("S7-IEC")), DRV_S_OK);
        for (long block : Blocks()) {
            ASSERT_EQ(fake.Core().SetProperty(block, "MemArea", PropValue::MakeText("0")), DRV_S_OK);
            ASSERT_EQ(fake.Core().SetProperty(block, "DataTypeNum", PropValue::MakeText("10")), DRV_S_OK);
        }
        ASSERT_EQ(fake.Core().SaveConfigurationAs(File()), DRV_S_OK);
        if (!Doc().m_bConfigMode)
            Doc().OnConfigMode();
        Rebuild();
        for (long branch : { line1, line2, press, oven, pump })
            Tree().Expand(ItemOf(branch), TVE_COLLAPSE);
        Doc().m_nLastChangeCount = fake.Core().ChangeCount();
        Doc().StartServerWatchTimer();
        fake.ClearCalls();
    }

    std::vector<long> Blocks() const
    {
        std::vector<long> all = blocks;
        all.push_back(flow);
        return all;
    }

    // Whether the tree shows the tree of a new connection: the root's
    // channels, each closed.
    bool TreeIsNew() const
    {
        if (ChildTexts(ItemOf(0)) != std::vector<std::string>{ "Line1", "Line2" })
            return false;
        return !IsExpanded(ItemOf(line1)) && !IsExpanded(ItemOf(line2));
    }

    void ExpandAll()
    {
        for (long branch : { line1, press, line2, pump })
            Tree().Expand(ItemOf(branch), TVE_EXPAND);
    }

    // The boxes shown after the first n of the test.
    std::vector<std::string> BoxesSince(size_t n) const
    {
        std::vector<std::string> texts = boxes.Texts();
        return std::vector<std::string>(texts.begin() + std::min(n, texts.size()), texts.end());
    }

    long line1 = 0, line2 = 0, press = 0, oven = 0, pump = 0, flow = 0;
    std::vector<long> blocks;

private:
    decltype(AfxSeamSet::messageBox) m_scripted;
};

class ReadingTest;

// What the user asks for that reads the tree from the server, and the call
// after which the server fails.
struct Reading {
    const char* name;
    DriverMethod failAfter;
    std::function<void(ReadingTest&)> prepare;
    std::function<void(ReadingTest&)> run;
    const char* refusal;  // the one message when the objects are gone
};

class ReadingTest : public OneMessageTest {
protected:
    static const std::vector<Reading>& Readings();

    // The reading on a fresh configuration, with the server's failure that
    // `fail` scripts after the reading's call; the boxes it gave, the first
    // answered OK.
    std::vector<std::string> Read(const Reading& reading, const std::function<void()>& fail)
    {
        Build();
        if (HasFatalFailure())
            return {};
        reading.prepare(*this);
        fake.Next(reading.failAfter).During(fail);
        const size_t nBoxes = boxes.Texts().size();
        boxes.Answer(IDOK);
        reading.run(*this);
        RunPendingMessages();
        return BoxesSince(nBoxes);
    }
};

const std::vector<Reading>& ReadingTest::Readings()
{
    using T = ReadingTest;
    auto nothing = [](T&) {};
    static const std::vector<Reading> readings = {
        { "the root's expansion", DriverMethod::GetChannels, nothing,
          [](T& t) { t.ClickButton(t.ItemOf(0)); }, "Error getting object's enable property" },
        { "a device's expansion", DriverMethod::GetDataBlocks, nothing,
          [](T& t) { t.ClickButton(t.ItemOf(t.press)); }, "Error getting object's enable property" },
        { "F5", DriverMethod::GetChannels, [](T& t) { ASSERT_TRUE(GiveFocus(t.Tree().m_hWnd)); },
          [](T&) { TypeKey(VK_F5); }, "Error getting object's enable property" },
        { "Open", DriverMethod::GetChannels, nothing,
          [](T& t) {
              t.files.Choose(T::File());
              t.Command(ID_FILE_OPEN);
          },
          "Error getting object's enable property" },
        { "the cyclic refresh", DriverMethod::GetProperty,
          [](T& t) {
              t.ExpandAll();
              t.Command(ID_CYCLIC_TREE_REFRESH);
          },
          [](T& t) { t.timers.Fire(t.Frame().m_hWnd, 6); }, "Error getting channel's device summary alarm" },
    };
    return readings;
}

// The server dies right after the list of a level (the channels, the six
// blocks), or after the refresh's first read: no message of the fill or the refresh, and the one
// question of the lost-server path, which connects again and builds the
// tree anew.
TEST_F(ReadingTest, AServerThatDiesUnderAFillOrARefreshIsSaidOnceByItsQuestion)
{
    for (const Reading& reading : Readings()) {
        SCOPED_TRACE(reading.name);
        EXPECT_EQ(Read(reading, [this] { fake.FailFrom(2, kGone); }), std::vector<std::string>{ kServerGone });
        EXPECT_EQ(Doc().m_pDriver, fake.Server());
        EXPECT_TRUE(TreeIsNew()) << "the tree of the new connection";
        EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(0));
        EXPECT_TRUE(timers.IsRunning(Frame().m_hWnd, 7));
    }
}

// Another client's New takes the objects away right after the same call:
// the one message of the first read that failed, and no question.
TEST_F(ReadingTest, ObjectsThatVanishUnderAFillOrARefreshAreSaidOnce)
{
    for (const Reading& reading : Readings()) {
        SCOPED_TRACE(reading.name);
        const std::vector<std::string> shown = Read(reading, [this] {
            fake.Next(DriverMethod::GetProperty).During([this] { fake.Core().NewConfiguration(); });
        });
        EXPECT_EQ(shown, std::vector<std::string>{ reading.refusal });
        EXPECT_EQ(Doc().m_pDriver, fake.Server());
        EXPECT_EQ(Doc().m_bTreeLoaded, TRUE);
        // Switched off over the tree of the new configuration.
        if (Doc().m_bCyclicRefresh) {
            Rebuild();
            Command(ID_CYCLIC_TREE_REFRESH);
        }
    }
}

class PaneEditTest;

// A field of a pane, or its check box, that the user edits, and the object
// another client deletes meanwhile.
struct Edit {
    const char* name;
    long OneMessageTest::*object;     // whose pane shows the field
    UINT nField;
    const char* typed;                // null: a click on the check box
    long OneMessageTest::*elsewhere;  // clicked in the tree to leave the field
    std::function<void(PaneEditTest&)> remove;
};

class PaneEditTest : public OneMessageTest {
protected:
    static const std::vector<Edit>& Edits();

    // On a fresh configuration, the object's pane with the text typed into
    // its field; what `meanwhile` does to the server; then a click elsewhere
    // in the tree that leaves the field, or a click on the check box. The
    // boxes that came.
    std::vector<std::string> EditAndLeave(const Edit& edit, const std::function<void()>& meanwhile)
    {
        Build();
        ClickItem(this->*edit.object);
        if (edit.typed)
            TypeInto(edit.nField, edit.typed);
        if (HasFatalFailure())
            return {};
        meanwhile();
        const size_t nBoxes = boxes.Texts().size();
        if (edit.typed)
            ClickItem(this->*edit.elsewhere);
        else if (HWND hBox = VisibleControl(edit.nField))
            ClickInside(hBox);
        else
            ADD_FAILURE() << "no check box " << edit.nField << " on show";
        RunPendingMessages();
        return BoxesSince(nBoxes);
    }
};

const std::vector<Edit>& PaneEditTest::Edits()
{
    using T = PaneEditTest;
    auto channel = [](T& t) { t.fake.Core().DeleteChannel(t.line1); };
    static const std::vector<Edit> edits = {
        { "a channel's name", &T::line1, IDC_CHANNEL_NAME, "India", &T::line2, channel },
        { "a channel's S7 TCP/IP timeout", &T::line1, IDC_TCP_TIMEOUT, "2500", &T::line2, channel },
        { "a channel's Enable", &T::line1, IDC_CHANNEL_ENABLE, nullptr, nullptr, channel },
        { "a device's name", &T::press, IDC_DEV_NAME, "Juliet", &T::oven,
          [](T& t) { t.fake.Core().DeleteDevice(t.line1, t.press); } },
        { "a data block's name", &T::flow, IDC_DB_NAME, "Kilo", &T::pump,
          [](T& t) { t.fake.Core().DeleteDataBlock(t.pump, t.flow); } },
    };
    return edits;
}

// The server is gone when the field is left: its write and the pane's
// reload say nothing, and the lost-server question comes once.
TEST_F(PaneEditTest, AFieldLeftForALostServerGivesItsQuestionAlone)
{
    for (const Edit& edit : Edits()) {
        SCOPED_TRACE(edit.name);
        boxes.Answer(IDOK);
        const std::vector<std::string> shown = EditAndLeave(edit, [this] { fake.SetServerGone(true); });
        EXPECT_EQ(shown, std::vector<std::string>{ kServerGone });
        EXPECT_EQ(Doc().m_pDriver, fake.Server());
        EXPECT_TRUE(TreeIsNew()) << "the tree of the new connection";
    }
}

// Another client deleted the object while its pane shows an edit: leaving
// the field says nothing, and the watch's reload shows the tree without
// the object and the pane of its selection, the root's.
TEST_F(PaneEditTest, AnEditOfAnObjectDeletedElsewhereGoesQuietlyWithTheReload)
{
    for (const Edit& edit : Edits()) {
        SCOPED_TRACE(edit.name);
        const size_t nBoxes = boxes.Texts().size();
        EXPECT_EQ(EditAndLeave(edit, [&] { edit.remove(*this); }), std::vector<std::string>{});

        timers.Fire(Frame().m_hWnd, 7);
        RunPendingMessages();
        EXPECT_EQ(BoxesSince(nBoxes), std::vector<std::string>{});
        EXPECT_EQ(ItemOf(this->*edit.object), nullptr);
        EXPECT_NE(ItemOf(line2), nullptr);
        EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(0));
        EXPECT_EQ(ShownPane(), View().m_pSystemDlg);
    }
}

}
