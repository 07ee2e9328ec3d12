// What the benchmarks of the whole program share: the server in the bench's
// process that the program talks to (every call crosses the process
// boundary and is counted here), the configuration of 8 channels x 16
// devices x 32 data blocks, the cost of one call out of process against
// RARIRU.EXE, and the program's main window with its tree as a watcher
// thread sees it.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "BenchObjects.h"
#include "TestPaths.h"
#include "DriverServer.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "ServerClassFactory.h"

const int kChannels = 8, kDevices = 16, kBlocks = 32;
const int kObjects = 1 + kChannels + kChannels * kDevices + kChannels * kDevices * kBlocks;
// The tree's items after the start-up (the root and the placeholder behind
// its "+") and after Open (the root's channels too, each with its own).
const int kItemsAtStart = 2;
const int kItemsAfterOpen = 1 + 2 * kChannels;

// A call of the program as the server got it, kept for its replay: the
// method, its first long argument (the object) and the names it asked for.
struct KeptCall {
    DriverMethod method;
    long nId = 0;
    VARIANT names;
    double at = 0;  // when it came, in Seconds()
};

class CCountingServer : public CDriverServerObject {
public:
    CCountingServer(CDriverServerCore& core, ITypeLib* pTypeLib) : CDriverServerObject(core, pTypeLib) {}
    ~CCountingServer() override
    {
        for (KeptCall& call : m_kept)
            VariantClear(&call.names);
    }
    // Every counted call, in its order (the first counted call at 0).
    std::vector<KeptCall> m_kept;
    volatile LONG m_nCalls = 0;
    // When the first and the last counted call came, in Seconds().
    double m_firstCall = 0;
    double m_lastCall = 0;
    // The counted calls by method, and the names their property calls sent.
    LONG m_byMethod[static_cast<int>(DriverMethod::Count)] = {};
    LONG m_nNamesSent = 0;

    LONG Calls() { return InterlockedCompareExchange(&m_nCalls, 0, 0); }
    // Counts from here on.
    void ResetCounts()
    {
        for (KeptCall& call : m_kept)
            VariantClear(&call.names);
        m_kept.clear();
        m_nCalls = 0;
        m_nNamesSent = 0;
        for (LONG& n : m_byMethod)
            n = 0;
    }

protected:
    HRESULT OnCall(const DriverCall& call) override
    {
        if (InterlockedIncrement(&m_nCalls) == 1)
            m_firstCall = Seconds();
        m_lastCall = Seconds();
        InterlockedIncrement(&m_byMethod[static_cast<int>(call.method)]);
        if (call.names && (V_VT(call.names) & VT_ARRAY) && V_ARRAY(call.names))
            InterlockedAdd(&m_nNamesSent, static_cast<LONG>(V_ARRAY(call.names)->rgsabound[0].cElements));
        else if (call.names)
            InterlockedIncrement(&m_nNamesSent);
        KeptCall kept;
        kept.method = call.method;
        kept.nId = call.ids.empty() ? 0 : call.ids[0];
        kept.at = m_lastCall;
        VariantInit(&kept.names);
        if (call.names)
            VariantCopy(&kept.names, const_cast<VARIANT*>(call.names));
        m_kept.push_back(kept);
        return S_OK;
    }
};

// The 8 x 16 x 32 configuration; false when the server refused an add.
inline bool ConfigureLarge(IDriverServer* pServer)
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

// The 8 x 16 x 32 configuration built in the server and saved as pszName in
// the temporary folder: the file's path, empty when it could not be made.
inline std::wstring SaveLargeConfiguration(IDriverServer* pServer, const char* pszName)
{
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string file = std::string(temp) + pszName;
    std::wstring wideFile(file.begin(), file.end());
    BSTR bstrFile = SysAllocString(wideFile.c_str());
    bool saved = ConfigureLarge(pServer) && SUCCEEDED(pServer->SaveConfigurationAs(bstrFile));
    SysFreeString(bstrFile);
    return saved ? wideFile : std::wstring();
}

