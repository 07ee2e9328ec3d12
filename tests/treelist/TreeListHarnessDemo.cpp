// The harness dialog with an edit in progress, to look at:
// scripts/treelist-demo.sh FILE.png treelist_harness_demo shows it.
#include "TreeListHarnessDlg.h"
#include "TreeListHarnessIds.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    CWinApp app;
    CTreeListHarnessDlg dlg(TRUE);
    if (!dlg.Create(IDD_TREELIST_HARNESS))
        return 1;
    dlg.SetWindowPos(nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg.ShowWindow(SW_SHOW);
    HTREEITEM motor = dlg.FindSymbol("Motor");
    dlg.m_tree.SetItemStateMask(motor, 0x2000, 0xF000);
    dlg.m_tree.SendMessage(TLM_SELECTCELL, 1, reinterpret_cast<LPARAM>(motor));
    if (HWND editor = reinterpret_cast<HWND>(dlg.m_tree.SendMessage(TVM_GETEDITCONTROL)))
        ::SendMessageA(editor, EM_SETSEL, 4, 9);
    return app.Run();
}
