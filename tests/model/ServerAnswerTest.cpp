// What the property objects make of the server's answers, scripted in the
// fake: whether a load completed, codes of every integer type, answer arrays
// too short, too long or of the wrong shape, values of other types; and
// what they do when there is no server or tree maintainer to talk to.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "DriverErrors.h"
#include "ModelFixture.h"

namespace {

// A failing HRESULT is negative as a signed long and above 0x7FFFFFFF as an unsigned one. The
// cases send this code in both forms, and the box must show the same number for each.
const HRESULT kRefused = KVB_E_INVALID_VALUE;
const HRESULT kGone = HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);

// Answers that are no answer arrays.
struct Shapes {
    FakeVariant empty;
    FakeVariant number;
    FakeVariant twoDimensions;
    FakeVariant ofIntegers;

    Shapes()
    {
        V_VT(&number.v) = VT_I4;
        V_I4(&number.v) = 0;

        // As many elements as a proper answer has, spread over two dimensions, so that the number
        // of dimensions is the one thing wrong with it.
        SAFEARRAYBOUND bounds[2] = { { DATABLOCK_PROP_COUNT, 0 }, { 1, 0 } };
        V_VT(&twoDimensions.v) = VT_ARRAY | VT_VARIANT;
        V_ARRAY(&twoDimensions.v) = SafeArrayCreate(VT_VARIANT, 2, bounds);

        V_VT(&ofIntegers.v) = VT_ARRAY | VT_VARIANT;  // labelled as VARIANTs, holding VT_I4
        // The array's own element type contradicts the label in the VARIANT. A VT_I4 takes 4 bytes
        // and a VARIANT at least 16, so reading these elements as VARIANTs would run past the end
        // of the data.
        V_ARRAY(&ofIntegers.v) = SafeArrayCreateVector(VT_I4, 0, DATABLOCK_PROP_COUNT);
    }
};

FakeVariant Number(long value)
{
    FakeVariant v;
    V_VT(&v.v) = VT_I4;
    V_I4(&v.v) = value;
    return v;
}

// A value that has no text form.
FakeVariant ErrorValue()
{
    FakeVariant v;
    // VT_ERROR has no conversion to a string. Asking for one gives DISP_E_TYPEMISMATCH, the code
    // the load is expected to show for such a value.
    V_VT(&v.v) = VT_ERROR;
    V_ERROR(&v.v) = E_FAIL;
    return v;
}

class ServerAnswers : public ModelTest
{
protected:
    ServerAnswers()
    {
        // Each id is needed to add the next object below it. The calls made on the way are dropped
        // at the end, so the tests start with an empty record.
        channel.SetId(fake.AddChannel());
        device.SetId(fake.AddDevice(channel.GetId()));
        block.SetId(fake.AddDataBlock(device.GetId()));
        fake.ClearCalls();
    }

    // The slots of the block that hold text.
    std::vector<int> FilledSlots() const
    {
        std::vector<int> slots;
        for (int i = 0; i < DATABLOCK_PROP_COUNT; ++i) {
            if (!block.m_props[i].m_strValue.IsEmpty())
                slots.push_back(i);
        }
        return slots;
    }

    // Of the slots a full load fills, those among `reached`.
    std::vector<int> FilledOf(const std::vector<int>& full, const std::vector<int>& reached) const
    {
        // A full load leaves some slots empty, so a slot that was reached need not hold text. With
        // full = {0, 2, 4} and reached = {0, 1, 2, 3} the answer is {0, 2}.
        std::vector<int> slots;
        for (int slot : full) {
            if (std::find(reached.begin(), reached.end(), slot) != reached.end())
                slots.push_back(slot);
        }
        return slots;
    }
};

std::vector<int> Range(int from, int to)
{
    std::vector<int> slots;
    // The upper end is left out: Range(0, 4) gives 0, 1, 2, 3, the slots reached before a refusal
    // at 4.
    for (int i = from; i < to; ++i)
        slots.push_back(i);
    return slots;
}

std::vector<int> AllBut(int slot)
{
    std::vector<int> slots = Range(0, DATABLOCK_PROP_COUNT);
    slots.erase(slots.begin() + slot);
    return slots;
}

