// The rows of the three template keys: the template store columns of the
// property tables, each with its property's key, in the order the savers
// write them.
#include "core/TemplateStore.h"
#include <algorithm>
#include <iterator>
#include <vector>
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"

const char kChannelDefaultsKey[] = "ChannelDefaults";
const char kDeviceDefaultsKey[] = "DeviceDefaults";
const char kDataBlockDefaultsKey[] = "DataBlockDefaults";

namespace {

const char kUnableToWrite[] = "Unable to write to registry";

// The driver's own reply timeout of a new device. Every value a saver writes
// from a template is read back, so that the Templates dialog shows it and
// its OK writes back what the store held. The program once wrote the reply
// timeouts empty without ever showing them: an empty one is no choice of
// the user's and reads as the driver's.
const char kDriverReplyTimeout[] = "1000";

// The builders of one kind's rows: a row is written from its property and
// read with its default unless a modifier says otherwise.
template <class TObj>
struct Rows {
    using Row = TemplateValue<TObj>;

    static constexpr Row Make(LPCSTR pszName, BOOL bDword, TemplateHeld held, int nDefault, LPCSTR pszDefault)
    {
        return { pszName, bDword, nullptr, held, nullptr, nullptr, TRUE, nDefault, pszDefault,
                 WRITES_PROPERTY, 0, "", nullptr, FALSE, FALSE, kUnableToWrite, 0 };
    }
    // The row of a property: its column with the property's key.
    static constexpr Row Keyed(LPCSTR pszProperty, Row row)
    {
        row.pszProperty = pszProperty;
        return row;
    }
    // The value's place in the order the saver writes the key's values.
    static constexpr Row At(int nOrder, Row row)
    {
        row.nOrder = nOrder;
        return row;
    }
    // A property the store does not keep: a row without a value name, left out.
    static constexpr Row NotKept() { return Make(nullptr, FALSE, HELD_TEXT, 0, nullptr); }
    static constexpr Row Number(LPCSTR pszName, int nDefault)
    {
        return Make(pszName, TRUE, HELD_NUMBER, nDefault, nullptr);
    }
    static constexpr Row Flag(LPCSTR pszName, int nDefault)
    {
        return Make(pszName, TRUE, HELD_FLAG, nDefault, nullptr);
    }
    static constexpr Row Text(LPCSTR pszName, LPCSTR pszDefault)
    {
        return Make(pszName, FALSE, HELD_TEXT, 0, pszDefault);
    }
    // A missing value gives the code 64 ("S7 300/400").
    static constexpr Row PlcType(LPCSTR pszName)
    {
        return Make(pszName, FALSE, HELD_PLC_TYPE, 64, nullptr);
    }
    static constexpr Row Accessor(LPCSTR pszName, BOOL (*set)(TObj&, int), int (*get)(const TObj&), int nDefault)
    {
        Row row = Make(pszName, TRUE, HELD_BY_ACCESSOR, nDefault, nullptr);
        row.set = set;
        row.get = get;
        return row;
    }
    // A value that carries no property: only its constant is written.
    static constexpr Row Constant(LPCSTR pszName, int nConstant)
    {
        return WrittenAs(NotRead(Make(pszName, TRUE, HELD_NUMBER, 0, nullptr)), nConstant);
    }

    static constexpr Row ReadOnly(Row row)
    {
        row.write = NOT_WRITTEN;
        return row;
    }
    static constexpr Row NotRead(Row row)
    {
        row.bRead = FALSE;
        return row;
    }
    static constexpr Row WrittenAs(Row row, int nConstant)
    {
        row.write = WRITES_CONSTANT;
        row.nConstant = nConstant;
        return row;
    }
    static constexpr Row WrittenAs(Row row, LPCSTR pszConstant)
    {
        row.write = WRITES_CONSTANT;
        row.pszConstant = pszConstant;
        return row;
    }
    // The word is written as the empty text; with bRead the empty text read becomes the word.
    static constexpr Row EmptyAs(Row row, LPCSTR pszWord, BOOL bRead)
    {
        row.pszEmptyWord = pszWord;
        row.bEmptyReadsAsWord = bRead;
        return row;
    }
    static constexpr Row EmptyIsMissing(Row row)
    {
        row.bEmptyIsMissing = TRUE;
        return row;
    }
    static constexpr Row Failing(Row row, LPCSTR pszFailure)
    {
        row.pszFailure = pszFailure;
        return row;
    }
};

// The rows of each kind are defined in the scope of its builders, which
// the property tables' template columns name.
struct ChannelRows : Rows<CChannelObj> {
    static const Row kRows[];

