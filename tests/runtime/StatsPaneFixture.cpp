/*
 * Builds the document, tree and hosted panes that the statistics tests run on, and reads back what
 * a pane shows. The tables pair a statistic's driver name with a control id, and their order is a
 * contract: AnswerTexts fills a reply by position and Fields reads by the same position, so the
 * two can be compared directly. SetUp has to run before Host, because it creates the channel,
 * device and block that the document's current objects stand for. The tree recorder sits in
 * g_pDriverBrowser until TearDown, and everything it notes goes to the shared timeline.
 */
#include "StatsPaneFixture.h"
#include "model/ChannelObj.h"
#include "runtime/ChannelStatsDlg.h"
#include "tree/ConfigTree.h"
#include "model/DataBlockObj.h"
#include "runtime/DataBlockStatsDlg.h"
#include "model/DeviceObj.h"
#include "runtime/DeviceStatsDlg.h"
#include "runtime/SystemDlg.h"
#include "runtime/SystemStatsDlg.h"

namespace {

// Entries with field 0 still take a place in the reply. ParseQueueCount is at index 10, so
// ReadQueueCount gets the text for index 11 although no field shows the one before it.
const std::vector<ShownStat> kChannelStats = {
    { "DeviceCount", 4007 },       { "DataBlockCount", 4008 },   { "MsgTransmitCount", 4002 },
    { "MsgReceiveCount", 4003 },   { "MsgTimeoutCount", 4004 },  { "MsgRetryCount", 4005 },
    { "MsgErrorCount", 4009 },     { "PollOverrunCount", 4010 }, { "ReadCountMax", 4006 },
    { "ActiveQueueCount", 4011 },  { "ParseQueueCount", 0 },     { "ReadQueueCount", 4013 },
    { "WriteQueueCount", 0 },      { "BytesPerSecond", 4015 },   { "TelesPerSecond", 4016 },
    { "CurrReqBytes", 4017 },      { "PendingWritesCurr", 1313 }, { "PendingWritesMax", 1314 },
};

// The check box 6012 shows "SwitchedDueToCommError"; it has no text of its own.
const std::vector<ShownStat> kDeviceStats = {
    { "DataBlockCount", 6001 },   { "DataBlockLength", 6014 },        { "MsgTransmitCount", 6002 },
    { "MsgReceiveCount", 6003 },  { "MsgErrorCount", 6004 },          { "PollOverrunCount", 6005 },
    { "MsgTimeoutCount", 6006 },  { "MsgRetryCount", 6007 },          { "BytesPerSecond", 6008 },
    { "TelesPerSecond", 6009 },   { "DeviceInUseStr", 6010 },         { "SwitchedDueToCommError", 0 },
    { "CurrentMasterCPU", 6011 }, { "ReqBytesCurr", 6016 },           { "ReqBytesMax", 6017 },
    { "PendingWritesCurr", 6018 }, { "PendingWritesMax", 6019 },      { "BlockScansPerSecond", 1319 },
};

// The control ids do not rise with the position: UnsolCount has field 8005 but stands at index 14.
// Sorting the table by id would shift the answers against the names.
const std::vector<ShownStat> kDataBlockStats = {
    { "MsgTransmitCount", 8003 }, { "MsgReceiveCount", 8004 },   { "MsgErrorCount", 8006 },
    { "LastError", 8007 },        { "PollOverrunCount", 8008 },  { "ReadTime", 8009 },
    { "WriteTime", 8010 },        { "ErrorTime", 8011 },         { "MsgTimeoutCount", 8012 },
    { "MsgRetryCount", 8013 },    { "QualityString", 8014 },     { "LastErrorString", 8015 },
    { "RuntimeLast", 8016 },      { "RuntimeMax", 8018 },        { "UnsolCount", 8005 },
    { "UnsolTime", 8017 },        { "RegExceptions", 8019 },     { "CurrReqBytes", 8021 },
    { "FragmentCount", 8022 },    { "PollTimeActual", 8020 },    { "PollTimeSet", 8025 },
    { "PendingWritesCurr", 8023 }, { "PendingWritesMax", 8024 }, { "ScansPerSecond", 8026 },
};

// The fields lie on the pane's two pages.
const std::vector<ShownStat> kSystemStats = {
    { "MsgTransmitCount", 2802 },      { "MsgReceiveCount", 2806 },        { "MsgTimeoutCount", 2807 },
    { "MsgRetryCount", 2808 },         { "MsgErrorCount", 2809 },          { "PollOverrunCount", 2810 },
    { "BytesPerSecond", 2814 },        { "TelesPerSecond", 2815 },         { "ChannelCount", 2811 },
    { "DeviceCount", 2812 },           { "DataBlockCount", 2813 },         { "WriteQueuePoolLow", 0 },
    { "WriteQueuePoolCurr", 2820 },    { "WriteQueueQueueNumHigh", 2818 }, { "WriteQueueQueueNumCurr", 2822 },
    { "TotalWriteRequests", 2824 },    { "RefsDUD", 2826 },                { "RefsOPC", 2827 },
    { "RefsPoll", 2828 },              { "RefsFIXSAC", 2829 },             { "EmbryonicConns", 2830 },
    { "RefsCIMDev", 2833 },
};

// The three counts have no field here, so Fields gives two texts followed by three empty ones for
// this pane.
const std::vector<ShownStat> kSystemProperties = {
    { "Name", 2801 }, { "ProgramPathAndName", 2832 }, { "ChannelCount", 0 }, { "DeviceCount", 0 },
    { "DataBlockCount", 0 },
};

// Overloads let the Reset of the Hosted template stay one line although the system statistics pane
// names its method ResetCounters. The empty overload for CSystemDlg is needed too: Reset is
// virtual, so it must compile for that pane as well.
void ResetOf(CChannelStatsDlg& pane) { pane.ResetStats(); }
void ResetOf(CDeviceStatsDlg& pane) { pane.ResetStats(); }
void ResetOf(CDataBlockStatsDlg& pane) { pane.ResetStats(); }
void ResetOf(CSystemStatsDlg& pane) { pane.ResetCounters(); }
void ResetOf(CSystemDlg&) {}

// Puts a pane of a concrete type behind the HostedPane interface. The host is a member, so it
// lives exactly as long as this object, and deleting through HostedPane works because its
// destructor is virtual.
template <class TPane>
class Hosted : public HostedPane {
public:
    // The timer id belongs to the base class, so it has to be assigned in the body and not in the
    // initializer list.
    Hosted(CUserInterfaceDoc* pDoc, UINT_PTR nTimerId) : m_host(pDoc) { m_nTimerId = nTimerId; }
    CDialog& Dialog() override { return m_host.Pane(); }
    void Reset() override { ResetOf(m_host.Pane()); }
    // Gives the concrete type back, which Host needs for calls that CDialog does not have.
    TPane& Pane() { return m_host.Pane(); }

private:
    PaneHost<TPane> m_host;
};

} // namespace

