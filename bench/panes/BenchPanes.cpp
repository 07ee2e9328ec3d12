// 200 fills of the device pane and of the data-block pane in the form view's
// order (the object reloaded, the setters or members, the lists, the data
// exchange), on a TCP/IP device and one of its data blocks: the server calls
// that one fill makes, and the milliseconds per fill with the server in this
// process and with RARIRU.EXE out of process. The reference is what those
// calls alone cost out of process, measured in the same run as reads of the
// device's 41 properties: the ratio is the fill's time over it. Run by
// `bash scripts/bench.sh panes` (which registers the server first).
#include <windows.h>
#include <oleauto.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "Afx.h"
#include "BaseDriverBrowser.h"
#include "BenchSupport.h"
#include "ChannelObj.h"
#include "DataBlockCfgDlg.h"
#include "DataBlockObj.h"
#include "DeviceCfgDlg.h"
#include "DeviceObj.h"
#include "DriverServer.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "FormFill.h"
#include "UserInterfaceDoc.h"

namespace {

const int kFills = 200;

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

// The tree maintainer of the run: the panes rename nothing here.
class CQuietBrowser : public CBaseDriverBrowser
{
public:
    BOOL AddRoot() override { return TRUE; }
    BOOL AddChannel(CString, long) override { return TRUE; }
    BOOL DeleteSelected(long) override { return TRUE; }
    BOOL AddDevice(long, CString, long) override { return TRUE; }
    BOOL AddDataBlock(long, CString, long) override { return TRUE; }
    BOOL SetTreeStyle(DWORD, BOOL) override { return TRUE; }
    BOOL ClearTree() override { return TRUE; }
    BOOL RenameChannel(CString, long) override { return TRUE; }
    BOOL RenameDevice(CString, long) override { return TRUE; }
    BOOL RenameDataBlock(CString, long) override { return TRUE; }
};

struct Objects {
    long nChannel = 0, nDevice = 0, nBlock = 0;
};

// A TCP/IP channel of connection type 3 with a device and three blocks.
bool Configure(IDriverServer* pServer, Objects& objects)
{
    VARIANT codes;
    VariantInit(&codes);
    auto add = [&](const std::vector<std::string>& names, const std::vector<std::string>& values, auto call) {
        VARIANT n = TextArray(names), v = TextArray(values);
        HRESULT hr = call(n, v);
        VariantClear(&n);
        VariantClear(&v);
        VariantClear(&codes);
        return SUCCEEDED(hr);
    };
    bool ok = add({ "Name", "CommWay", "ConnTypeTCPNum" }, { "BenchLine", "4", "3" }, [&](VARIANT n, VARIANT v) {
        return pServer->AddChannel(n, v, &codes, &objects.nChannel);
    });
    ok = ok && add({ "Name", "PrimaryIPAddr" }, { "BenchPlc", "192.168.0.10" }, [&](VARIANT n, VARIANT v) {
        return pServer->AddDevice(objects.nChannel, n, v, &codes, &objects.nDevice);
    });
    for (const char* name : { "Inputs", "Outputs", "Flags" }) {
        long nBlock = 0;
        ok = ok && add({ "Name" }, { name }, [&](VARIANT n, VARIANT v) {
            return pServer->AddDataBlock(objects.nDevice, n, v, &codes, &nBlock);
        });
        if (!objects.nBlock)
            objects.nBlock = nBlock;
    }
    return ok;
}

// The document on a server, its current objects the configured ones, and
// the two panes on a window as the view hosts them.
class CPaneRun
{
public:
    explicit CPaneRun(IDriverServer* pServer, const Objects& objects)
        : m_device(&m_host), m_block(&m_host)
    {
        pServer->AddRef();
        m_doc.m_pDriver = pServer;
        m_doc.m_pCurChannel->SetId(objects.nChannel);
        m_doc.m_pCurDevice->SetId(objects.nDevice);
        m_doc.m_pCurDataBlock->SetId(objects.nBlock);
        m_host.CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), "",
                        WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr);
        m_device.Create(CDeviceCfgDlg::IDD, &m_host);
        m_device.m_pDoc = &m_doc;
        m_device.EnableWindow(TRUE);
        m_block.m_pDoc = &m_doc;
        m_block.Create(CDataBlockCfgDlg::IDD, &m_host);
        m_block.EnableWindow(TRUE);
    }
    ~CPaneRun()
    {
        m_device.DestroyWindow();
        m_block.DestroyWindow();
        m_host.DestroyWindow();
    }

    // The view fills a pane, and shows it the first time.
    void FillDevice()
    {
        FillDevicePane(m_device, *m_doc.m_pCurDevice);
        Show(m_device, m_block);
    }
    void FillBlock()
    {
        FillDataBlockPane(m_block, *m_doc.m_pCurDataBlock);
        Show(m_block, m_device);
    }

