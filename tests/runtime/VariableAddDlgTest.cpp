// The watch-variable dialog and its image button: OK only right after a
// validation of the text as it stands, the addresses it resolves, the
// answers it refuses; the button's two looks.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "runtime/ImageButton.h"
#include "KeyInput.h"
#include "MonitorFixture.h"
#include "runtime/MonitorText.h"
#include "runtime/VariableAddDlg.h"

namespace {

typedef std::vector<std::string> Lines;

// The dialog object is a member of the fixture, so its result fields can still be read after
// DoModal has returned and its window is gone. Each test gets a fresh one.
class VariableAddTest : public MonitorTest {
protected:
    // Runs the dialog for PLC1; body runs once it stands. Answers DoModal's result.
    INT_PTR RunDialog(const std::function<void(CVariableAddDlg&)>& body)
    {
        // The handler is registered before DoModal, which does not return until the dialog ends.
        // The body is captured by reference, which holds because this function outlives the modal
        // loop.
        dialogs.OnOpen(CVariableAddDlg::IDD, IDCANCEL,
                       [&body](CDialog& dialog) { body(static_cast<CVariableAddDlg&>(dialog)); });
        m_dialog.m_pDoc = &Doc();
        m_dialog.m_strDevice = "PLC1";
        return m_dialog.DoModal();
    }

    static void Type(CVariableAddDlg& dialog, const char* text)
    {
        // For a single-line edit, setting the text also sends EN_CHANGE to the parent, so the
        // dialog hears of the change before this call returns, as it would when a user types.
        dialog.GetDlgItem(IDC_VARADD_ADDRESS)->SetWindowText(text);
    }

    static bool OkEnabled(CVariableAddDlg& dialog) { return dialog.m_btnOK.IsWindowEnabled() != FALSE; }
    static bool ValidateEnabled(CVariableAddDlg& dialog)
    {
        return dialog.m_btnValidate.IsWindowEnabled() != FALSE;
    }
    // The bitmap the validate button shows is the one of its state.
    static bool ShowsItsState(CVariableAddDlg& dialog)
    {
        const HBITMAP expected = ValidateEnabled(dialog) ? dialog.m_btnValidate.m_bmpEnabled
                                                         : dialog.m_btnValidate.m_bmpDisabled;
        // The null check matters: a button without an image would otherwise count as right when
        // the bitmap of its state had not been loaded either.
        return dialog.m_btnValidate.GetBitmap() == expected && expected;
    }

    // The whole address is selected in its field, which has the focus.
    static testing::AssertionResult AddressToRetype(CVariableAddDlg& dialog)
    {
        CEdit* edit = static_cast<CEdit*>(dialog.GetDlgItem(IDC_VARADD_ADDRESS));
        int start = 0, end = 0;
        edit->GetSel(start, end);
        // For "DB99.DBW0" the selection must be 0..9, so that the next key typed replaces the
        // whole address.
        if (start != 0 || end != edit->GetWindowTextLength())
            return testing::AssertionFailure() << "selection " << start << ".." << end;
        return HasFocus(edit->m_hWnd);
    }

    Lines Resolved() const
    {
        // Texts in the order of the calls. They show what the dialog put in front of the typed
        // address, and that an edit alone resolves nothing.
        Lines texts;
        for (const FakeCall& call : CallsOf(DriverMethod::ResolveAddress))
            texts.push_back(call.text);
        return texts;
    }

