// The cost of opening the global symbol dialog on 8 channels of 16 devices
// of 32 data blocks each, with one global symbol per block, with the driver
// server in this process and with RARIRU.EXE out of process. The floor of
// an opening is the calls it makes times the cost of one GetProperty of a
// block's address measured in the same run, since each of its calls is one
// round trip to the server. Run by `bash scripts/bench.sh symbols` (which
// registers the server first).
#include "Afx.h"
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "BenchObjects.h"
#include "BenchSupport.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "runtime/GlobalSymbolDlg.h"
#include "core/UserInterfaceDoc.h"

namespace {

// The three counts multiply to 8 x 16 x 32 = 4096 blocks, hence 4096 global symbols; the same
// constants fill the dialog's counts below, so a change here keeps both in step.
const int kChannels = 8;
const int kDevicesPerChannel = 16;
const int kBlocksPerDevice = 32;

// The string is a fresh BSTR that the caller owns and must free with VariantClear.
VARIANT Text(const std::string& text)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = CString(text.c_str()).AllocSysString();
    return v;
}

// Sets the list as a property of object 0. A refusal is only reported, so the measurement goes on
// with whatever list the server holds.
void SetGlobalList(IDriverServer* server, const std::vector<std::string>& entries)
{
    VARIANT name = Text("SymbolList"), list = TextArray(entries), codes;
    VariantInit(&codes);
    HRESULT hr = server->SetProperty(0, name, list, &codes);
    if (hr != S_OK)
        std::fprintf(stderr, "bench: the global list was refused (0x%08lx)\n", static_cast<unsigned long>(hr));
    VariantClear(&name);
    VariantClear(&list);
    VariantClear(&codes);
}

// The server under the dialog, counting the calls an opening makes.
class CCountingServer : public CDriverServerObject {
public:
    // The core only satisfies the base class. Five methods are counted and passed on to the
    // target; a method not overridden here is neither, and runs in the base class.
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
    STDMETHODIMP ResolveAddress(BSTR address, LONG flags, LONG* out1, LONG* word, LONG* type, LONG* block,
                                LONG* out5) override
    {
        ++calls;
        return m_target->ResolveAddress(address, flags, out1, word, type, block, out5);
    }
    STDMETHODIMP GetChannels(VARIANT* ids, VARIANT* names, LONG* count) override
    {
        ++calls;
        return m_target->GetChannels(ids, names, count);
    }
    STDMETHODIMP GetDevices(LONG channelId, VARIANT* ids, VARIANT* names, LONG* count) override
    {
        ++calls;
        return m_target->GetDevices(channelId, ids, names, count);
    }
    STDMETHODIMP GetDataBlocks(LONG deviceId, VARIANT* ids, VARIANT* names, LONG* count) override
    {
        ++calls;
        return m_target->GetDataBlocks(deviceId, ids, names, count);
    }

    // A plain counter without interlocking, set to zero before each opening and read before the
    // floor's calls begin.
    long calls = 0;

private:
    IDriverServer* m_target;
};

// The calls are those of the last opening, while both times are medians over the recorded rounds.
struct OpenCost {
    long calls = 0;
    double ms = 0;
    double floorMs = 0;
};

