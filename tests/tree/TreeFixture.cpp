/*
 * Builds channels, devices and data blocks in the fake driver server, has the document fill the
 * frame's tree from them, and reads the tree and the view's panes back for a test to compare. An
 * object is known by its server id: the builders return it, the fill stores it as item data, and
 * lookups go from the id back to the item. Rebuild stands between the two halves, so a test adds
 * its objects, rebuilds, and only then looks up items. The click and typing helpers drive the real
 * windows by messages and input, and check their preconditions with fatal assertions.
 */
#include "TreeFixture.h"
#include <ostream>
#include "KeyInput.h"
#include "channel/ChannelCfgDlg.h"
#include "runtime/ChannelStatsDlg.h"
#include "device/DataBlockCfgDlg.h"
#include "runtime/DataBlockStatsDlg.h"
#include "device/DeviceCfgDlg.h"
#include "runtime/DeviceStatsDlg.h"
#include "runtime/SystemDlg.h"
#include "runtime/SystemStatsDlg.h"
#include "PropValue.h"
#include "resource.h"

void TreeFixture::SetUp()
{
    // The base goes first because the frame and the browser used below come from it.
    DocumentFixture::SetUp();
    // The frame's own bar and maintainer, with nothing recorded in between.
    m_pBar = Frame().GetTreeBar();
    ASSERT_NE(m_pBar, nullptr);
    // The cast is unchecked, so the class test on the next line must pass before any member is
    // read.
    m_pMaintainer = static_cast<CLocalDriverBrowser*>(browser->Next());
    ASSERT_TRUE(m_pMaintainer && m_pMaintainer->IsKindOf(RUNTIME_CLASS(CLocalDriverBrowser)));
    ASSERT_EQ(m_pMaintainer->m_pTree, &m_pBar->m_tree);
    // Code that goes through the global now reaches the frame's own maintainer, until TearDown
    // puts the fixture's browser back.
    g_pDriverBrowser = m_pMaintainer;
}

void TreeFixture::TearDown()
{
    // Restored before the base teardown, which then runs without the global pointing at the
    // maintainer.
    g_pDriverBrowser = browser;
    DocumentFixture::TearDown();
}

namespace {

void Name(FakeDriverServer& fake, long id, const std::string& name, bool enabled)
{
    fake.Core().SetProperty(id, "Name", PropValue::MakeText(name));
    // An enabled object gets no write here and keeps the value the fake gave it when it was added.
    if (!enabled)
        fake.Core().SetProperty(id, "EnabledNum", PropValue::MakeInt16(0));
}

} // namespace

long TreeFixture::Channel(const std::string& name, bool enabled)
{
    long id = fake.AddChannel();
    Name(fake, id, name, enabled);
    return id;
}

long TreeFixture::Device(long channel, const std::string& name, bool enabled)
{
    long id = fake.AddDevice(channel);
    Name(fake, id, name, enabled);
    return id;
}

long TreeFixture::DataBlock(long device, const std::string& name, bool enabled)
{
    long id = fake.AddDataBlock(device);
    Name(fake, id, name, enabled);
    return id;
}

void TreeFixture::Rebuild()
{
    g_pDriverBrowser->ClearTree();
    Doc().ReloadTree();
    // ItemOf and Lines see only items that exist, and opening an item is what brings in its
    // children.
    OpenAndClose(Tree().GetRootItem());
    // Each expansion selected its item: the root is selected again, as the
    // fill leaves it.
    Tree().SelectItem(nullptr);
    // Collapsing can already have moved the selection to the root, and selecting a selected item
    // again notifies nobody; coming from no selection makes this a real change.
    Tree().SelectItem(Tree().GetRootItem());
    // Cleared last, so a test counts only the calls made after the fill.
    fake.ClearCalls();
    timeline.Clear();
}

void TreeFixture::OpenAndClose(HTREEITEM hItem)
{
    if (!Tree().GetChildItem(hItem))
        return;
    Tree().Expand(hItem, TVE_EXPAND);
    // The first child is read after the expansion, since that may have replaced the children.
    for (HTREEITEM hChild = Tree().GetChildItem(hItem); hChild; hChild = Tree().GetNextSiblingItem(hChild))
        OpenAndClose(hChild);
    Tree().Expand(hItem, TVE_COLLAPSE);
}

