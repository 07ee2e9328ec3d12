// Selecting a channel in the tree: the form view fills the channel pane,
// each way's pages show the channel's values as the server holds them and
// the pane keeps its backup values, and none of them is written back.
#include <gtest/gtest.h>
#include <string>
#include "channel/ChannelCfgDlg.h"
#include "runtime/ChannelStatsDlg.h"
#include "channel/ChannelWayPage.h"
#include "runtime/DataBlockStatsDlg.h"
#include "runtime/DeviceStatsDlg.h"
#include "FieldText.h"
#include "PaneFixture.h"
#include "runtime/SystemDlg.h"
#include "runtime/SystemStatsDlg.h"
#include "core/TreeImages.h"
#include "shell/UserInterfaceView.h"
#include "resource.h"

namespace {

using C = CChannelCfgDlg;

// One value of a channel in the server and the field that shows it on the
// way's first or second tab.
struct PageValue {
    // Ends up as the last part of the test's name through PageValueName, so it has to be unique
    // among the rows and made of letters, digits and underscores only; GoogleTest rejects other
    // names.
    const char* pszName;
    // Used for both channels of a test, the one selected first and the one with the row's
    // properties.
    int nWay;
    Props props;
    // Index into the tab control, from 0. It has to fit the role: the page is looked up by role
    // but must be visible, which it is only when this tab shows it.
    int nTab;
    C::PageRole role;
    UINT nID;
    // The text as the user reads it, not always the raw property: a connection type of "3" reads
    // "Projected", a set check box "checked".
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PageValue; without it a failing row would be printed as raw bytes.
void PrintTo(const PageValue& shown, std::ostream* os)
{
    *os << shown.pszName;
}

class ChannelSelection : public PaneFixture {
protected:
    ChannelSelection() : PaneFixture(Start::ViewPanes) {}

    // Puts the channel's id and the object kind into the document and then updates the views. Both
    // must be set before the update, since the views take what they show from the document; the
    // null sender leaves no view out.
    void Select(long nChannel)
    {
        Doc().m_pCurChannel->SetId(nChannel);
        Doc().m_nCurObjKind = KIND_CHANNEL;
        Doc().UpdateAllViews(nullptr, 0, nullptr);
    }

