// The pages of the S7 and S5 TCP/IP, PC/CP, FMS, cifX and NetLink adapter
// ways in the pane, against the driver server in the test process: what
// each field shows and writes for a value the pane pushes, and which
// property each control writes when the user changes it.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "KeyInput.h"
#include "WayPageFixture.h"

namespace {

using C = CChannelCfgDlg;
using Strings = std::vector<std::string>;

// The error library's texts of the codes these pages show.
const char kNetLinkTimeout[] = "The NetLink timeout must lie between %d and %d ms.";
// Both NetLink ways expect this text with the limits 1 and 65535: way 5 for a pushed port 0, way 9
// for 65536.
const char kTcpPort[] = "The TCP port must lie between %d and %d.";
// Expected with the limits 1000 and 30000, both inclusive: 30000 is shown without a message, 999
// is announced.
const char kPccpTimeout[] = "The PC/CP timeout must lie between %d and %d ms.";
const char kFmsTimeout[] = "The FMS timeout must lie between %d and %d ms.";
const char kDpTimeout[] = "The DP cifX timeout must lie between %d and %d ms.";
// Belongs to the page that ways 11, 12 and 15 share, so the text names no single bus.
const char kPnTimeout[] = "The cifX timeout must lie between %d and %d ms.";
const char kCcTimeout[] = "The CC-Link cifX timeout must lie between %d and %d ms.";
const char kDnTimeout[] = "The DeviceNet cifX timeout must lie between %d and %d ms.";
// Announced for TCPMaxGap, whose limits are 0 and 255.
const char kOptimize[] = "The read optimization value must lie between %d and %d.";

// Common base of the suites below. The TEST_F tests use it directly with a pane of their own,
// while the two large tables derive from it and share one pane per suite.
class NetWayPagesTest : public WayPageFixture {
protected:
    // The default gives each test its own pane; a derived suite passes Share::PerSuite when its
    // rows can follow one another on the same pane.
    explicit NetWayPagesTest(Share share = Share::PerTest) : WayPageFixture(share) {}
};

// One pushed value and the three things it may cause: a text in the field, a message box and a
// property write.
struct NetPushCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* pszName;
    // The way's code as CommWay stores it, which is not its row in the way list.
    int nWay;
    // A plain function pointer, so a row's lambda cannot capture anything and has to spell out the
    // slot and value itself.
    void (*pfnPush)(C& pane);
    UINT nID;
    // What FieldText returns: the text of an edit or of the chosen list row, and "checked" or
    // "unchecked" for a button.
    std::string shown;
    // Empty when no message is expected, in which case the test prepares no answer either.
    std::string box;
    // The write as "Key=value", empty when the push must not write.
    std::string sent;
};

// GoogleTest finds this overload by the type's namespace and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const NetPushCase& push, std::ostream* os)
{
    *os << push.pszName;
}

// The rows share one pane, as the channels of a tree share the view's.
class NetPagePushes : public NetWayPagesTest, public testing::WithParamInterface<NetPushCase> {
protected:
    // The pane keeps what earlier rows pushed, so a row must bring about all it expects by its own
    // push and must not count on a value left by another row.
    NetPagePushes() : NetWayPagesTest(Share::PerSuite) {}
};

// Gives each instance a readable name in place of its index, so that a single row can be picked
// with a test filter.
std::string PushName(const testing::TestParamInfo<NetPushCase>& info)
{
    return info.param.pszName;
}

} // namespace

// The pane pushes a channel's value: inside its range it is shown and
// costs no write; outside, its message is shown and the fallback, a value
// inside the range, is shown and written.
TEST_P(NetPagePushes, ShowTheValueOrAnnounceAndWriteTheFallback)
{
    // A row outside the range runs like this: TcpTimeoutAbove pushes 60001 against 0 to 60000, the
    // box names these limits, the field shows 0 and "TmoTCP=0" is written.
    const NetPushCase& push = GetParam();
    CChannelWayPage& page = ShowWay(push.nWay);
    // The box comes up inside the push, so its answer has to be ready before the push is made.
    if (!push.box.empty())
        boxes.Answer(IDOK);
    push.pfnPush(Pane());
    EXPECT_EQ(FieldText(page, push.nID), push.shown);
    // The whole list is compared, so a second box for the same value fails the test as well.
    EXPECT_EQ(boxes.Texts(), push.box.empty() ? Strings{} : Strings{ push.box });
    EXPECT_EQ(Sent(), push.sent);
}

