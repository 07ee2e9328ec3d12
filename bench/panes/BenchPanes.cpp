// 200 fills of the device pane and of the data-block pane in the form view's
// order (the object reloaded, the setters or members, the lists, the data
// exchange), on a TCP/IP device and one of its data blocks: the server calls
// that one fill makes, and the milliseconds per fill with the server in this
// process and with RARIRU.EXE out of process. The "panes" lines take as
// reference the calls' count times one read of the device's 41 properties
// (calls_ms); the "panes_replayed" lines take as floor what the fill's own
// calls cost alone out of process (recorded in process, replayed on the same
// objects of RARIRU.EXE in the same run), as a channel read costs more than a
// device read. Each ratio is the fill's time over its reference. Run by
// `bash scripts/bench.sh panes` (which registers the server first).
#include <windows.h>
#include <oleauto.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "Afx.h"
#include "tree/RemoteDriverBrowser.h"
#include "BenchSupport.h"
#include "model/ChannelObj.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"
#include "DriverServer.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "device/DataBlockPaneFill.h"
#include "device/DevicePaneFill.h"
#include "core/UserInterfaceDoc.h"

namespace {

const int kFills = 200;

// A property read of a fill: the object it went to and the names it asked for.
struct RecordedRead {
    long nObject = 0;
    VARIANT names;
};

// The server in this process, counting the calls it gets and keeping the
// property reads among them.
class CCountingServer : public CDriverServerObject
{
public:
    explicit CCountingServer(CDriverServerCore& core) : CDriverServerObject(core, nullptr) {}
    ~CCountingServer() override { Forget(); }
    int m_nCalls = 0;
    std::vector<RecordedRead> m_reads;

    void Forget()
    {
        for (RecordedRead& read : m_reads)
            VariantClear(&read.names);
        m_reads.clear();
        m_nCalls = 0;
    }

protected:
    HRESULT OnCall(const DriverCall& call) override
    {
        ++m_nCalls;
        if (call.method == DriverMethod::GetProperty && call.names && !call.ids.empty()) {
            RecordedRead read;
            read.nObject = call.ids[0];
            VariantInit(&read.names);
            VariantCopy(&read.names, const_cast<VARIANT*>(call.names));
            m_reads.push_back(read);
        }
        return S_OK;
    }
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
    double deviceFloorMs = -1;
    double blockFloorMs = -1;
};

// The calls of one fill of each pane: their count, and the reads among them
// by the object's part in the configuration.
struct FillCalls {
    int nCalls = 0;
    struct Read {
        long Objects::*pObject;
        std::vector<std::wstring> names;
    };
    std::vector<Read> reads;
};

std::vector<std::wstring> NamesOf(const VARIANT& names)
{
    std::vector<std::wstring> result;
    if (V_VT(&names) != (VT_ARRAY | VT_VARIANT))
        return result;
    LONG nLow = 0, nHigh = -1;
    SafeArrayGetLBound(V_ARRAY(&names), 1, &nLow);
    SafeArrayGetUBound(V_ARRAY(&names), 1, &nHigh);
    for (LONG i = nLow; i <= nHigh; ++i) {
        VARIANT item;
        VariantInit(&item);
        SafeArrayGetElement(V_ARRAY(&names), &i, &item);
        result.push_back(V_VT(&item) == VT_BSTR && V_BSTR(&item) ? V_BSTR(&item) : L"");
        VariantClear(&item);
    }
    return result;
}

FillCalls TakeCalls(CCountingServer& server, const Objects& objects)
{
    FillCalls calls;
    calls.nCalls = server.m_nCalls;
    for (const RecordedRead& read : server.m_reads) {
        for (long Objects::*pObject : { &Objects::nChannel, &Objects::nDevice, &Objects::nBlock })
            if (objects.*pObject == read.nObject)
                calls.reads.push_back({ pObject, NamesOf(read.names) });
    }
    server.Forget();
    return calls;
}

// One replay of a fill's reads on the same objects, in milliseconds; a call
// that is no read costs one read of the device's properties.
double ReplayMs(IDriverServer* pServer, const Objects& objects, const FillCalls& calls, double readMs, int nRounds)
{
    std::vector<VARIANT> names;
    for (const FillCalls::Read& read : calls.reads) {
        std::vector<std::string> narrow;
        for (const std::wstring& name : read.names)
            narrow.emplace_back(name.begin(), name.end());
        names.push_back(TextArray(narrow));
    }
    double start = Seconds();
    for (int i = 0; i < nRounds; ++i) {
        for (size_t n = 0; n < calls.reads.size(); ++n) {
            VARIANT values, codes;
            VariantInit(&values);
            VariantInit(&codes);
            pServer->GetProperty(objects.*calls.reads[n].pObject, names[n], &values, &codes);
            VariantClear(&values);
            VariantClear(&codes);
        }
    }
    double ms = (Seconds() - start) * 1e3 / nRounds;
    for (VARIANT& v : names)
        VariantClear(&v);
    return ms + (calls.nCalls - static_cast<int>(calls.reads.size())) * readMs;
}

// Milliseconds per fill of each pane, the panes on a shown window, and
// what the fills' own calls cost alone on the same objects.
FillCosts MeasureFills(IDriverServer* pServer, int nFills, const FillCalls* pDevice = nullptr,
                       const FillCalls* pBlock = nullptr, double readMs = 0)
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
    if (pDevice && pBlock) {
        costs.deviceFloorMs = ReplayMs(pServer, objects, *pDevice, readMs, nFills);
        costs.blockFloorMs = ReplayMs(pServer, objects, *pBlock, readMs, nFills);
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

// The calls of one fill of each pane, recorded in process.
void RecordCalls(FillCalls& device, FillCalls& block)
{
    CDriverServerCore core;
    auto* pServer = new CCountingServer(core);
    Objects objects;
    Configure(pServer, objects);
    {
        CPaneRun run(pServer, objects);
        run.FillDevice();
        pServer->Forget();
        run.FillDevice();
        device = TakeCalls(*pServer, objects);
        run.FillBlock();
        pServer->Forget();
        run.FillBlock();
        block = TakeCalls(*pServer, objects);
    }
    pServer->Release();
}

} // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    CRemoteDriverBrowser browser;
    g_pDriverBrowser = &browser;