// The server registered as the running class object, so that the program's
// connection reaches it; 0, said on stderr, when it could not be.
inline DWORD RegisterServerClass(CServerClassFactory& factory)
{
    DWORD dwRegistration = 0;
    if (FAILED(CoRegisterClassObject(CLSID_DriverServer, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                                     &dwRegistration))) {
        std::fprintf(stderr, "bench: the server class could not be registered\n");
        return 0;
    }
    return dwRegistration;
}

// RARIRU.EXE out of process; null when it could not be had.
inline IDriverServer* CreateRemoteServer()
{
    IDriverServer* pServer = nullptr;
    if (FAILED(CoCreateInstance(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER, IID_IDriverServer,
                                reinterpret_cast<void**>(&pServer))))
        return nullptr;
    return pServer;
}

// The stand-in server's type library, for a counting server in this process;
// null when it cannot be loaded.
inline ITypeLib* LoadServerTypeLib()
{
    std::string exe = BinPath("RARIRU.EXE");
    std::wstring widePath(exe.begin(), exe.end());
    ITypeLib* pTypeLib = nullptr;
    LoadTypeLibEx(widePath.c_str(), REGKIND_NONE, &pTypeLib);
    return pTypeLib;
}

// The program's recent-file list (its profile lies in the Windows folder,
// named after it) holds the file, so that File Open takes it from the menu.
inline void RememberRecentFile(const std::string& file)
{
    WritePrivateProfileStringA("Recent File List", "File1", file.c_str(), "KVBRUWQ.INI");
}

// The end of a program benchmark: the server and its type library go, the
// recent-file list is emptied and COM closed.
inline void EndProgramBench(IDriverServer* pServer, ITypeLib* pTypeLib)
{
    pServer->Release();
    if (pTypeLib)
        pTypeLib->Release();
    WritePrivateProfileStringA("Recent File List", nullptr, nullptr, "KVBRUWQ.INI");
    CoUninitialize();
}

// One GetProperty of one name of the object, in milliseconds: the mean of
// nRounds after the first calls, which set up the connection.
inline double PropertyReadMsOn(IDriverServer* pServer, long nId, int nRounds)
{
    BSTR bstrName = SysAllocString(L"EnabledNum");
    auto read = [&](int nCount) {
        double start = Seconds();
        for (int i = 0; i < nCount; ++i) {
            VARIANT name, value, result;
            VariantInit(&value);
            VariantInit(&result);
            V_VT(&name) = VT_BSTR;
            V_BSTR(&name) = bstrName;
            pServer->GetProperty(nId, name, &value, &result);
            VariantClear(&value);
            VariantClear(&result);
        }
        return (Seconds() - start) * 1e3 / nCount;
    };
    read(50);
    double ms = read(nRounds);
    SysFreeString(bstrName);
    return ms;
}

// One GetProperty of one name of a data block against RARIRU.EXE, in
// milliseconds; negative when the server could not be had.
inline double PropertyReadMs(int nRounds)
{
    IDriverServer* pServer = CreateRemoteServer();
    if (!pServer)
        return -1;
    long nChannel = AddObject(pServer, 0, 0, { "Name" }, { "Floor" });
    long nDevice = AddObject(pServer, 1, nChannel, { "Name" }, { "Floor" });
    long nBlock = AddObject(pServer, 2, nDevice, { "Name" }, { "Floor" });
    double ms = PropertyReadMsOn(pServer, nBlock, nRounds);
    pServer->DeleteChannel(nChannel);
    pServer->Release();
    return nBlock ? ms : -1;
}