// The rows sit on the edges of the ranges, such as 499, 500, 19999 and 20000 for the cifX and FMS
// timeouts. The fallback need not be the nearest limit: 20000 falls back to 500, and a wrong TCP
// port to 1099. Ways 5 and 9 use the same control IDs but different slots, so the way decides
// which property a row expects. TCPOptimizedNum shows as checked for 2 as well.
INSTANTIATE_TEST_SUITE_P(
    WayPages, NetPagePushes,
    testing::Values(
        NetPushCase{ "TcpTimeout", 4, [](C& p) { p.SetParam(ChannelSlot::TmoTCP, 2000, FALSE); }, IDC_TCP_TIMEOUT,
                     "2000", "", "" },
        NetPushCase{ "TcpTimeoutAbove", 4, [](C& p) { p.SetParam(ChannelSlot::TmoTCP, 60001, FALSE); }, IDC_TCP_TIMEOUT,
                     "0",
                  Filled(TEXT_TCP_TIMEOUT_RANGE, 0, 60000), "TmoTCP=0" },
        NetPushCase{ "TcpConnType", 4, [](C& p) { p.SetParam(ChannelSlot::ConnTypeTCPNum, 3, FALSE); },
                     IDC_TCP_CONN_TYPE, "Projected",
                  "", "" },
        NetPushCase{ "TcpConnTypeAbove", 4, [](C& p) { p.SetParam(ChannelSlot::ConnTypeTCPNum, 4, FALSE); },
                     IDC_TCP_CONN_TYPE, "PG",
                  "The connection type must be PG (0), OP (1), Other (2) or Projected (3).", "ConnTypeTCPNum=0" },
        NetPushCase{ "TcpMaxGap", 4, [](C& p) { p.SetParam(ChannelSlot::TCPMaxGap, 17); }, IDC_TCP_MAX_GAP, "17", "",
                     "" },
        NetPushCase{ "TcpMaxGapAbove", 4, [](C& p) { p.SetParam(ChannelSlot::TCPMaxGap, 256); }, IDC_TCP_MAX_GAP, "0",
                  Filled(kOptimize, 0, 255), "TCPMaxGap=0" },
        NetPushCase{ "TcpFragmentedPolling", 4, [](C& p) { p.SetParam(ChannelSlot::TCPOptimizedNum, 2); },
                     IDC_TCP_FRAGMENTED, "checked",
                  "", "" },
        NetPushCase{ "S5Timeout", 7, [](C& p) { p.SetParam(ChannelSlot::S5TCPTimeout, 60000, FALSE); },
                     IDC_S5TCP_TIMEOUT, "60000", "",
                  "" },
        NetPushCase{ "S5TimeoutAbove", 7, [](C& p) { p.SetParam(ChannelSlot::S5TCPTimeout, 70000, FALSE); },
                     IDC_S5TCP_TIMEOUT, "0",
                  Filled(TEXT_TCP_TIMEOUT_RANGE, 0, 60000), "S5TCPTimeout=0" },
        NetPushCase{ "PccpTimeout", 6, [](C& p) { p.SetParam(ChannelSlot::PCCPTimeout, 30000, FALSE); },
                     IDC_PCCP_TIMEOUT, "30000", "",
                  "" },
        NetPushCase{ "PccpTimeoutBelow", 6, [](C& p) { p.SetParam(ChannelSlot::PCCPTimeout, 999, FALSE); },
                     IDC_PCCP_TIMEOUT, "1000",
                  Filled(kPccpTimeout, 1000, 30000), "PCCPTimeout=1000" },
        NetPushCase{ "PccpConnType", 6, [](C& p) { p.SetParam(ChannelSlot::PCCPConnTypeNum, 2, FALSE); },
                     IDC_PCCP_CONN_TYPE, "Other", "",
                  "" },
        NetPushCase{ "PccpConnTypeAbove", 6, [](C& p) { p.SetParam(ChannelSlot::PCCPConnTypeNum, 3, FALSE); },
                     IDC_PCCP_CONN_TYPE, "PG",
                  "The PC/CP connection type must be PG (0), OP (1) or Other (2).", "PCCPConnTypeNum=0" },
        NetPushCase{ "PccpProtocolPpi", 6, [](C& p) { p.SetParam(ChannelSlot::PCCPProtocolNum, 1, FALSE); },
                     IDC_PCCP_PROTOCOL_PPI,
                  "checked", "", "" },
        NetPushCase{ "PccpProtocolAbove", 6, [](C& p) { p.SetParam(ChannelSlot::PCCPProtocolNum, 2, FALSE); },
                     IDC_PCCP_PROTOCOL_MPI,
                  "checked", "The PC/CP protocol must be MPI (0) or PPI (1).", "PCCPProtocolNum=0" },
        NetPushCase{ "FmsTimeoutLowest", 8, [](C& p) { p.SetParam(ChannelSlot::TmoFMSCif, 500, FALSE); },
                     IDC_FMS_TIMEOUT, "500", "", "" },
        NetPushCase{ "FmsTimeoutBelow", 8, [](C& p) { p.SetParam(ChannelSlot::TmoFMSCif, 499, FALSE); },
                     IDC_FMS_TIMEOUT, "500",
                  Filled(kFmsTimeout, 500, 19999), "TmoFMSCif=500" },
        NetPushCase{ "FmsTimeoutAbove", 8, [](C& p) { p.SetParam(ChannelSlot::TmoFMSCif, 20000, FALSE); },
                     IDC_FMS_TIMEOUT, "500",
                  Filled(kFmsTimeout, 500, 19999), "TmoFMSCif=500" },
        NetPushCase{ "DpTimeoutHighest", 10, [](C& p) { p.SetParam(ChannelSlot::TmoDPCifX, 19999, FALSE); },
                     IDC_DPCIFX_TIMEOUT, "19999",
                  "", "" },
        NetPushCase{ "DpTimeoutAbove", 10, [](C& p) { p.SetParam(ChannelSlot::TmoDPCifX, 20000, FALSE); },
                     IDC_DPCIFX_TIMEOUT, "500",
                  Filled(kDpTimeout, 500, 19999), "TmoDPCifX=500" },
        NetPushCase{ "DpBusStartup", 10, [](C& p) { p.SetParam(ChannelSlot::BusStartupDPCifX, 1, FALSE); },
                     IDC_DPCIFX_BUS_STARTUP,
                  "checked", "", "" },
        NetPushCase{ "DpBusStartupAbove", 10, [](C& p) { p.SetParam(ChannelSlot::BusStartupDPCifX, 2, FALSE); },
                     IDC_DPCIFX_BUS_STARTUP,
                  "unchecked", "The DP cifX bus start-up setting must be 0 or 1.", "BusStartupDPCifX=0" },
        NetPushCase{ "PnTimeoutBelow", 11, [](C& p) { p.SetParam(ChannelSlot::TmoPNCifX, 499, FALSE); },
                     IDC_PNCIFX_TIMEOUT, "500",
                  Filled(kPnTimeout, 500, 19999), "TmoPNCifX=500" },
        NetPushCase{ "PnBusStartupBelow", 12, [](C& p) { p.SetParam(ChannelSlot::BusStartupPNCifX, -1, FALSE); },
                     IDC_PNCIFX_BUS_STARTUP,
                  "unchecked", "The cifX bus start-up setting must be 0 or 1.", "BusStartupPNCifX=0" },
        NetPushCase{ "CcTimeoutAbove", 13, [](C& p) { p.SetParam(ChannelSlot::TmoCCCifX, 20000, FALSE); },
                     IDC_CCCIFX_TIMEOUT, "500",
                  Filled(kCcTimeout, 500, 19999), "TmoCCCifX=500" },
        NetPushCase{ "CcBusStartupAbove", 13, [](C& p) { p.SetParam(ChannelSlot::BusStartupCCCifX, 2, FALSE); },
                     IDC_CCCIFX_BUS_STARTUP,
                  "unchecked", "The CC-Link cifX bus start-up setting must be 0 or 1.", "BusStartupCCCifX=0" },
        NetPushCase{ "DnTimeoutAbove", 14, [](C& p) { p.SetParam(ChannelSlot::TmoDNCifX, 20000, FALSE); },
                     IDC_DNCIFX_TIMEOUT, "500",
                  Filled(kDnTimeout, 500, 19999), "TmoDNCifX=500" },
        NetPushCase{ "DnBusStartupBelow", 14, [](C& p) { p.SetParam(ChannelSlot::BusStartupDNCifX, -1, FALSE); },
                     IDC_DNCIFX_BUS_STARTUP,
                  "unchecked", "The DeviceNet cifX bus start-up setting must be 0 or 1.", "BusStartupDNCifX=0" },
        NetPushCase{ "NetLinkProfile", 5, [](C& p) { p.SetParam(ChannelSlot::MPINLProfile, 1, FALSE); }, IDC_NL_PROFILE,
                     "Profibus", "",
                  "" },
        NetPushCase{ "NetLinkProfileAbove", 5, [](C& p) { p.SetParam(ChannelSlot::MPINLProfile, 2, FALSE); },
                     IDC_NL_PROFILE, "MPI",
                  "Configured Profile out of range!", "MPINLProfile=0" },
        NetPushCase{ "NetLinkTimeoutBelow", 5, [](C& p) { p.SetParam(ChannelSlot::MPINLTmo, 499, FALSE); },
                     IDC_NL_TIMEOUT, "500",
                  Filled(kNetLinkTimeout, 500, 9999), "MPINLTmo=500" },
        NetPushCase{ "NetLinkTcpPortZero", 5, [](C& p) { p.SetParam(ChannelSlot::MPINLTCPPort, 0, FALSE); },
                     IDC_NL_TCP_PORT, "1099",
                  Filled(kTcpPort, 1, 65535), "MPINLTCPPort=1099" },
        NetPushCase{ "NetLinkSubnetMask", 5,
                     [](C& p) { p.SetParamText(ChannelSlot::MPINLSubnetMask, "255.255.0.0", FALSE); },
                  IDC_NL_SUBNET_MASK, "255.255.0.0", "", "" },
        NetPushCase{ "PpiNetLinkType", 9, [](C& p) { p.SetParam(ChannelSlot::PPINLType, 1, FALSE); }, IDC_NL_PROFILE,
                     "Deltalogic NL Pro",
                  "", "" },
        NetPushCase{ "PpiNetLinkTypeAbove", 9, [](C& p) { p.SetParam(ChannelSlot::PPINLType, 2, FALSE); },
                     IDC_NL_PROFILE, "Hilscher NL",
                  "Configured Netlink Type is out of range!", "PPINLType=0" },
        NetPushCase{ "PpiNetLinkTimeoutAbove", 9, [](C& p) { p.SetParam(ChannelSlot::PPINLTmo, 10000, FALSE); },
                     IDC_NL_TIMEOUT, "500",
                  Filled(kNetLinkTimeout, 500, 9999), "PPINLTmo=500" },
        NetPushCase{ "PpiNetLinkTcpPortAbove", 9, [](C& p) { p.SetParam(ChannelSlot::PPINLTCPPort, 65536, FALSE); },
                     IDC_NL_TCP_PORT,
                  "1099", Filled(kTcpPort, 1, 65535), "PPINLTCPPort=1099" }),
    PushName);