    CVariableAddDlg m_dialog;
};

// Takes one dialog through five texts. An edit disables OK again, an empty text disables the
// validate button as well, and only a validated text closes the dialog with IDOK.
TEST_F(VariableAddTest, OkComesOnlyWithAValidationOfTheTextAsItStands)
{
    const INT_PTR result = RunDialog([&](CVariableAddDlg& dialog) {
        CWnd* device = dialog.GetDlgItem(IDC_VARADD_DEVICE);
        CString shown;
        device->GetWindowText(shown);
        EXPECT_STREQ(shown, "PLC1");
        EXPECT_FALSE(device->IsWindowEnabled());
        EXPECT_FALSE(OkEnabled(dialog));
        EXPECT_FALSE(ValidateEnabled(dialog));
        EXPECT_TRUE(ShowsItsState(dialog));

        Type(dialog, "DB10.DBW4");
        EXPECT_TRUE(ValidateEnabled(dialog));
        EXPECT_TRUE(ShowsItsState(dialog));
        EXPECT_FALSE(OkEnabled(dialog));
        Click(dialog, IDC_VARADD_VALIDATE);
        EXPECT_TRUE(OkEnabled(dialog));
        // The block id is set by the validation itself; the dialog is still open and OK has not
        // been pressed.
        EXPECT_EQ(dialog.m_nBlockId, block1);

        Type(dialog, "DB10.DBW6");
        EXPECT_FALSE(OkEnabled(dialog)) << "an edit after the validation";
        // This is the command the dialog manager sends for Enter. It is sent, not posted, so its
        // effect is complete when ContinueModal is asked; an ended dialog would answer FALSE
        // there.
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(dialog.ContinueModal()) << "Enter does not pass an unvalidated text";
        Type(dialog, "");
        EXPECT_FALSE(ValidateEnabled(dialog));
        EXPECT_TRUE(ShowsItsState(dialog));

        Type(dialog, "!PLC1:MW22");
        Click(dialog, IDC_VARADD_VALIDATE);
        Click(dialog, IDC_VARADD_OK);
    });
    EXPECT_EQ(result, IDOK);
    // The device name is put in front of "DB10.DBW4", while "!PLC1:MW22" already names its device
    // and goes out unchanged. "DB10.DBW6" is absent because it was typed but not validated.
    EXPECT_EQ(Resolved(), (Lines{ "PLC1:DB10.DBW4", "!PLC1:MW22" }));
    ResolvedAddress expected;
    // The expected words come from the fake, asked for the address without its "!", so the test
    // holds no packed numbers of its own. The dialog's own string keeps the "!".
    fake.Core().ResolveAddress("PLC1:MW22", expected);
    EXPECT_STREQ(m_dialog.m_strAddress, "!PLC1:MW22");
    EXPECT_EQ(m_dialog.m_nBlockId, block2);
    EXPECT_EQ(m_dialog.m_nAddress, expected.addressWord);
    EXPECT_EQ(m_dialog.m_nType, expected.typeWord);
}

TEST_F(VariableAddTest, AnAddressInNoBlockIsUsedOnlyWhenTheUserSaysSo)
{
    // One answer for each question, in order: the first validation of DB99.DBW0 meets No, the
    // second meets Yes.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    RunDialog([&](CVariableAddDlg& dialog) {
        // A good address comes first so that the block id and both words are filled in. Without
        // it, the checks for -1 and 0 at the end could not show that old values are cleared.
        Type(dialog, "DB10.DBW4");
        Click(dialog, IDC_VARADD_VALIDATE);
        Type(dialog, "DB99.DBW0");
        Click(dialog, IDC_VARADD_VALIDATE);
        EXPECT_FALSE(OkEnabled(dialog));
        EXPECT_TRUE(AddressToRetype(dialog));

        // The text has not changed since the No, yet the question comes again: a refusal is not
        // remembered.
        Click(dialog, IDC_VARADD_VALIDATE);
        EXPECT_TRUE(OkEnabled(dialog));
        EXPECT_EQ(dialog.m_nBlockId, -1);
        EXPECT_EQ(dialog.m_nAddress, 0) << "not the words of the earlier validation";
        EXPECT_EQ(dialog.m_nType, 0);
    });
    // The count constructor of the vector: two equal texts, one for each time the question was
    // asked.
    EXPECT_EQ(boxes.Texts(), Lines(2, kNoDataBlockQuestion));
    EXPECT_EQ(boxes.Boxes()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
}

