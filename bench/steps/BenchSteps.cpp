// The steps a user takes with the program on the configuration of 8
// channels x 16 devices x 32 data blocks, each from the user's act to what
// it shows, painted:
//   startup         starting KVBRUWQ.EXE with "/L" until its window takes
//                   input, the collapsed root shown;
//   expand_root     the "+" key on the selected root: its channels;
//   expand_channel  the "+" key on the first channel: its devices;
//   click_device    the first device selected (the Down key, which selects
//                   as a click does): its pane;
//   refresh         F5 in the tree with the root and the first channel open;
//   reload          the server watch's reload after another client added
//                   a device to the last (closed) channel, from the
//                   watch's first call;
//   open            File Open of the same file from the recent-file list:
//                   the root and its channels.
// A step ends when the program's message loop has taken a message posted
// right after the step's input (the tree's scroll time, read back) and its
// windows are painted. The server runs in this process (the stand-in's own
// classes, registered as the running class object), so that every call
// crosses the process boundary and is counted here.
//
// The floor of a step is the calls it needs for what it shows, counted from
// the configuration (kFloorCalls), times one GetProperty of one name against
// RARIRU.EXE; start-up adds the start of a process that shows a window with
// a tree of one item (this program with "/floor"), Open the server's own
// time to open the file. Program and floor are measured round by round, so
// that the machine's load weighs on both alike; each line gives the medians
// and the most calls a round made. Run by `bash scripts/bench.sh steps`.
#include <windows.h>
#include <commctrl.h>
#include <oleauto.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "AfxRes.h"
#include "ProgramRun.h"
#include "PropValue.h"
#include "ServerClassFactory.h"
#include "TestPaths.h"
#include "TestProcess.h"

