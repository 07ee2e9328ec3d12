// The methods of IDriverServer and IDriverLogSource, for the call hook of
// CDriverServerObject (call logs, counts and injected failures).
#pragma once
#include <windows.h>
#include <string>
#include <vector>

#define DRIVER_METHODS(X) \
    X(GetConfigFileName) X(PutDefaultConfigFileName) X(GetDefaultConfigFileName) \
    X(PutDefaultConfigPath) X(GetDefaultConfigPath) X(GetSaved) X(PutServerWindowVisible) \
    X(GetServerWindowVisible) X(GetRunning) X(NewConfiguration) X(SaveConfiguration) \
    X(SaveConfigurationAs) X(OpenConfiguration) X(StartDriver) X(StopDriver) X(AddChannel) \
    X(DeleteChannel) X(AddDevice) X(DeleteDevice) X(AddDataBlock) X(DeleteDataBlock) \
    X(SetProperty) X(GetProperty) X(GetChannels) X(GetDevices) X(GetDataBlocks) X(ReadVariable) \
    X(ResolveAddress) X(NetLinkTransfer) X(SortDataBlocks) X(ResolveAddressEx) \
    X(PutDefaultSymbolFileName) X(GetDefaultSymbolFileName) X(GetConfigLocked) X(GetIsService) \
    X(GetConfigChangeCount) X(Advise) X(Unadvise)

enum class DriverMethod {
#define DRIVER_METHOD_ENUM(name) name,
    DRIVER_METHODS(DRIVER_METHOD_ENUM)
#undef DRIVER_METHOD_ENUM
    Count
};

const char* DriverMethodName(DriverMethod method);

// One incoming call as the hook sees it: the long arguments in their order
// (object ids, parents, directions), the names and values VARIANTs where the
// method has them and a text argument (a path or an address).
struct DriverCall {
    DriverMethod method;
    std::vector<long> ids;
    const VARIANT* names = nullptr;
    const VARIANT* values = nullptr;
    std::string text;
};
