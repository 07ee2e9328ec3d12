// The NetLink adapter page: the adapter search with the channels it hands
// to "NetIdentCfg.dll" and the address it takes back, the copy buttons,
// Download and Upload through the driver server, and the PPI NetLink page
// without the up/download part.
#include <winsock2.h>
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>
#include "channel/ChannelLibraries.h"
#include "model/ChannelObj.h"
#include "KeyInput.h"
#include "channel/PropPageChanMPINL1Cfg.h"
#include "WayPageFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Both texts are compared with the whole box text, so a changed letter or space on the page's side
// fails the download and upload tests.
const char kDownloadDone[] = "Download successfull! Press OK Button.";
const char kUploadDone[] = "Upload successfull! Press OK Button.";

// What the stand-in for the library's "Start" saw and answers.
struct SearchScript {
    // Tells a search that ran without a choice (1) from one that never reached the library (0).
    int nCalls = 0;
    NETIDENT_BLOCK block = {};   // as handed over
    // Zero stands for no choice: ScriptedStart then returns FALSE.
    DWORD dwChoose = 0;          // the address the user chooses, network byte order
    HINSTANCE hResourcesSeen = nullptr;
};
// Global because ScriptedStart is a plain callback with no room for a context pointer. SetUp
// resets it, so neither a choice nor a count carries over into the next test.
SearchScript s_search;

// Plays the library's search without a dialog: it records what it was given, disturbs the resource
// handle as a real library might, then answers from the script.
BOOL WINAPI ScriptedStart(HWND, NETIDENT_BLOCK* pBlock)
{
    ++s_search.nCalls;
    // Copied before the choice is written below, so the tests see dwChosenAddress as the page
    // handed it over.
    s_search.block = *pBlock;
    s_search.hResourcesSeen = AfxGetResourceHandle();
    // A library may make its own resources current.
    AfxSetResourceHandle(::GetModuleHandleA("kernel32.dll"));
    // Written even when it is zero; the return value is what reports whether there was a choice.
    pBlock->dwChosenAddress = s_search.dwChoose;
    return s_search.dwChoose != 0;
}

DWORD Address(BYTE a, BYTE b, BYTE c, BYTE d)
{
    return static_cast<DWORD>(a) | static_cast<DWORD>(b) << 8 | static_cast<DWORD>(c) << 16
         | static_cast<DWORD>(d) << 24;
}

