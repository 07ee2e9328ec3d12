// Handlers that send messages back to the control from inside its
// notifications complete; a watchdog fails the test instead of hanging.
#include "TreeListFixture.h"
#include "treelist/TreeListInternal.h"
#include "Watchdog.h"

namespace {

const DWORD kWatchdogMs = 20000;

// Shared between the two threads without a lock of its own: the second thread writes entered, and
// the caller reads it after that thread has ended.
struct TryEnter {
    TreeListWindowState* state;
    BOOL entered;
};

DWORD WINAPI TryEnterFromOtherThread(void* parameter)
{
    auto* attempt = static_cast<TryEnter*>(parameter);
    // The try form answers at once instead of blocking, so a lock held elsewhere shows up as FALSE
    // rather than as a hang.
    attempt->entered = TryEnterCriticalSection(&attempt->state->lock.section);
    // A critical section belongs to the thread that entered it, so it has to be left here.
    // Otherwise this thread would end still owning it and later entries would block.
    if (attempt->entered)
        LeaveCriticalSection(&attempt->state->lock.section);
    return 0;
}

// Asks from a second thread because a critical section lets its owner enter again: the test thread
// would get TRUE even while holding the lock.
BOOL OtherThreadCanEnter(TreeListWindowState* s)
{
    TryEnter attempt = { s, FALSE };
    HANDLE thread = CreateThread(nullptr, 0, TryEnterFromOtherThread, &attempt, 0, nullptr);
    // The attempt record lives on this stack frame, so the function must not return before the
    // thread has finished writing to it. The thread itself never waits for the lock, so the wait
    // is short.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return attempt.entered;
}

}

TEST_F(TreeListTest, LockNestsOnItsThreadAndKeepsOtherThreadsOut)
{
    Watchdog watchdog(kWatchdogMs, "nested lock");
    TreeListWindowState* s = StateRecord();
    EXPECT_TRUE(OtherThreadCanEnter(s));
    {
        TreeListLockGuard outer(s);
        TreeListLockGuard inner(s);
        EXPECT_EQ(s->lock.depth, 2u);
        // The section was entered twice by this thread, so it must be left twice before another
        // thread can get in.
        EXPECT_FALSE(OtherThreadCanEnter(s));
        {
            // The loan gives up all nesting levels together, taking the depth from 2 to 0, and its
            // end of scope restores both. Giving up just one level would leave the depth at 1 and
            // the other thread still locked out.
            TreeListLockLoan loan(s);
            EXPECT_EQ(s->lock.depth, 0u);
            EXPECT_TRUE(OtherThreadCanEnter(s));
        }
        EXPECT_EQ(s->lock.depth, 2u);
        EXPECT_FALSE(OtherThreadCanEnter(s));
    }
    EXPECT_EQ(s->lock.depth, 0u);
    EXPECT_TRUE(OtherThreadCanEnter(s));
}

TEST_F(TreeListTest, MessagesSentWhileTheLockIsHeldComplete)
{
    Watchdog watchdog(kWatchdogMs, "message under the held lock");
    TreeListWindowState* s = StateRecord();
    // Held for the whole test, so the insert, the text query and the selection all run on a thread
    // that already owns the lock. The final depth of 1 shows that they gave back whatever nesting
    // they added.
    TreeListLockGuard held(s);
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "inside");
    EXPECT_NE(item, nullptr);
    EXPECT_EQ(Text(item), "inside");
    EXPECT_TRUE(Select(item));
    EXPECT_EQ(s->lock.depth, 1u);
}

