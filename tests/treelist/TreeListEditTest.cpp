// In-place editing: started by TVM_EDITLABEL or by the user, committed with
// Enter, cancelled with Escape, ended by a lost focus; the parent's answer to
// TVN_ENDLABELEDIT decides the text. Cycle columns and combo lists.
#include "TreeListInputFixture.h"
#include "treelist/TreeListInternal.h"
#include <algorithm>
#include <cstring>

namespace {

// These bits are put on top of the column number in the WPARAM of TVM_EDITLABEL and choose the
// kind of editor. With neither of them the editor is a plain edit box.
const WPARAM kKindCombo = 1u << 29;
const WPARAM kKindList = 2u << 29;

// Every test starts with two columns, two root items and the focus in the tree. Only the first
// item has a text in column 1; the second one's cell there is missing.
class TreeListEditTest : public TreeListInputTest {
protected:
    void SetUp() override
    {
        TreeListInputTest::SetUp();
        // Replaces the tree made by the base class with one that has TVS_EDITLABELS, so columns
        // and items have to be inserted after it.
        CreateTree(kTreeStyle | TVS_EDITLABELS, 400, 200);
        ASSERT_EQ(InsertColumn(0, 150), 0);
        ASSERT_EQ(InsertColumn(1, 150), 1);
        first = Insert(TVI_ROOT, TVI_LAST, "first", 1);
        second = Insert(TVI_ROOT, TVI_LAST, "second", 2);
        SetCell(first, 1, "DB10.DBW4");
        ShowAndFocus();
    }
    // No buffer is passed: with TLIF_STOREDTEXT the answer comes back as a pointer in pszText. It
    // is copied into the string at once, before another message can change what it points to.
    std::string CellText(HTREEITEM item, int column) const
    {
        TVITEMA get = {};
        get.mask = TVIF_TEXT | TLIF_COLUMN | TLIF_STOREDTEXT;
        get.hItem = item;
        get.cChildren = column;
        if (!Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&get)))
            return "<none>";
        return get.pszText;
    }
    int Image(HTREEITEM item) const
    {
        TVITEMA get = {};
        get.mask = TVIF_IMAGE;
        get.hItem = item;
        Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&get));
        return get.iImage;
    }
    // Returns the editor window, or null when no edit was started. The kind is added to the column
    // by OR, so column 1 as a combo box is 0x20000001.
    HWND Edit(HTREEITEM item, int column, WPARAM kind = 0) const
    {
        return reinterpret_cast<HWND>(Send(TVM_EDITLABELA, static_cast<WPARAM>(column) | kind,
                                           reinterpret_cast<LPARAM>(item)));
    }
    // Keys go to the window with the focus, as the user types them.
    void Type(HWND window, WPARAM key) const
    {
        // The message is sent, not posted, so whatever the key brings about, including the end
        // notification, has happened on return. No WM_CHAR follows, since nothing translates the
        // key.
        SendMessageA(window, WM_KEYDOWN, key, 1);
    }
    // Handles what is queued and returns as soon as the queue is empty. TranslateMessage matters
    // here: it makes the character messages out of posted key presses.
    void Pump() const
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // The records gathered since the last ClearRecords, so a test has to clear them before
    // counting the ends of one edit.
    std::vector<NotifyRecord> Ends() const { return parent.RecordsOf(TVN_ENDLABELEDITA); }

    HTREEITEM first = nullptr, second = nullptr;
};

}