class NetLinkPageTest : public WayPageFixture {
protected:
    void SetUp() override
    {
        s_search = SearchScript();
        // Answers for exactly one library and entry pair. A page asking under another name gets
        // nullptr, and the search tests fail on the call count or on the rows.
        SetChannelLibraryHook([](LPCSTR lpszLibrary, LPCSTR lpszEntry) -> FARPROC {
            if (strcmp(lpszLibrary, NETIDENTCFG_DLL) != 0 || strcmp(lpszEntry, NETIDENTCFG_START) != 0)
                return nullptr;
            return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&ScriptedStart));
        });
        // The hook is in place before the base fixture starts, and TearDown removes it after the
        // base has finished, so it covers the base fixture's whole life.
        WayPageFixture::SetUp();
        SetChannel(channelId, 5, "10.0.0.5");
        Fill();
        // Comes last so that calls made while filling do not show up in what a test counts as its
        // own.
        fake.ClearCalls();
    }

    void TearDown() override
    {
        WayPageFixture::TearDown();
        SetChannelLibraryHook(nullptr);
    }

    // ASSERT_EQ leaves only this helper when it fails; the calling test is marked failed but runs
    // on.
    void SetChannel(long nId, int nWay, const char* pszAddress)
    {
        ASSERT_EQ(fake.Core().SetProperty(nId, "CommWay", PropValue::MakeInt32(nWay)), DRV_S_OK);
        ASSERT_EQ(fake.Core().SetProperty(nId, "MPINLIPAddr", PropValue::MakeText(pszAddress)), DRV_S_OK);
    }

    // Uses EXPECT_EQ because the ASSERT macros return without a value and so cannot stand in a
    // function that returns the id.
    long AddChannel(const char* pszName, int nWay, const char* pszAddress)
    {
        std::vector<DrvResult> codes;
        long nId = 0;
        EXPECT_EQ(fake.Core().AddChannel({ "Name", "CommWay", "MPINLIPAddr" },
                                         { PropValue::MakeText(pszName), PropValue::MakeInt32(nWay),
                                           PropValue::MakeText(pszAddress) },
                                         codes, nId),
                  DRV_S_OK);
        return nId;
    }

    // The cast is unchecked: it holds only as long as way 5 shows this page class.
    CPropPageChanMPINL1Cfg& Page()
    {
        return static_cast<CPropPageChanMPINL1Cfg&>(ShowWay(5));
    }

    // Reads the control's own enabled state, which does not depend on visibility; the PPI test
    // relies on this to check hidden buttons. The id must exist on the page.
    bool Enabled(CWnd& page, UINT nID) { return page.GetDlgItem(nID)->IsWindowEnabled() != FALSE; }

    // The rows handed to the search: name, dotted address, shown flag.
    Strings Rows() const
    {
        Strings rows;
        // Bounded by the array size as well as by the count, so a wrong count from the page cannot
        // read past the rows.
        for (DWORD i = 0; i < s_search.block.dwRowCount && i < NETIDENT_MAX_ROWS; ++i) {
            const NETIDENT_ROW& row = s_search.block.rows[i];
            IN_ADDR address;
            address.S_un.S_addr = row.dwAddress;
            char text[64];
            snprintf(text, sizeof(text), "%.13s %s %u", row.szName, inet_ntoa(address),
                     static_cast<unsigned>(row.dwShown));
            rows.push_back(text);
        }
        return rows;
    }
};

} // namespace

// Four channels exist, with ways 5, 5, 4 and 9; only the two with way 5 may reach the library. No
// address is chosen, so the resource handle has to be put back even when Start returns FALSE.
TEST_F(NetLinkPageTest, TheSearchGetsTheMpiPbNetLinkChannelsWithTheShownOneMarked)
{
    AddChannel("Press2", 5, "10.0.0.2");
    AddChannel("Tcp3", 4, "10.0.0.3");
    AddChannel("Ppi4", 9, "10.0.0.4");
    CPropPageChanMPINL1Cfg& page = Page();
    HINSTANCE hResources = AfxGetResourceHandle();
    Click(page, IDC_NL_SCAN);
    ASSERT_EQ(s_search.nCalls, 1);
    EXPECT_EQ(Rows(), (Strings{ std::string(Pane().m_strName) + " 10.0.0.5 1", "Press2 10.0.0.2 0" }));
    EXPECT_EQ(s_search.block.dwChosenAddress, 0u) << "no choice before the search";
    EXPECT_EQ(s_search.hResourcesSeen, hResources);
    EXPECT_EQ(AfxGetResourceHandle(), hResources) << "the program's resources are current again";
}

TEST_F(NetLinkPageTest, ASearchWithoutAChoiceDisablesTheTransferAndKeepsTheAddress)
{
    CPropPageChanMPINL1Cfg& page = Page();
    EnterAddress(page, IDC_NL_UPDOWN_ADDR, MAKEIPADDRESS(10, 0, 0, 9), IDC_NL_TIMEOUT);
    ASSERT_TRUE(Enabled(page, IDC_NL_DOWNLOAD));
    // Drops what entering the address sent, so the empty Sent() below speaks for the search alone.
    fake.ClearCalls();
    Click(page, IDC_NL_SCAN);
    EXPECT_EQ(FieldText(page, IDC_NL_UPDOWN_ADDR), "10.0.0.9");
    EXPECT_FALSE(Enabled(page, IDC_NL_DOWNLOAD));
    EXPECT_FALSE(Enabled(page, IDC_NL_UPLOAD));
    EXPECT_EQ(Sent(), "");
}

