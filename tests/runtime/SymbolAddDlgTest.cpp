// The symbol add and edit dialog: how each opener finds it, the address it
// has the driver place in each scope, the owner's name check, and OK only
// after a validation of the texts as they stand.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "KeyInput.h"
#include "runtime/MonitorText.h"
#include "SymbolFixture.h"
#include "runtime/SymbolList.h"

namespace {

// Runs the dialog modally from a script. The dialog is a local of RunDialog, so a test sees its
// controls only inside body and its results afterwards through the return value and last.
class SymbolAddTest : public SymbolTest {
protected:
    // Runs an add or edit dialog set up by prepare; body runs once it stands.
    INT_PTR RunDialog(int bEditMode, const std::function<void(CSymbolAddDlg&)>& prepare,
                      const std::function<void(CSymbolAddDlg&)>& body)
    {
        // Registered before DoModal, which doesn't return until the dialog has ended. Body is held
        // by reference, which is enough because the dialog opens and closes within this call.
        dialogs.OnOpen(CSymbolAddDlg::IDD, IDCANCEL,
                       [&body](CDialog& dialog) { body(static_cast<CSymbolAddDlg&>(dialog)); });
        CSymbolAddDlg dialog(nullptr, bEditMode);
        dialog.m_pDoc = &Doc();
        // No window exists yet at this point, so prepare can set members but must not touch
        // controls.
        prepare(dialog);
        const INT_PTR result = dialog.DoModal();
        // The window is gone by now but the object is not, so the members still hold what the
        // dialog left in them. This is copied after a cancel too.
        last = { dialog.m_strSymbol.GetString(), dialog.m_strAddress.GetString(), dialog.m_nBlockId };
        return result;
    }

    // Replaces the whole text. The control reports the change to the dialog, which is how the
    // buttons follow without any key being pressed.
    static void Type(CSymbolAddDlg& dialog, UINT nID, const char* text)
    {
        dialog.GetDlgItem(nID)->SetWindowText(text);
    }
    static std::string Field(CSymbolAddDlg& dialog, UINT nID)
    {
        CString text;
        dialog.GetDlgItemText(nID, text);
        return text.GetString();
    }
    static bool OkEnabled(CSymbolAddDlg& dialog) { return dialog.m_btnOK.IsWindowEnabled() != FALSE; }
    static bool ValidateEnabled(CSymbolAddDlg& dialog) { return dialog.m_btnValidate.IsWindowEnabled() != FALSE; }

    // The whole text of a field is selected and the field has the focus.
    static testing::AssertionResult ToRetype(CSymbolAddDlg& dialog, UINT nID)
    {
        // A refused text should be ready to be typed over: the selection must run from 0 to the
        // text's length, and the focus must be in the field. An empty field passes the first part
        // with 0..0.
        CEdit* edit = static_cast<CEdit*>(dialog.GetDlgItem(nID));
        int start = 0, end = 0;
        edit->GetSel(start, end);
        if (start != 0 || end != edit->GetWindowTextLength())
            return testing::AssertionFailure() << "selection " << start << ".." << end;
        return HasFocus(edit->m_hWnd);
    }

