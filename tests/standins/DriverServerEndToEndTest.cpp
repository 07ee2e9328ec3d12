// RARIRU.EXE under Wine, reached through real COM the way the program
// reaches it: registered by /RegServer, created out of process, driven
// through the calls the program makes, killed, and created again.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "DriverServer.h"
#include "DriverErrors.h"
#include "ServerTestHelpers.h"
#include "TestPaths.h"
#include "TestProcess.h"

namespace {

const HRESULT kServerUnavailable = static_cast<HRESULT>(0x800706BA);
const DWORD kProcessTimeout = 30000;

DWORD RunAndWait(const std::string& exe, const std::string& args)
{
    TestProcess process = TestProcess::Start(exe, args);
    if (!process.Handle())
        return process.Error();
    process.WaitForExit(kProcessTimeout);
    return process.ExitCode();
}

// Lets COM deliver incoming calls until `done` or the time is up.
bool PumpUntil(const std::function<bool()>& done, DWORD timeout)
{
    DWORD start = GetTickCount();
    while (!done()) {
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeout)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, timeout - elapsed, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return true;
}

// Waits for the server process to end, letting COM deliver calls to this
// apartment meanwhile: on its way out the server may still release the
// test's sink, which is a call into this thread.
bool WaitForExit(const TestProcess& process)
{
    DWORD index = 0;
    HANDLE handle = process.Handle();
    return handle && CoWaitForMultipleHandles(0, kProcessTimeout, 1, &handle, &index) == S_OK;
}

BOOL CALLBACK CollectServer(HWND window, LPARAM lParam)
{
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    if (strcmp(className, "RARIRUServerWindow") == 0) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        reinterpret_cast<std::set<DWORD>*>(lParam)->insert(pid);
    }
    return TRUE;
}

// The server processes that stand now, found by their windows.
std::set<DWORD> ServerProcesses()
{
    std::set<DWORD> pids;
    EnumWindows(CollectServer, reinterpret_cast<LPARAM>(&pids));
    return pids;
}

class DriverServerEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(RunAndWait(BinPath("RARIRU.EXE"), "/RegServer"), 0u);
    }
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override
    {
        Release();
        // The test's own server ends when its client has gone; if it does
        // not, it ends here.
        WaitForExit(m_process);
        m_process = TestProcess();
        CoUninitialize();
    }

    // Both interfaces in one creation, local or remote server, as the
    // program asks. The server process that appears with it is the test's
    // own; no other server on the prefix is ever touched.
    HRESULT Connect()
    {
        std::set<DWORD> before = ServerProcesses();
        MULTI_QI qi[2] = { { &IID_IDriverServer, nullptr, S_OK }, { &IID_IDriverLogSource, nullptr, S_OK } };
        HRESULT hr = CoCreateInstanceEx(CLSID_DriverServer, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
                                        nullptr, 2, qi);
        m_server = static_cast<IDriverServer*>(qi[0].pItf);
        m_logSource = static_cast<IDriverLogSource*>(qi[1].pItf);
        std::set<DWORD> started;
        for (DWORD pid : ServerProcesses()) {
            if (!before.count(pid))
                started.insert(pid);
        }
        if (started.size() == 1)
            m_process = TestProcess::Open(*started.begin());
        return FAILED(hr) ? hr : qi[0].hr;
    }
    void Release()
    {
        if (m_logSource)
            m_logSource->Release();
        if (m_server)
            m_server->Release();
        m_logSource = nullptr;
        m_server = nullptr;
    }
    HRESULT WithPath(HRESULT (STDMETHODCALLTYPE IDriverServer::*method)(BSTR), const std::string& path)
    {
        ScopedVariant text = TextVariant(path);
        return (m_server->*method)(V_BSTR(&text.v));
    }

    IDriverServer* m_server = nullptr;
    IDriverLogSource* m_logSource = nullptr;
    TestProcess m_process;
};

