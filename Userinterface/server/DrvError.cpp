#include "server/DrvError.h"
#include "server/ServerLoss.h"
#include "AfxApp.h"
#include <stdio.h>
#include <string.h>

namespace {

CDrvErrorTexts* g_pDrvErrorLog = nullptr;

// Longest texts, in characters: a text shown as it stands, a text that
// takes values, and the message made from it.
const UINT kPlainTextMax = 79;
const UINT kFormatTextMax = 255;
const int kMessageMax = 259;

BOOL FetchText(HRESULT hr, LPSTR lpszBuffer, UINT nMaxChars)
{
    return g_pDrvErrorLog && g_pDrvErrorLog->GetMessageText(static_cast<DWORD>(hr), lpszBuffer, nMaxChars) == 0;
}

void ShowBox(LPCSTR lpszText)
{
    AfxMessageBox(lpszText, MB_OK | MB_ICONEXCLAMATION);
}

// Appends digits up to a bound; answers the position after them.
LPCSTR CopyDigits(LPCSTR p, CString& conversion)
{
    int nValue = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (nValue <= kMessageMax)
            nValue = nValue * 10 + (*p - '0');
    }
    // No field is wider than a whole message.
    char digits[16];
    snprintf(digits, sizeof(digits), "%d", nValue < kMessageMax ? nValue : kMessageMax);
    conversion += digits;
    return p;
}

// The integer conversion that starts at the '%' at p: flags, width,
// precision, an h or l, then one of d i u x X o. Its printf form goes to
// conversion and its type to chType; answers the position after it, null
// when p starts no such conversion.
LPCSTR ParseIntConversion(LPCSTR p, CString& conversion, char& chType)
{
    conversion = "%";
    for (++p; *p && strchr("-+ #0", *p); ++p)
        conversion += *p;
    if (*p >= '0' && *p <= '9')
        p = CopyDigits(p, conversion);
    if (*p == '.') {
        conversion += '.';
        p = CopyDigits(p + 1, conversion);
    }
    if (*p == 'h' || *p == 'l')
        ++p;
    if (*p == '\0' || !strchr("diuxXo", *p))
        return nullptr;
    chType = *p;
    conversion += chType;
    return p + 1;
}

// The text taken as a printf format for the values, without ever handing
// it to printf: its integer conversions take the values in order, "%%"
// becomes "%", and every other conversion, like one beyond the values,
// stays as it stands. The message is cut at the box's limit.
CString FillValues(LPCSTR lpszText, const int* pValues, int nValues)
{
    CString message;
    int nUsed = 0;
    for (LPCSTR p = lpszText; *p && message.GetLength() < kMessageMax;) {
        if (p[0] == '%' && p[1] == '%') {
            message += '%';
            p += 2;
            continue;
        }
        CString conversion;
        char chType = 0;
        LPCSTR pEnd = p[0] == '%' && nUsed < nValues ? ParseIntConversion(p, conversion, chType) : nullptr;
        if (!pEnd) {
            message += *p++;
            continue;
        }
        int nValue = pValues[nUsed++];
        char piece[2 * kMessageMax];
        if (chType == 'd' || chType == 'i')
            snprintf(piece, sizeof(piece), conversion, nValue);
        else
            snprintf(piece, sizeof(piece), conversion, static_cast<unsigned>(nValue));
        message += piece;
        p = pEnd;
    }
    return message.Left(kMessageMax);
}

// Codes that show no box: an outgoing call refused during an
// input-synchronous call, and a lost server (a call the user gave up in the
// not-responding dialog among them), which its own path reports.
BOOL IsShownNowhere(HRESULT hr)
{
    return hr == RPC_E_CANTCALLOUT_ININPUTSYNCCALL || TakeServerLoss(hr);
}

void ShowWithValues(HRESULT hr, const int* pValues, int nValues)
{
    if (IsShownNowhere(hr))
        return;
    char text[kFormatTextMax + 1];
    if (!FetchText(hr, text, kFormatTextMax)) {
        ShowBox("Unknown Error");
        return;
    }
    ShowBox(FillValues(text, pValues, nValues));
}

}

void SetDrvErrorLog(CDrvErrorTexts* pEventLog)
{
    g_pDrvErrorLog = pEventLog;
}

void ShowDrvError(HRESULT hr)
{
    if (IsShownNowhere(hr))
        return;
    char text[kPlainTextMax + 1];
    if (FetchText(hr, text, kPlainTextMax)) {
        ShowBox(text);
        return;
    }
    CString message;
    message.Format("Unknown Error %d !", static_cast<int>(hr));
    ShowBox(message);
}

void ShowDrvErrorRange(HRESULT hr, int nFirst, int nSecond)
{
    const int values[] = { nFirst, nSecond };
    ShowWithValues(hr, values, 2);
}

void ShowDrvErrorArg(HRESULT hr, int nValue)
{
    ShowWithValues(hr, &nValue, 1);
}
