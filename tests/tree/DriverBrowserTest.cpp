// The tree maintainer on the frame's tree: items, ids and state images as
// the document's fills and commands add them, deletion by selection kind,
// and the refreshes of the state images from the driver.
#include <algorithm>
#include <functional>
#include <map>
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "KeyInput.h"
#include "PropValue.h"
#include "TreeFixture.h"
#include "core/TreeImages.h"
#include "tree/TreeItemUpdate.h"

namespace {

class DriverBrowserTest : public TreeFixture {
protected:
    // The next GetProperty calls: the first `passes` as the server answers
    // them, then the one returned for the test to change.
    FakeReply& AfterPasses(int passes)
    {
        for (int i = 0; i < passes; ++i)
            fake.Next(DriverMethod::GetProperty);
        return fake.Next(DriverMethod::GetProperty);
    }

    static VARIANT Int16(short n)
    {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_I2;
        V_I2(&v) = n;
        return v;
    }
};

TEST_F(DriverBrowserTest, AFillShowsEveryObjectWithItsTextIdAndEnableImage)
{
    long line1 = Channel("Line1");
    long press = Device(line1, "Press");
    long inputs = DataBlock(press, "Inputs");
    long outputs = DataBlock(press, "Outputs", false);
    long oven = Device(line1, "Oven", false);
    long temps = DataBlock(oven, "Temps");
    long line2 = Channel("Line2", false);
    long pump = Device(line2, "Pump");

    Rebuild();

    EXPECT_EQ(Lines(), (std::vector<TreeLine>{
                           { 0, "KVB", 0, IMG_ROOT },
                           { 1, "Line1", line1, IMG_CHANNEL },
                           { 2, "Press", press, IMG_DEVICE },
                           { 3, "Inputs", inputs, IMG_DATABLOCK },
                           { 3, "Outputs", outputs, IMG_DATABLOCK_DISABLED },
                           { 2, "Oven", oven, IMG_DEVICE_DISABLED },
                           { 3, "Temps", temps, IMG_DATABLOCK },
                           { 1, "Line2", line2, IMG_CHANNEL_DISABLED },
                           // A disabled channel's device shows its own state.
                           { 2, "Pump", pump, IMG_DEVICE },
                       }));
    for (long id : { line1, press, inputs, outputs, oven, temps, line2, pump })
        EXPECT_EQ(SelectedImage(ItemOf(id)), Image(ItemOf(id)) + 1) << id;
    EXPECT_EQ(SelectedImage(ItemOf(0)), IMG_ROOT);
    EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(0));
    EXPECT_EQ(Doc().m_bTreeLoaded, TRUE);
    // The cursor names the last channel, its last device and the last block
    // listed before.
    EXPECT_EQ(Doc().m_pCurChannel->GetId(), line2);
    EXPECT_EQ(Doc().m_pCurChannel->m_hItem, ItemOf(line2));
    EXPECT_EQ(Doc().m_pCurDevice->GetId(), pump);
    EXPECT_EQ(Doc().m_pCurDataBlock->GetId(), temps);
}

