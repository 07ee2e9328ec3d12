// The program's start with "/L" on a configuration of 8 channels x 16
// devices x 32 data blocks: the milliseconds from starting KVBRUWQ.EXE to
// its tree showing every object, and the server calls it made until then.
// The server runs in this process (the stand-in's own classes, registered
// as the running class object), so that every call crosses the process
// boundary and is counted here. The floor is those calls alone: their
// number times the mean time of one GetProperty of one name, measured out
// of process against RARIRU.EXE in the same run, as the tree's benchmark
// measures it.
// Run by `bash scripts/bench.sh startup` (which registers the server first).
#include <windows.h>
#include <commctrl.h>
#include <oleauto.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "BenchObjects.h"
#include "DriverServer.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "ServerClassFactory.h"
#include "TestPaths.h"
#include "TestProcess.h"

namespace {

const int kChannels = 8, kDevices = 16, kBlocks = 32;
const int kObjects = 1 + kChannels + kChannels * kDevices + kChannels * kDevices * kBlocks;
const DWORD kPatience = 600000;
const int kPropertyReads = 2000;

class CCountingServer : public CDriverServerObject {
public:
    CCountingServer(CDriverServerCore& core, ITypeLib* pTypeLib) : CDriverServerObject(core, pTypeLib) {}
    volatile LONG m_nCalls = 0;

protected:
    HRESULT OnCall(const DriverCall&) override
    {
        InterlockedIncrement(&m_nCalls);
        return S_OK;
    }
};

bool Configure(IDriverServer* pServer)
{
    long nBlock = 0;
    for (int c = 0; c < kChannels; ++c) {
        long nChannel = AddObject(pServer, 0, 0, { "Name" }, { "Channel" + std::to_string(c + 1) });
        for (int d = 0; nChannel && d < kDevices; ++d) {
            long nDevice = AddObject(pServer, 1, nChannel, { "Name" }, { "Device" + std::to_string(d + 1) });
            for (int b = 0; nDevice && b < kBlocks; ++b) {
                nBlock = AddObject(pServer, 2, nDevice, { "Name" }, { "Block" + std::to_string(b + 1) });
                if (!nBlock)
                    return false;
            }
        }
    }
    return nBlock != 0;
}

// One GetProperty of one name of a data block against RARIRU.EXE, in
// milliseconds; negative when the server could not be had.
double PropertyReadMs()
{
    IDriverServer* pServer = nullptr;
    if (FAILED(CoCreateInstance(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER, IID_IDriverServer,
                                reinterpret_cast<void**>(&pServer))))
        return -1;
    long nChannel = AddObject(pServer, 0, 0, { "Name" }, { "Floor" });
    long nDevice = AddObject(pServer, 1, nChannel, { "Name" }, { "Floor" });
    long nBlock = AddObject(pServer, 2, nDevice, { "Name" }, { "Floor" });
    BSTR bstrName = SysAllocString(L"EnabledNum");
    auto read = [&](int nRounds) {
        double start = Seconds();
        for (int i = 0; i < nRounds; ++i) {
            VARIANT name, value, result;
            VariantInit(&value);
            VariantInit(&result);
            V_VT(&name) = VT_BSTR;
            V_BSTR(&name) = bstrName;
            pServer->GetProperty(nBlock, name, &value, &result);
            VariantClear(&value);
            VariantClear(&result);
        }
        return (Seconds() - start) * 1e3 / nRounds;
    };
    read(50);    // the first calls set up the connection
    double ms = read(kPropertyReads);
    SysFreeString(bstrName);
    pServer->Release();
    return nBlock ? ms : -1;
}

struct Window {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindFrame(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<Window*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    char text[256] = {};
    GetWindowTextA(hWnd, text, sizeof(text));
    if (pid == search->pid && IsWindowVisible(hWnd) && std::string(text).find("Configurator") != std::string::npos) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

// The watcher: the program's main window and its tree holding every object.
struct Watch {
    DWORD pid;
    HANDLE hDone;
    HWND hFrame = nullptr;
    double end = 0;
};

DWORD WINAPI WatchTree(void* parameter)
{
    auto* watch = static_cast<Watch*>(parameter);
    DWORD dwStart = GetTickCount();
    while (GetTickCount() - dwStart < kPatience) {
        Window search = { watch->pid, nullptr };
        EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            HWND hTreeCtrl = nullptr;
            EnumChildWindows(search.found, [](HWND hWnd, LPARAM lParam) -> BOOL {
                if (GetDlgCtrlID(hWnd) != 1000)
                    return TRUE;
                *reinterpret_cast<HWND*>(lParam) = hWnd;
                return FALSE;
            }, reinterpret_cast<LPARAM>(&hTreeCtrl));
            DWORD_PTR count = 0;
            if (hTreeCtrl &&
                SendMessageTimeoutA(hTreeCtrl, TVM_GETCOUNT, 0, 0, SMTO_NORMAL, 5000, &count) &&
                static_cast<int>(count) == kObjects) {
                watch->end = Seconds();
                watch->hFrame = search.found;
                SetEvent(watch->hDone);
                return 0;
            }
        }
        // The program tells nothing when its tree has grown: look again.
        Sleep(5);
    }
    SetEvent(watch->hDone);
    return 1;
}

// Runs this thread's messages (the calls of the program into the server)
// until the event is set or the time is over; false on time-out.
bool PumpUntil(HANDLE hEvent, DWORD dwMilliseconds)
{
    DWORD dwStart = GetTickCount();
    for (;;) {
        DWORD dwElapsed = GetTickCount() - dwStart;
        if (dwElapsed >= dwMilliseconds)
            return false;
        DWORD r = MsgWaitForMultipleObjects(1, &hEvent, FALSE, dwMilliseconds - dwElapsed, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0)
            return true;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

} // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    double readMs = PropertyReadMs();
    if (readMs < 0) {
        std::fprintf(stderr, "bench: RARIRU.EXE could not be created\n");
        return 1;
    }

    std::string exe = BinPath("RARIRU.EXE");
    std::wstring widePath(exe.begin(), exe.end());
    ITypeLib* pTypeLib = nullptr;
    LoadTypeLibEx(widePath.c_str(), REGKIND_NONE, &pTypeLib);
    CDriverServerCore core;
    auto* pServer = new CCountingServer(core, pTypeLib);
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::wstring file = std::wstring(temp, temp + strlen(temp)) + L"bench-startup.KVB";
    BSTR bstrFile = SysAllocString(file.c_str());
    bool configured = Configure(pServer) && SUCCEEDED(pServer->SaveConfigurationAs(bstrFile));
    SysFreeString(bstrFile);
    if (!configured) {
        std::fprintf(stderr, "bench: the configuration could not be built\n");
        return 1;
    }
    CServerClassFactory factory(*pServer);
    DWORD dwRegistration = 0;
    if (FAILED(CoRegisterClassObject(CLSID_DriverServer, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                                     &dwRegistration))) {
        std::fprintf(stderr, "bench: the server class could not be registered\n");
        return 1;
    }

    pServer->m_nCalls = 0;
    Watch watch = {};
    watch.hDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    double start = Seconds();
    TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), "/L");
    watch.pid = program.Id();
    HANDLE hWatcher = CreateThread(nullptr, 0, WatchTree, &watch, 0, nullptr);
    bool shown = program.Running() && PumpUntil(watch.hDone, kPatience) && watch.hFrame;
    LONG nCalls = pServer->m_nCalls;
    int rc = 1;
    if (shown) {
        double ms = (watch.end - start) * 1e3;
        double floorMs = nCalls * readMs;
        std::printf("startup objects=%d calls=%ld ms=%.0f floor_ms=%.0f ratio=%.2f\n", kObjects,
                    static_cast<long>(nCalls), ms, floorMs, floorMs > 0 ? ms / floorMs : 0.0);
        rc = 0;
        // The program ends as a user ends it; the configuration is saved, so
        // it asks nothing.
        PostMessageA(watch.hFrame, WM_CLOSE, 0, 0);
        HANDLE hProgram = program.Handle();
        PumpUntil(hProgram, 60000);
    } else {
        std::fprintf(stderr, "bench: the program did not show its whole tree\n");
    }
    WaitForSingleObject(hWatcher, INFINITE);
    CloseHandle(hWatcher);
    CloseHandle(watch.hDone);
    CoRevokeClassObject(dwRegistration);
    pServer->Release();
    if (pTypeLib)
        pTypeLib->Release();
    CoUninitialize();
    return rc;
}
