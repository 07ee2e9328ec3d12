// A program built on the framework with no entry of its own: the
// framework's WinMain drives its application object. It opens a main
// window, closes it, and ends with 7 when it was given the argument
// "probe-arg" (else 1).
#include "Afx.h"
#include <string.h>

class CProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        if (!AfxOleInit())
            return FALSE;
        CWnd* pMainWnd = new CWnd;
        if (!pMainWnd->CreateEx(0, AfxRegisterWndClass(0), "probe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                nullptr))
            return FALSE;
        m_pMainWnd = pMainWnd;
        m_pMainWnd->PostMessage(WM_CLOSE);
        return TRUE;
    }

    int ExitInstance() override
    {
        bool bArgument = m_lpCmdLine && strcmp(m_lpCmdLine, "probe-arg") == 0;
        return CWinApp::ExitInstance() + (bArgument ? 7 : 1);
    }
};

CProbeApp theApp;
