/*
 * Carries out the server's operations on the configuration, the runtime and the log, and tells a
 * listener when something changed. Edits go to m_config and then through Changed, which raises the
 * generation and marks the configuration unsaved; starting, stopping and ticking report through
 * Log. Reads of statistics and states try m_runtime first and fall back on m_config. The runtime's
 * records must follow the configuration's objects, so Delete clears them before the object goes,
 * and a new or opened configuration clears them all.
 */
#include "DriverServerCore.h"
#include "ConfigFile.h"
#include <chrono>
#include <ctime>

namespace {

const size_t kLogCapacity = 500;
// 1970-01-01 in days since 1899-12-30.
const double kUnixEpochDate = 25569.0;

// Local time for the log lines, unlike the UTC of Now. The format ends in a space, which separates
// the time from the text.
std::string Clock()
{
    std::time_t now = std::time(nullptr);
    char text[16] = {};
    std::strftime(text, sizeof(text), "%H:%M:%S ", std::localtime(&now));
    return text;
}

} // namespace

CDriverServerCore::CDriverServerCore() = default;

// The listener is optional and is not told what changed. It is called before the operation
// returns, and one operation may call it more than once.
void CDriverServerCore::Notify()
{
    if (m_listener)
        m_listener();
}

// Expects the change to be in place already, since the listener is called from here. m_changeCount
// rises only when objects were added, removed, reordered or replaced, not for a new property
// value.
void CDriverServerCore::Changed(bool treeChanged)
{
    ++m_generation;
    m_saved = false;
    if (treeChanged)
        ++m_changeCount;
    Notify();
}

// Writes one value and notes what the caller must do afterwards: names to reset in the runtime, or
// a changed configuration. This lets a batch reset and notify once.
DrvResult CDriverServerCore::WriteOne(long id, const std::string& name, const PropValue& value,
                                      std::vector<std::string>& resets, bool& changed)
{
    DrvResult hr = m_config.Write(id, name, value);
    if (hr != DRV_S_OK)
        return hr;
    // Resetting statistics leaves the configuration as it was.
    if (CPropertyCatalog::Find(m_config.Find(id)->kind, name)->storage == Storage::Statistic)
        resets.push_back(name);
    else
        changed = true;
    return hr;
}

void CDriverServerCore::ApplyResets(long id, const std::vector<std::string>& resets)
{
    // An unknown id fails in WriteOne and so leaves the list empty; the test keeps Find's result
    // from being used in that case.
    if (!resets.empty())
        m_runtime.Reset(*m_config.Find(id), resets);
}

DrvResult CDriverServerCore::SetProperty(long id, const std::string& name, const PropValue& value)
{
    std::vector<std::string> resets;
    bool changed = false;
    DrvResult hr = WriteOne(id, name, value, resets, changed);
    ApplyResets(id, resets);
    if (changed)
        Changed(false);
    return hr;
}

DrvResult CDriverServerCore::SetProperties(long id, const std::vector<std::string>& names,
                                           const std::vector<PropValue>& values, std::vector<DrvResult>& codes)
{
    codes.clear();
    if (!m_config.Find(id))
        return DRV_E_HANDLE;
    if (names.size() != values.size())
        return DRV_E_INVALIDARG;
    std::vector<std::string> resets;
    bool refused = false, changed = false;
    // A refused value does not stop the rest. If the second of three is refused, the first and
    // third are still written, `codes` holds one result for each name in order, and the call
    // returns DRV_S_FALSE.
    for (size_t i = 0; i < names.size(); ++i) {
        codes.push_back(WriteOne(id, names[i], values[i], resets, changed));
        refused = refused || codes.back() != DRV_S_OK;
    }
    ApplyResets(id, resets);
    if (changed)
        Changed(false);
    return refused ? DRV_S_FALSE : DRV_S_OK;
}

