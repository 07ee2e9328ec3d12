// The document's fill of the configuration tree on the main frame's tree
// bar, from a configuration of 8 channels x 16 devices x 32 data blocks:
// the tree cleared and filled again as the document reloads it, with the
// server in this process and with RARIRU.EXE out of process. The server
// calls of one fill are counted in process; the reference (floor_ms) is
// what those calls cost at the mean time of one GetProperty of one name,
// measured on the same server in the same run. Run by
// `bash scripts/bench.sh tree` (which registers the server first).
#include <windows.h>
#include <oleauto.h>
#include <cstdio>
#include <string>
#include <vector>
#include "Afx.h"
#include "core/BaseDriverBrowser.h"
#include "DriverServer.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "shell/MainFrm.h"
#include "shell/UserInterfaceApp.h"
#include "core/UserInterfaceDoc.h"
#include "shell/UserInterfaceView.h"
#include "shell/ProgramDoc.h"
#include "resource.h"

namespace {

const int kChannels = 8;
const int kDevicesPerChannel = 16;
const int kBlocksPerDevice = 32;
const int kObjects = kChannels * (1 + kDevicesPerChannel * (1 + kBlocksPerDevice));
const int kFills = 5;
const int kPropertyReads = 2000;

// The server in this process, counting the calls it gets.
class CCountingServer : public CDriverServerObject
{
public:
    explicit CCountingServer(CDriverServerCore& core) : CDriverServerObject(core, nullptr) {}
    int m_nCalls = 0;

protected:
    HRESULT OnCall(const DriverCall&) override
    {
        ++m_nCalls;
        return S_OK;
    }
};

double Seconds()
{
    static LARGE_INTEGER frequency = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

VARIANT NameArray(const std::string& name)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    LONG i = 0;
    VARIANT item;
    VariantInit(&item);
    V_VT(&item) = VT_BSTR;
    V_BSTR(&item) = CString(name.c_str()).AllocSysString();
    SafeArrayPutElement(array, &i, &item);
    VariantClear(&item);
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&v) = array;
    return v;
}

// The configuration, every object named; the id of its first data block,
// 0 when the server refused an add.
long Configure(IDriverServer* pServer)
{
    VARIANT names = NameArray("Name");
    long nFirstBlock = 0;
    auto add = [&](const std::string& name, auto call) {
        VARIANT values = NameArray(name);
        VARIANT codes;
        VariantInit(&codes);
        long nId = 0;
        HRESULT hr = call(values, codes, nId);
        VariantClear(&values);
        VariantClear(&codes);
        return SUCCEEDED(hr) ? nId : 0;
    };
    for (int c = 0; c < kChannels; ++c) {
        long nChannel = add("Line" + std::to_string(c), [&](VARIANT& values, VARIANT& codes, long& nId) {
            return pServer->AddChannel(names, values, &codes, &nId);
        });
        for (int d = 0; nChannel && d < kDevicesPerChannel; ++d) {
            long nDevice = add("Plc" + std::to_string(d), [&](VARIANT& values, VARIANT& codes, long& nId) {
                return pServer->AddDevice(nChannel, names, values, &codes, &nId);
            });
            for (int b = 0; nDevice && b < kBlocksPerDevice; ++b) {
                long nBlock = add("DB" + std::to_string(b), [&](VARIANT& values, VARIANT& codes, long& nId) {
                    return pServer->AddDataBlock(nDevice, names, values, &codes, &nId);
                });
                if (!nBlock)
                    return 0;
                if (!nFirstBlock)
                    nFirstBlock = nBlock;
            }
        }
    }
    VariantClear(&names);
    return nFirstBlock;
}

