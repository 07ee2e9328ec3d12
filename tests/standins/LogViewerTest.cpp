// KVBLogViewer.dll: the scope window on the caller's thread, its rows and
// the filter number.
#include "KVBLogViewer.h"
#include "LibraryCopy.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each test loads its own copy from a fresh path, so the scope starts closed and the filter starts
// at 0 whatever an earlier test did. The function pointers stay valid only while m_library is
// loaded.
class LogViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, which would otherwise
        // call through null pointers.
        ASSERT_NE(m_library.Load(), nullptr);
        IsScopeOpen = Get<PFN_DSIsScopeOpen>(KVBLOGVIEWER_DSISSCOPEOPEN);
        OpenScope = Get<PFN_DSOpenScope>(KVBLOGVIEWER_DSOPENSCOPE);
        CloseScope = Get<PFN_DSCloseScope>(KVBLOGVIEWER_DSCLOSESCOPE);
        SendScopeData = Get<PFN_DSSendScopeData>(KVBLOGVIEWER_DSSENDSCOPEDATA);
        GetFilter = Get<PFN_DSGetFilter>(KVBLOGVIEWER_DSGETFILTER);
        SetFilter = Get<PFN_DSSetFilter>(KVBLOGVIEWER_DSSETFILTER);
    }

    template <typename T> T Get(const char* name)
    {
        T function = m_library.Proc<T>(name);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing export is
        // reported as a non-fatal failure with its name.
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    // The count is in bytes and leaves out the terminator: L"kept" goes out as 8 bytes. It has to
    // fit a WORD, so a text may have at most 32767 characters.
    void Send(const std::wstring& text)
    {
        SendScopeData(text.data(), static_cast<WORD>(text.size() * sizeof(wchar_t)));
    }

    // The scope shows new rows once the message loop comes back to it.
    static void PumpMessages()
    {
        MSG msg;
        // PeekMessageW returns at once when the queue is empty, which ends the loop; GetMessageW
        // would block there. The null window takes in the messages of all windows of this thread.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

    static HWND Scope()
    {
        // Searches the top-level windows by class whatever their title, and gives null when there
        // is none.
        return FindWindowA(KVBLOGVIEWER_WINDOW_CLASS, nullptr);
    }

    static HWND List()
    {
        return GetDlgItem(Scope(), KVBLOGVIEWER_LIST_ID);
    }

    static std::vector<std::wstring> Rows()
    {
        std::vector<std::wstring> rows;
        HWND list = List();
        int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // LB_GETTEXTLEN does not count the terminator, but LB_GETTEXT writes one. It lands on
            // the string's own terminator, so an empty row works as well.
            std::wstring row(SendMessageW(list, LB_GETTEXTLEN, i, 0), L'\0');
            SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&row[0]));
            rows.push_back(row);
        }
        return rows;
    }

    LibraryCopy m_library{KVBLOGVIEWER_DLL};
    PFN_DSIsScopeOpen IsScopeOpen = nullptr;
    PFN_DSOpenScope OpenScope = nullptr;
    PFN_DSCloseScope CloseScope = nullptr;
    PFN_DSSendScopeData SendScopeData = nullptr;
    PFN_DSGetFilter GetFilter = nullptr;
    PFN_DSSetFilter SetFilter = nullptr;
};

