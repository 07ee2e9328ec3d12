/*
 * Turns stored template values into property defaults for a new object. One constant table pairs
 * each value name with the property it sets, per kind of object. The collecting function walks
 * that table and asks the caller's lookup for each row of the wanted kind. Reading is left to the
 * lookup, and the text it returns is passed on unchecked.
 */
#include "TemplateDefaults.h"

namespace {

// A property name alone does not identify a row: "Description" stands under all three kinds, each
// time with its own value name.
struct TemplateRow {
    ObjectKind kind;
    const char* valueName;
    const char* property;
};

// The values that the program writes from its template objects' properties.
// Left out: the names (the server gives each new object a unique one), the
// values the program writes as fixed placeholders (enabled 0, a block's
// addresses and length 0), and the PLC types, which the program keeps as
// their names.
const TemplateRow kRows[] = {
    { ObjectKind::Channel, "ChannelDescription", "Description" },
    { ObjectKind::Channel, "ChannelCommunicationWay", "CommWay" },
    { ObjectKind::Channel, "ChannelBackupCommunicationWay", "BupCommWay" },
    { ObjectKind::Device, "DeviceDescription", "Description" },
    { ObjectKind::Device, "DevicePrimStation", "PrimaryStation" },
    { ObjectKind::Device, "DevicePrimIPAddr", "PrimaryIPAddr" },
    { ObjectKind::Device, "DevicePrimaryPort", "PrimaryPort" },
    { ObjectKind::Device, "DevicePrimaryResID", "PrimaryResID" },
    { ObjectKind::Device, "DevicePrimTimeout", "PrimaryReplyTimeout" },
    { ObjectKind::Device, "DevicePrimRetries", "PrimaryRetries" },
    { ObjectKind::Device, "DevicePrimDelay", "PrimaryDelay" },
    { ObjectKind::Device, "DeviceBackStation", "BackupStation" },
    { ObjectKind::Device, "DeviceBackIPAddr", "BackupIPAddr" },
    { ObjectKind::Device, "DeviceBackTimeout", "BackupReplyTimeout" },
    { ObjectKind::Device, "DeviceBackRetries", "BackupRetries" },
    { ObjectKind::Device, "DeviceBackDelay", "BackupDelay" },
    { ObjectKind::Device, "DeviceSlot", "PrimarySlot" },
    { ObjectKind::Device, "DeviceRack", "PrimaryRack" },
    { ObjectKind::DataBlock, "DataBlockDescription", "Description" },
    { ObjectKind::DataBlock, "DataBlockPrimaryPoll", "PrimaryPollTime" },
    { ObjectKind::DataBlock, "DataBlockPhase", "Phase" },
    { ObjectKind::DataBlock, "DataBlockSecondaryPoll", "SecondaryPollTime" },
    { ObjectKind::DataBlock, "DataBlockAccessTime", "AccessTime" },
    { ObjectKind::DataBlock, "DataBlockLatchData", "LatchDataNum" },
    { ObjectKind::DataBlock, "DataBlockDisableOutputs", "OutputDisabledNum" },
    { ObjectKind::DataBlock, "DataBlockBlockWriteMode", "BlockWriteModeNum" },
    { ObjectKind::DataBlock, "DataBlockExceptionDeadband", "DeadBand" },
    { ObjectKind::DataBlock, "DataBlockDataType", "DataTypeNum" },
    { ObjectKind::DataBlock, "DataBlockMemoryArea", "MemArea" },
    { ObjectKind::DataBlock, "DataBlockOptimized", "OptimizedNum" },
};

} // namespace

const char* TemplateKeyOf(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Channel: return "ChannelDefaults";
    case ObjectKind::Device: return "DeviceDefaults";
    case ObjectKind::DataBlock: return "DataBlockDefaults";
    // The driver object ends here, so a caller must test for null before it builds a key path.
    default: return nullptr;
    }
}

std::vector<TemplateDefault> TemplateDefaults(ObjectKind kind, const TemplateLookup& lookup)
{
    std::vector<TemplateDefault> found;
    // Calling an empty std::function throws, so without a lookup the answer is simply an empty
    // list.
    if (!lookup)
        return found;
    for (const TemplateRow& row : kRows) {
        std::string text;
        // The kind is compared first, so a channel costs three lookups and not one per table row.
        // Only a false result skips a row: a value that is found but empty still becomes a
        // default.
        if (row.kind == kind && lookup(kind, row.valueName, text))
            found.push_back({ row.property, text });
    }
    return found;
}
