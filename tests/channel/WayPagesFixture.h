// The channel pane of the test fixture with the pages of one way in front,
// filled through the pane's setters as the form view fills them, and the
// driver error texts these pages show.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ChannelFixture.h"
#include "FieldText.h"
#include "KeyInput.h"
#include "WayPagesFill.h"

#define TEXT_PPI_BAUD_RATE "The PPI baud rate must be 9600 or 19200."
#define TEXT_TIMEOUT_RANGE "The timeout must lie between %d and %d ms."
#define TEXT_OWN_ADDRESS_RANGE "The own station address must lie between %d and %d."
#define TEXT_BAUD_RATE "The bus baud rate is not supported."
#define TEXT_HIGHEST_STATION "The highest station address must be 15, 31, 63 or 126."
#define TEXT_ONLY_MASTER "The single master setting must be 0 (off) or 1 (on)."
#define TEXT_MIN_BAUD_RATE "The minimum baud rate of the serial port is not supported."
#define TEXT_MAX_BAUD_RATE "The maximum baud rate of the serial port is not supported."
#define TEXT_SLOT_TIME_RANGE "The slot time must lie between %d and %d bit times."
#define TEXT_STATION_DELAY_MIN_RANGE "The minimum station delay must lie between %d and %d bit times."
#define TEXT_STATION_DELAY_MAX_RANGE "The maximum station delay must lie between %d and %d bit times."
#define TEXT_QUIET_TIME_RANGE "The quiet time must lie between %d and %d bit times."
#define TEXT_SETUP_TIME_RANGE "The setup time must lie between %d and %d bit times."
#define TEXT_ROTATION_TIME_RANGE "The target rotation time must lie between %d and %d bit times."
#define TEXT_RETRIES_RANGE "The number of retries must lie between %d and %d."
#define TEXT_MPICIF_CONN_TYPE "The MPI/CIF connection type must be PG (0), OP (1) or Other (2)."
#define TEXT_MPICIF_PROFILE "The bus profile must be MPI (0), DP (1), FMS (3) or User (4)."

// The name a row of a table of cases gives its test.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.pszName;
}

class WayPagesTest : public ChannelPaneTest {
protected:
    explicit WayPagesTest(Share share = Share::PerTest) : ChannelPaneTest(Start::FrameOnly, share) {}

    using Strings = std::vector<std::string>;

    // The pages of the way's code on the tabs, the tab's page in front, as
    // the user brings it there. The pages show the channel's values.
    void ShowWay(int nWay, int nTab = 0)
    {
        CChannelCfgDlg& pane = Pane();
        pane.SetCommWay(nWay, FALSE);
        PushSerialAndBusValues(pane);
        pane.ResetToFirstTab();
        pane.UpdateData(FALSE);
        SelectTab(nTab);
        fake.ClearCalls();
    }

    // The user clicks the tab, which takes the focus from the field left.
    void SelectTab(int nTab)
    {
        ASSERT_TRUE(GiveFocus(Pane().m_tabWays.m_hWnd));
        Pane().m_tabWays.SetCurSel(nTab);
        NMHDR notice = { Pane().m_tabWays.m_hWnd, IDC_WAY_TABS, static_cast<UINT>(TCN_SELCHANGE) };
        Pane().SendMessage(WM_NOTIFY, IDC_WAY_TABS, reinterpret_cast<LPARAM>(&notice));
    }

    template <class TPage>
    TPage& PageOf(CChannelCfgDlg::PageRole role)
    {
        return *Pane().GetPage<TPage>(role, 0);
    }

    // "Key=value" of each SetProperty call since the way was shown.
    Strings Sent() const
    {
        Strings sent;
        for (const FakeCall& call : SetCalls())
            sent.push_back(call.names[0] + "=" + call.values[0].text);
        return sent;
    }

    // The field or, of a drop-down list, its edit has the focus.
    testing::AssertionResult Focused(CWnd& page, UINT nID)
    {
        HWND hField = page.GetDlgItem(nID)->m_hWnd;
        if (::IsChild(hField, ::GetFocus()))
            return testing::AssertionSuccess();
        return HasFocus(hField);
    }
};