    // Holds the outcome of the latest run only; the next RunDialog overwrites it.
    struct Result {
        std::string name;
        std::string address;
        long blockId;
    } last = {};
};

// Scope -1 stands for the device dialog, 0 and 1 for the global one. Add puts the device prefix in
// the name for the device dialog, but in the address for the global dialog, and nowhere when there
// is no device. Edit shows both texts unchanged.
TEST_F(SymbolAddTest, EachOpenerFindsItsFields)
{
    struct Case {
        const char* opener;
        int edit;
        int scope;
        const char* device;
        const char* name;
        const char* address;
        const char* shownName;
        const char* shownAddress;
        const char* caption;
    } cases[] = {
        { "device dialog, Add", 0, -1, "PLC1", "", "", "PLC1:", "", "Add Symbol" },
        { "device dialog, Edit", 1, -1, "PLC1", "Tank", "DB1.DBW0", "Tank", "DB1.DBW0", "Edit Symbol" },
        { "global dialog, Add", 0, 1, "PLC1", "", "", "", "PLC1:", "Add Symbol" },
        { "global dialog, Add on no device", 0, 1, "", "", "", "", "", "Add Symbol" },
        { "global dialog, Edit", 1, 0, "Line1", "G1", "PLC1:MW20", "G1", "PLC1:MW20", "Edit Symbol" },
    };
    for (const Case& c : cases) {
        RunDialog(c.edit,
                  [&](CSymbolAddDlg& dialog) {
                      dialog.m_nScope = c.scope;
                      dialog.m_strDevice = c.device;
                      dialog.m_strSymbol = c.name;
                      dialog.m_strAddress = c.address;
                  },
                  [&](CSymbolAddDlg& dialog) {
                      EXPECT_EQ(Field(dialog, IDC_SYMADD_NAME), c.shownName) << c.opener;
                      EXPECT_EQ(Field(dialog, IDC_SYMADD_ADDRESS), c.shownAddress) << c.opener;
                      CString caption;
                      dialog.GetWindowText(caption);
                      EXPECT_STREQ(caption, c.caption) << c.opener;
                      // OK is off even for Edit, where both texts are complete, because nothing
                      // has been validated in this dialog yet.
                      EXPECT_FALSE(OkEnabled(dialog)) << c.opener;
                      // Validate needs both texts: "PLC1:" with an empty address leaves it off,
                      // "Tank" with "DB1.DBW0" turns it on.
                      EXPECT_EQ(ValidateEnabled(dialog), *c.shownName && *c.shownAddress) << c.opener;
                      // The scope controls are hidden for every opener. The global one is
                      // nevertheless enabled unless the scope is -1, so its enabled state has to
                      // be checked apart from its visibility.
                      for (UINT nID : { IDC_SYMADD_GLOBAL, IDC_SYMADD_DEVICE_RELATED, IDC_SYMADD_DEVICE })
                          EXPECT_FALSE(dialog.GetDlgItem(nID)->IsWindowVisible()) << c.opener << " " << nID;
                      EXPECT_EQ(dialog.GetDlgItem(IDC_SYMADD_GLOBAL)->IsWindowEnabled() != FALSE, c.scope != -1)
                          << c.opener;
                  });
    }
}

// With scope -1 the device is put in front, so "DB1.DBW0" goes out as "PLC1:DB1.DBW0". A leading
// "!" means the address names its device already and is sent untouched, even when that is another
// device. The global scopes send what was typed.
TEST_F(SymbolAddTest, TheAddressSentDependsOnTheScopeUnlessItNamesItsDevice)
{
    struct Case {
        int scope;
        const char* typed;
        const char* sent;
        long* block;
    } cases[] = {
        { -1, "DB1.DBW0", "PLC1:DB1.DBW0", &block1 },
        { -1, "!PLC2:DB1.DBW2", "!PLC2:DB1.DBW2", &block3 },
        { 1, "PLC1:MW20", "PLC1:MW20", &block2 },
        { 1, "!PLC1:MW22", "!PLC1:MW22", &block2 },
        { 0, "PLC2:DB1.DBW4", "PLC2:DB1.DBW4", &block3 },
    };
    for (const Case& c : cases) {
        // Calls are cleared for each case, so that exactly one resolve call can be expected below
        // and index 0 belongs to this case.
        fake.ClearCalls();
        const INT_PTR result = RunDialog(
            0, [&](CSymbolAddDlg& dialog) { dialog.m_nScope = c.scope; dialog.m_strDevice = "PLC1"; },
            [&](CSymbolAddDlg& dialog) {
                Type(dialog, IDC_SYMADD_NAME, "S");
                Type(dialog, IDC_SYMADD_ADDRESS, c.typed);
                Click(dialog, IDC_SYMADD_VALIDATE);
                EXPECT_TRUE(OkEnabled(dialog)) << c.typed;
                Click(dialog, IDC_SYMADD_OK);
            });
        EXPECT_EQ(result, IDOK) << c.typed;
        ASSERT_EQ(CallsOf(DriverMethod::ResolveAddressEx).size(), 1u) << c.typed;
        EXPECT_EQ(CallsOf(DriverMethod::ResolveAddressEx)[0].text, c.sent);
        EXPECT_EQ(last.blockId, *c.block) << c.typed << ": the eighth answer";
        // The prefix is added only for the driver; the caller gets the address without it.
        EXPECT_EQ(last.address, c.typed) << "handed back as typed";
        EXPECT_EQ(last.name, "S");
    }
}

// The same address is validated twice without retyping. The first answer, No, leaves OK off and
// selects the address; the second, Yes, turns OK on.
TEST_F(SymbolAddTest, AnAddressInNoBlockIsKeptOnlyWhenTheUserSaysSo)
{
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    const INT_PTR result = RunDialog(
        0, [](CSymbolAddDlg& dialog) { dialog.m_nScope = -1; dialog.m_strDevice = "PLC1"; },
        [&](CSymbolAddDlg& dialog) {
            Type(dialog, IDC_SYMADD_NAME, "PLC1:Far");
            Type(dialog, IDC_SYMADD_ADDRESS, "DB7.DBW0");
            Click(dialog, IDC_SYMADD_VALIDATE);
            EXPECT_FALSE(OkEnabled(dialog));
            EXPECT_TRUE(ToRetype(dialog, IDC_SYMADD_ADDRESS));
            Click(dialog, IDC_SYMADD_VALIDATE);
            EXPECT_TRUE(OkEnabled(dialog));
            Click(dialog, IDC_SYMADD_OK);
        });
    EXPECT_EQ(result, IDOK);
    // -1 is the block id the caller receives for an address in no block.
    EXPECT_EQ(last.blockId, -1);
    EXPECT_EQ(boxes.Texts(), Lines(2, kNoDataBlockQuestion));
    EXPECT_EQ(boxes.Boxes()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
}

// Validation goes from cheap to costly: separator, then the owner's check, then the driver.
// "PLC1:Ta;nk" never reaches the owner's check, so asked holds only "PLC1:Tank", and the driver
// isn't called for either name.
TEST_F(SymbolAddTest, TheOwnersNameCheckAndTheSeparatorStopTheValidationBeforeTheDriver)
{
    std::vector<std::string> asked;
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    RunDialog(
        0,
        [&](CSymbolAddDlg& dialog) {
            dialog.m_nScope = -1;
            dialog.m_strDevice = "PLC1";
            dialog.m_isNameUsed = [&asked](const CString& name) {
                asked.push_back(name.GetString());
                return name == "PLC1:Tank";
            };
        },
        [&](CSymbolAddDlg& dialog) {
            // The address is filled in first because Validate stays disabled without one, and
            // clicking it would then test nothing.
            Type(dialog, IDC_SYMADD_ADDRESS, "DB1.DBW0");
            Type(dialog, IDC_SYMADD_NAME, "PLC1:Tank");
            Click(dialog, IDC_SYMADD_VALIDATE);
            EXPECT_TRUE(ToRetype(dialog, IDC_SYMADD_NAME));
            EXPECT_FALSE(OkEnabled(dialog));
            Type(dialog, IDC_SYMADD_NAME, "PLC1:Ta;nk");
            Click(dialog, IDC_SYMADD_VALIDATE);
            EXPECT_TRUE(ToRetype(dialog, IDC_SYMADD_NAME));
            EXPECT_FALSE(OkEnabled(dialog));
        });
    EXPECT_EQ(boxes.Texts(), (Lines{ kSymbolInUse, kSymbolNameRefused }));
    EXPECT_EQ(asked, Lines{ "PLC1:Tank" });
    EXPECT_EQ(fake.CallCount(DriverMethod::ResolveAddressEx), 0);
}

// A validation counts only for the exact texts it saw. The test changes the name and the address
// in turn after a successful one, and each change must turn OK off again.
TEST_F(SymbolAddTest, OkWaitsForAValidationOfTheTextsAsTheyStand)
{
    const INT_PTR result = RunDialog(
        0, [](CSymbolAddDlg& dialog) { dialog.m_nScope = -1; dialog.m_strDevice = "PLC1"; },
        [&](CSymbolAddDlg& dialog) {
            EXPECT_FALSE(ValidateEnabled(dialog)) << "no address yet";
            Type(dialog, IDC_SYMADD_ADDRESS, "DB1.DBW0");
            EXPECT_TRUE(ValidateEnabled(dialog));
            Click(dialog, IDC_SYMADD_OK);
            // Enter is sent to the address field and not to a button, since a dialog would take it
            // there as its default command.
            GiveFocus(dialog.GetDlgItem(IDC_SYMADD_ADDRESS)->m_hWnd);
            TypeKey(VK_RETURN);
            // ContinueModal stays true until something ends the modal loop, so it shows that the
            // dialog is still open.
            EXPECT_TRUE(dialog.ContinueModal()) << "neither OK nor Enter end it before a validation";
            // The name is still the prefilled "PLC1:" here, and that alone passes the validation.
            Click(dialog, IDC_SYMADD_VALIDATE);
            EXPECT_TRUE(OkEnabled(dialog));
            Type(dialog, IDC_SYMADD_NAME, "PLC1:Other");
            EXPECT_FALSE(OkEnabled(dialog)) << "a changed name needs another validation";
            Type(dialog, IDC_SYMADD_NAME, "");
            EXPECT_FALSE(ValidateEnabled(dialog));
            Type(dialog, IDC_SYMADD_NAME, "PLC1:Level");
            Click(dialog, IDC_SYMADD_VALIDATE);
            Type(dialog, IDC_SYMADD_ADDRESS, "DB1.DBW2");
            EXPECT_FALSE(OkEnabled(dialog)) << "a changed address too";
            Click(dialog, IDC_SYMADD_VALIDATE);
            Click(dialog, IDC_SYMADD_OK);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(last.name, "PLC1:Level");
    EXPECT_EQ(last.address, "DB1.DBW2");
    // The block comes from the last validation, the one for "DB1.DBW2".
    EXPECT_EQ(last.blockId, block1);
}

TEST_F(SymbolAddTest, WithoutAServerTheValidationCallsNothing)
{
    // The pointer is kept so that it can be put back right after the click. Only the validation
    // itself runs without a server, and the rest of the dialog and the fixture find it again.
    IDriverServer* pDriver = Doc().m_pDriver;
    RunDialog(
        0, [](CSymbolAddDlg& dialog) { dialog.m_nScope = -1; dialog.m_strDevice = "PLC1"; },
        [&](CSymbolAddDlg& dialog) {
            Type(dialog, IDC_SYMADD_ADDRESS, "DB1.DBW0");
            Doc().m_pDriver = nullptr;
            Click(dialog, IDC_SYMADD_VALIDATE);
            Doc().m_pDriver = pDriver;
            EXPECT_FALSE(OkEnabled(dialog));
        });
    // Covers the whole run, so opening and closing the dialog must not call the driver either.
    EXPECT_TRUE(fake.Calls().empty());
}

} // namespace
