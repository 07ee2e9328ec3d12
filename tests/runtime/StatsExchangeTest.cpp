// What the panes send and how they take what the server answers: the
// requests, the call's result, the walk of the reply, the time rule and the
// device's check box.
#include "runtime/DeviceStatsDlg.h"
#include "core/LogViewerSink.h"
#include "KeyInput.h"
#include "StatsPaneFixture.h"
#include "runtime/UtcDate.h"

namespace {

// Codes without an error text anywhere: their box names the code.
const HRESULT kRefusedA = static_cast<HRESULT>(0xC103FF01);
// Differs from kRefusedA so that a box tells which of two refusals it names.
const HRESULT kRefusedB = static_cast<HRESULT>(0xC103FF02);

std::string DrvErrorBox(HRESULT code)
{
    // The code is printed as a signed decimal: 0xC103FF01 reads -1056702719.
    return "Unknown Error " + std::to_string(static_cast<long>(code)) + " !";
}

std::vector<std::string> Names(Pane pane)
{
    std::vector<std::string> names;
    for (const ShownStat& stat : StatsOf(pane))
        names.push_back(stat.name);
    return names;
}

const char* PaneName(Pane pane)
{
    switch (pane) {
    case Pane::Channel: return "Channel";
    case Pane::Device: return "Device";
    case Pane::DataBlock: return "DataBlock";
    case Pane::SystemStats: return "SystemStats";
    default: return "System";
    }
}

std::string ParamName(const testing::TestParamInfo<Pane>& info)
{
    return PaneName(info.param);
}

// An answer array of another kind than the interface's: integers.
FakeVariant IntegerArray(ULONG nCount)
{
    // Asked for with 18 elements in the channel cases, as many as the channel's table has, so that
    // the element type alone is wrong.
    FakeVariant v;
    V_VT(&v.v) = VT_ARRAY | VT_I4;
    V_ARRAY(&v.v) = SafeArrayCreateVector(VT_I4, 0, nCount);
    return v;
}

FakeVariant TwoDimensions()
{
    // The elements are variants, as they should be, and the first bound is 18; just the second
    // dimension is wrong.
    SAFEARRAYBOUND bounds[2] = { { 18, 0 }, { 2, 0 } };
    FakeVariant v;
    V_VT(&v.v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&v.v) = SafeArrayCreate(VT_VARIANT, 2, bounds);
    return v;
}

class RequestTest : public StatsPaneTest, public testing::WithParamInterface<Pane> {
protected:
    long ObjectId(Pane pane) const
    {
        switch (pane) {
        case Pane::Channel: return channel;
        case Pane::Device: return device;
        case Pane::DataBlock: return block;
        // Both system panes send id 0, as neither belongs to one object.
        default: return 0;
        }
    }
};

} // namespace

TEST_P(RequestTest, ReadsAndResetsItsStatisticsByNameInTableOrder)
{
    auto pane = Host(GetParam());
    // The newest GetProperty is the first refresh, made while Host showed the pane. It is checked
    // in full before ClearCalls empties the record it comes from.
    const FakeCall& read = fake.LastCall(DriverMethod::GetProperty);
    EXPECT_EQ(read.ids, std::vector<long>{ ObjectId(GetParam()) });
    EXPECT_EQ(read.names, Names(GetParam()));
    EXPECT_EQ(read.nameTypes, std::vector<VARTYPE>(read.names.size(), VT_BSTR));

    fake.ClearCalls();
    pane->Reset();
    if (GetParam() == Pane::System) {
        EXPECT_TRUE(fake.Calls().empty()) << "the system pane resets nothing";
        return;
    }
    ASSERT_EQ(fake.Calls().size(), 1u);
    const FakeCall& reset = fake.Calls()[0];
    EXPECT_EQ(reset.method, DriverMethod::SetProperty);
    EXPECT_EQ(reset.ids, std::vector<long>{ ObjectId(GetParam()) });
    EXPECT_EQ(reset.names, Names(GetParam()));
    ASSERT_EQ(reset.values.size(), reset.names.size());
    for (const FakeCallValue& value : reset.values) {
        // The zero goes out as text, like the names, not as a number.
        EXPECT_EQ(value.vt, VT_BSTR);
        EXPECT_EQ(value.text, "0");
    }
}

