// The program keeps its texts in the system's ANSI code page. A character
// the code page cannot hold would reach a window as "?" without a word, and
// be stored so: typed, it is taken out before its window gets it and the
// user is told once for the keys typed together; pasted into a field, the
// data exchange refuses the field's text (DDX_Text).
#pragma once
#include "Afx.h"

// The guard of the calling thread's typing, while the application lives.
void AfxInstallCharGuard();
void AfxRemoveCharGuard();
// The loops' part: the message the guard left for a refused character,
// told to the user; FALSE for any other message.
BOOL AfxTellRefusedChar(const MSG* pMsg);
// Whether every character of the text has its place in the code page.
BOOL AfxCodePageHolds(LPCWSTR lpszText, int nLength);
