// The driver server inside the test process: the same server core and COM
// object as RARIRU.EXE behind IDriverServer and IDriverLogSource, with hooks
// to make calls fail, to count them and to log what the program sent.
//
//   FakeDriverServer fake;
//   IDriverServer* server = fake.Server();          // borrowed, lives with fake
//   fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);
//   fake.SetServerGone(true);                        // every call: 0x800706BA
//   fake.LockConfiguration(true);                    // New/Open/Add/Delete refused
//   fake.CallCount(DriverMethod::GetProperty);
//   fake.Calls()                                     // method, ids, names, value types and texts
//   fake.Core()                                      // the server's state, to set up or read
//   fake.FlushLog();                                 // send new log records to the sink now
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>
#include "DriverMethod.h"
#include "DriverServer.h"
#include "DriverServerCore.h"

// One value as the caller sent it: its VARIANT type and its text (array
// elements joined by "\n"; empty when it has no text form).
struct FakeCallValue {
    VARTYPE vt;
    std::string text;
};

struct FakeCall {
    DriverMethod method;
    std::vector<long> ids;                 // the long arguments in their order
    std::vector<std::string> names;        // the property names sent
    std::vector<FakeCallValue> values;     // the values sent, parallel to names
    std::string text;                      // a path or address argument
};

class FakeDriverServer {
public:
    FakeDriverServer();
    ~FakeDriverServer();
    FakeDriverServer(const FakeDriverServer&) = delete;
    FakeDriverServer& operator=(const FakeDriverServer&) = delete;

    IDriverServer* Server() const;
    IDriverLogSource* LogSource() const;
    CDriverServerCore& Core() { return m_core; }

    // The next call of the method answers `hr` and does nothing else.
    void FailNext(DriverMethod method, HRESULT hr);
    // While gone, every call answers 0x800706BA (RPC_S_SERVER_UNAVAILABLE).
    void SetServerGone(bool gone) { m_gone = gone; }
    void LockConfiguration(bool locked) { m_core.SetConfigLocked(locked); }

    // Calls made (also those that failed), per method and in order.
    int CallCount(DriverMethod method) const;
    const std::vector<FakeCall>& Calls() const { return m_calls; }
    void ClearCalls();

    void FlushLog();

private:
    class CHookedObject;
    HRESULT OnCall(const DriverCall& call);

    CDriverServerCore m_core;
    CHookedObject* m_object = nullptr;
    IDriverLogSource* m_logSource = nullptr;
    std::map<DriverMethod, HRESULT> m_failNext;
    bool m_gone = false;
    std::vector<FakeCall> m_calls;
};