INSTANTIATE_TEST_SUITE_P(Panes, RequestTest,
                         testing::Values(Pane::Channel, Pane::Device, Pane::DataBlock, Pane::SystemStats,
                                         Pane::System),
                         ParamName);

namespace {

// How the reset and the refreshes of the two kinds of pane take a result.
struct ResultRule {
    const char* name;
    Pane pane;
    bool reset;  // the view's Reset Counters, else a tick of the timer
    // Run after the pane is hosted, so what it sets up meets the reset or the tick and not the
    // first refresh.
    std::function<void(FakeDriverServer&)> script;
    std::vector<std::string> boxes;
    bool timerRuns;
    // Fields that must read so afterwards: field id and text.
    std::vector<std::pair<int, std::string>> fields;
};

void PrintTo(const ResultRule& rule, std::ostream* os)
{
    *os << rule.name;
}

// S_FALSE is the dividing line: a reset and the system pane take it as success and go on, while a
// refresh of the channel pane takes it as failure and stops the timer. A reset leaves the timer
// running even when it fails.
const ResultRule kResultRules[] = {
    { "ResetTakesSFalseAsSuccess", Pane::Channel, true,
      [](FakeDriverServer& fake) { fake.Next(DriverMethod::SetProperty).Answer(S_FALSE); }, {}, true, {} },
    { "ResetShowsAFailedCall", Pane::Channel, true,
      [](FakeDriverServer& fake) { fake.FailNext(DriverMethod::SetProperty, kRefusedA); },
      { DrvErrorBox(kRefusedA) }, true, {} },
    { "ResetShowsTheFirstRefusedNameOnly", Pane::DataBlock, true,
      [](FakeDriverServer& fake) {
          // Positions 2 and 5 are both refused, and the one box names the code of position 2.
          fake.Next(DriverMethod::SetProperty).Answer(S_FALSE).Code(2, kRefusedA).Code(5, kRefusedB);
      },
      { DrvErrorBox(kRefusedA) }, true, {} },
    { "RefreshTakesSFalseAsFailure", Pane::Channel, false,
      [](FakeDriverServer& fake) { fake.Next(DriverMethod::GetProperty).Answer(S_FALSE); },
      { "Failed to get the statistical data for channel 'Line1'!. Error code = 1" }, false, {} },
    { "SystemPaneTakesSFalseAsSuccess", Pane::System, false,
      [](FakeDriverServer& fake) {
          fake.Next(DriverMethod::GetProperty).Answer(S_FALSE).Value(0, TextVariant("RARIRU 2").v);
      },
      {}, true, { { 2801, "RARIRU 2" } } },
    { "SystemPaneSkipsAValueWithoutTextAndGoesOn", Pane::System, false,
      [](FakeDriverServer& fake) {
          // The null at position 0 is passed over and position 1 still reaches field 2832. In the
          // channel pane the same null ends the walk, as ValueWithoutText among the walks shows.
          fake.Next(DriverMethod::GetProperty).Value(0, Null().v).Value(1, TextVariant("C:\\KVB\\RARIRU.EXE").v);
      },
      {}, true, { { 2801, "RARIRU" }, { 2832, "C:\\KVB\\RARIRU.EXE" } } },
};

class ResultRuleTest : public StatsPaneTest, public testing::WithParamInterface<ResultRule> {
};

} // namespace

TEST_P(ResultRuleTest, EachOperationTakesTheResultByItsOwnRule)
{
    const ResultRule& rule = GetParam();
    auto pane = Host(rule.pane);
    // Without a running timer beforehand, the later check that it stopped would prove nothing.
    ASSERT_TRUE(timers.IsRunning(pane->Window(), pane->TimerId()));
    rule.script(fake);
    for (size_t i = 0; i < rule.boxes.size(); ++i)
        boxes.Answer(IDOK);
    fake.ClearCalls();

    if (rule.reset)
        pane->Reset();
    else
        timers.Fire(pane->Window(), pane->TimerId());

    EXPECT_EQ(boxes.Texts(), rule.boxes);
    EXPECT_EQ(timers.IsRunning(pane->Window(), pane->TimerId()), rule.timerRuns);
    if (rule.reset) {
        EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 0) << "a reset never refreshes";
    }
    for (const auto& field : rule.fields)
        EXPECT_EQ(pane->Field(field.first), field.second) << "field " << field.first;
}