// A level is read when it comes into sight: its list once and one call per
// item, which gives the item's state and whether it has children (its "+");
// nothing below the level is read, and a device is not loaded by the fill.
TEST_F(DriverBrowserTest, EachLevelIsReadWhenItComesIntoSight)
{
    long line1 = Channel("Line1");
    long press = Device(line1, "Press");
    long oven = Device(line1, "Oven");
    long inputs = DataBlock(press, "Inputs");
    long outputs = DataBlock(press, "Outputs");
    long temps = DataBlock(oven, "Temps");
    long line2 = Channel("Line2");
    const std::vector<long> everyObject = { line1, press, oven, inputs, outputs, temps, line2 };
    g_pDriverBrowser->ClearTree();
    fake.ClearCalls();

    const struct {
        const char* name;
        std::function<void()> show;
        DriverMethod list;
        std::vector<long> level;
        long item;                        // whose children show
        std::vector<std::string> texts;   // "" the placeholder behind a "+"
    } steps[] = {
        { "start", [&] { Doc().ReloadTree(); }, DriverMethod::GetChannels, {}, 0, { "" } },
        { "the root opened", [&] { ClickButton(ItemOf(0)); }, DriverMethod::GetChannels, { line1, line2 }, 0,
          { "Line1", "Line2" } },
        { "a channel opened", [&] { ClickButton(ItemOf(line1)); }, DriverMethod::GetDevices, { press, oven },
          line1, { "Press", "Oven" } },
        { "a device opened", [&] { ClickButton(ItemOf(press)); }, DriverMethod::GetDataBlocks, { inputs, outputs },
          press, { "Inputs", "Outputs" } },
    };
    std::vector<long> shown;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The item is selected first: its pane's reads are not the fill's.
        Tree().SelectItem(ItemOf(step.item));
        fake.ClearCalls();
        step.show();
        EXPECT_EQ(fake.CallCount(step.list), 1);
        std::map<long, int> reads;
        for (const FakeCall& call : fake.Calls()) {
            if (call.method == DriverMethod::GetProperty)
                ++reads[call.ids.at(0)];
        }
        for (long id : step.level)
            EXPECT_EQ(reads[id], 1) << id;
        shown.insert(shown.end(), step.level.begin(), step.level.end());
        // What is not shown yet is not asked about; what was shown before
        // may be, as the pane of the item just selected by the expansion.
        for (long id : everyObject) {
            if (std::find(shown.begin(), shown.end(), id) == shown.end()) {
                EXPECT_EQ(reads[id], 0) << id;
            }
        }
        EXPECT_EQ(ChildTexts(ItemOf(step.item)), step.texts);
    }
    // An item with children has its "+" before its level is read; one
    // without has none.
    EXPECT_EQ(ChildTexts(ItemOf(oven)), std::vector<std::string>{ "" });
    for (long id : { line2, inputs })
        EXPECT_TRUE(ChildTexts(ItemOf(id)).empty()) << id;
}

// A failed enable read: the grey plug, the normal rack, the grey cube.
TEST_F(DriverBrowserTest, AFailedEnableReadGivesEachKindItsFallbackImage)
{
    long line = Channel("Line1");
    long press = Device(line, "Press");
    Rebuild();
    long newLine = Channel("Line2");
    long newDevice = Device(line, "Oven", false);
    long newBlock = DataBlock(press, "Temps");

    struct Case {
        const char* what;
        int passes;  // reads that succeed before the one that fails
        std::function<void()> add;
        long id;
        int image;
    } cases[] = {
        { "channel", 0, [&] { g_pDriverBrowser->AddChannel("Line2", newLine); }, newLine, IMG_CHANNEL_DISABLED },
        { "device", 0, [&] { g_pDriverBrowser->AddDevice(line, "Oven", newDevice); }, newDevice,
          IMG_DEVICE },
        { "block", 0, [&] { g_pDriverBrowser->AddDataBlock(press, "Temps", newBlock); }, newBlock,
          IMG_DATABLOCK_DISABLED },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc().m_pCurChannel->m_hItem = ItemOf(line);
        Doc().m_pCurDevice->m_hItem = ItemOf(press);
        AfterPasses(c.passes).Instead(E_FAIL);
        boxes.Answer(IDOK);
        c.add();
        EXPECT_EQ(Image(ItemOf(c.id)), c.image);
        EXPECT_EQ(boxes.Texts().back(), "Error getting object's enable property");
    }
    EXPECT_EQ(boxes.Boxes().size(), 3u);
}