namespace {

// A value the pane holds for a page that has not been shown yet.
struct EarlyPushCase {
    // Also the name of the test instance, under the same rules as in the table above.
    const char* pszName;
    int nWay;
    // Rows and codes differ: way 7 stands in row 5, way 5 in row 2 and way 8 in row 6.
    int nWayRow;             // of the way list
    // Fetches the page object from the pane while the page is not yet on view.
    C::PageRole role;
    void (*pfnPush)(C& pane);
    UINT nID;
    // For a value outside its range this is the fallback, not the pushed value.
    std::string shown;       // when the page first shows
    std::string box;         // announced then
    // In the order of the calls: the choice of the way is written before anything the new page
    // corrects.
    Strings sentAtShow;      // the way, then what the page wrote
    // Has to lie inside the field's range, because the test expects it to be written and to stay
    // in the field unchanged.
    const char* pszTyped;
    std::string sentAtEdit;
};

void PrintTo(const EarlyPushCase& push, std::ostream* os)
{
    *os << push.pszName;
}

// Each row needs a pane whose page of that way was never shown.
class EarlyPushes : public NetWayPagesTest, public testing::WithParamInterface<EarlyPushCase> {
};

// The names only have to be unique within this suite, so "S5Timeout" may appear in the other
// tables too.
std::string EarlyPushName(const testing::TestParamInfo<EarlyPushCase>& info)
{
    return info.param.pszName;
}

} // namespace

