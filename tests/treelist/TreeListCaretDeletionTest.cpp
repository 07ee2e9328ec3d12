// A parent that puts the caret back on an item while the item is being
// deleted: once the item is gone, the control names no caret.
#include "TreeListFixture.h"

namespace {

class TreeListCaretDeletionTest : public TreeListTest {
protected:
    void SetUp() override
    {
        TreeListTest::SetUp();
        a = Insert(TVI_ROOT, TVI_LAST, "A");
        b = Insert(TVI_ROOT, TVI_LAST, "B");
        parent.ClearRecords();
    }
    HTREEITEM a, b;
};

TEST_F(TreeListCaretDeletionTest, ACaretPutBackDuringTheDeletionIsCleared)
{
    const struct {
        const char* name;
        char caretBefore;  // the item with the caret before: 'a', 'b', or 0 for none
        UINT code;  // the notification in which the parent selects the item again
    } cases[] = {
        { "the caret leaves the item", 'a', TVN_SELCHANGEDA },
        { "the caret had left the item", 'a', TVN_DELETEITEMA },
        { "the item never had the caret", 'b', TVN_DELETEITEMA },
        { "no caret at all", 0, TVN_DELETEITEMA },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.caretBefore) {
            ASSERT_TRUE(Select(c.caretBefore == 'a' ? a : b));
        }
        bool selectedAgain = false;
        parent.OnNotify(c.code, [&](NMHDR* header) {
            const auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
            if (!selectedAgain && nm->itemOld.hItem == a) {
                selectedAgain = true;
                Select(a);
            }
            return 0;
        });
        ASSERT_TRUE(Delete(a));
        EXPECT_TRUE(selectedAgain);
        EXPECT_EQ(Next(TVGN_CARET), nullptr);
        EXPECT_EQ(Send(TVM_GETCOUNT), 1);
        // The control works on: the other item takes the caret.
        parent.ClearHandlers();
        EXPECT_TRUE(Select(b));
        EXPECT_EQ(Next(TVGN_CARET), b);
    }
}

} // namespace
