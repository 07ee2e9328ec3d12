// The way-page base on a page of the tests' own, one field of each kind,
// writing through the pane's real writers to the fake server: a change by
// the user is written or put back, a value the pane pushes is shown, and
// one out of range is announced and replaced by the field's fallback, which
// goes to the driver.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "ChannelFixture.h"
#include "ChannelTestResources.h"
#include "model/Dictionary.h"
#include "KeyInput.h"

namespace {

using Strings = std::vector<std::string>;

// Gives the base class one field of each kind to work on. The constants describe the fields, the
// Set methods take values pushed by the pane, and the OnChange handlers take changes made by the
// user; both sides use the same members, which DoDataExchange ties to the controls.
class CTestWayPage : public CChannelWayPage {
public:
    explicit CTestWayPage(CChannelCfgDlg* pPane) : CChannelWayPage(IDD_TEST_WAY_PAGE, pPane) {}

    // A number with a range: the message is shown for a value outside it, and the last argument,
    // 0, is the fallback then written.
    static constexpr NumberField kTimeout{ IDC_TEST_NUMBER, ChannelSlot::TmoTCP,
                                           FieldMessage::DrvErrorRange(KVB_E_TCP_TIMEOUT_RANGE), 0 };
    // Has neither a message nor a fallback; the tests use it mainly as another place for the
    // focus.
    static constexpr NumberField kS5Timeout{ IDC_TEST_OTHER, ChannelSlot::S5TCPTimeout };
    // The value is looked up in the dictionary to find its row. FOCUS_ON_CHANGE limits the focus
    // to refusals after a change by the user, so a pushed value that fails does not pull it here.
    static constexpr ValueListField kConnType{ IDC_TEST_VALUE_LIST, ChannelSlot::ConnTypeTCPNum,
                                               KVB_TCP_ConnType_dct,
                                               FieldMessage::DrvErrorRange(KVB_E_TCP_TIMEOUT_RANGE), 0,
                                               FOCUS_ON_CHANGE };
    // Has two messages because a port can fail in two ways: 8 is out of range, while 5 is in range
    // but has no row in the list.
    static constexpr TextListField kPort{ IDC_TEST_TEXT_LIST, ChannelSlot::PortPPI, KVB_PPIPort_dct,
                                          SEARCH_COM_PORT,
                                          FieldMessage::Text("Configured COM-Port out of range!"),
                                          FieldMessage::Text("Configured COM-Port not available!") };
    // A check box handled as a number field, so a value such as 2 can be announced and replaced
    // like any other number.
    static constexpr NumberField kStartup{ IDC_TEST_CHECK, ChannelSlot::BusStartupDPCifX,
                                           FieldMessage::DrvError(KVB_E_INVALID_VALUE), 0 };
    static constexpr TextField kAddress{ IDC_TEST_ADDRESS, ChannelSlot::MPINLIPAddr };

    BOOL SetTimeout(int nValue) { return SetNumber(kTimeout, m_nTimeout, nValue); }
    // Takes two members, as the selected row and the value behind it are kept apart; the exchange
    // with the control uses only the row.
    BOOL SetConnType(int nValue) { return SetListByValue(kConnType, m_nConnTypeRow, m_nConnType, nValue); }
    BOOL SetPort(int nValue) { return SetListByText(kPort, m_nPortRow, nValue); }
    BOOL SetStartup(int nValue) { return SetNumber(kStartup, m_bStartup, nValue); }
    BOOL SetAddress(const CString& strValue) { return SetText(kAddress, m_strAddress, strValue); }

    int m_nTimeout = 0;
    int m_nS5Timeout = 0;
    int m_nConnTypeRow = 0;
    int m_nConnType = 0;
    // -1 selects no row until a port is pushed or chosen.
    int m_nPortRow = -1;
    int m_bStartup = 0;
    CString m_strAddress;

protected:
    BOOL OnInitDialog() override
    {
        CChannelWayPage::OnInitDialog();
        // Runs after the base class has set up the dialog, as the list boxes have to exist before
        // rows can be added.
        FillList(kConnType.nID, KVB_TCP_ConnType_dct);
        FillList(kPort.nID, KVB_PPIPort_dct);
        return TRUE;
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        CChannelWayPage::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_TEST_NUMBER, m_nTimeout);
        DDX_Text(pDX, IDC_TEST_OTHER, m_nS5Timeout);
        // Exchanges the row number and not the value, which is why the page needs the dictionary
        // or the item data to get from one to the other.
        DDX_CBIndex(pDX, IDC_TEST_VALUE_LIST, m_nConnTypeRow);
        DDX_CBIndex(pDX, IDC_TEST_TEXT_LIST, m_nPortRow);
        DDX_Check(pDX, IDC_TEST_CHECK, m_bStartup);
        DDX_Text(pDX, IDC_TEST_ADDRESS, m_strAddress);
    }

