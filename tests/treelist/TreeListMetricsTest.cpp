// Metrics (indentation, row height, visible rows, image lists, fonts) and
// colours: the eleven slots and the own colours of items and cells.
#include "TreeListFixture.h"
#include "treelist/TreeListInternal.h"

namespace {

// Seven parts of the row colour and one of the highlight for each channel, divided before
// multiplying, so rounding makes it a little darker. A row channel of 255 and a highlight of 120
// give 7 * 31 + 15 = 232, where an exact mix gives 238. The largest result is 217 + 31 = 248, so a
// channel can't overflow.
COLORREF Mix(COLORREF row)
{
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    return RGB(7 * (GetRValue(row) / 8) + GetRValue(highlight) / 8,
               7 * (GetGValue(row) / 8) + GetGValue(highlight) / 8,
               7 * (GetBValue(row) / 8) + GetBValue(highlight) / 8);
}

// A slot's default as the system colours make it.
COLORREF DefaultOf(int slot)
{
    switch (slot) {
    case 0: case 2: return GetSysColor(COLOR_WINDOW);
    case 1: case 10: return GetSysColor(COLOR_INFOBK);
    case 3: return GetSysColor(COLOR_BTNFACE);
    case 4: case 5: return GetSysColor(COLOR_WINDOWTEXT);
    case 6: return GetSysColor(COLOR_BTNSHADOW);
    // A COLORREF keeps blue in its third byte, so this flips blue alone: black text gives pure
    // blue.
    case 7: return GetSysColor(COLOR_WINDOWTEXT) ^ 0xFF0000;
    case 8: return Mix(GetSysColor(COLOR_INFOBK));
    // Reached by slot 9 alone among the eleven, since the others have their own cases.
    default: return Mix(GetSysColor(COLOR_WINDOW));
    }
}

// The list belongs to the caller, who destroys it after the window that uses it.
HIMAGELIST Images(int size)
{
    return ImageList_Create(size, size, ILC_COLOR32, 1, 1);
}

}

class TreeListMetricsTest : public TreeListTest {
protected:
    // The wParam of TVM_GETBKCOLOR picks the slot, so one message reads all of them, also those
    // with messages of their own.
    COLORREF Slot(int slot) const { return static_cast<COLORREF>(Send(TVM_GETBKCOLOR, slot)); }
};

TEST_F(TreeListMetricsTest, IndentStaysWithinItsLimits)
{
    struct Case { WPARAM value; LRESULT stored; };
    // Both limits, 5 and 64, are allowed values. The -3 arrives as a huge unsigned number and must
    // still end at 5 and not at 64, so the value has to be judged as signed.
    const Case cases[] = { { 2, 5 }, { 100, 64 }, { 30, 30 }, { 5, 5 }, { 64, 64 }, { static_cast<WPARAM>(-3), 5 } };
    LRESULT previous = Send(TVM_GETINDENT);
    EXPECT_EQ(previous, 19);
    for (const Case& c : cases) {
        // Setting answers the indentation in force before, as stored and not as asked: after the
        // 2, the next call answers 5.
        EXPECT_EQ(Send(TVM_SETINDENT, c.value), previous) << c.value;
        EXPECT_EQ(Send(TVM_GETINDENT), c.stored) << c.value;
        previous = c.stored;
    }
}

TEST_F(TreeListMetricsTest, ItemHeightSetByTheCaller)
{
    struct Case { DWORD style; WPARAM value; int stored; };
    // Heights are held between 1 and 256 and an odd one is rounded down, 17 to 16, unless
    // TVS_NONEVENHEIGHT is set. A height of 1 is odd too but stays, as rounding must not bring it
    // to 0.
    const Case cases[] = {
        { kTreeStyle, 0, 1 },
        { kTreeStyle, 1, 1 },
        { kTreeStyle, 1000, 256 },
        { kTreeStyle, 17, 16 },
        { kTreeStyle | TVS_NONEVENHEIGHT, 17, 17 },
        { kTreeStyle, 256, 256 },
        { kTreeStyle, 257, 256 },
    };
    for (const Case& c : cases) {
        // A new window for each case, so the height answered by the set is the automatic one and
        // not the last case's.
        CreateTree(c.style);
        const LRESULT automatic = RowHeight();
        EXPECT_EQ(Send(TVM_SETITEMHEIGHT, c.value), automatic) << c.value;
        EXPECT_EQ(RowHeight(), c.stored) << c.value;
    }
}

