/*
 * Simulates the polling of a configured driver and answers its statistics, states and variable
 * values. Tick walks down to the data blocks and hands PollBlock a Chain of records, through which
 * Change carries each difference up to the parents. Read turns a name into a Source with FindRow
 * and answers from m_records or, for states, from the configuration as it stands. ReadVariable
 * computes values from a block's generation, so no image is stored. Records are keyed by object
 * id: Forget must run before an object leaves the configuration, Clear when the configuration is
 * replaced.
 */
#include "DriverRuntime.h"
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const double kMsPerDay = 86400000.0;
// A tick that comes this early still polls what falls due at its time.
const double kDueToleranceMs = 50.0;
// Data bytes one telegram carries, and the time it takes.
const long kTelegramBytes = 200;
const long kTelegramMs = 10;

// Enabled means exactly the text "1"; a missing value counts as disabled.
bool Enabled(const DriverObject& obj)
{
    auto it = obj.values.find("EnabledNum");
    return it != obj.values.end() && it->second == "1";
}

// A missing value comes back empty, which atoi and atol in the callers turn into 0.
std::string Value(const DriverObject& obj, const char* name)
{
    auto it = obj.values.find(name);
    return it == obj.values.end() ? std::string() : it->second;
}

// The four numbers of a dotted IPv4 address; false for any other text.
bool ParseIpv4(const std::string& text, int parts[4])
{
    int n = 0;
    size_t pos = 0;
    while (n < 4) {
        size_t end = text.find('.', pos);
        std::string part = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        // At most three digits reach atoi, so it cannot overflow. An empty part, as in "192..2.1",
        // or a host name fails here.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        parts[n++] = std::atoi(part.c_str());
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
    return n == 4 && text.find('.', pos) == std::string::npos;
}

struct Quality {
    int code;
    const char* text;
};

// OPC qualities of the block states: good, not connected, out of service,
// communication failure.
Quality QualityOf(int state)
{
    switch (state) {
    case CDriverRuntime::kConnected: return { 192, "Good" };
    case CDriverRuntime::kNotRunning: return { 8, "Not Connected" };
    case CDriverRuntime::kDisabled: return { 28, "Out of Service" };
    // kTimeout lands here, and so would a new state that gets no case of its own.
    default: return { 24, "Comm Failure" };
    }
}

PropValue Number(const PropertyDef& def, std::int64_t n)
{
    std::int64_t clamped = std::max<std::int64_t>(INT32_MIN, std::min<std::int64_t>(INT32_MAX, n));
    switch (def.form) {
    case ValueForm::Int16: return PropValue::MakeInt16(static_cast<std::int16_t>(clamped));
    // The text form carries the count in full: 3000000000 is written as it is, while the Int32
    // form stops at 2147483647.
    case ValueForm::Text: return PropValue::MakeText(std::to_string(n));
    default: return PropValue::MakeInt32(static_cast<std::int32_t>(clamped));
    }
}

// Bool gives 0 because ReadVariable reckons its size in bits. A new VarType needs a size here and
// a label in KnownType.
int TypeSize(VarType type)
{
    switch (type) {
    case VarType::Int8: case VarType::UInt8: case VarType::Text: return 1;
    case VarType::Int16: case VarType::UInt16: return 2;
    case VarType::Int32: case VarType::UInt32: case VarType::Real32: return 4;
    case VarType::Int64: case VarType::UInt64: case VarType::Real64: return 8;
    case VarType::Bool: return 0;
    }
    return -1;
}

// The enum has a fixed underlying type, so casting an arbitrary number to it is well defined;
// numbers without a label fall through to false.
bool KnownType(unsigned short type)
{
    switch (static_cast<VarType>(type)) {
    case VarType::Int16: case VarType::Int32: case VarType::Real32: case VarType::Real64: case VarType::Text:
    case VarType::Bool: case VarType::Int8: case VarType::UInt8: case VarType::UInt16: case VarType::UInt32:
    case VarType::Int64: case VarType::UInt64:
        return true;
    }
    return false;
}

} // namespace

// Where a statistic or state comes from.
enum class CDriverRuntime::Source {
    Sum,                // a counter of the block, or the sum over the blocks below
    ReadTime, ErrorTime, RuntimeLast, RuntimeMax, Fragments, PollTimeActual, PollTimeSet,   // blocks
    DemandedMax, ScansMax,                                                                  // parents
    ConState, ConText, BlockSumAlarm,                                                       // devices
    DeviceSumAlarm,                                                                         // channels
    Error, ErrorText, Quality, QualityText                                                  // blocks
};