// A page has no window until it is first shown: the pane keeps a value
// pushed meanwhile, and the page takes it when the user chooses its way,
// checked as a push to a shown page is; an edit then writes the typed value.
TEST_P(EarlyPushes, AppearWhenThePageIsFirstShownAndAnEditIsWritten)
{
    const EarlyPushCase& push = GetParam();
    // The page object exists before its window does. The pointer is kept to prove later that the
    // way's choice shows this very page and not a new one.
    CChannelWayPage* pPage = Pane().GetPage<CChannelWayPage>(push.role, 0);
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->m_hWnd, nullptr) << "a page never shown has no window";
    push.pfnPush(Pane());
    // The push must not create the window as a side effect, or the rest of the test would look at
    // a page already shown.
    EXPECT_EQ(pPage->m_hWnd, nullptr);
    // The range check waits for the page: even the pushed 499 of FmsTimeoutBelow raises no box and
    // writes nothing at this point.
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(SetCalls().empty());

    // The delayed check announces a bad value while the way is being chosen, so the answer is
    // prepared before that.
    if (!push.box.empty())
        boxes.Answer(IDOK);
    // The way is chosen in the pane's list as the user does it, which is why CommWay itself is
    // among the expected writes.
    ChooseRow(Pane(), IDC_COMMWAY, push.nWayRow);
    // Stops the test here if another page came up, since the lines below read and edit the fields
    // of this one.
    ASSERT_EQ(ShownPage(), pPage);
    EXPECT_EQ(FieldText(*pPage, push.nID), push.shown);
    EXPECT_EQ(boxes.Texts(), push.box.empty() ? Strings{} : Strings{ push.box });
    // More than one write can be due here, so the calls are collected as a list: FmsTimeoutBelow
    // expects "CommWay=8" and then "TmoFMSCif=500".
    Strings sent;
    for (const FakeCall& call : SetCalls())
        sent.push_back(call.names[0] + "=" + call.values[0].text);
    EXPECT_EQ(sent, push.sentAtShow);

    // Without this, the writes made while the page was first shown would be counted as the edit's.
    fake.ClearCalls();
    EditText(*pPage, push.nID, push.pszTyped);
    EXPECT_EQ(Sent(), push.sentAtEdit);
    EXPECT_EQ(FieldText(*pPage, push.nID), push.pszTyped);
}

