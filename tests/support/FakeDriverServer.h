// The driver server inside the test process: the same server core and COM
// object as RARIRU.EXE behind IDriverServer and IDriverLogSource, with hooks
// to script the answers of calls, to count them and to log what the program
// sent and what it got back.
//
//   FakeDriverServer fake;
//   IDriverServer* server = fake.Server();          // borrowed, lives with fake
//   fake.FailNext(DriverMethod::SetProperty, KVB_E_INVALID_VALUE);  // answers that, does nothing
//   fake.Next(DriverMethod::GetProperty)             // the next GetProperty: the server
//       .Answer(S_FALSE)                             // works, then its answer changes:
//       .Code(3, 0xC1030005, VT_UI4)                 //   element code 3 as a VT_UI4
//       .Value(2, SomeVariant)                       //   value 2 of another type
//       .Elements(5);                                //   both arrays cut (or padded) to 5
//   fake.Next(DriverMethod::SetProperty).CodesAre(v); // the results out argument replaced whole
//   fake.Next(DriverMethod::GetChannels).During(f);  // f runs while the caller waits, before the answer
//   fake.Next(DriverMethod::GetRunning).Blocks(25000); // no answer for 25 s: COM asks the message filter
//   fake.SetServerGone(true);                        // every call: 0x800706BA
//   fake.FailFrom(5, E_HANDLE);                      // the 5th call from now and every later one: E_HANDLE
//   fake.LockConfiguration(true);                    // New/Open/Add/Delete refused
//   fake.CallCount(DriverMethod::GetProperty);
//   fake.LastCall(DriverMethod::SetProperty).names
//   fake.Calls()      // method, ids, each name with its VARTYPE, values, the result and element codes
//   fake.Core()       // the server's state, to set up or read
//   fake.AddChannel(), fake.AddDevice(channel), fake.AddDataBlock(device)  // with the server's defaults
//   fake.FlushLog();  // send new log records to the sink now
//
// Every call is also noted on the standing Timeline as "call: <method>".
// Replies no call took fail the test when the fake goes (or at DropReplies).
#pragma once
#include <windows.h>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "DriverMethod.h"
#include "DriverServer.h"
#include "DriverServerCore.h"

// A VARIANT that copies and clears itself.
class FakeVariant {
public:
    FakeVariant() { VariantInit(&v); }
    explicit FakeVariant(const VARIANT& other);
    FakeVariant(const FakeVariant& other) : FakeVariant(other.v) {}
    FakeVariant& operator=(const FakeVariant& other);
    ~FakeVariant() { VariantClear(&v); }

    VARIANT v;
};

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
    std::vector<VARTYPE> nameTypes;        // the VARTYPE each name was sent as
    std::vector<FakeCallValue> values;     // the values sent, parallel to names
    std::string text;                      // a path or address argument
    HRESULT result = S_OK;                 // what the call answered
    std::vector<HRESULT> codes;            // the element codes it answered
};

// How one call answers. Without Instead the server does its work as usual;
// the other settings then change what the caller gets back. Code, Value,
// Elements, CodesAre and ValuesAre act on the property and add calls.
class FakeReply {
public:
    // The call answers hr.
    FakeReply& Answer(HRESULT hr);
    // The server does nothing: the call answers hr with its out arguments empty.
    FakeReply& Instead(HRESULT hr);
    // Element `index` of the results holds `code`, typed `vt`.
    FakeReply& Code(size_t index, HRESULT code, VARTYPE vt = VT_I4);
    // Element `index` of GetProperty's values is `value` (of any type).
    FakeReply& Value(size_t index, const VARIANT& value);
    // The results and values arrays cut to `count` elements, or padded with
    // code 0 and empty texts.
    FakeReply& Elements(size_t count);
    // The results or values out argument replaced whole: something that is
    // not an answer array (VT_EMPTY, a number, two dimensions, VT_I4 elements).
    FakeReply& CodesAre(const VARIANT& whole);
    FakeReply& ValuesAre(const VARIANT& whole);
    // Runs the action while the caller waits for the answer, before the
    // server works: as a client of a server out of process runs its timers
    // and messages meanwhile. The action may call the server itself, except
    // from a message another thread sends meanwhile: that call answers
    // RPC_E_CANTCALLOUT_ININPUTSYNCCALL, as COM's does.
    FakeReply& During(std::function<void()> action);
    // The answer takes that long (ms): meanwhile the thread's message
    // filter is asked, as COM asks it while messages come in, once for each
    // second of the wait from 0 on. A filter that gives the call up makes it
    // answer RPC_E_CALL_CANCELED without the server's work.
    FakeReply& Blocks(DWORD dwMilliseconds);

private:
    friend class FakeDriverServer;
    struct Element {
        HRESULT code;
        VARTYPE vt;
    };
    bool m_answer = false;
    HRESULT m_hr = S_OK;
    bool m_instead = false;
    std::map<size_t, Element> m_codes;
    std::map<size_t, FakeVariant> m_values;
    bool m_resize = false;
    size_t m_count = 0;
    bool m_codesWhole = false;
    FakeVariant m_wholeCodes;
    bool m_valuesWhole = false;
    FakeVariant m_wholeValues;
    std::function<void()> m_during;
    DWORD m_dwBlocks = 0;
};

