// The program's start with "/L" on a configuration of 8 channels x 16
// devices x 32 data blocks: the milliseconds from starting KVBRUWQ.EXE to
// its tree showing the collapsed root, and the server calls it made until
// then.
// The server runs in this process (the stand-in's own classes, registered
// as the running class object), so that every call crosses the process
// boundary and is counted here. The floor is those calls alone: their
// number times the mean time of one GetProperty of one name, measured out
// of process against RARIRU.EXE in the same run, as the tree's benchmark
// measures it. A second line takes as floor what the program's own calls
// cost alone: each made again, out of process against RARIRU.EXE holding
// the same configuration, in the same run (the start-up's reads ask for
// about two names each, the one-name read for one).
// Run by `bash scripts/bench.sh startup` (which registers the server first).
#include <windows.h>
#include <oleauto.h>
#include <cstdio>
#include <string>
#include "ProgramRun.h"
#include "ServerClassFactory.h"
#include "TestPaths.h"
#include "TestProcess.h"

namespace {

const DWORD kPatience = 600000;
const int kPropertyReads = 2000;

// The watcher: the program's main window and its tree holding the root.
struct Watch {
    DWORD pid;
    HANDLE hDone;
    HWND hFrame = nullptr;
    double frameShown = 0;
    double firstItems = 0;
    double end = 0;
};

DWORD WINAPI WatchTree(void* parameter)
{
    auto* watch = static_cast<Watch*>(parameter);
    DWORD dwStart = GetTickCount();
    HWND hFrame = nullptr, hTree = nullptr;
    while (GetTickCount() - dwStart < kPatience) {
        if (!hFrame && (hFrame = FindProgramFrame(watch->pid)) != nullptr)
            watch->frameShown = Seconds();
        if (hFrame && !hTree)
            hTree = FindConfigTree(hFrame);
        int nItems = TreeItemCount(hTree);
        if (nItems > 0 && !watch->firstItems)
            watch->firstItems = Seconds();
        if (nItems == kItemsAtStart) {
            watch->end = Seconds();
            watch->hFrame = hFrame;
            SetEvent(watch->hDone);
            return 0;
        }
        // The program tells nothing when its tree has grown: look again.
        Sleep(5);
    }
    SetEvent(watch->hDone);
    return 1;
}

} // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    double readMs = PropertyReadMs(kPropertyReads);
    if (readMs < 0) {
        std::fprintf(stderr, "bench: RARIRU.EXE could not be created\n");
        return 1;
    }

    ITypeLib* pTypeLib = LoadServerTypeLib();
    CDriverServerCore core;
    auto* pServer = new CCountingServer(core, pTypeLib);
    const std::wstring file = SaveLargeConfiguration(pServer, "bench-startup.KVB");
    if (file.empty()) {
        std::fprintf(stderr, "bench: the configuration could not be built\n");
        return 1;
    }
    CServerClassFactory factory(*pServer);
    DWORD dwRegistration = RegisterServerClass(factory);
    if (!dwRegistration)
        return 1;

    pServer->ResetCounts();
    Watch watch = {};
    watch.hDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    double start = Seconds();
    TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), "/L");
    watch.pid = program.Id();
    HANDLE hWatcher = CreateThread(nullptr, 0, WatchTree, &watch, 0, nullptr);
    bool shown = program.Running() && PumpUntil(watch.hDone, kPatience) && watch.hFrame;
    LONG nCalls = pServer->m_nCalls;
    int rc = 1;
    double ms = 0;
    if (shown) {
        ms = (watch.end - start) * 1e3;
        double floorMs = nCalls * readMs;
        std::printf("startup objects=%d calls=%ld ms=%.0f floor_ms=%.0f ratio=%.2f\n", kObjects,
                    static_cast<long>(nCalls), ms, floorMs, floorMs > 0 ? ms / floorMs : 0.0);
        // Where the time went, from the start: for reading, not comparing.
        std::fprintf(stderr, "startup breakdown first_call_ms=%.0f frame_ms=%.0f first_items_ms=%.0f last_call_ms=%.0f\n",
                     (pServer->m_firstCall - start) * 1e3, (watch.frameShown - start) * 1e3,
                     (watch.firstItems - start) * 1e3, (pServer->m_lastCall - start) * 1e3);
        for (int m = 0; m < static_cast<int>(DriverMethod::Count); ++m)
            if (pServer->m_byMethod[m])
                std::fprintf(stderr, "startup calls %s=%ld\n", DriverMethodName(static_cast<DriverMethod>(m)),
                             static_cast<long>(pServer->m_byMethod[m]));
        std::fprintf(stderr, "startup calls names_sent=%ld\n", static_cast<long>(pServer->m_nNamesSent));
        rc = 0;
        // The program ends as a user ends it; the configuration is saved, so
        // it asks nothing.
        PostMessageA(watch.hFrame, WM_CLOSE, 0, 0);
        HANDLE hProgram = program.Handle();
        PumpUntil(hProgram, 60000);
    } else {
        std::fprintf(stderr, "bench: the program did not show its root\n");
    }
    WaitForSingleObject(hWatcher, INFINITE);
    CloseHandle(hWatcher);
    CloseHandle(watch.hDone);
    CoRevokeClassObject(dwRegistration);
    // With the class revoked, the server created is RARIRU.EXE again.
    if (shown) {
        double replayMs = ReplayMs(*pServer, 0, static_cast<size_t>(nCalls), file.c_str(), readMs);
        std::printf("startup_replayed objects=%d calls=%ld ms=%.0f floor_ms=%.0f ratio=%.2f\n", kObjects,
                    static_cast<long>(nCalls), ms, replayMs, replayMs > 0 ? ms / replayMs : 0.0);
    }
    EndProgramBench(pServer, pTypeLib);
    return rc;
}
