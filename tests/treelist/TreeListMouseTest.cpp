// Mouse buttons: the caret and its notifications, the expand button, check
// boxes, double clicks, drags, and the multi-selection with Ctrl and Shift.
#include "TreeListInputFixture.h"
#include "treelist/TreeListInternal.h"

namespace {

// Roots P (children p1, p2, collapsed) and Q, R, S; two columns.
class TreeListMouseTest : public TreeListInputTest {
protected:
    // Leaves a test with a check box tree. A test that needs other styles calls Build again, after
    // which P to S name the new tree's items.
    void SetUp() override
    {
        TreeListInputTest::SetUp();
        Build(kTreeStyle | TVS_CHECKBOXES);
    }
    // A failed ASSERT_EQ returns from Build alone. During SetUp that also keeps the test body from
    // running, but a test that calls Build itself goes on.
    void Build(DWORD style)
    {
        CreateTree(style, 400, 200);
        ASSERT_EQ(InsertColumn(0, 200), 0);
        ASSERT_EQ(InsertColumn(1, 150), 1);
        P = Insert(TVI_ROOT, TVI_LAST, "P", 10);
        p1 = Insert(P, TVI_LAST, "p1");
        p2 = Insert(P, TVI_LAST, "p2");
        Q = Insert(TVI_ROOT, TVI_LAST, "Q", 11);
        R = Insert(TVI_ROOT, TVI_LAST, "R");
        S = Insert(TVI_ROOT, TVI_LAST, "S");
        SetCell(Q, 1, "value of Q");
        // Text widths are measured when a row is painted, so the tree is painted once before a
        // test aims at a text.
        ShowAndFocus();
        PaintNow();
    }
    POINT StateIconPoint(HTREEITEM item) const
    {
        // Ten pixels land in the 16 pixel wide image as long as TextPoint stays close to the left
        // end of the text.
        POINT point = TextPoint(item);
        point.x -= 10;   // the state image lies left of the text
        return point;
    }

    HTREEITEM P, p1, p2, Q, R, S;
};

}

TEST_F(TreeListMouseTest, ClicksSelectAndReportItemColumnAndPosition)
{
    struct Case {
        const char* name;
        UINT message;
        int column;
        DWORD extended;
        UINT code;
        // Differs from column in the third case: the click is reported for column 1, while the
        // caret stays in column 0 without TLXS_CELLSELECT.
        int caretColumn;
    };
    const Case cases[] = {
        { "left on the text", WM_LBUTTONDOWN, 0, 0, static_cast<UINT>(NM_CLICK), 0 },
        { "right on the text", WM_RBUTTONDOWN, 0, 0, static_cast<UINT>(NM_RCLICK), 0 },
        { "left on a cell without cell selection", WM_LBUTTONDOWN, 1, 0, static_cast<UINT>(NM_CLICK), 0 },
        { "left on a cell with cell selection", WM_LBUTTONDOWN, 1, TLXS_CELLSELECT, static_cast<UINT>(NM_CLICK), 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetExtendedStyle(c.extended);
        // Starting from S makes the click on Q a real change of the caret, which the
        // TVN_SELCHANGING check below relies on. The records are cleared afterwards, so they hold
        // nothing of this selection.
        ASSERT_TRUE(Select(S));
        parent.ClearRecords();
        const POINT point = TextPoint(Q, c.column);
        Click(c.message, point);
        EXPECT_EQ(Caret(), Q);
        EXPECT_EQ(CaretColumn(), c.caretColumn);
        const std::vector<NotifyRecord> clicks = parent.RecordsOf(c.code);
        // Leaves the test on an empty list, since the next lines index clicks[0].
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].item, Q);
        EXPECT_EQ(clicks[0].column, c.column);
        EXPECT_EQ(parent.Codes().front(), static_cast<UINT>(TVN_SELCHANGINGA)) << "the caret moves before the click is told";
    }
}

