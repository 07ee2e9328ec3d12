// The statistics panes and the system pane on the program's document and
// the fake server: a channel "Line1" with a device "PLC1" and a data block
// "DB10", the document's current objects on them, a configuration tree with
// their items, and a tree maintainer that notes clearing and rebuilding on
// the timeline ("tree: clear", "tree: root"). Timers and boxes are scripted.
//
//   auto pane = Host(Pane::Channel);        // created and shown as the view does
//   timers.Fire(pane->Window(), pane->TimerId());
//   pane->Field(4002)                       // a field's text
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "DocumentFixture.h"
#include "PaneHost.h"
#include "ServerTestHelpers.h"

enum class Pane { Channel, Device, DataBlock, SystemStats, System };

// One statistic as a pane shows it: the driver's name and the field (0: read, not shown).
struct ShownStat {
    const char* name;
    int field;
};
const std::vector<ShownStat>& StatsOf(Pane pane);

// A pane created, given the document and shown, as the view does it.
class HostedPane {
public:
    virtual ~HostedPane() = default;
    virtual CDialog& Dialog() = 0;
    // What the view's Reset Counters calls; nothing for the system pane.
    virtual void Reset() = 0;
    HWND Window() { return Dialog().m_hWnd; }
    UINT_PTR TimerId() const { return m_nTimerId; }
    std::string Field(int nID);

protected:
    UINT_PTR m_nTimerId = 0;
};

// The tree maintainer of these tests: notes clearing and the root of a
// rebuild, and runs onClear when the tree is cleared (the view's answer to
// the root's selection: the statistics pane goes).
class TreeRecorder : public RecordingBrowser {
public:
    using RecordingBrowser::RecordingBrowser;
    BOOL ClearTree() override;
    BOOL AddRoot(BOOL bChannels) override;
    std::function<void()> onClear;
};

// The panes are hosted on their own: the view makes none.
class StatsPaneTest : public DocumentFixture {
protected:
    StatsPaneTest() : DocumentFixture(Start::FrameOnly) {}

    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<HostedPane> Host(Pane pane);
    // Answers the next GetProperty with one text per statistic: prefix and position.
    FakeReply& AnswerTexts(Pane pane, const std::string& prefix);
    // The texts a pane's fields show, in statistic order ("" for statistics without a field).
    std::vector<std::string> Fields(HostedPane& pane, Pane kind);

    long channel = 0, device = 0, block = 0;
    TreeRecorder* tree = nullptr;
    CTreeCtrl treeCtrl;
};

// Values the tests hand the panes, besides the texts of TextVariant.
FakeVariant Date(double date);
FakeVariant Null();
// What the standard conversion makes of a date under the user's locale.
std::string DateText(double date);
// The events of one kind on the timeline.
std::vector<std::string> EventsOf(const Timeline& timeline, const std::string& kind);
