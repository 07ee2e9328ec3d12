// CTreeCtrl sends the tree-view messages: it drives the system's tree and
// any other window class that answers them.
#include "Afx.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Gives each test a new host window with an empty system tree in it; a failed creation ends the
// test before its body runs.
class TreeCtrl : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                    300, nullptr, nullptr));
        ASSERT_TRUE(m_tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, CRect(0, 0, 280, 260), &m_host, 10));
    }

    CWnd m_host;
    // Declared after m_host, so it is destroyed before its parent.
    CTreeCtrl m_tree;
};

}

TEST_F(TreeCtrl, BuildsAndWalksASystemTree)
{
    HTREEITEM hRoot = m_tree.InsertItem("root", 0, 0);
    HTREEITEM hFirst = m_tree.InsertItem("first", hRoot);
    // Long enough to show that reading an item's text does not cut it at a short buffer.
    std::string longText(600, 'x');
    HTREEITEM hSecond = m_tree.InsertItem(longText.c_str(), hRoot);
    ASSERT_TRUE(hRoot && hFirst && hSecond);

    EXPECT_TRUE(m_tree.SetItemData(hSecond, 1234));
    EXPECT_EQ(m_tree.GetItemData(hSecond), 1234u);
    EXPECT_EQ(std::string(m_tree.GetItemText(hSecond)), longText);
    EXPECT_EQ(m_tree.GetRootItem(), hRoot);
    EXPECT_EQ(m_tree.GetChildItem(hRoot), hFirst);
    EXPECT_EQ(m_tree.GetNextSiblingItem(hFirst), hSecond);
    EXPECT_EQ(m_tree.GetParentItem(hSecond), hRoot);
    EXPECT_EQ(m_tree.GetCount(), 3u);

    // The children have no rectangle while the root is collapsed, so this must come before
    // GetItemRect.
    EXPECT_TRUE(m_tree.Expand(hRoot, TVE_EXPAND));
    EXPECT_TRUE(m_tree.GetItemState(hRoot, TVIS_EXPANDED) & TVIS_EXPANDED);
    CRect rect;
    // TRUE asks for the label's rectangle alone, so its centre must hit the label and not the
    // button or lines.
    ASSERT_TRUE(m_tree.GetItemRect(hFirst, &rect, TRUE));
    UINT flags = 0;
    EXPECT_EQ(m_tree.HitTest(rect.CenterPoint(), &flags), hFirst);
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);

    EXPECT_TRUE(m_tree.SelectItem(hFirst));
    EXPECT_EQ(m_tree.GetSelectedItem(), hFirst);
    // Deleting the root takes its children along, which brings the count from 3 to 0.
    EXPECT_TRUE(m_tree.DeleteItem(hRoot));
    EXPECT_EQ(m_tree.GetCount(), 0u);
}

namespace {

// A window of its own class with one item, answering as a tree does; it
// points item requests at its own copy of the text.
LRESULT CALLBACK OneItemTreeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Static, because the caller reads the text through the pointer after this procedure has
    // returned.
    static char text[] = "stored text";
    // A made-up handle that is only compared, never followed.
    HTREEITEM hItem = reinterpret_cast<HTREEITEM>(0x100);
    switch (message) {
    case TVM_GETNEXTITEM:
        return wParam == TVGN_ROOT ? reinterpret_cast<LRESULT>(hItem) : 0;
    case TVM_GETITEMA: {
        TVITEMA* pItem = reinterpret_cast<TVITEMA*>(lParam);
        // A null item fails here too, which is why the test expects an empty text for it.
        if (pItem->hItem != hItem)
            return FALSE;
        // Redirects the pointer instead of filling the caller's buffer, as the message allows, so
        // the control class must read pszText anew after the call.
        pItem->pszText = text;
        return TRUE;
    }
    default:
        return DefWindowProcA(hWnd, message, wParam, lParam);
    }
}

}

TEST(TreeCtrlOfAnotherClass, ReadsThroughTheSameMessages)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = OneItemTreeProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OneItemTree";
    RegisterClassA(&wc);
    CTreeCtrl tree;
    // A popup needs no parent, so the class can be tried without a host window.
    ASSERT_TRUE(tree.CreateEx(0, "OneItemTree", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));

    HTREEITEM hRoot = tree.GetRootItem();
    EXPECT_EQ(hRoot, reinterpret_cast<HTREEITEM>(0x100));
    EXPECT_STREQ(tree.GetItemText(hRoot), "stored text");
    EXPECT_STREQ(tree.GetItemText(nullptr), "");
}