const std::vector<ShownStat>& StatsOf(Pane pane)
{
    switch (pane) {
    case Pane::Channel: return kChannelStats;
    case Pane::Device: return kDeviceStats;
    case Pane::DataBlock: return kDataBlockStats;
    case Pane::SystemStats: return kSystemStats;
    // Covers Pane::System and also gives every path a return value.
    default: return kSystemProperties;
    }
}

// Looks for the field in the pane itself and then in each of its direct child windows, stopping at
// the first hit. Deeper nesting is not searched.
std::string HostedPane::Field(int nID)
{
    HWND hField = GetDlgItem(Window(), nID);
    // The system statistics pane's fields lie on its pages.
    for (HWND hPage = GetWindow(Window(), GW_CHILD); !hField && hPage; hPage = GetWindow(hPage, GW_HWNDNEXT))
        hField = GetDlgItem(hPage, nID);
    // A missing field fails the test without ending it, so the remaining fields are still read and
    // reported.
    if (!hField) {
        ADD_FAILURE() << "no field " << nID;
        return std::string();
    }
    // Longer texts are cut to 255 characters plus the terminator.
    char text[256] = {};
    GetWindowTextA(hField, text, sizeof(text));
    return text;
}

// The note is made before onClear runs, so whatever the callback puts on the timeline comes after
// "tree: clear". The base class clears last.
BOOL TreeRecorder::ClearTree()
{
    Timeline::Note("tree", "clear");
    if (onClear)
        onClear();
    return RecordingBrowser::ClearTree();
}

BOOL TreeRecorder::AddRoot(BOOL bChannels)
{
    Timeline::Note("tree", "root");
    return RecordingBrowser::AddRoot(bChannels);
}

void StatsPaneTest::SetUp()
{
    DocumentFixture::SetUp();
    // The recorder is built on the base fixture's browser, which stays alive beside it and is put
    // back in TearDown.
    tree = new TreeRecorder(browser);
    g_pDriverBrowser = tree;
    Doc().m_nRefreshRate = 1000;

    // Parents come first, since each call takes the id of the object above.
    channel = fake.AddChannel();
    device = fake.AddDevice(channel);
    block = fake.AddDataBlock(device);
    Doc().m_pCurChannel->SetId(channel);
    Doc().m_pCurChannel->SetName("Line1");
    Doc().m_pCurDevice->SetId(device);
    Doc().m_pCurDevice->SetName("PLC1");
    Doc().m_pCurDataBlock->SetId(block);
    Doc().m_pCurDataBlock->SetName("DB10");

    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(treeCtrl.Create(WS_CHILD, CRect(0, 0, 100, 100), &Frame(), 1));
    SetConfigTree(&treeCtrl);
    // Each item is inserted under the handle of the one before it, so this order can't change.
    HTREEITEM hRoot = treeCtrl.InsertItem("KVB");
    Doc().m_pCurChannel->m_hItem = treeCtrl.InsertItem("Line1", hRoot);
    Doc().m_pCurDevice->m_hItem = treeCtrl.InsertItem("PLC1", Doc().m_pCurChannel->m_hItem);
    Doc().m_pCurDataBlock->m_hItem = treeCtrl.InsertItem("DB10", Doc().m_pCurDevice->m_hItem);

    // Done last, so that tests count only what they cause themselves and not the calls and events
    // of this setup.
    timeline.Clear();
    fake.ClearCalls();
}

