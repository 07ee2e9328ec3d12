// A parent that destroys the control from inside a notification or a sort
// callback: the handlers running below it finish without touching freed
// state, and every item is reported deleted. Deleted items leave nothing
// that names them.
#include "TreeListInputFixture.h"
#include "treelist/TreeListInternal.h"
#include "Watchdog.h"
#include <functional>
#include <set>

namespace {

// The window to destroy at the next comparison; null makes the callback a plain comparison.
HWND g_destroyFromCallback = nullptr;

// Destroys the control once, at the first comparison. The global is cleared before DestroyWindow
// so that a later call can't destroy again, and the result uses only the two values passed in,
// which stay good after the window is gone.
int CALLBACK DestroyingCompare(LPARAM a, LPARAM b, LPARAM)
{
    if (g_destroyFromCallback) {
        HWND tree = g_destroyFromCallback;
        g_destroyFromCallback = nullptr;
        DestroyWindow(tree);
    }
    return static_cast<int>(a - b);
}

class TreeListLifetimeTest : public TreeListInputTest {
protected:
    // Makes 24 items: six roots with three children each. The roots' values run down from 10 to 5,
    // so an ascending sort has something to move. A test may call this again for a new window, but
    // must empty handles first, or the old ones would still be expected.
    void SetUp() override
    {
        TreeListInputTest::SetUp();
        for (int i = 0; i < 6; ++i) {
            HTREEITEM root = Insert(TVI_ROOT, TVI_LAST, "root", 10 - i);
            handles.insert(root);
            for (int j = 0; j < 3; ++j)
                handles.insert(Insert(root, TVI_LAST, "child", j));
        }
        parent.ClearRecords();
    }
    // A set, so the order of the reports doesn't matter and an item told twice isn't noticed; what
    // counts is that none is missing or foreign.
    std::set<HTREEITEM> Deleted() const
    {
        std::set<HTREEITEM> deleted;
        for (const NotifyRecord& record : parent.RecordsOf(TVN_DELETEITEMA))
            deleted.insert(record.item);
        return deleted;
    }
    std::set<HTREEITEM> handles;
};

}

TEST_F(TreeListLifetimeTest, DestroyingTheControlFromInsideItsNotifications)
{
    Watchdog watchdog(20000, "destroy from a notification");
    const struct {
        const char* name;
        UINT code;
        std::function<void()> trigger;
    } cases[] = {
        { "selection changed", TVN_SELCHANGEDA, [this] { Select(Next(TVGN_ROOT)); } },
        { "item deleted", TVN_DELETEITEMA, [this] { Delete(Next(TVGN_ROOT)); } },
        { "item expanding", TVN_ITEMEXPANDINGA, [this] { Expand(Next(TVGN_ROOT)); } },
        { "text asked while sorting", TVN_GETDISPINFOA, [this] {
              // Gives the first root a callback text, so that sorting by text has to ask the
              // parent and the notification arrives in the middle of the sort.
              TVITEMA callback = {};
              callback.mask = TVIF_TEXT;
              callback.hItem = Next(TVGN_ROOT);
              callback.pszText = LPSTR_TEXTCALLBACKA;
              Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&callback));
              Send(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
          } },
        { "click told", static_cast<UINT>(NM_CLICK), [this] {
              ShowAndFocus();
              PaintNow();
              Click(WM_LBUTTONDOWN, TextPoint(Next(TVGN_ROOT)));
          } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!IsWindow(tree))
            SetUp();
        // Copied, because the handler and the checks need the old window's handle while the
        // triggers read tree, which changes from case to case.
        HWND window = tree;
        // The test for a live window matters because the same code can arrive again: destroying
        // the control itself reports every item with TVN_DELETEITEMA.
        parent.OnNotify(c.code, [window](NMHDR*) {
            if (IsWindow(window))
                DestroyWindow(window);
            return LRESULT(0);
        });
        c.trigger();
        // Removed before the next case, whose window must not meet a handler made for the last
        // one.
        parent.ClearHandlers();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(Deleted(), handles) << "every item is reported deleted";
        handles.clear();
        tree = nullptr;
    }
}

TEST_F(TreeListLifetimeTest, DestroyingTheControlFromASortCallback)
{
    Watchdog watchdog(20000, "destroy from a sort callback");
    HWND window = tree;
    g_destroyFromCallback = window;
    TVSORTCB sort = { TVI_ROOT, DestroyingCompare, 0 };
    // Sent to the copied handle. A sort that loses its window answers 0, although the callback
    // goes on returning valid orders.
    EXPECT_EQ(SendMessageA(window, TVM_SORTCHILDRENCB, 1, reinterpret_cast<LPARAM>(&sort)), 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(Deleted(), handles);
    tree = nullptr;
}

TEST_F(TreeListLifetimeTest, ADeletedItemLeavesNoReferenceForItsHandle)
{
    SetExtendedStyle(TLXS_MULTISELECT | TLXS_CELLSELECT);
    ShowAndFocus();
    PaintNow();
    HTREEITEM root = Next(TVGN_ROOT);
    HTREEITEM other = Next(TVGN_NEXT, root);
    Click(WM_LBUTTONDOWN, TextPoint(other));
    // Ctrl on the selected item takes it out and marks it; a button went
    // down on it, so it is a drag candidate; Ctrl on another item makes it
    // the range base.
    Click(WM_LBUTTONDOWN, TextPoint(other), MK_CONTROL);
    const TreeListWindowState* s = StateRecord();
    // These checks come first so that the zeros after Delete mean cleared and not never set. The
    // pointer s stays usable because only items are deleted here, not the window.
    ASSERT_EQ(s->markedItem, TreeListHandleValue(other));
    ASSERT_EQ(s->dragItem, TreeListHandleValue(other));
    ASSERT_TRUE(Delete(other));
    EXPECT_EQ(s->markedItem, 0u);
    EXPECT_EQ(s->dragItem, 0u);
    Click(WM_LBUTTONDOWN, TextPoint(root), MK_CONTROL);
    ASSERT_EQ(s->rangeBase, TreeListHandleValue(root));
    ASSERT_TRUE(Delete(root));
    EXPECT_EQ(s->rangeBase, 0u);
    EXPECT_EQ(s->rangeBaseValid, 0);
    // Mark and caret have both lost their items by now, so the query must answer 0 and not a dead
    // handle.
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TLGN_MARKORCARET), 0);
}
