// The configuration tree control on the frame's tree bar, with the
// program's document and view: a selection points the current objects at
// the item and shows its pane; an expansion re-reads the item's children;
// the double click on an empty root, F5, the fill flag after a failed fill,
// add and delete, and the colours of the item texts.
#include <functional>
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"
#include "KeyInput.h"
#include "PropValue.h"
#include "runtime/SystemDlg.h"
#include "TestPaths.h"
#include "TreeFixture.h"
#include "core/TreeImages.h"

namespace {

const HRESULT kRefused = static_cast<HRESULT>(0x80004005);

class TreeControlTest : public TreeFixture {
protected:
    // Two channels, the first with two devices of two blocks each, the
    // second with one device and one block.
    void SetUp() override
    {
        TreeFixture::SetUp();
        line1 = Channel("Line1");
        press = Device(line1, "Press");
        inputs = DataBlock(press, "Inputs");
        outputs = DataBlock(press, "Outputs");
        oven = Device(line1, "Oven");
        temps = DataBlock(oven, "Temps");
        line2 = Channel("Line2");
        pump = Device(line2, "Pump");
        flow = DataBlock(pump, "Flow");
        Rebuild();
    }

    void Select(long id) { Tree().SelectItem(ItemOf(id)); }

    // The current objects' ids: channel, device, data block.
    std::vector<long> Current() const
    {
        return { Doc().m_pCurChannel->GetId(), Doc().m_pCurDevice->GetId(), Doc().m_pCurDataBlock->GetId() };
    }

    std::vector<long> ChannelIds()
    {
        std::vector<long> ids;
        std::vector<std::string> names;
        fake.Core().GetChannels(ids, names);
        return ids;
    }

    std::vector<long> BlockIds(long device)
    {
        std::vector<long> ids;
        std::vector<std::string> names;
        fake.Core().GetDataBlocks(device, ids, names);
        return ids;
    }

    void Rename(long id, const std::string& name) { fake.Core().SetProperty(id, "Name", PropValue::MakeText(name)); }