// Builds the configuration on the given server, times the openings and the floor in turn, then
// takes its channels away again.
OpenCost MeasureOpening(IDriverServer* server, int rounds)
{
    std::vector<long> channels;
    std::vector<std::string> entries;
    // Ends as the id of the last block added, which the floor's reads ask for.
    long someBlock = 0;
    for (int c = 0; c < kChannels; ++c) {
        const long channel = AddObject(server, 0, 0, { "Name" }, { "Line" + std::to_string(c) });
        channels.push_back(channel);
        for (int d = 0; d < kDevicesPerChannel; ++d) {
            // The channel number is part of the name because a symbol's address names the device
            // alone: D0x1 and D1x1 stay distinct.
            const std::string device = "D" + std::to_string(c) + "x" + std::to_string(d);
            const long deviceId = AddObject(server, 1, channel, { "Name" }, { device });
            for (int b = 1; b <= kBlocksPerDevice; ++b) {
                someBlock = AddObject(server, 2, deviceId, { "Name", "StartAddress", "Length" },
                                { "B" + std::to_string(b), std::to_string(b) + ".0", "10" });
                // For channel 0, device 1, block 3 the entry is "S0x1x3;D0x1:DB3.DBW0": the
                // symbol's name, then the address in the block just added.
                entries.push_back("S" + std::to_string(c) + "x" + std::to_string(d) + "x" + std::to_string(b) + ";" +
                                  device + ":DB" + std::to_string(b) + ".DBW0");
            }
        }
    }
    SetGlobalList(server, entries);

    CDriverServerCore unused;
    CCountingServer* counting = new CCountingServer(unused, server);
    CUserInterfaceDoc doc;
    // No reference is added for the document, so the pointer is taken back before the release
    // below.
    doc.m_pDriver = counting;

    VARIANT names = TextArray({ "MemAreaString", "StartAddress", "Length" });
    OpenCost cost;
    std::vector<double> openTimes, floorTimes;
    // One round more than asked for: with rounds at 5 the dialog opens six times, and the first
    // only warms up.
    for (int i = 0; i < rounds + 1; ++i) {
        counting->calls = 0;
        CGlobalSymbolDlg dialog;
        dialog.m_pDoc = &doc;
        dialog.m_nDeviceCount = kChannels * kDevicesPerChannel;
        dialog.m_nBlockCount = kChannels * kDevicesPerChannel * kBlocksPerDevice;
        double openMs = 0;
        const double start = Seconds();
        // The hook takes the time once the dialog is open, then ends it, so DoModal returns
        // without a user and closing is not timed.
        AfxSeams().modalDialogOpened = [&](CDialog& opened) {
            openMs = (Seconds() - start) * 1e3;
            opened.EndDialog(IDCANCEL);
        };
        dialog.DoModal();
        // The hook refers to locals of this round and must not outlive it.
        AfxSeams().modalDialogOpened = nullptr;
        cost.calls = counting->calls;
        const double floorStart = Seconds();
        // As many reads as the opening made calls, sent straight to the server so that the counter
        // stays untouched.
        for (long k = 0; k < cost.calls; ++k) {
            VARIANT values, codes;
            VariantInit(&values);
            VariantInit(&codes);
            server->GetProperty(someBlock, names, &values, &codes);
            VariantClear(&values);
            VariantClear(&codes);
        }
        const double floorMs = (Seconds() - floorStart) * 1e3;
        if (i > 0) {
            openTimes.push_back(openMs);
            floorTimes.push_back(floorMs);
        }
    }
    VariantClear(&names);
    cost.ms = Median(openTimes);
    cost.floorMs = Median(floorTimes);
    // Cleared first, so that the document, destroyed later, holds no pointer to the released
    // object.
    doc.m_pDriver = nullptr;
    counting->Release();
    SetGlobalList(server, {});
    for (long channel : channels)
        server->DeleteChannel(channel);
    return cost;
}

void Print(const char* where, const OpenCost& cost)
{
    // A floor of zero prints a ratio of 0 instead of dividing; 30 ms over a floor of 20 ms prints
    // 1.50.
    std::printf("symbols open %s calls=%ld ms=%.3f floor_ms=%.3f ratio=%.2f\n", where, cost.calls, cost.ms,
                cost.floorMs, cost.floorMs > 0 ? cost.ms / cost.floorMs : 0.0);
}

} // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    CDriverServerCore core;
    auto* local = new CDriverServerObject(core, nullptr);
    Print("inproc", MeasureOpening(local, 5));
    local->Release();

    IDriverServer* remote = nullptr;
    // Asking for a local server alone keeps the object in another process, so each call crosses
    // the boundary.
    HRESULT hr = CoCreateInstance(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER, IID_IDriverServer,
                                  reinterpret_cast<void**>(&remote));
    if (SUCCEEDED(hr)) {
        Print("outproc", MeasureOpening(remote, 3));
        remote->Release();
    } else {
        std::fprintf(stderr, "bench: RARIRU.EXE could not be created (0x%08lx)\n", static_cast<unsigned long>(hr));
    }
    CoUninitialize();
    // By now the in-process line is printed; the exit code tells only whether the out-of-process
    // server could be created.
    return SUCCEEDED(hr) ? 0 : 1;
}