TEST_F(NetLinkPageTest, TheChosenAdapterBecomesTheUpDownloadAddressOrComesBackWhenRefused)
{
    CPropPageChanMPINL1Cfg& page = Page();
    EXPECT_FALSE(Enabled(page, IDC_NL_DOWNLOAD));
    s_search.dwChoose = Address(10, 0, 0, 7);
    Click(page, IDC_NL_SCAN);
    EXPECT_EQ(FieldText(page, IDC_NL_UPDOWN_ADDR), "10.0.0.7");
    EXPECT_EQ(Sent(), "MPINLIPAddrTemp=10.0.0.7");
    EXPECT_TRUE(Enabled(page, IDC_NL_DOWNLOAD));
    EXPECT_TRUE(Enabled(page, IDC_NL_UPLOAD));

    fake.ClearCalls();
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    s_search.dwChoose = Address(10, 0, 0, 8);
    Click(page, IDC_NL_SCAN);
    EXPECT_EQ(boxes.Texts(), Strings{ "The value is not valid for this field." });
    EXPECT_EQ(FieldText(page, IDC_NL_UPDOWN_ADDR), "10.0.0.7");
    EXPECT_TRUE(FocusIn(page, IDC_NL_UPDOWN_ADDR));
    EXPECT_TRUE(Enabled(page, IDC_NL_DOWNLOAD));
}

TEST_F(NetLinkPageTest, AFailedChannelListSearchesWithTheRowsOfTheLastSearch)
{
    AddChannel("Press2", 5, "10.0.0.2");
    CPropPageChanMPINL1Cfg& page = Page();
    Click(page, IDC_NL_SCAN);
    Strings first = Rows();
    ASSERT_EQ(first.size(), 2u);
    AddChannel("Press3", 5, "10.0.0.3");
    // Press3 was added after the first search, so a fresh list would have three rows. Getting the
    // same two again shows that the old rows were reused, and the call count shows that the search
    // still opened.
    fake.FailNext(DriverMethod::GetChannels, E_FAIL);
    Click(page, IDC_NL_SCAN);
    EXPECT_EQ(s_search.nCalls, 2);
    EXPECT_EQ(Rows(), first);
}

// A channel whose properties do not come back leaves no row, rather than
// the values of the channel before it; a name longer than its slot is cut.
TEST_F(NetLinkPageTest, AChannelThatCannotBeReadLeavesNoRowAndANameIsCutToItsSlot)
{
    AddChannel("Press2", 5, "10.0.0.2");
    AddChannel("Press3", 5, "10.0.0.3");
    VARIANT longName;
    VariantInit(&longName);
    V_VT(&longName) = VT_BSTR;
    V_BSTR(&longName) = SysAllocString(L"ABCDEFGHIJKLMNOPQRST");
    // The scripted replies are used up in order: the first channel read gets the long name, the
    // second (Press2) fails, and the third (Press3) is answered normally.
    fake.Next(DriverMethod::GetProperty).Value(1, longName);
    VariantClear(&longName);
    fake.Next(DriverMethod::GetProperty).Instead(KVB_E_INVALID_VALUE);
    Click(Page(), IDC_NL_SCAN);
    // Twenty letters are cut to twelve, A to L, with the terminator at index 12. The first row
    // carries flag 0 although its address is that of the shown channel: the flag follows the name,
    // and the name read here is no longer the pane's.
    EXPECT_EQ(Rows(), (Strings{ "ABCDEFGHIJKL 10.0.0.5 0", "Press3 10.0.0.3 0" }));
    EXPECT_EQ(s_search.block.rows[0].szName[12], '\0');
}

