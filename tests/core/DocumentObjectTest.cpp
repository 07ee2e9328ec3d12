// The object commands: Add Channel, Add Device and Add Data Block through
// the server, the tree and the current objects; Delete with its question;
// Modify through the add/modify/copy dialog; Copy Device, which stays
// disabled.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "DocumentTest.h"
#include "DriverErrors.h"
#include "objects/GenericAddDlg.h"
#include "resource.h"

namespace {

class DocumentObjectTest : public DocumentTest {
protected:
    // A channel with a device with a data block, in the server and the
    // tree; the block is selected, its device and channel are current.
    void SetUp() override
    {
        DocumentTest::SetUp();
        Reset();
    }

    // The configuration and the tree as they stand at the start.
    void Reset()
    {
        fake.LockConfiguration(false);
        fake.Core().NewConfiguration();
        channel = fake.AddChannel();
        device = fake.AddDevice(channel);
        block = fake.AddDataBlock(device);
        ShowWholeTree();
        fake.ClearCalls();
    }

    // The kinds as the tables use them.
    enum { CHANNEL = 1, DEVICE = 2, DATABLOCK = 3 };

    long IdOfKind(int nKind) const
    {
        return nKind == CHANNEL ? Doc().m_pCurChannel->GetId()
                                : nKind == DEVICE ? Doc().m_pCurDevice->GetId() : Doc().m_pCurDataBlock->GetId();
    }