TEST_F(TreeListTest, HandlersCallBackIntoTheControl)
{
    Watchdog watchdog(kWatchdogMs, "handlers calling back");
    // The folder claims a child before it has one, which lets it be expanded and filled on demand.
    // The text pointer stays valid after the lambda returns because a string literal lives as long
    // as the program.
    HTREEITEM folder = InsertItem(TVI_ROOT, TVI_LAST, [] {
        TVITEMA item = {};
        item.mask = TVIF_TEXT | TVIF_CHILDREN;
        item.pszText = const_cast<char*>("folder");
        item.cChildren = 1;
        return item;
    }());
    // Children are filled in when the folder first opens; opening selects the
    // first child; the selection renames it; the rename asks for the parent's
    // text; deleting reads the deleted item.
    parent.OnNotify(TVN_ITEMEXPANDINGA, [&](NMHDR* header) {
        auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
        // Filling happens just while the folder is empty, so a second expansion would not add the
        // same children again.
        if (nm->action == TVE_EXPAND && !Next(TVGN_CHILD, nm->itemNew.hItem)) {
            // TVI_SORT places them by text, so "one", "two", "three" end up as one, three, two.
            for (const char* text : { "one", "two", "three" })
                EXPECT_NE(Insert(nm->itemNew.hItem, TVI_SORT, text), nullptr);
        }
        return 0;
    });
    parent.OnNotify(TVN_ITEMEXPANDEDA, [&](NMHDR* header) {
        auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
        if (nm->action == TVE_EXPAND) {
            // The children exist by now, since the expanding handler ran first. The first one in
            // sorted order is "one".
            EXPECT_TRUE(Select(Next(TVGN_CHILD, nm->itemNew.hItem)));
        }
        return 0;
    });
    parent.OnNotify(TVN_SELCHANGEDA, [&](NMHDR* header) {
        auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
        // Clearing the caret reports a null new item, which has no text or parent to read.
        if (!nm->itemNew.hItem)
            return 0;
        // Gives "folder/one" for the first child. The string is a named local because the message
        // below passes a pointer into it.
        const std::string renamed = Text(Next(TVGN_PARENT, nm->itemNew.hItem)) + "/" + Text(nm->itemNew.hItem);
        TVITEMA set = {};
        set.mask = TVIF_TEXT;
        set.hItem = nm->itemNew.hItem;
        set.pszText = const_cast<char*>(renamed.c_str());
        EXPECT_EQ(Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&set)), 0);
        return 0;
    });
    std::vector<std::string> deletedTexts;
    parent.OnNotify(TVN_DELETEITEMA, [&](NMHDR* header) {
        auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
        // The text is read while the item is still being deleted, so the control has to keep it
        // readable until the notification returns.
        deletedTexts.push_back(Text(nm->itemOld.hItem));
        return 0;
    });

    ASSERT_TRUE(Expand(folder));
    EXPECT_EQ(ChildTexts(folder), (std::vector<std::string>{ "folder/one", "three", "two" }));
    EXPECT_EQ(Rows().size(), 4u);
    ASSERT_TRUE(Delete(folder));
    // Children go from last to first and the folder goes after them, so a parent is still there
    // when its children are reported.
    EXPECT_EQ(deletedTexts, (std::vector<std::string>{ "two", "three", "folder/one", "folder" }));
    EXPECT_EQ(Send(TVM_GETCOUNT), 0);
}

TEST_F(TreeListTest, SelectingFromInsideASelectionNotification)
{
    Watchdog watchdog(kWatchdogMs, "select inside select");
    HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "a");
    HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, "b");
    bool redirected = false;
    parent.OnNotify(TVN_SELCHANGINGA, [&](NMHDR* header) {
        auto* nm = reinterpret_cast<NMTREEVIEWA*>(header);
        // The nested Select(b) runs this same handler again. There the new item is b, so it falls
        // through to 0 and is allowed, while the outer selection of a is vetoed with 1.
        if (nm->itemNew.hItem == a && !redirected) {
            redirected = true;
            EXPECT_TRUE(Select(b));
            return 1;
        }
        return 0;
    });
    // The outer call reports failure although the caret did move: the veto must leave the nested
    // selection of b in place and not count a as selected.
    EXPECT_FALSE(Select(a));
    EXPECT_EQ(Next(TVGN_CARET), b);
    EXPECT_EQ(StateRecord()->selectedCount, 1u);
}

TEST_F(TreeListTest, SortCallbackReadsTheControl)
{
    Watchdog watchdog(kWatchdogMs, "sort callback");
    for (const char* text : { "c", "a", "b" })
        Insert(TVI_ROOT, TVI_LAST, text);
    // The lambda captures nothing, so it can convert to a plain function pointer. It therefore
    // reaches the control through the window argument instead of the fixture.
    TLSORTBLOCK block = { TVI_ROOT,
        [](HWND window, HTREEITEM a, HTREEITEM b, LPARAM, LPARAM, LPARAM) -> int {
            // Eight bytes are ample for these one-letter texts and their terminators.
            char first[8] = {}, second[8] = {};
            TVITEMA query = {};
            query.mask = TVIF_TEXT;
            query.cchTextMax = sizeof(first);
            query.hItem = a;
            query.pszText = first;
            SendMessageA(window, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
            query.hItem = b;
            query.pszText = second;
            SendMessageA(window, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
            // The sign of strcmp gives the order, so c, a, b becomes a, b, c.
            return strcmp(first, second);
        }, 0 };
    EXPECT_EQ(Send(TLM_SORTCHILDRENBYCALLBACK, 0, reinterpret_cast<LPARAM>(&block)), 1);
    EXPECT_EQ(ChildTexts(TVI_ROOT), (std::vector<std::string>{ "a", "b", "c" }));
}