TEST_F(ServerAnswers, LoadSaysWhetherEveryPropertyCameBack)
{
    ASSERT_TRUE(block.Load());
    // The yardstick for the cases: which slots hold text after a load with nothing wrong.
    const std::vector<int> full = FilledSlots();
    ASSERT_GT(full.size(), 10u);

    const Shapes shapes;
    const struct {
        const char* name;
        // Prepares the reply to the next GetProperty call and has to run before the load it is
        // meant for.
        std::function<void(FakeReply&)> script;
        BOOL bLoaded;
        // The codes whose boxes the load must show, in order. An empty list means that it must
        // stay silent, even where it answers FALSE.
        std::vector<HRESULT> boxes;
        std::vector<int> filled;  // the slots reached
    } cases[] = {
        { "a refusal", [](FakeReply& r) { r.Answer(S_FALSE).Code(4, kRefused); },
          FALSE, { kRefused }, Range(0, 4) },
        { "a refusal sent unsigned", [](FakeReply& r) { r.Answer(S_FALSE).Code(4, kRefused, VT_UI4); },
          FALSE, { kRefused }, Range(0, 4) },
        { "a refusal sent as VT_UINT", [](FakeReply& r) { r.Code(6, kRefused, VT_UINT); },
          FALSE, { kRefused }, Range(0, 6) },
        { "an accepted VT_INT code", [](FakeReply& r) { r.Code(6, S_OK, VT_INT); },
          TRUE, {}, Range(0, DATABLOCK_PROP_COUNT) },
        { "arrays shorter than the names", [](FakeReply& r) { r.Elements(5); },
          FALSE, {}, Range(0, 5) },
        { "arrays longer than the names", [](FakeReply& r) { r.Elements(DATABLOCK_PROP_COUNT + 4); },
          TRUE, {}, Range(0, DATABLOCK_PROP_COUNT) },
        { "a value without text", [](FakeReply& r) { r.Value(3, ErrorValue().v); },
          FALSE, { DISP_E_TYPEMISMATCH }, AllBut(3) },
        { "codes that are no array", [&shapes](FakeReply& r) { r.CodesAre(shapes.empty.v); },
          FALSE, { DISP_E_TYPEMISMATCH }, {} },
        { "codes as one number", [&shapes](FakeReply& r) { r.CodesAre(shapes.number.v); },
          FALSE, { DISP_E_TYPEMISMATCH }, {} },
        { "codes in two dimensions", [&shapes](FakeReply& r) { r.CodesAre(shapes.twoDimensions.v); },
          FALSE, { DISP_E_TYPEMISMATCH }, {} },
        { "codes of integers", [&shapes](FakeReply& r) { r.CodesAre(shapes.ofIntegers.v); },
          FALSE, { DISP_E_TYPEMISMATCH }, {} },
        { "values that are no array", [&shapes](FakeReply& r) { r.ValuesAre(shapes.number.v); },
          FALSE, { DISP_E_TYPEMISMATCH }, {} },
        { "a failed call", [](FakeReply& r) { r.Instead(E_FAIL); },
          FALSE, { E_FAIL }, {} },
        // Said by the watch's reload, and by the lost-server path; last, as
        // the objects reach a lost server no more.
        { "an object deleted elsewhere", [](FakeReply& r) { r.Instead(E_HANDLE); },
          FALSE, {}, {} },
        { "a lost server", [](FakeReply& r) { r.Instead(kGone); },
          FALSE, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(fake.Next(DriverMethod::GetProperty));
        // A script of its own for each case, so that Texts holds the boxes of this one load.
        MessageBoxScript caseBoxes;
        for (size_t i = 0; i < c.boxes.size(); ++i)
            caseBoxes.Answer(IDOK);
        EXPECT_EQ(block.Load(), c.bLoaded);
        std::vector<std::string> texts;
        for (HRESULT code : c.boxes)
            texts.push_back(DrvErrorBox(code));
        EXPECT_EQ(caseBoxes.Texts(), texts);
        // A refused code ends the load at its slot: refused at 4, slots 0 to 3 are filled. A value
        // without text costs its own slot alone, and the load goes on behind it.
        EXPECT_EQ(FilledSlots(), FilledOf(full, c.filled));
        if (c.bLoaded) {
            // Checked for complete loads, where the next save must find nothing changed.
            EXPECT_EQ(Texts(block.m_orig), Values(block));
        }
    }
    // The last case set this flag. From then on a load answers FALSE without calling the server at
    // all.
    EXPECT_TRUE(doc.m_bServerLost);
    fake.ClearCalls();
    EXPECT_FALSE(block.Load());
    EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(ServerAnswers, AValueOfAnotherTypeIsKeptAsItsText)
{
    // Slot 2 is StartAddress. Its value arrives as the integer 12 and must end up in the record as
    // the text "12".
    fake.Next(DriverMethod::GetProperty).Value(2, Number(12).v);
    EXPECT_TRUE(block.Load());
    EXPECT_EQ(block.GetText(DataBlockSlot::StartAddress), "12");
}

// A device's load fills its values alike; the device reports it as well.
TEST_F(ServerAnswers, DeviceLoadSaysWhetherItCompleted)
{
    EXPECT_TRUE(device.Load());
    // One element short of the names: the last property gets no answer, so its record stays empty
    // and the load counts as incomplete.
    fake.Next(DriverMethod::GetProperty).Elements(DEVICE_PROP_COUNT - 1);
    EXPECT_FALSE(device.Load());
    EXPECT_TRUE(device.m_props[DEVICE_PROP_COUNT - 1].m_strValue.IsEmpty());
}

TEST_F(ServerAnswers, MalformedResultsOfASaveAreAFailedCall)
{
    block.Load();
    block.SetName("Renamed");
    block.SetDescription("Changed");
    const Shapes shapes;
    // The call itself succeeded, but its codes can't be read, so nobody can say which properties
    // were accepted. One box for the call takes the place of boxes per property.
    fake.Next(DriverMethod::SetProperty).Answer(S_FALSE).CodesAre(shapes.twoDimensions.v);
    boxes.Answer(IDOK);
    EXPECT_FALSE(block.SaveChanges());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ DrvErrorBox(DISP_E_TYPEMISMATCH) });
    EXPECT_TRUE(browser.renames.empty()) << "no accepted name is known";

    // A refusal sent unsigned is shown with its code, and the accepted name
    // goes to the tree after the boxes.
    Timeline timeline;
    // The codes follow the names that were sent: 0 is Name and 1 is Description. Both go out
    // again, because the failed save did not count them as stored.
    fake.Next(DriverMethod::SetProperty).Answer(S_FALSE).Code(1, kRefused, VT_UI4);
    boxes.Answer(IDOK);
    EXPECT_FALSE(block.SaveChanges());
    EXPECT_EQ(boxes.Texts().back(), DrvErrorBox(kRefused));
    EXPECT_EQ(timeline.Events(), (std::vector<std::string>{ "call: SetProperty", "box: " + DrvErrorBox(kRefused),
                                                            "rename: block Renamed " + std::to_string(block.GetId()) }));
}

