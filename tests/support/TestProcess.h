// A process that a test starts or takes charge of: it ends with the object
// on every path, also when an ASSERT leaves the test early, and its handles
// close.
//
//   TestProcess program = TestProcess::Start(BinPath("KVBRUWQ.EXE"), "/L");
//   ASSERT_TRUE(program.Running()) << program.Error();
//   EXPECT_TRUE(program.WaitForExit(30000));
//   EXPECT_EQ(program.ExitCode(), 0u);
//   TestProcess server = TestProcess::Open(pid);   // one that COM started for the test
#pragma once
#include <windows.h>
#include <string>

class TestProcess {
public:
    // The program (a path, or a name found along the search path) with its
    // arguments, started in the folder of the built programs.
    static TestProcess Start(const std::string& exe, const std::string& args);
    // A running process, by its id.
    static TestProcess Open(DWORD pid);

    TestProcess() = default;
    TestProcess(TestProcess&& other) noexcept;
    TestProcess& operator=(TestProcess&& other) noexcept;
    // Ends the process if it still runs.
    ~TestProcess();

    bool Running() const;
    HANDLE Handle() const { return m_hProcess; }
    DWORD Id() const { return m_pid; }
    // The system's error when the start or open failed.
    DWORD Error() const { return m_dwError; }
    bool WaitForInputIdle(DWORD dwMilliseconds) const;
    bool WaitForExit(DWORD dwMilliseconds) const;
    // STILL_ACTIVE while it runs.
    DWORD ExitCode() const;
    void Terminate();

private:
    void Close();

    HANDLE m_hProcess = nullptr;
    DWORD m_pid = 0;
    DWORD m_dwError = 0;
};