    FillCalls deviceCalls, blockCalls;
    RecordCalls(deviceCalls, blockCalls);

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
        outproc = MeasureFills(pRemote, kFills, &deviceCalls, &blockCalls, readMs);
        pRemote->Release();
    } else {
        std::fprintf(stderr, "bench: RARIRU.EXE could not be created (0x%08lx)\n", static_cast<unsigned long>(hr));
    }

    const struct {
        const char* name;
        int nCalls;
        double FillCosts::*ms;
        double FillCosts::*floorMs;
    } panes[] = { { "device", deviceCalls.nCalls, &FillCosts::deviceMs, &FillCosts::deviceFloorMs },
                  { "datablock", blockCalls.nCalls, &FillCosts::blockMs, &FillCosts::blockFloorMs } };
    for (const auto& pane : panes) {
        double referenceMs = pane.nCalls * readMs;
        std::printf("panes %s fills=%d calls=%d inproc_ms=%.3f outproc_ms=%.3f calls_ms=%.3f ratio=%.2f\n",
                    pane.name, kFills, pane.nCalls, inproc.*pane.ms, outproc.*pane.ms, referenceMs,
                    referenceMs > 0 ? outproc.*pane.ms / referenceMs : 0.0);
    }
    for (const auto& pane : panes) {
        double floorMs = outproc.*pane.floorMs;
        std::printf("panes_replayed %s fills=%d calls=%d outproc_ms=%.3f floor_ms=%.3f ratio=%.2f\n", pane.name, kFills,
                    pane.nCalls, outproc.*pane.ms, floorMs, floorMs > 0 ? outproc.*pane.ms / floorMs : 0.0);
    }
    g_pDriverBrowser = nullptr;
    CoUninitialize();
    return SUCCEEDED(hr) ? 0 : 1;
}
