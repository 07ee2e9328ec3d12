// The channel pane on screen, filled from a channel of the driver server in
// this process, for a look at its fields, tabs and pages. Not a test:
// scripts/channel-pane-demo.sh runs it and takes a picture. Arguments: the
// communication-way code of the channel (default 4) and the tab to bring to
// the front (default 0).
#include <stdio.h>
#include <string>
#include <vector>
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "channel/ChannelPaneFill.h"
#include "FakeDriverServer.h"
#include "RecordingBrowser.h"
#include "core/UserInterfaceDoc.h"

namespace {

class CDemoApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        int nWay = 4;
        int nTab = 0;
        if (m_lpCmdLine && *m_lpCmdLine)
            sscanf(m_lpCmdLine, "%d %d", &nWay, &nTab);

        // The channel object loads only with a tree maintainer in place.
        g_pDriverBrowser = &m_browser;
        m_pDoc = new CUserInterfaceDoc;
        m_pDoc->m_pDriver = m_fake.Server();
        m_pDoc->m_pDriver->AddRef();
        std::vector<DrvResult> codes;
        long nId = 0;
        // The MPI/PB CIF bus parameters are editable for the profile "User".
        m_fake.Core().AddChannel({ "Name", "Description", "CommWay", "ProfileMPICifNum" },
                                 { PropValue::MakeText("Line3"), PropValue::MakeText("Press shop, hall B"),
                                   PropValue::MakeText(std::to_string(nWay)), PropValue::MakeText("4") },
                                 codes, nId);
        m_pDoc->m_pCurChannel->SetId(nId);

        m_host.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                               reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                        "Channel pane", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 20, 20, 500, 520,
                        nullptr, nullptr);
        m_pMainWnd = &m_host;
        m_pPane = new CChannelCfgDlg(&m_host);
        m_pPane->m_pDoc = m_pDoc;
        m_pPane->Create(CChannelCfgDlg::IDD, &m_host);
        m_pDoc->m_bLocalEdit = 0;
        m_pPane->RefreshFromChannel();
        m_pPane->SetCommWay(nWay, FALSE);
        m_pPane->FillWays(*m_pDoc->m_pCurChannel);
        m_pPane->ResetToFirstTab();
        m_pPane->UpdateData(FALSE);
        CRect rcPane;
        m_pPane->GetWindowRect(&rcPane);
        CRect rcHost(0, 0, rcPane.Width(), rcPane.Height());
        ::AdjustWindowRect(&rcHost, m_host.GetStyle(), FALSE);
        m_host.SetWindowPos(nullptr, 0, 0, rcHost.Width(), rcHost.Height(), SWP_NOMOVE | SWP_NOZORDER);
        m_pPane->ShowWindow(SW_SHOW);
        if (nTab != 0) {
            m_pPane->m_tabWays.SetCurSel(nTab);
            m_pPane->ShowCurrentPage();
        }
        return TRUE;
    }

    int ExitInstance() override
    {
        delete m_pPane;
        delete m_pDoc;
        g_pDriverBrowser = nullptr;
        return CWinApp::ExitInstance();
    }

private:
    FakeDriverServer m_fake;
    RecordingBrowser m_browser;
    CUserInterfaceDoc* m_pDoc = nullptr;
    CWnd m_host;
    CChannelCfgDlg* m_pPane = nullptr;
};

CDemoApp theApp;

}