INSTANTIATE_TEST_SUITE_P(Rules, ResultRuleTest, testing::ValuesIn(kResultRules),
                         [](const testing::TestParamInfo<ResultRule>& info) { return info.param.name; });

namespace {

// A tick of the channel pane whose reply is spoilt after the server's work.
struct WalkCase {
    const char* name;
    std::function<void(FakeReply&)> spoil;
    bool failed;        // "Stats Error", the timer stopped
    // For 3, positions 0 to 2 read new0 to new2, and from position 3 on the old texts stand.
    size_t newUpTo;     // the statistics before this position show the tick's values
};

void PrintTo(const WalkCase& walk, std::ostream* os)
{
    *os << walk.name;
}

// A reply that is merely too short or too long is no error: 5 elements update 5 statistics, 30
// update the 18 of the table. A refused name or a value without text at position 3 keeps what came
// before it and then fails. An array of the wrong kind fails before the first field is touched.
const WalkCase kWalks[] = {
    { "ShortReplyEndsQuietly", [](FakeReply& reply) { reply.Elements(5); }, false, 5 },
    { "LongerReplyStopsAtTheTable", [](FakeReply& reply) { reply.Elements(30); }, false, 18 },
    { "RefusedName", [](FakeReply& reply) { reply.Code(3, kRefusedA); }, true, 3 },
    { "RefusedNameAsUnsigned", [](FakeReply& reply) { reply.Code(3, kRefusedA, VT_UI4); }, true, 3 },
    { "ValueWithoutText", [](FakeReply& reply) { reply.Value(3, Null().v); }, true, 3 },
    { "NoResultArray", [](FakeReply& reply) { reply.CodesAre(FakeVariant().v); }, true, 0 },
    { "ResultsOfIntegers", [](FakeReply& reply) { reply.CodesAre(IntegerArray(18).v); }, true, 0 },
    { "ResultsOfTwoDimensions", [](FakeReply& reply) { reply.CodesAre(TwoDimensions().v); }, true, 0 },
    { "ValuesOfIntegers", [](FakeReply& reply) { reply.ValuesAre(IntegerArray(18).v); }, true, 0 },
};

class ReplyWalkTest : public StatsPaneTest, public testing::WithParamInterface<WalkCase> {
};

} // namespace

