// The README's pictures, taken from the running program on a configuration
// it opens: the main window with the tree and a channel pane, a channel's
// way page with the longest labels (the NetLink bus parameters), statistics
// mode, the data monitor, the setup sheet and the templates dialog. Saves them as BMP files into
// the folder given as the argument and writes "done" into its file
// "result.txt" only when every window showed; a window that did not show is
// named there instead, and the screen at that moment saved as "failure.bmp".
// Run by scripts/readme-pictures.sh.
#include <windows.h>
#include <commctrl.h>
#include <cstdio>
#include <fstream>
#include <string>
#include "ProgramSession.h"
#include "ScreenShot.h"
#include "resource.h"

namespace {

const UINT kFileOpen = 0xE101;

// The configuration of the pictures, in the server's file form.
const char kConfiguration[] =
    "KVBCONFIG 1\n"
    "DRIVER 0\n"
    "CHANNEL 1 0\nName=LineNorth\nDescription=Press hall\n"
    "DEVICE 2 1\nName=Press1\nDescription=Main press\n"
    "DATABLOCK 3 2\nName=Coils\nDescription=Coil states\n"
    "DATABLOCK 4 2\nName=Temps\nDescription=Temperatures\n"
    "DEVICE 5 1\nName=Press2\nDescription=Spare press\n"
    "DATABLOCK 6 5\nName=Counts\nDescription=Part counters\n"
    "CHANNEL 7 0\nName=LineSouth\nDescription=Oven hall\nCommWay=5\n"
    "DEVICE 8 7\nName=Oven1\nDescription=Tunnel oven\n"
    "DATABLOCK 9 8\nName=Heat\nDescription=Zone heat\n"
    "END 10\n";

class Pictures {
public:
    explicit Pictures(const std::string& folder) : m_folder(folder) {}

