// Selecting an object only shows it: the form view's fill of the channel,
// device and data-block panes, for every way and for blocks of each kind of
// memory area, sends nothing to the server and leaves its configuration
// saved, also with the keyboard focus in a field of the pane being filled.
#include <gtest/gtest.h>
#include <string>
#include "channel/ChannelCfgDlg.h"
#include "device/DataBlockCfgDlg.h"
#include "device/DeviceCfgDlg.h"
#include "KeyInput.h"
#include "PaneFixture.h"
#include "TestPaths.h"
#include "resource.h"

namespace {

const Props kIec = { { "IOAddrSyntax", "S7-IEC" } };

Props With(Props props, const Props& more)
{
    props.insert(props.end(), more.begin(), more.end());
    return props;
}

class SelectionWritesNothing : public PaneFixture {
protected:
    SelectionWritesNothing() : PaneFixture(Start::ViewPanes) {}

    void TearDown() override
    {
        DeleteFileA(SavedPath().c_str());
        PaneFixture::TearDown();
    }

    // The configuration as the user finds it: saved.
    void Saved()
    {
        ASSERT_EQ(fake.Core().SaveConfigurationAs(SavedPath()), DRV_S_OK);
        ASSERT_TRUE(fake.Core().IsSaved());
        fake.ClearCalls();
    }

    // The object selected in the tree: the view fills and shows its pane.
    void Select(int nKind, long nChannel, long nDevice = 0, long nBlock = 0)
    {
        Doc().m_pCurChannel->SetId(nChannel);
        if (nDevice)
            Doc().m_pCurDevice->SetId(nDevice);
        if (nBlock)
            Doc().m_pCurDataBlock->SetId(nBlock);
        Doc().m_nCurObjKind = nKind;
        Doc().UpdateAllViews(nullptr, 0, nullptr);
    }

    void ExpectNothingWritten()
    {
        EXPECT_EQ(Sets(), Writes{});
        EXPECT_TRUE(fake.Core().IsSaved());
    }

    // One file per test program, in its slot's own temporary folder: the
    // shards of the program run side by side, each in a Wine prefix of its
    // own, where process ids repeat.
    static std::string SavedPath()
    {
        char szTemp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, szTemp);
        return std::string(szTemp) + "selection-writes-nothing-" + std::to_string(GetCurrentProcessId()) + ".KVB";
    }
};

} // namespace

TEST_F(SelectionWritesNothing, ChannelsAndDevicesOfEveryWay)
{
    for (int nWay = WAY_MPI_TS; nWay <= WAY_NONE; ++nWay) {
        SCOPED_TRACE("way " + std::to_string(nWay));
        long nChannel = Channel(nWay, kIec);
        long nDevice = Device(nChannel);
        Saved();
        Select(2, nChannel, nDevice);
        Select(1, nChannel);
        Select(2, nChannel, nDevice);
        ExpectNothingWritten();
        EXPECT_TRUE(View().m_pDeviceCfgDlg->IsWindowVisible());
    }
}

