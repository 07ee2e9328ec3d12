// The driver server's logic behind IDriverServer and IDriverLogSource: the
// configuration, its files, the driver's running state, the server's flags
// and default names, and the log stream. Plain C++, so that the COM server,
// the in-process fake of the tests and a native build share it.
//
// Results follow the interface: DRV_S_OK; DRV_S_FALSE when an array write or
// an add had some elements refused (each with its code); a single-name write
// answers with the element's own code; failures are DrvResult codes of
// DriverErrors.h.
//
// What answers only simply for now:
// - statistics and run-time states read as constants (counters 0, quality
//   192 "Good", no errors, times 0.0); writing "0" resets them (a no-op);
// - ReadVariable answers `count` zero values of the asked type;
// - ResolveAddress and ResolveAddressEx place no address: KVB_E_ADDRESS_UNKNOWN
//   with the block id -1;
// - NetLinkTransfer checks its arguments, logs the transfer and does nothing;
// - "RASDeviceList" is empty;
// - the default file names and paths live as long as the server process, and
//   the server always reports that it runs as a user process, not a service.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>
#include "DriverConfig.h"

struct LogRecord {
    unsigned long sequence;
    std::string text;
};

class CDriverServerCore {
public:
    CDriverServerCore();

    // Properties: one name, or parallel arrays of names and values.
    DrvResult SetProperty(long id, const std::string& name, const PropValue& value);
    DrvResult SetProperties(long id, const std::vector<std::string>& names, const std::vector<PropValue>& values,
                            std::vector<DrvResult>& codes);
    DrvResult GetProperty(long id, const std::string& name, PropValue& value) const;
    DrvResult GetProperties(long id, const std::vector<std::string>& names, std::vector<PropValue>& values,
                            std::vector<DrvResult>& codes) const;

    // Objects. An add creates the object with defaults and a new unique name,
    // appends it to its parent's list and then writes the given values.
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
    bool IsRunning() const { return m_running; }
    // The host's clock, about once a second: while the driver runs, each
    // tick adds one log record.
    void Tick();

    // Later subsystems; see the header comment.
    DrvResult ReadVariable(long dataBlockId, int count) const;
    DrvResult ResolveAddress(const std::string& address, long& dataBlockId) const;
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
    // Called after every change of the configuration, a flag or the log.
    void SetListener(std::function<void()> listener) { m_listener = std::move(listener); }

private:
    DrvResult Add(ObjectKind kind, long parent, const std::vector<std::string>& names,
                  const std::vector<PropValue>& values, std::vector<DrvResult>& codes, long& newId);
    DrvResult Delete(ObjectKind kind, long parent, long id);
    DrvResult List(long parent, ObjectKind kind, std::vector<long>& ids, std::vector<std::string>& names) const;
    DrvResult SaveTo(const std::string& path);
    void Changed(bool treeChanged);
    void Notify();

    CDriverConfig m_config;
    std::string m_fileName;
    bool m_saved = true;
    long m_changeCount = 0;
    bool m_running = false;
    unsigned long m_ticks = 0;
    bool m_windowVisible = false;
    bool m_locked = false;
    bool m_service = false;
    std::string m_defaultConfigFileName, m_defaultConfigPath, m_defaultSymbolFileName;
    std::deque<LogRecord> m_log;
    unsigned long m_logSequence = 0;
    std::function<void()> m_listener;
};