void StatsPaneTest::TearDown()
{
    // The configuration tree is unregistered before its window is destroyed, so nobody is left
    // with a pointer to a dead control.
    SetConfigTree(nullptr);
    treeCtrl.DestroyWindow();
    // Only replaced if it is still ours, and before the delete, so that the global never points to
    // the freed recorder.
    if (g_pDriverBrowser == tree)
        g_pDriverBrowser = browser;
    delete tree;
    tree = nullptr;
    DocumentFixture::TearDown();
}

// Creates the pane for a kind. The number is the id that TimerId hands back for firing the pane's
// timer; both system panes use 1.
std::unique_ptr<HostedPane> StatsPaneTest::Host(Pane pane)
{
    switch (pane) {
    case Pane::Channel: return std::make_unique<Hosted<CChannelStatsDlg>>(&Doc(), 2);
    case Pane::Device: return std::make_unique<Hosted<CDeviceStatsDlg>>(&Doc(), 3);
    case Pane::DataBlock: return std::make_unique<Hosted<CDataBlockStatsDlg>>(&Doc(), 4);
    case Pane::SystemStats: return std::make_unique<Hosted<CSystemStatsDlg>>(&Doc(), 1);
    default: break;
    }
    // The view names the system pane's properties and builds its request
    // after creating it, before it first shows it; the host shows at once.
    // What the early show asked is no part of the test.
    auto system = std::make_unique<Hosted<CSystemDlg>>(&Doc(), 1);
    // Hiding first makes the later SW_SHOW a real change of visibility; Windows sends no
    // WM_SHOWWINDOW for a window that is already visible. ClearCalls comes before that show, so
    // only its own requests remain recorded.
    system->Pane().ShowWindow(SW_HIDE);
    system->Pane().InitPropertyTable();
    system->Pane().ReadProperties();
    fake.ClearCalls();
    system->Pane().ShowWindow(SW_SHOW);
    return system;
}

// With the prefix "c" the channel pane gets "c0" for DeviceCount and "c14" for TelesPerSecond. The
// reply is returned so that a test can change single values afterwards.
FakeReply& StatsPaneTest::AnswerTexts(Pane pane, const std::string& prefix)
{
    FakeReply& reply = fake.Next(DriverMethod::GetProperty);
    for (size_t i = 0; i < StatsOf(pane).size(); ++i)
        reply.Value(i, TextVariant(prefix + std::to_string(i)).v);
    return reply;
}

// The kind must match the pane, or the lookups go to ids the pane doesn't have and each one adds a
// failure.
std::vector<std::string> StatsPaneTest::Fields(HostedPane& pane, Pane kind)
{
    std::vector<std::string> texts;
    for (const ShownStat& stat : StatsOf(kind))
        texts.push_back(stat.field ? pane.Field(stat.field) : std::string());
    return texts;
}

// The value counts days from 30 December 1899, with the time as the fraction: 1.5 is noon on 31
// December 1899.
FakeVariant Date(double date)
{
    FakeVariant v;
    V_VT(&v.v) = VT_DATE;
    V_DATE(&v.v) = date;
    return v;
}

FakeVariant Null()
{
    FakeVariant v;
    V_VT(&v.v) = VT_NULL;
    return v;
}

// Converts the variant in place, which VariantChangeType allows. A failed conversion gives an
// empty string.
std::string DateText(double date)
{
    FakeVariant v = Date(date);
    if (FAILED(VariantChangeType(&v.v, &v.v, 0, VT_BSTR)))
        return std::string();
    return CString(V_BSTR(&v.v)).GetString();
}

std::vector<std::string> EventsOf(const Timeline& timeline, const std::string& kind)
{
    std::vector<std::string> events;
    for (const std::string& event : timeline.Events()) {
        // The colon and blank belong to the comparison: for "tree" six characters are compared, so
        // a kind that merely starts with "tree" does not match. Events are returned with their
        // prefix and in timeline order.
        if (event.compare(0, kind.size() + 2, kind + ": ") == 0)
            events.push_back(event);
    }
    return events;
}