TEST_F(TreeListMetricsTest, AutomaticHeightFollowsImagesUntilAHeightIsSet)
{
    struct Case { DWORD style; UINT extended; int height; };
    // A 20 pixel image needs 20 + 2 = 22. Grid lines add one, and the odd 23 is rounded up to 24
    // unless the style allows odd heights. An automatic height rounds up so that the image still
    // fits, while a caller's height rounds down.
    const Case cases[] = {
        { kTreeStyle, 0, 22 },
        { kTreeStyle, TLXS_GRIDLINES, 24 },
        { kTreeStyle | TVS_NONEVENHEIGHT, TLXS_GRIDLINES, 23 },
    };
    HIMAGELIST images = Images(20);
    for (const Case& c : cases) {
        CreateTree(c.style);
        Send(TVM_SETEXTENDEDSTYLE, 0, c.extended);
        EXPECT_EQ(Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images)), 0);
        EXPECT_EQ(RowHeight(), c.height) << std::hex << c.style << " " << c.extended;
    }

    // A height set by the caller stays through image and style changes.
    Send(TVM_SETITEMHEIGHT, 30);
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    Send(TVM_SETEXTENDEDSTYLE, 0, 0);
    EXPECT_EQ(RowHeight(), 30);
    // A height of -1 gives the row height back to the control and answers the 30 that was set. The
    // image list set next counts again: 20 + 2 = 22, as the grid lines are off by now.
    EXPECT_EQ(Send(TVM_SETITEMHEIGHT, static_cast<WPARAM>(-1)), 30);
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    EXPECT_EQ(RowHeight(), 22);
    // The window goes first, so that it never holds a list that is already destroyed.
    DestroyWindow(tree);
    ImageList_Destroy(images);
}

TEST_F(TreeListMetricsTest, ImageLists)
{
    HIMAGELIST normal = Images(20);
    HIMAGELIST state = Images(12);
    EXPECT_EQ(Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(normal)), 0);
    EXPECT_EQ(Send(TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(state)), 0);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(Send(TVM_GETIMAGELIST, TVSIL_NORMAL)), normal);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(Send(TVM_GETIMAGELIST, TVSIL_STATE)), state);
    // The number 1 is neither TVSIL_NORMAL nor TVSIL_STATE. It answers 0 both ways, and the widths
    // checked next show that the two real lists were left alone.
    EXPECT_EQ(Send(TVM_GETIMAGELIST, 1), 0);
    EXPECT_EQ(Send(TVM_SETIMAGELIST, 1, reinterpret_cast<LPARAM>(normal)), 0);
    EXPECT_EQ(StateRecord()->stateImageWidth, 12);
    EXPECT_EQ(StateRecord()->normalImageWidth, 20);

    // The header shows the normal images too, also one that comes later.
    InsertColumns({ 100 });
    HWND header = reinterpret_cast<HWND>(Send(TLM_GETHEADER));
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageA(header, HDM_GETIMAGELIST, 0, 0)), normal);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(Send(TVM_SETIMAGELIST, TVSIL_NORMAL, 0)), normal);
    // Taking the list from the tree takes it from the header as well, so the header can't go on
    // using one that the caller is about to destroy.
    EXPECT_EQ(SendMessageA(header, HDM_GETIMAGELIST, 0, 0), 0);
    EXPECT_EQ(StateRecord()->normalImageWidth, 0);

    DestroyWindow(tree);
    ImageList_Destroy(normal);
    ImageList_Destroy(state);
}

TEST_F(TreeListMetricsTest, VisibleRowsAreTheFullRowsBelowTheHeader)
{
    // Half a row more than three: the row that is cut off must not count.
    SetClientRows(3, RowHeight() / 2);
    EXPECT_EQ(Send(TVM_GETVISIBLECOUNT), 3);
    InsertColumns({ 100 });
    const int header = RowsTop();
    RECT client;
    GetClientRect(tree, &client);
    // The header takes its height from the rows, and the integer division drops a row that is only
    // partly shown.
    EXPECT_EQ(Send(TVM_GETVISIBLECOUNT), (client.bottom - header) / RowHeight());

    // A window not taller than the header has no visible rows.
    RECT window;
    GetWindowRect(tree, &window);
    // Makes the outer height equal to the header's, so the client area can't be taller than the
    // header.
    SetWindowPos(tree, nullptr, 0, 0, window.right - window.left, header, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Send(TVM_GETVISIBLECOUNT), 0);
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "row");
    RECT rect;
    // The item exists but has no place on screen, so asking for its rectangle fails and insertion
    // into such a small window is covered as well.
    EXPECT_EQ(ItemRect(item, 0, &rect), 0);
}

