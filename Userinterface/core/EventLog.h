// CEventLog: the program's event source and the driver's error-text library,
// from which the texts of the driver server's codes come. The document owns
// the one object; the driver-error boxes take their texts from it.
#pragma once
#include <windows.h>
#include "server/DrvError.h"

class CEventLog : public CDrvErrorTexts
{
public:
    // Registers the event source of that name and loads the error-text
    // library named by the value "ErrorDll" of the key
    // "Software\Mervane\Drivers\<name>" (default "KVBErr.dll"). The library
    // is loaded as data only; a name without a full path is taken from the
    // program's own folder, never from the search path.
    explicit CEventLog(LPCTSTR lpszSourceName);
    ~CEventLog() override;

    // Deregisters the event source and frees the library; a second call
    // does nothing.
    void Close();

    // The code's text from the library, else from the system's messages,
    // inserts left as they stand and a closing line break cut off, copied
    // into the buffer with at most nMaxChars characters (the buffer holds
    // nMaxChars + 1). Answers 0, or the system's error code when no text exists.
    DWORD GetMessageText(DWORD dwCode, LPTSTR lpszBuffer, UINT nMaxChars) override;

private:
    CEventLog(const CEventLog&) = delete;
    CEventLog& operator=(const CEventLog&) = delete;

    HANDLE m_hEventSource;
    HMODULE m_hErrorLibrary;
};