namespace {

const DWORD kPatience = 60000;
const int kRounds = 5;
const int kPropertyReads = 300;
const int kOpenCalls = 1;
// The scroll times the watcher sets (the tree keeps at most 100): the one
// posted marks the step's end.
const WPARAM kPolled = 61, kPosted = 62;

enum StepId { STARTUP, OPEN, EXPAND_ROOT, EXPAND_CHANNEL, REFRESH, RELOAD, CLICK_DEVICE, STEP_COUNT };

// What each step needs to read to show what it shows.
const int kShownChannels = kChannels;   // the root's level
const int kShownDevices = kDevices;     // the first channel's level
const int kRootPane = 2;                // the driver's properties, its service state
const struct {
    const char* name;
    int floorCalls;
} kSteps[STEP_COUNT] = {
    // The root's "+" (the channel list), the running state on the bar, the
    // file in the title, the root's pane (the driver's own properties and
    // whether it runs as a service).
    { "startup", 1 + 1 + 1 + kRootPane },
    // The open, the question whether to save first (the saved state), the
    // channel list and one read per channel (its state and whether it has
    // devices), the file in the title, the running state, the change count
    // the open leaves (so that the watch does not reload it), the root's
    // pane.
    { "open", 1 + 1 + (1 + kShownChannels) + 1 + 1 + 1 + kRootPane },
    // The channel list and one read per channel.
    { "expand_root", 1 + kShownChannels },
    // The device list and one read per device.
    { "expand_channel", 1 + kShownDevices },
    // The running state, both open levels again, the root's pane.
    { "refresh", 1 + (1 + kShownChannels) + (1 + kShownDevices) + kRootPane },
    // The watch's three state reads (running, locked, change count), both
    // open levels again, the root's pane.
    { "reload", 3 + (1 + kShownChannels) + (1 + kShownDevices) + kRootPane },
    // The device's properties, its pane's own state reads.
    { "click_device", 1 + 1 },
};

struct Measured {
    std::vector<double> ms, floorMs;
    long maxCalls = 0;
    std::vector<LONG> byMethod = std::vector<LONG>(static_cast<int>(DriverMethod::Count));
};

// This program with "/floor": a window with a tree of one item, until it is
// closed.
int FloorWindow()
{
    InitCommonControls();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = [](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DESTROY)
            PostQuitMessage(0);
        return DefWindowProcA(hWnd, message, wParam, lParam);
    };
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "BenchFloor";
    RegisterClassA(&wc);
    HWND hFrame = CreateWindowA("BenchFloor", "Configurator floor", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                nullptr, wc.hInstance, nullptr);
    HWND hTree = CreateWindowA(WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, 0, 0, 200, 560, hFrame,
                               reinterpret_cast<HMENU>(1000), wc.hInstance, nullptr);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPSTR>("KVB");
    SendMessageA(hTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
    ShowWindow(hFrame, SW_SHOW);
    UpdateWindow(hFrame);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

// Waits until the window's message loop has taken a message posted now,
// then paints the frame's windows; false on time-out.
bool Settle(HWND hFrame, HWND hTree)
{
    PostMessageA(hTree, TVM_SETSCROLLTIME, kPosted, 0);
    DWORD dwStart = GetTickCount();
    for (;;) {
        DWORD_PTR previous = 0;
        if (SendMessageTimeoutA(hTree, TVM_SETSCROLLTIME, kPolled, 0, SMTO_NORMAL, kPatience, &previous) &&
            previous == kPosted)
            break;
        if (GetTickCount() - dwStart > kPatience)
            return false;
        Sleep(1);
    }
    RedrawWindow(hFrame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return true;
}

// The frame and tree of the process once its tree holds an item; false on
// time-out.
bool AwaitWindow(DWORD pid, HWND& hFrame, HWND& hTree)
{
    DWORD dwStart = GetTickCount();
    hFrame = hTree = nullptr;
    while (GetTickCount() - dwStart < kPatience) {
        if (!hFrame)
            hFrame = FindProgramFrame(pid);
        if (hFrame && !hTree)
            hTree = FindConfigTree(hFrame);
        if (TreeItemCount(hTree) > 0)
            return true;
        Sleep(2);
    }
    return false;
}

// Milliseconds from starting the floor window to its taking input, painted.
double FloorStartMs()
{
    double start = Seconds();
    TestProcess floor = TestProcess::Start(BinPath("bench_steps.exe"), "/floor");
    HWND hFrame = nullptr, hTree = nullptr;
    if (!floor.Running() || !AwaitWindow(floor.Id(), hFrame, hTree) || !Settle(hFrame, hTree))
        return -1;
    double ms = (Seconds() - start) * 1e3;
    PostMessageA(hFrame, WM_CLOSE, 0, 0);
    floor.WaitForExit(30000);
    return ms;
}

// One run of the program through every step, on a watcher thread while the
// main thread serves the program's calls.
struct Session {
    CCountingServer* pServer = nullptr;
    CDriverServerCore* pCore = nullptr;
    std::string file;
    DWORD pid = 0;
    double start = 0;
    HANDLE hDone = nullptr;
    long nChanged = 0;  // the channel another client adds a device to
    int nRound = 0;
    int nLast = STARTUP;  // the last step measured
    bool ok = false;
    double ms[STEP_COUNT] = {};
    LONG calls[STEP_COUNT] = {};
    std::vector<LONG> byMethod[STEP_COUNT];
};

LONG MethodCount(CCountingServer& server, DriverMethod method)
{
    return InterlockedCompareExchange(&server.m_byMethod[static_cast<int>(method)], 0, 0);
}

// Waits for the server watch's next tick and until the program has done
// it: the next step has the time up to the tick after.
bool AfterTick(Session& s, HWND hFrame, HWND hTree)
{
    LONG nCounts = MethodCount(*s.pServer, DriverMethod::GetConfigChangeCount);
    DWORD dwStart = GetTickCount();
    while (MethodCount(*s.pServer, DriverMethod::GetConfigChangeCount) == nCounts) {
        if (GetTickCount() - dwStart > kPatience)
            return false;
        Sleep(1);
    }
    return Settle(hFrame, hTree);
}

// The step from the user's input, sent by `act`, to the program settled.
bool Measure(Session& s, StepId step, HWND hFrame, HWND hTree, const std::function<void()>& act)
{
    if (!AfterTick(s, hFrame, hTree))
        return false;
    std::vector<LONG> before(s.pServer->m_byMethod, s.pServer->m_byMethod + static_cast<int>(DriverMethod::Count));
    LONG nCalls = s.pServer->Calls();
    double start = Seconds();
    act();
    if (!Settle(hFrame, hTree))
        return false;
    s.ms[step] = (Seconds() - start) * 1e3;
    s.nLast = step;
    s.calls[step] = s.pServer->Calls() - nCalls;
    s.byMethod[step].resize(before.size());
    for (size_t m = 0; m < before.size(); ++m)
        s.byMethod[step][m] = s.pServer->m_byMethod[m] - before[m];
    return true;
}

void PostKey(HWND hWnd, UINT vk)
{
    PostMessageA(hWnd, WM_KEYDOWN, vk, 1);
    PostMessageA(hWnd, WM_KEYUP, vk, 0xC0000001);
}

// The focus into the program's tree, as a click into it would put it.
void FocusTree(HWND hTree)
{
    DWORD tid = GetWindowThreadProcessId(hTree, nullptr);
    AttachThreadInput(GetCurrentThreadId(), tid, TRUE);
    SetForegroundWindow(GetAncestor(hTree, GA_ROOT));
    SetFocus(hTree);
    AttachThreadInput(GetCurrentThreadId(), tid, FALSE);
}

DWORD WINAPI DriveSession(void* parameter)
{
    Session& s = *static_cast<Session*>(parameter);
    HWND hFrame = nullptr, hTree = nullptr;
    s.ok = false;
    if (!AwaitWindow(s.pid, hFrame, hTree) || !Settle(hFrame, hTree)) {
        std::fprintf(stderr, "bench: the program's window did not take input (frame %p tree %p items %d)\n",
                     static_cast<void*>(hFrame), static_cast<void*>(hTree), TreeItemCount(hTree));
        SetEvent(s.hDone);
        return 1;
    }
    s.ms[STARTUP] = (Seconds() - s.start) * 1e3;
    s.calls[STARTUP] = s.pServer->Calls();
    s.byMethod[STARTUP].assign(s.pServer->m_byMethod, s.pServer->m_byMethod + static_cast<int>(DriverMethod::Count));

    bool ok = Measure(s, EXPAND_ROOT, hFrame, hTree, [&] { PostKey(hTree, VK_ADD); });
    // The first channel selected, not measured: its pane is not the step's.
    ok = ok && AfterTick(s, hFrame, hTree);
    PostKey(hTree, VK_DOWN);
    ok = ok && Settle(hFrame, hTree);
    ok = ok && Measure(s, EXPAND_CHANNEL, hFrame, hTree, [&] { PostKey(hTree, VK_ADD); });
    ok = ok && Measure(s, CLICK_DEVICE, hFrame, hTree, [&] { PostKey(hTree, VK_DOWN); });
    FocusTree(hTree);
    ok = ok && Measure(s, REFRESH, hFrame, hTree, [&] { PostKey(hTree, VK_F5); });
    // Another client's change: the watch's next tick reloads, measured
    // from the tick's first call.
    ok = ok && AfterTick(s, hFrame, hTree);
    if (ok) {
        std::vector<LONG> before(s.pServer->m_byMethod,
                                 s.pServer->m_byMethod + static_cast<int>(DriverMethod::Count));
        LONG nCalls = s.pServer->Calls();
        std::vector<DrvResult> codes;
        long nAdded = 0;
        s.pCore->AddDevice(s.nChanged, { "Name" }, { PropValue::MakeText("Added" + std::to_string(s.nRound)) }, codes,
                           nAdded);
        LONG nCounts = MethodCount(*s.pServer, DriverMethod::GetConfigChangeCount);
        DWORD dwStart = GetTickCount();
        while (MethodCount(*s.pServer, DriverMethod::GetConfigChangeCount) == nCounts &&
               GetTickCount() - dwStart < kPatience)
            Sleep(1);
        ok = Settle(hFrame, hTree);
        // The tick begins with its state reads before the count.
        size_t nFirst = static_cast<size_t>(nCalls);
        while (nFirst < s.pServer->m_kept.size() && s.pServer->m_kept[nFirst].method != DriverMethod::GetRunning)
            ++nFirst;
        if (nFirst == s.pServer->m_kept.size())
            ok = false;
        else
            s.ms[RELOAD] = (Seconds() - s.pServer->m_kept[nFirst].at) * 1e3;
        s.calls[RELOAD] = s.pServer->Calls() - static_cast<LONG>(nFirst);
        s.byMethod[RELOAD].assign(before.size(), 0);
        for (size_t n = nFirst; n < s.pServer->m_kept.size(); ++n)
            ++s.byMethod[RELOAD][static_cast<size_t>(s.pServer->m_kept[n].method)];
    }
    // Saved, so that the open asks nothing.
    ok = ok && s.pCore->SaveConfigurationAs(s.file) == DRV_S_OK;
    ok = ok && Measure(s, OPEN, hFrame, hTree, [&] { PostMessageA(hFrame, WM_COMMAND, ID_FILE_MRU_FILE1, 0); });
    s.ok = ok;
    if (!ok)
        std::fprintf(stderr, "bench: the steps stopped after %s\n", kSteps[s.nLast].name);
    PostMessageA(hFrame, WM_CLOSE, 0, 0);
    SetEvent(s.hDone);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "/floor") == 0)
        return FloorWindow();
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    ITypeLib* pTypeLib = LoadServerTypeLib();
    CDriverServerCore core;
    auto* pServer = new CCountingServer(core, pTypeLib);
    const std::wstring wideFile = SaveLargeConfiguration(pServer, "bench-steps.KVB");
    if (wideFile.empty()) {
        std::fprintf(stderr, "bench: the configuration could not be built\n");
        return 1;
    }
    const std::string file(wideFile.begin(), wideFile.end());
    BSTR bstrFile = SysAllocString(wideFile.c_str());
    CServerClassFactory factory(*pServer);
    DWORD dwRegistration = RegisterServerClass(factory);
    if (!dwRegistration)
        return 1;
    RememberRecentFile(file);

    Measured measured[STEP_COUNT];
    int rc = 0;
    for (int round = 0; round < kRounds && rc == 0; ++round) {
        Session session;
        session.pServer = pServer;
        session.pCore = &core;
        session.file = file;
        session.nRound = round;
        // The last channel: its level stays closed.
        std::vector<long> channels;
        {
            VARIANT ids, names;
            VariantInit(&ids);
            VariantInit(&names);
            long nCount = 0;
            pServer->GetChannels(&ids, &names, &nCount);
            channels = IdList(ids);
            VariantClear(&ids);
            VariantClear(&names);
        }
        session.nChanged = channels.empty() ? 0 : channels.back();
        session.hDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        pServer->ResetCounts();
        session.start = Seconds();
        TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), "/L");
        session.pid = program.Id();
        HANDLE hDriver = CreateThread(nullptr, 0, DriveSession, &session, 0, nullptr);
        PumpUntil(session.hDone, 10 * kPatience);
        WaitForSingleObject(hDriver, INFINITE);
        CloseHandle(hDriver);
        CloseHandle(session.hDone);
        PumpUntil(program.Handle(), 60000);
        if (!session.ok) {
            std::fprintf(stderr, "bench: round %d of the program did not finish its steps\n", round + 1);
            rc = 1;
            break;
        }

