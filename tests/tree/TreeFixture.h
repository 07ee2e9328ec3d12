// The document fixture with the configuration tree of the main frame's
// tree bar and the frame's own tree maintainer, and helpers to build a configuration in
// the fake server and to read the tree back.
//
//   class FillTest : public TreeFixture {};
//   TEST_F(FillTest, ...)
//   {
//       long line = Channel("Line1");
//       long press = Device(line, "Press", false);      // disabled
//       Rebuild();                                       // cleared, filled, every item opened once
//       EXPECT_EQ(Image(ItemOf(press)), IMG_DEVICE_DISABLED);
//   }
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "DocumentFixture.h"
#include "tree/IODrvTreeBrowser.h"
#include "tree/LocalDriverBrowser.h"
#include "core/TreeImages.h"

// One item of the tree as a line: its depth, text, id and image.
struct TreeLine {
    int depth;
    std::string text;
    long id;
    int image;
    bool operator==(const TreeLine& other) const
    {
        return depth == other.depth && text == other.text && id == other.id && image == other.image;
    }
};
std::ostream& operator<<(std::ostream& os, const TreeLine& line);

// The first window below the window, at any depth, that fits.
HWND Descendant(HWND hParent, std::function<bool(HWND)> fits);

class TreeFixture : public DocumentFixture {
protected:
    explicit TreeFixture(Share share = Share::PerTest) : DocumentFixture(Start::ViewPanes, share) {}
    void SetUp() override;
    void TearDown() override;

    CIODrvTreeBrowser& Bar() const { return *m_pBar; }
    CIODrvTreeCtrl& Tree() const { return m_pBar->m_tree; }
    CLocalDriverBrowser& Maintainer() const { return *m_pMaintainer; }

    // Objects in the server, named and enabled or not.
    long Channel(const std::string& name, bool enabled = true);
    long Device(long channel, const std::string& name, bool enabled = true);
    long DataBlock(long device, const std::string& name, bool enabled = true);

    // The tree cleared and filled from the server as the document rebuilds
    // it, then each item opened as the user opens it and closed again: every
    // object has its item, every item collapsed, the root selected.
    void Rebuild();
    // The longest names of each level of the 8 x 16 x 32 configuration (the
    // last channel's devices, the last device's blocks) in the server and
    // the tree, its deepest block selected and scrolled into view: its item.
    HTREEITEM ShowLargeConfigurationsDeepestBlock();
    // The item and every item below it with children expanded, each after
    // its parent, and collapsed again.
    void OpenAndClose(HTREEITEM hItem);

    // Every item, depth first.
    std::vector<TreeLine> Lines() const;
    // The item of an object id (the root for 0); null when none carries it.
    HTREEITEM ItemOf(long id) const;
    int Image(HTREEITEM hItem) const;
    int SelectedImage(HTREEITEM hItem) const;
    std::vector<std::string> ChildTexts(HTREEITEM hItem) const;
    bool IsExpanded(HTREEITEM hItem) const;
    // The view's visible pane; null when none shows (two showing fail the test).
    CWnd* ShownPane() const;
    // A click on the item's expand button, as the user toggles it.
    void ClickButton(HTREEITEM hItem);
    // A click on the item's text, as the user selects it.
    void ClickItem(long id);
    // The view's control of that id that is on show; null when none is.
    HWND VisibleControl(UINT nId) const;
    // The shown field of that id clicked into, as the user does, and the
    // text typed over its own; the field keeps the focus.
    void TypeInto(UINT nField, const char* pszText);

private:
    CIODrvTreeBrowser* m_pBar = nullptr;
    CLocalDriverBrowser* m_pMaintainer = nullptr;
};
