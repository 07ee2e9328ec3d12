// The cost of one tick of the data monitor: 200 checked variables in 20
// blocks of one device, the tree-list sized to show 50 rows, with the driver
// server in this process and with RARIRU.EXE out of process. The floor of a
// tick is the calls it makes times the cost of one ReadVariable measured in
// the same run, since each of its calls is one round trip to the server.
// Run by `bash scripts/bench.sh monitor` (which registers the server first).
#include "Afx.h"
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "BenchObjects.h"
#include "BenchSupport.h"
#include "model/ChannelObj.h"
#include "model/DeviceObj.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "runtime/MonitorDlg.h"
#include "core/UserInterfaceDoc.h"

namespace {

const int kBlocks = 20;
const int kVariablesPerBlock = 10;
const int kVisibleRows = 50;

// The server under the monitor, counting the calls a tick makes.
class CCountingServer : public CDriverServerObject {
public:
    CCountingServer(CDriverServerCore& core, IDriverServer* target) : CDriverServerObject(core, nullptr), m_target(target)
    {
        m_target->AddRef();
    }
    ~CCountingServer() override { m_target->Release(); }

    STDMETHODIMP GetProperty(LONG objectId, VARIANT names, VARIANT* values, VARIANT* codes) override
    {
        ++calls;
        return m_target->GetProperty(objectId, names, values, codes);
    }
    STDMETHODIMP ReadVariable(LONG blockId, USHORT type, LONG address, USHORT bit, SHORT count, LONG reserved,
                              FLOAT reserved1, FLOAT reserved2, VARIANT* out1, VARIANT* out2, VARIANT* values) override
    {
        ++calls;
        return m_target->ReadVariable(blockId, type, address, bit, count, reserved, reserved1, reserved2, out1, out2,
                                      values);
    }
    STDMETHODIMP ResolveAddress(BSTR address, LONG flags, LONG* out1, LONG* word, LONG* type, LONG* block,
                                LONG* out5) override
    {
        return m_target->ResolveAddress(address, flags, out1, word, type, block, out5);
    }
    STDMETHODIMP GetDataBlocks(LONG deviceId, VARIANT* ids, VARIANT* names, LONG* count) override
    {
        return m_target->GetDataBlocks(deviceId, ids, names, count);
    }