TEST_P(ReplyWalkTest, KeepsWhatCameBeforeTheReplysEnd)
{
    const WalkCase& walk = GetParam();
    // The first refresh writes old texts and the tick new ones, so each field tells which of the
    // two wrote it last.
    AnswerTexts(Pane::Channel, "old");
    auto pane = Host(Pane::Channel);
    // AnswerTexts hands back the reply it prepared, and spoil changes it before the tick asks for
    // it.
    walk.spoil(AnswerTexts(Pane::Channel, "new"));
    if (walk.failed)
        boxes.Answer(IDOK);

    timers.Fire(pane->Window(), pane->TimerId());

    EXPECT_EQ(boxes.Texts(), walk.failed ? std::vector<std::string>{ "Stats Error" } : std::vector<std::string>{});
    EXPECT_EQ(timers.IsRunning(pane->Window(), pane->TimerId()), !walk.failed);
    std::vector<std::string> expected;
    for (size_t i = 0; i < StatsOf(Pane::Channel).size(); ++i) {
        // Field 0 marks a statistic that is requested but has no control, and Fields gives an
        // empty text for it.
        bool shown = StatsOf(Pane::Channel)[i].field != 0;
        expected.push_back(!shown ? "" : (i < walk.newUpTo ? "new" : "old") + std::to_string(i));
    }
    EXPECT_EQ(Fields(*pane, Pane::Channel), expected);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyWalkTest, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

namespace {

// A failed refresh call on a tick: its message, and whether the tree is
// rebuilt; a lost server, whose path connects again without its dialog.
struct CallCase {
    const char* name;
    Pane pane;
    std::function<void(FakeReply&)> script;
    std::vector<std::string> boxes;
    bool rebuildsTree;
    bool serverGone = false;
};

const char kServerGone[] = "The RARIRU server background process is unavailable!\r\nPress OK to reconnect...";

void PrintTo(const CallCase& call, std::ostream* os)
{
    *os << call.name;
}

// E_HANDLE makes the data block pane rebuild the tree, but in the system statistics it is just
// another failed call, printed as 80070006. The system pane stops its timer without a box for a
// failed call, a refused name or a wrong array.
const CallCase kCalls[] = {
    { "ChannelSFalse", Pane::Channel, [](FakeReply& reply) { reply.Instead(S_FALSE); },
      { "Failed to get the statistical data for channel 'Line1'!. Error code = 1" }, false },
    // Said once, by the lost-server path, which builds the tree anew.
    { "DeviceServerGone", Pane::Device,
      [](FakeReply& reply) { reply.Instead(static_cast<HRESULT>(0x800706BA)); }, { kServerGone }, true, true },
    { "DataBlockNoLongerKnown", Pane::DataBlock, [](FakeReply& reply) { reply.Instead(E_HANDLE); },
      { "Failed to get the statistical data for data block 'DB10'!. The data block handle is invalid!\n"
        "Press OK to refresh configuration!" },
      true },
    { "SystemStatsNoLongerKnown", Pane::SystemStats, [](FakeReply& reply) { reply.Instead(E_HANDLE); },
      { "Failed to get the statistical data of the system!. Error code = 80070006" }, false },
    { "SystemFailedCall", Pane::System, [](FakeReply& reply) { reply.Instead(E_FAIL); }, {}, false },
    { "SystemRefusedName", Pane::System, [](FakeReply& reply) { reply.Code(1, kRefusedA); }, {}, false },
    { "SystemReplyOfAnotherKind", Pane::System, [](FakeReply& reply) { reply.CodesAre(IntegerArray(5).v); },
      {}, false },
    // S_FALSE is no failure to the system pane; the empty reply ends its walk with E_INVALIDARG.
    { "SystemEmptyReply", Pane::System, [](FakeReply& reply) { reply.Instead(S_FALSE); },
      { "GetPropertyData():  Error retrieving error data" }, false },
};

class FailedCallTest : public StatsPaneTest, public testing::WithParamInterface<CallCase> {
};

} // namespace

TEST_P(FailedCallTest, StopsTheTimerAndSaysWhatItsPaneSays)
{
    const CallCase& call = GetParam();
    auto pane = Host(call.pane);
    // Scripted after Host, so the first refresh passes and the tick meets the failure.
    call.script(fake.Next(DriverMethod::GetProperty));
    for (size_t i = 0; i < call.boxes.size(); ++i)
        boxes.Answer(IDOK);
    if (call.serverGone) {
        // The lost-server path connects again on its own: it needs the type library registered,
        // and m_bShowOnStartup off keeps its dialog away.
        RegisterServerTypeLibrary();
        Doc().m_bShowOnStartup = FALSE;
    }

    timers.Fire(pane->Window(), pane->TimerId());
    // A tree rebuild that the pane put off runs here, before the timeline is read.
    RunPendingMessages();

    EXPECT_EQ(boxes.Texts(), call.boxes);
    // Holds for the lost server too: after connecting again the document has the same fake server.
    EXPECT_EQ(Doc().m_pDriver, fake.Server());
    EXPECT_FALSE(timers.IsRunning(pane->Window(), pane->TimerId()));
    std::vector<std::string> rebuild = { "tree: clear", "tree: root" };
    EXPECT_EQ(EventsOf(timeline, "tree"), call.rebuildsTree ? rebuild : std::vector<std::string>{});
    if (call.rebuildsTree) {
        EXPECT_LT(timeline.Last("box"), timeline.First("tree")) << "the box comes first";
    }
    // The sink is a global that would outlive the case. Deleting null is allowed, so cases without
    // a sink pass here as well.
    delete g_pLogViewerSink;
    g_pLogViewerSink = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Calls, FailedCallTest, testing::ValuesIn(kCalls),
                         [](const testing::TestParamInfo<CallCase>& info) { return info.param.name; });

namespace {

BOOL WINAPI OneHourEast(const FILETIME* pUtc, FILETIME* pLocal)
{
    // The two halves are joined to 64 bits so that a carry out of the low half isn't lost.
    ULARGE_INTEGER time;
    time.LowPart = pUtc->dwLowDateTime;
    time.HighPart = pUtc->dwHighDateTime;
    // A FILETIME counts 100 nanoseconds, so 36000000000 is 3600 seconds. The fixed hour keeps the
    // results free of the machine's time zone.
    time.QuadPart += 36000000000ull;
    pLocal->dwLowDateTime = time.LowPart;
    pLocal->dwHighDateTime = time.HighPart;
    return TRUE;
}

double At(WORD wYear, WORD wMonth, WORD wDay, WORD wHour, WORD wMinute, WORD wSecond)
{
    // The third member is the day of the week, so the day of the month comes fourth.
    SYSTEMTIME st = { wYear, wMonth, 0, wDay, wHour, wMinute, wSecond, 0 };
    double date = 0;
    SystemTimeToVariantTime(&st, &date);
    return date;
}

class TimeRuleTest : public StatsPaneTest {
protected:
    void SetUp() override
    {
        StatsPaneTest::SetUp();
        SetLocalFileTimeHook(OneHourEast);
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp, so no later test gets the shifted hour.
        SetLocalFileTimeHook(nullptr);
        StatsPaneTest::TearDown();
    }
};

} // namespace

TEST_F(TimeRuleTest, OnlyTheBlocksTimesTurnFromUtcToLocalTime)
{
    double noon = At(2024, 3, 10, 12, 0, 5);
    fake.Next(DriverMethod::GetProperty)
        .Value(0, Date(noon).v)                          // a counter that came as a date
        .Value(5, Date(noon).v)                          // ReadTime
        .Value(6, Date(At(1979, 6, 1, 12, 0, 0)).v)      // WriteTime, before 1980
        .Value(7, TextVariant("never").v)                       // ErrorTime as text
        .Value(15, Date(At(2024, 3, 10, 8, 30, 0)).v);   // UnsolTime

    auto pane = Host(Pane::DataBlock);

    // 12:00:05 plus the hour is 13:00:05, and the odd second is cut to 13:00:04.
    EXPECT_EQ(pane->Field(8009), DateText(At(2024, 3, 10, 13, 0, 4))) << "even seconds, an hour on";
    // A block time before 1980 is left as it came, without the hour.
    EXPECT_EQ(pane->Field(8010), DateText(At(1979, 6, 1, 12, 0, 0)));
    EXPECT_EQ(pane->Field(8011), "never");
    EXPECT_EQ(pane->Field(8017), DateText(At(2024, 3, 10, 9, 30, 0)));
    // Position 0 is no time of the block, so its date keeps both the hour and the odd second.
    EXPECT_EQ(pane->Field(8003), DateText(noon));
}

namespace {

// The number is kept as read and the box is checked for a nonzero one: 12x gives 12 and a check,
// while an empty text or abc gives 0 and none.
struct SwitchedCase {
    const char* value;
    int state;
    bool checked;
};

class SwitchedTest : public StatsPaneTest, public testing::WithParamInterface<SwitchedCase> {
};

} // namespace

TEST_P(SwitchedTest, TheCheckBoxTakesTheValuesLeadingNumber)
{
    fake.Next(DriverMethod::GetProperty).Value(11, TextVariant(GetParam().value).v);
    auto pane = Host(Pane::Device);
    auto& device = static_cast<CDeviceStatsDlg&>(pane->Dialog());
    EXPECT_EQ(device.m_nSwitchedDueToCommError, GetParam().state);
    EXPECT_EQ(IsDlgButtonChecked(pane->Window(), 6012) == BST_CHECKED, GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(Values, SwitchedTest,
                         testing::Values(SwitchedCase{ "1", 1, true }, SwitchedCase{ "0", 0, false },
                                         SwitchedCase{ "", 0, false }, SwitchedCase{ "abc", 0, false },
                                         SwitchedCase{ "12x", 12, true }),
                         [](const testing::TestParamInfo<SwitchedCase>& info) {
                             // A test name must be made of letters and digits and can't be empty,
                             // so the index serves and not the value.
                             return "Value" + std::to_string(info.index);
                         });
