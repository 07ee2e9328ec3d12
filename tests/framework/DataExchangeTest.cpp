// UpdateData between a dialog's members and its controls, for each kind of
// field, with good and bad input.
#include "Afx.h"
#include "MessageBoxScript.h"
#include "TestResources.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

// Holds one member for each kind of field, public so that a test can set them before the window
// exists and read them after a save. The starting values all pass the checks in DoDataExchange, so
// a case that changes one field sees the outcome of that field alone.
class CExchangeDlg : public CDialog {
public:
    CExchangeDlg() : CDialog(IDD_EXCHANGE) {}

    CString m_strText = "text";
    int m_nInt = 1;
    // 1 is the lowest value this field's range admits; starting at 0 would make every save fail.
    UINT m_nUInt = 1;
    long m_lLong = 1;
    DWORD m_dwDWord = 1;
    double m_dDouble = 1;
    int m_nCheck = 0;
    // -1 stands for no choice here and in the two index members below; real choices count from 0.
    int m_nRadio = -1;
    int m_nCBIndex = -1;
    CString m_strCBString;
    int m_nLBIndex = -1;
    CString m_strAddress;

protected:
    // Runs in both directions: UpdateData(FALSE) loads the controls from the members,
    // UpdateData(TRUE) saves and checks them. Each DDV call directly follows the DDX call of its
    // field, because a failed check puts the focus on the control exchanged last.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_EX_TEXT, m_strText);
        // Also sets the edit's own limit on loading. That limit binds typing but not text set by
        // the program, so the check on saving is still needed.
        DDV_MaxChars(pDX, m_strText, 8);
        DDX_Text(pDX, IDC_EX_INT, m_nInt);
        DDV_MinMaxInt(pDX, m_nInt, -50, 100);
        DDX_Text(pDX, IDC_EX_UINT, m_nUInt);
        DDV_MinMaxUInt(pDX, m_nUInt, 1, 4000000000u);
        DDX_Text(pDX, IDC_EX_LONG, m_lLong);
        DDV_MinMaxLong(pDX, m_lLong, -100000, 100000);
        DDX_Text(pDX, IDC_EX_DWORD, m_dwDWord);
        DDV_MinMaxDWord(pDX, m_dwDWord, 0, 65535);
        DDX_Text(pDX, IDC_EX_DOUBLE, m_dDouble);
        DDX_Check(pDX, IDC_EX_CHECK, m_nCheck);
        // Names only the first button of the group; the member is the offset from it, so 2 means
        // IDC_EX_RADIO3.
        DDX_Radio(pDX, IDC_EX_RADIO1, m_nRadio);
        DDX_CBIndex(pDX, IDC_EX_CBINDEX, m_nCBIndex);
        DDX_CBString(pDX, IDC_EX_CBSTRING, m_strCBString);
        DDX_LBIndex(pDX, IDC_EX_LBINDEX, m_nLBIndex);
        DDX_Text(pDX, IDC_EX_IPADDRESS, m_strAddress);
    }
};

// The window is not made at construction, so each test can first set the members that the initial
// load should show, then call Open.
class DataExchange : public testing::Test {
protected:
    // The initial load happens inside Create, so the controls already show the members when this
    // returns.
    void Open()
    {
        ASSERT_TRUE(m_dlg.Create(IDD_EXCHANGE));
        m_dlg.ShowWindow(SW_SHOW);
        m_dlg.SetForegroundWindow();
    }

    std::string Text(int nID)
    {
        CString text;
        m_dlg.GetDlgItemText(nID, text);
        return std::string(text);
    }

    // Speaks to the control in raw window messages, so that a check sees the control's own state
    // and not a member's.
    LRESULT Send(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return m_dlg.SendDlgItemMessage(nID, message, wParam, lParam);
    }

    CExchangeDlg m_dlg;
};

}