TEST_F(NetLinkPageTest, TheBlockTakesAtMostItsSixtyThreeRows)
{
    // With the fixture's own channel this makes 65 channels of way 5, more than the block can
    // hold.
    for (int i = 0; i < 64; ++i)
        AddChannel(("N" + std::to_string(i)).c_str(), 5, "10.0.1.1");
    Click(Page(), IDC_NL_SCAN);
    EXPECT_EQ(s_search.block.dwRowCount, static_cast<DWORD>(NETIDENT_MAX_ROWS));
}

TEST_F(NetLinkPageTest, WithoutTheLibraryTheSearchSaysSoAndCallsNothing)
{
    // Replaces the hook from SetUp with one that finds nothing; TearDown clears it like the other.
    // Only the library's name is looked for in the message, so the rest of the wording may change.
    SetChannelLibraryHook([](LPCSTR, LPCSTR) -> FARPROC { return nullptr; });
    boxes.Answer(IDOK);
    Click(Page(), IDC_NL_SCAN);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("NetIdentCfg.dll"), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(s_search.nCalls, 0);
}

// Download and Upload need an address the adapter can be reached at.
TEST_F(NetLinkPageTest, TransferNeedsADottedAddressOtherThanZero)
{
    CPropPageChanMPINL1Cfg& page = Page();
    struct Case {
        DWORD dwAddress;
        bool bEnabled;
    };
    // The order matters: zero comes after a usable address and must disable the buttons again, and
    // the last address must enable them once more.
    for (Case c : { Case{ MAKEIPADDRESS(10, 0, 0, 9), true }, Case{ 0, false },
                    Case{ MAKEIPADDRESS(192, 168, 1, 1), true } }) {
        EnterAddress(page, IDC_NL_UPDOWN_ADDR, c.dwAddress, IDC_NL_TIMEOUT);
        EXPECT_EQ(Enabled(page, IDC_NL_DOWNLOAD), c.bEnabled) << FieldText(page, IDC_NL_UPDOWN_ADDR);
        EXPECT_EQ(Enabled(page, IDC_NL_UPLOAD), c.bEnabled) << FieldText(page, IDC_NL_UPDOWN_ADDR);
    }
}

TEST_F(NetLinkPageTest, ADownloadSaysSoThenCopiesThePermanentAddressAndWritesIt)
{
    CPropPageChanMPINL1Cfg& page = Page();
    EnterAddress(page, IDC_NL_UPDOWN_ADDR, MAKEIPADDRESS(10, 0, 0, 9), IDC_NL_TIMEOUT);
    fake.ClearCalls();
    timeline.Clear();
    boxes.Answer(IDOK);
    Click(page, IDC_NL_DOWNLOAD);
    EXPECT_EQ(boxes.Texts(), Strings{ kDownloadDone });
    // The second id is the direction: 2 for a download, 1 for an upload.
    EXPECT_EQ(fake.LastCall(DriverMethod::NetLinkTransfer).ids, (std::vector<long>{ channelId, 2 }));
    EXPECT_EQ(FieldText(page, IDC_NL_UPDOWN_ADDR), "10.0.0.5");
    EXPECT_EQ(Sent(), "MPINLIPAddrTemp=10.0.0.5");
    // The write must be the very last event, so the box has already come up when the address is
    // copied.
    EXPECT_EQ(timeline.Events().back(), "call: SetProperty");
    EXPECT_LT(timeline.First("box"), timeline.Last("call"));
}

TEST_F(NetLinkPageTest, ARefusedTransferShowsTheDriversTextAndChangesNothing)
{
    CPropPageChanMPINL1Cfg& page = Page();
    EnterAddress(page, IDC_NL_UPDOWN_ADDR, MAKEIPADDRESS(10, 0, 0, 9), IDC_NL_TIMEOUT);
    for (UINT nID : { IDC_NL_DOWNLOAD, IDC_NL_UPLOAD }) {
        // A fresh script for each round, so Texts() holds only the box of the button just clicked.
        MessageBoxScript transferBoxes;
        fake.ClearCalls();
        fake.FailNext(DriverMethod::NetLinkTransfer, KVB_E_INVALID_VALUE);
        transferBoxes.Answer(IDOK);
        Click(page, nID);
        EXPECT_EQ(transferBoxes.Texts(), Strings{ "The value is not valid for this field." });
        EXPECT_EQ(FieldText(page, IDC_NL_UPDOWN_ADDR), "10.0.0.9");
        EXPECT_EQ(Sent(), "");
        // Matters for the upload, which reads the channel again after a success and must not do so
        // after a refusal.
        EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 0) << "nothing re-read";
    }
}