    // The numbers that the channel keeps as texts of its own.
    static BOOL SetSyntax(CChannelObj& channel, int nSyntax) { return channel.SetIOAddrSyntax(nSyntax); }
    static int GetSyntax(const CChannelObj& channel) { return channel.GetIOAddrSyntax(); }
    static BOOL SetRegOffset(CChannelObj& channel, int nAsc) { return channel.SetRegOffsetAsc(nAsc); }
    static int GetRegOffset(const CChannelObj& channel) { return channel.IsRegOffsetAsc(); }
};

struct DeviceRows : Rows<CDeviceObj> {
    static const Row kRows[];
};

struct DataBlockRows : Rows<CDataBlockObj> {
    static const Row kRows[];

    static BOOL SetWriteMode(CDataBlockObj& block, int nMode) { return block.SetBlockWriteMode(static_cast<UINT>(nMode)); }
    static int GetWriteMode(const CDataBlockObj& block) { return block.GetBlockWriteMode(); }
};

const ChannelRows::Row ChannelRows::kRows[] = {
#define CHANNEL_KEY(key, stored) Keyed(#key, stored),
#define CHANNEL_KEY_PAIR(key, backup, stored, backupStored) Keyed(#key, stored), Keyed(#backup, backupStored),
#define CHANNEL_PAIR(key, backup, m1, m2, label, report, accepts, feed, refill, templates, stored, backupStored) \
    Keyed(#key, stored), Keyed(#backup, backupStored),
#define CHANNEL_TEXT_PAIR(key, backup, m1, m2, label, report, feed, refill, templates, stored, backupStored) \
    Keyed(#key, stored), Keyed(#backup, backupStored),
#define CHANNEL_QUAD(mpi, mpiBackup, pb, pbBackup, m1, m2, m3, m4, label, report, accepts, templates, s1, s2, s3, s4) \
    Keyed(#mpi, s1), Keyed(#mpiBackup, s2), Keyed(#pb, s3), Keyed(#pbBackup, s4),
#define CHANNEL_SINGLE(key, member, label, report, accepts, feed, refill, templates, stored) Keyed(#key, stored),
#define CHANNEL_FLAG(key, member, label, report, accepts, feed, refill, templates, stored) Keyed(#key, stored),
#include "model/ChannelProperties.h"
};

const DeviceRows::Row DeviceRows::kRows[] = {
#define DEVICE_GENERAL(key, kind, member, control, message, report, copies, templates, stored) Keyed(#key, stored),
#define DEVICE_STATION(key, kind, shown, ways, kept, member, control, message, backupMember, backupControl, \
                       backupMessage, accepts, effect, copies, templates, stored, backupStored)            \
    Keyed("Primary" #key, stored), Keyed("Backup" #key, backupStored),
#define DEVICE_SETTING(key, kind, shown, ways, member, control, message, report, effect, copies, templates, stored) \
    Keyed(#key, stored),
#define DEVICE_KEY(key, stored) Keyed(#key, stored),
#include "model/DeviceProperties.h"
    // A value that carries no property: only its constant is written.
    At(8, Constant("DevicePrimaryReserve", 0)),
};

const DataBlockRows::Row DataBlockRows::kRows[] = {
#define DATABLOCK_PROPERTY(key, kind, shown, member, control, message, report, copies, templates, stored) \
    Keyed(#key, stored),
#include "model/DataBlockProperties.h"
};

// The values a key keeps, in the order the saver writes them.
template <class TRow, size_t N>
std::vector<TRow> StoreOrder(const TRow (&rows)[N])
{
    std::vector<TRow> kept;
    std::copy_if(std::begin(rows), std::end(rows), std::back_inserter(kept),
                 [](const TRow& row) { return row.pszName != nullptr; });
    std::stable_sort(kept.begin(), kept.end(), [](const TRow& a, const TRow& b) { return a.nOrder < b.nOrder; });
    return kept;
}

template <class TObj>
TemplateTable<TObj> TableOf(const std::vector<TemplateValue<TObj>>& rows)
{
    return { rows.data(), static_cast<int>(rows.size()) };
}

const std::vector<ChannelRows::Row> s_channelRows = StoreOrder(ChannelRows::kRows);
const std::vector<DeviceRows::Row> s_deviceRows = StoreOrder(DeviceRows::kRows);
const std::vector<DataBlockRows::Row> s_dataBlockRows = StoreOrder(DataBlockRows::kRows);

} // namespace

const TemplateTable<CChannelObj> g_channelTemplateValues = TableOf(s_channelRows);
const TemplateTable<CDeviceObj> g_deviceTemplateValues = TableOf(s_deviceRows);
const TemplateTable<CDataBlockObj> g_dataBlockTemplateValues = TableOf(s_dataBlockRows);