// An answer of 0 stores the typed text and 1 keeps the old one. That is the reverse of the
// standard tree view, where a nonzero answer accepts the label.
TEST_F(TreeListEditTest, EnterHandsTheTextToTheParentWhoseAnswerDecides)
{
    struct Case {
        const char* name;
        const char* typed;
        LRESULT answer;
        const char* stored;
    };
    const Case cases[] = {
        { "accepted", "DB11.DBW6", 0, "DB11.DBW6" },
        { "refused", "DB11.DBW6", 1, "DB10.DBW4" },
        { "emptied", "", 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The accepted case leaves "DB11.DBW6" in the cell, so each round puts the starting text
        // back.
        SetCell(first, 1, "DB10.DBW4");
        parent.OnNotify(TVN_ENDLABELEDITA, [&c](NMHDR*) { return c.answer; });
        parent.ClearRecords();
        HWND editor = Edit(first, 1);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(IsWindowVisible(editor));
        EXPECT_EQ(GetFocus(), editor);
        char shown[64] = {};
        GetWindowTextA(editor, shown, sizeof(shown));
        EXPECT_STREQ(shown, "DB10.DBW4");
        const std::vector<NotifyRecord> begins = parent.RecordsOf(TVN_BEGINLABELEDITA);
        ASSERT_EQ(begins.size(), 1u);
        EXPECT_EQ(begins[0].column, 1);
        EXPECT_EQ(begins[0].text, "DB10.DBW4");

        SetWindowTextA(editor, c.typed);
        Type(editor, VK_RETURN);
        ASSERT_EQ(Ends().size(), 1u);
        EXPECT_FALSE(Ends()[0].nullText) << "a commit carries the text, empty or not";
        EXPECT_EQ(Ends()[0].text, c.typed);
        EXPECT_EQ(Ends()[0].column, 1);
        EXPECT_EQ(CellText(first, 1), c.stored);
        EXPECT_FALSE(IsWindowVisible(editor));
        EXPECT_EQ(GetFocus(), tree) << "the control takes the focus back";
    }
}

// The editor opens on the whole text, from its first letter, all of it
// selected, in the first column and in a cell, as an edit box and as a
// drop-down combo box.
TEST_F(TreeListEditTest, TheEditorShowsTheWholeTextFromItsStart)
{
    SetCell(first, 1, "DB10.DBW4 Pressure");
    const struct {
        const char* name;
        int column;
        WPARAM kind;
        const char* text;
    } cases[] = {
        { "edit box, first column", 0, 0, "first" },
        { "edit box, cell", 1, 0, "DB10.DBW4 Pressure" },
        { "combo box, cell", 1, kKindCombo, "DB10.DBW4 Pressure" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND editor = Edit(first, c.column, c.kind);
        ASSERT_NE(editor, nullptr);
        // A combo box holds its text in a child of class "Edit"; the plain editor is that window
        // itself. Selection and scroll messages need the inner one.
        HWND edit = c.kind ? FindWindowExA(editor, nullptr, "Edit", nullptr) : editor;
        ASSERT_NE(edit, nullptr);
        char shown[64] = {};
        GetWindowTextA(edit, shown, sizeof(shown));
        EXPECT_STREQ(shown, c.text);
        // For a single-line edit box this message answers with the index of the first visible
        // character, not a line. A text scrolled to its end would give more than 0.
        EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "the first letter in view";
        // Both start with wrong values, so a message that filled in nothing would fail the checks.
        // For "first" the expected selection is 0 to 5.
        DWORD from = 1, to = 0;
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        EXPECT_EQ(from, 0u);
        EXPECT_EQ(to, strlen(c.text));
        RECT rc;
        GetClientRect(edit, &rc);
        EXPECT_GT(rc.right, 0);
        // Closes this editor so that the next case opens its own from a clean state.
        Type(edit, VK_ESCAPE);
    }
}

// The two ways of leaving differ: Escape reports a null text and keeps the item's text, while a
// lost focus commits what was typed, just as Enter does.
TEST_F(TreeListEditTest, EscapeAndALostFocusEndTheEdit)
{
    HWND editor = Edit(first, 0);
    SetWindowTextA(editor, "changed");
    Type(editor, VK_ESCAPE);
    ASSERT_EQ(Ends().size(), 1u);
    EXPECT_TRUE(Ends()[0].nullText) << "a cancel carries no text";
    EXPECT_EQ(Text(first), "first");
    EXPECT_EQ(GetFocus(), tree);

    parent.ClearRecords();
    HWND outside = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 300, 50, 20, parent.Window(),
                                   nullptr, nullptr, nullptr);
    editor = Edit(first, 0);
    SetWindowTextA(editor, "kept");
    // SetFocus delivers the focus loss before it returns, so the end can be checked on the next
    // line without pumping messages.
    SetFocus(outside);
    ASSERT_EQ(Ends().size(), 1u);
    EXPECT_FALSE(Ends()[0].nullText);
    EXPECT_EQ(Ends()[0].text, "kept");
    EXPECT_EQ(Text(first), "kept");
    EXPECT_EQ(GetFocus(), outside) << "the focus stays where the user put it";
    DestroyWindow(outside);
}

TEST_F(TreeListEditTest, ARefusedBeginShowsNoEditorAndSendsNoEnd)
{
    parent.OnNotify(TVN_BEGINLABELEDITA, [](NMHDR*) { return LRESULT(1); });
    EXPECT_EQ(Edit(first, 1), nullptr);
    HWND editor = reinterpret_cast<HWND>(Send(TVM_GETEDITCONTROL));
    // The control may keep a hidden editor window or have none at all; both count as no editor
    // shown.
    EXPECT_TRUE(!editor || !IsWindowVisible(editor));
    EXPECT_TRUE(Ends().empty());
}

TEST_F(TreeListEditTest, AMissingCellStartsEmptyAndLongTextsAreCut)
{
    HWND editor = Edit(second, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GetWindowTextLengthA(editor), 0);
    const std::string longText(300, 'x');
    SetWindowTextA(editor, longText.c_str());
    Type(editor, VK_RETURN);
    // Of the 300 characters typed, 259 are stored and the last 41 are dropped.
    EXPECT_EQ(CellText(second, 1), std::string(259, 'x'));
}

// Both items get callback texts, and the parent repaints the tree from inside the begin
// notification. The editor must still open with the text of the first item and not with "painted",
// which the repaint fetched for the second.
TEST_F(TreeListEditTest, TheStartingTextIsTheEditorsOwnCopy)
{
    // A repaint while the parent is asked fills the control's text buffers
    // with other texts (a callback text is painted through them).
    TVITEMA callback = {};
    callback.mask = TVIF_TEXT;
    callback.hItem = second;
    callback.pszText = LPSTR_TEXTCALLBACKA;
    Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&callback));
    parent.OnNotify(TVN_GETDISPINFOA, [](NMHDR* header) {
        auto* nm = reinterpret_cast<NMTVDISPINFOA*>(header);
        // The item is recognised by the handle value 1, which the first item inserted into the new
        // tree has to have for the expected text to appear.
        if (nm->item.hItem == reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(1)))
            strcpy(nm->item.pszText, "first from the parent");
        else
            strcpy(nm->item.pszText, "painted");
        return LRESULT(0);
    });
    TVITEMA firstCallback = callback;
    firstCallback.hItem = first;
    Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&firstCallback));
    parent.OnNotify(TVN_BEGINLABELEDITA, [this](NMHDR*) {
        // Runs between the fetching of the starting text and the showing of the editor, which is
        // the moment a shared buffer would be overwritten.
        PaintNow();
        SetFocus(tree);
        return LRESULT(0);
    });
    HWND editor = Edit(first, 0);
    ASSERT_NE(editor, nullptr);
    char shown[64] = {};
    GetWindowTextA(editor, shown, sizeof(shown));
    EXPECT_STREQ(shown, "first from the parent");
    EXPECT_EQ(parent.RecordsOf(TVN_BEGINLABELEDITA)[0].text, "first from the parent");
}