TEST_F(LogViewerTest, OpenListsTheRecordsAndCloseEndsTheWindow)
{
    EXPECT_FALSE(IsScopeOpen());
    // This text must not be held back for later: the exact comparison of the rows below would show
    // it as an extra first row.
    Send(L"dropped while closed");

    OpenScope(0);
    EXPECT_TRUE(IsScopeOpen());
    HWND scope = Scope();
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(IsWindowVisible(scope));
    // The window has to belong to the calling thread, because its messages are dispatched by the
    // loop of the thread that created it.
    EXPECT_EQ(GetWindowThreadProcessId(scope, nullptr), GetCurrentThreadId());

    // One record ends in a line break and the next does not. Both are expected without a break at
    // the end, while the tab inside the second stays.
    Send(L"12:00:01 Driver started\r\n");
    Send(L"12:00:02 Channel\tCH1");
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"12:00:01 Driver started", L"12:00:02 Channel\tCH1"}));

    CloseScope();
    EXPECT_FALSE(IsScopeOpen());
    EXPECT_FALSE(IsWindow(scope));
    Send(L"dropped again");
    // Closing a scope that is already closed has to be harmless.
    CloseScope();

    OpenScope(0);
    // Neither the rows of the first window nor the text sent while closed may turn up in the new
    // one.
    EXPECT_TRUE(Rows().empty());
}

TEST_F(LogViewerTest, OpeningAnOpenScopeKeepsItsWindowAndRows)
{
    OpenScope(0);
    HWND scope = Scope();
    Send(L"kept");
    OpenScope(0);
    EXPECT_EQ(Scope(), scope);
    // The search goes on behind the known window. Together with the check before it, which finds
    // the same window first, this rules out a second scope.
    EXPECT_EQ(FindWindowExA(nullptr, scope, KVBLOGVIEWER_WINDOW_CLASS, nullptr), nullptr);
    EXPECT_EQ(Rows(), std::vector<std::wstring>{L"kept"});
    CloseScope();
}

TEST_F(LogViewerTest, ClosedByTheUserTheScopeReportsClosedAndOpensAgain)
{
    OpenScope(0);
    HWND scope = Scope();
    // Sent to a window of the same thread, the message is handled before SendMessageA returns, so
    // the checks below need no message loop.
    SendMessageA(scope, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(scope));
    EXPECT_FALSE(IsScopeOpen());
    Send(L"after the close");

    OpenScope(0);
    EXPECT_TRUE(IsScopeOpen());
    Send(L"new");
    EXPECT_EQ(Rows(), std::vector<std::wstring>{L"new"});
    CloseScope();
}

struct DataCase {
    const char* name;
    std::string bytes;
    std::wstring row;
};

// Gives the characters as they lie in memory, two bytes each on Windows: L"ab" becomes the four
// bytes 61 00 62 00.
std::string Bytes(const std::wstring& text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

TEST_F(LogViewerTest, EachCallIsOneRowOfWholeCharacters)
{
    // 32767 characters are 65534 bytes. With the extra byte of the last case the count is 65535,
    // the largest a WORD holds.
    const std::wstring longest(32767, L'x');
    // The literals are split before the C because a \x escape takes in every hex digit that
    // follows, and C is one.
    const DataCase cases[] = {
        {"plain", Bytes(L"Driver stopped"), L"Driver stopped"},
        {"beyond ASCII", Bytes(L"Z\x00e4hler 10 \x00b0" L"C \x20ac"), L"Z\x00e4hler 10 \x00b0" L"C \x20ac"},
        {"odd count: the half character is left out", Bytes(L"ab") + 'c', L"ab"},
        {"empty", "", L""},
        {"only line breaks", Bytes(L"\r\n\n"), L""},
        {"a break inside stays", Bytes(L"one\r\ntwo\n"), L"one\r\ntwo"},
        {"the largest count", Bytes(longest) + 'z', longest},
    };
    OpenScope(0);
    for (const DataCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One byte in front, so that the characters lie unaligned.
        std::string unaligned = " " + c.bytes;
        // Emptying the list leaves each case with just its own row to compare.
        SendMessageW(List(), LB_RESETCONTENT, 0, 0);
        SendScopeData(unaligned.data() + 1, static_cast<WORD>(c.bytes.size()));
        EXPECT_EQ(Rows(), std::vector<std::wstring>{c.row});
    }
    CloseScope();
}

TEST_F(LogViewerTest, ARecordInPiecesOfEvenCountsComesBackWhole)
{
    std::wstring record;
    // 35000 characters are 70000 bytes. The first piece takes 65534 bytes, or 32767 characters,
    // and the second the remaining 4466 bytes, or 2233 characters. The running alphabet shows up a
    // character lost or doubled at the joint.
    for (int i = 0; i < 35000; ++i)
        record += static_cast<wchar_t>(L'a' + i % 26);
    std::string bytes = Bytes(record);
    OpenScope(0);
    SendScopeData(bytes.data(), 65534);
    SendScopeData(bytes.data() + 65534, static_cast<WORD>(bytes.size() - 65534));
    std::vector<std::wstring> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0] + rows[1], record);
    CloseScope();
}