TEST_F(TreeListMouseTest, ButtonTogglesAndAPartialExpansionOnlyLosesItsMark)
{
    Click(WM_LBUTTONDOWN, ButtonPoint(P));
    EXPECT_EQ(ItemState(P, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_EQ(Caret(), nullptr) << "the button does not select";
    // P is already open, so this only adds the partial mark. The next click takes the mark off and
    // leaves the branch open; the one after it collapses P.
    Send(TVM_EXPAND, TVE_EXPAND | TVE_EXPANDPARTIAL, reinterpret_cast<LPARAM>(P));
    parent.ClearRecords();
    Click(WM_LBUTTONDOWN, ButtonPoint(P));
    // Both bits are asked for and one is expected: the branch is open and the mark is gone.
    EXPECT_EQ(ItemState(P, TVIS_EXPANDED | TVIS_EXPANDPARTIAL), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_TRUE(parent.RecordsOf(TVN_ITEMEXPANDINGA).empty());
    Click(WM_LBUTTONDOWN, ButtonPoint(P));
    EXPECT_EQ(ItemState(P, TVIS_EXPANDED), 0u);
}

TEST_F(TreeListMouseTest, StateIconClickFlipsTheCheckBoxAndTellsTheParent)
{
    struct Case {
        const char* name;
        DWORD extended;
        // State image numbers shifted left by 12 bits: 0x1000 is image 1, the empty box, and
        // 0x2000 is image 2, the checked one. Without TLXS_CHECKTOGGLE the two swap; with it
        // 0x1000 ^ 0x1000 gives 0 and 0x2000 ^ 0x1000 gives 0x3000.
        UINT before, after;
    };
    const Case cases[] = {
        { "unchecked to checked", 0, 0x1000, 0x2000 },
        { "checked to unchecked", 0, 0x2000, 0x1000 },
        { "toggle flips bit 0x1000: 1 to 0", TLXS_CHECKTOGGLE, 0x1000, 0x0000 },
        { "toggle flips bit 0x1000: 2 to 3", TLXS_CHECKTOGGLE, 0x2000, 0x3000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetExtendedStyle(c.extended);
        TVITEMA set = {};
        set.mask = TVIF_STATE;
        set.hItem = Q;
        set.state = c.before;
        set.stateMask = TVIS_STATEIMAGEMASK;
        // Sets the start state outright, so no case depends on the result of the one before.
        Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set));
        parent.ClearRecords();
        Click(WM_LBUTTONDOWN, StateIconPoint(Q));
        EXPECT_EQ(ItemState(Q, TVIS_STATEIMAGEMASK), c.after);
        const std::vector<NotifyRecord> changes = parent.RecordsOf(static_cast<UINT>(TLN_CHECKCHANGED));
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].item, Q);
        EXPECT_EQ(changes[0].state & TVIS_STATEIMAGEMASK, c.after);
        EXPECT_EQ(Caret(), nullptr) << "the check box does not move the caret";
    }
}

TEST_F(TreeListMouseTest, DoubleClickTogglesTheBranchOrStartsTheColumnsEdit)
{
    Click(WM_LBUTTONDBLCLK, TextPoint(P));
    EXPECT_EQ(ItemState(P, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_EQ(parent.RecordsOf(static_cast<UINT>(NM_DBLCLK)).size(), 1u);

    // The new P starts collapsed, so a clear TVIS_EXPANDED after the double click shows that the
    // branch was not toggled.
    Build(kTreeStyle | TVS_EDITLABELS);
    Send(TLM_SETCOLUMNEDITMODE, 0x11, 0);   // column 0: edit box, double click starts it
    Click(WM_LBUTTONDBLCLK, TextPoint(P));
    EXPECT_EQ(ItemState(P, TVIS_EXPANDED), 0u) << "the edit starts instead";
    EXPECT_EQ(parent.RecordsOf(TVN_BEGINLABELEDITA).size(), 1u);
    HWND editor = reinterpret_cast<HWND>(Send(TVM_GETEDITCONTROL));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(IsWindowVisible(editor));
}

TEST_F(TreeListMouseTest, MovingWithTheButtonHeldStartsADrag)
{
    const POINT point = TextPoint(Q);
    // Sent as single messages with no button-up between them, so the button stays down during both
    // moves.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    parent.ClearRecords();
    Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x + 5, point.y));
    Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x + 9, point.y));
    const std::vector<NotifyRecord> drags = parent.RecordsOf(TVN_BEGINDRAGA);
    ASSERT_EQ(drags.size(), 1u) << "the first move starts it, once";
    EXPECT_EQ(drags[0].item, Q);
    EXPECT_EQ(drags[0].action, 2u) << "a collapsed item";

    Build(kTreeStyle | TVS_DISABLEDRAGDROP);
    Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
    Send(WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(point.x + 5, point.y));
    EXPECT_TRUE(parent.RecordsOf(TVN_BEGINRDRAGA).empty());
}