HTREEITEM TreeFixture::ShowLargeConfigurationsDeepestBlock()
{
    long nDevice = 0;
    for (int c = 1; c <= 8; ++c) {
        long nChannel = Channel("Channel" + std::to_string(c));
        // The condition on c keeps the first seven channels empty: 8 channels, 16 devices and 32
        // blocks make 56 objects, not the 4096 blocks of the full configuration.
        for (int d = 1; c == 8 && d <= 16; ++d)
            nDevice = Device(nChannel, "Device" + std::to_string(d));
    }
    long nBlock = 0;
    for (int b = 1; b <= 32; ++b)
        nBlock = DataBlock(nDevice, "Block" + std::to_string(b));
    Rebuild();
    // Each expansion fills the item afresh from the server.
    HTREEITEM hBlock = ItemOf(nBlock);
    for (HTREEITEM hItem : { Tree().GetParentItem(Tree().GetParentItem(hBlock)), Tree().GetParentItem(hBlock) })
        Tree().Expand(hItem, TVE_EXPAND);
    // The handle found before the expansions may name an item that is gone, so the id is looked up
    // again.
    hBlock = ItemOf(nBlock);
    if (hBlock) {
        Tree().SelectItem(hBlock);
        Tree().EnsureVisible(hBlock);
    }
    return hBlock;
}

std::vector<TreeLine> TreeFixture::Lines() const
{
    std::vector<TreeLine> lines;
    struct Walker {
        const TreeFixture& fixture;
        std::vector<TreeLine>& lines;
        void Walk(HTREEITEM hItem, int depth)
        {
            // The loop handles siblings and the recursion handles levels: a root, its channel,
            // device and block come out with depths 0, 1, 2 and 3.
            for (; hItem; hItem = fixture.Tree().GetNextSiblingItem(hItem)) {
                lines.push_back({ depth, fixture.Tree().GetItemText(hItem).GetString(),
                                  static_cast<long>(fixture.Tree().GetItemData(hItem)), fixture.Image(hItem) });
                Walk(fixture.Tree().GetChildItem(hItem), depth + 1);
            }
        }
    } walker{ *this, lines };
    walker.Walk(Tree().GetRootItem(), 0);
    return lines;
}

HTREEITEM TreeFixture::ItemOf(long id) const
{
    struct Finder {
        const CTreeCtrl& tree;
        long id;
        HTREEITEM Find(HTREEITEM hItem)
        {
            for (; hItem; hItem = tree.GetNextSiblingItem(hItem)) {
                // Item data is pointer-sized while ids are long, hence the cast; the first match
                // in depth-first order wins.
                if (static_cast<long>(tree.GetItemData(hItem)) == id)
                    return hItem;
                if (HTREEITEM hFound = Find(tree.GetChildItem(hItem)))
                    return hFound;
            }
            return nullptr;
        }
    } finder{ Tree(), id };
    return finder.Find(Tree().GetRootItem());
}

int TreeFixture::Image(HTREEITEM hItem) const
{
    int nImage = -1, nSelected = -1;
    Tree().GetItemImage(hItem, nImage, nSelected);
    return nImage;
}

int TreeFixture::SelectedImage(HTREEITEM hItem) const
{
    int nImage = -1, nSelected = -1;
    Tree().GetItemImage(hItem, nImage, nSelected);
    return nSelected;
}

std::vector<std::string> TreeFixture::ChildTexts(HTREEITEM hItem) const
{
    std::vector<std::string> texts;
    for (HTREEITEM hChild = Tree().GetChildItem(hItem); hChild; hChild = Tree().GetNextSiblingItem(hChild))
        texts.push_back(Tree().GetItemText(hChild).GetString());
    return texts;
}

