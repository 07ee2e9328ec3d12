// The driver server's logic behind IDriverServer and IDriverLogSource: the
// configuration, its files, the running driver (statistics, states, value
// images: CDriverRuntime), address and symbol resolution (CAddressResolver),
// the server's flags and default names, and the log stream. Plain C++, so
// that the COM server, the in-process fake of the tests and a native build
// share it.
//
// Results follow the interface: DRV_S_OK; DRV_S_FALSE when an array write or
// an add had some elements refused (each with its code); a single-name write
// answers with the element's own code; failures are DrvResult codes of
// DriverErrors.h.
//
// What answers only simply for now:
// - NetLinkTransfer checks its arguments, logs the transfer and does nothing;
// - "RASDeviceList" is empty;
// - statistics of writes, unsolicited data, redundancy and clients (pending
//   writes, write queues, references) stay 0, the device in use "Primary";
// - the default file names and paths live as long as the server process, and
//   the server always reports that it runs as a user process, not a service.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>
#include "AddressResolver.h"
#include "DriverConfig.h"
#include "DriverRuntime.h"
#include "TemplateDefaults.h"

struct LogRecord {
    unsigned long sequence;
    std::string text;
};

class CDriverServerCore {
public:
    CDriverServerCore();
    // The runtime and the resolver refer to this object's configuration.
    CDriverServerCore(const CDriverServerCore&) = delete;
    CDriverServerCore& operator=(const CDriverServerCore&) = delete;

    // Properties: one name, or parallel arrays of names and values.
    DrvResult SetProperty(long id, const std::string& name, const PropValue& value);
    DrvResult SetProperties(long id, const std::vector<std::string>& names, const std::vector<PropValue>& values,
                            std::vector<DrvResult>& codes);
    DrvResult GetProperty(long id, const std::string& name, PropValue& value) const;
    DrvResult GetProperties(long id, const std::vector<std::string>& names, std::vector<PropValue>& values,
                            std::vector<DrvResult>& codes) const;

    // Objects. An add creates the object with defaults and a new unique name,
    // appends it to its parent's list, takes the values of its kind's
    // templates that its rules accept and then writes the given values.
    DrvResult AddChannel(const std::vector<std::string>& names, const std::vector<PropValue>& values,
                         std::vector<DrvResult>& codes, long& newId);
    DrvResult AddDevice(long channelId, const std::vector<std::string>& names, const std::vector<PropValue>& values,
                        std::vector<DrvResult>& codes, long& newId);
    DrvResult AddDataBlock(long deviceId, const std::vector<std::string>& names, const std::vector<PropValue>& values,
                           std::vector<DrvResult>& codes, long& newId);
    DrvResult DeleteChannel(long channelId);
    DrvResult DeleteDevice(long channelId, long deviceId);
    DrvResult DeleteDataBlock(long deviceId, long dataBlockId);
    DrvResult GetChannels(std::vector<long>& ids, std::vector<std::string>& names) const;
    DrvResult GetDevices(long channelId, std::vector<long>& ids, std::vector<std::string>& names) const;
    DrvResult GetDataBlocks(long deviceId, std::vector<long>& ids, std::vector<std::string>& names) const;
    // Orders a device's data blocks by name (case-insensitive, stable).
    DrvResult SortDataBlocks(long deviceId);

    // Configuration files.
    DrvResult NewConfiguration();
    DrvResult OpenConfiguration(const std::string& path);
    DrvResult SaveConfiguration();
    DrvResult SaveConfigurationAs(const std::string& path);
    const std::string& ConfigFileName() const { return m_fileName; }
    bool IsSaved() const { return m_saved; }
    long ChangeCount() const { return m_changeCount; }

    // The driver.
    DrvResult StartDriver();
    DrvResult StopDriver();
    bool IsRunning() const { return m_runtime.IsRunning(); }
    // The time now, UTC in days since 1899-12-30; the system's clock unless
    // a test sets its own.
    void SetClock(std::function<double()> nowUtc) { m_clock = std::move(nowUtc); }
    double Now() const;
    // The host's clock, about once a second: while the driver runs, each
    // tick is one poll cycle at Now() and adds one log record.
    void Tick();

    // Values of a block's image and the placing of addresses and symbols.
    DrvResult ReadVariable(long dataBlockId, unsigned short type, long relativeAddress, int bitNumber, int count,
                           std::vector<VarValue>& values) const;
    DrvResult ResolveAddress(const std::string& text, ResolvedAddress& out) const;
    DrvResult NetLinkTransfer(long channelId, long direction);

    // Flags and default names of the server.
    bool ServerWindowVisible() const { return m_windowVisible; }
    void PutServerWindowVisible(bool visible);
    bool ConfigLocked() const { return m_locked; }
    void SetConfigLocked(bool locked);
    bool IsService() const { return m_service; }
    void SetIsService(bool service) { m_service = service; }
    const std::string& DefaultConfigFileName() const { return m_defaultConfigFileName; }
    const std::string& DefaultConfigPath() const { return m_defaultConfigPath; }
    const std::string& DefaultSymbolFileName() const { return m_defaultSymbolFileName; }
    void PutDefaultConfigFileName(const std::string& name) { m_defaultConfigFileName = name; }
    void PutDefaultConfigPath(const std::string& path) { m_defaultConfigPath = path; }
    void PutDefaultSymbolFileName(const std::string& name) { m_defaultSymbolFileName = name; }
    void SetProgramPath(const std::string& path) { m_config.SetProgramPath(path); }

    // The log: the latest records, oldest first, numbered from 1.
    void Log(const std::string& text);
    const std::deque<LogRecord>& LogRecords() const { return m_log; }

    const CDriverConfig& Config() const { return m_config; }
    // Where the templates of new objects come from; without a lookup new
    // objects keep the server's own defaults.
    void SetTemplateLookup(TemplateLookup lookup) { m_templates = std::move(lookup); }
    // Called after every change of the configuration, a flag or the log.
    void SetListener(std::function<void()> listener) { m_listener = std::move(listener); }

private:
    DrvResult ReadOne(const DriverObject& obj, const std::string& name, PropValue& value) const;
    // Writes one value; a statistic's name joins `resets` instead of
    // counting as a change of the configuration.
    DrvResult WriteOne(long id, const std::string& name, const PropValue& value, std::vector<std::string>& resets,
                       bool& changed);
    void ApplyResets(long id, const std::vector<std::string>& resets);
    DrvResult Add(ObjectKind kind, long parent, const std::vector<std::string>& names,
                  const std::vector<PropValue>& values, std::vector<DrvResult>& codes, long& newId);
    DrvResult Delete(ObjectKind kind, long parent, long id);
    DrvResult List(long parent, ObjectKind kind, std::vector<long>& ids, std::vector<std::string>& names) const;
    DrvResult SaveTo(const std::string& path);
    void Changed(bool treeChanged);
    void Notify();

    CDriverConfig m_config;
    CDriverRuntime m_runtime{ m_config };
    CAddressResolver m_resolver{ m_config };
    std::function<double()> m_clock;
    std::string m_fileName;
    bool m_saved = true;
    long m_changeCount = 0;
    long m_generation = 0;   // every change of the configuration
    unsigned long m_ticks = 0;
    bool m_windowVisible = false;
    bool m_locked = false;
    bool m_service = false;
    std::string m_defaultConfigFileName, m_defaultConfigPath, m_defaultSymbolFileName;
    std::deque<LogRecord> m_log;
    unsigned long m_logSequence = 0;
    std::function<void()> m_listener;
    TemplateLookup m_templates;
};
