// A "TreeList" window on a recording parent, and helpers that drive it with
// SendMessageA.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <initializer_list>
#include <string>
#include <vector>
#include "TestParentWindow.h"
#include "treelist/TreeList.h"
#include "treelist/TreeListState.h"

const int kTreeListId = 100;
const DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;

inline HTREEITEM H(UINT value)
{
    return reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(value));
}

// One expected notification: its code, the item it is about and the old item.
struct ExpectedNotify {
    UINT code;
    HTREEITEM item;
    HTREEITEM oldItem;
};

void ExpectSequence(const std::vector<NotifyRecord>& records, const std::vector<ExpectedNotify>& expected);

class TreeListTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void CreateTree(DWORD style, int width = 300, int height = 200);

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    HTREEITEM Insert(HTREEITEM parentItem, HTREEITEM after, const char* text, LPARAM lParam = 0) const;
    HTREEITEM InsertItem(HTREEITEM parentItem, HTREEITEM after, TVITEMA item) const;
    bool Delete(HTREEITEM item) const;
    bool Expand(HTREEITEM item, WPARAM action = TVE_EXPAND) const;
    bool Select(HTREEITEM item) const;
    HTREEITEM Next(WPARAM code, HTREEITEM item = nullptr) const;
    std::string Text(HTREEITEM item) const;
    UINT ItemState(HTREEITEM item, UINT mask = ~0u) const;
    std::vector<std::string> ChildTexts(HTREEITEM parentItem) const;
    std::vector<HTREEITEM> Rows() const;
    int RowHeight() const;
    // Sizes the window so that its client area is that many rows plus some pixels high.
    void SetClientRows(int rows, int extraPixels) const;
    LRESULT ItemRect(HTREEITEM item, WPARAM code, RECT* rect) const;

    // The control's state record, for tests that stand in for what painting
    // would have measured.
    TreeListWindowState* StateRecord() const;
    // Inserts columns with these header widths, left to right; a width below
    // 0 makes an auto-width column. Column 0 is the tree.
    void InsertColumns(std::initializer_list<int> widths) const;
    LRESULT InsertColumn(WPARAM position, int width, const char* text = "", int format = -1) const;
    std::vector<int> ColumnWidths() const;
    // The y where the rows start: the header's height, 0 without columns.
    int RowsTop() const;

    TestParentWindow parent;
    HWND tree = nullptr;
};