TEST_F(DriverBrowserTest, TheInsertPositionOrdersEveryLevel)
{
    long line[3], device[3];
    const char* names[] = { "B", "C", "A" };
    for (int i = 0; i < 3; ++i)
        line[i] = Channel(names[i]);
    for (int i = 0; i < 3; ++i)
        device[i] = Device(line[0], names[i]);
    for (int i = 0; i < 3; ++i)
        DataBlock(device[0], names[i]);
    struct Case {
        int mode;
        std::vector<std::string> order;
    } cases[] = {
        { 0, { "A", "C", "B" } },
        { 1, { "B", "C", "A" } },
        { 2, { "A", "B", "C" } },
        { 7, { "B", "C", "A" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Doc().m_nChannelInsertMode = c.mode;
        Rebuild();
        EXPECT_EQ(ChildTexts(ItemOf(0)), c.order);
        EXPECT_EQ(ChildTexts(ItemOf(line[0])), c.order);
        EXPECT_EQ(ChildTexts(ItemOf(device[0])), c.order);
    }
}

TEST_F(DriverBrowserTest, DeletingRemovesTheSelectedKindsItemAndSelectsItsParent)
{
    long line = Channel("Line1");
    long press = Device(line, "Press");
    long inputs = DataBlock(press, "Inputs");
    DataBlock(press, "Outputs");
    struct Case {
        int kind;
        long deleted;
        long selected;
    } cases[] = {
        { 3, inputs, press },
        { 2, press, line },
        { 1, line, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Rebuild();
        Tree().SelectItem(ItemOf(c.deleted));
        ASSERT_EQ(Doc().m_nCurObjKind, c.kind);
        ::SetFocus(View().m_hWnd);
        ASSERT_FALSE(HasFocus(Tree().m_hWnd));

        EXPECT_TRUE(g_pDriverBrowser->DeleteSelected(c.deleted));

        EXPECT_EQ(ItemOf(c.deleted), nullptr);
        EXPECT_EQ(Tree().GetSelectedItem(), ItemOf(c.selected));
        EXPECT_TRUE(HasFocus(Tree().m_hWnd));
    }
}

TEST_F(DriverBrowserTest, DeletingWithTheRootSelectedChangesNothing)
{
    long line = Channel("Line1");
    Device(line, "Press");
    Rebuild();
    Doc().m_nCurObjKind = KIND_ROOT;
    const std::vector<TreeLine> before = Lines();

    EXPECT_TRUE(g_pDriverBrowser->DeleteSelected(line));

    EXPECT_EQ(Lines(), before);
}

TEST_F(DriverBrowserTest, RenamesGiveTheCurrentObjectsItemsTheirNewTexts)
{
    long line = Channel("Line1");
    long press = Device(line, "Press");
    long inputs = DataBlock(press, "Inputs");
    Rebuild();
    Tree().SelectItem(ItemOf(inputs));

    EXPECT_TRUE(g_pDriverBrowser->RenameChannel("Line9", 0));
    EXPECT_TRUE(g_pDriverBrowser->RenameDevice("Press9", 0));
    EXPECT_TRUE(g_pDriverBrowser->RenameDataBlock("Inputs9", 0));

    EXPECT_EQ(Tree().GetItemText(ItemOf(line)), "Line9");
    EXPECT_EQ(Tree().GetItemText(ItemOf(press)), "Press9");
    EXPECT_EQ(Tree().GetItemText(ItemOf(inputs)), "Inputs9");
}

// What a pane tells the tree of its object: the name, and the image of its
// kind in the state it reports; a rename keeps an image that shows the
// running driver's state.
TEST_F(DriverBrowserTest, APanesReportGivesTheItemItsNameAndTheImageOfItsKindAndState)
{
    long line = Channel("Line1");
    long press = Device(line, "Press");
    long inputs = DataBlock(press, "Inputs");
    Rebuild();
    const struct {
        TreeKind kind;
        long id;
        int nEnabled;
        int nDisabled;
        int nState;
    } rows[] = {
        { KIND_CHANNEL, line, IMG_CHANNEL, IMG_CHANNEL_DISABLED, IMG_CHANNEL_ALARM },
        { KIND_DEVICE, press, IMG_DEVICE, IMG_DEVICE_DISABLED, IMG_DEVICE_CONN_ERROR },
        { KIND_DATABLOCK, inputs, IMG_DATABLOCK, IMG_DATABLOCK_DISABLED, IMG_DATABLOCK_ERROR },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        HTREEITEM hItem = ItemOf(row.id);

        UpdateTreeItem(row.kind, hItem, "Off", TREE_DISABLED);
        EXPECT_EQ(Tree().GetItemText(hItem), "Off");
        EXPECT_EQ(Image(hItem), row.nDisabled);
        EXPECT_EQ(SelectedImage(hItem), row.nDisabled + 1);

        UpdateTreeItem(row.kind, hItem, nullptr, TREE_ENABLED);
        EXPECT_EQ(Tree().GetItemText(hItem), "Off");
        EXPECT_EQ(Image(hItem), row.nEnabled);
        EXPECT_EQ(SelectedImage(hItem), row.nEnabled + 1);

        Tree().SetItemImage(hItem, row.nState, row.nState + 1);
        UpdateTreeItem(row.kind, hItem, "Renamed", TREE_IMAGE_KEPT);
        EXPECT_EQ(Tree().GetItemText(hItem), "Renamed");
        EXPECT_EQ(Image(hItem), row.nState);
        EXPECT_EQ(SelectedImage(hItem), row.nState + 1);
    }

    // A pane whose object has no item changes nothing.
    const std::vector<TreeLine> before = Lines();
    UpdateTreeItem(KIND_CHANNEL, nullptr, "Line9", TREE_DISABLED);
    EXPECT_EQ(Lines(), before);
}

// Every image lets the tree's background show round its picture: drawn on
// another colour, its corner takes the tree's own, the root's too.
TEST_F(DriverBrowserTest, EachImagesCornerShowsTheTreesBackground)
{
    HIMAGELIST hImages = TreeView_GetImageList(Tree().m_hWnd, TVSIL_NORMAL);
    ASSERT_NE(hImages, nullptr);
    ASSERT_EQ(ImageList_GetImageCount(hImages), IMG_COUNT);
    HDC hScreen = ::GetDC(nullptr);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 16, 16);
    HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
    for (int nImage = 0; nImage < IMG_COUNT; ++nImage) {
        RECT rc = { 0, 0, 16, 16 };
        HBRUSH hMagenta = ::CreateSolidBrush(RGB(255, 0, 255));
        ::FillRect(hMem, &rc, hMagenta);
        ::DeleteObject(hMagenta);
        ImageList_Draw(hImages, nImage, hMem, 0, 0, ILD_NORMAL);
        EXPECT_EQ(::GetPixel(hMem, 0, 0), ::GetSysColor(COLOR_WINDOW)) << "image " << nImage;
    }
    ::SelectObject(hMem, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMem);
    ::ReleaseDC(nullptr, hScreen);
}

TEST_F(DriverBrowserTest, ATreeStyleBitIsSetAndCleared)
{
    EXPECT_TRUE(g_pDriverBrowser->SetTreeStyle(TVS_HASLINES, FALSE));
    EXPECT_FALSE(Tree().GetStyle() & TVS_HASLINES);
    EXPECT_TRUE(Tree().GetStyle() & TVS_HASBUTTONS);
    EXPECT_TRUE(g_pDriverBrowser->SetTreeStyle(TVS_HASLINES, TRUE));
    EXPECT_TRUE(Tree().GetStyle() & TVS_HASLINES);
}

// The root is forgotten with the items: nothing is added under a deleted
// root, and a refresh of the empty tree asks nothing.
TEST_F(DriverBrowserTest, ClearingTheTreeForgetsTheRoot)
{
    long line = Channel("Line1");
    Rebuild();

    EXPECT_TRUE(g_pDriverBrowser->ClearTree());

    EXPECT_EQ(Maintainer().m_hRoot, nullptr);
    EXPECT_EQ(Tree().GetCount(), 0u);
    EXPECT_FALSE(g_pDriverBrowser->AddChannel("Line1", line));
    EXPECT_EQ(Tree().GetCount(), 0u);
    fake.ClearCalls();
    EXPECT_EQ(Maintainer().RefreshStateImages(), 0);
    EXPECT_TRUE(fake.Calls().empty());
}

// ---------------------------------------------------------------------------
// State images

class StateImagesTest : public DriverBrowserTest {
protected:
    void SetUp() override
    {
        DriverBrowserTest::SetUp();
        fake.Core().StartDriver();
    }

    void ExpandAll()
    {
        for (HTREEITEM hChannel = Tree().GetChildItem(ItemOf(0)); hChannel;
             hChannel = Tree().GetNextSiblingItem(hChannel)) {
            Tree().Expand(hChannel, TVE_EXPAND);
            for (HTREEITEM hDevice = Tree().GetChildItem(hChannel); hDevice;
                 hDevice = Tree().GetNextSiblingItem(hDevice))
                Tree().Expand(hDevice, TVE_EXPAND);
        }
    }
};

// Calls of a refresh over root, an expanded channel, an expanded device and
// one block: enable, summary alarm, enable, state, enable, state.
TEST_F(StateImagesTest, ABlocksQualityThatIsNotGoodIsShownWithoutWarningItsDevice)
{
    long line = Channel("Line1");
    long press = Device(line, "Press");
    long inputs = DataBlock(press, "Inputs");
    Rebuild();
    ExpandAll();
    struct Case {
        short quality;
        int block;
    } cases[] = {
        { 0xC0, IMG_DATABLOCK },
        { 0x40, IMG_DATABLOCK_BAD_QUALITY },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        VARIANT quality = Int16(c.quality);
        AfterPasses(5).Value(1, quality);

        EXPECT_EQ(Maintainer().RefreshStateImages(), 0);

        EXPECT_EQ(Image(ItemOf(inputs)), c.block);
        EXPECT_EQ(SelectedImage(ItemOf(inputs)), c.block + 1);
        EXPECT_EQ(Image(ItemOf(press)), IMG_DEVICE);
        EXPECT_EQ(Image(ItemOf(line)), IMG_CHANNEL);
    }
}

TEST_F(StateImagesTest, AConnectionErrorOfOneDeviceRaisesTheChannelsAlarm)
{
    long line = Channel("Line1");
    long offline = Device(line, "Offline");
    fake.Core().SetProperty(offline, "Description", PropValue::MakeText("offline"));
    long press = Device(line, "Press");
    long inputs = DataBlock(press, "Inputs");
    Rebuild();
    ExpandAll();

    Maintainer().RefreshStateImages();

    EXPECT_EQ(Image(ItemOf(offline)), IMG_DEVICE_CONN_ERROR);
    EXPECT_EQ(Image(ItemOf(press)), IMG_DEVICE);
    EXPECT_EQ(Image(ItemOf(inputs)), IMG_DATABLOCK);
    EXPECT_EQ(Image(ItemOf(line)), IMG_CHANNEL_ALARM);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Collapsed items are judged by their summary alarm; their children are
// neither asked nor changed. A disabled channel is not descended into.
TEST_F(StateImagesTest, CollapsedAndDisabledItemsAreNotDescendedInto)
{
    long line = Channel("Line1");
    long offline = Device(line, "Offline");
    DataBlock(offline, "Inputs");
    fake.Core().SetProperty(offline, "Description", PropValue::MakeText("offline"));
    long idle = Channel("Idle", false);
    long pump = Device(idle, "Pump");
    Rebuild();

    Maintainer().RefreshStateImages();

    EXPECT_EQ(Image(ItemOf(line)), IMG_CHANNEL_ALARM);
    EXPECT_EQ(Image(ItemOf(offline)), IMG_DEVICE);
    EXPECT_EQ(Image(ItemOf(idle)), IMG_CHANNEL_DISABLED);
    EXPECT_EQ(Image(ItemOf(pump)), IMG_DEVICE);
    // Enable and summary alarm of the first channel, enable of the second.
    EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 3);
}

// A value the answer holds no result for gets the image that shows the
// problem; the other value is still used.
TEST_F(StateImagesTest, AValueThatCouldNotBeReadShowsItsItemsWarning)
{
    long line = Channel("Line1");
    long press = Device(line, "Press");
    long inputs = DataBlock(press, "Inputs");
    Rebuild();
    ExpandAll();

    struct Case {
        const char* what;
        int passes;
        size_t element;
        long item;
        int image;
    } cases[] = {
        { "connection state", 3, 0, press, IMG_DEVICE_CONN_ERROR },
        { "quality", 5, 1, inputs, IMG_DATABLOCK_BAD_QUALITY },
        { "last error", 5, 0, inputs, IMG_DATABLOCK_ERROR },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfterPasses(c.passes).Code(c.element, static_cast<HRESULT>(KVB_E_INVALID_VALUE));
        boxes.Answer(IDOK);

        Maintainer().RefreshStateImages();

        EXPECT_EQ(Image(ItemOf(c.item)), c.image);
        EXPECT_EQ(boxes.Texts().back(), "Error getting property");
    }
    EXPECT_EQ(boxes.Boxes().size(), 3u);
}

TEST_F(StateImagesTest, TheSummaryAlarmIsStoredWhenTheConnectionStateIsRefused)
{
    long line = Channel("Line1");
    long press = Device(line, "Press");
    DataBlock(press, "Inputs");
    Rebuild();
    long conState = 0, sumAlarm = 0;
    fake.Next(DriverMethod::GetProperty).Code(0, static_cast<HRESULT>(KVB_E_INVALID_VALUE));
    boxes.Answer(IDOK);

    EXPECT_TRUE(Maintainer().GetDeviceState(press, &conState, &sumAlarm));

    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ "Error getting property" }));
    EXPECT_EQ(sumAlarm, 0);
}

