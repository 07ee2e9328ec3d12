/*
 * Gives the document tests a real tree control in the main frame and reads the result back as
 * plain lines of text. SetUp puts the test's own browser in the global g_pDriverBrowser, which
 * ShowWholeTree and the document's commands share, and TearDown puts the former one back. A test
 * adds objects to the fake server, calls ShowWholeTree, runs a command or a watch tick, and
 * compares TreeItems or the selection.
 */
#include "DocumentTest.h"
#include "tree/ConfigTree.h"
#include "model/ChannelObj.h"
#include "model/DeviceObj.h"

namespace {

// Walks depth first: an item's line comes before those of its children, and a null item ends the
// level. A device at depth 2 gets four blanks, as in "    Device1".
void AddItems(const CTreeCtrl& tree, HTREEITEM hItem, int nDepth, std::vector<std::string>& items)
{
    for (; hItem; hItem = tree.GetNextSiblingItem(hItem)) {
        items.push_back(std::string(2 * nDepth, ' ') + tree.GetItemText(hItem).GetString());
        AddItems(tree, tree.GetChildItem(hItem), nDepth + 1, items);
    }
}

}

void DocumentTest::SetUp()
{
    // The base fixture goes first, because the tree needs its frame as parent window.
    DocumentFixture::SetUp();
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS,
                            CRect(0, 0, 200, 300), &Frame(), 4000));
    SetConfigTree(&tree);
    pTreeBrowser = new CLocalDriverBrowser(&tree);
    m_pKitBrowser = g_pDriverBrowser;
    g_pDriverBrowser = pTreeBrowser;
    Doc().m_nRefreshRate = 1000;
    Doc().m_nChannelInsertMode = 1;
}

void DocumentTest::TearDown()
{
    // The global must leave pTreeBrowser before that is deleted, and the browser goes before the
    // tree window it was given.
    g_pDriverBrowser = m_pKitBrowser;
    delete pTreeBrowser;
    SetConfigTree(nullptr);
    tree.DestroyWindow();
    DocumentFixture::TearDown();
}

void DocumentTest::ShowWholeTree()
{
    g_pDriverBrowser->ClearTree();
    Doc().ReloadTree();
    Doc().FillChannels();
    g_pDriverBrowser->Expand(tree.GetRootItem());
    for (HTREEITEM hChannel = tree.GetChildItem(tree.GetRootItem()); hChannel;
         hChannel = tree.GetNextSiblingItem(hChannel)) {
        const long nChannel = static_cast<long>(tree.GetItemData(hChannel));
        if (!tree.GetChildItem(hChannel))
            continue;
        // The id and item of the current channel are set before its subtree is filled, as for the
        // device below. The child is looked up again afterwards, since filling may replace the
        // children.
        Doc().m_pCurChannel->SetId(nChannel);
        Doc().m_pCurChannel->m_hItem = hChannel;
        Doc().FillChannelSubtree(nChannel);
        g_pDriverBrowser->Expand(hChannel);
        for (HTREEITEM hDevice = tree.GetChildItem(hChannel); hDevice; hDevice = tree.GetNextSiblingItem(hDevice)) {
            const long nDevice = static_cast<long>(tree.GetItemData(hDevice));
            if (!tree.GetChildItem(hDevice))
                continue;
            Doc().m_pCurDevice->SetId(nDevice);
            Doc().m_pCurDevice->m_hItem = hDevice;
            Doc().FillDeviceSubtree(nDevice);
            g_pDriverBrowser->Expand(hDevice);
        }
    }
    fake.ClearCalls();
}

std::vector<std::string> DocumentTest::TreeItems() const
{
    std::vector<std::string> items;
    AddItems(tree, tree.GetRootItem(), 0, items);
    return items;
}

std::string DocumentTest::SelectedText() const
{
    HTREEITEM hItem = tree.GetSelectedItem();
    return hItem ? tree.GetItemText(hItem).GetString() : "";
}

long DocumentTest::SelectedId() const
{
    HTREEITEM hItem = tree.GetSelectedItem();
    return hItem ? static_cast<long>(tree.GetItemData(hItem)) : -1;
}

void DocumentTest::Select(int nKind)
{
    Doc().m_bConfigMode = TRUE;
    Doc().m_nCurObjKind = nKind;
    View().SetMenuFlags(nKind);
}

void DocumentTest::WatchTick()
{
    timers.Fire(Frame().m_hWnd, 7);
}

const char* DocumentTest::DriverDefaultsKey()
{
    return "Software\\Mervane\\Drivers\\KVB\\DriverDefaults";
}