DrvResult CDriverServerCore::ReadOne(const DriverObject& obj, const std::string& name, PropValue& value) const
{
    const PropertyDef* def = CPropertyCatalog::Find(obj.kind, name);
    // When the runtime does not know the name, or the catalog has no such property, the
    // configuration gives the value or the error code.
    if (def && (def->storage == Storage::Statistic || def->storage == Storage::State) &&
        m_runtime.Read(obj, *def, value))
        return DRV_S_OK;
    return m_config.Read(obj.id, name, value);
}

DrvResult CDriverServerCore::GetProperty(long id, const std::string& name, PropValue& value) const
{
    const DriverObject* obj = m_config.Find(id);
    return obj ? ReadOne(*obj, name, value) : DRV_E_HANDLE;
}

DrvResult CDriverServerCore::GetProperties(long id, const std::vector<std::string>& names,
                                           std::vector<PropValue>& values, std::vector<DrvResult>& codes) const
{
    values.clear();
    codes.clear();
    const DriverObject* obj = m_config.Find(id);
    if (!obj)
        return DRV_E_HANDLE;
    bool refused = false;
    for (const std::string& name : names) {
        PropValue value;
        codes.push_back(ReadOne(*obj, name, value));
        // Stored even when the read was refused, so that values and codes keep the same index as
        // names.
        values.push_back(value);
        refused = refused || codes.back() != DRV_S_OK;
    }
    return refused ? DRV_S_FALSE : DRV_S_OK;
}

DrvResult CDriverServerCore::Add(ObjectKind kind, long parent, const std::vector<std::string>& names,
                                 const std::vector<PropValue>& values, std::vector<DrvResult>& codes, long& newId)
{
    codes.clear();
    // The lock and the list sizes are checked before Create, so these refusals leave no half-made
    // object behind.
    if (m_locked)
        return KVB_E_CONFIG_LOCKED;
    if (names.size() != values.size())
        return DRV_E_INVALIDARG;
    long id = 0;
    DrvResult hr = m_config.Create(kind, parent, id);
    if (hr != DRV_S_OK)
        return hr;
    // Set as soon as the object exists. It stays in place even if some of its values are refused
    // and the call returns DRV_S_FALSE.
    newId = id;
    // A template value the rules refuse leaves the server's default: it is
    // no fault of this add.
    for (const TemplateDefault& value : TemplateDefaults(kind, m_templates))
        m_config.Write(id, value.property, PropValue::MakeText(value.text));
    // The caller's values come after the template's and so replace them where both name the same
    // property.
    bool refused = false;
    for (size_t i = 0; i < names.size(); ++i) {
        codes.push_back(m_config.Write(id, names[i], values[i]));
        refused = refused || codes.back() != DRV_S_OK;
    }
    Changed(true);
    return refused ? DRV_S_FALSE : DRV_S_OK;
}

DrvResult CDriverServerCore::AddChannel(const std::vector<std::string>& names, const std::vector<PropValue>& values,
                                        std::vector<DrvResult>& codes, long& newId)
{
    return Add(ObjectKind::Channel, 0, names, values, codes, newId);
}

DrvResult CDriverServerCore::AddDevice(long channelId, const std::vector<std::string>& names,
                                       const std::vector<PropValue>& values, std::vector<DrvResult>& codes, long& newId)
{
    return Add(ObjectKind::Device, channelId, names, values, codes, newId);
}

DrvResult CDriverServerCore::AddDataBlock(long deviceId, const std::vector<std::string>& names,
                                          const std::vector<PropValue>& values, std::vector<DrvResult>& codes,
                                          long& newId)
{
    return Add(ObjectKind::DataBlock, deviceId, names, values, codes, newId);
}

DrvResult CDriverServerCore::Delete(ObjectKind kind, long parent, long id)
{
    if (m_locked)
        return KVB_E_CONFIG_LOCKED;
    const DriverObject* obj = m_config.Find(id);
    // Forget needs the object, its children and its parents still in the configuration, so it
    // comes before the delete. The test keeps a call with the wrong kind or parent from wiping the
    // statistics of an object that stays.
    if (obj && obj->kind == kind && obj->parent == parent)
        m_runtime.Forget(*obj);
    DrvResult hr = m_config.Delete(kind, parent, id);
    if (hr == DRV_S_OK)
        Changed(true);
    return hr;
}