// Results labelled as VARIANTs that hold plain integers are no answer: none
// of their elements is taken for a VARIANT, nor for a code of success.
TEST_F(StateImagesTest, ResultsOfAnotherElementTypeAreNoAnswer)
{
    long line = Channel("Line1");
    long press = Device(line, "Press");
    Rebuild();
    FakeVariant integers;
    V_VT(&integers.v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&integers.v) = SafeArrayCreateVector(VT_I4, 0, 2);
    fake.Next(DriverMethod::GetProperty).CodesAre(integers.v);
    boxes.Answer(IDOK);
    long conState = 0, sumAlarm = 0;

    EXPECT_FALSE(Maintainer().GetDeviceState(press, &conState, &sumAlarm));

    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ "Error getting device's conn state and Db sum alarm" }));
    EXPECT_EQ(conState, -1);
    EXPECT_EQ(sumAlarm, 1);
}

// A refresh asked for while a refresh's box stands (the cyclic timer ticks
// on under it) does nothing: one refused query, one box.
TEST_F(StateImagesTest, ARefreshFromInsideARefreshsBoxDoesNothing)
{
    long line = Channel("Line1");
    Device(line, "Press");
    Rebuild();
    fake.FailNext(DriverMethod::GetProperty, E_FAIL);
    boxes.Answer(IDOK);
    auto scripted = AfxSeams().messageBox;
    int nested = 0;
    AfxSeams().messageBox = [&](HWND hOwner, LPCSTR text, LPCSTR caption, UINT type) {
        ++nested;
        Maintainer().RefreshStateImages();
        return scripted(hOwner, text, caption, type);
    };

    Maintainer().RefreshStateImages();
    AfxSeams().messageBox = scripted;

    EXPECT_EQ(nested, 1);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ "Error getting object's enable property" }));
}

