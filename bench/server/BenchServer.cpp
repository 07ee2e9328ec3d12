// The cost of one SetProperty and one GetProperty of five names, with the
// server object in this process and with RARIRU.EXE out of process; and the
// cost of the calls the statistics panes, the data monitor and the symbol
// dialogs make, in process, on a configuration of one block and on one of
// 4096 blocks: the ratio shows whether a call's work grows with the
// configuration. Run by `bash scripts/bench.sh server` (which registers the
// server first).
#include <windows.h>
#include <oleauto.h>
#include <cstdio>
#include <string>
#include <vector>
#include "BenchSupport.h"
#include "DriverServer.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"

namespace {

// Times the server's interface calls with a wall clock around a loop and prints one line per call.
// The first part runs the same five-name write and read against an object in this process and
// against one created out of process. The second builds a small and a large running configuration
// on cores of their own and divides the large cost by the small one. The names here pair by
// position with the values below, so both arrays must keep five entries in the same order.
const char* const kNames[] = { "Name", "Description", "CommWay", "TmoTCP", "EnabledNum" };
const char* const kValues[] = { "Bench1", "Benchmark channel", "4", "15000", "1" };

// The -1 stands for "not measured": it stays when the channel could not be added or the server
// could not be created, and is then printed as it is.
struct Costs {
    double setUs = -1;
    double getUs = -1;
};

// Microseconds per call, over `rounds` calls each, on a new channel.
Costs Measure(IDriverServer* server, int rounds)
{
    Costs costs;
    // The empty variant serves as both names and values, so the channel is added without
    // properties.
    VARIANT none, codes;
    VariantInit(&none);
    VariantInit(&codes);
    LONG channel = 0;
    if (FAILED(server->AddChannel(none, none, &codes, &channel)))
        return costs;
    VariantClear(&codes);
    VARIANT names = TextArray(kNames, 5), values = TextArray(kValues, 5);

    double start = Seconds();
    for (int i = 0; i < rounds; ++i) {
        server->SetProperty(channel, names, values, &codes);
        // The codes are cleared in every round because the next call writes into the same variant;
        // this clearing is part of the measured time.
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
    // Seconds become microseconds per call: 0.5 s over 20000 rounds gives 25 us.
    costs.getUs = (Seconds() - start) * 1e6 / rounds;
    // The channel is removed so that a second run on the same server, as main does on the remote
    // one, does not find it still there.
    server->DeleteChannel(channel);
    VariantClear(&names);
    VariantClear(&values);
    return costs;
}

// The 24 names here and the 22 below are counted by hand where MeasureRuntime builds the arrays; a
// name added or removed needs the count there changed too.
const char* const kBlockStats[] = {
    "MsgTransmitCount", "MsgReceiveCount", "MsgErrorCount", "LastError", "PollOverrunCount", "ReadTime",
    "WriteTime", "ErrorTime", "MsgTimeoutCount", "MsgRetryCount", "QualityString", "LastErrorString",
    "RuntimeLast", "RuntimeMax", "UnsolCount", "UnsolTime", "RegExceptions", "CurrReqBytes", "FragmentCount",
    "PollTimeActual", "PollTimeSet", "PendingWritesCurr", "PendingWritesMax", "ScansPerSecond" };
const char* const kSystemStats[] = {
    "MsgTransmitCount", "MsgReceiveCount", "MsgTimeoutCount", "MsgRetryCount", "MsgErrorCount",
    "PollOverrunCount", "BytesPerSecond", "TelesPerSecond", "ChannelCount", "DeviceCount", "DataBlockCount",
    "WriteQueuePoolLow", "WriteQueuePoolCurr", "WriteQueueQueueNumHigh", "WriteQueueQueueNumCurr",
    "TotalWriteRequests", "RefsDUD", "RefsOPC", "RefsPoll", "RefsFIXSAC", "EmbryonicConns", "RefsCIMDev" };
const char* const kConnection[] = { "ConStateNum", "ConStateText" };

// Costs are in microseconds, except the tick, which is in milliseconds.
struct RuntimeCosts {
    double blockStatsUs, systemStatsUs, connectionUs, readUs, resolveUs, symbolUs, tickMs;
};

template <typename Call>
double MicrosecondsPerCall(int rounds, Call call)
{
    double start = Seconds();
    for (int i = 0; i < rounds; ++i)
        call();
    return (Seconds() - start) * 1e6 / rounds;
}

// A running driver of channels x devices x blocks (DB blocks of 100 bytes,
// one global symbol per block), ticked a few times; the calls go to its last
// device and block.
RuntimeCosts MeasureRuntime(int channels, int devices, int blocks, int rounds)
{
    CDriverServerCore core;
    // The core's clock reads this variable by reference, so changing it moves the driver's time
    // without waiting.
    double now = 45000.5;
    core.SetClock([&now] { return now; });
    std::vector<std::string> none, symbols;
    std::vector<PropValue> noValues;
    std::vector<DrvResult> codes;
    // Each add overwrites these ids, so after the loops they name the last device and the last
    // block.
    long device = 0, block = 0;
    for (int c = 0; c < channels; ++c) {
        long channel = 0;
        core.AddChannel(none, noValues, codes, channel);
        for (int d = 0; d < devices; ++d) {
            // The number runs on across channels to keep device names distinct: with 16 devices
            // per channel, channel 7 and device 15 give D127.
            core.AddDevice(channel, { "Name" }, { PropValue::MakeText("D" + std::to_string(c * devices + d)) },
                           codes, device);
            for (int b = 0; b < blocks; ++b) {
                // Block numbers start again at 1 on each device, so the 32nd block starts at
                // "32.0".
                core.AddDataBlock(device, { "StartAddress", "Length" },
                                  { PropValue::MakeText(std::to_string(b + 1) + ".0"), PropValue::MakeText("100") },
                                  codes, block);
                // An entry is the symbol's name, a semicolon and its address, the name being built
                // from the block's id. The lookups below rebuild both texts for the last block.
                symbols.push_back("S" + std::to_string(block) + ";D" + std::to_string(c * devices + d) + ":DB" +
                                  std::to_string(b + 1) + ".DBW10");
            }
        }
    }
    core.SetProperty(0, "SymbolList", PropValue::MakeList(symbols));
    core.StartDriver();
    RuntimeCosts costs = {};
    double start = Seconds();
    for (int i = 0; i < 5; ++i) {
        // The clock counts in days, so 1/86400 is one second; the five ticks cover five seconds of
        // driver time.
        now += 1.0 / 86400.0;
        core.Tick();
    }
    costs.tickMs = (Seconds() - start) * 1e3 / 5;

    auto* server = new CDriverServerObject(core, nullptr);
    VARIANT blockNames = TextArray(kBlockStats, 24), systemNames = TextArray(kSystemStats, 22);
    VARIANT connectionNames = TextArray(kConnection, 2);
    // Clearing both results is part of each measured read, equally for the small and the large
    // configuration.
    auto get = [server](long id, const VARIANT& names) {
        VARIANT values, results;
        VariantInit(&values);
        VariantInit(&results);
        server->GetProperty(id, names, &values, &results);
        VariantClear(&values);
        VariantClear(&results);
    };
    costs.blockStatsUs = MicrosecondsPerCall(rounds, [&] { get(block, blockNames); });
    costs.systemStatsUs = MicrosecondsPerCall(rounds, [&] { get(0, systemNames); });
    costs.connectionUs = MicrosecondsPerCall(rounds, [&] { get(device, connectionNames); });
    costs.readUs = MicrosecondsPerCall(rounds, [&] {
        VARIANT out1, out2, values;
        VariantInit(&out1);
        VariantInit(&out2);
        VariantInit(&values);
        server->ReadVariable(block, VT_UI2, 10, 0, 1, 0, 0.0f, 0.0f, &out1, &out2, &values);
        VariantClear(&values);
    });
    // For 8 channels, 16 devices and 32 blocks this gives D127:DB32.DBW10, the address stored with
    // the last symbol.
    std::string last = "D" + std::to_string(channels * devices - 1) + ":DB" + std::to_string(blocks) + ".DBW10";
    std::wstring address(last.begin(), last.end());
    std::wstring symbol = L"S" + std::to_wstring(block);
    BSTR addressText = SysAllocString(address.c_str()), symbolText = SysAllocString(symbol.c_str());
    LONG o1, word, type, id, o5;
    costs.resolveUs = MicrosecondsPerCall(rounds, [&] {
        server->ResolveAddress(addressText, 4, &o1, &word, &type, &id, &o5);
    });
    costs.symbolUs = MicrosecondsPerCall(rounds, [&] {
        server->ResolveAddress(symbolText, 4, &o1, &word, &type, &id, &o5);
    });
    // Both lookups write the same id and the symbol run comes last, so this compares the symbol's
    // result. A mismatch is only reported; the costs are still returned.
    if (id != block)
        std::fprintf(stderr, "bench: the symbol resolved to %ld, not %ld\n", static_cast<long>(id), block);
    SysFreeString(addressText);
    SysFreeString(symbolText);
    VariantClear(&blockNames);
    VariantClear(&systemNames);
    VariantClear(&connectionNames);
    server->Release();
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
    // CLSCTX_LOCAL_SERVER asks for a server in a process of its own, so these calls include the
    // crossing between processes.
    HRESULT hr = CoCreateInstance(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER, IID_IDriverServer,
                                  reinterpret_cast<void**>(&remote));
    if (SUCCEEDED(hr)) {
        Measure(remote, 10);    // the first calls set up the connection
        // Far fewer rounds than in process; the figures stay comparable because each is divided by
        // its own number of rounds.
        outproc = Measure(remote, 300);
        remote->Release();
    } else
        std::fprintf(stderr, "bench: RARIRU.EXE could not be created (0x%08lx)\n", static_cast<unsigned long>(hr));

    std::printf("server SetProperty inproc_us=%.2f outproc_us=%.2f\n", inproc.setUs, outproc.setUs);
    std::printf("server GetProperty inproc_us=%.2f outproc_us=%.2f\n", inproc.getUs, outproc.getUs);

    RuntimeCosts small = MeasureRuntime(1, 1, 1, 20000);
    // 8 x 16 x 32 gives the 4096 blocks named in the printed lines; changing a factor means
    // changing that text.
    RuntimeCosts large = MeasureRuntime(8, 16, 32, 20000);
    // Each entry pairs the printed name with the member holding its cost, so one loop reads it
    // from both results. A cost of 2 us growing to 3 us prints a ratio of 1.50.
    const struct {
        const char* name;
        double RuntimeCosts::*cost;
    } calls[] = {
        { "blockstats24", &RuntimeCosts::blockStatsUs }, { "systemstats22", &RuntimeCosts::systemStatsUs },
        { "constate2", &RuntimeCosts::connectionUs }, { "readvariable", &RuntimeCosts::readUs },
        { "resolveaddress", &RuntimeCosts::resolveUs }, { "resolvesymbol", &RuntimeCosts::symbolUs },
    };
    for (const auto& call : calls)
        std::printf("server %s inproc blocks=1 us=%.2f blocks=4096 us=%.2f ratio=%.2f\n", call.name,
                    small.*call.cost, large.*call.cost, large.*call.cost / small.*call.cost);
    std::printf("server tick blocks=4096 ms=%.2f\n", large.tickMs);
    CoUninitialize();
    // The exit code reports only whether the remote server was created; the in-process figures are
    // printed either way.
    return SUCCEEDED(hr) ? 0 : 1;
}