TEST_F(TreeListEditTest, TypedKeysAndEnterStartTheColumnsAutomaticEdit)
{
    struct Case {
        const char* name;
        WPARAM mode;
        WPARAM key;
        bool starts;
        const char* text;       // the editor's text after the key
    };
    // The mode value holds the column in bits 8 to 15 and the column's settings in the low byte:
    // 0x0103 sets column 1 to 0x03. The key goes to the selected cell, so that column is also the
    // one selected below.
    const Case cases[] = {
        { "a digit in an edit-box column replaces the text", 0x0101, '7', true, "7" },
        { "a letter in a drop-down list column does nothing", 0x0103, 'A', false, nullptr },
        { "a digit in a column that takes no typing does nothing", 0x0181, '7', false, nullptr },
        { "enter in a drop-down list column", 0x0103, VK_RETURN, true, "DB10.DBW4" },
    };
    SetExtendedStyle(TLXS_CELLSELECT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An array of pointers ended by a null pointer. Being static, it outlives every message
        // that refers to it.
        static const char* const list[] = { "DB10.DBW4", "DB10.DBW6", nullptr };
        Send(TLM_SETCOLUMNEDITMODE, c.mode | 0x40, reinterpret_cast<LPARAM>(list));
        Send(TLM_SELECTCELL, 1, reinterpret_cast<LPARAM>(first));
        // The keys must reach the tree, whatever window the previous case left with the focus.
        SetFocus(tree);
        parent.ClearRecords();
        Key(c.key);
        // A typed digit or letter acts through its character message, which exists only once the
        // queue has been worked through.
        Pump();
        EXPECT_EQ(parent.RecordsOf(TVN_BEGINLABELEDITA).size(), c.starts ? 1u : 0u);
        HWND editor = reinterpret_cast<HWND>(Send(TVM_GETEDITCONTROL));
        if (!c.starts) {
            EXPECT_TRUE(!editor || !IsWindowVisible(editor));
            continue;
        }
        char shown[64] = {};
        GetWindowTextA(editor, shown, sizeof(shown));
        EXPECT_STREQ(shown, c.text);
        // The key goes to the window with the focus because in a combo box that may be an inner
        // window and not the one TVM_GETEDITCONTROL returns.
        Type(GetFocus(), VK_ESCAPE);
    }
}