// The mean milliseconds of one GetProperty of one name, as the tree's
// enable reads ask it.
double PropertyReadMs(IDriverServer* pServer, long nId)
{
    BSTR bstrName = SysAllocString(L"EnabledNum");
    auto read = [&] {
        VARIANT name, value, result;
        VariantInit(&value);
        VariantInit(&result);
        V_VT(&name) = VT_BSTR;
        V_BSTR(&name) = bstrName;
        pServer->GetProperty(nId, name, &value, &result);
        VariantClear(&value);
        VariantClear(&result);
    };
    for (int i = 0; i < 50; ++i)
        read();
    double start = Seconds();
    for (int i = 0; i < kPropertyReads; ++i)
        read();
    double ms = (Seconds() - start) * 1e3 / kPropertyReads;
    SysFreeString(bstrName);
    return ms;
}

// The program's document, main frame with its tree bar and tree
// maintainer, and view, as the start-up makes them.
class CProgram
{
public:
    explicit CProgram(IDriverServer* pServer)
    {
        m_pTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CProgramDoc),
                                             RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CUserInterfaceView));
        m_app.AddDocTemplate(m_pTemplate);
        m_pDoc = static_cast<CUserInterfaceDoc*>(m_pTemplate->CreateNewDocument());
        CFrameWnd* pFrame = m_pTemplate->CreateNewFrame(m_pDoc);
        m_app.m_pMainWnd = pFrame;
        Use(pServer);
        g_pDoc = m_pDoc;
        m_pTemplate->InitialUpdateFrame(pFrame, m_pDoc, TRUE);
    }
    ~CProgram()
    {
        m_pDoc->OnCloseDocument();
        g_pDoc = nullptr;
        m_app.m_pMainWnd = nullptr;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    void Use(IDriverServer* pServer)
    {
        pServer->AddRef();
        if (m_pDoc->m_pDriver)
            m_pDoc->m_pDriver->Release();
        m_pDoc->m_pDriver = pServer;
    }

    // The tree emptied and filled again, as the document reloads it.
    bool Refill()
    {
        g_pDriverBrowser->ClearTree();
        return m_pDoc->ReloadTree() != FALSE;
    }

    // Milliseconds per fill, after one to warm up.
    double FillMs(int nFills)
    {
        Refill();
        double start = Seconds();
        for (int i = 0; i < nFills; ++i)
            Refill();
        return (Seconds() - start) * 1e3 / nFills;
    }

private:
    CUserInterfaceApp m_app;
    CSingleDocTemplate* m_pTemplate = nullptr;
    CUserInterfaceDoc* m_pDoc = nullptr;
};

void Report(const char* pszWhere, int nCalls, double fillMs, double readMs)
{
    double floorMs = nCalls * readMs;
    std::printf("tree fill %s objects=%d calls=%d ms=%.1f floor_ms=%.1f ratio=%.2f\n", pszWhere, kObjects, nCalls,
                fillMs, floorMs, floorMs > 0 ? fillMs / floorMs : 0.0);
}

} // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    CDriverServerCore core;
    auto* pLocal = new CCountingServer(core);
    long nLocalBlock = Configure(pLocal);
    if (!nLocalBlock) {
        std::fprintf(stderr, "bench: the configuration could not be made\n");
        return 1;
    }
    int nCalls = 0;
    double inprocMs = 0;
    {
        CProgram program(pLocal);
        program.Refill();
        pLocal->m_nCalls = 0;
        if (!program.Refill())
            std::fprintf(stderr, "bench: a fill failed\n");
        nCalls = pLocal->m_nCalls;
        inprocMs = program.FillMs(kFills);
    }
    Report("inproc", nCalls, inprocMs, PropertyReadMs(pLocal, nLocalBlock));
    pLocal->Release();

    IDriverServer* pRemote = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER, IID_IDriverServer,
                                  reinterpret_cast<void**>(&pRemote));
    if (FAILED(hr)) {
        std::fprintf(stderr, "bench: RARIRU.EXE could not be created (0x%08lx)\n", static_cast<unsigned long>(hr));
        CoUninitialize();
        return 1;
    }
    long nRemoteBlock = Configure(pRemote);
    double outprocMs = 0;
    {
        CProgram program(pRemote);
        outprocMs = program.FillMs(kFills);
    }
    Report("outproc", nCalls, outprocMs, PropertyReadMs(pRemote, nRemoteBlock));
    pRemote->Release();
    CoUninitialize();
    return 0;
}
