// The test frame on screen: three toolbars, the status bar and the docked
// side bar around the form view, for a look at bars, grippers, rows and
// panes. Not a test: run it on the test display and take a picture. With
// the argument "moved" the main toolbar docks at the left and the side bar
// and the configuration toolbar float.
#include "DocViewResources.h"
#include "TestDocView.h"
#include <string.h>

class CDemoApp : public CTestApp {
public:
    BOOL InitInstance() override
    {
        AddTestTemplate();
        CCommandLineInfo cmdInfo;
        if (!ProcessShellCommand(cmdInfo))
            return FALSE;
        CTestFrame* pFrame = static_cast<CTestFrame*>(m_pMainWnd);
        static_cast<CScrollView*>(pFrame->GetActiveView())->ResizeParentToFit(FALSE);
        pFrame->CenterWindow();
        for (const char* item : { "Channel 1", "  Device A", "    Data block 1", "    Data block 2", "Channel 2" })
            pFrame->m_wndSideBar.SendDlgItemMessage(IDC_SIDEBAR_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        if (m_lpCmdLine && strstr(m_lpCmdLine, "moved")) {
            CRect rect;
            pFrame->GetWindowRect(&rect);
            pFrame->DockControlBar(&pFrame->m_wndToolBar, AFX_IDW_DOCKBAR_LEFT);
            pFrame->FloatControlBar(&pFrame->m_wndSideBar, CPoint(rect.right + 10, rect.top));
            pFrame->FloatControlBar(&pFrame->m_wndConfigBar, CPoint(rect.left, rect.bottom + 10));
        }
        return TRUE;
    }
};

CDemoApp theApp;