// One answerable name. `sum` counts only with Source::Sum; the other rows hold 0, which is also
// the number of kRequested, so test `source` first.
struct CDriverRuntime::Row {
    const char* name;
    Source source;
    int sum;
};

const CDriverRuntime::Row* CDriverRuntime::FindRow(const std::string& name)
{
    // Several names may share a counter: ScansPerSecond and BlockScansPerSecond both read kScans,
    // and resetting one resets the other. A row with a new Source also needs a case in Read, and
    // one in Reset if writing "0" is to clear it.
    static const Row rows[] = {
        { "MsgTransmitCount", Source::Sum, kRequested },
        { "MsgReceiveCount", Source::Sum, kSuccessful },
        { "MsgTimeoutCount", Source::Sum, kTimeouts },
        { "MsgRetryCount", Source::Sum, kRetries },
        { "MsgErrorCount", Source::Sum, kErrors },
        { "PollOverrunCount", Source::Sum, kOverruns },
        { "BytesPerSecond", Source::Sum, kBytes },
        { "TelesPerSecond", Source::Sum, kTelegrams },
        { "ScansPerSecond", Source::Sum, kScans },
        { "BlockScansPerSecond", Source::Sum, kScans },
        { "CurrReqBytes", Source::Sum, kDemanded },
        { "ReqBytesCurr", Source::Sum, kDemanded },
        { "ActiveQueueCount", Source::Sum, kActive },
        { "RefsPoll", Source::Sum, kActive },
        { "ReqBytesMax", Source::DemandedMax, 0 },
        { "ReadCountMax", Source::ScansMax, 0 },
        { "ReadTime", Source::ReadTime, 0 },
        { "ErrorTime", Source::ErrorTime, 0 },
        { "RuntimeLast", Source::RuntimeLast, 0 },
        { "RuntimeMax", Source::RuntimeMax, 0 },
        { "FragmentCount", Source::Fragments, 0 },
        { "PollTimeActual", Source::PollTimeActual, 0 },
        { "PollTimeSet", Source::PollTimeSet, 0 },
        { "ConStateNum", Source::ConState, 0 },
        { "ConStateText", Source::ConText, 0 },
        { "DataBlockSumAlm", Source::BlockSumAlarm, 0 },
        { "DevSumAlarm", Source::DeviceSumAlarm, 0 },
        { "LastError", Source::Error, 0 },
        { "LastErrorString", Source::ErrorText, 0 },
        { "Quality", Source::Quality, 0 },
        { "QualityString", Source::QualityText, 0 },
    };
    // Built once, on the first call. The pointers stay valid because the table they point into is
    // static as well.
    static const std::unordered_map<std::string, const Row*> index = [] {
        std::unordered_map<std::string, const Row*> all;
        for (const Row& row : rows)
            all.emplace(row.name, &row);
        return all;
    }();
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

// The configuration is held by reference, so it must outlive the runtime. A new configuration
// assigned into the same object is seen at once, while m_records keeps the old ids until Clear.
CDriverRuntime::CDriverRuntime(const CDriverConfig& config) : m_config(config)
{
}

bool CDriverRuntime::NeverAnswers(const DriverObject& device)
{
    int ip[4];
    if (ParseIpv4(Value(device, "PrimaryIPAddr"), ip) && ip[0] == 192 && ip[1] == 0 && ip[2] == 2)
        return true;
    // Seven characters are the length of "offline", so "Offline press" is cut to "Offline" and
    // matches once it is in lower case.
    std::string description = Value(device, "Description").substr(0, 7);
    // tolower is undefined for negative values other than EOF, and a plain char may be negative
    // for non-ASCII text, hence the cast to unsigned char.
    for (char& c : description)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return description == "offline";
}

long CDriverRuntime::PollTimeMs(const std::string& text)
{
    if (text.empty())
        return -1;
    std::vector<std::string> parts;
    size_t pos = 0;
    // Splits at the colons; the text after the last one is added below the loop. A trailing colon
    // therefore leaves an empty part, which the check further down refuses.
    for (size_t colon; (colon = text.find(':', pos)) != std::string::npos; pos = colon + 1)
        parts.push_back(text.substr(pos, colon - pos));
    parts.push_back(text.substr(pos));
    if (parts.size() > 3)
        return -1;
    // Each part before the last is worth 60 of the part after it.
    double ms = 0.0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        bool last = i + 1 == parts.size();
        size_t dot = part.find('.');
        std::string whole = part.substr(0, dot);
        std::string fraction = dot == std::string::npos ? std::string() : part.substr(dot + 1);
        // Each part needs one to six digits before any dot, and a fraction may stand in the last
        // part alone. "5." and ".5" are unreadable. Parts are not held below 60, so "90:00" is 90
        // minutes.
        if (whole.empty() || whole.find_first_not_of("0123456789") != std::string::npos || whole.size() > 6 ||
            (dot != std::string::npos && (!last || fraction.empty())) ||
            fraction.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        // For "1:30.5" the first part gives 1000 ms; the second makes it 1000 * 60 + 30000 =
        // 90000, and the fraction adds 500, for 90500 ms.
        ms = ms * 60.0 + std::atof(whole.c_str()) * 1000.0;
        if (!fraction.empty())
            ms += std::atof(("0." + fraction).c_str()) * 1000.0;
    }
    // Where long has 32 bits, times over about 24.8 days do not fit. They give -1, which PollBlock
    // treats like an empty poll time.
    return ms > LONG_MAX ? -1 : static_cast<long>(std::llround(ms));
}

int CDriverRuntime::AreaUnit(int areaCode)
{
    return areaCode == 4 || areaCode == 5 ? 2 : 1;
}

// A Length of 10 gives 20 bytes in area 4 or 5 and 10 bytes in another area. A missing Length
// gives 0, and then ReadVariable finds no address inside the block.
long CDriverRuntime::BlockBytes(const DriverObject& block)
{
    return std::atol(Value(block, "Length").c_str()) * AreaUnit(std::atoi(Value(block, "MemArea").c_str()));
}

// The order of the tests sets which state wins: not running before disabled, disabled before
// timeout. The state is worked out from the configuration at each call, so a change of EnabledNum
// shows without waiting for a tick.
LinkState CDriverRuntime::DeviceState(const DriverObject& device) const
{
    if (!m_running)
        return { kNotRunning, "Driver not running" };
    const DriverObject* channel = m_config.Find(device.parent);
    if (!channel || !Enabled(*channel) || !Enabled(device))
        return { kDisabled, "Disabled" };
    if (NeverAnswers(device))
        return { kTimeout, "Timeout" };
    return { kConnected, "No error" };
}

LinkState CDriverRuntime::BlockState(const DriverObject& block) const
{
    if (!m_running)
        return { kNotRunning, "Driver not running" };
    if (!Enabled(block))
        return { kDisabled, "Disabled" };
    // The block's own switch is tested first; after that the block shares the state of its device,
    // including a disabled channel above it.
    const DriverObject* device = m_config.Find(block.parent);
    return device ? DeviceState(*device) : LinkState{ kDisabled, "Disabled" };
}

const CDriverRuntime::Record* CDriverRuntime::Find(long id) const
{
    auto it = m_records.find(id);
    return it == m_records.end() ? nullptr : &it->second;
}

bool CDriverRuntime::Read(const DriverObject& obj, const PropertyDef& def, PropValue& value) const
{
    const Row* row = FindRow(def.name);
    if (!row)
        return false;
    // This method is const and cannot add a record, so an object that was never polled reads from
    // an empty one: zero counters and zero dates.
    static const Record none;
    const Record* found = Find(obj.id);
    const Record& r = found ? *found : none;
    switch (row->source) {
    case Source::Sum: value = Number(def, r.sums[row->sum]); break;
    case Source::ReadTime: value = PropValue::MakeDate(r.readTime); break;
    case Source::ErrorTime: value = PropValue::MakeDate(r.errorTime); break;
    case Source::RuntimeLast: value = Number(def, r.runtimeLast); break;
    case Source::RuntimeMax: value = Number(def, r.runtimeMax); break;
    case Source::Fragments: value = Number(def, r.fragments); break;
    case Source::PollTimeActual: value = Number(def, r.pollTimeActual); break;
    // PollTimeMs gives -1 for an empty or unreadable time, and that is shown as 0.
    case Source::PollTimeSet: value = Number(def, std::max(0L, PollTimeMs(Value(obj, "PrimaryPollTime")))); break;
    case Source::DemandedMax: value = Number(def, r.demandedMax); break;
    case Source::ScansMax: value = Number(def, r.scansMax); break;
    case Source::ConState: value = Number(def, DeviceState(obj).code); break;
    case Source::ConText: value = PropValue::MakeText(DeviceState(obj).text); break;
    case Source::BlockSumAlarm: {
        // Any enabled block of a device that is enabled but not connected.
        int state = DeviceState(obj).code;
        bool alarm = state != kConnected && state != kDisabled &&
                     std::any_of(obj.children.begin(), obj.children.end(),
                                 [this](long id) { return Enabled(*m_config.Find(id)); });
        value = Number(def, alarm ? 1 : 0);
        break;
    }
    case Source::DeviceSumAlarm: {
        // A stopped driver raises this alarm too, since DeviceState then gives kNotRunning for
        // each enabled device.
        bool alarm = Enabled(obj) && std::any_of(obj.children.begin(), obj.children.end(), [this](long id) {
            const DriverObject& device = *m_config.Find(id);
            return Enabled(device) && DeviceState(device).code != kConnected;
        });
        value = Number(def, alarm ? 1 : 0);
        break;
    }
    case Source::Error: value = Number(def, BlockState(obj).code); break;
    case Source::ErrorText: value = PropValue::MakeText(BlockState(obj).text); break;
    // The quality is derived from the same BlockState as LastError, so the two cannot disagree
    // within one state of the configuration.
    case Source::Quality: value = Number(def, QualityOf(BlockState(obj).code).code); break;
    case Source::QualityText: value = PropValue::MakeText(QualityOf(BlockState(obj).code).text); break;
    }
    return true;
}

// Adds records that do not exist yet. Pointers to unordered_map elements survive later insertions,
// so a chain stays usable until one of its records is erased.
CDriverRuntime::Chain CDriverRuntime::ChainOf(const DriverObject& block)
{
    Chain chain = { { &m_records[block.id] }, 1 };
    // Goes up by parent id and stops after id 0, the driver. The limit of 4 is the size of the
    // array: block, device, channel, driver.
    for (long id = block.parent; id >= 0 && chain.size < 4;) {
        chain.records[chain.size++] = &m_records[id];
        const DriverObject* parent = m_config.Find(id);
        id = parent && id != 0 ? parent->parent : -1;
    }
    return chain;
}

// With `add` the value is added to the counter; without it the block's counter is set to the
// value. Either way the parents receive the same difference, which keeps each sum equal to the
// total of its blocks.
void CDriverRuntime::Change(Chain& chain, int sum, std::int64_t value, bool add)
{
    // The block must be records[0], because the difference is taken from its old figure. If a
    // block goes from 100 to 40 bytes, the difference is -60 and a device sum of 350 becomes 290.
    std::int64_t delta = add ? value : value - chain.records[0]->sums[sum];
    if (delta == 0)
        return;
    for (int i = 0; i < chain.size; ++i)
        chain.records[i]->sums[sum] += delta;
}

void CDriverRuntime::ZeroGauges(Chain& chain)
{
    // IsGauge goes by position in the Sum enum, from kBytes on. A new lasting counter must stand
    // before kBytes, or it would be wiped here at each stop.
    for (int sum = 0; sum < kSumCount; ++sum)
        if (IsGauge(sum))
            Change(chain, sum, 0, false);
}

// Recurses down to the blocks; given a block, it visits that block alone. Child ids are looked up
// without a check, so each id in a children list must exist in the configuration.
template <typename Visit>
void CDriverRuntime::ForEachBlock(const DriverObject& obj, Visit visit) const
{
    if (obj.kind == ObjectKind::DataBlock) {
        visit(obj);
        return;
    }
    for (long child : obj.children)
        ForEachBlock(*m_config.Find(child), visit);
}

void CDriverRuntime::Start()
{
    m_running = true;
    // Without this, the time the driver stood still would count as missed polls: a minute's stop
    // at a poll time of one second would add about 60 overruns. Counters and generations carry on
    // from the last run.
    for (auto& entry : m_records) {
        entry.second.scheduled = false;
        entry.second.polled = false;
    }
}

void CDriverRuntime::Stop()
{
    m_running = false;
    // The figures are cleared block by block, so that the parents' sums fall to 0 through the same
    // differences.
    ForEachBlock(*m_config.Find(0), [this](const DriverObject& block) {
        Chain chain = ChainOf(block);
        ZeroGauges(chain);
    });
}

void CDriverRuntime::Tick(double nowUtc)
{
    if (!m_running)
        return;
    const double nowMs = nowUtc * kMsPerDay;
    const DriverObject& driver = *m_config.Find(0);
    Record& system = m_records[0];
    for (long channelId : driver.children) {
        const DriverObject& channel = *m_config.Find(channelId);
        Record& channelRecord = m_records[channelId];
        for (long deviceId : channel.children) {
            const DriverObject& device = *m_config.Find(deviceId);
            Record& deviceRecord = m_records[deviceId];
            const bool deviceOn = Enabled(channel) && Enabled(device);
            // A device that never answers is still polled while it is enabled, so that its
            // timeouts, errors and retries are counted.
            const bool answers = !NeverAnswers(device);
            const int retries = std::atoi(Value(device, "PrimaryRetries").c_str());
            for (long blockId : device.children) {
                const DriverObject& block = *m_config.Find(blockId);
                Record& blockRecord = m_records[blockId];
                // The same order as ChainOf builds, from the block up, without its lookups. The
                // references taken above stay valid while the loop adds further records.
                Chain chain = { { &blockRecord, &deviceRecord, &channelRecord, &system }, 4 };
                if (deviceOn && Enabled(block)) {
                    PollBlock(chain, block, answers, retries, nowMs, nowUtc);
                } else {
                    ZeroGauges(chain);
                    // A block that is switched on again then starts a fresh schedule at its first
                    // tick and does not report the pause as overruns.
                    blockRecord.scheduled = false;
                }
            }
            // Taken after the device's last block, when the sum holds the figures of this tick
            // only; earlier it would mix them with those of the tick before.
            deviceRecord.demandedMax = std::max(deviceRecord.demandedMax, deviceRecord.sums[kDemanded]);
            deviceRecord.scansMax = std::max(deviceRecord.scansMax, deviceRecord.sums[kScans]);
        }
        // The peak of the channel's own sum, not the sum of its devices' peaks. With devices at 3
        // and 0 scans in one tick and 0 and 2 in the next, the channel's peak is 3.
        channelRecord.demandedMax = std::max(channelRecord.demandedMax, channelRecord.sums[kDemanded]);
        channelRecord.scansMax = std::max(channelRecord.scansMax, channelRecord.sums[kScans]);
    }
}

void CDriverRuntime::PollBlock(Chain& chain, const DriverObject& block, bool answers, int retries, double nowMs,
                               double nowUtc)
{
    Record& r = *chain.records[0];
    const long period = PollTimeMs(Value(block, "PrimaryPollTime"));
    // No valid poll time: the block is treated like a disabled one and keeps its counters.
    if (period < 0) {
        ZeroGauges(chain);
        r.scheduled = false;
        return;
    }
    const long bytes = BlockBytes(block);
    Change(chain, kActive, 1, false);
    Change(chain, kDemanded, bytes, false);
    // The image moves on at each tick of an answering block, even when no poll falls due below.
    if (answers)
        ++r.generation;

    // Polls fall due every period from the first tick the block is polled
    // at; those a tick cannot make are overruns.
    if (!r.scheduled || r.nextDueMs > nowMs + period + kDueToleranceMs) {
        r.nextDueMs = nowMs;
        r.scheduled = true;
    }
    std::int64_t polls = 0;
    if (nowMs + kDueToleranceMs >= r.nextDueMs) {
        // A poll time of 0 polls once at each tick and has no overruns. It also has to stay out of
        // the division below.
        if (period == 0) {
            polls = 1;
            r.nextDueMs = nowMs;
        } else {
            // With a period of 1000 ms, a due time of 10000 and a tick at 12960, the division
            // gives 3010 / 1000 = 3, so 4 polls were due and the next is at 14000. Stepping by
            // whole periods keeps late ticks from shifting the schedule.
            polls = 1 + static_cast<std::int64_t>((nowMs + kDueToleranceMs - r.nextDueMs) / period);
            r.nextDueMs += static_cast<double>(polls) * period;
        }
    }
    if (polls == 0) {
        // These figures describe the present tick, so they fall to 0 when nothing is polled.
        // kDemanded and kActive stay, as the block is still in the poll list.
        Change(chain, kScans, 0, false);
        Change(chain, kBytes, 0, false);
        Change(chain, kTelegrams, 0, false);
        return;
    }
    // However many polls were due, one is made; the others go to the overruns.
    Change(chain, kOverruns, polls - 1, true);
    Change(chain, kScans, 1, false);
    Change(chain, kRequested, 1, true);
    // The time since the block's previous poll, or 0 for its first poll after Start.
    r.pollTimeActual = r.polled ? std::llround(nowMs - r.lastPollMs) : 0;
    r.lastPollMs = nowMs;
    r.polled = true;
    // Rounds up: 200 bytes take 1 telegram and 401 take 3. A block without data still costs one.
    const long telegrams = std::max(1L, (bytes + kTelegramBytes - 1) / kTelegramBytes);
    if (answers) {
        Change(chain, kSuccessful, 1, true);
        Change(chain, kBytes, bytes, false);
        Change(chain, kTelegrams, telegrams, false);
        r.readTime = nowUtc;
        r.fragments = telegrams;
        // Not measured but reckoned from the telegrams: 3 telegrams give 30 ms.
        r.runtimeLast = telegrams * kTelegramMs;
        r.runtimeMax = std::max(r.runtimeMax, r.runtimeLast);
    } else {
        Change(chain, kTimeouts, 1, true);
        Change(chain, kErrors, 1, true);
        // A failed poll uses up all its retries: with 2 retries, 3 telegrams go out and no bytes
        // come back. The read time and runtimes of the last answered poll are left alone.
        Change(chain, kRetries, retries, true);
        Change(chain, kBytes, 0, false);
        Change(chain, kTelegrams, 1 + retries, false);
        r.errorTime = nowUtc;
    }
}

void CDriverRuntime::Reset(const DriverObject& obj, const std::vector<std::string>& names)
{
    std::vector<const Row*> rows;
    // Names that FindRow does not know are passed over without an error.
    for (const std::string& name : names)
        if (const Row* row = FindRow(name))
            rows.push_back(row);
    if (rows.empty())
        return;
    ForEachBlock(obj, [this, &rows](const DriverObject& block) {
        // Each block's share is taken out of all its parents. If a device with 20 requests is
        // reset under a channel with 30, the channel keeps the 10 of its other devices. Schedules
        // and generations are not touched.
        Chain chain = ChainOf(block);
        Record& r = *chain.records[0];
        for (const Row* row : rows) {
            switch (row->source) {
            case Source::Sum: Change(chain, row->sum, 0, false); break;
            case Source::ReadTime: r.readTime = 0.0; break;
            case Source::ErrorTime: r.errorTime = 0.0; break;
            case Source::RuntimeLast: r.runtimeLast = 0; break;
            case Source::RuntimeMax: r.runtimeMax = 0; break;
            case Source::Fragments: r.fragments = 0; break;
            case Source::PollTimeActual: r.pollTimeActual = 0; break;
            default: break;
            }
        }
    });
    // Peaks are not sums, so they are cleared for this object alone; those of objects above and
    // below it stay.
    Record& own = m_records[obj.id];
    for (const Row* row : rows) {
        if (row->source == Source::DemandedMax)
            own.demandedMax = 0;
        else if (row->source == Source::ScansMax)
            own.scansMax = 0;
    }
}

void CDriverRuntime::Forget(const DriverObject& obj)
{
    // The sums must be taken out before the records are erased, because Change reads the block's
    // record and ChainOf would add an erased one again. The parents' peaks are not lowered.
    ForEachBlock(obj, [this](const DriverObject& block) {
        Chain chain = ChainOf(block);
        for (int sum = 0; sum < kSumCount; ++sum)
            Change(chain, sum, 0, false);
    });
    std::vector<long> ids = { obj.id };
    // The list grows while it is walked, which reaches all levels below the object. It is walked
    // by index because insert may move the vector's storage.
    for (size_t i = 0; i < ids.size(); ++i) {
        const DriverObject* below = m_config.Find(ids[i]);
        if (below)
            ids.insert(ids.end(), below->children.begin(), below->children.end());
        m_records.erase(ids[i]);
    }
}

void CDriverRuntime::Clear()
{
    m_records.clear();
}

// The image: the word at relative byte 2i holds the block's generation plus
// i (modulo 65536), high byte first.
std::uint8_t CDriverRuntime::ImageByte(const Record* record, long offset) const
{
    // With generation 300, bytes 2 and 3 form the word 301, or 0x012D, so byte 2 is 0x01 and byte
    // 3 is 0x2D. A block without a record reads as generation 0.
    std::uint32_t word = ((record ? record->generation : 0u) + static_cast<std::uint32_t>(offset / 2)) & 0xFFFFu;
    return static_cast<std::uint8_t>(offset % 2 == 0 ? word >> 8 : word & 0xFFu);
}

DrvResult CDriverRuntime::ReadVariable(long dataBlockId, unsigned short type, long relativeAddress, int bitNumber,
                                       int count, std::vector<VarValue>& values) const
{
    // Cleared before the checks, so a refused call leaves the list empty.
    values.clear();
    const DriverObject* block = m_config.Find(dataBlockId);
    if (!block)
        return DRV_E_HANDLE;
    if (block->kind != ObjectKind::DataBlock || count < 1)
        return DRV_E_INVALIDARG;
    if (!KnownType(type))
        return KVB_E_WRONG_TYPE;
    const VarType varType = static_cast<VarType>(type);
    if (varType == VarType::Bool && (bitNumber < 0 || bitNumber > 7))
        return DRV_E_INVALIDARG;
    // Addresses count in units of the area: address 3 in area 4 starts at byte 6. The product is
    // taken in long long because it may not fit a 32-bit long.
    const long long offset = static_cast<long long>(relativeAddress) *
                             AreaUnit(std::atoi(Value(*block, "MemArea").c_str()));
    // Bits may run over several bytes: 4 bits from bit 6 on touch (6 + 4 - 1) / 8 + 1 = 2 bytes.
    const long long size = varType == VarType::Bool ? (bitNumber + count - 1) / 8 + 1
                                                    : static_cast<long long>(TypeSize(varType)) * count;
    // A read may end exactly at the block's last byte. This check also bounds the loops below by
    // the block's length.
    if (relativeAddress < 0 || offset + size > BlockBytes(*block))
        return KVB_E_OUT_OF_BLOCK;

    const Record* record = Find(dataBlockId);
    auto byteAt = [this, record](long long at) { return ImageByte(record, static_cast<long>(at)); };
    // Text gives one value of `count` characters, not `count` values. Each byte is mapped to a
    // capital letter, so 27 becomes 'B'.
    if (varType == VarType::Text) {
        VarValue text;
        text.type = varType;
        for (int i = 0; i < count; ++i)
            text.text += static_cast<char>('A' + byteAt(offset + i) % 26);
        values.push_back(text);
        return DRV_S_OK;
    }
    const int width = TypeSize(varType);
    for (int i = 0; i < count; ++i) {
        VarValue v;
        v.type = varType;
        if (varType == VarType::Bool) {
            int bit = bitNumber + i;
            // Bit 0 is the lowest bit of a byte; after bit 7 the count goes on with bit 0 of the
            // next byte.
            v.integer = (byteAt(offset + bit / 8) >> (bit % 8)) & 1;
            values.push_back(v);
            continue;
        }
        std::uint64_t raw = 0;
        // Joins the bytes high byte first, the order ImageByte lays them out in, whatever the byte
        // order of the machine.
        for (int b = 0; b < width; ++b)
            raw = (raw << 8) | byteAt(offset + static_cast<long long>(i) * width + b);
        // The signed casts restore the sign: bytes FF FE are 65534 in `raw` and become -2 as
        // Int16. The unsigned types take the default and keep their value, UInt64 as a bit
        // pattern.
        switch (varType) {
        case VarType::Int8: v.integer = static_cast<std::int8_t>(raw); break;
        case VarType::Int16: v.integer = static_cast<std::int16_t>(raw); break;
        case VarType::Int32: v.integer = static_cast<std::int32_t>(raw); break;
        case VarType::Real32: {
            std::uint32_t bits = static_cast<std::uint32_t>(raw);
            float f;
            std::memcpy(&f, &bits, sizeof(f));
            v.real = f;
            break;
        }
        case VarType::Real64: std::memcpy(&v.real, &raw, sizeof(v.real)); break;
        default: v.integer = static_cast<std::int64_t>(raw); break;
        }
        values.push_back(v);
    }
    return DRV_S_OK;
}
