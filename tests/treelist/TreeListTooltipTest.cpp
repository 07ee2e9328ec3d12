// Cell tooltips: shown over a cut text, hidden once the mouse left, asked of
// the parent with a delay. The timer is driven by sending WM_TIMER.
#include "TreeListInputFixture.h"
#include "treelist/TreeListInternal.h"

namespace {

// Sent as the wParam of WM_TIMER, so it has to equal the id the control uses for its tooltip
// timer.
const WPARAM kTooltipTimer = 0x3912;

class TreeListTooltipTest : public TreeListInputTest {
protected:
    // Sets up one row whose second cell is far wider than the 60-pixel column and one whose second
    // cell fits, so the tests can choose a cut or an uncut text by row.
    void SetUp() override
    {
        TreeListInputTest::SetUp();
        CreateTree(kTreeStyle, 300, 150);
        ASSERT_EQ(InsertColumn(0, 120), 0);
        ASSERT_EQ(InsertColumn(1, 60), 1);
        item = Insert(TVI_ROOT, TVI_LAST, "short");
        SetCell(item, 1, "a value far too long for its column");
        other = Insert(TVI_ROOT, TVI_LAST, "other");
        SetCell(other, 1, "ok");
        ShowAndFocus();
        PaintNow();
    }
    // Where the timer will find the mouse, and the move that brings it there.
    void MoveTo(POINT point) const
    {
        POINT screen = point;
        // SetCursorPos takes screen coordinates, while WM_MOUSEMOVE carries client ones. The
        // cursor is placed first, so the real position already agrees with the message when the
        // control handles it.
        ClientToScreen(tree, &screen);
        SetCursorPos(screen.x, screen.y);
        Send(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    }
    HWND Tip() const { return reinterpret_cast<HWND>(Send(TVM_GETTOOLTIPS)); }
    bool TipShown() const { return IsWindowVisible(Tip()) != FALSE; }

    HTREEITEM item = nullptr, other = nullptr;
};

}

TEST_F(TreeListTooltipTest, ACutTextGetsItsTipOverItsTextAreaUntilTheMouseLeaves)
{
    ASSERT_NE(Tip(), nullptr);
    const POINT point = TextPoint(item, 1);
    MoveTo(point);
    // Points at the control's live record, so the checks after the timer tick read the updated
    // values through the same pointer.
    const TreeListWindowState* s = StateRecord();
    EXPECT_EQ(s->tooltipItem, TreeListHandleValue(item));
    EXPECT_EQ(s->tooltipColumn, 1u);
    EXPECT_STREQ(s->tooltipText, "a value far too long for its column");
    EXPECT_TRUE(TipShown());
    RECT area;
    ItemRect(item, 1 | 0x80 | (1 << 24), &area);
    POINT corner = { area.left, area.top };
    // The record holds the tip's position in screen coordinates, so the client corner is converted
    // before the comparison.
    ClientToScreen(tree, &corner);
    EXPECT_EQ(s->tooltipX, corner.x);
    EXPECT_EQ(s->tooltipY, corner.y);

    // The mouse went outside the window: the next tick hides the tip.
    SetCursorPos(0, 0);
    POINT cursor;
    GetCursorPos(&cursor);
    // On a desktop where the cursor can't be moved, the tick would still find the mouse over the
    // cell and the checks below would mean nothing.
    ASSERT_EQ(cursor.x, 0) << "the test moves the mouse";
    Send(WM_TIMER, kTooltipTimer);
    EXPECT_EQ(s->tooltipItem, 0u);
    EXPECT_FALSE(TipShown());
}

TEST_F(TreeListTooltipTest, ATextThatFitsGetsNoTip)
{
    MoveTo(TextPoint(other, 1));
    EXPECT_EQ(StateRecord()->tooltipItem, 0u);
    EXPECT_FALSE(TipShown());
}

// The mouse goes over the text that fits, yet the parent's text is shown: with this style the
// parent's answer decides, not whether the cell is cut. The delay of 1200 keeps the tip hidden for
// two ticks, and the third shows it.
TEST_F(TreeListTooltipTest, TheParentCanAskForADelay)
{
    SetExtendedStyle(TLXS_ASKTOOLTIP);
    parent.OnNotify(static_cast<UINT>(TLN_CELLTOOLTIP), [](NMHDR* header) {
        auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
        // Static because the control reads the text after the handler has returned, when a local
        // array would be gone.
        static char text[] = "from the parent";
        nm->itemNew.pszText = text;
        nm->itemNew.mask |= 0x40000000;
        nm->itemNew.lParam = 1200;
        return LRESULT(1);
    });
    MoveTo(TextPoint(other, 1));
    ASSERT_EQ(parent.RecordsOf(static_cast<UINT>(TLN_CELLTOOLTIP)).size(), 1u);
    for (int tick = 1; tick <= 2; ++tick) {
        Send(WM_TIMER, kTooltipTimer);
        EXPECT_FALSE(TipShown()) << "tick " << tick;
    }
    Send(WM_TIMER, kTooltipTimer);
    EXPECT_TRUE(TipShown());
    EXPECT_STREQ(StateRecord()->tooltipText, "from the parent");
}

TEST_F(TreeListTooltipTest, DisablingHidesTheTip)
{
    MoveTo(TextPoint(item, 1));
    ASSERT_TRUE(TipShown());
    // EnableWindow sends WM_ENABLE before it returns, so the tip must be gone at once, without a
    // timer tick.
    EnableWindow(tree, FALSE);
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(StateRecord()->tooltipItem, 0u);
}