TEST_F(TreeListMetricsTest, FontChangeMeasuresAgain)
{
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "row");
    // Plants a measured width that the new font makes wrong; it must be back at 0 afterwards, so
    // that the text is measured again.
    StateRecord()->itemTable[TreeListHandleValue(item)]->textWidth = 42;
    LOGFONTA description = {};
    description.lfHeight = -40;
    strcpy(description.lfFaceName, "Tahoma");
    HFONT big = CreateFontIndirectA(&description);
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(big), 0);
    const TreeListWindowState* s = StateRecord();
    EXPECT_EQ(s->normalFont, big);
    EXPECT_EQ(s->boldFont, big) << "a caller's font has no bold variant";
    EXPECT_GT(s->fontHeight, 38);
    // Two pixels more than the font, rounded up to an even number: a font height of 49 gives 51 +
    // 1 = 52, and 48 gives 50.
    EXPECT_EQ(RowHeight(), (s->fontHeight + 2) + ((s->fontHeight + 2) & 1));
    EXPECT_EQ(s->itemTable[TreeListHandleValue(item)]->textWidth, 0);

    Send(WM_SETFONT, 0, 0);
    // A null font brings back the shared pair, where bold is held separately again.
    EXPECT_EQ(s->normalFont, TreeListShared().normalFont);
    EXPECT_EQ(s->boldFont, TreeListShared().boldFont);
    EXPECT_LT(RowHeight(), 30);
    // The window is destroyed before the font is deleted, though it has already gone back to the
    // shared fonts.
    DestroyWindow(tree);
    DeleteObject(big);
}

TEST_F(TreeListMetricsTest, SlotDefaultsFollowTheSystemColours)
{
    for (int slot = 0; slot < kTreeListColourSlots; ++slot)
        EXPECT_EQ(Slot(slot), DefaultOf(slot)) << slot;
    // Slots run from 0 to 10, so 11 is the first one refused, for reading and for setting.
    EXPECT_EQ(Send(TVM_GETBKCOLOR, 11), -1);
    EXPECT_EQ(Send(TVM_SETBKCOLOR, 11, RGB(1, 2, 3)), -1);
}

TEST_F(TreeListMetricsTest, SlotMessages)
{
    struct Case {
        const char* name;
        UINT set, get;
        WPARAM wParam;
        int slot;
    };
    // The wParam is a slot number for the background messages alone; the others have a fixed slot
    // and are sent 0. Each is also read through Slot, which shows that both ways reach the same
    // colour.
    const Case cases[] = {
        { "background", TVM_SETBKCOLOR, TVM_GETBKCOLOR, 0, 0 },
        { "a slot by number", TVM_SETBKCOLOR, TVM_GETBKCOLOR, 8, 8 },
        { "text", TVM_SETTEXTCOLOR, TVM_GETTEXTCOLOR, 0, 4 },
        { "lines", TVM_SETLINECOLOR, TVM_GETLINECOLOR, 0, 5 },
        { "insert mark", TVM_SETINSERTMARKCOLOR, TVM_GETINSERTMARKCOLOR, 0, 10 },
    };
    const COLORREF colour = RGB(12, 34, 56);
    // 0xFFFFFFFF gives the slot back to the system, and so does the
    // header's CLR_DEFAULT.
    for (const COLORREF systemDefault : { static_cast<COLORREF>(0xFFFFFFFF), static_cast<COLORREF>(CLR_DEFAULT) }) {
        for (const Case& c : cases) {
            EXPECT_EQ(static_cast<COLORREF>(Send(c.set, c.wParam, colour)), DefaultOf(c.slot)) << c.name;
            EXPECT_EQ(static_cast<COLORREF>(Send(c.get, c.wParam)), colour) << c.name;
            EXPECT_EQ(Slot(c.slot), colour) << c.name;
            // The caller's colour stays through a change of the system colours.
            Send(WM_SYSCOLORCHANGE);
            EXPECT_EQ(Slot(c.slot), colour) << c.name;
            // Answers the caller's colour and leaves the default in place. The second round, with
            // the other value, depends on that: its first set expects the default as the previous
            // colour.
            EXPECT_EQ(static_cast<COLORREF>(Send(c.set, c.wParam, systemDefault)), colour) << c.name;
            EXPECT_EQ(Slot(c.slot), DefaultOf(c.slot)) << c.name << " " << std::hex << systemDefault;
        }
    }
}