    void OnChangeTimeout() { ChangeNumber(kTimeout, m_nTimeout); }
    void OnChangeS5Timeout() { ChangeNumber(kS5Timeout, m_nS5Timeout); }
    void OnChangeConnType() { ChangeListItem(kConnType, m_nConnTypeRow); }
    void OnChangePort() { ChangeListItem(kPort, m_nPortRow); }
    void OnChangeStartup() { ChangeNumber(kStartup, m_bStartup); }
    void OnChangeAddress() { ChangeText(kAddress, m_strAddress); }
    DECLARE_MESSAGE_MAP()
};

// Edits and the address are handled when the focus leaves them, so a half-typed entry is not
// written; lists and the check box act at once.
BEGIN_MESSAGE_MAP(CTestWayPage, CChannelWayPage)
    ON_EN_KILLFOCUS(IDC_TEST_NUMBER, OnChangeTimeout)
    ON_EN_KILLFOCUS(IDC_TEST_OTHER, OnChangeS5Timeout)
    ON_CBN_SELCHANGE(IDC_TEST_VALUE_LIST, OnChangeConnType)
    ON_CBN_SELCHANGE(IDC_TEST_TEXT_LIST, OnChangePort)
    ON_BN_CLICKED(IDC_TEST_CHECK, OnChangeStartup)
    ON_EN_KILLFOCUS(IDC_TEST_ADDRESS, OnChangeAddress)
END_MESSAGE_MAP()

// The test page lies where the pane's pages lie; the pane shows none of its own.
class WayPageTest : public ChannelPaneTest {
protected:
    explicit WayPageTest(Share share = Share::PerTest) : ChannelPaneTest(Start::FrameOnly, share) {}

    void SetUp() override
    {
        ChannelPaneTest::SetUp();
        // 16 is the way without pages, so the place at the tab control is free and no page of the
        // pane covers the test page.
        Pane().SetCommWay(16, FALSE);
        m_pPage = std::make_unique<CTestWayPage>(&Pane());
        CTestWayPage& page = *m_pPage;
        ASSERT_TRUE(page.Create(IDD_TEST_WAY_PAGE, &Pane()));
        // Set before any field is changed, as on the pane's own pages, which also carry the
        // document.
        page.m_pDoc = &Doc();
        CRect rcTab;
        Pane().m_tabWays.GetWindowRect(&rcTab);
        // A child window is placed in its parent's client coordinates, so the screen rectangle is
        // converted before the offsets 4 and 22 are added.
        Pane().ScreenToClient(&rcTab);
        ::SetWindowPos(page.m_hWnd, HWND_TOP, rcTab.left + 4, rcTab.top + 22, 0, 0, SWP_NOSIZE);
        page.ShowWindow(SW_SHOW);
        // Repeated here because the lists got their rows only in OnInitDialog, and a row can be
        // selected only once it exists.
        page.UpdateData(FALSE);
    }

    void TearDown() override
    {
        // SetUp may have ended before the page was made. Otherwise the window is destroyed before
        // its object, and both before the base class takes down the pane that is their parent.
        if (m_pPage)
            m_pPage->DestroyWindow();
        m_pPage.reset();
        ChannelPaneTest::TearDown();
    }

    CTestWayPage& Page() { return *m_pPage; }

    HWND Field(UINT nID) { return Page().GetDlgItem(nID)->m_hWnd; }

    // The edit's whole text is selected.
    bool AllSelected(UINT nID)
    {
        DWORD dwStart = 0;
        DWORD dwEnd = 0;
        ::SendMessageA(Field(nID), EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
        // The selection has to start at 0 and end at the text's length. An empty edit passes as
        // well, so the tests also compare the text.
        return dwStart == 0 && static_cast<int>(dwEnd) == ::GetWindowTextLengthA(Field(nID));
    }

    // The newest write as key=value, such as "TmoTCP=1500", or an empty string when nothing was
    // written. Comparing it checks the slot's key and the value in one go.
    std::string Sent()
    {
        std::vector<FakeCall> calls = SetCalls();
        if (calls.empty())
            return "";
        return calls.back().names[0] + "=" + calls.back().values[0].text;
    }

private:
    std::unique_ptr<CTestWayPage> m_pPage;
};

}