// Enter replaces the cell's text directly, with no editor and no begin or end notification. A text
// that is not in the list goes to the first entry, and after the last one the cycle starts again:
// A, B, C, A.
TEST_F(TreeListEditTest, ACycleColumnStepsThroughItsList)
{
    // Column 1 again, with a single string as the list this time. The top byte, 0x3B, is the
    // character code of the ';' between its entries.
    Send(TLM_SETCOLUMNEDITMODE, 0x3B0104, reinterpret_cast<LPARAM>("A;B;C"));
    SetExtendedStyle(TLXS_CELLSELECT);
    SetCell(first, 1, "not in the list");
    Send(TLM_SELECTCELL, 1, reinterpret_cast<LPARAM>(first));
    parent.ClearRecords();
    for (const char* expected : { "A", "B", "C", "A" }) {
        Key(VK_RETURN);
        EXPECT_EQ(CellText(first, 1), expected);
    }
    EXPECT_TRUE(parent.RecordsOf(TVN_BEGINLABELEDITA).empty());
    EXPECT_TRUE(Ends().empty());
}

// The image is the column's base plus the entry's index: "second" is entry 1, so 10 + 1 gives 11.
// A text outside the list leaves the image at 4.
TEST_F(TreeListEditTest, AComboListSetsTheImageOfItsEntryOnlyForATextInTheList)
{
    struct Case {
        const char* name;
        const char* typed;
        int image;
    };
    const Case cases[] = {
        { "an entry of the list", "second", 11 },
        { "a text not in the list keeps the image", "typed", 4 },
    };
    static const char* const list[] = { "first", "second", "third", nullptr };
    Send(TLM_SETCOLUMNEDITMODE, 0x0042, reinterpret_cast<LPARAM>(list));
    Send(TLM_SETCOLUMNIMAGEBASE, 0, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVITEMA images = {};
        images.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        images.hItem = first;
        // Reset in each round, because the first case leaves 11 behind and the second would
        // otherwise not start from 4.
        images.iImage = images.iSelectedImage = 4;
        Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&images));
        ASSERT_TRUE(Select(first));
        SetFocus(tree);
        Key(VK_RETURN);
        HWND editor = reinterpret_cast<HWND>(Send(TVM_GETEDITCONTROL));
        ASSERT_NE(editor, nullptr);
        // The null pointer that ends the array is not counted as an entry.
        EXPECT_EQ(SendMessageA(editor, CB_GETCOUNT, 0, 0), 3);
        SetWindowTextA(editor, c.typed);
        // Selecting -1 clears the list selection and empties the edit field too, which is why the
        // text is set again afterwards. The entry then has to be found by its text, since no list
        // index points to it.
        SendMessageA(editor, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SetWindowTextA(editor, c.typed);
        Type(GetFocus(), VK_RETURN);
        EXPECT_EQ(Text(first), c.typed);
        EXPECT_EQ(Image(first), c.image);
    }
}

// The handler starts an edit of another cell while the first is still being ended. Finishing the
// first must neither hide the new editor nor pull the focus back to the tree, and the caret moves
// to the newly edited item.
TEST_F(TreeListEditTest, ANewEditStartedFromTheEndKeepsTheFocus)
{
    parent.OnNotify(TVN_ENDLABELEDITA, [this](NMHDR*) {
        Edit(second, 1);
        return LRESULT(0);
    });
    HWND editor = Edit(first, 1);
    Type(editor, VK_RETURN);
    HWND next = reinterpret_cast<HWND>(Send(TVM_GETEDITCONTROL));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(IsWindowVisible(next));
    EXPECT_EQ(GetFocus(), next);
    EXPECT_EQ(Caret(), second);
    // The second edit is still open. If its end were reported while the window goes away, the
    // handler would start yet another one.
    parent.ClearHandlers();
}

