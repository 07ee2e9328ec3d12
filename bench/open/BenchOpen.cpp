// File Open of a configuration of 8 channels x 16 devices x 32 data blocks
// in the running program: the milliseconds from the command to the tree
// showing the root and its channels, and the server calls the program made
// until then. The program is started with "/L" on that configuration and opens
// the same file from its recent-file list (the File menu's entry), so that
// no file dialog is measured. The server runs in this process (the
// stand-in's own classes, registered as the running class object), so that
// every call crosses the process boundary and is counted here. The floor is
// those calls at the time of one GetProperty of one name plus the server's
// own time for the open call, both measured out of process against
// RARIRU.EXE in the same run. A second line takes as floor what the
// program's own calls cost alone: each made again, out of process against
// RARIRU.EXE holding the same configuration, the open call at its own time.
// Run by `bash scripts/bench.sh open` (which registers the server first).
#include <windows.h>
#include <oleauto.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "AfxRes.h"
#include "ProgramRun.h"
#include "ServerClassFactory.h"
#include "TestPaths.h"
#include "TestProcess.h"

namespace {

const DWORD kPatience = 600000;
const int kPropertyReads = 2000;
const int kOpenCalls = 3;
// How long the opened tree has to stand before the open counts as done: a
// fill that began again would empty it within this time.
const double kSteadySeconds = 2.0;

// What the watcher thread sees of the program.
struct Watch {
    DWORD pid;
    CCountingServer* pServer;
    HANDLE hShown;     // the root shows after the start
    HANDLE hOpened;    // the root and its channels show after the open
    volatile LONG bOpening = 0;
    HWND hFrame = nullptr;
    double end = 0;
    LONG nCalls = 0;
};

DWORD WINAPI WatchTree(void* parameter)
{
    auto* watch = static_cast<Watch*>(parameter);
    DWORD dwStart = GetTickCount();
    HWND hFrame = nullptr, hTree = nullptr;
    while (!watch->hFrame && GetTickCount() - dwStart < kPatience) {
        if (!hFrame)
            hFrame = FindProgramFrame(watch->pid);
        if (hFrame && !hTree)
            hTree = FindConfigTree(hFrame);
        if (TreeItemCount(hTree) == kItemsAtStart)
            watch->hFrame = hFrame;
        else
            Sleep(5);
    }
    SetEvent(watch->hShown);
    if (!watch->hFrame)
        return 1;
    while (!InterlockedCompareExchange(&watch->bOpening, 0, 0))
        Sleep(5);
    // The open empties the tree and fills it again; it is done once the
    // root and its channels stand.
    bool bEmptied = false;
    double whole = 0;
    while (GetTickCount() - dwStart < kPatience) {
        int nCount = TreeItemCount(hTree);
        double now = Seconds();
        if (nCount != kItemsAfterOpen) {
            bEmptied = bEmptied || nCount >= 0;
            whole = 0;
        } else if (bEmptied && whole == 0) {
            whole = now;
            watch->end = now;
            watch->nCalls = watch->pServer->Calls();
        } else if (bEmptied && now - whole >= kSteadySeconds) {
            SetEvent(watch->hOpened);
            return 0;
        }
        Sleep(5);
    }
    SetEvent(watch->hOpened);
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
    const std::wstring wideFile = SaveLargeConfiguration(pServer, "bench-open.KVB");
    BSTR bstrFile = SysAllocString(wideFile.c_str());
    double openMs = wideFile.empty() ? -1 : OpenCallMs(bstrFile, kOpenCalls);
    SysFreeString(bstrFile);
    if (openMs < 0) {
        std::fprintf(stderr, "bench: the configuration could not be built or opened\n");
        return 1;
    }
    CServerClassFactory factory(*pServer);
    DWORD dwRegistration = RegisterServerClass(factory);
    if (!dwRegistration)
        return 1;
    RememberRecentFile(std::string(wideFile.begin(), wideFile.end()));

    Watch watch = {};
    watch.pServer = pServer;
    watch.hShown = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    watch.hOpened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), "/L");
    watch.pid = program.Id();
    HANDLE hWatcher = CreateThread(nullptr, 0, WatchTree, &watch, 0, nullptr);
    bool shown = program.Running() && PumpUntil(watch.hShown, kPatience) && watch.hFrame;
    int rc = 1;
    LONG nCallsBefore = 0, nCalls = 0;
    double ms = 0;
    if (shown) {
        nCallsBefore = pServer->Calls();
        double start = Seconds();
        PostMessageA(watch.hFrame, WM_COMMAND, ID_FILE_MRU_FILE1, 0);
        InterlockedExchange(&watch.bOpening, 1);
        if (PumpUntil(watch.hOpened, kPatience) && watch.end > 0) {
            ms = (watch.end - start) * 1e3;
            nCalls = watch.nCalls - nCallsBefore;
            double floorMs = nCalls * readMs + openMs;
            std::printf("open objects=%d calls=%ld ms=%.0f floor_ms=%.0f ratio=%.2f\n", kObjects,
                        static_cast<long>(nCalls), ms, floorMs, floorMs > 0 ? ms / floorMs : 0.0);
            rc = 0;
        } else {
            std::fprintf(stderr, "bench: the program did not show the opened tree\n");
        }
        // The program ends as a user ends it; the configuration is saved, so
        // it asks nothing.
        PostMessageA(watch.hFrame, WM_CLOSE, 0, 0);
        PumpUntil(program.Handle(), 60000);
    } else {
        InterlockedExchange(&watch.bOpening, 1);
        std::fprintf(stderr, "bench: the program did not show its root\n");
    }
    WaitForSingleObject(hWatcher, INFINITE);
    CloseHandle(hWatcher);
    CloseHandle(watch.hShown);
    CloseHandle(watch.hOpened);
    CoRevokeClassObject(dwRegistration);
    // With the class revoked, the server created is RARIRU.EXE again.
    if (rc == 0) {
        double replayMs = ReplayMs(*pServer, static_cast<size_t>(nCallsBefore),
                                   static_cast<size_t>(nCallsBefore + nCalls), wideFile.c_str(), readMs, openMs);
        std::printf("open_replayed objects=%d calls=%ld ms=%.0f floor_ms=%.0f ratio=%.2f\n", kObjects,
                    static_cast<long>(nCalls), ms, replayMs, replayMs > 0 ? ms / replayMs : 0.0);
    }
    EndProgramBench(pServer, pTypeLib);
    return rc;
}