// FmsTimeoutBelow covers the delayed check: 499 is kept in silence, becomes 500 with a message
// when row 6 is chosen, and the typed 600 is then written as it is. The other two rows hold valid
// values, so the way is their only write at that point.
INSTANTIATE_TEST_SUITE_P(
    WayPages, EarlyPushes,
    testing::Values(
        EarlyPushCase{ "S5Timeout", 7, 5, C::PAGE_S5TCP,
                       [](C& p) { p.SetParam(ChannelSlot::S5TCPTimeout, 7000, FALSE); },
                       IDC_S5TCP_TIMEOUT, "7000", "", { "CommWay=7" }, "8000", "S5TCPTimeout=8000" },
        EarlyPushCase{ "NetLinkTcpPort", 5, 2, C::PAGE_MPINL1,
                       [](C& p) { p.SetParam(ChannelSlot::MPINLTCPPort, 1100, FALSE); },
                       IDC_NL_TCP_PORT, "1100", "", { "CommWay=5" }, "1200", "MPINLTCPPort=1200" },
        EarlyPushCase{ "FmsTimeoutBelow", 8, 6, C::PAGE_FMSCIF,
                       [](C& p) { p.SetParam(ChannelSlot::TmoFMSCif, 499, FALSE); },
                       IDC_FMS_TIMEOUT, "500", Filled(kFmsTimeout, 500, 19999), { "CommWay=8", "TmoFMSCif=500" },
                       "600", "TmoFMSCif=600" }),
    EarlyPushName);

namespace {

// How the user works a control; each value has its own case in NetPageChanges::Change.
enum Action { TYPE, CHOOSE, CLICK, ADDRESS };

// One change by the user and the write it must cause. Of pszText and nValue, a row uses the one
// its action needs, and CLICK uses neither.
struct NetChangeCase {
    const char* pszName;
    int nWay;
    UINT nID;
    Action action;
    // Null for every action but TYPE, which is the only one to read it.
    const char* pszText;   // typed
    int nValue;            // the row chosen, or the address entered
    std::string sent;
};

void PrintTo(const NetChangeCase& change, std::ostream* os)
{
    *os << change.pszName;
}

class NetPageChanges : public NetWayPagesTest, public testing::WithParamInterface<NetChangeCase> {
protected:
    // The rows follow one another on one pane, so the test reads the field's text before the
    // change instead of taking it from the row.
    NetPageChanges() : NetWayPagesTest(Share::PerSuite) {}

