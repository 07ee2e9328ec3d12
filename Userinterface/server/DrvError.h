// The driver-error boxes: each shows the error text that the driver's
// error-text library (or the system) holds for a code the driver server
// answered, with the exclamation icon, the application's title as caption
// and an OK button. The code 0x8001010D (an outgoing call refused during an
// input-synchronous call) never shows a box, nor does a code that says the
// server is gone or a call the user gave up in the not-responding dialog:
// that goes to the lost-server path (ServerLoss.h).
#pragma once
#include <windows.h>

// Where the boxes take their texts from: the event log with the driver's
// error-text library (CEventLog). The code's text into the buffer of
// nMaxChars + 1 characters; answers 0, or an error code when none exists.
class CDrvErrorTexts
{
public:
    virtual ~CDrvErrorTexts() = default;
    virtual DWORD GetMessageText(DWORD dwCode, LPTSTR lpszBuffer, UINT nMaxChars) = 0;
};

// The event log whose library the boxes take their texts from. The document
// sets its own when it creates it and sets null before deleting it; while
// none is set, no code has a text.
void SetDrvErrorLog(CDrvErrorTexts* pEventLog);

// The code's text as it stands; "Unknown Error %d !" with the code as a
// signed number when there is none.
void ShowDrvError(HRESULT hr);
// The code's text with the lower and upper limit of a range placed into its
// first two integer placeholders; "Unknown Error" when there is no text.
void ShowDrvErrorRange(HRESULT hr, int nFirst, int nSecond);
// The code's text with a limit placed into its first integer placeholder;
// "Unknown Error" when there is no text.
void ShowDrvErrorArg(HRESULT hr, int nValue);