class FakeDriverServer {
public:
    FakeDriverServer();
    // Fails the test for replies that no call took.
    ~FakeDriverServer();
    FakeDriverServer(const FakeDriverServer&) = delete;
    FakeDriverServer& operator=(const FakeDriverServer&) = delete;

    IDriverServer* Server() const;
    IDriverLogSource* LogSource() const;
    CDriverServerCore& Core() { return m_core; }
    // Objects made in the server with its defaults, past the call hooks;
    // the new object's id.
    long AddChannel();
    long AddDevice(long nChannelId);
    long AddDataBlock(long nDeviceId);

    // The reply of the next call of the method not yet scripted; replies of
    // one method are taken in the order they were scripted.
    FakeReply& Next(DriverMethod method);
    // The next call of the method answers `hr` and does nothing else.
    void FailNext(DriverMethod method, HRESULT hr) { Next(method).Instead(hr); }
    // While gone, every call answers 0x800706BA (RPC_S_SERVER_UNAVAILABLE);
    // SetServerGone(false) serves again, also after FailFrom.
    void SetServerGone(bool gone) { FailFrom(gone ? 1 : 0, HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE)); }
    // The nCall-th call from now (1: the next one) and every call after it
    // answer hr and do nothing, as a server that dies or loses its objects
    // in the middle of a fill; 0 serves every call again.
    void FailFrom(int nCall, HRESULT hr);
    void LockConfiguration(bool locked) { m_core.SetConfigLocked(locked); }

    // Calls made (also those that failed), per method and in order.
    int CallCount(DriverMethod method) const;
    const std::vector<FakeCall>& Calls() const { return m_calls; }
    // The last call of the method; fails the test when there was none.
    const FakeCall& LastCall(DriverMethod method) const;
    void ClearCalls();
    // Fails the test for replies that no call took, and forgets them.
    void DropReplies();

    void FlushLog();

private:
    class CHookedObject;
    HRESULT OnCall(const DriverCall& call);
    // The end of a call: applies its reply to the out arguments and logs the result.
    HRESULT Finish(HRESULT hr, VARIANT* pValues = nullptr, VARIANT* pCodes = nullptr);

    CDriverServerCore m_core;
    CHookedObject* m_object = nullptr;
    IDriverLogSource* m_logSource = nullptr;
    std::map<DriverMethod, std::deque<FakeReply>> m_replies;
    // Calls still served before every call fails with m_failure; failing
    // from then on while m_failing.
    int m_nServedBeforeFailure = 0;
    bool m_failing = false;
    HRESULT m_failure = S_OK;
    bool m_currentFailed = false;  // the call under way answered m_failure
    std::vector<FakeCall> m_calls;
    // The reply of the call under way, its record, and whether one is under way.
    FakeReply m_current;
    size_t m_nCurrentRecord = 0;
    bool m_inCall = false;
    int m_nWaiting = 0;  // calls whose During action runs
};

// The server's type library, registered from beside the tests: a log sink
// handed to a source through COM needs its interface described there. A
// test registers it itself, whatever ran before it in the prefix.
void RegisterServerTypeLibrary();
