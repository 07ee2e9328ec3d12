// Scroll bars, scrolling messages and the wheel.
#include "TreeListInputFixture.h"
#include "treelist/TreeListInternal.h"

namespace {

// Twenty root rows.
class TreeListScrollTest : public TreeListInputTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run before the inserts, which need its window.
        TreeListInputTest::SetUp();
        for (int i = 0; i < 20; ++i)
            items.push_back(Insert(TVI_ROOT, TVI_LAST, "row"));
    }
    SCROLLINFO VerticalBar() const
    {
        SCROLLINFO info = {};
        // GetScrollInfo needs the structure size filled in before the call.
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        GetScrollInfo(tree, SB_VERT, &info);
        return info;
    }
    std::vector<HTREEITEM> items;
};

}

TEST_F(TreeListScrollTest, ScrollMessagesMoveTheFirstRowWithinTheRows)
{
    struct Case {
        const char* name;
        int fullRows;
        UINT start;
        UINT message;
        WPARAM wParam;
        UINT firstRow;
        LRESULT result;
    };
    // A signed short, so that the negated value, cast to WORD, fills just the high word of wParam
    // and reads back as a negative wheel distance.
    const short notch = WHEEL_DELTA;
    // A page step is the full rows less one, but at least one: 5 rows move 4, 1 row moves 1. The
    // furthest first row is rows less full rows plus one, here 20 - 5 + 1 = 16. A wheel message
    // that is taken answers 1 even if it moves nothing, while one with ctrl or a button held
    // answers 0.
    const Case cases[] = {
        { "line down", 5, 0, WM_VSCROLL, SB_LINEDOWN, 1, 0 },
        { "line up at the top", 5, 0, WM_VSCROLL, SB_LINEUP, 0, 0 },
        { "page down with five full rows moves four", 5, 0, WM_VSCROLL, SB_PAGEDOWN, 4, 0 },
        { "page down with one full row moves one", 1, 0, WM_VSCROLL, SB_PAGEDOWN, 1, 0 },
        { "page up", 5, 10, WM_VSCROLL, SB_PAGEUP, 6, 0 },
        { "thumb past the end stops at rows less full rows plus one", 5, 0, WM_VSCROLL,
          MAKEWPARAM(SB_THUMBPOSITION, 19), 16, 0 },
        { "wheel notch up moves two rows", 5, 10, WM_MOUSEWHEEL, MAKEWPARAM(0, notch), 8, 1 },
        { "wheel notch down moves two rows", 5, 10, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-notch)), 12, 1 },
        { "a small wheel step moves nothing", 5, 10, WM_MOUSEWHEEL, MAKEWPARAM(0, 30), 10, 1 },
        { "wheel with ctrl does nothing", 5, 10, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, notch), 10, 0 },
        { "wheel with a button does nothing", 5, 10, WM_MOUSEWHEEL, MAKEWPARAM(MK_LBUTTON, static_cast<WORD>(-notch)), 10, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClientRows(c.fullRows, 4);
        // The cases share one window, so each sets its own size and start. The start goes through
        // the thumb message and is asserted, because the expected row is counted from it.
        Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, c.start));
        ASSERT_EQ(FirstRow(), c.start);
        EXPECT_EQ(Send(c.message, c.wParam), c.result);
        EXPECT_EQ(FirstRow(), c.firstRow);
        EXPECT_EQ(VerticalBar().nPos, static_cast<int>(c.firstRow)) << "the bar follows at once";
    }
}

TEST_F(TreeListScrollTest, TheBarCarriesRowsPageAndPositionAfterEachMessage)
{
    SetClientRows(5, 4);
    // Row 3, so its six children take rows 4 to 9 and push the later roots down by six.
    HTREEITEM parentItem = items[3];
    for (int i = 0; i < 6; ++i)
        Insert(parentItem, TVI_LAST, "child");
    Expand(parentItem);
    SCROLLINFO bar = VerticalBar();
    // The bar's maximum is the row count itself, 20 + 6.
    EXPECT_EQ(bar.nMax, 26);
    EXPECT_EQ(bar.nPage, 5u);
    Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(items[19]));
    // The last root moved from row 19 to 25. For it to be the last of five full rows, the first
    // must be 25 - 5 + 1 = 21.
    EXPECT_EQ(VerticalBar().nPos, 21) << "row 25 is the last full row";
}

TEST_F(TreeListScrollTest, CollapsingWhileScrolledDownLeavesNoEmptyView)
{
    SetClientRows(5, 4);
    HTREEITEM last = items.back();
    for (int i = 0; i < 10; ++i)
        Insert(last, TVI_LAST, "child");
    Expand(last);
    // With 30 rows and 5 full ones the limit is 30 - 5 + 1 = 26, so this is as far down as the
    // view goes.
    Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 26));
    ASSERT_EQ(FirstRow(), 26u);
    Expand(last, TVE_COLLAPSE);
    // The old first row lies past the 20 rows that are left, so the collapse itself has to pull
    // the position back, without a scroll message.
    EXPECT_EQ(FirstRow(), 16u) << "20 rows, 5 full: the last page starts at 16";
    EXPECT_EQ(VerticalBar().nPos, 16);
}

TEST_F(TreeListScrollTest, HorizontalScrollOfAPlainTreeStopsHalfAPageBeforeTheWidestRow)
{
    CreateTree(kTreeStyle, 200, 100);
    Insert(TVI_ROOT, TVI_LAST, "row");
    // As painting would have measured: a 200-pixel page on a 500-pixel row.
    const int page = static_cast<int>(StateRecord()->clientWidth);
    // Written straight into the state, so the test does not depend on painting or font widths. It
    // is derived from the real client width, which keeps the ratio if the page is not exactly 200.
    StateRecord()->widestRow = page * 5 / 2;
    // Sixty line steps are meant to run into the limit, so the exact size of one step does not
    // matter.
    for (int i = 0; i < 60; ++i)
        Send(WM_HSCROLL, SB_LINERIGHT);
    // For a 200-pixel page this is 500 - 100 = 400; the page left below then takes it to 200.
    EXPECT_EQ(StateRecord()->scrollOffsetX, page * 5 / 2 - page / 2);
    Send(WM_HSCROLL, SB_PAGELEFT);
    EXPECT_EQ(StateRecord()->scrollOffsetX, page * 5 / 2 - page / 2 - page);
}