// Blocks whose values are those the pane shows for their area: the area's
// own data type, a Transfer DB, a byte order, a read-back block.
TEST_F(SelectionWritesNothing, DataBlocksOfEachKindOfArea)
{
    struct Case {
        const char* name;
        int nWay;
        Props channel;
        Props device;
        Props block;
    };
    const Props kQlm = { { "IOAddrSyntax", "V1.X" } };
    const Case cases[] = {
        { "IEC data block", WAY_TCPIP, kIec, {}, { { "MemArea", "0" }, { "DataTypeNum", "10" } } },
        { "IEC timer", WAY_TCPIP, kIec, {}, { { "MemArea", "4" }, { "DataTypeNum", "2" } } },
        { "IEC digital signals", WAY_TCPIP, kIec, {},
          { { "MemArea", "14" }, { "DataTypeNum", "4" }, { "TransferDB", "20" } } },
        { "German counter", WAY_MPI_CIF, { { "IOAddrSyntax", "S7-German" } }, {},
          { { "MemArea", "5" }, { "DataTypeNum", "2" } } },
        { "QLM data block, free type", WAY_TCPIP, kQlm, {}, { { "MemArea", "0" }, { "DataTypeNum", "3" } } },
        { "QLM data block, ASCII", WAY_S5_TCPIP, kQlm, {}, { { "MemArea", "0" }, { "DataTypeNum", "0" } } },
        { "S7-200 memory", WAY_PCCP, With(kIec, { { "PCCPProtocolNum", "1" } }), {},
          { { "MemArea", "9" }, { "DataTypeNum", "10" } } },
        { "FMS object", WAY_FMS_CIF, kIec, {}, { { "MemArea", "11" }, { "DataTypeNum", "7" } } },
        { "FDL block", WAY_FMS_CIF, kIec, { { "ProfibusFDL", "1" } }, { { "MemArea", "11" }, { "DataTypeNum", "1" } } },
        { "DP inputs, Intel", WAY_DP_CIFX, kIec, {},
          { { "MemArea", "3" }, { "DataTypeNum", "10" }, { "ByteOrderNum", "1" } } },
        { "PROFINET outputs", WAY_PN_CIFX, kIec, {}, { { "MemArea", "2" }, { "DataTypeNum", "10" } } },
        { "unsolicited", WAY_TCPIP, kIec, { { "ReadUnsolicited", "1" } },
          { { "MemArea", "0" }, { "DataTypeNum", "10" }, { "UnsolNum", "1" } } },
        { "optimized, read back, logged", WAY_MPI_CIF, kIec, {},
          { { "MemArea", "0" }, { "DataTypeNum", "10" }, { "OptimizedNum", "1" }, { "ReadAfterWriteBlock", "Other" },
            { "Log2FileNum", "3" }, { "CommAlarmingNum", "1" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        long nChannel = Channel(c.nWay, c.channel);
        long nDevice = Device(nChannel, c.device);
        Block(nDevice, { { "Name", "Other" } });
        long nBlock = Block(nDevice, c.block);
        Saved();
        Select(3, nChannel, nDevice, nBlock);
        ExpectNothingWritten();
        EXPECT_TRUE(View().m_pDataBlockCfgDlg->IsWindowVisible());
    }
}

// The focus stays in a field of the block's pane while another block is
// selected (a command moves the selection): the fields that the fill hides
// or disables lose the focus, and what they showed of the block before is
// not taken for an edit of the new one.
TEST_F(SelectionWritesNothing, AFocusedFieldLostDuringTheFillWritesNothing)
{
    long nChannel = Channel(WAY_TCPIP, kIec);
    long nPolled = Device(nChannel);
    long nSignals = Block(nPolled, { { "Name", "Signals" }, { "MemArea", "14" }, { "DataTypeNum", "4" },
                                     { "TransferDB", "20" }, { "Phase", "3" } });
    long nListening = Device(nChannel, { { "ReadUnsolicited", "1" } });
    long nUnsolicited =
        Block(nListening, { { "Name", "Pushed" }, { "MemArea", "0" }, { "DataTypeNum", "10" }, { "UnsolNum", "1" } });
    Select(3, nChannel, nPolled, nSignals);
    CDataBlockCfgDlg& pane = *View().m_pDataBlockCfgDlg;
    for (UINT nField : { IDC_DB_TRANSFER_DB, IDC_DB_PHASE }) {
        SCOPED_TRACE(nField);
        Select(3, nChannel, nPolled, nSignals);
        ASSERT_TRUE(GiveFocus(pane.GetDlgItem(nField)->m_hWnd));
        Saved();
        Select(3, nChannel, nListening, nUnsolicited);
        ExpectNothingWritten();
        EXPECT_EQ(Text(pane, IDC_DB_NAME), "Pushed");
        EXPECT_EQ(Text(pane, IDC_DB_PHASE), Value(nUnsolicited, "Phase"));
        EXPECT_EQ(Selected(pane, IDC_DB_MEM_AREA), "Data block (DB)");
    }
}

// The same for the device pane: the connection resource of a TCP/IP device
// has the focus, and the next device's channel has no such field.
TEST_F(SelectionWritesNothing, AFocusedDeviceFieldLostDuringTheFillWritesNothing)
{
    long nResource = Channel(WAY_TCPIP, With(kIec, { { "ConnTypeTCPNum", "3" } }));
    long nPress = Device(nResource, { { "Name", "Press" } });
    long nPlain = Channel(WAY_TCPIP, kIec);
    long nPump = Device(nPlain, { { "Name", "Pump" } });
    Select(2, nResource, nPress);
    CDeviceCfgDlg& pane = *View().m_pDeviceCfgDlg;
    ASSERT_TRUE(GiveFocus(pane.GetDlgItem(IDC_DEV_PARAM5)->m_hWnd));
    Saved();
    Select(2, nPlain, nPump);
    ExpectNothingWritten();
    EXPECT_EQ(Text(pane, IDC_DEV_NAME), "Pump");
}
