// The running driver as the stand-in simulates it: at each tick of the
// server's clock it polls every enabled data block of the enabled devices and
// channels, keeps the blocks' counters, times and value images, and answers
// the statistics and states that the statistics panes, the tree and the data
// monitor read. The rules are in KVB-RUNTIME.md.
//
// Device, channel and system counters are the sums of their blocks' counters:
// every change of a block's counter goes up its parents at once, so a read
// costs a lookup and never a walk over the configuration.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>
#include "DriverConfig.h"

// The element types ReadVariable answers, numbered as the interface's VARTYPEs.
enum class VarType : unsigned short {
    Int16 = 2, Int32 = 3, Real32 = 4, Real64 = 5, Text = 8, Bool = 11,
    Int8 = 16, UInt8 = 17, UInt16 = 18, UInt32 = 19, Int64 = 20, UInt64 = 21
};

// One value read from a block's image: `integer` for the integer types (an
// unsigned 64-bit value as its bit pattern) and Bool (0 or 1), `real` for
// the floating types, `text` for Text.
struct VarValue {
    VarType type = VarType::Int16;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
};

// A connection or block state: its number and text.
struct LinkState {
    int code;
    const char* text;
};

class CDriverRuntime {
public:
    // States, as ConStateNum and a block's LastError give them.
    enum { kConnected = 0, kNotRunning = 1, kDisabled = 2, kTimeout = 3 };

    explicit CDriverRuntime(const CDriverConfig& config);

    bool IsRunning() const { return m_running; }
    void Start();
    // Stops polling: the per-second figures drop to 0, the counters stay.
    void Stop();
    // One poll cycle at the given time (UTC, days since 1899-12-30).
    void Tick(double nowUtc);

    // A statistic or state of the object in the property's form; false when
    // the runtime does not answer that name (the configuration's default then).
    bool Read(const DriverObject& obj, const PropertyDef& def, PropValue& value) const;
    // Writing "0" to these names: the object's counters, and those of every
    // block below it, drop to 0, and with them the sums above.
    void Reset(const DriverObject& obj, const std::vector<std::string>& names);
    // Takes an object's blocks out of every sum before it is deleted.
    void Forget(const DriverObject& obj);
    // A new configuration: no statistics, images or schedules are kept.
    void Clear();

    // `count` values of `type` from the block's image at the relative
    // address (in the area's units) and, for Bool, the bit.
    DrvResult ReadVariable(long dataBlockId, unsigned short type, long relativeAddress, int bitNumber, int count,
                           std::vector<VarValue>& values) const;

    LinkState DeviceState(const DriverObject& device) const;
    LinkState BlockState(const DriverObject& block) const;
    // The stand-in's failing devices: a primary IP address in 192.0.2.0/24
    // or a description that begins with "offline" (any case).
    static bool NeverAnswers(const DriverObject& device);
    // Milliseconds of a poll time text ("SS", "MM:SS" or "HH:MM:SS", seconds
    // with an optional fraction); -1 when empty (polling disabled) or unreadable.
    static long PollTimeMs(const std::string& text);
    // Bytes of a block's image: its length in the area's units.
    static long BlockBytes(const DriverObject& block);
    // Bytes per address unit of a memory area: 2 for timers and counters.
    static int AreaUnit(int areaCode);

private:
    // Counters and per-second figures of a block; a parent holds their sums.
    enum Sum {
        kRequested, kSuccessful, kTimeouts, kRetries, kErrors, kOverruns,
        kBytes, kTelegrams, kScans, kDemanded, kActive, kSumCount
    };
    // Per-second figures, set anew at each tick rather than added to.
    static bool IsGauge(int sum) { return sum >= kBytes; }

    struct Record {
        std::int64_t sums[kSumCount] = {};
        // Blocks only.
        double readTime = 0.0, errorTime = 0.0;
        std::int64_t runtimeLast = 0, runtimeMax = 0, fragments = 0, pollTimeActual = 0;
        double nextDueMs = 0.0, lastPollMs = 0.0;
        bool scheduled = false, polled = false;
        std::uint32_t generation = 0;   // the image's state; one step per answered tick
        // Devices and channels: the highest per-second figures seen.
        std::int64_t demandedMax = 0, scansMax = 0;
    };

    enum class Source;
    struct Row;
    static const Row* FindRow(const std::string& name);

    // The block and its parents, whose records a change of the block's
    // counters reaches.
    struct Chain {
        Record* records[4];
        int size;
    };
    Chain ChainOf(const DriverObject& block);
    void Change(Chain& chain, int sum, std::int64_t value, bool add);
    void PollBlock(Chain& chain, const DriverObject& block, bool answers, int retries, double nowMs, double nowUtc);
    void ZeroGauges(Chain& chain);
    // Every block at or below the object.
    template <typename Visit> void ForEachBlock(const DriverObject& obj, Visit visit) const;
    const Record* Find(long id) const;
    std::uint8_t ImageByte(const Record* record, long offset) const;

    const CDriverConfig& m_config;
    bool m_running = false;
    std::unordered_map<long, Record> m_records;
};