TEST_F(TreeListMouseTest, DisabledIgnoresClicks)
{
    EnableWindow(tree, FALSE);
    // Drops whatever disabling the window may have sent, so the empty list below speaks for the
    // click alone.
    parent.ClearRecords();
    Click(WM_LBUTTONDOWN, TextPoint(Q));
    EXPECT_EQ(Caret(), nullptr);
    EXPECT_TRUE(parent.Codes().empty());
    EnableWindow(tree, TRUE);
    // The same click works once the window is enabled, so the silence above came from the disabled
    // state and not from a badly aimed point.
    Click(WM_LBUTTONDOWN, TextPoint(Q));
    EXPECT_EQ(Caret(), Q);
}

TEST_F(TreeListMouseTest, CtrlAndShiftClicksBuildAMultiSelection)
{
    SetExtendedStyle(TLXS_MULTISELECT);
    Click(WM_LBUTTONDOWN, TextPoint(P));
    Click(WM_LBUTTONDOWN, TextPoint(R), MK_CONTROL);
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ P, R }));
    EXPECT_EQ(Caret(), R);

    // Ctrl on a selected item takes it out, with its hidden children.
    Click(WM_LBUTTONDOWN, TextPoint(S), MK_CONTROL);
    Click(WM_LBUTTONDOWN, TextPoint(P), MK_CONTROL);
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ R, S }));
    EXPECT_EQ(Next(TLGN_MARKORCARET), P) << "the anchor moved to the item taken out";

    // Shift after a Ctrl click selects from that base to the clicked row.
    Click(WM_LBUTTONDOWN, TextPoint(Q), MK_CONTROL);
    // The rows are P, Q, R, S. Had the range still started at the earlier anchor P, P would be
    // selected too; Q to S shows that the Ctrl click on Q moved the base.
    Click(WM_LBUTTONDOWN, TextPoint(S), MK_SHIFT);
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ Q, R, S }));
    EXPECT_EQ(Caret(), S);

    // A right click on a selected item keeps the selection for a menu.
    parent.ClearRecords();
    Click(WM_RBUTTONDOWN, TextPoint(R));
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ Q, R, S }));
    // Comparing the whole list also rules out a TVN_SELCHANGING before the click.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{ static_cast<UINT>(NM_RCLICK) }));
}

TEST_F(TreeListMouseTest, APlainClickOnASelectedItemWaitsForTheRelease)
{
    SetExtendedStyle(TLXS_MULTISELECT);
    Click(WM_LBUTTONDOWN, TextPoint(Q));
    Click(WM_LBUTTONDOWN, TextPoint(S), MK_SHIFT);
    ASSERT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ Q, R, S }));
    const POINT point = TextPoint(R);
    // Only the button-down: R is one of three selected items, and reducing the selection to it has
    // to wait for the button-up.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ Q, R, S })) << "a drag could take them all";
    // Cleared between press and release, so the NM_CLICK check sees only what the release sends.
    parent.ClearRecords();
    Send(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(SelectedItems(), (std::vector<HTREEITEM>{ R }));
    EXPECT_EQ(Caret(), R);
    EXPECT_TRUE(parent.RecordsOf(static_cast<UINT>(NM_CLICK)).empty()) << "told at the button-down already";
}