DrvResult CDriverServerCore::DeleteChannel(long channelId)
{
    return Delete(ObjectKind::Channel, 0, channelId);
}

DrvResult CDriverServerCore::DeleteDevice(long channelId, long deviceId)
{
    return Delete(ObjectKind::Device, channelId, deviceId);
}

DrvResult CDriverServerCore::DeleteDataBlock(long deviceId, long dataBlockId)
{
    return Delete(ObjectKind::DataBlock, deviceId, dataBlockId);
}

// `kind` is the kind the parent must have, not that of the children listed: GetDevices passes
// Channel.
DrvResult CDriverServerCore::List(long parent, ObjectKind kind, std::vector<long>& ids,
                                  std::vector<std::string>& names) const
{
    ids.clear();
    names.clear();
    const DriverObject* obj = m_config.Find(parent);
    if (!obj || obj->kind != kind)
        return DRV_E_INVALIDARG;
    for (long child : obj->children) {
        ids.push_back(child);
        // at throws when the entry is missing, so each child must have a Name.
        names.push_back(m_config.Find(child)->values.at("Name"));
    }
    return DRV_S_OK;
}

DrvResult CDriverServerCore::GetChannels(std::vector<long>& ids, std::vector<std::string>& names) const
{
    return List(0, ObjectKind::Driver, ids, names);
}

DrvResult CDriverServerCore::GetDevices(long channelId, std::vector<long>& ids, std::vector<std::string>& names) const
{
    return List(channelId, ObjectKind::Channel, ids, names);
}

DrvResult CDriverServerCore::GetDataBlocks(long deviceId, std::vector<long>& ids,
                                           std::vector<std::string>& names) const
{
    return List(deviceId, ObjectKind::Device, ids, names);
}

DrvResult CDriverServerCore::SortDataBlocks(long deviceId)
{
    const DriverObject* obj = m_config.Find(deviceId);
    if (!obj || obj->kind != ObjectKind::Device)
        return DRV_E_INVALIDARG;
    m_config.SortChildrenByName(deviceId);
    Changed(true);
    return DRV_S_OK;
}

DrvResult CDriverServerCore::NewConfiguration()
{
    if (m_locked)
        return KVB_E_CONFIG_LOCKED;
    // The program path belongs to the server and not to one configuration, so it is carried over
    // the assignment below.
    std::string programPath = m_config.ProgramPath();
    m_config = CDriverConfig();
    m_config.SetProgramPath(programPath);
    // Ids recur between configurations, at least the driver's 0, and old records would show up
    // under them. A running driver stays running and polls the new configuration at its next tick.
    m_runtime.Clear();
    m_fileName.clear();
    Changed(true);
    // Must follow Changed, which clears the flag. The notification from Log then lets the listener
    // see the configuration as saved.
    m_saved = true;
    Log("New configuration");
    return DRV_S_OK;
}

DrvResult CDriverServerCore::OpenConfiguration(const std::string& path)
{
    if (m_locked)
        return KVB_E_CONFIG_LOCKED;
    // Read into a separate object, so that a file that cannot be read leaves the present
    // configuration, statistics and file name as they were.
    CDriverConfig loaded;
    DrvResult hr = CConfigFile::Read(path, loaded);
    if (hr != DRV_S_OK)
        return hr;
    loaded.SetProgramPath(m_config.ProgramPath());
    m_config = loaded;
    m_runtime.Clear();
    m_fileName = path;
    Changed(true);
    m_saved = true;
    Log("Configuration opened: " + path);
    return DRV_S_OK;
}

DrvResult CDriverServerCore::SaveTo(const std::string& path)
{
    DrvResult hr = CConfigFile::Write(path, m_config);
    if (hr != DRV_S_OK)
        return hr;
    // Saving does not alter the configuration, so Changed is not called; the listener hears of the
    // new flag through Log.
    m_saved = true;
    Log("Configuration saved: " + path);
    return DRV_S_OK;
}