// A rebuild of the tree while a refresh's box stands ends the refresh's
// walk: the items it held are gone.
TEST_F(StateImagesTest, ARefreshStopsWhenTheTreeIsRebuiltUnderItsBox)
{
    long line = Channel("Line1");
    long press = Device(line, "Press");
    DataBlock(press, "Inputs");
    Channel("Line2");
    Rebuild();
    ExpandAll();
    AfterPasses(1).Instead(E_FAIL);
    boxes.Answer(IDOK);
    auto scripted = AfxSeams().messageBox;
    AfxSeams().messageBox = [&](HWND hOwner, LPCSTR text, LPCSTR caption, UINT type) {
        Rebuild();
        return scripted(hOwner, text, caption, type);
    };

    Maintainer().RefreshStateImages();
    AfxSeams().messageBox = scripted;

    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_EQ(Lines().size(), 5u);
    EXPECT_EQ(Image(ItemOf(line)), IMG_CHANNEL);
}

// Before the root is opened its only child is the placeholder behind its
// "+": the refreshes ask the driver about no object for it and show no box.
TEST_F(StateImagesTest, AnUnopenedRootAsksNothingAndSaysNothing)
{
    Channel("Line1");
    g_pDriverBrowser->ClearTree();
    Doc().ReloadTree();
    ASSERT_EQ(ChildTexts(ItemOf(0)), std::vector<std::string>{ "" });
    const struct {
        const char* name;
        std::function<int()> refresh;
    } refreshes[] = {
        { "state images", [&] { return Maintainer().RefreshStateImages(); } },
        { "enable images", [&] { return Maintainer().RefreshEnableImages(); } },
    };
    for (const auto& refresh : refreshes) {
        SCOPED_TRACE(refresh.name);
        fake.ClearCalls();
        EXPECT_EQ(refresh.refresh(), 0);
        EXPECT_TRUE(fake.Calls().empty());
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(ChildTexts(ItemOf(0)), std::vector<std::string>{ "" });
    }
}