    long calls = 0;

private:
    IDriverServer* m_target;
};

struct TickCost {
    int vars = 0;
    long calls = 0;
    double ms = 0;
    double floorMs = 0;
};

// The monitor of a device of 20 blocks with 10 checked variables each.
TickCost MeasureTicks(IDriverServer* server, int rounds, const std::function<void()>& between)
{
    long channel = AddObject(server, 0, 0, { "Name" }, { "Bench" });
    long device = AddObject(server, 1, channel, { "Name" }, { "PLC1" });
    for (int b = 1; b <= kBlocks; ++b)
        AddObject(server, 2, device, { "Name", "StartAddress", "Length" },
            { "Block" + std::to_string(b), std::to_string(b) + ".0", "100" });
    server->StartDriver();

    CDriverServerCore unused;
    CCountingServer* counting = new CCountingServer(unused, server);
    CUserInterfaceDoc doc;
    doc.m_pDriver = counting;
    doc.m_nRefreshRate = 60000;
    // The current objects as a selection in the tree leaves them.
    doc.m_pCurChannel->SetId(channel);
    doc.m_pCurChannel->SetEnabled(TRUE);
    doc.m_pCurDevice->SetId(device);
    doc.m_pCurDevice->SetName("PLC1");
    doc.m_pCurDevice->SetEnabled(TRUE);

    TickCost cost;
    CMonitorDlg monitor;
    monitor.m_pDoc = &doc;
    AfxSeams().modalDialogOpened = [&](CDialog&) {
        for (int b = 1; b <= kBlocks; ++b) {
            for (int v = 0; v < kVariablesPerBlock; ++v) {
                const std::string text = "DB" + std::to_string(b) + ".DBW" + std::to_string(2 * v);
                BSTR address = CString(("PLC1:" + text).c_str()).AllocSysString();
                LONG out1 = 0, word = 0, type = 0, block = -1, out5 = 0;
                server->ResolveAddress(address, 4, &out1, &word, &type, &block, &out5);
                SysFreeString(address);
                HTREEITEM item = monitor.AddVariable(text.c_str(), block, word, type);
                monitor.m_tree.SetItemStateMask(item, CMonitorDlg::STATE_CHECKED, CMonitorDlg::STATE_IMAGE_MASK);
                ++cost.vars;
            }
        }
        // Tall enough for exactly 50 rows.
        CRect rect;
        monitor.m_tree.GetWindowRect(&rect);
        monitor.ScreenToClient(&rect);
        for (int height = 100; height < 4000; ++height) {
            monitor.m_tree.MoveWindow(rect.left, rect.top, rect.Width(), height, FALSE);
            if (monitor.m_tree.SendMessage(TVM_GETVISIBLECOUNT) >= kVisibleRows)
                break;
        }
        monitor.m_tree.SendMessage(WM_VSCROLL, SB_TOP);
        monitor.UpdateWindow();

        HTREEITEM first = monitor.m_tree.GetChildItem(monitor.m_tree.GetNextSiblingItem(
            monitor.m_tree.GetChildItem(monitor.m_hRootItem)));
        const long blockId = static_cast<long>(monitor.m_tree.GetItemData(first));
        // Each round: one tick, then as many single reads as the tick made
        // calls; the medians of both, so that the server's own load at the
        // moment weighs on both alike.
        std::vector<double> tickTimes, floorTimes;
        for (int i = 0; i < rounds + 1; ++i) {
            between();
            counting->calls = 0;
            double start = Seconds();
            monitor.SendMessage(WM_TIMER, CMonitorDlg::REFRESH_TIMER);
            const double tickMs = (Seconds() - start) * 1e3;
            cost.calls = counting->calls;
            monitor.UpdateWindow();
            start = Seconds();
            for (long k = 0; k < cost.calls; ++k) {
                VARIANT out1, out2, values;
                VariantInit(&out1);
                VariantInit(&out2);
                VariantInit(&values);
                server->ReadVariable(blockId, VT_UI2, 0, 0, 1, 0, 0.0f, 0.0f, &out1, &out2, &values);
                VariantClear(&values);
            }
            const double floorMs = (Seconds() - start) * 1e3;
            if (i > 0) {
                tickTimes.push_back(tickMs);
                floorTimes.push_back(floorMs);
            }
        }
        cost.ms = Median(tickTimes);
        cost.floorMs = Median(floorTimes);
        monitor.EndDialog(IDCANCEL);
    };
    monitor.DoModal();
    AfxSeams().modalDialogOpened = nullptr;
    server->StopDriver();
    server->DeleteChannel(channel);
    return cost;
}

void Print(const char* where, const TickCost& cost)
{
    std::printf("monitor tick %s vars=%d calls=%ld ms=%.3f floor_ms=%.3f ratio=%.2f\n", where, cost.vars, cost.calls,
                cost.ms, cost.floorMs, cost.floorMs > 0 ? cost.ms / cost.floorMs : 0.0);
}

} // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    CDriverServerCore core;
    double now = 45000.5;
    core.SetClock([&now] { return now; });
    auto* local = new CDriverServerObject(core, nullptr);
    Print("inproc", MeasureTicks(local, 200, [&] {
        now += 1.0 / 86400.0;
        core.Tick();
    }));
    local->Release();

    IDriverServer* remote = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER, IID_IDriverServer,
                                  reinterpret_cast<void**>(&remote));
    if (SUCCEEDED(hr)) {
        Print("outproc", MeasureTicks(remote, 15, [] {}));
        remote->Release();
    } else {
        std::fprintf(stderr, "bench: RARIRU.EXE could not be created (0x%08lx)\n", static_cast<unsigned long>(hr));
    }
    CoUninitialize();
    return SUCCEEDED(hr) ? 0 : 1;
}