    long line1 = 0, press = 0, inputs = 0, outputs = 0, oven = 0, temps = 0, line2 = 0, pump = 0, flow = 0;
};

TEST_F(TreeControlTest, ASelectionPointsTheCurrentObjectsAtTheItemAndShowsItsPane)
{
    struct Case {
        const char* name;
        std::function<HTREEITEM()> item;
        int kind;
        std::vector<long> current;   // channel, device, block after the selection
        std::function<CWnd*()> pane;
    };
    const Case cases[] = {
        { "block", [&] { return ItemOf(outputs); }, 3, { line1, press, outputs },
          [&] { return View().m_pDataBlockCfgDlg; } },
        { "device", [&] { return ItemOf(pump); }, 2, { line2, pump, outputs }, [&] { return View().m_pDeviceCfgDlg; } },
        { "channel", [&] { return ItemOf(line1); }, 1, { line1, pump, outputs },
          [&] { return View().m_pChannelCfgDlg; } },
        { "root", [&] { return ItemOf(0); }, 0, { line1, pump, outputs }, [&] { return View().m_pSystemDlg; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree().SelectItem(c.item());
        EXPECT_EQ(Doc().m_nCurObjKind, c.kind);
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(ShownPane(), c.pane());
    }
    Select(temps);
    EXPECT_EQ(Doc().m_pCurDataBlock->m_hItem, ItemOf(temps));
    EXPECT_EQ(Doc().m_pCurDevice->m_hItem, ItemOf(oven));
    EXPECT_EQ(Doc().m_pCurChannel->m_hItem, ItemOf(line1));
    EXPECT_EQ(View().m_pDataBlockCfgDlg->m_strName, CString("Temps"));
}

// The kind comes from the image alone: a block of bad quality is a block.
TEST_F(TreeControlTest, ABlockOfBadQualityIsSelectedLikeAnyBlock)
{
    Tree().SetItemImage(ItemOf(flow), IMG_DATABLOCK_BAD_QUALITY, IMG_DATABLOCK_BAD_QUALITY + 1);
    Select(flow);
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_DATABLOCK);
    EXPECT_EQ(Current(), (std::vector<long>{ line2, pump, flow }));
}

// A selected device is read from the driver once, when its pane shows it,
// as the driver holds it then, whatever was selected before; its channel
// once, for the pane's layout.
TEST_F(TreeControlTest, ASelectedDeviceIsReadOnceAsTheDriverHoldsIt)
{
    struct Case {
        const char* name;
        long before;        // selected first
        const char* rename; // the driver's name for the device meanwhile
    };
    const Case cases[] = { { "another device", oven, "Pump2" },
                           { "its own block", flow, "Pump3" },
                           { "the device itself", pump, "Pump4" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(ItemOf(line2));
        ClickButton(ItemOf(pump));
        Select(c.before);
        Select(line2);
        Rename(pump, c.rename);
        fake.ClearCalls();
        ClickItem(pump);
        ASSERT_EQ(ShownPane(), View().m_pDeviceCfgDlg);
        EXPECT_EQ(View().m_pDeviceCfgDlg->m_strName, CString(c.rename));
        // The device for its values, its channel for the pane's layout.
        auto reads = [&](long id) {
            int nReads = 0;
            for (const FakeCall& call : fake.Calls())
                nReads += call.method == DriverMethod::GetProperty && call.ids == std::vector<long>{ id };
            return nReads;
        };
        EXPECT_EQ(reads(pump), 1);
        EXPECT_EQ(reads(line2), 1);
    }
}

// The view fills a pane only from an object whose load completed: a block
// that can't be read shows no pane with another block's values.
TEST_F(TreeControlTest, ABlockThatCantBeLoadedShowsNoPane)
{
    Select(inputs);
    ASSERT_EQ(ShownPane(), View().m_pDataBlockCfgDlg);
    fake.Next(DriverMethod::GetProperty).Instead(kRefused);
    boxes.Answer(IDOK);
    Select(outputs);
    EXPECT_EQ(ShownPane(), nullptr);
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(TreeControlTest, ExpandingRereadsTheChildrenAndSelectsTheItem)
{
    Select(inputs);
    long mixer = Device(line2, "Mixer");
    Rename(pump, "Pump2");
    ClickButton(ItemOf(line2));
    EXPECT_EQ(ChildTexts(ItemOf(line2)), (std::vector<std::string>{ "Pump2", "Mixer" }));
    EXPECT_FALSE(IsExpanded(ItemOf(pump)));
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(line2));
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_CHANNEL);
    EXPECT_EQ(Doc().m_pCurChannel->GetId(), line2);
    EXPECT_EQ(ShownPane(), View().m_pChannelCfgDlg);

    // A device: its blocks as the driver holds them now.
    fake.Core().DeleteDataBlock(press, inputs);
    long status = DataBlock(press, "Status");
    // The press was shown open with its selected block: closed, then opened.
    ClickButton(ItemOf(press));
    ClickButton(ItemOf(press));
    EXPECT_EQ(ChildTexts(ItemOf(press)), (std::vector<std::string>{ "Outputs", "Status" }));
    EXPECT_NE(ItemOf(status), nullptr);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(press));
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_DEVICE);
    EXPECT_EQ(Current()[1], press);
    EXPECT_NE(ItemOf(mixer), nullptr);
}

// A collapse of another branch leaves the current objects on the selection,
// and an expansion asked for while a fill runs waits for it: the shown pane
// keeps editing its own object.
TEST_F(TreeControlTest, ExpandingOrCollapsingAnotherItemLeavesTheCurrentObjectsOnTheSelection)
{
    ClickButton(ItemOf(line2));
    ClickButton(ItemOf(pump));
    Select(temps);
    const std::vector<long> selection = { line1, oven, temps };
    ASSERT_EQ(Current(), selection);

    ClickButton(ItemOf(pump));
    EXPECT_EQ(Current(), selection);
    ClickButton(ItemOf(line2));
    EXPECT_EQ(Current(), selection);
    Doc().m_bTreeLoaded = FALSE;
    ClickButton(ItemOf(line2));
    EXPECT_FALSE(IsExpanded(ItemOf(line2)));
    EXPECT_EQ(Current(), selection);
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_DATABLOCK);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(temps));

    // An edit in the shown pane goes to the block it shows.
    EXPECT_EQ(Doc().m_pCurDataBlock->m_hItem, ItemOf(temps));
    EXPECT_EQ(Doc().m_pCurDevice->m_hItem, ItemOf(oven));
}

TEST_F(TreeControlTest, TheUsersClickOnAButtonRefillsAndCollapsesTheNewChildren)
{
    long mixer = Device(line2, "Mixer");
    ClickButton(ItemOf(line2));
    EXPECT_TRUE(IsExpanded(ItemOf(line2)));
    EXPECT_NE(ItemOf(mixer), nullptr);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(line2));
    ClickButton(ItemOf(line2));
    EXPECT_FALSE(IsExpanded(ItemOf(line2)));
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_CHANNEL);
}