TEST_F(TreeListMetricsTest, OwnColoursOfItemsAndCells)
{
    InsertColumns({ 100, 60, 60, 60 });
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "row");
    const UINT handle = TreeListHandleValue(item);
    // Packs the column above bit 24 and the item below it, as the set messages take them: item 5
    // in column 2 is 0x02000005. The get messages take the column in lParam instead.
    auto cell = [item](int column) {
        return reinterpret_cast<WPARAM>(item) | (static_cast<WPARAM>(column) << 24);
    };
    struct Case {
        const char* name;
        UINT set, get;
        int fresh;          // a column whose cell does not exist yet
    };
    // The fresh columns differ because the first case leaves a cell behind in column 2, and the
    // second must start with one that isn't there.
    const Case cases[] = {
        { "text", TLM_SETCELLTEXTCOLOUR, TLM_GETCELLTEXTCOLOUR, 2 },
        { "background", TLM_SETCELLBACKCOLOUR, TLM_GETCELLBACKCOLOUR, 3 },
    };
    for (const Case& c : cases) {
        // Column 0 is the item itself.
        EXPECT_EQ(Send(c.get, reinterpret_cast<WPARAM>(item), 0), -1) << c.name;
        // Here -1 means that there was no colour before, the same answer as for a refused call, so
        // the get that follows is what proves the colour was stored.
        EXPECT_EQ(Send(c.set, cell(0), RGB(1, 1, 1)), -1) << c.name;
        EXPECT_EQ(Send(c.get, reinterpret_cast<WPARAM>(item), 0), RGB(1, 1, 1)) << c.name;
        EXPECT_EQ(Send(c.set, cell(0), RGB(2, 2, 2)), RGB(1, 1, 1)) << c.name;

        // A cell that does not exist yet is made by setting, not by asking.
        EXPECT_EQ(Send(c.get, reinterpret_cast<WPARAM>(item), c.fresh), -1) << c.name;
        ASSERT_EQ(StateRecord()->cellTables[c.fresh][handle], nullptr) << c.name;
        EXPECT_EQ(Send(c.set, cell(c.fresh), RGB(3, 3, 3)), -1) << c.name;
        EXPECT_NE(StateRecord()->cellTables[c.fresh][handle], nullptr) << c.name;
        EXPECT_EQ(Send(c.get, reinterpret_cast<WPARAM>(item), c.fresh), RGB(3, 3, 3)) << c.name;
        // Column 1 has no cell in either case, and setting its neighbour must not colour it.
        EXPECT_EQ(Send(c.get, reinterpret_cast<WPARAM>(item), 1), -1) << c.name;
        // Clearing answers the colour that was there.
        EXPECT_EQ(Send(c.set, cell(c.fresh), CLR_NONE), RGB(3, 3, 3)) << c.name;
        EXPECT_EQ(Send(c.get, reinterpret_cast<WPARAM>(item), c.fresh), -1) << c.name;

        // Columns 0 to 3 exist, so 4 is the first that doesn't.
        EXPECT_EQ(Send(c.set, cell(4), RGB(4, 4, 4)), -1) << c.name << ": no such column";
        EXPECT_EQ(Send(c.get, reinterpret_cast<WPARAM>(item), 4), -1) << c.name;
        EXPECT_EQ(Send(c.set, 999, RGB(4, 4, 4)), -1) << c.name << ": no such item";
        EXPECT_EQ(Send(c.get, 999, 0), -1) << c.name;
    }
    // Text and background are kept apart.
    EXPECT_EQ(Send(TLM_GETCELLTEXTCOLOUR, reinterpret_cast<WPARAM>(item), 0), RGB(2, 2, 2));
    Send(TLM_SETCELLBACKCOLOUR, cell(0), CLR_NONE);
    EXPECT_EQ(Send(TLM_GETCELLTEXTCOLOUR, reinterpret_cast<WPARAM>(item), 0), RGB(2, 2, 2));
}

TEST_F(TreeListMetricsTest, HotCellComesBack)
{
    Send(TVM_SETEXTENDEDSTYLE, 0, TLXS_CELLSELECT);
    InsertColumns({ 100, 80 });
    HTREEITEM item = Insert(TVI_ROOT, TVI_LAST, "row");
    // The colour itself is not tested here: setting it makes the cell in column 1, so that the
    // pointer read next is not null.
    Send(TLM_SETCELLTEXTCOLOUR, reinterpret_cast<WPARAM>(item) | (1u << 24), RGB(1, 1, 1));
    const TreeListCellRecord* cell = StateRecord()->cellTables[1][TreeListHandleValue(item)];
    EXPECT_EQ(Send(TLM_DROPHIGHLIGHTCELL, 1, reinterpret_cast<LPARAM>(item)), 1);
    EXPECT_TRUE(cell->flags & kFlagDropHighlighted);
    // A null item takes the highlight off the cell, and the call still answers 1.
    EXPECT_EQ(Send(TLM_DROPHIGHLIGHTCELL, 1, 0), 1);
    EXPECT_FALSE(cell->flags & kFlagDropHighlighted);
    // Set once more, both to show that the highlight returns after being cleared and to have one
    // in place when the column is deleted.
    EXPECT_EQ(Send(TLM_DROPHIGHLIGHTCELL, 1, reinterpret_cast<LPARAM>(item)), 1);
    EXPECT_TRUE(cell->flags & kFlagDropHighlighted);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TVGN_DROPHILITE), reinterpret_cast<LRESULT>(item));

    // Deleting its column takes the hot mark away.
    ASSERT_EQ(Send(TLM_DELETECOLUMN, 1), 1);
    EXPECT_EQ(Send(TVM_GETNEXTITEM, TVGN_DROPHILITE), 0);
}