        // The floor of the same round.
        // With this process's class revoked, the server created is
        // RARIRU.EXE; the program's next start finds this one again.
        CoRevokeClassObject(dwRegistration);
        const double callMs = PropertyReadMs(kPropertyReads);
        const double startMs = FloorStartMs();
        const double openMs = OpenCallMs(bstrFile, kOpenCalls);
        dwRegistration = RegisterServerClass(factory);
        if (callMs < 0 || startMs < 0 || openMs < 0 || !dwRegistration) {
            std::fprintf(stderr, "bench: the floor could not be measured\n");
            rc = 1;
            break;
        }
        for (int step = 0; step < STEP_COUNT; ++step) {
            double floorMs = kSteps[step].floorCalls * callMs;
            if (step == STARTUP)
                floorMs += startMs;
            if (step == OPEN)
                floorMs += openMs - callMs;
            measured[step].ms.push_back(session.ms[step]);
            measured[step].floorMs.push_back(floorMs);
            measured[step].maxCalls = std::max<long>(measured[step].maxCalls, session.calls[step]);
            measured[step].byMethod = session.byMethod[step];
        }
        std::fprintf(stderr, "steps round %d call_ms=%.3f process_start_ms=%.0f open_call_ms=%.0f\n", round + 1,
                     callMs, startMs, openMs);
        for (int step = 0; step < STEP_COUNT; ++step)
            std::fprintf(stderr, "steps round %d %s calls=%ld ms=%.0f\n", round + 1, kSteps[step].name,
                         static_cast<long>(session.calls[step]), session.ms[step]);
    }
    if (dwRegistration)
        CoRevokeClassObject(dwRegistration);
    if (rc == 0) {
        for (int step = 0; step < STEP_COUNT; ++step) {
            const Measured& m = measured[step];
            const double ms = Median(m.ms), floorMs = Median(m.floorMs);
            std::printf("step name=%s calls=%ld floor_calls=%d ms=%.0f floor_ms=%.0f ratio=%.2f\n", kSteps[step].name,
                        m.maxCalls, kSteps[step].floorCalls, ms, floorMs, floorMs > 0 ? ms / floorMs : 0.0);
            // Where the calls went, in the last round: for reading, not comparing.
            for (int k = 0; k < static_cast<int>(DriverMethod::Count); ++k)
                if (m.byMethod[k])
                    std::fprintf(stderr, "step %s calls %s=%ld\n", kSteps[step].name,
                                 DriverMethodName(static_cast<DriverMethod>(k)), static_cast<long>(m.byMethod[k]));
        }
    }
    SysFreeString(bstrFile);
    EndProgramBench(pServer, pTypeLib);
    return rc;
}