TEST_F(TreeControlTest, ADoubleClickFillsOnlyAnEmptyRoot)
{
    Tree().SelectItem(ItemOf(0));
    Channel("Line3");
    fake.ClearCalls();
    NMHDR header = { Tree().m_hWnd, static_cast<UINT_PTR>(IDC_CONFIG_TREE), static_cast<UINT>(NM_DBLCLK) };
    Bar().SendMessage(WM_NOTIFY, IDC_CONFIG_TREE, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 0);

    while (HTREEITEM hChild = Tree().GetChildItem(ItemOf(0)))
        Tree().DeleteItem(hChild);
    Bar().SendMessage(WM_NOTIFY, IDC_CONFIG_TREE, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(ChildTexts(ItemOf(0)), (std::vector<std::string>{ "Line1", "Line2", "Line3" }));
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(0));
}

// F5 reads the tree again when the tree has the focus, whichever item is
// selected: the root's channels and each level the user has open, which
// stays open; with the focus in a pane's field the tree stays as it is.
TEST_F(TreeControlTest, F5RereadsTheOpenLevelsOnlyFromTheTree)
{
    Select(oven);
    long line3 = Channel("Line3");
    long mixer = Device(line1, "Mixer");

    ASSERT_TRUE(GiveFocus(View().m_pDeviceCfgDlg->GetDlgItem(IDC_DEV_NAME)->m_hWnd));
    TypeKey(VK_F5);
    EXPECT_EQ(ItemOf(line3), nullptr);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(oven));

    ASSERT_TRUE(GiveFocus(Tree().m_hWnd));
    fake.ClearCalls();
    TypeKey(VK_F5);
    EXPECT_EQ(fake.CallCount(DriverMethod::GetRunning), 1);
    EXPECT_EQ(ChildTexts(ItemOf(0)), (std::vector<std::string>{ "Line1", "Line2", "Line3" }));
    EXPECT_TRUE(IsExpanded(ItemOf(line1)));
    EXPECT_EQ(ChildTexts(ItemOf(line1)), (std::vector<std::string>{ "Press", "Oven", "Mixer" }));
    EXPECT_NE(ItemOf(mixer), nullptr);
    EXPECT_FALSE(IsExpanded(ItemOf(line2)));
    EXPECT_EQ(ChildTexts(ItemOf(line2)), std::vector<std::string>{ "" }) << "its level waits for its expansion";
    EXPECT_EQ(fake.CallCount(DriverMethod::GetDataBlocks), 0);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(0));
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_ROOT);
    EXPECT_EQ(Doc().m_bTreeLoaded, TRUE);
}

// A fill that failed leaves what it added, shows the failure once and lets
// the next F5 read the tree again.
TEST_F(TreeControlTest, AFailedFillStillLetsF5RebuildTheTree)
{
    g_pDriverBrowser->ClearTree();
    ASSERT_TRUE(Doc().ReloadTree());
    fake.Next(DriverMethod::GetProperty);
    fake.Next(DriverMethod::GetProperty).Instead(kRefused);
    boxes.Answer(IDOK);
    ClickButton(ItemOf(0));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(ChildTexts(ItemOf(0)), (std::vector<std::string>{ "Line1", "Line2" }));
    EXPECT_EQ(Image(ItemOf(line2)), IMG_CHANNEL_DISABLED);
    EXPECT_EQ(Doc().m_bTreeLoaded, TRUE);

    ASSERT_TRUE(GiveFocus(Tree().m_hWnd));
    TypeKey(VK_F5);
    EXPECT_EQ(Image(ItemOf(line2)), IMG_CHANNEL);
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// A refresh asked for while a fill runs changes nothing under the fill; it
// comes once the fill is over.
TEST_F(TreeControlTest, AnF5WhileAFillRunsRefreshesAfterIt)
{
    Select(press);
    Channel("Line3");
    Doc().m_bTreeLoaded = FALSE;
    ASSERT_TRUE(GiveFocus(Tree().m_hWnd));
    TypeKey(VK_F5);
    EXPECT_EQ(ChildTexts(ItemOf(0)), (std::vector<std::string>{ "Line1", "Line2" }));
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(press));

    Doc().m_bTreeLoaded = TRUE;
    timers.Fire(Tree().m_hWnd, CIODrvTreeCtrl::kDeferredChangesTimer);
    RunPendingMessages();
    EXPECT_EQ(ChildTexts(ItemOf(0)), (std::vector<std::string>{ "Line1", "Line2", "Line3" }));
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(0));
    EXPECT_FALSE(timers.IsRunning(Tree().m_hWnd, CIODrvTreeCtrl::kDeferredChangesTimer));
}

