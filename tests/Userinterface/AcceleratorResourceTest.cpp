// The accelerator tables that the dialog base loads by template id: the
// pages and the pane where Enter moves to the next field have one, with the
// single entry Enter -> ID_NEXT_CONTROL; the other pages and panes have none.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "TestPaths.h"

namespace {

const WORD kNextControl = 32801;
const UINT kWithTable[] = { 3091, 3092, 3099, 5000 };
const UINT kWithoutTable[] = { 195, 196, 3097, 3098, 8301, 8302, 8306, 8307, 8308, 8309, 8310, 8311, 8312 };

class AcceleratorResources : public testing::Test {
protected:
    void SetUp() override
    {
        m_hProgram = LoadLibraryExA(BinPath("KVBRUWQ.EXE").c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(m_hProgram, nullptr);
    }
    void TearDown() override { FreeLibrary(m_hProgram); }

    HMODULE m_hProgram = nullptr;
};

}

TEST_F(AcceleratorResources, EnterMovesToTheNextFieldWhereATableExists)
{
    for (UINT nId : kWithTable) {
        SCOPED_TRACE(nId);
        HACCEL hAccel = LoadAcceleratorsA(m_hProgram, MAKEINTRESOURCEA(nId));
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

TEST_F(AcceleratorResources, OtherPagesAndPanesHaveNone)
{
    for (UINT nId : kWithoutTable)
        EXPECT_EQ(FindResourceA(m_hProgram, MAKEINTRESOURCEA(nId), RT_ACCELERATOR), nullptr) << nId;
}