// A lost server is no missing block: the question does not come, and the
// lost-server path says it once when the dialogs are closed.
TEST_F(VariableAddTest, ALostServerIsNoMissingBlock)
{
    // The server goes away before the dialog opens, so the validation is what runs into the loss
    // and sets the document's flag.
    fake.SetServerGone(true);
    RunDialog([&](CVariableAddDlg& dialog) {
        Type(dialog, "DB99.DBW0");
        Click(dialog, IDC_VARADD_VALIDATE);
        EXPECT_FALSE(OkEnabled(dialog));
    });
    EXPECT_EQ(boxes.Texts(), Lines{});
    EXPECT_TRUE(Doc().m_bServerLost);
    fake.SetServerGone(false);
    // Bringing the fake back does not clear the flag that the validation set in the document, so
    // it is reset separately.
    Doc().m_bServerLost = FALSE;
}

TEST_F(VariableAddTest, AControlTagIsRefused)
{
    // The one answer is for the refusal box. Unlike the missing block, a control tag offers no
    // choice that would enable OK.
    boxes.Answer(IDOK);
    RunDialog([&](CVariableAddDlg& dialog) {
        Type(dialog, "CONSTATE");
        Click(dialog, IDC_VARADD_VALIDATE);
        EXPECT_FALSE(OkEnabled(dialog));
        EXPECT_TRUE(AddressToRetype(dialog));
    });
    EXPECT_EQ(boxes.Texts(), Lines{ "Control Tag address is not allowed!" });
}

TEST_F(VariableAddTest, TheMonitorAddsWhatTheDialogValidated)
{
    RunMonitor([&](CMonitorDlg& monitor) {
        // Registered from inside the monitor's own modal loop, before the click that opens the
        // second dialog on top of it.
        dialogs.OnOpen(CVariableAddDlg::IDD, IDOK, [](CDialog& dialog) {
            Type(static_cast<CVariableAddDlg&>(dialog), "MW24");
            Click(dialog, IDC_VARADD_VALIDATE);
            Click(dialog, IDC_VARADD_OK);
        });
        Click(monitor, IDC_MONITOR_ADD_VAR);
        HTREEITEM row = Row(monitor, "MW24");
        ASSERT_NE(row, nullptr);
        // MW24 lies inside the range 20..27, so the new row goes below Block2. Its item data holds
        // the id of that block.
        EXPECT_EQ(Name(monitor, monitor.m_tree.GetParentItem(row)), "Block2 (M [20..27])");
        EXPECT_EQ(static_cast<long>(monitor.m_tree.GetItemData(row)), block2);
        // Bits 12 to 15 hold the state image index. In a tree with check boxes index 1 is the
        // empty box, hence 1 << 12 = 0x1000.
        EXPECT_EQ(monitor.m_tree.GetItemState(row, 0xF000) & 0xF000, 0x1000u) << "unchecked";
        EXPECT_EQ(Background(monitor, row), kMonitorVariable);
        EXPECT_TRUE(monitor.m_bModified);

        // Cancel adds nothing.
        monitor.m_bModified = FALSE;
        dialogs.OnOpen(CVariableAddDlg::IDD, IDCANCEL);
        Click(monitor, IDC_MONITOR_ADD_VAR);
        // The flag was cleared just before, so a value set now could come only from the cancelled
        // dialog.
        EXPECT_FALSE(monitor.m_bModified);
    });
}

// A window with two bitmap buttons, the second disabled from the start.
class ImageButtonTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Buttons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                      200, 100, nullptr, nullptr));
        // Plain Win32 buttons for SubclassButton to attach to: i = 0 gives id 100 at x = 10,
        // enabled; i = 1 gives id 101 at x = 50, disabled.
        for (int i = 0; i < 2; ++i)
            CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP | (i ? WS_DISABLED : 0),
                            10 + 40 * i, 10, 30, 25, m_parent.m_hWnd, reinterpret_cast<HMENU>(INT_PTR(100 + i)),
                            nullptr, nullptr);
    }
    // The CImageButton locals of the test body are already destroyed here. Destroying the parent
    // takes along the children that are still left.
    void TearDown() override { m_parent.DestroyWindow(); }

    CWnd m_parent;
};