// Another program's request (a screen reader's, a test's) can come in
// while the program waits for the server's answer, when COM refuses the
// program's own calls: the expansion or selection is done after the call,
// with the level read and the pane shown.
TEST_F(TreeControlTest, AnotherProgramsRequestDuringACallIsDoneAfterIt)
{
    g_pDriverBrowser->ClearTree();
    Doc().ReloadTree();
    const HTREEITEM hRoot = ItemOf(0);
    // The request sent from a thread of its own, whose message this thread
    // takes while it waits.
    const auto sendFromAnotherThread = [this](UINT message, WPARAM wParam, HTREEITEM hItem) {
        MSG request = { Tree().m_hWnd, message, wParam, reinterpret_cast<LPARAM>(hItem) };
        HANDLE hSender = ::CreateThread(
            nullptr, 0,
            [](void* pRequest) -> DWORD {
                const MSG& msg = *static_cast<MSG*>(pRequest);
                ::SendMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
                return 0;
            },
            &request, 0, nullptr);
        ASSERT_NE(hSender, nullptr);
        while (::MsgWaitForMultipleObjects(1, &hSender, FALSE, 10000, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
            MSG msg;
            ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        ::CloseHandle(hSender);
    };
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
        long item;
        std::function<void()> check;
    } requests[] = {
        { "the root expanded", TVM_EXPAND, TVE_EXPAND, 0,
          [&] {
              EXPECT_TRUE(IsExpanded(hRoot));
              EXPECT_EQ(ChildTexts(hRoot), (std::vector<std::string>{ "Line1", "Line2" }));
          } },
        { "a channel selected", TVM_SELECTITEM, TVGN_CARET, line2,
          [&] {
              EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(line2));
              EXPECT_EQ(Doc().m_pCurChannel->GetId(), line2);
              EXPECT_EQ(ShownPane(), View().m_pChannelCfgDlg);
          } },
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.name);
        const HTREEITEM hItem = ItemOf(request.item);
        ASSERT_NE(hItem, nullptr);
        fake.Next(DriverMethod::GetRunning).During([&] { sendFromAnotherThread(request.message, request.wParam, hItem); });
        timers.Fire(Frame().m_hWnd, 7);
        RunPendingMessages();
        request.check();
    }
}

// Add and delete: the server and the tree change together.
TEST_F(TreeControlTest, AddAndDeleteKeepTreeAndServerInStep)
{
    Select(pump);
    Command(ID_ADD_DATABLOCK);
    ASSERT_EQ(BlockIds(pump).size(), 2u);
    long added = BlockIds(pump).back();
    ASSERT_NE(ItemOf(added), nullptr);
    EXPECT_EQ(Tree().GetParentItem(ItemOf(added)), ItemOf(pump));
    EXPECT_EQ(Doc().m_bTreeLoaded, TRUE);

    Select(line1);
    boxes.Answer(IDYES);
    Command(ID_DELETE);
    EXPECT_EQ(ChannelIds(), std::vector<long>{ line2 });
    EXPECT_EQ(ItemOf(line1), nullptr);
    EXPECT_EQ(ItemOf(temps), nullptr);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(0));
    EXPECT_EQ(Doc().m_nCurObjKind, KIND_ROOT);

    // A delete the server refuses leaves the item.
    Select(flow);
    fake.Next(DriverMethod::DeleteDataBlock).Instead(kRefused);
    boxes.Answer(IDYES);
    boxes.Answer(IDOK);
    Command(ID_DELETE);
    EXPECT_NE(ItemOf(flow), nullptr);
}