    // Runs twice per test with the same row, first refused and then accepted, so a change must be
    // repeatable from the state that the refusal restores.
    void Change(CChannelWayPage& page, const NetChangeCase& change)
    {
        switch (change.action) {
        case TYPE:
            EditText(page, change.nID, change.pszText);
            break;
        case CHOOSE:
            ChooseRow(page, change.nID, change.nValue);
            break;
        case CLICK:
            // A click toggles, so it carries no value: the state before it decides what is
            // written. Had the refusal left the box toggled, the second click would write the
            // opposite value.
            Click(page, change.nID);
            break;
        case ADDRESS:
            // The ADDRESS rows belong to ways 5 and 9, whose pages have the timeout field named
            // here.
            EnterAddress(page, change.nID, static_cast<DWORD>(change.nValue), IDC_NL_TIMEOUT);
            break;
        }
    }
};

std::string ChangeName(const testing::TestParamInfo<NetChangeCase>& info)
{
    return info.param.pszName;
}

} // namespace

// Each control writes its own property through the writer of its way; a
// refusal puts the field back and gives it the focus, and the same change
// made again is written.
TEST_P(NetPageChanges, WriteTheirPropertyAndComeBackWhenRefused)
{
    const NetChangeCase& change = GetParam();
    CChannelWayPage& page = ShowWay(change.nWay);
    // Read after the way is shown and before the failure is set up, as the text to which the
    // refusal must return.
    std::string before = FieldText(page, change.nID);
    // Only the next SetProperty fails, so the second attempt below goes through without further
    // preparation.
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Change(page, change);
    // Only the number of boxes is checked, since the row does not carry the text of the refusal.
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(FieldText(page, change.nID), before);
    EXPECT_TRUE(FocusIn(page, change.nID));

    // Leaves the second attempt alone in Sent(), so exactly one write is accepted there.
    fake.ClearCalls();
    Change(page, change);
    EXPECT_EQ(Sent(), change.sent);
    // A row must therefore pick a value that differs from the one the field shows at first;
    // otherwise the accepted change would look like none.
    EXPECT_NE(FieldText(page, change.nID), before);
}