bool TreeFixture::IsExpanded(HTREEITEM hItem) const
{
    // The mask drops other state bits, so an item opened once and closed again reads as not
    // expanded.
    return (Tree().GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

CWnd* TreeFixture::ShownPane() const
{
    CWnd* const panes[] = { View().m_pSystemDlg,       View().m_pSystemStatsDlg, View().m_pChannelCfgDlg,
                            View().m_pChannelStatsDlg, View().m_pDeviceCfgDlg,   View().m_pDeviceStatsDlg,
                            View().m_pDataBlockCfgDlg, View().m_pDataBlockStatsDlg };
    CWnd* pShown = nullptr;
    for (CWnd* pPane : panes) {
        if (pPane && pPane->IsWindowVisible()) {
            // A non-fatal check: the loop goes on and the last visible pane is returned.
            EXPECT_EQ(pShown, nullptr) << "two panes show";
            pShown = pPane;
        }
    }
    return pShown;
}

void TreeFixture::ClickButton(HTREEITEM hItem)
{
    // Opens collapsed parents and scrolls; GetItemRect fails for an item under a collapsed parent.
    Tree().EnsureVisible(hItem);
    CRect rect;
    // FALSE asks for the whole row, which includes the button left of the text.
    ASSERT_TRUE(Tree().GetItemRect(hItem, &rect, FALSE));
    const int y = rect.CenterPoint().y;
    for (int x = rect.left; x < rect.right; ++x) {
        UINT flags = 0;
        // Probing pixel by pixel finds the button at any depth without knowing the indent width.
        if (Tree().HitTest(CPoint(x, y), &flags) == hItem && (flags & TVHT_ONITEMBUTTON)) {
            Tree().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
            Tree().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
            return;
        }
    }
    ADD_FAILURE() << "no expand button on " << Tree().GetItemText(hItem).GetString();
}

void TreeFixture::ClickItem(long id)
{
    HTREEITEM hItem = ItemOf(id);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(hItem, nullptr) << "no item of object " << id;
    Tree().EnsureVisible(hItem);
    CRect rect;
    ASSERT_TRUE(Tree().GetItemRect(hItem, &rect, TRUE));
    ClickAt(Tree().m_hWnd, rect.CenterPoint());
}

HWND TreeFixture::VisibleControl(UINT nId) const
{
    // The id alone could match a control on a hidden pane, so visibility is tested too.
    return Descendant(View().m_hWnd, [nId](HWND hWnd) {
        return static_cast<UINT>(GetDlgCtrlID(hWnd)) == nId && IsWindowVisible(hWnd);
    });
}

void TreeFixture::TypeInto(UINT nField, const char* pszText)
{
    HWND hField = VisibleControl(nField);
    ASSERT_NE(hField, nullptr) << "no field " << nField << " on show";
    ClickInside(hField);
    // TypeText is given no window, so the focus decides where the keys go.
    ASSERT_TRUE(HasFocus(hField));
    // Selects the whole text, so the first typed character replaces it.
    SendMessageA(hField, EM_SETSEL, 0, -1);
    TypeText(pszText);
    char text[256] = {};
    GetWindowTextA(hField, text, sizeof(text));
    ASSERT_STREQ(text, pszText);
    ASSERT_TRUE(HasFocus(hField));
}

HWND Descendant(HWND hParent, std::function<bool(HWND)> fits)
{
    struct Search {
        std::function<bool(HWND)> fits;
        HWND hFound;
    } search = { std::move(fits), nullptr };
    // The callback cannot capture, so the search travels through the LPARAM; it may live on the
    // stack because the enumeration ends before this function returns.
    EnumChildWindows(hParent, [](HWND hWnd, LPARAM lParam) {
        Search& s = *reinterpret_cast<Search*>(lParam);
        if (!s.fits(hWnd))
            return TRUE;
        s.hFound = hWnd;
        // FALSE ends the enumeration, which keeps the first fit.
        return FALSE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

std::ostream& operator<<(std::ostream& os, const TreeLine& line)
{
    // Indents two spaces per level, so an item at depth 2 starts after four spaces.
    return os << std::string(2 * line.depth, ' ') << '"' << line.text << "\" id " << line.id << " image "
              << line.image;
}
