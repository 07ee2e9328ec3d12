// The cost of one SetProperty and one GetProperty of five names, with the
// server object in this process and with RARIRU.EXE out of process.
// Run by `bash scripts/bench.sh server` (which registers the server first).
#include <windows.h>
#include <oleauto.h>
#include <cstdio>
#include <string>
#include <vector>
#include "DriverServer.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"

namespace {

const char* const kNames[] = { "Name", "Description", "CommWay", "TmoTCP", "EnabledNum" };
const char* const kValues[] = { "Bench1", "Benchmark channel", "4", "15000", "1" };

VARIANT TextArray(const char* const* texts)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 5);
    for (LONG i = 0; i < 5; ++i) {
        VARIANT item;
        VariantInit(&item);
        std::wstring wide(texts[i], texts[i] + strlen(texts[i]));
        V_VT(&item) = VT_BSTR;
        V_BSTR(&item) = SysAllocString(wide.c_str());
        SafeArrayPutElement(array, &i, &item);
        VariantClear(&item);
    }
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&v) = array;
    return v;
}

double Seconds()
{
    static LARGE_INTEGER frequency = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Costs {
    double setUs = -1;
    double getUs = -1;
};

// Microseconds per call, over `rounds` calls each, on a new channel.
Costs Measure(IDriverServer* server, int rounds)
{
    Costs costs;
    VARIANT none, codes;
    VariantInit(&none);
    VariantInit(&codes);
    LONG channel = 0;
    if (FAILED(server->AddChannel(none, none, &codes, &channel)))
        return costs;
    VariantClear(&codes);
    VARIANT names = TextArray(kNames), values = TextArray(kValues);

    double start = Seconds();
    for (int i = 0; i < rounds; ++i) {
        server->SetProperty(channel, names, values, &codes);
        VariantClear(&codes);
    }
    costs.setUs = (Seconds() - start) * 1e6 / rounds;

    start = Seconds();
    for (int i = 0; i < rounds; ++i) {
        VARIANT read;
        VariantInit(&read);
        server->GetProperty(channel, names, &read, &codes);
        VariantClear(&read);
        VariantClear(&codes);
    }
    costs.getUs = (Seconds() - start) * 1e6 / rounds;
    server->DeleteChannel(channel);
    VariantClear(&names);
    VariantClear(&values);
    return costs;
}

} // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    CDriverServerCore core;
    auto* local = new CDriverServerObject(core, nullptr);
    Costs inproc = Measure(local, 20000);
    local->Release();

    Costs outproc;
    IDriverServer* remote = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER, IID_IDriverServer,
                                  reinterpret_cast<void**>(&remote));
    if (SUCCEEDED(hr)) {
        Measure(remote, 10);    // the first calls set up the connection
        outproc = Measure(remote, 300);
        remote->Release();
    } else
        std::fprintf(stderr, "bench: RARIRU.EXE could not be created (0x%08lx)\n", static_cast<unsigned long>(hr));

    std::printf("server SetProperty inproc_us=%.2f outproc_us=%.2f\n", inproc.setUs, outproc.setUs);
    std::printf("server GetProperty inproc_us=%.2f outproc_us=%.2f\n", inproc.getUs, outproc.getUs);
    CoUninitialize();
    return SUCCEEDED(hr) ? 0 : 1;
}