// The server's own time for OpenConfiguration of the file, out of process
// against RARIRU.EXE (pServer): the middle of a few calls, in milliseconds;
// negative when the server refused the file.
inline double OpenCallMsOn(IDriverServer* pServer, BSTR bstrFile, int nCalls)
{
    std::vector<double> times;
    for (int i = 0; i < nCalls; ++i) {
        double start = Seconds();
        HRESULT hr = pServer->OpenConfiguration(bstrFile);
        times.push_back(SUCCEEDED(hr) ? (Seconds() - start) * 1e3 : -1);
    }
    pServer->NewConfiguration();
    double ms = Median(times);
    return *std::min_element(times.begin(), times.end()) < 0 ? -1 : ms;
}

inline double OpenCallMs(BSTR bstrFile, int nCalls)
{
    IDriverServer* pServer = CreateRemoteServer();
    if (!pServer)
        return -1;
    double ms = OpenCallMsOn(pServer, bstrFile, nCalls);
    pServer->Release();
    return ms;
}

// The program's main window, shown, of the process; null while there is none.
inline HWND FindProgramFrame(DWORD pid)
{
    struct Search {
        DWORD pid;
        HWND found;
    } search = { pid, nullptr };
    EnumWindows([](HWND hWnd, LPARAM lParam) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lParam);
        DWORD owner = 0;
        GetWindowThreadProcessId(hWnd, &owner);
        char text[256] = {};
        GetWindowTextA(hWnd, text, sizeof(text));
        if (owner != s->pid || !IsWindowVisible(hWnd) || std::string(text).find("Configurator") == std::string::npos)
            return TRUE;
        s->found = hWnd;
        return FALSE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The frame's configuration tree (id 1000); null while there is none. A
// watcher looks it up once: walking the frame's few hundred windows every
// few milliseconds would keep the wineserver, which the program's calls
// also pass, busy.
inline HWND FindConfigTree(HWND hFrame)
{
    HWND hTreeCtrl = nullptr;
    EnumChildWindows(hFrame, [](HWND hWnd, LPARAM lParam) -> BOOL {
        if (GetDlgCtrlID(hWnd) != 1000)
            return TRUE;
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
    }, reinterpret_cast<LPARAM>(&hTreeCtrl));
    return hTreeCtrl;
}

// The number of items of the tree; -1 without an answer.
inline int TreeItemCount(HWND hTree)
{
    DWORD_PTR count = 0;
    if (!hTree || !SendMessageTimeoutA(hTree, TVM_GETCOUNT, 0, 0, SMTO_NORMAL, 5000, &count))
        return -1;
    return static_cast<int>(count);
}

// Runs this thread's messages (the calls of the program into the server)
// until the event is set or the time is over; false on time-out.
inline bool PumpUntil(HANDLE hEvent, DWORD dwMilliseconds)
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

// The longs of an answer's id list (VT_ARRAY of VT_I4 or of VARIANTs).
inline std::vector<long> IdList(const VARIANT& ids)
{
    std::vector<long> result;
    if (!(V_VT(&ids) & VT_ARRAY) || !V_ARRAY(&ids))
        return result;
    LONG nLow = 0, nHigh = -1;
    SafeArrayGetLBound(V_ARRAY(&ids), 1, &nLow);
    SafeArrayGetUBound(V_ARRAY(&ids), 1, &nHigh);
    for (LONG i = nLow; i <= nHigh; ++i) {
        if ((V_VT(&ids) & VT_TYPEMASK) == VT_I4) {
            long n = 0;
            SafeArrayGetElement(V_ARRAY(&ids), &i, &n);
            result.push_back(n);
            continue;
        }
        VARIANT item;
        VariantInit(&item);
        SafeArrayGetElement(V_ARRAY(&ids), &i, &item);
        result.push_back(V_VT(&item) == VT_I4 ? V_I4(&item) : 0);
        VariantClear(&item);
    }
    return result;
}

// Every channel, device and data block of the server, in the tree's order.
inline std::vector<long> TreeOrderIds(IDriverServer* pServer)
{
    std::vector<long> order;
    auto children = [pServer](int nLevel, long nParent) {
        VARIANT ids, names;
        VariantInit(&ids);
        VariantInit(&names);
        long nCount = 0;
        if (nLevel == 0)
            pServer->GetChannels(&ids, &names, &nCount);
        else if (nLevel == 1)
            pServer->GetDevices(nParent, &ids, &names, &nCount);
        else
            pServer->GetDataBlocks(nParent, &ids, &names, &nCount);
        std::vector<long> list = IdList(ids);
        VariantClear(&ids);
        VariantClear(&names);
        return list;
    };
    for (long nChannel : children(0, 0)) {
        order.push_back(nChannel);
        for (long nDevice : children(1, nChannel)) {
            order.push_back(nDevice);
            for (long nBlock : children(2, nDevice))
                order.push_back(nBlock);
        }
    }
    return order;
}

// What the kept calls [nFirst, nEnd) cost alone, out of process against
// RARIRU.EXE holding the same configuration (opened from pszFile), in
// milliseconds: each call made again on the object at the same place of the
// tree. An open counts openMs, its own time measured alone; a call the
// replay does not make counts readMs. Negative when RARIRU.EXE could not be
// had or its tree differs.
inline double ReplayMs(CCountingServer& program, size_t nFirst, size_t nEnd, const wchar_t* pszFile, double readMs,
                       double openMs = 0)
{
    IDriverServer* pRemote = CreateRemoteServer();
    if (!pRemote)
        return -1;
    BSTR bstrFile = SysAllocString(pszFile);
    HRESULT hr = pRemote->OpenConfiguration(bstrFile);
    SysFreeString(bstrFile);
    std::vector<long> here = TreeOrderIds(&program), there = TreeOrderIds(pRemote);
    if (FAILED(hr) || here.size() != there.size()) {
        pRemote->Release();
        return -1;
    }
    std::map<long, long> place = { { 0, 0 } };
    for (size_t i = 0; i < here.size(); ++i)
        place[here[i]] = there[i];
    auto on = [&place](long nId) { return place.count(nId) ? place[nId] : nId; };

    double extraMs = 0;
    double start = Seconds();
    for (size_t n = nFirst; n < nEnd && n < program.m_kept.size(); ++n) {
        const KeptCall& call = program.m_kept[n];
        VARIANT a, b;
        VariantInit(&a);
        VariantInit(&b);
        long nCount = 0;
        VARIANT_BOOL bFlag = VARIANT_FALSE;
        BSTR bstr = nullptr;
        switch (call.method) {
        case DriverMethod::GetProperty: pRemote->GetProperty(on(call.nId), call.names, &a, &b); break;
        case DriverMethod::GetChannels: pRemote->GetChannels(&a, &b, &nCount); break;
        case DriverMethod::GetDevices: pRemote->GetDevices(on(call.nId), &a, &b, &nCount); break;
        case DriverMethod::GetDataBlocks: pRemote->GetDataBlocks(on(call.nId), &a, &b, &nCount); break;
        case DriverMethod::GetRunning: pRemote->GetRunning(&bFlag); break;
        case DriverMethod::GetSaved: pRemote->GetSaved(&bFlag); break;
        case DriverMethod::GetConfigLocked: pRemote->GetConfigLocked(&bFlag); break;
        case DriverMethod::GetIsService: pRemote->GetIsService(&bFlag); break;
        case DriverMethod::GetConfigChangeCount: pRemote->GetConfigChangeCount(&nCount); break;
        case DriverMethod::GetConfigFileName: pRemote->GetConfigFileName(&bstr); break;
        case DriverMethod::OpenConfiguration: extraMs += openMs; break;
        default: extraMs += readMs; break;
        }
        VariantClear(&a);
        VariantClear(&b);
        SysFreeString(bstr);
    }
    double ms = (Seconds() - start) * 1e3 + extraMs;
    pRemote->NewConfiguration();
    pRemote->Release();
    return ms;
}
