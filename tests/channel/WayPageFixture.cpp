#include "WayPageFixture.h"
#include "KeyInput.h"

CChannelWayPage& WayPageFixture::ShowWay(int nWay)
{
    CChannelCfgDlg& p = Pane();
    p.SetCommWay(nWay, FALSE);
    p.ResetToFirstTab();
    // The refresh from the channel told the NetLink pages; the view pushes
    // the other ways' values.
    switch (nWay) {
    case 4:
        p.SetTmoTCP(p.m_nTmoTCP, FALSE);
        p.SetConnTypeTCPNum(p.m_nConnTypeTCPNum, FALSE);
        p.SetTCPMaxGap(p.m_nTCPMaxGap);
        p.SetTCPOptimizedNum(p.m_bTCPOptimizedNum);
        break;
    case 6:
        p.SetPCCPProtocolNum(p.m_nPCCPProtocolNum, FALSE);
        p.SetPCCPAccessPoint(p.m_strPCCPAccessPoint, FALSE);
        p.SetPCCPTimeout(p.m_nPCCPTimeout, FALSE);
        p.SetPCCPConnTypeNum(p.m_nPCCPConnTypeNum, FALSE);
        break;
    case 7:
        p.SetS5TCPTimeout(p.m_nS5TCPTimeout, FALSE);
        break;
    case 8:
        p.SetBoardFMSCif(p.m_nBoardFMSCif, FALSE);
        p.SetTmoFMSCif(p.m_nTmoFMSCif, FALSE);
        break;
    case 10:
        p.SetBoardDPCifX(p.m_nBoardDPCifX, FALSE);
        p.SetTmoDPCifX(p.m_nTmoDPCifX, FALSE);
        p.SetBusStartupDPCifX(p.m_nBusStartupDPCifX, FALSE);
        break;
    case 11:
    case 12:
    case 15:
        p.SetBoardPNCifX(p.m_nBoardPNCifX, FALSE);
        p.SetTmoPNCifX(p.m_nTmoPNCifX, FALSE);
        p.SetBusStartupPNCifX(p.m_nBusStartupPNCifX, FALSE);
        break;
    case 13:
        p.SetBoardCCCifX(p.m_nBoardCCCifX, FALSE);
        p.SetTmoCCCifX(p.m_nTmoCCCifX, FALSE);
        p.SetBusStartupCCCifX(p.m_nBusStartupCCCifX, FALSE);
        break;
    case 14:
        p.SetBoardDNCifX(p.m_nBoardDNCifX, FALSE);
        p.SetTmoDNCifX(p.m_nTmoDNCifX, FALSE);
        p.SetBusStartupDNCifX(p.m_nBusStartupDNCifX, FALSE);
        break;
    }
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
    ASSERT_TRUE(GiveFocus(pAddress->m_hWnd) || ::IsChild(pAddress->m_hWnd, ::GetFocus()));
    ASSERT_TRUE(FocusIn(page, nID));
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
