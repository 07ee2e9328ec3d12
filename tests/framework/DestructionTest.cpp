// The end of window objects: an object that deletes itself when its window
// goes is not touched after that, and deleting a pane whose window still
// stands runs none of its handlers on members that are gone already.
#include "Afx.h"
#include "KeyInput.h"
#include "TestResources.h"
#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The probe lives in this memory; its delete poisons it with the handle its
// window had, so that a read of m_hWnd through the dead object would find
// that window and act on it.
alignas(std::max_align_t) unsigned char g_probeMemory[1024];
HWND g_hPoison;

class CSelfDeletingWnd : public CWnd {
public:
    static void* operator new(size_t nSize)
    {
        EXPECT_LE(nSize, sizeof(g_probeMemory));
        return g_probeMemory;
    }
    static void operator delete(void* p, size_t nSize)
    {
        for (size_t offset = 0; offset + sizeof(HWND) <= nSize; offset += sizeof(HWND))
            memcpy(static_cast<unsigned char*>(p) + offset, &g_hPoison, sizeof(HWND));
    }

protected:
    afx_msg void OnDestroy()
    {
        g_hPoison = m_hWnd;
        CWnd::OnDestroy();
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// A member that tells, outside the object, whether it still stands.
struct Canary {
    bool* pAlive;
    explicit Canary(bool* pFlag) : pAlive(pFlag) { *pAlive = true; }
    ~Canary() { *pAlive = false; }
};

bool g_bCanaryAlive;

// A pane whose field's kill-focus handler reads a member declared after the
// field, which C++ destroys before the field.
class CFieldPane : public CDialog {
public:
    explicit CFieldPane(std::vector<std::string>& log)
        : CDialog(IDD_PANE_PLAIN), m_canary(&g_bCanaryAlive), m_log(log)
    {
    }

    CEdit m_field;
    Canary m_canary;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_FIELD_FIRST, m_field); }
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnKillFocusField()
    {
        m_log.push_back(*m_canary.pAlive ? "kill-focus" : "kill-focus on a dead pane");
    }
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string>& m_log;
};

BEGIN_MESSAGE_MAP(CFieldPane, CDialog)
    ON_EN_KILLFOCUS(IDC_FIELD_FIRST, OnKillFocusField)
END_MESSAGE_MAP()

} // namespace

TEST(Destruction, AWindowThatDeletesItselfIsNotTouchedAfterItsEnd)
{
    CSelfDeletingWnd* pWnd = new CSelfDeletingWnd;
    ASSERT_TRUE(pWnd->CreateEx(0, AfxRegisterWndClass(0), "probe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                               nullptr));
    HWND hWnd = pWnd->m_hWnd;
    EXPECT_TRUE(pWnd->DestroyWindow());
    EXPECT_FALSE(IsWindow(hWnd));
    ASSERT_EQ(g_hPoison, hWnd);
    for (size_t offset = 0; offset + sizeof(HWND) <= sizeof(CSelfDeletingWnd); offset += sizeof(HWND)) {
        HWND hSlot = nullptr;
        memcpy(&hSlot, g_probeMemory + offset, sizeof(HWND));
        EXPECT_EQ(hSlot, hWnd) << "the dead object was written at offset " << offset;
    }
}

TEST(Destruction, DeletingAPaneWithAFocusedFieldRunsNoHandlerOnGoneMembers)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                              nullptr, nullptr));
    std::vector<std::string> log;
    CFieldPane* pPane = new CFieldPane(log);
    ASSERT_TRUE(pPane->Create(IDD_PANE_PLAIN, &host));
    pPane->ShowWindow(SW_SHOW);
    HWND hPane = pPane->m_hWnd;

    // The handler runs while the pane stands.
    ASSERT_TRUE(GiveFocus(pPane->m_field.m_hWnd));
    ASSERT_TRUE(GiveFocus(pPane->GetDlgItem(IDC_FIELD_SECOND)->m_hWnd));
    EXPECT_EQ(log, std::vector<std::string>{ "kill-focus" });

    ASSERT_TRUE(GiveFocus(pPane->m_field.m_hWnd));
    delete pPane;
    EXPECT_FALSE(IsWindow(hPane));
    for (const std::string& entry : log)
        EXPECT_EQ(entry, "kill-focus");
}