// For CHOOSE the row's index is the value written, as with row 5 and "BoardDPCifX=5". The bus
// start-up boxes write 0 on a click because they start out checked, while the fragmented polling
// box starts unchecked and writes 1. Ways 11, 12 and 15 all write the PNCifX properties, and the
// same NetLink control writes an MPINL property in way 5 and a PPINL one in way 9.
INSTANTIATE_TEST_SUITE_P(
    WayPages, NetPageChanges,
    testing::Values(
        NetChangeCase{ "TcpTimeout", 4, IDC_TCP_TIMEOUT, TYPE, "1500", 0, "TmoTCP=1500" },
        NetChangeCase{ "TcpConnType", 4, IDC_TCP_CONN_TYPE, CHOOSE, nullptr, 2, "ConnTypeTCPNum=2" },
        NetChangeCase{ "TcpFragmentedPolling", 4, IDC_TCP_FRAGMENTED, CLICK, nullptr, 0, "TCPOptimizedNum=1" },
        NetChangeCase{ "S5Timeout", 7, IDC_S5TCP_TIMEOUT, TYPE, "2500", 0, "S5TCPTimeout=2500" },
        NetChangeCase{ "PccpTimeout", 6, IDC_PCCP_TIMEOUT, TYPE, "5000", 0, "PCCPTimeout=5000" },
        NetChangeCase{ "PccpConnTypeOther", 6, IDC_PCCP_CONN_TYPE, CHOOSE, nullptr, 2, "PCCPConnTypeNum=2" },
        NetChangeCase{ "FmsBoard", 8, IDC_FMS_BOARD, CHOOSE, nullptr, 2, "BoardFMSCif=2" },
        NetChangeCase{ "FmsTimeout", 8, IDC_FMS_TIMEOUT, TYPE, "600", 0, "TmoFMSCif=600" },
        NetChangeCase{ "DpBoardCifBoard1", 10, IDC_DPCIFX_BOARD, CHOOSE, nullptr, 5, "BoardDPCifX=5" },
        NetChangeCase{ "DpTimeout", 10, IDC_DPCIFX_TIMEOUT, TYPE, "700", 0, "TmoDPCifX=700" },
        NetChangeCase{ "DpBusStartup", 10, IDC_DPCIFX_BUS_STARTUP, CLICK, nullptr, 0, "BusStartupDPCifX=0" },
        NetChangeCase{ "ProfinetBoard", 11, IDC_PNCIFX_BOARD, CHOOSE, nullptr, 4, "BoardPNCifX=4" },
        NetChangeCase{ "EtherCatTimeout", 12, IDC_PNCIFX_TIMEOUT, TYPE, "800", 0, "TmoPNCifX=800" },
        NetChangeCase{ "EthernetIpBusStartup", 15, IDC_PNCIFX_BUS_STARTUP, CLICK, nullptr, 0, "BusStartupPNCifX=0" },
        NetChangeCase{ "CcBoard", 13, IDC_CCCIFX_BOARD, CHOOSE, nullptr, 3, "BoardCCCifX=3" },
        NetChangeCase{ "CcBusStartup", 13, IDC_CCCIFX_BUS_STARTUP, CLICK, nullptr, 0, "BusStartupCCCifX=0" },
        NetChangeCase{ "DnTimeout", 14, IDC_DNCIFX_TIMEOUT, TYPE, "900", 0, "TmoDNCifX=900" },
        NetChangeCase{ "DnBusStartup", 14, IDC_DNCIFX_BUS_STARTUP, CLICK, nullptr, 0, "BusStartupDNCifX=0" },
        NetChangeCase{ "NetLinkProfile", 5, IDC_NL_PROFILE, CHOOSE, nullptr, 1, "MPINLProfile=1" },
        NetChangeCase{ "NetLinkTimeout", 5, IDC_NL_TIMEOUT, TYPE, "800", 0, "MPINLTmo=800" },
        NetChangeCase{ "NetLinkTcpPort", 5, IDC_NL_TCP_PORT, TYPE, "2000", 0, "MPINLTCPPort=2000" },
        NetChangeCase{ "NetLinkUpDownAddress", 5, IDC_NL_UPDOWN_ADDR, ADDRESS, nullptr,
                    static_cast<int>(MAKEIPADDRESS(10, 0, 0, 9)), "MPINLIPAddrTemp=10.0.0.9" },
        NetChangeCase{ "NetLinkAddress", 5, IDC_NL_IP_ADDR, ADDRESS, nullptr,
                    static_cast<int>(MAKEIPADDRESS(10, 0, 0, 5)), "MPINLIPAddr=10.0.0.5" },
        NetChangeCase{ "NetLinkSubnetMask", 5, IDC_NL_SUBNET_MASK, ADDRESS, nullptr,
                    static_cast<int>(MAKEIPADDRESS(255, 255, 255, 0)), "MPINLSubnetMask=255.255.255.0" },
        NetChangeCase{ "NetLinkGateway", 5, IDC_NL_GATEWAY, ADDRESS, nullptr,
                    static_cast<int>(MAKEIPADDRESS(10, 0, 0, 1)), "MPINLGateway=10.0.0.1" },
        NetChangeCase{ "PpiNetLinkType", 9, IDC_NL_PROFILE, CHOOSE, nullptr, 1, "PPINLType=1" },
        NetChangeCase{ "PpiNetLinkTimeout", 9, IDC_NL_TIMEOUT, TYPE, "900", 0, "PPINLTmo=900" },
        NetChangeCase{ "PpiNetLinkAddress", 9, IDC_NL_IP_ADDR, ADDRESS, nullptr,
                    static_cast<int>(MAKEIPADDRESS(10, 0, 1, 5)), "PPINLIPAddr=10.0.1.5" },
        NetChangeCase{ "PpiNetLinkTcpPort", 9, IDC_NL_TCP_PORT, TYPE, "3000", 0, "PPINLTCPPort=3000" }),
    ChangeName);

