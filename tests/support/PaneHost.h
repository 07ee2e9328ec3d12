// A pane of the program (any class with the panes' shape: a constructor
// taking the parent, IDD, m_pDoc) hosted as its owners host it: on a window
// of its own, created hidden from the program's own dialog template as a
// child, with the document stored before the window is made, then shown.
// The host destroys the pane's window before it deletes the pane object, as
// every owner must. A test program that uses it calls
// ostrel_use_program_resources.
//
//   PaneHost<CDeviceCfgDlg> host(&Doc());        // the fixture's document, or null
//   CDeviceCfgDlg& pane = host.Pane();
//   ASSERT_TRUE(GiveFocus(pane.GetDlgItem(IDC_DEVICE_NAME)->m_hWnd));
//   TypeText("Press3");
//   TypeKey(VK_TAB);
#pragma once
#include <gtest/gtest.h>
#include "Afx.h"

class CUserInterfaceDoc;

template <class TPane>
class PaneHost {
public:
    explicit PaneHost(CUserInterfaceDoc* pDoc)
    {
        EXPECT_TRUE(m_host.CreateEx(WS_EX_CONTROLPARENT, AfxRegisterWndClass(0, nullptr,
                                                                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                    "Pane host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
        m_pPane = new TPane(&m_host);
        m_pPane->m_pDoc = pDoc;
        EXPECT_TRUE(m_pPane->Create(TPane::IDD, &m_host)) << "template " << TPane::IDD;
        if (!m_pPane->m_hWnd)
            return;
        // The host's client area fits the pane.
        CRect pane, client, window;
        m_pPane->GetWindowRect(&pane);
        m_host.GetClientRect(&client);
        m_host.GetWindowRect(&window);
        m_host.SetWindowPos(nullptr, 0, 0, window.Width() - client.Width() + pane.Width(),
                            window.Height() - client.Height() + pane.Height(), SWP_NOMOVE | SWP_NOZORDER);
        m_pPane->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_pPane->ShowWindow(SW_SHOW);
        m_host.SetForegroundWindow();
    }

    ~PaneHost()
    {
        if (m_pPane->m_hWnd)
            m_pPane->DestroyWindow();
        delete m_pPane;
        m_host.DestroyWindow();
    }

    PaneHost(const PaneHost&) = delete;
    PaneHost& operator=(const PaneHost&) = delete;

    TPane& Pane() const { return *m_pPane; }
    CWnd& Host() { return m_host; }

private:
    CWnd m_host;
    TPane* m_pPane = nullptr;
};
