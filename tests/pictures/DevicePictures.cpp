// Pictures of the device pane on five ways, of the data-block pane on two,
// of the three tabs of the Templates dialog and of Modify on a channel, a
// device and a data block.
#include <gtest/gtest.h>
#include "PictureFolder.h"
#include "ScreenShot.h"
#include "TemplatesDialogFixture.h"
#include "core/TreeImages.h"

TEST_F(DevicePane, Pictures)
{
    const std::string base = PictureFolder();
    // With an empty base the files would land in the current directory, as plain
    // "device-mpiser.bmp", so the test stops before the first shot.
    ASSERT_FALSE(base.empty());
    // The name becomes the file name; channel and device go to Show as lists of property names and
    // texts, empty where the picture needs no special setting.
    struct Case { const char* name; int nWay; Props channel; Props device; };
    const Case cases[] = {
        { "device-mpiser", WAY_MPI_SER, {}, { { "BackupStation", "3" } } },
        { "device-tcpip", WAY_TCPIP, { { "ConnTypeTCPNum", "3" } },
          { { "PrimaryIPAddr", "192.168.0.10" }, { "BackupIPAddr", "192.168.0.11" }, { "H_Series", "1" } } },
        { "device-s5tcpip", WAY_S5_TCPIP, {}, { { "PrimaryIPAddr", "192.168.0.20" }, { "PrimaryLocalReadTSAP", "LR01" } } },
        { "device-fmscif", WAY_FMS_CIF, {}, { { "ParallelServices", "4" } } },
        { "device-cifx", WAY_DP_CIFX, {}, {} },
    };
    for (const Case& c : cases) {
        Show(c.nWay, c.channel, c.device);
        // An EXPECT, not an ASSERT: a way whose picture cannot be saved is named and the later
        // ways still get theirs.
        EXPECT_TRUE(SaveWindowShot(m_host->Host().m_hWnd, base + c.name + ".bmp")) << c.name;
    }
}

TEST_F(BlockPane, Pictures)
{
    const std::string base = PictureFolder();
    ASSERT_FALSE(base.empty());
    Show(WAY_TCPIP, { { "IOAddrSyntax", "S7-IEC" } }, { { "ReadUnsolicited", "1" } },
         { { "Name", "Inputs1" }, { "MemArea", "14" } });
    EXPECT_TRUE(SaveWindowShot(m_host->Host().m_hWnd, base + "block-tcpip.bmp"));
    Show(WAY_DP_CIFX, { { "IOAddrSyntax", "S7-German" } }, {}, { { "Name", "Outputs1" }, { "MemArea", "2" } });
    EXPECT_TRUE(SaveWindowShot(m_host->Host().m_hWnd, base + "block-dpcifx.bmp"));
}

TEST_F(TemplatesDialog, PicturesOfTheThreeTabs)
{
    const std::string base = PictureFolder();
    ASSERT_FALSE(base.empty());
    Select(WAY_TCPIP, { { "IOAddrSyntax", "S7-IEC" } });
    RunTemplates(IDCANCEL, [&base](CTemplatesDlg& dialog) {
        // Indexed by tab number, not by the order of the walk: 1, 2, 0 writes templates-device.bmp
        // first and templates-channel.bmp last, once the dialog has come back to tab 0.
        const char* names[] = { "templates-channel", "templates-device", "templates-datablock" };
        for (int nTab : { 1, 2, 0 }) {
            SelectTab(dialog, nTab);
            EXPECT_TRUE(SaveWindowShot(dialog.m_hWnd, base + names[nTab] + ".bmp"));
        }
    });
}

class ModifyPictures : public PaneFixture {
protected:
    ModifyPictures() : PaneFixture(Start::ViewPanes) {}
};

TEST_F(ModifyPictures, PicturesOfEachKind)
{
    const std::string base = PictureFolder();
    ASSERT_FALSE(base.empty());
    // Made from the top down, because Device and Block take the id of their parent.
    long nChannel = Channel(WAY_MPI_SER, { { "IOAddrSyntax", "S7-German" } });
    long nDevice = Device(nChannel, { { "BackupStation", "3" } });
    long nBlock = Block(nDevice, { { "MemArea", "12" } });
    // The document's current objects are moved to the new ids before the first Modify, so that the
    // command finds the objects made above.
    Doc().m_pCurChannel->SetId(nChannel);
    Doc().m_pCurChannel->Load();
    Doc().m_pCurDevice->SetId(nDevice);
    Doc().m_pCurDataBlock->SetId(nBlock);
    Doc().m_pCurDataBlock->Load();
    const struct { int nKind; const char* name; } kinds[] = {
        { KIND_CHANNEL, "modify-channel.bmp" }, { KIND_DEVICE, "modify-device.bmp" },
        { KIND_DATABLOCK, "modify-datablock.bmp" },
    };
    for (const auto& kind : kinds) {
        Doc().m_bConfigMode = TRUE;
        Doc().m_nCurObjKind = kind.nKind;
        View().SetMenuFlags(kind.nKind);
        // One dialog resource serves the three kinds, so the script is given afresh in each pass,
        // ahead of the command that opens the dialog, and the file name comes from the kind.
        dialogs.OnOpen(IDD_GENERIC_ADD, IDCANCEL, [&](CDialog& dialog) {
            EXPECT_TRUE(SaveWindowShot(dialog.m_hWnd, base + kind.name)) << kind.name;
        });
        Command(ID_MODIFY);
    }
}
