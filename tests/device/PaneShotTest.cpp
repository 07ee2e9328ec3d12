/*
 * Saves bitmaps of the device pane for seven ways and of the data-block pane for two, and asserts
 * only that the windows come into being. Each round adds a channel and its objects to a fake
 * server, points the document's current objects at them by id, fills the pane and shoots the host
 * window. One pane serves all rounds of its loop, so a picture can also depend on the fill before
 * it. The device pane is destroyed before the data-block pane is created on the same host.
 */
#include <gtest/gtest.h>
#include "Afx.h"
#include "ChannelObj.h"
#include "DataBlockCfgDlg.h"
#include "DataBlockObj.h"
#include "DeviceCfgDlg.h"
#include "DeviceObj.h"
#include "FakeDriverServer.h"
#include "PaneFill.h"
#include "TestPaths.h"
#include "UserInterfaceDoc.h"
#include "WindowShot.h"

namespace {

long AddChannel(FakeDriverServer& fake, int nWay)
{
    std::vector<DrvResult> codes;
    long id = 0;
    fake.Core().AddChannel({ "CommWay" }, { PropValue::MakeText(std::to_string(nWay)) }, codes, id);
    return id;
}

} // namespace

TEST(PaneShot, Experiment)
{
    FakeDriverServer fake;
    CUserInterfaceDoc doc;
    doc.m_pDriver = fake.Server();
    doc.m_pDriver->AddRef();
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0, nullptr, (HBRUSH)(COLOR_BTNFACE + 1)), "", WS_POPUP | WS_VISIBLE, 0, 0, 560, 460, nullptr, 0));
    CDeviceCfgDlg pane(&host);
    ASSERT_TRUE(pane.Create(CDeviceCfgDlg::IDD, &host));
    pane.m_pDoc = &doc;
    for (int nWay : { 2, 3, 4, 5, 7, 8, 10 }) {
        long ch = AddChannel(fake, nWay);
        std::vector<DrvResult> codes;
        long dev = 0;
        fake.Core().AddDevice(ch, { "Name" }, { PropValue::MakeText("Dev" + std::to_string(nWay)) }, codes, dev);
        // Set before the fill, so that the picture of way 4 is made with connection type 3.
        if (nWay == 4)
            fake.Core().SetProperty(ch, "ConnTypeTCPNum", PropValue::MakeText("3"));
        doc.m_pCurChannel->SetId(ch);
        doc.m_pCurDevice->SetId(dev);
        FillDevicePane(pane, *doc.m_pCurDevice);
        pane.ShowWindow(SW_SHOW);
        SaveWindowShot(host.m_hWnd, BinDir() + "\\device" + std::to_string(nWay) + ".bmp");
    }
    pane.DestroyWindow();
    CDataBlockCfgDlg block(&host);
    block.m_pDoc = &doc;
    ASSERT_TRUE(block.Create(CDataBlockCfgDlg::IDD, &host));
    for (int nWay : { 4, 8 }) {
        long ch = AddChannel(fake, nWay);
        std::vector<DrvResult> codes;
        long dev = 0, blk = 0;
        fake.Core().AddDevice(ch, { "Name" }, { PropValue::MakeText("BDev" + std::to_string(nWay)) }, codes, dev);
        fake.Core().AddDataBlock(dev, { "Name" }, { PropValue::MakeText("Blk" + std::to_string(nWay)) }, codes, blk);
        doc.m_pCurChannel->SetId(ch);
        doc.m_pCurDevice->SetId(dev);
        doc.m_pCurDataBlock->SetId(blk);
        // The device loop does without this step; here the channel's properties are loaded before
        // the block pane is filled.
        doc.m_pCurChannel->Load();
        FillDataBlockPane(block, *doc.m_pCurDataBlock);
        block.ShowWindow(SW_SHOW);
        SaveWindowShot(host.m_hWnd, BinDir() + "\\block" + std::to_string(nWay) + ".bmp");
    }
    block.DestroyWindow();
    host.DestroyWindow();
}