    // The user picks a tab of the way.
    void ShowTab(int nTab)
    {
        // SetCurSel sends no selection-change notification to the parent, so the pane has to be
        // told to show the page; without the second call the tab would change but the page would
        // not.
        C& pane = *View().m_pChannelCfgDlg;
        pane.m_tabWays.SetCurSel(nTab);
        pane.ShowCurrentPage();
    }
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one that comes with the fixture.
class ChannelPages : public ChannelSelection, public testing::WithParamInterface<PageValue> {
};

// Names each instance after its row instead of its index, as in
// Ways/ChannelPages.<test>/TcpTimeout.
std::string PageValueName(const testing::TestParamInfo<PageValue>& info)
{
    return info.param.pszName;
}

} // namespace

TEST_P(ChannelPages, ThePageShowsTheServersValueAndNothingIsWritten)
{
    const PageValue& shown = GetParam();
    // Another channel first, so that the pane holds other values.
    Select(Channel(shown.nWay));
    long nChannel = Channel(shown.nWay, shown.props);
    // Drops the calls made so far, so that the check for writes at the end covers only the second
    // selection and the change of tab.
    fake.ClearCalls();
    Select(nChannel);
    ShowTab(shown.nTab);
    CChannelWayPage* pPage = View().m_pChannelCfgDlg->GetPage<CChannelWayPage>(shown.role, 0);
    ASSERT_NE(pPage, nullptr);
    // A window counts as visible only if its parents are visible too, so this also proves that the
    // view has brought up the channel pane.
    EXPECT_TRUE(pPage->IsWindowVisible());
    EXPECT_EQ(FieldText(*pPage, shown.nID), shown.text);
    // Filling the fields must not be taken for an edit by the user: selecting a channel and
    // turning to a tab may set no property.
    EXPECT_EQ(Sets(), Writes{});
}

// The channel runs on TCP/IP with way 2, MPI serial, as its backup. The values of backup ways that
// are not chosen, such as the PPI NetLink port 1200, must be loaded as well. Each number differs
// from the others, so a value landing in the wrong member shows up.
TEST_F(ChannelSelection, ThePaneKeepsTheBackupValuesOfEveryWay)
{
    Select(Channel(WAY_TCPIP));
    long nChannel = Channel(WAY_TCPIP, { { "BupCommWay", "2" },
                                         { "BupTmoTCP", "3500" },
                                         { "BupTmoMPISer", "4000" },
                                         { "PPINLOwnAddrBup", "7" },
                                         { "MPINLSlotTimePBBup", "600" },
                                         { "PPINLTCPPortBup", "1200" } });
    fake.ClearCalls();
    Select(nChannel);
    C& pane = *View().m_pChannelCfgDlg;
    EXPECT_EQ(pane.GetCommWay(TRUE), WAY_MPI_SER);
    EXPECT_EQ(pane.m_nBupTmoTCP, 3500);
    EXPECT_EQ(pane.m_nBupTmoMPISer, 4000);
    EXPECT_EQ(pane.m_nPPINLOwnAddrBup, 7);
    EXPECT_EQ(pane.m_nMPINLSlotTimePBBup, 600);
    EXPECT_EQ(pane.m_nPPINLTCPPortBup, 1200);
    EXPECT_EQ(Sets(), Writes{});
}

// The frame opens with room for the largest pane on a 1024 x 768 screen; in
// a smaller frame the view scrolls over the whole of the pane it shows, as
// far as the channel pane's bottom and no further than a shorter pane's.
TEST_F(ChannelSelection, TheViewScrollsOverTheWholeOfThePaneItShows)
{
    CUserInterfaceView& view = View();
    const CWnd* const panes[] = { view.m_pSystemDlg, view.m_pSystemStatsDlg, view.m_pChannelCfgDlg,
                                  view.m_pChannelStatsDlg, view.m_pDeviceCfgDlg, view.m_pDeviceStatsDlg,
                                  view.m_pDataBlockCfgDlg, view.m_pDataBlockStatsDlg };
    CRect client;
    view.GetClientRect(&client);
    // The window rectangle of a hidden pane is valid too, so all eight panes can be measured
    // without selecting an object for each.
    for (const CWnd* pPane : panes) {
        CRect pane;
        pPane->GetWindowRect(&pane);
        EXPECT_GE(client.Width(), pane.Width());
        EXPECT_GE(client.Height(), pane.Height());
    }
    CRect frame;
    Frame().GetWindowRect(&frame);
    EXPECT_LE(frame.Width(), 1024);
    EXPECT_LE(frame.Height(), 768);

    long nChannel = Channel(WAY_MPI_NETLINK);
    long nDevice = Device(nChannel);
    Select(nChannel);
    CRect channelPane;
    view.m_pChannelCfgDlg->GetWindowRect(&channelPane);
    // Takes 100 pixels off the height only; the position 0, 0 is ignored because of SWP_NOMOVE.
    Frame().SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height() - 100, SWP_NOMOVE | SWP_NOZORDER);
    // Without a vertical scroll bar the frame would still be large enough and the scrolling below
    // would prove nothing.
    ASSERT_TRUE(view.GetStyle() & WS_VSCROLL);
    view.SendMessage(WM_VSCROLL, SB_BOTTOM);
    view.GetClientRect(&client);
    // GetWindowRect answers in screen coordinates, so the client area is converted before the two
    // bottoms are compared. Equal bottoms mean that no row is cut off and no empty strip follows
    // the pane.
    view.ClientToScreen(&client);
    view.m_pChannelCfgDlg->GetWindowRect(&channelPane);
    EXPECT_EQ(channelPane.bottom, client.bottom) << "the pane's last row comes into the view";