TEST_F(WayPageTest, AnEditChangedByTheUserIsWrittenAndARefusalPutsItBackWithTheTextSelected)
{
    // The field already holds 0, so entering it again is no change and nothing may be sent.
    EditText(Page(), IDC_TEST_NUMBER, "0");
    EXPECT_TRUE(SetCalls().empty());
    EditText(Page(), IDC_TEST_NUMBER, "1500");
    EXPECT_EQ(Sent(), "TmoTCP=1500");
    // An accepted write also has to reach the pane's copy of the value.
    EXPECT_EQ(Pane().m_nTmoTCP, 1500);

    fake.FailNext(DriverMethod::SetProperty, KVB_E_TCP_TIMEOUT_RANGE);
    boxes.Answer(IDOK);
    EditText(Page(), IDC_TEST_NUMBER, "70000");
    EXPECT_EQ(boxes.Texts(), Strings{ Filled(TEXT_TCP_TIMEOUT_RANGE, 0, 60000) });
    // After the refused 70000 the field returns to 1500, the last accepted value, and not to the 0
    // it began with.
    EXPECT_EQ(Page().m_nTimeout, 1500);
    EXPECT_STREQ(ItemText(Page(), IDC_TEST_NUMBER), "1500");
    EXPECT_TRUE(HasFocus(Field(IDC_TEST_NUMBER)));
    EXPECT_TRUE(AllSelected(IDC_TEST_NUMBER));
}

// After row 3 was accepted and row 1 refused, row 3 has to be selected again and the list must
// hold the focus, since this was a change by the user.
TEST_F(WayPageTest, AListWritesTheItemDataOfItsRowAndARefusalSelectsTheOldRowAgain)
{
    ChooseRow(Page(), IDC_TEST_VALUE_LIST, 3);
    EXPECT_EQ(Sent(), "ConnTypeTCPNum=3");
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    ChooseRow(Page(), IDC_TEST_VALUE_LIST, 1);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(SelectedRow(Page(), IDC_TEST_VALUE_LIST), 3);
    EXPECT_TRUE(HasFocus(Field(IDC_TEST_VALUE_LIST)));

    // A list of value-ordered rows: the value of the row, not its position.
    ChooseRow(Page(), IDC_TEST_TEXT_LIST, 2);
    EXPECT_EQ(Sent(), "PortPPI=2");
}

TEST_F(WayPageTest, ACheckBoxWritesZeroOrOne)
{
    // Starts the pane's copy at 0, so the first click is a change to 1 and the second one back to
    // 0.
    Pane().m_nBusStartupDPCifX = 0;
    Click(Page(), IDC_TEST_CHECK);
    EXPECT_EQ(Sent(), "BusStartupDPCifX=1");
    Click(Page(), IDC_TEST_CHECK);
    EXPECT_EQ(Sent(), "BusStartupDPCifX=0");
}

TEST_F(WayPageTest, ARefusedAddressComesBackWithTheFocusInItsFirstField)
{
    CWnd* pAddress = Page().GetDlgItem(IDC_TEST_ADDRESS);
    // The control hands its focus on to one of its fields.
    auto enter = [pAddress] {
        ::SetFocus(pAddress->m_hWnd);
        return ::IsChild(pAddress->m_hWnd, ::GetFocus());
    };
    ASSERT_TRUE(enter());
    pAddress->SendMessage(IPM_SETADDRESS, 0, MAKEIPADDRESS(10, 0, 0, 5));
    // Moving the focus away is what triggers the handler; setting the address alone writes
    // nothing.
    ASSERT_TRUE(GiveFocus(Field(IDC_TEST_NUMBER)));
    EXPECT_EQ(Sent(), "MPINLIPAddr=10.0.0.5");

    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    boxes.Answer(IDOK);
    ASSERT_TRUE(enter());
    pAddress->SendMessage(IPM_SETADDRESS, 0, MAKEIPADDRESS(10, 0, 0, 6));
    // Leaving it runs its handler, which puts the focus back.
    ::SetFocus(Field(IDC_TEST_NUMBER));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_STREQ(Page().m_strAddress, "10.0.0.5");
    DWORD dwAddress = 0;
    pAddress->SendMessage(IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&dwAddress));
    EXPECT_EQ(dwAddress, static_cast<DWORD>(MAKEIPADDRESS(10, 0, 0, 5)));
    // The first field is the leftmost of the control's edits.
    ASSERT_TRUE(::IsChild(pAddress->m_hWnd, ::GetFocus()));
    CRect rcFocus;
    ::GetWindowRect(::GetFocus(), &rcFocus);
    // Goes through the child windows of the control. No field may start further left than the
    // focused one, which makes the check independent of the order of the windows.
    for (HWND hField = ::GetWindow(pAddress->m_hWnd, GW_CHILD); hField; hField = ::GetWindow(hField, GW_HWNDNEXT)) {
        CRect rcField;
        ::GetWindowRect(hField, &rcField);
        EXPECT_LE(rcFocus.left, rcField.left);
    }
}