TEST_F(StateImagesTest, TheEnableImagesPutBackThePlainImages)
{
    long line = Channel("Line1");
    long offline = Device(line, "Offline");
    long inputs = DataBlock(offline, "Inputs");
    fake.Core().SetProperty(offline, "Description", PropValue::MakeText("offline"));
    long oven = Device(line, "Oven");
    long temps = DataBlock(oven, "Temps");
    Rebuild();
    ExpandAll();
    Maintainer().RefreshStateImages();
    ASSERT_EQ(Image(ItemOf(offline)), IMG_DEVICE_CONN_ERROR);
    ASSERT_EQ(Image(ItemOf(line)), IMG_CHANNEL_ALARM);
    Tree().SetItemImage(ItemOf(inputs), IMG_DATABLOCK_ERROR, IMG_DATABLOCK_ERROR + 1);
    // Disabled since: the device keeps its image and its block is not visited.
    fake.Core().SetProperty(oven, "EnabledNum", PropValue::MakeInt16(0));
    Tree().SetItemImage(ItemOf(oven), IMG_DEVICE_ALARM, IMG_DEVICE_ALARM + 1);
    Tree().SetItemImage(ItemOf(temps), IMG_DATABLOCK_ERROR, IMG_DATABLOCK_ERROR + 1);

    EXPECT_EQ(Maintainer().RefreshEnableImages(), 0);

    EXPECT_EQ(Image(ItemOf(line)), IMG_CHANNEL);
    EXPECT_EQ(Image(ItemOf(offline)), IMG_DEVICE);
    EXPECT_EQ(Image(ItemOf(inputs)), IMG_DATABLOCK);
    EXPECT_EQ(Image(ItemOf(oven)), IMG_DEVICE_ALARM);
    EXPECT_EQ(Image(ItemOf(temps)), IMG_DATABLOCK_ERROR);
}

} // namespace