TEST_F(DataExchange, LoadsEachKindIntoItsControl)
{
    m_dlg.m_strText = "hello";
    m_dlg.m_nInt = -7;
    // Above 2147483647, so it would show as a negative number if it were formatted as signed.
    m_dlg.m_nUInt = 3000000000u;
    m_dlg.m_lLong = -99999;
    m_dlg.m_dwDWord = 65535;
    m_dlg.m_dDouble = 2.5;
    m_dlg.m_nCheck = 1;
    m_dlg.m_nRadio = 2;
    m_dlg.m_nCBIndex = 1;
    // Chosen by its text; the check below expects the list entry at index 1 to be selected.
    m_dlg.m_strCBString = "Beta";
    m_dlg.m_nLBIndex = 2;
    m_dlg.m_strAddress = "192.168.0.17";
    Open();  // OnInitDialog fills the lists and loads the members

    EXPECT_EQ(Text(IDC_EX_TEXT), "hello");
    EXPECT_EQ(Send(IDC_EX_TEXT, EM_GETLIMITTEXT), 8) << "the edit takes at most DDV_MaxChars characters";
    EXPECT_EQ(Text(IDC_EX_INT), "-7");
    EXPECT_EQ(Text(IDC_EX_UINT), "3000000000");
    EXPECT_EQ(Text(IDC_EX_LONG), "-99999");
    EXPECT_EQ(Text(IDC_EX_DWORD), "65535");
    EXPECT_EQ(Text(IDC_EX_DOUBLE), "2.5");
    EXPECT_EQ(Send(IDC_EX_CHECK, BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(Send(IDC_EX_RADIO1, BM_GETCHECK), BST_UNCHECKED);
    EXPECT_EQ(Send(IDC_EX_RADIO2, BM_GETCHECK), BST_UNCHECKED);
    EXPECT_EQ(Send(IDC_EX_RADIO3, BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(Send(IDC_EX_CBINDEX, CB_GETCOUNT), 3);
    EXPECT_EQ(Send(IDC_EX_CBINDEX, CB_GETCURSEL), 1);
    EXPECT_EQ(Send(IDC_EX_CBSTRING, CB_GETCURSEL), 1);
    EXPECT_EQ(Send(IDC_EX_LBINDEX, LB_GETCOUNT), 3);
    EXPECT_EQ(Send(IDC_EX_LBINDEX, LB_GETCURSEL), 2);
    DWORD address = 0;
    // The message returns how many of the four fields are filled and packs the address with its
    // first field in the top byte.
    EXPECT_EQ(Send(IDC_EX_IPADDRESS, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address)), 4);
    EXPECT_EQ(address, static_cast<DWORD>(MAKEIPADDRESS(192, 168, 0, 17)));
}

// Loading the value a field shows already leaves the field alone: the
// edit keeps its modified mark, which a new text clears.
TEST_F(DataExchange, LoadingWhatAFieldShowsLeavesItAlone)
{
    m_dlg.m_strText = "same";
    m_dlg.m_nInt = 5;
    Open();
    // The marks are set by hand after the first load, so whichever are gone later were cleared by
    // the next UpdateData.
    for (int nID : { IDC_EX_TEXT, IDC_EX_INT, IDC_EX_DOUBLE })
        Send(nID, EM_SETMODIFY, TRUE);
    // Only this member changes, yet UpdateData(FALSE) exchanges all fields; the other two edits
    // show whether equal values are skipped.
    m_dlg.m_nInt = 6;
    m_dlg.UpdateData(FALSE);
    EXPECT_TRUE(Send(IDC_EX_TEXT, EM_GETMODIFY)) << "the same text was set again";
    EXPECT_TRUE(Send(IDC_EX_DOUBLE, EM_GETMODIFY)) << "the same number was set again";
    EXPECT_FALSE(Send(IDC_EX_INT, EM_GETMODIFY)) << "a new value was not set";
    EXPECT_EQ(Text(IDC_EX_INT), "6");

    // Fills the control first, since one that was blank from the start would pass the check
    // without being emptied.
    m_dlg.m_strAddress = "10.1.2.3";
    m_dlg.UpdateData(FALSE);
    m_dlg.m_strAddress.Empty();
    m_dlg.UpdateData(FALSE);
    EXPECT_TRUE(Send(IDC_EX_IPADDRESS, IPM_ISBLANK)) << "an empty address empties the control";
}

TEST_F(DataExchange, SavesEachKindFromItsControl)
{
    Open();
    m_dlg.SetDlgItemText(IDC_EX_TEXT, "typed");
    // The blanks around the number are dropped, and -50 is the lowest value allowed: both ends of
    // a range belong to it. The next two fields are saved at their upper ends.
    m_dlg.SetDlgItemText(IDC_EX_INT, " -50 ");
    m_dlg.SetDlgItemText(IDC_EX_UINT, "4000000000");
    m_dlg.SetDlgItemText(IDC_EX_LONG, "100000");
    m_dlg.SetDlgItemText(IDC_EX_DWORD, "0");
    m_dlg.SetDlgItemText(IDC_EX_DOUBLE, "1e3");
    Send(IDC_EX_CHECK, BM_SETCHECK, BST_CHECKED);
    Send(IDC_EX_RADIO2, BM_SETCHECK, BST_CHECKED);
    Send(IDC_EX_CBINDEX, CB_SETCURSEL, 2);
    // This text is not one of the list's entries; the member takes what the edit part holds.
    m_dlg.SetDlgItemText(IDC_EX_CBSTRING, "free text");
    Send(IDC_EX_LBINDEX, LB_SETCURSEL, 0);
    Send(IDC_EX_IPADDRESS, IPM_SETADDRESS, 0, MAKEIPADDRESS(10, 0, 0, 254));

    ASSERT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_STREQ(m_dlg.m_strText, "typed");
    EXPECT_EQ(m_dlg.m_nInt, -50);
    EXPECT_EQ(m_dlg.m_nUInt, 4000000000u);
    EXPECT_EQ(m_dlg.m_lLong, 100000);
    EXPECT_EQ(m_dlg.m_dwDWord, 0u);
    EXPECT_EQ(m_dlg.m_dDouble, 1000.0);
    EXPECT_EQ(m_dlg.m_nCheck, 1);
    EXPECT_EQ(m_dlg.m_nRadio, 1);
    EXPECT_EQ(m_dlg.m_nCBIndex, 2);
    EXPECT_STREQ(m_dlg.m_strCBString, "free text");
    EXPECT_EQ(m_dlg.m_nLBIndex, 0);
    EXPECT_STREQ(m_dlg.m_strAddress, "10.0.0.254");
}

// Opens with the default members, so nothing is selected in the radio group or the lists, and
// saving must give -1 back instead of 0, the first choice.
TEST_F(DataExchange, BlankChoicesSaveAsNothingChosen)
{
    Open();
    ASSERT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(m_dlg.m_nRadio, -1);
    EXPECT_EQ(m_dlg.m_nCBIndex, -1);
    EXPECT_EQ(m_dlg.m_nLBIndex, -1);
    EXPECT_STREQ(m_dlg.m_strAddress, "") << "a blank address control reads as empty text";

    m_dlg.m_strAddress = "not an address";
    m_dlg.UpdateData(FALSE);
    EXPECT_TRUE(Send(IDC_EX_IPADDRESS, IPM_ISBLANK));
}

namespace {

// A held address text, what the user then does to the control (0: nothing,
// a value: that address, -1: clears it), and the text the save leaves.
struct AddressCase {
    const char* name;
    const char* held;
    long long entered;
    const char* saved;
};

const AddressCase kAddressCases[] = {
    { "LeadingZerosUntouched", "192.168.001.010", 0, "192.168.001.010" },
    { "NoAddressUntouched", "not an address", 0, "not an address" },
    { "FieldPastItsRangeUntouched", "300.1.1.1", 0, "300.1.1.1" },
    { "EmptyUntouched", "", 0, "" },
    { "LeadingZerosChanged", "192.168.001.010", MAKEIPADDRESS(192, 168, 1, 11), "192.168.1.11" },
    { "NoAddressGivenOne", "not an address", MAKEIPADDRESS(10, 0, 0, 1), "10.0.0.1" },
    { "AddressCleared", "10.0.0.1", -1, "" },
};

// Adds the parameter through WithParamInterface because DataExchange already derives from
// testing::Test.
class AddressSave : public DataExchange, public testing::WithParamInterface<AddressCase> {
};

}

// An address control gives its text back only when the user changed it:
// the held spelling stays, and a text that is no address is not emptied.
TEST_P(AddressSave, KeepsTheHeldTextUnlessTheUserChangedIt)
{
    const AddressCase& c = GetParam();
    // Set before Open, so the first load meets the held text and the save can tell later whether
    // the control was changed.
    m_dlg.m_strAddress = c.held;
    Open();
    if (c.entered > 0)
        Send(IDC_EX_IPADDRESS, IPM_SETADDRESS, 0, static_cast<LPARAM>(c.entered));
    else if (c.entered < 0)
        Send(IDC_EX_IPADDRESS, IPM_CLEARADDRESS);
    ASSERT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_STREQ(m_dlg.m_strAddress, c.saved);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, AddressSave, testing::ValuesIn(kAddressCases),
                         [](const testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

namespace {

struct InputCase {
    const char* name;
    int nID;
    const char* text;
    const char* message;  // null: the text is taken
    // Must be set wherever message is null, since calling an empty std::function throws; refused
    // rows leave it null.
    std::function<void(const CExchangeDlg&)> checkTaken;
};

// The message tells which step refused the text. 101 is a valid int and fails the range check,
// while 99999999999 does not fit an int and fails as a number. 4294967296 is one past the largest
// DWORD, and -1 must be refused for an unsigned field instead of wrapping around to a large value.
const InputCase kInputCases[] = {
    { "IntWithBlanks", IDC_EX_INT, "  42 ", nullptr, [](const CExchangeDlg& d) { EXPECT_EQ(d.m_nInt, 42); } },
    { "IntLowestAllowed", IDC_EX_INT, "-50", nullptr, [](const CExchangeDlg& d) { EXPECT_EQ(d.m_nInt, -50); } },
    { "IntAboveRange", IDC_EX_INT, "101", "Enter a number between -50 and 100.", nullptr },
    { "IntWithLetters", IDC_EX_INT, "12abc", "Enter a whole number.", nullptr },
    { "IntEmpty", IDC_EX_INT, "", "Enter a whole number.", nullptr },
    { "IntBeyondItsType", IDC_EX_INT, "99999999999", "Enter a whole number.", nullptr },
    { "UIntNegative", IDC_EX_UINT, "-1", "Enter a whole number of 0 or more.", nullptr },
    { "UIntBelowRange", IDC_EX_UINT, "0", "Enter a number between 1 and 4000000000.", nullptr },
    { "LongBelowRange", IDC_EX_LONG, "-100001", "Enter a number between -100000 and 100000.", nullptr },
    { "DWordAboveRange", IDC_EX_DWORD, "65536", "Enter a number between 0 and 65535.", nullptr },
    { "DWordBeyondItsType", IDC_EX_DWORD, "4294967296", "Enter a whole number of 0 or more.", nullptr },
    { "DoubleWithComma", IDC_EX_DOUBLE, "2,5", "Enter a number.", nullptr },
    { "DoubleInfinite", IDC_EX_DOUBLE, "inf", "Enter a number.", nullptr },
    { "DoubleNegative", IDC_EX_DOUBLE, "-0.125", nullptr, [](const CExchangeDlg& d) { EXPECT_EQ(d.m_dDouble, -0.125); } },
    { "TextAtTheLimit", IDC_EX_TEXT, "12345678", nullptr, [](const CExchangeDlg& d) { EXPECT_STREQ(d.m_strText, "12345678"); } },
    { "TextTooLong", IDC_EX_TEXT, "123456789", "Enter at most 8 characters.", nullptr },
};

class FieldInput : public DataExchange, public testing::WithParamInterface<InputCase> {
};

TEST_P(FieldInput, IsTakenOrRefusedWithOneMessageAndTheFocusOnTheField)
{
    const InputCase& c = GetParam();
    Open();
    // Setting the text from the program passes the edit's limit, which is how nine characters get
    // into a field limited to eight.
    m_dlg.SetDlgItemText(c.nID, c.text);
    MessageBoxScript boxes;

    if (!c.message) {
        EXPECT_TRUE(m_dlg.UpdateData(TRUE));
        EXPECT_TRUE(boxes.Boxes().empty());
        c.checkTaken(m_dlg);
        return;
    }

    // Queued before UpdateData, because the message box comes up inside that call.
    boxes.Answer(IDOK);
    EXPECT_FALSE(m_dlg.UpdateData(TRUE));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.message);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Framework Tests");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
    HWND hField = GetDlgItem(m_dlg.m_hWnd, c.nID);
    EXPECT_EQ(GetFocus(), hField);
    // Starts with values no selection from 0 would give, so an unanswered message fails even in
    // the empty-text case, where both ends are 0.
    DWORD start = 1, end = 0;
    SendMessageA(hField, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, strlen(c.text)) << "the field's text is selected";
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldInput, testing::ValuesIn(kInputCases),
                         [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

}