    long channel = 0;
    long device = 0;
    long block = 0;
};

const struct AddCase {
    const char* name;
    UINT nID;
    int nKind;
    DriverMethod add;
    DriverMethod list;
    std::vector<std::string> tree;  // afterwards
} kAdds[] = {
    { "channel", ID_ADD_CHANNEL, 1, DriverMethod::AddChannel, DriverMethod::GetChannels,
      { "KVB", "  Channel1", "    Device1", "      Block1", "  Channel2" } },
    { "device", ID_ADD_DEVICE, 2, DriverMethod::AddDevice, DriverMethod::GetDevices,
      { "KVB", "  Channel1", "    Device1", "      Block1", "    Device2" } },
    { "data block", ID_ADD_DATABLOCK, 3, DriverMethod::AddDataBlock, DriverMethod::GetDataBlocks,
      { "KVB", "  Channel1", "    Device1", "      Block1", "      Block2" } },
};

// The new object is added with the server's defaults, no values sent; its
// item is selected and the current object of its kind stands for it.
TEST_F(DocumentObjectTest, AddCreatesTheObjectAndSelectsItsItem)
{
    for (const AddCase& c : kAdds) {
        SCOPED_TRACE(c.name);
        Reset();
        Select(DATABLOCK);

        Command(c.nID);

        ASSERT_EQ(fake.CallCount(c.add), 1);
        EXPECT_TRUE(fake.Calls()[0].names.empty());
        EXPECT_EQ(TreeItems(), c.tree);
        EXPECT_EQ(Doc().m_nCurObjKind, c.nKind);
        EXPECT_EQ(SelectedId(), IdOfKind(c.nKind));
        EXPECT_EQ(SelectedText(), c.tree.back().substr(c.tree.back().find_first_not_of(' ')));
        EXPECT_TRUE(Doc().m_bTreeLoaded);
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

// A refused add leaves the tree, the current objects and the kind alone,
// and lets the tree refill itself again.
TEST_F(DocumentObjectTest, ARefusedAddChangesNothingAndTheTreeMayRefillAgain)
{
    for (const AddCase& c : kAdds) {
        SCOPED_TRACE(c.name);
        Select(DATABLOCK);
        fake.LockConfiguration(true);
        Doc().m_nCurObjKind = CHANNEL;
        const long nBlock = Doc().m_pCurDataBlock->GetId();
        boxes.Answer(IDOK);
        fake.ClearCalls();

        Command(c.nID);

        EXPECT_EQ(fake.CallCount(c.list), 0);
        EXPECT_EQ(Doc().m_nCurObjKind, CHANNEL);
        EXPECT_EQ(Doc().m_pCurDataBlock->GetId(), nBlock);
        EXPECT_EQ(TreeItems().size(), 4u);
        EXPECT_TRUE(Doc().m_bTreeLoaded);
    }
    EXPECT_EQ(boxes.Texts().size(), 3u);
}

TEST_F(DocumentObjectTest, AFailedListAfterTheAddPutsTheKindBack)
{
    Select(CHANNEL);
    fake.FailNext(DriverMethod::GetDevices, E_FAIL);
    boxes.Answer(IDOK);
    Command(ID_ADD_DEVICE);
    EXPECT_EQ(Doc().m_nCurObjKind, CHANNEL);
    EXPECT_EQ(TreeItems().size(), 4u);
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// Another client adds a device at the same time: the device the server
// made for this command is the one taken, though it is not listed last.
TEST_F(DocumentObjectTest, AddTakesTheObjectTheServerMadeNotTheLastListed)
{
    Select(CHANNEL);
    bool bOtherAdded = false;
    long nOther = 0;
    fake.Core().SetListener([&] {
        if (bOtherAdded)
            return;
        bOtherAdded = true;
        nOther = fake.AddDevice(channel);
    });
    Command(ID_ADD_DEVICE);
    fake.Core().SetListener(nullptr);

    ASSERT_TRUE(bOtherAdded);
    EXPECT_NE(Doc().m_pCurDevice->GetId(), nOther);
    EXPECT_EQ(SelectedText(), "Device2");
    EXPECT_EQ(SelectedId(), Doc().m_pCurDevice->GetId());
}

const struct DeleteCase {
    const char* name;
    int nKind;
    const char* question;
    DriverMethod remove;
    std::vector<std::string> tree;  // after a delete
} kDeletes[] = {
    { "channel", 1, "All Devices and Data Blocks on this Channel will be deleted.\nContinue?",
      DriverMethod::DeleteChannel, { "KVB" } },
    { "device", 2, "All Data Blocks on this Device will be deleted.\nContinue?", DriverMethod::DeleteDevice,
      { "KVB", "  Channel1" } },
    { "data block", 3, "This Data Block will be deleted.  Continue?", DriverMethod::DeleteDataBlock,
      { "KVB", "  Channel1", "    Device1" } },
};

// Delete asks first; No sends nothing, and an object the server keeps
// stays in the tree.
TEST_F(DocumentObjectTest, DeleteAsksThenDeletesWhatTheServerDeleted)
{
    enum Outcome { NO, DELETED, REFUSED };
    for (const DeleteCase& c : kDeletes) {
        for (Outcome outcome : { NO, REFUSED, DELETED }) {
            SCOPED_TRACE(std::string(c.name) + (outcome == NO ? " no" : outcome == REFUSED ? " refused" : " deleted"));
            Reset();
            Select(c.nKind);
            const size_t nBoxes = boxes.Texts().size();
            boxes.Answer(outcome == NO ? IDNO : IDYES);
            if (outcome == REFUSED) {
                fake.LockConfiguration(true);
                boxes.Answer(IDOK);
            }

            Command(ID_DELETE);

            ASSERT_EQ(boxes.Texts().size() - nBoxes, outcome == REFUSED ? 2u : 1u);
            EXPECT_EQ(boxes.Texts()[nBoxes], c.question);
            EXPECT_EQ(boxes.Boxes()[nBoxes].type & (MB_YESNO | MB_ICONQUESTION), UINT(MB_YESNO | MB_ICONQUESTION));
            EXPECT_EQ(fake.CallCount(c.remove), outcome == NO ? 0 : 1);
            EXPECT_EQ(TreeItems().size(), outcome == DELETED ? c.tree.size() : 4u);
            if (outcome == DELETED) {
                EXPECT_EQ(TreeItems(), c.tree);
            }
        }
    }
}

TEST_F(DocumentObjectTest, DeleteWithTheRootSelectedDoesNothing)
{
    Select(0);
    Doc().m_bCanDelete = TRUE;
    Command(ID_DELETE);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(fake.Calls().empty());
}

// Copy Device stays disabled whatever is selected: its dialog sends nothing
// to the driver, so it would make no device. Its command (as its key or a
// menu would send it) opens nothing and leaves the selection's kind.
TEST_F(DocumentObjectTest, CopyDeviceIsNeverEnabled)
{
    for (int nKind : { 0, int(CHANNEL), int(DEVICE), int(DATABLOCK) }) {
        SCOPED_TRACE(nKind);
        Select(nKind);
        EXPECT_FALSE(IsEnabled(ID_COPY_DEVICE));
        Command(ID_COPY_DEVICE);
        EXPECT_TRUE(dialogs.Opened().empty());
        EXPECT_EQ(Doc().m_nCurObjKind, nKind);
    }
}

TEST_F(DocumentObjectTest, ModifyRunsTheDialogOnTheSelectedKind)
{
    Select(DATABLOCK);
    int nMode = -1;
    dialogs.OnOpen(IDD_GENERIC_ADD, IDCANCEL, [&](CDialog& dialog) {
        nMode = static_cast<CGenericAddDlg&>(dialog).m_nMode;
    });
    Command(ID_MODIFY);
    EXPECT_EQ(nMode, 1);
    EXPECT_EQ(Doc().m_nCurObjKind, DATABLOCK);
}

}