// The protocol buttons are hidden; a refused protocol comes back without
// moving the focus.
TEST_F(NetWayPagesTest, ARefusedProtocolComesBackWithoutTakingTheFocus)
{
    CChannelWayPage& page = ShowWay(6);
    // Puts the focus in a known field of the same page, so that any move caused by the refusal can
    // be seen.
    ASSERT_TRUE(GiveFocus(page.GetDlgItem(IDC_PCCP_TIMEOUT)->m_hWnd));
    fake.FailNext(DriverMethod::SetProperty, KVB_E_PCCP_PROTOCOL);
    boxes.Answer(IDOK);
    // CheckRadioButton only changes the check marks and does not notify the page, so the click has
    // to be reported separately.
    page.CheckRadioButton(IDC_PCCP_PROTOCOL_MPI, IDC_PCCP_PROTOCOL_PPI, IDC_PCCP_PROTOCOL_PPI);
    // The control's ID goes in the low word and BN_CLICKED in the high word, as a real button
    // reports a click. SendMessage returns after the page has handled it, so the results can be
    // checked at once.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PCCP_PROTOCOL_PPI, BN_CLICKED),
                     reinterpret_cast<LPARAM>(page.GetDlgItem(IDC_PCCP_PROTOCOL_PPI)->m_hWnd));
    EXPECT_EQ(boxes.Texts(), Strings{ Filled("The PC/CP protocol must be MPI (0) or PPI (1).", 0, 1) });
    // The refused PPI choice has been taken back and MPI is marked again.
    EXPECT_EQ(FieldText(page, IDC_PCCP_PROTOCOL_MPI), "checked");
    // Differs from the changes in the table above, where a refused field takes the focus; a hidden
    // button could not show it.
    EXPECT_TRUE(HasFocus(page.GetDlgItem(IDC_PCCP_TIMEOUT)->m_hWnd));
    EXPECT_FALSE(page.GetDlgItem(IDC_PCCP_PROTOCOL_MPI)->IsWindowVisible());
}

// The largest gap can only be shown: its edit takes no input.
TEST_F(NetWayPagesTest, TheLargestGapShowsThePanesValueAndCannotBeEdited)
{
    CChannelWayPage& page = ShowWay(4);
    // This slot is pushed without the primary or backup flag that the timeouts take. 42 lies
    // within 0 to 255, so it is shown as it is.
    Pane().SetParam(ChannelSlot::TCPMaxGap, 42);
    EXPECT_EQ(FieldText(page, IDC_TCP_MAX_GAP), "42");
    // A disabled window receives neither keyboard nor mouse input, so there is no edit to write
    // back.
    EXPECT_FALSE(page.GetDlgItem(IDC_TCP_MAX_GAP)->IsWindowEnabled());
}

// A board is stored as its row and shows with the next refresh of the
// controls, which the timeout's set operation makes; a board without a row
// selects none and says nothing.
TEST_F(NetWayPagesTest, ABoardShowsWithTheNextRefreshAndOneWithoutARowSelectsNone)
{
    CChannelWayPage& page = ShowWay(10);
    // On its own this push leaves the list as it was; the board appears only after the timeout
    // push that follows.
    Pane().SetParam(ChannelSlot::BoardDPCifX, 5, FALSE);
    // 1000 lies inside the range of 500 to 19999, so this push refreshes the controls without a
    // message or a write of its own.
    Pane().SetParam(ChannelSlot::TmoDPCifX, 1000, FALSE);
    EXPECT_EQ(FieldText(page, IDC_DPCIFX_BOARD), "CIF Board1");
    // The list has no row 9, so after the refresh the selection must be empty and not remain on
    // the earlier board.
    Pane().SetParam(ChannelSlot::BoardDPCifX, 9, FALSE);
    // The same timeout as before is pushed again, so the refresh must not depend on the value
    // having changed.
    Pane().SetParam(ChannelSlot::TmoDPCifX, 1000, FALSE);
    EXPECT_EQ(FieldText(page, IDC_DPCIFX_BOARD), "");

    // Repeats the check on the FMS page, where row 3 reads "Board3".
    CChannelWayPage& fms = ShowWay(8);
    Pane().SetParam(ChannelSlot::BoardFMSCif, 3, FALSE);
    Pane().SetParam(ChannelSlot::TmoFMSCif, 1000, FALSE);
    EXPECT_EQ(FieldText(fms, IDC_FMS_BOARD), "Board3");
    // Both timeouts pushed were valid, so a box here could only come from a board, including the
    // one without a row.
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(SetCalls().empty());
}

// PROFINET, EtherCAT and EtherNet/IP share one page and its properties.
TEST_F(NetWayPagesTest, TheRealTimeEthernetWaysShareOnePage)
{
    // Taken once before any of the three ways is shown, as the page that each of them must bring
    // up.
    CChannelWayPage* pPage = Pane().GetPage<CChannelWayPage>(C::PAGE_PNCIFX, 0);
    for (int nWay : { 11, 12, 15 }) {
        // Compares addresses, so a second page of the same kind and with the same contents would
        // not pass.
        EXPECT_EQ(&ShowWay(nWay), pPage) << "way " << nWay;
        // The complete list of tab titles is compared, so each of these ways must show exactly one
        // tab, with a title that does not depend on the way.
        EXPECT_EQ(TabTexts(), Strings{ "Prim. Realtime Ethernet CIFX" });
    }
}