TEST_F(ServerAnswers, MalformedResultsOfACreateAreAFailedCall)
{
    block.Load();
    block.SetName("Fresh");
    const Shapes shapes;
    fake.Next(DriverMethod::AddDataBlock).Answer(S_FALSE).CodesAre(shapes.empty.v);
    boxes.Answer(IDOK);
    long newId = 0;
    EXPECT_FALSE(block.Create(&newId));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ DrvErrorBox(DISP_E_TYPEMISMATCH) });

    // Accepts all properties first and then overrides two of them, so that exactly the codes at 3
    // and 5 are refusals.
    FakeReply& reply = fake.Next(DriverMethod::AddDataBlock).Answer(S_FALSE);
    for (size_t i = 0; i < DATABLOCK_PROP_COUNT; ++i)
        reply.Code(i, S_OK);
    reply.Code(3, kRefused, VT_UI4).Code(5, kRefused);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    EXPECT_FALSE(block.Create(&newId));
    // One box from the malformed answer and two from the refusals. A create goes through all its
    // codes, where a load stops at the first refusal.
    ASSERT_EQ(boxes.Texts().size(), 3u);
    EXPECT_EQ(boxes.Texts().back(), DrvErrorBox(kRefused));
}

// Without a driver (not connected, or reconnecting), without a document
// or without the tree maintainer, the objects call nothing and answer FALSE.
TEST_F(ServerAnswers, WithoutDriverOrTreeMaintainerNothingIsCalled)
{
    const struct {
        const char* name;
        // Takes away one thing the objects depend on. The end of each round puts all of them back,
        // so that the rounds don't add up.
        std::function<void()> take;
    } missing[] = {
        { "no driver", [this] { doc.m_pDriver = nullptr; } },
        { "no tree maintainer", [] { g_pDriverBrowser = nullptr; } },
        { "no document", [this] { block.m_pHost = device.m_pHost = nullptr; } },
    };
    for (const auto& m : missing) {
        SCOPED_TRACE(m.name);
        // Loads while all is still in place, so the block has a changed name to save and old
        // values that the failing load must clear.
        ASSERT_TRUE(block.Load());
        block.SetName("Other");
        m.take();
        fake.ClearCalls();
        long newId = 0;
        EXPECT_FALSE(block.SaveChanges());
        EXPECT_FALSE(block.Create(&newId));
        EXPECT_FALSE(device.Create(&newId));
        // The load comes after the save and the creates because it empties the records. Before
        // them, it would leave SaveChanges without a change to send.
        EXPECT_FALSE(block.Load());
        EXPECT_TRUE(fake.Calls().empty());
        EXPECT_TRUE(block.GetName().IsEmpty()) << "a load that can't be made leaves no stale values";
        doc.m_pDriver = fake.Server();
        g_pDriverBrowser = &browser;
        block.m_pHost = device.m_pHost = &doc;
    }
    // Missing partners are told through the FALSE answers alone. No round may show a box or reach
    // the tree.
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(browser.renames.empty());
}

} // namespace