    // Every picture, in order; the first window that does not show ends it.
    std::string Take()
    {
        std::string file = m_folder + "\\pictures.KVB";
        std::ofstream(file, std::ios::binary) << kConfiguration;
        if (!m_session.StartProgram())
            return "the main window";
        OutsideUser& user = m_session.User();
        user.Command(m_session.Frame(), kFileOpen);
        if (!m_session.AnswerFileDialog("Open", file) || !m_session.WaitForOpenedTree() ||
            !WaitUntil([&] { return m_session.Item({ "LineSouth", "Oven1", "Heat" }) != nullptr; }, user.Patience()))
            return "the opened configuration";

        for (const char* channel : { "LineSouth", "LineNorth" }) {
            if (!Expand({ channel }))
                return std::string("the channel ") + channel;
        }
        if (!Expand({ "LineNorth", "Press1" }) || !m_session.Select({ "LineNorth" }) ||
            !user.WaitForText(m_session.Field(IDC_CHANNEL_NAME), "LineNorth") || !Shot(m_session.Frame(), "main"))
            return "the channel pane";

        if (!m_session.Select({ "LineSouth" }) || !user.WaitForText(m_session.Field(IDC_CHANNEL_NAME), "LineSouth") ||
            !user.ClickTab(m_session.Field(IDC_WAY_TABS), 1) || !m_session.Field(IDC_NLBUS_OWN_ADDRESS) ||
            !Shot(m_session.Frame(), "way-page"))
            return "the NetLink bus page";

        if (!m_session.Select({ "LineNorth", "Press1", "Coils" }))
            return "the data block";
        user.Command(m_session.Frame(), ID_START);
        user.Command(m_session.Frame(), ID_STATS_MODE);
        HWND hRequested = m_session.Field(IDC_DBSTATS_REQUESTED);
        if (!hRequested || !WaitUntil([&] { return std::atol(WindowText(hRequested).c_str()) >= 2; }, user.Patience()) ||
            !Shot(m_session.Frame(), "statistics"))
            return "the data-block statistics";
        user.Command(m_session.Frame(), ID_CONFIG_MODE);

        if (!m_session.Select({ "LineNorth", "Press1" }))
            return "the device";
        HWND hMonitorButton = m_session.Field(IDC_DEV_DATA_MONITOR);
        if (!hMonitorButton)
            return "the device pane's Data Monitor button";
        user.Click(hMonitorButton);
        HWND hMonitor = m_session.WaitForDialog("Data Monitor");
        if (!hMonitor)
            return "the data monitor";
        // Two variables of the running driver, with their values.
        for (const char* address : { "DB0.DBW0", "DB0.DBX1.0" }) {
            if (!m_session.WatchVariable(hMonitor, address))
                return std::string("the watched variable ") + address;
        }
        HWND hMonitorTree = OutsideUser::FindControl(hMonitor, IDC_MONITOR_TREE);
        if (!WaitUntil([&] {
                return !user.TreeCellText(hMonitorTree, m_session.WatchRow(hMonitor, "DB0.DBX1.0"), 1).empty();
            }, user.Patience()) ||
            !Shot(hMonitor, "monitor"))
            return "the data monitor's values";
        // Exit asks to keep the changed watch list: it is not kept.
        user.Click(GetDlgItem(hMonitor, IDC_MONITOR_EXIT));
        HWND hKeep = m_session.WaitForBox("Variable Table has been changed!");
        if (!hKeep)
            return "the data monitor's question";
        user.Click(GetDlgItem(hKeep, IDNO));
        if (!user.WaitUntilGone([hMonitor](HWND hWnd) { return hWnd == hMonitor; }))
            return "the data monitor's end";

        user.Command(m_session.Frame(), ID_SETUP);
        HWND hSheet = m_session.WaitForDialog("Ostrel");
        if (!hSheet || !user.WaitForControl(hSheet, IDC_REFRESH_RATE) || !Shot(hSheet, "setup"))
            return "the setup sheet";
        user.Click(GetDlgItem(hSheet, IDCANCEL));
        if (!user.WaitUntilGone([hSheet](HWND hWnd) { return hWnd == hSheet; }))
            return "the setup sheet's end";

        user.Command(m_session.Frame(), ID_TEMPLATES);
        HWND hTemplates = m_session.WaitForDialog("Templates");
        if (!hTemplates || !user.WaitForControl(hTemplates, IDC_CHANNEL_NAME) || !Shot(hTemplates, "templates"))
            return "the templates dialog";
        user.Click(GetDlgItem(hTemplates, IDCANCEL));
        if (!user.WaitUntilGone([hTemplates](HWND hWnd) { return hWnd == hTemplates; }))
            return "the templates dialog's end";

        // The data-block pane has sent the block's data type, which the
        // server counts as a change: the program asks to save it.
        PostMessageA(m_session.Frame(), WM_CLOSE, 0, 0);
        HWND hQuestion = m_session.WaitForBox("Save changes?");
        if (!hQuestion)
            return "the save question";
        user.Click(GetDlgItem(hQuestion, IDNO));
        if (!m_session.Program().WaitForExit(user.Patience()))
            return "the program's end";
        return std::string();
    }

private:
    bool Expand(const std::vector<std::string>& path)
    {
        HTREEITEM hItem = m_session.Item(path);
        if (!hItem)
            return false;
        // An item opened on the way to another is open already.
        if (m_session.User().TreeItemState(m_session.Tree(), hItem) & TVIS_EXPANDED)
            return true;
        PostMessageA(m_session.Tree(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(hItem));
        // The expansion refills the item from the server and selects it.
        return WaitUntil([&] {
            HTREEITEM hNow = m_session.Item(path);
            return hNow && m_session.User().TreeSelection(m_session.Tree()) == hNow &&
                   (m_session.User().TreeItemState(m_session.Tree(), hNow) & TVIS_EXPANDED);
        }, m_session.User().Patience());
    }

    bool Shot(HWND hWnd, const char* name)
    {
        return SaveSteadyWindowShot(hWnd, m_folder + "\\" + name + ".bmp", m_session.User().Patience());
    }

    std::string m_folder;
    ProgramSession m_session;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: readme_pictures FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    ProgramSession::ForgetRefreshRate();
    std::string missing = "the server's registration";
    if (ProgramSession::RegisterServer()) {
        Pictures pictures(folder);
        missing = pictures.Take();
        // The screen as it was, while the program still runs.
        if (!missing.empty())
            SaveScreenShot(folder + "\\failure.bmp");
    }
    std::ofstream(folder + "\\result.txt") << (missing.empty() ? "done" : "did not show: " + missing) << "\n";
    return missing.empty() ? 0 : 1;
}