private:
    static void Show(CWnd& pane, CWnd& other)
    {
        if (pane.IsWindowVisible())
            return;
        other.ShowWindow(SW_HIDE);
        pane.ShowWindow(SW_SHOW);
    }

    CUserInterfaceDoc m_doc;
    CWnd m_host;
    CDeviceCfgDlg m_device;
    CDataBlockCfgDlg m_block;
};

template <typename Fill>
double MillisecondsPerFill(int nFills, Fill fill)
{
    fill();
    double start = Seconds();
    for (int i = 0; i < nFills; ++i)
        fill();
    return (Seconds() - start) * 1e3 / nFills;
}

struct FillCosts {
    double deviceMs = -1;
    double blockMs = -1;
};

// Milliseconds per fill of each pane, the panes on a shown window.
FillCosts MeasureFills(IDriverServer* pServer, int nFills)
{
    FillCosts costs;
    Objects objects;
    if (!Configure(pServer, objects))
        return costs;
    {
        CPaneRun run(pServer, objects);
        costs.deviceMs = MillisecondsPerFill(nFills, [&run] { run.FillDevice(); });
        costs.blockMs = MillisecondsPerFill(nFills, [&run] { run.FillBlock(); });
    }
    pServer->DeleteChannel(objects.nChannel);
    return costs;
}

// One read of the device's 41 properties, in milliseconds.
double DeviceReadMs(IDriverServer* pServer, int nRounds)
{
    Objects objects;
    if (!Configure(pServer, objects))
        return -1;
    std::vector<std::string> keys(CDeviceObj::PropKeys(), CDeviceObj::PropKeys() + DEVICE_PROP_COUNT);
    VARIANT names = TextArray(keys);
    double start = Seconds();
    for (int i = 0; i < nRounds; ++i) {
        VARIANT values, codes;
        VariantInit(&values);
        VariantInit(&codes);
        pServer->GetProperty(objects.nDevice, names, &values, &codes);
        VariantClear(&values);
        VariantClear(&codes);
    }
    double ms = (Seconds() - start) * 1e3 / nRounds;
    VariantClear(&names);
    pServer->DeleteChannel(objects.nChannel);
    return ms;
}

// The calls of one fill of each pane, counted in process.
void CountCalls(int& nDeviceCalls, int& nBlockCalls)
{
    CDriverServerCore core;
    auto* pServer = new CCountingServer(core);
    Objects objects;
    Configure(pServer, objects);
    {
        CPaneRun run(pServer, objects);
        run.FillDevice();
        pServer->m_nCalls = 0;
        run.FillDevice();
        nDeviceCalls = pServer->m_nCalls;
        run.FillBlock();
        pServer->m_nCalls = 0;
        run.FillBlock();
        nBlockCalls = pServer->m_nCalls;
    }
    pServer->Release();
}

} // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    CQuietBrowser browser;
    g_pDriverBrowser = &browser;

    int nDeviceCalls = 0, nBlockCalls = 0;
    CountCalls(nDeviceCalls, nBlockCalls);

    CDriverServerCore core;
    auto* pLocal = new CDriverServerObject(core, nullptr);
    FillCosts inproc = MeasureFills(pLocal, kFills);
    pLocal->Release();

    FillCosts outproc;
    double readMs = -1;
    IDriverServer* pRemote = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER, IID_IDriverServer,
                                  reinterpret_cast<void**>(&pRemote));
    if (SUCCEEDED(hr)) {
        DeviceReadMs(pRemote, 10);    // the first calls set up the connection
        readMs = DeviceReadMs(pRemote, 100);
        outproc = MeasureFills(pRemote, kFills);
        pRemote->Release();
    } else {
        std::fprintf(stderr, "bench: RARIRU.EXE could not be created (0x%08lx)\n", static_cast<unsigned long>(hr));
    }

    const struct {
        const char* name;
        int nCalls;
        double FillCosts::*ms;
    } panes[] = { { "device", nDeviceCalls, &FillCosts::deviceMs }, { "datablock", nBlockCalls, &FillCosts::blockMs } };
    for (const auto& pane : panes) {
        double referenceMs = pane.nCalls * readMs;
        std::printf("panes %s fills=%d calls=%d inproc_ms=%.3f outproc_ms=%.3f calls_ms=%.3f ratio=%.2f\n",
                    pane.name, kFills, pane.nCalls, inproc.*pane.ms, outproc.*pane.ms, referenceMs,
                    referenceMs > 0 ? outproc.*pane.ms / referenceMs : 0.0);
    }
    g_pDriverBrowser = nullptr;
    CoUninitialize();
    return SUCCEEDED(hr) ? 0 : 1;
}
