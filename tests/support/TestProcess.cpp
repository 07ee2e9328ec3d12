/*
 * Owns one process handle, obtained by starting a program or by opening a process id. A failure
 * leaves the handle null and keeps the system's error, and the queries then answer without calling
 * the system. Moving passes the handle on, so one object ends the process.
 */
#include "TestProcess.h"
#include "TestPaths.h"

TestProcess TestProcess::Start(const std::string& exe, const std::string& args)
{
    TestProcess process;
    // The quotes keep a path with spaces together as the program's name.
    std::string commandLine = "\"" + exe + "\"" + (args.empty() ? "" : " " + args);
    STARTUPINFOA si = { sizeof(si) };
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, BinDir().c_str(), &si,
                        &pi)) {
        process.m_dwError = GetLastError();
        return process;
    }
    // The thread handle isn't needed, and closing it doesn't stop the thread.
    CloseHandle(pi.hThread);
    process.m_hProcess = pi.hProcess;
    process.m_pid = pi.dwProcessId;
    return process;
}

TestProcess TestProcess::Open(DWORD pid)
{
    TestProcess process;
    // The rights cover ending the process, reading its exit code and waiting for it.
    process.m_hProcess = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, pid);
    if (process.m_hProcess)
        process.m_pid = pid;
    else
        process.m_dwError = GetLastError();
    return process;
}

TestProcess::TestProcess(TestProcess&& other) noexcept
    : m_hProcess(other.m_hProcess), m_pid(other.m_pid), m_dwError(other.m_dwError)
{
    // A handle left here would make the other object's destructor end the process.
    other.m_hProcess = nullptr;
    other.m_pid = 0;
}

TestProcess& TestProcess::operator=(TestProcess&& other) noexcept
{
    if (this != &other) {
        // The process held so far is ended before the new one is taken over.
        Close();
        m_hProcess = other.m_hProcess;
        m_pid = other.m_pid;
        m_dwError = other.m_dwError;
        other.m_hProcess = nullptr;
        other.m_pid = 0;
    }
    return *this;
}

TestProcess::~TestProcess()
{
    Close();
}

void TestProcess::Close()
{
    if (!m_hProcess)
        return;
    Terminate();
    CloseHandle(m_hProcess);
    m_hProcess = nullptr;
}

bool TestProcess::Running() const
{
    // A wait of 0 returns at once; a timeout means that the process has not ended.
    return m_hProcess && WaitForSingleObject(m_hProcess, 0) == WAIT_TIMEOUT;
}

bool TestProcess::WaitForInputIdle(DWORD dwMilliseconds) const
{
    return m_hProcess && ::WaitForInputIdle(m_hProcess, dwMilliseconds) == 0;
}

bool TestProcess::WaitForExit(DWORD dwMilliseconds) const
{
    return m_hProcess && WaitForSingleObject(m_hProcess, dwMilliseconds) == WAIT_OBJECT_0;
}

DWORD TestProcess::ExitCode() const
{
    // Also the answer without a process, so Running or Error has to tell the two apart.
    DWORD dwCode = STILL_ACTIVE;
    if (m_hProcess)
        GetExitCodeProcess(m_hProcess, &dwCode);
    return dwCode;
}

void TestProcess::Terminate()
{
    if (Running()) {
        TerminateProcess(m_hProcess, 1);
        // TerminateProcess only starts the ending; the wait gives it up to 5 seconds.
        WaitForSingleObject(m_hProcess, 5000);
    }
}