DrvResult CDriverServerCore::SaveConfiguration()
{
    if (m_fileName.empty())
        return KVB_E_NO_FILE_NAME;
    return SaveTo(m_fileName);
}

DrvResult CDriverServerCore::SaveConfigurationAs(const std::string& path)
{
    if (path.empty())
        return DRV_E_INVALIDARG;
    DrvResult hr = SaveTo(path);
    // Taken over after a successful write only, so a failed save leaves SaveConfiguration writing
    // to the earlier file.
    if (hr == DRV_S_OK)
        m_fileName = path;
    return hr;
}

DrvResult CDriverServerCore::StartDriver()
{
    // Starting a running driver succeeds without effect; the cycle count and the schedules go on.
    if (!IsRunning()) {
        m_runtime.Start();
        m_ticks = 0;
        Log("Driver started");
    }
    return DRV_S_OK;
}

DrvResult CDriverServerCore::StopDriver()
{
    if (IsRunning()) {
        m_runtime.Stop();
        Log("Driver stopped");
    }
    return DRV_S_OK;
}

double CDriverServerCore::Now() const
{
    // A clock that is set replaces the system's and must give the same unit, UTC days since
    // 1899-12-30. From the system clock, 43200000 ms after the Unix epoch give 25569.5.
    if (m_clock)
        return m_clock();
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochDate + static_cast<double>(ms) / 86400000.0;
}

void CDriverServerCore::Tick()
{
    if (!IsRunning())
        return;
    ++m_ticks;
    m_runtime.Tick(Now());
    // Logged after the runtime's tick, so the listener that Log calls already reads the new
    // figures.
    Log("Poll cycle " + std::to_string(m_ticks) + ": " +
        std::to_string(m_config.CountBelow(0, ObjectKind::Channel)) + " channels, " +
        std::to_string(m_config.CountBelow(0, ObjectKind::Device)) + " devices, " +
        std::to_string(m_config.CountBelow(0, ObjectKind::DataBlock)) + " data blocks");
}

DrvResult CDriverServerCore::ReadVariable(long dataBlockId, unsigned short type, long relativeAddress,
                                          int bitNumber, int count, std::vector<VarValue>& values) const
{
    return m_runtime.ReadVariable(dataBlockId, type, relativeAddress, bitNumber, count, values);
}

DrvResult CDriverServerCore::ResolveAddress(const std::string& text, ResolvedAddress& out) const
{
    // The generation passed along rises with each change of a property or of the tree, but not
    // when statistics are reset.
    return m_resolver.Resolve(text, m_generation, out);
}

DrvResult CDriverServerCore::NetLinkTransfer(long channelId, long direction)
{
    const DriverObject* obj = m_config.Find(channelId);
    if (!obj || obj->kind != ObjectKind::Channel || (direction != 1 && direction != 2))
        return DRV_E_INVALIDARG;
    // No data is moved: the transfer consists of this log line, with 1 as up and 2 as down.
    Log(std::string("NetLink transfer ") + (direction == 1 ? "up" : "down") + " for channel " +
        obj->values.at("Name"));
    return DRV_S_OK;
}

void CDriverServerCore::PutServerWindowVisible(bool visible)
{
    m_windowVisible = visible;
    Notify();
}

void CDriverServerCore::SetConfigLocked(bool locked)
{
    // While this is set, adding, deleting, and creating or opening a configuration are refused
    // with KVB_E_CONFIG_LOCKED. The lock is not part of the configuration, so it does not mark it
    // unsaved.
    m_locked = locked;
    Notify();
}

void CDriverServerCore::Log(const std::string& text)
{
    // The sequence number goes on rising when old lines are dropped, so a reader can tell by it
    // which lines are new. The 501st line pushes out the oldest.
    m_log.push_back({ ++m_logSequence, Clock() + text });
    if (m_log.size() > kLogCapacity)
        m_log.pop_front();
    Notify();
}