// An entry the data exchange refuses (empty, or past the integer's range)
// shows its message once and keeps the focus, also while the next field's
// kill-focus handler reads the controls again.
TEST_F(WayPageTest, AnEmptyOrOverflowingNumberFollowedByTabIsRefusedOnce)
{
    // The second entry lies far past 2147483647, the largest value of a 32-bit int.
    for (const char* entry : { "", "99999999999" }) {
        // A script for each entry, so its list of texts holds only the boxes of that round and a
        // second box would show.
        MessageBoxScript entryBoxes;
        entryBoxes.Answer(IDOK);
        EditText(Page(), IDC_TEST_NUMBER, entry);
        EXPECT_EQ(entryBoxes.Texts(), Strings{ "Enter a whole number." }) << "\"" << entry << "\"";
        EXPECT_TRUE(HasFocus(Field(IDC_TEST_NUMBER)));
        EXPECT_TRUE(SetCalls().empty());
        EXPECT_EQ(Page().m_nTimeout, 0);
    }
}

TEST_F(WayPageTest, APushedValueInRangeIsShownAndNotWrittenAgain)
{
    // The pane's copy is set first in each step, as the pane itself does before it hands a value
    // on. The page then only has to show it, without a write and without a box.
    Pane().m_nTmoTCP = 2000;
    EXPECT_TRUE(Page().SetTimeout(2000));
    EXPECT_STREQ(ItemText(Page(), IDC_TEST_NUMBER), "2000");
    Pane().m_nConnTypeTCPNum = 2;
    EXPECT_TRUE(Page().SetConnType(2));
    EXPECT_EQ(SelectedRow(Page(), IDC_TEST_VALUE_LIST), 2);
    Pane().m_nPortPPI = 2;
    EXPECT_TRUE(Page().SetPort(2));
    EXPECT_EQ(SelectedRow(Page(), IDC_TEST_TEXT_LIST), 2);
    Pane().m_strMPINLIPAddr = "192.168.0.1";
    EXPECT_TRUE(Page().SetAddress("192.168.0.1"));
    EXPECT_TRUE(SetCalls().empty());
    EXPECT_TRUE(boxes.Texts().empty());
}

namespace {

// A value to push, the setter to push it through, the text of the box it must bring up, and the
// one write that must follow.
struct PushCase {
    const char* pszName;
    BOOL (*pfnPush)(CChannelCfgDlg& pane, CTestWayPage& page, int nValue);
    int nValue;
    std::string box;
    std::string sent;
};

void PrintTo(const PushCase& push, std::ostream* os)
{
    *os << push.pszName;
}

// The rows share one pane; each has a test page of its own on it.
class Pushes : public WayPageTest, public testing::WithParamInterface<PushCase> {
protected:
    Pushes() : WayPageTest(Share::PerSuite) {}
};

// The pane stores a value before it hands it to the page.
BOOL PushTimeout(CChannelCfgDlg& pane, CTestWayPage& page, int nValue)
{
    pane.m_nTmoTCP = nValue;
    return page.SetTimeout(nValue);
}

BOOL PushConnType(CChannelCfgDlg& pane, CTestWayPage& page, int nValue)
{
    pane.m_nConnTypeTCPNum = nValue;
    return page.SetConnType(nValue);
}

BOOL PushPort(CChannelCfgDlg& pane, CTestWayPage& page, int nValue)
{
    pane.m_nPortPPI = nValue;
    return page.SetPort(nValue);
}

BOOL PushStartup(CChannelCfgDlg& pane, CTestWayPage& page, int nValue)
{
    pane.m_nBusStartupDPCifX = nValue;
    return page.SetStartup(nValue);
}

// Names the test instances after their rows; gtest requires these names to be unique and made of
// letters, digits and underscores.
std::string PushName(const testing::TestParamInfo<PushCase>& info)
{
    return info.param.pszName;
}

}