TEST_F(ImageButtonTest, ShowsTheBitmapOfItsStateAndChangesOnlyWithIt)
{
    CImageButton enabled, disabled;
    EXPECT_EQ(enabled.m_bEnabled, 0);
    enabled.LoadBitmaps(IDB_VALIDATE, IDB_VALIDATE_DISABLED);
    disabled.LoadBitmaps(IDB_VALIDATE, IDB_VALIDATE_DISABLED);
    // Loading sets the flag to enabled before a window is attached; attaching then replaces it
    // with the real state of the control, as the second button shows.
    EXPECT_EQ(enabled.m_bEnabled, 1);
    BITMAP look = {};
    ASSERT_TRUE(enabled.m_bmpEnabled.GetBitmap(&look));
    EXPECT_EQ(look.bmWidth, 16);
    EXPECT_EQ(look.bmHeight, 15);

    ASSERT_TRUE(enabled.SubclassButton(100, &m_parent));
    ASSERT_TRUE(disabled.SubclassButton(101, &m_parent));
    // Asked of a button that is already attached: the checks that follow show that the failed call
    // leaves its window and bitmap as they were.
    EXPECT_FALSE(enabled.SubclassButton(102, &m_parent)) << "no such control";
    EXPECT_EQ(enabled.GetBitmap(), static_cast<HBITMAP>(enabled.m_bmpEnabled));
    EXPECT_EQ(disabled.GetBitmap(), static_cast<HBITMAP>(disabled.m_bmpDisabled));
    EXPECT_EQ(disabled.m_bEnabled, 0);

    // EnableButton answers whether the button was enabled before the call, the opposite sense of
    // EnableWindow. The second button gives FALSE, FALSE, TRUE for the calls FALSE, TRUE, TRUE.
    EXPECT_FALSE(disabled.EnableButton(FALSE));
    EXPECT_EQ(disabled.GetBitmap(), static_cast<HBITMAP>(disabled.m_bmpDisabled));
    EXPECT_FALSE(disabled.IsWindowEnabled());

    EXPECT_FALSE(disabled.EnableButton(TRUE));
    EXPECT_EQ(disabled.GetBitmap(), static_cast<HBITMAP>(disabled.m_bmpEnabled));
    EXPECT_TRUE(disabled.IsWindowEnabled());
    EXPECT_TRUE(disabled.EnableButton(TRUE));
    EXPECT_TRUE(enabled.EnableButton(FALSE));
    EXPECT_FALSE(enabled.IsWindowEnabled());
    EXPECT_EQ(enabled.GetBitmap(), static_cast<HBITMAP>(enabled.m_bmpDisabled));
}

TEST_F(ImageButtonTest, TheDisabledLookTakesTheWindowColourAroundItsMark)
{
    CImageButton button;
    button.LoadBitmaps(IDB_VALIDATE, IDB_VALIDATE_DISABLED);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The first SelectObject returns the bitmap the DC was created with. It must go back in before
    // DeleteDC, so that neither button bitmap is still selected when the DC is deleted.
    HGDIOBJ old = SelectObject(memory, button.m_bmpDisabled.m_hObject);
    const COLORREF corner = GetPixel(memory, 0, 0);
    SelectObject(memory, button.m_bmpEnabled.m_hObject);
    const COLORREF enabledCorner = GetPixel(memory, 0, 0);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // The corner pixel stands for the area around the mark. The disabled bitmap follows the
    // system's window colour, while the enabled one keeps its fixed grey.
    EXPECT_EQ(corner, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(enabledCorner, RGB(240, 240, 240));
}

} // namespace