TEST_F(NetLinkPageTest, AnUploadRereadsTheChannelThenCopiesItsPermanentAddress)
{
    CPropPageChanMPINL1Cfg& page = Page();
    EnterAddress(page, IDC_NL_UPDOWN_ADDR, MAKEIPADDRESS(10, 0, 0, 9), IDC_NL_TIMEOUT);
    // What the adapter held comes into the driver with the upload.
    ASSERT_EQ(fake.Core().SetProperty(channelId, "MPINLIPAddr", PropValue::MakeText("10.0.0.66")), DRV_S_OK);
    fake.ClearCalls();
    boxes.Answer(IDOK);
    Click(page, IDC_NL_UPLOAD);
    EXPECT_EQ(boxes.Texts(), Strings{ kUploadDone });
    EXPECT_EQ(fake.LastCall(DriverMethod::NetLinkTransfer).ids, (std::vector<long>{ channelId, 1 }));
    EXPECT_EQ(FieldText(page, IDC_NL_IP_ADDR), "10.0.0.66");
    EXPECT_EQ(FieldText(page, IDC_NL_UPDOWN_ADDR), "10.0.0.66");
    EXPECT_EQ(Sent(), "MPINLIPAddrTemp=10.0.0.66");
}

TEST_F(NetLinkPageTest, NoTransferWhileThePaneKeepsItsValuesLocally)
{
    CPropPageChanMPINL1Cfg& page = Page();
    EnterAddress(page, IDC_NL_UPDOWN_ADDR, MAKEIPADDRESS(10, 0, 0, 9), IDC_NL_TIMEOUT);
    // Set after a usable address has been entered, so the lack of an address cannot be the reason
    // why nothing is transferred.
    Doc().m_bLocalEdit = 1;
    Click(page, IDC_NL_DOWNLOAD);
    Click(page, IDC_NL_UPLOAD);
    EXPECT_EQ(fake.CallCount(DriverMethod::NetLinkTransfer), 0);
}

TEST_F(NetLinkPageTest, TheCopyButtonsWriteTheAddressTheyCopyAndPutItBackWhenRefused)
{
    CPropPageChanMPINL1Cfg& page = Page();
    EnterAddress(page, IDC_NL_UPDOWN_ADDR, MAKEIPADDRESS(10, 0, 0, 9), IDC_NL_TIMEOUT);
    fake.ClearCalls();
    Click(page, IDC_NL_COPY_TO_PERMANENT);
    EXPECT_EQ(FieldText(page, IDC_NL_IP_ADDR), "10.0.0.9");
    EXPECT_EQ(Sent(), "MPINLIPAddr=10.0.0.9");

    // Gives the permanent field a value that differs from the up/download one; otherwise the copy
    // in the other direction would prove nothing.
    Pane().SetParamText(ChannelSlot::MPINLIPAddr, "10.0.0.20", FALSE);
    fake.ClearCalls();
    Click(page, IDC_NL_COPY_TO_UPDOWN);
    EXPECT_EQ(FieldText(page, IDC_NL_UPDOWN_ADDR), "10.0.0.20");
    EXPECT_EQ(Sent(), "MPINLIPAddrTemp=10.0.0.20");
    EXPECT_TRUE(Enabled(page, IDC_NL_DOWNLOAD));

    EnterAddress(page, IDC_NL_UPDOWN_ADDR, MAKEIPADDRESS(10, 0, 0, 30), IDC_NL_TIMEOUT);
    fake.ClearCalls();
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    Click(page, IDC_NL_COPY_TO_PERMANENT);
    EXPECT_EQ(FieldText(page, IDC_NL_IP_ADDR), "10.0.0.20");
}

