// The accelerator tables that the dialog base loads by template id: the
// pages and the pane where Enter moves to the next field have one, with the
// single entry Enter -> ID_NEXT_CONTROL; the other pages and panes have none.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "DataModule.h"

namespace {

const WORD kNextControl = 32801;
const UINT kWithTable[] = { 3091, 3092, 3099, 5000 };
const UINT kWithoutTable[] = { 195, 196, 3097, 3098, 8301, 8302, 8306, 8307, 8308, 8309, 8310, 8311, 8312 };

}

TEST(AcceleratorResources, EnterMovesToTheNextFieldWhereATableExists)
{
    DataModule program("KVBRUWQ.EXE");
    ASSERT_NE(program.Handle(), nullptr);
    for (UINT nId : kWithTable) {
        SCOPED_TRACE(nId);
        HACCEL hAccel = LoadAcceleratorsA(program.Handle(), MAKEINTRESOURCEA(nId));
        ASSERT_NE(hAccel, nullptr);
        std::vector<ACCEL> entries(CopyAcceleratorTableA(hAccel, nullptr, 0));
        CopyAcceleratorTableA(hAccel, entries.data(), static_cast<int>(entries.size()));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].fVirt & (FVIRTKEY | FSHIFT | FCONTROL | FALT), FVIRTKEY);
        EXPECT_EQ(entries[0].key, VK_RETURN);
        EXPECT_EQ(entries[0].cmd, kNextControl);
        DestroyAcceleratorTable(hAccel);
    }
}

TEST(AcceleratorResources, OtherPagesAndPanesHaveNone)
{
    DataModule program("KVBRUWQ.EXE");
    ASSERT_NE(program.Handle(), nullptr);
    for (UINT nId : kWithoutTable)
        EXPECT_EQ(FindResourceA(program.Handle(), MAKEINTRESOURCEA(nId), RT_ACCELERATOR), nullptr) << nId;
}