TEST_P(Pushes, AValueOutOfRangeIsAnnouncedAndItsFallbackWritten)
{
    const PushCase& push = GetParam();
    boxes.Answer(IDOK);
    // TRUE although the value was bad, because the driver accepted the fallback in its place.
    EXPECT_TRUE(push.pfnPush(Pane(), Page(), push.nValue));
    EXPECT_EQ(boxes.Texts(), Strings{ push.box });
    EXPECT_EQ(Sent(), push.sent);
    // Just the fallback is sent; the value out of range must not reach the driver first.
    EXPECT_EQ(SetCalls().size(), 1u);
}

// The timeout and the value list are tested one step past their upper limits, 60000 and 3. The two
// port rows reach the two different messages of the text list.
INSTANTIATE_TEST_SUITE_P(
    WayPage, Pushes,
    testing::Values(PushCase{ "Timeout", &PushTimeout, 60001, Filled(TEXT_TCP_TIMEOUT_RANGE, 0, 60000), "TmoTCP=0" },
                    PushCase{ "ListByValue", &PushConnType, 4, Filled(TEXT_TCP_TIMEOUT_RANGE, 0, 3),
                              "ConnTypeTCPNum=0" },
                    PushCase{ "PortOutOfRange", &PushPort, 8, "Configured COM-Port out of range!", "PortPPI=0" },
                    PushCase{ "PortNotInTheList", &PushPort, 5, "Configured COM-Port not available!", "PortPPI=0" },
                    PushCase{ "CheckBox", &PushStartup, 2, "The value is not valid for this field.",
                              "BusStartupDPCifX=0" }),
    PushName);

// One page serves every channel: a value out of range falls back to a
// value inside the range, never to the one the previous channel had.
TEST_F(WayPageTest, AFallbackNeverCarriesTheLastChannelsValue)
{
    CChannelCfgDlg& pane = Pane();
    // These two pushes play the previous channel, with 2 and 3000 as the values that must not come
    // back.
    pane.m_nConnTypeTCPNum = 2;
    Page().SetConnType(2);
    pane.m_nTmoTCP = 3000;
    Page().SetTimeout(3000);
    ASSERT_TRUE(SetCalls().empty());

    // One answer for each of the two boxes announced below.
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    pane.m_nConnTypeTCPNum = 9;
    Page().SetConnType(9);
    pane.m_nTmoTCP = -1;
    Page().SetTimeout(-1);
    EXPECT_EQ(SelectedRow(Page(), IDC_TEST_VALUE_LIST), 0);
    EXPECT_EQ(Page().m_nConnType, 0);
    EXPECT_STREQ(ItemText(Page(), IDC_TEST_NUMBER), "0");
    ASSERT_EQ(SetCalls().size(), 2u);
    // Both writes carry 0, the fallback of the field, and neither the old 2 and 3000 nor the
    // pushed 9 and -1.
    EXPECT_EQ(SetCalls()[0].values[0].text, "0");
    EXPECT_EQ(SetCalls()[1].values[0].text, "0");
}

TEST_F(WayPageTest, ARefusedFallbackGivesTheFieldTheFocusWhereItsRowSaysSo)
{
    // Two boxes come up here, one for the value out of range and one for the refused fallback.
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    fake.FailNext(DriverMethod::SetProperty, KVB_E_TCP_TIMEOUT_RANGE);
    Pane().m_nTmoTCP = 70000;
    EXPECT_FALSE(Page().SetTimeout(70000));
    EXPECT_TRUE(HasFocus(Field(IDC_TEST_NUMBER)));
    EXPECT_EQ(Pane().m_nTmoTCP, 70000) << "the driver refused the fallback";

    // Puts the focus on a neutral field, so it can be seen whether the failing list takes it away.
    ASSERT_TRUE(GiveFocus(Field(IDC_TEST_OTHER)));
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
    Pane().m_nConnTypeTCPNum = 7;
    EXPECT_FALSE(Page().SetConnType(7));
    EXPECT_TRUE(HasFocus(Field(IDC_TEST_OTHER))) << "the list takes the focus only after a change by the user";
}