// Covers both the edited item and its parent, since deleting the parent takes the edited child
// along. Either way the edit is cancelled before the parent hears of the deletion.
TEST_F(TreeListEditTest, DeletingTheEditedItemEndsTheEditFirst)
{
    struct Case {
        const char* name;
        bool deleteParent;
    };
    for (const Case& c : { Case{ "the item", false }, Case{ "its parent", true } }) {
        SCOPED_TRACE(c.name);
        HTREEITEM child = Insert(second, TVI_LAST, "child");
        Expand(second);
        HWND editor = Edit(child, 0);
        ASSERT_NE(editor, nullptr);
        parent.ClearRecords();
        ASSERT_TRUE(Delete(c.deleteParent ? second : child));
        // Only the focus may move before: the end comes before any news of
        // the deletion, and carries no text.
        std::vector<UINT> codes = parent.Codes();
        // Giving the focus back to the tree may send NM_SETFOCUS first, so it is taken out before
        // the order is checked.
        codes.erase(std::remove(codes.begin(), codes.end(), static_cast<UINT>(NM_SETFOCUS)), codes.end());
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.front(), static_cast<UINT>(TVN_ENDLABELEDITA));
        ASSERT_EQ(Ends().size(), 1u);
        EXPECT_TRUE(Ends()[0].nullText);
        EXPECT_FALSE(IsWindowVisible(editor));
        EXPECT_EQ(StateRecord()->editItem, 0u);
        // The deletion took this item too; a new one keeps the member valid for any case that
        // follows.
        if (c.deleteParent)
            second = Insert(TVI_ROOT, TVI_LAST, "second");
    }
}

// Inserting at position 1 moves the edited column from 2 to 3 together with its mode 0x01, and the
// edit stays open. The new column 1 starts with mode 0 and image base -1. Deleting column 3 then
// cancels the edit.
TEST_F(TreeListEditTest, DeletingTheEditedColumnCancelsAndSettingsMoveWithTheColumns)
{
    ASSERT_EQ(InsertColumn(2, 80), 2);
    Send(TLM_SETCOLUMNEDITMODE, 0x0201, 0);
    HWND editor = Edit(first, 2);
    ASSERT_NE(editor, nullptr);
    parent.ClearRecords();
    // A column inserted before it carries its settings along and starts
    // without any of its own.
    ASSERT_EQ(InsertColumn(1, 80), 1);
    EXPECT_EQ(StateRecord()->editColumn, 3u);
    EXPECT_EQ(StateRecord()->columnEditMode[3], 0x01);
    EXPECT_EQ(StateRecord()->columnEditMode[1], 0);
    EXPECT_EQ(StateRecord()->columnImageBase[1], -1);
    EXPECT_TRUE(Ends().empty());

    ASSERT_TRUE(Send(TLM_DELETECOLUMN, 3));
    ASSERT_EQ(Ends().size(), 1u);
    EXPECT_TRUE(Ends()[0].nullText);
    EXPECT_FALSE(IsWindowVisible(editor));
    EXPECT_EQ(StateRecord()->columnEditMode[2], 0) << "the settings of the deleted column went with it";
}

// With DLGC_WANTALLKEYS a dialog's message loop leaves Enter, Escape and Tab to the editor instead
// of using them itself. In a combo box the inner edit box must answer so, because it has the
// focus.
TEST_F(TreeListEditTest, TheEditorWantsEveryKey)
{
    HWND editor = Edit(first, 0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(SendMessageA(editor, WM_GETDLGCODE, 0, 0), DLGC_WANTALLKEYS);
    HWND combo = Edit(first, 0, kKindCombo);
    ASSERT_NE(combo, nullptr);
    HWND comboEdit = GetWindow(combo, GW_CHILD);
    ASSERT_NE(comboEdit, nullptr);
    EXPECT_EQ(SendMessageA(comboEdit, WM_GETDLGCODE, 0, 0), DLGC_WANTALLKEYS);
    // Opening the combo box came while the first edit was still open; clearing here leaves only
    // the combo's own end to be counted.
    parent.ClearRecords();
    SetWindowTextA(combo, "from the combo");
    Type(comboEdit, VK_RETURN);
    ASSERT_EQ(Ends().size(), 1u);
    EXPECT_EQ(Text(first), "from the combo");
    EXPECT_NE(Edit(first, 0, kKindList), nullptr);
}