// The up/download address belongs to the channel shown before: a pushed
// permanent address empties it, and the same adapter chosen for the next
// channel is written to that channel.
TEST_F(NetLinkPageTest, APushedPermanentAddressEmptiesTheUpDownloadAddress)
{
    CPropPageChanMPINL1Cfg& page = Page();
    s_search.dwChoose = Address(10, 0, 0, 7);
    Click(page, IDC_NL_SCAN);
    ASSERT_EQ(Sent(), "MPINLIPAddrTemp=10.0.0.7");
    Pane().SetParamText(ChannelSlot::MPINLIPAddr, "10.0.0.40", FALSE);
    EXPECT_STREQ(page.m_strUpDownAddress, "");
    EXPECT_FALSE(Enabled(page, IDC_NL_DOWNLOAD));
    fake.ClearCalls();
    Click(page, IDC_NL_SCAN);
    EXPECT_EQ(Sent(), "MPINLIPAddrTemp=10.0.0.7");
}

TEST_F(NetLinkPageTest, ThePpiNetLinkPageHasNoUpDownloadPartAndItsTypeGovernsTheTools)
{
    CWnd& page = ShowWay(9);
    EXPECT_EQ(FieldText(page, IDC_NL_PROFILE_LABEL), "Netlink Type");
    for (UINT nID : { IDC_NL_UPDOWN_LABEL, IDC_NL_UPDOWN_ADDR, IDC_NL_SCAN, IDC_NL_COPY_TO_PERMANENT,
                      IDC_NL_COPY_TO_UPDOWN, IDC_NL_DOWNLOAD, IDC_NL_UPLOAD })
        EXPECT_FALSE(page.GetDlgItem(nID)->IsWindowVisible()) << nID;
    // The row index is what gets written as PPINLType. Row 1 disables the tools and row 0 enables
    // them again, although they are hidden on this page; Download stays disabled because it also
    // needs an address.
    ChooseRow(page, IDC_NL_PROFILE, 1);
    EXPECT_EQ(Sent(), "PPINLType=1");
    EXPECT_FALSE(Enabled(page, IDC_NL_SCAN));
    EXPECT_FALSE(Enabled(page, IDC_NL_COPY_TO_UPDOWN));
    ChooseRow(page, IDC_NL_PROFILE, 0);
    EXPECT_TRUE(Enabled(page, IDC_NL_SCAN));
    EXPECT_FALSE(Enabled(page, IDC_NL_DOWNLOAD)) << "no up/download address";

    fake.ClearCalls();
    // Going back to way 5 checks that neither the hidden part nor the other label carries over to
    // the MPI page.
    CWnd& mpi = ShowWay(5);
    EXPECT_EQ(FieldText(mpi, IDC_NL_PROFILE_LABEL), "plugged into:");
    EXPECT_TRUE(mpi.GetDlgItem(IDC_NL_SCAN)->IsWindowVisible());
}