    // The same steps as Select, for a device: id and kind first, then the update.
    Doc().m_pCurDevice->SetId(nDevice);
    Doc().m_nCurObjKind = KIND_DEVICE;
    Doc().UpdateAllViews(nullptr, 0, nullptr);
    CRect devicePane;
    view.m_pDeviceCfgDlg->GetWindowRect(&devicePane);
    // The scroll range has to shrink with the pane now shown; if it kept the channel pane's
    // height, the user could scroll past the device pane's end.
    EXPECT_EQ(view.GetTotalSize().cy, devicePane.Height());
    // Keeps the check above meaningful: with panes of equal height it would pass even if the range
    // never changed.
    EXPECT_LT(devicePane.Height(), channelPane.Height());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChannelPages,
    testing::Values(
        PageValue{ "TcpTimeout", WAY_TCPIP, { { "TmoTCP", "2500" } }, 0, C::PAGE_TCP, IDC_TCP_TIMEOUT, "2500" },
        PageValue{ "TcpConnType", WAY_TCPIP, { { "ConnTypeTCPNum", "3" } }, 0, C::PAGE_TCP, IDC_TCP_CONN_TYPE,
                   "Projected" },
        PageValue{ "TcpMaxGap", WAY_TCPIP, { { "TCPMaxGap", "25" } }, 0, C::PAGE_TCP, IDC_TCP_MAX_GAP, "25" },
        PageValue{ "PpiTimeout", WAY_MPI_TS, { { "TmoPPI", "1200" } }, 0, C::PAGE_PPI, IDC_PPI_TIMEOUT, "1200" },
        PageValue{ "MpiSerialTimeout", WAY_MPI_SER, { { "TmoMPISer", "4000" } }, 0, C::PAGE_MPISER,
                   IDC_MPISER_TIMEOUT, "4000" },
        PageValue{ "MpiCifUserSlotTime", WAY_MPI_CIF, { { "ProfileMPICifNum", "4" }, { "MPICifSlotTime", "500" } }, 1,
                   C::PAGE_MPICIF2, IDC_MPICIF_SLOT_TIME, "500" },
        PageValue{ "NetLinkAddress", WAY_MPI_NETLINK, { { "MPINLIPAddr", "192.168.4.20" } }, 0, C::PAGE_MPINL1,
                   IDC_NL_IP_ADDR, "192.168.4.20" },
        PageValue{ "NetLinkBusSlotTime", WAY_MPI_NETLINK, { { "MPINLSlotTimeMPI", "500" } }, 1, C::PAGE_MPINL2,
                   IDC_NLBUS_SLOT_TIME, "500" },
        PageValue{ "PcCpAccessPoint", WAY_PCCP, { { "PCCPAccessPoint", "S7ONLINE" } }, 0, C::PAGE_PCCP,
                   IDC_PCCP_ACCESS_POINT, "S7ONLINE --> PC Adapter (MPI)" },
        PageValue{ "S5Timeout", WAY_S5_TCPIP, { { "S5TCPTimeout", "7000" } }, 0, C::PAGE_S5TCP, IDC_S5TCP_TIMEOUT,
                   "7000" },
        PageValue{ "FmsTimeout", WAY_FMS_CIF, { { "TmoFMSCif", "800" } }, 0, C::PAGE_FMSCIF, IDC_FMS_TIMEOUT,
                   "800" },
        PageValue{ "PpiNetLinkPort", WAY_PPI_NETLINK, { { "PPINLTCPPort", "1100" } }, 0, C::PAGE_PPINL1,
                   IDC_NL_TCP_PORT, "1100" },
        PageValue{ "PpiNetLinkOwnAddress", WAY_PPI_NETLINK, { { "PPINLOwnAddr", "7" } }, 1, C::PAGE_PPINL2,
                   IDC_NLBUS_OWN_ADDRESS, "7" },
        PageValue{ "DpCifXTimeout", WAY_DP_CIFX, { { "TmoDPCifX", "900" } }, 0, C::PAGE_DPCIFX, IDC_DPCIFX_TIMEOUT,
                   "900" },
        PageValue{ "DeviceNetCifXBusStartup", WAY_DN_CIFX, { { "BusStartupDNCifX", "1" } }, 0, C::PAGE_DNCIFX,
                   IDC_DNCIFX_BUS_STARTUP, "checked" }),
    PageValueName);