TEST_F(DriverServerEndToEnd, ServesTheProgramsCallsOutOfProcess)
{
    ASSERT_EQ(Connect(), S_OK);
    ASSERT_NE(m_logSource, nullptr);
    ASSERT_EQ(m_server->NewConfiguration(), S_OK);

    long channel = AddObject(m_server, "channel", 0);
    long device = AddObject(m_server, "device", channel);
    long block = AddObject(m_server, "block", device);
    ASSERT_GT(block, 0);
    std::vector<long> ids;
    std::vector<std::string> names;
    ASSERT_EQ(ListObjects(m_server, "devices", channel, ids, names), S_OK);
    EXPECT_EQ(ids, std::vector<long>{ device });
    EXPECT_EQ(ListObjects(m_server, "devices", block, ids, names), E_INVALIDARG);

    EXPECT_EQ(SetOne(m_server, channel, "EnabledNum", ShortVariant(0)), S_OK);
    ScopedVariant enabled;
    ASSERT_EQ(GetOne(m_server, channel, "EnabledNum", enabled), S_OK);
    EXPECT_EQ(V_VT(&enabled.v), VT_I2);
    EXPECT_EQ(SetOne(m_server, device, "PrimaryStation", TextVariant("127")), KVB_E_STATION_RANGE);
    std::vector<HRESULT> codes;
    EXPECT_EQ(SetTexts(m_server, block, { "Name", "Length" }, { "Inputs", "0" }, codes), S_FALSE);
    EXPECT_EQ(codes, (std::vector<HRESULT>{ S_OK, KVB_E_INVALID_VALUE }));
    EXPECT_EQ(SetOne(m_server, device, "SymbolList", TextArray({ "Motor;DB1.DBW0" })), S_OK);
    EXPECT_EQ(GetText(m_server, device, "SymbolList"), "Motor;DB1.DBW0");
    // A list whose every symbol was deleted, labelled as the program labels it.
    ScopedVariant emptyList = TextArray({});
    V_VT(&emptyList.v) = VT_ARRAY | VT_BSTR;
    EXPECT_EQ(SetOne(m_server, device, "SymbolList", emptyList), S_OK);
    ScopedVariant list;
    ASSERT_EQ(GetOne(m_server, device, "SymbolList", list), S_OK);
    EXPECT_EQ(V_VT(&list.v), VT_ARRAY | VT_VARIANT);
    EXPECT_TRUE(ArrayElements(list.v).empty());

    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string path = std::string(temp) + "ostrel_e2e_" + std::to_string(GetCurrentProcessId()) + ".KVB";
    ASSERT_EQ(WithPath(&IDriverServer::SaveConfigurationAs, path), S_OK);
    ASSERT_EQ(m_server->NewConfiguration(), S_OK);
    ASSERT_EQ(WithPath(&IDriverServer::OpenConfiguration, path), S_OK);
    DeleteFileA(path.c_str());
    BSTR fileName = nullptr;
    ASSERT_EQ(m_server->GetConfigFileName(&fileName), S_OK);
    EXPECT_EQ(BstrToAnsi(fileName), path);
    SysFreeString(fileName);
    ASSERT_EQ(ListObjects(m_server, "blocks", device, ids, names), S_OK);
    EXPECT_EQ(names, std::vector<std::string>{ "Inputs" });

    EXPECT_EQ(m_server->PutServerWindowVisible(VARIANT_TRUE), S_OK);
    VARIANT_BOOL flag = VARIANT_FALSE;
    m_server->GetServerWindowVisible(&flag);
    EXPECT_EQ(flag, VARIANT_TRUE);
    EXPECT_EQ(m_server->PutServerWindowVisible(VARIANT_FALSE), S_OK);

    // The program's sink finds the type library it loads.
    ITypeLib* lib = nullptr;
    ASSERT_EQ(LoadRegTypeLib(LIBID_KVBDriverLib, 7, 0, 9, &lib), S_OK);
    ITypeInfo* sinkInfo = nullptr;
    EXPECT_EQ(lib->GetTypeInfoOfGuid(IID_ILogViewerSink, &sinkInfo), S_OK);
    if (sinkInfo)
        sinkInfo->Release();
    lib->Release();

    RecordingSink sink;
    LONG cookie = 0;
    ASSERT_EQ(m_logSource->Advise(&sink, 0, &cookie), S_OK);
    ASSERT_EQ(m_server->StartDriver(), S_OK);
    EXPECT_TRUE(PumpUntil([&sink] { return sink.Has("Driver started") && sink.Has("Poll cycle"); }, 15000));
    m_server->GetRunning(&flag);
    EXPECT_EQ(flag, VARIANT_TRUE);
    EXPECT_EQ(m_server->StopDriver(), S_OK);
    EXPECT_EQ(m_logSource->Unadvise(cookie), S_OK);

    // The server ends when its last client has gone.
    ASSERT_TRUE(m_process.Running()) << "the test's own server process";
    Release();
    EXPECT_TRUE(WaitForExit(m_process));
}

TEST_F(DriverServerEndToEnd, KilledServerAnswersUnavailableAndStartsAgain)
{
    ASSERT_EQ(Connect(), S_OK);
    AddObject(m_server, "channel", 0);
    ASSERT_TRUE(m_process.Running()) << "the test's own server process";
    DWORD pid = m_process.Id();
    m_process.Terminate();
    ASSERT_FALSE(m_process.Running());

    VARIANT_BOOL running = VARIANT_FALSE;
    EXPECT_EQ(m_server->GetRunning(&running), kServerUnavailable);
    Release();

    // Wine's COM service keeps the dead server's registration until it restarts.
    RunAndWait("net.exe", "stop RpcSs");
    ASSERT_EQ(Connect(), S_OK);
    ASSERT_EQ(m_server->GetRunning(&running), S_OK);
    std::vector<long> ids;
    std::vector<std::string> names;
    ASSERT_EQ(ListObjects(m_server, "channels", 0, ids, names), S_OK);
    EXPECT_TRUE(ids.empty());
    ASSERT_TRUE(m_process.Running());
    EXPECT_NE(m_process.Id(), pid);
    Release();
    EXPECT_TRUE(WaitForExit(m_process));
}

} // namespace