namespace {

// An address the channel keeps in a spelling the control shows otherwise,
// or a text that is no address at all, which the control shows blank.
struct KeptAddress {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* pszName;
    int nWay;
    UINT nID;
    // Must be one of CChannelObj::PropKeys(); SlotOfKey reports a failure for anything else.
    const char* pszKey;
    const char* pszStored;
    bool bServerTakesIt;  // else it comes only in the channel's load
};

// GoogleTest finds this by argument lookup and prints the row's name instead of the raw bytes of
// the struct.
void PrintTo(const KeptAddress& row, std::ostream* os)
{
    *os << row.pszName;
}

// Turns a key into its index in PropKeys(), the position at which a scripted GetProperty reply is
// overridden. An unknown key fails the test but still returns 0, a valid index, so the caller runs
// on.
size_t SlotOfKey(const char* pszKey)
{
    for (size_t i = 0; i < CHANNEL_PROP_COUNT; ++i)
        if (strcmp(CChannelObj::PropKeys()[i], pszKey) == 0)
            return i;
    ADD_FAILURE() << pszKey << " is no channel property";
    return 0;
}

// The rows share one pane, as the channels of a tree share the view's.
class AddressTabThrough : public WayPageFixture, public testing::WithParamInterface<KeptAddress> {
protected:
    AddressTabThrough() : WayPageFixture(Share::PerSuite) {}
};

}

// The user tabs through an address field without touching it: nothing is
// written, so the stored text stays as it is, however the control shows it.
TEST_P(AddressTabThrough, WritesNothing)
{
    const KeptAddress& row = GetParam();
    if (row.bServerTakesIt) {
        // The server accepts this text, so it is stored there and comes back with the load below.
        ASSERT_EQ(fake.Core().SetProperty(channelId, row.pszKey, PropValue::MakeText(row.pszStored)), DRV_S_OK);
    } else {
        FakeVariant text;
        V_VT(&text.v) = VT_BSTR;
        V_BSTR(&text.v) = CString(row.pszStored).AllocSysString();
        // Puts the text only into the next GetProperty reply, so Load() must be the first to read
        // properties after this line.
        fake.Next(DriverMethod::GetProperty).Value(SlotOfKey(row.pszKey), text.v);
    }
    // Loaded before the page is shown, so that the page fills itself from the stored spelling.
    ASSERT_TRUE(Doc().m_pCurChannel->Load());
    CWnd& page = ShowWay(row.nWay);
    CWnd* pAddress = page.GetDlgItem(row.nID);
    // An IP address control passes the focus on to one of its four edit fields, so focus on a
    // child counts as well.
    ASSERT_TRUE(GiveFocus(pAddress->m_hWnd) || ::IsChild(pAddress->m_hWnd, ::GetFocus()));
    ASSERT_TRUE(FocusIn(page, row.nID));
    TypeKey(VK_TAB);
    // One Tab must leave the whole control, not just move to the next octet; otherwise the check
    // below would run before the field is left.
    ASSERT_FALSE(FocusIn(page, row.nID)) << "Tab leaves the address";
    EXPECT_EQ(Sent(), "");
    if (row.bServerTakesIt) {
        PropValue held;
        fake.Core().GetProperty(channelId, row.pszKey, held);
        EXPECT_EQ(held.text, row.pszStored);
    }
}

// The rows cover leading zeros, a text without numbers and an octet above 255, on both pages. The
// lambda names each test after its row, as in
// NetLink/AddressTabThrough.WritesNothing/MpiMaskWithLeadingZeros.
INSTANTIATE_TEST_SUITE_P(
    NetLink, AddressTabThrough,
    testing::Values(
        KeptAddress{ "MpiAddressWithLeadingZeros", 5, IDC_NL_IP_ADDR, "MPINLIPAddr", "192.168.001.010", true },
        KeptAddress{ "MpiMaskWithLeadingZeros", 5, IDC_NL_SUBNET_MASK, "MPINLSubnetMask", "255.255.255.000", true },
        KeptAddress{ "MpiGatewayThatIsNoAddress", 5, IDC_NL_GATEWAY, "MPINLGateway", "gateway", false },
        KeptAddress{ "PpiAddressPastItsRange", 9, IDC_NL_IP_ADDR, "PPINLIPAddr", "300.1.1.1", false },
        KeptAddress{ "PpiGatewayWithLeadingZeros", 9, IDC_NL_GATEWAY, "PPINLGateway", "010.0.0.1", true }),
    [](const testing::TestParamInfo<KeptAddress>& info) { return std::string(info.param.pszName); });