TEST_F(LogViewerTest, TheListKeepsTheNewestRowsAndFollowsThemWhileTheLastIsShown)
{
    OpenScope(0);
    HWND list = List();
    // One record more than the list keeps, so "record 1" has to drop out and "record 2" becomes
    // the first row.
    for (int i = 1; i <= KVBLOGVIEWER_MAX_ROWS + 1; ++i)
        Send(L"record " + std::to_wstring(i));
    PumpMessages();
    std::vector<std::wstring> rows = Rows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(KVBLOGVIEWER_MAX_ROWS));
    EXPECT_EQ(rows.front(), L"record 2");
    EXPECT_EQ(rows.back(), L"record " + std::to_wstring(KVBLOGVIEWER_MAX_ROWS + 1));

    RECT client;
    GetClientRect(list, &client);
    // Integer division counts only the rows that fit in full. The last index is
    // KVBLOGVIEWER_MAX_ROWS - 1, so it is in view when top + visible reaches the maximum.
    int visible = client.bottom / static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    EXPECT_GE(top + visible, KVBLOGVIEWER_MAX_ROWS) << "the last row is shown";
    // Shows that the list really scrolled and does not simply have room for every row.
    EXPECT_GT(top, 0);

    // The user scrolled back: new rows leave the view where it is.
    SendMessageW(list, LB_SETTOPINDEX, 10, 0);
    Send(L"one more");
    PumpMessages();
    // The list is full, so the new row pushes out the one at index 0 and the row at index 10 moves
    // to 9. A top index of 9 therefore shows the same rows as before.
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 9) << "the first row went, the rows shown stay";
    CloseScope();
}

TEST_F(LogViewerTest, ARowWiderThanTheListScrollsSideways)
{
    OpenScope(0);
    HWND list = List();
    RECT client;
    GetClientRect(list, &client);
    Send(L"short");
    // The extent is the scrollable width in pixels; the list scrolls sideways only when it exceeds
    // the client width.
    EXPECT_LT(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0), client.right);
    Send(L"wide\t" + std::wstring(300, L'w'));
    EXPECT_GT(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0), client.right);
    CloseScope();
}

TEST_F(LogViewerTest, TheFilterIsKeptAcrossTheWindow)
{
    EXPECT_EQ(GetFilter(), 0);
    // A negative number has to come back with its sign. The later 0x7FFF0001 would come back as 1
    // if it were cut to 16 bits.
    SetFilter(-5);
    EXPECT_EQ(GetFilter(), -5);
    OpenScope(0);
    CloseScope();
    SetFilter(0x7FFF0001);
    OpenScope(0);
    EXPECT_EQ(GetFilter(), 0x7FFF0001);
    CloseScope();
}

TEST_F(LogViewerTest, UnloadingWithTheScopeOpenTakesTheWindowAlong)
{
    OpenScope(0);
    HWND scope = Scope();
    ASSERT_TRUE(IsWindow(scope));
    // The window procedure lies in the library, so the window has to be gone before its code is.
    m_library.Unload();
    EXPECT_FALSE(IsWindow(scope));
    // Dispatches what is still queued, which would crash if a message led into the unloaded code.
    PumpMessages();
}

} // namespace
