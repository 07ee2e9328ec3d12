/*
 * Brings one way's page to the front, filled from the document's current channel as the view would
 * do it, and offers the steps that page tests share. ShowWay() comes first; Sent() then reads the
 * calls recorded since.
 */
#include "WayPageFixture.h"
#include "channel/ChannelPaneFill.h"
#include "KeyInput.h"

CChannelWayPage& WayPageFixture::ShowWay(int nWay)
{
    CChannelCfgDlg& p = Pane();
    p.SetCommWay(nWay, FALSE);
    p.ResetToFirstTab();
    p.FillWays(*Doc().m_pCurChannel);
    CChannelWayPage* pPage = ShownPage();
    EXPECT_NE(pPage, nullptr) << "way " << nWay;
    EXPECT_TRUE(SetCalls().empty()) << "the channel's own values are not written back";
    return *pPage;
}

std::string WayPageFixture::Sent() const
{
    std::vector<FakeCall> calls = SetCalls();
    if (calls.empty())
        return "";
    EXPECT_EQ(calls.size(), 1u);
    return calls.back().names[0] + "=" + calls.back().values[0].text;
}

void WayPageFixture::EnterAddress(CWnd& page, UINT nID, DWORD dwAddress, UINT nNextID)
{
    CWnd* pAddress = page.GetDlgItem(nID);
    // The focus may land on one of the control's inner fields.
    ASSERT_TRUE(GiveFocus(pAddress->m_hWnd) || ::IsChild(pAddress->m_hWnd, ::GetFocus()));
    ASSERT_TRUE(FocusIn(page, nID));
    // Zero means blank here; set as an address it would appear as 0.0.0.0.
    if (dwAddress == 0)
        pAddress->SendMessage(IPM_CLEARADDRESS);
    else
        pAddress->SendMessage(IPM_SETADDRESS, 0, dwAddress);
    ::SetFocus(page.GetDlgItem(nNextID)->m_hWnd);
}

bool WayPageFixture::FocusIn(CWnd& page, UINT nID) const
{
    HWND hField = page.GetDlgItem(nID)->m_hWnd;
    HWND hFocus = ::GetFocus();
    return hFocus && (hFocus == hField || ::IsChild(hField, hFocus));
}
