// The application's test kit on the program's own classes: the document
// fixture stands connected to the fake server in its shown frame, its
// commands run along the frame's route, and the pane host shows each pane
// from the program's own template.
#include <gtest/gtest.h>
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "runtime/ChannelStatsDlg.h"
#include "shell/MainFrm.h"
#include "tree/IODrvTreeBrowser.h"
#include "device/DataBlockCfgDlg.h"
#include "runtime/DataBlockStatsDlg.h"
#include "device/DeviceCfgDlg.h"
#include "runtime/DeviceStatsDlg.h"
#include "DocumentFixture.h"
#include "KeyInput.h"
#include "PaneHost.h"
#include "runtime/SystemDlg.h"
#include "runtime/SystemStatsDlg.h"

namespace {

class DocumentFixtureTest : public DocumentFixture {
};

TEST_F(DocumentFixtureTest, TheDocumentStandsConnectedInItsShownFrame)
{
    EXPECT_EQ(Doc().m_pDriver, fake.Server());
    EXPECT_EQ(Doc().m_pLogSource, fake.LogSource());
    EXPECT_EQ(g_pDoc, &Doc());
    EXPECT_EQ(View().GetDocument(), &Doc());
    EXPECT_EQ(View().GetParentFrame(), &Frame());
    EXPECT_EQ(AfxGetMainWnd(), &Frame());
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(g_pDriverBrowser, browser);
    // The view hands the focus on to its shown pane; the tree keeps it.
    ASSERT_NE(Frame().GetTreeBar(), nullptr);
    EXPECT_TRUE(GiveFocus(Frame().GetTreeBar()->m_tree.m_hWnd));
}

// The current objects talk to the fake through the document, and what they
// do lands on the timeline in order.
TEST_F(DocumentFixtureTest, TheCurrentObjectsReachTheFakeAndTheTimelineKeepsTheOrder)
{
    CChannelObj& channel = *Doc().m_pCurChannel;
    channel.SetId(fake.AddChannel());
    ASSERT_TRUE(channel.Load());
    channel.SetName("Line3");
    channel.SetNumber(ChannelSlot::TmoPPI, 1, FALSE);
    fake.Next(DriverMethod::SetProperty).Answer(S_FALSE).Code(1, static_cast<HRESULT>(0xC1030312), VT_UI4);
    boxes.Answer(IDOK);
    EXPECT_FALSE(channel.SaveChanges());
    EXPECT_EQ(timeline.Kinds(), (std::vector<std::string>{ "call", "call", "box", "rename" }));
    EXPECT_EQ(browser->renames,
              (std::vector<RecordingBrowser::Rename>{ { "channel", "Line3", channel.GetId() } }));
}

// A command handled by the application is enabled, one nobody handles is not.
TEST_F(DocumentFixtureTest, CommandsFollowTheFramesRoute)
{
    EXPECT_TRUE(IsEnabled(ID_APP_EXIT));
    EXPECT_FALSE(IsEnabled(0x7F00));
}

template <class TPane>
class PaneHostTest : public testing::Test {
};

using Panes = testing::Types<CSystemDlg, CSystemStatsDlg, CChannelCfgDlg, CChannelStatsDlg, CDeviceCfgDlg,
                             CDeviceStatsDlg, CDataBlockCfgDlg, CDataBlockStatsDlg>;
TYPED_TEST_SUITE(PaneHostTest, Panes);

TYPED_TEST(PaneHostTest, ShowsThePaneFromTheProgramsTemplateAndDestroysItFirst)
{
    CUserInterfaceDoc doc;
    HWND hPane = nullptr;
    {
        PaneHost<TypeParam> host(&doc);
        TypeParam& pane = host.Pane();
        ASSERT_NE(pane.m_hWnd, nullptr);
        hPane = pane.m_hWnd;
        EXPECT_EQ(pane.GetTemplateId(), static_cast<UINT>(TypeParam::IDD));
        EXPECT_EQ(pane.m_pDoc, &doc);
        EXPECT_EQ(pane.GetParent(), &host.Host());
        EXPECT_TRUE(pane.IsWindowVisible());
        EXPECT_TRUE(pane.GetStyle() & WS_CHILD);
        EXPECT_FALSE(pane.GetStyle() & DS_CONTROL) << "the pane takes Enter and Esc in its fields itself";
        CRect client, window;
        host.Host().GetClientRect(&client);
        pane.GetWindowRect(&window);
        EXPECT_EQ(client.Size(), window.Size());
    }
    EXPECT_FALSE(IsWindow(hPane));
}

// Of the panes, only the device pane's template makes its controls part of
// its parent's navigation.
TEST(PaneTemplates, TheDevicePaneJoinsItsParentsNavigation)
{
    PaneHost<CDeviceCfgDlg> device(nullptr);
    EXPECT_TRUE(device.Pane().GetExStyle() & WS_EX_CONTROLPARENT);
    PaneHost<CDataBlockCfgDlg> block(nullptr);
    EXPECT_FALSE(block.Pane().GetExStyle() & WS_EX_CONTROLPARENT);
}

} // namespace