// The server watch rebuilds the tree only for the changes of other
// clients: two ticks after the program's own Add or Delete the new object
// is still selected with its pane and the branch the user opened is open.
// Another client's change still rebuilds the tree, once.
TEST_F(TreeControlTest, TheWatchRebuildsTheTreeOnlyForAnotherClientsChange)
{
    auto tick = [this] { timers.Fire(Frame().m_hWnd, 7); };
    tick();
    if (!IsExpanded(ItemOf(line1)))
        ClickButton(ItemOf(line1));
    ASSERT_TRUE(IsExpanded(ItemOf(line1)));
    const struct {
        const char* name;
        long selected;
        UINT nCommand;
        CWnd* pane;
    } cases[] = {
        { "Add Channel", 0, ID_ADD_CHANNEL, View().m_pChannelCfgDlg },
        { "Add Device", line2, ID_ADD_DEVICE, View().m_pDeviceCfgDlg },
        { "Add Data Block", oven, ID_ADD_DATABLOCK, View().m_pDataBlockCfgDlg },
        { "Delete", pump, ID_DELETE, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        if (c.nCommand == ID_DELETE)
            boxes.Answer(IDYES);
        Command(c.nCommand);
        const HTREEITEM hSelected = Tree().GetSelectedItem();
        CWnd* const pShown = ShownPane();
        if (c.pane) {
            EXPECT_EQ(pShown, c.pane);
        }
        fake.ClearCalls();

        tick();
        tick();

        EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 0) << "the tree was rebuilt";
        EXPECT_EQ(Tree().GetSelectedItem(), hSelected);
        EXPECT_EQ(ShownPane(), pShown);
        EXPECT_TRUE(IsExpanded(ItemOf(line1)));
    }

    fake.AddChannel();
    tick();
    tick();
    EXPECT_EQ(fake.CallCount(DriverMethod::GetChannels), 1);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(0));
}

// Open shows the new configuration's root as the driver holds it, from one
// read of its values, and takes the server's change count after it once.
TEST_F(TreeControlTest, OpenReadsTheRootsValuesAndTheChangeCountOnce)
{
    const std::string file = BinDir() + "\\tree-control-open.kvb";
    ASSERT_EQ(fake.Core().SaveConfigurationAs(file), DRV_S_OK);
    timers.Fire(Frame().m_hWnd, 7);
    Select(0);
    files.Choose(file);
    fake.ClearCalls();

    Command(ID_FILE_OPEN);

    int nRootReads = 0;
    for (const FakeCall& call : fake.Calls())
        nRootReads += call.method == DriverMethod::GetProperty && call.ids == std::vector<long>{ 0 };
    EXPECT_EQ(nRootReads, 1);
    EXPECT_EQ(fake.CallCount(DriverMethod::GetConfigChangeCount), 1);
    EXPECT_EQ(ShownPane(), View().m_pSystemDlg);
    EXPECT_EQ(ChildTexts(ItemOf(0)), (std::vector<std::string>{ "Line1", "Line2" }));
    EXPECT_EQ(Doc().m_nLastChangeCount, fake.Core().ChangeCount()) << "the open is the program's own change";
    DeleteFileA(file.c_str());
}

// Disabled objects in grey, on the highlight colour when selected; the root
// keeps the control's colour.
TEST_F(TreeControlTest, TheTextsOfDisabledObjectsAreGrey)
{
    struct Case {
        int image;
        bool selected;
        COLORREF text;
        COLORREF background;
    };
    const COLORREF unset = RGB(1, 2, 3);
    const Case cases[] = {
        { IMG_CHANNEL_DISABLED, false, GetSysColor(COLOR_GRAYTEXT), unset },
        { IMG_DATABLOCK_DISABLED + 1, true, GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_HIGHLIGHT) },
        { IMG_DEVICE_DISABLED, true, GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_HIGHLIGHT) },
        { IMG_CHANNEL, false, GetSysColor(COLOR_WINDOWTEXT), unset },
        { IMG_DEVICE_CONN_ERROR, true, GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT) },
        { IMG_ROOT, false, unset, unset },
    };
    HTREEITEM hItem = ItemOf(line1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        Tree().SetItemImage(hItem, c.image, c.image);
        NMTVCUSTOMDRAW draw = {};
        draw.nmcd.hdr = { Tree().m_hWnd, static_cast<UINT_PTR>(IDC_CONFIG_TREE), static_cast<UINT>(NM_CUSTOMDRAW) };
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(hItem);
        draw.nmcd.uItemState = c.selected ? CDIS_SELECTED : 0;
        draw.clrText = unset;
        draw.clrTextBk = unset;
        EXPECT_EQ(Bar().SendMessage(WM_NOTIFY, IDC_CONFIG_TREE, reinterpret_cast<LPARAM>(&draw)), 0);
        EXPECT_EQ(draw.clrText, c.text);
        EXPECT_EQ(draw.clrTextBk, c.background);
    }
    NMTVCUSTOMDRAW draw = {};
    draw.nmcd.hdr = { Tree().m_hWnd, static_cast<UINT_PTR>(IDC_CONFIG_TREE), static_cast<UINT>(NM_CUSTOMDRAW) };
    draw.nmcd.dwDrawStage = CDDS_PREPAINT;
    EXPECT_EQ(Bar().SendMessage(WM_NOTIFY, IDC_CONFIG_TREE, reinterpret_cast<LPARAM>(&draw)), CDRF_NOTIFYITEMDRAW);
}

} // namespace
