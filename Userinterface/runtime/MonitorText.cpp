/*
 * Turns packed type words, property strings and driver replies into read requests, display texts
 * and row colours. The functions share only constants and keep nothing between calls, so they can
 * be called in any order. Null strings are accepted where a driver property may be unreadable, and
 * shorten the result instead of failing it.
 */
#include "runtime/MonitorText.h"
#include "server/ServerCall.h"

namespace {

// The VARIANT type of each data type code; codes without a type of their
// own are read as 16-bit integers.
const VARTYPE kTypeOfCode[16] = {
    VT_BSTR, VT_I2, VT_UI2, VT_R4, VT_BOOL, VT_I2, VT_UI4, VT_I4,
    VT_R8, VT_I2, VT_UI1, VT_I1, VT_I2, VT_I8, VT_UI8, VT_I2,
};

const int kBoolCode = 4;
const int kTextAreaClass = 6;

}

// Type word 0x00540000 has data type code 4 and bit number 5, so it asks for bit 5 as one VT_BOOL.
WatchReadRequest DecodeTypeWord(DWORD dwTypeWord, DWORD dwAddressWord)
{
    const int nCode = (dwTypeWord >> 16) & 0xF;
    WatchReadRequest request;
    request.vt = kTypeOfCode[nCode];
    request.nBit = nCode == kBoolCode ? static_cast<USHORT>((dwTypeWord >> 20) & 0xF) : 0;
    request.nCount = (dwTypeWord & 0x8000) ? static_cast<SHORT>(dwTypeWord & 0x7FF) : 1;

    const int nAreaClass = (dwTypeWord & 0x80000000) ? 0 : static_cast<int>((dwTypeWord >> 27) & 0xF);
    // This area class overrides the type and, for text, the count taken from the type word:
    // address 10 gives a VT_BSTR with count 24 - 10 = 14.
    if (nAreaClass == kTextAreaClass) {
        const int nAddress = static_cast<int>(dwAddressWord & 0xFFFF);
        if (nAddress < 4) {
            request.vt = VT_UI2;
        } else {
            request.vt = VT_BSTR;
            request.nCount = static_cast<SHORT>(24 - nAddress);
        }
    }
    return request;
}

// "DB", "10.0" and "100" give "DB10 [0..99]": the part before the dot joins the area, the rest is
// the start, and the end is 0 + 100 - 1. Without a length the bracket stays open.
BlockAddress MakeBlockAddress(LPCSTR pszArea, LPCSTR pszStart, LPCSTR pszLength)
{
    BlockAddress address = { CString(pszArea ? pszArea : ""), 0 };
    if (pszStart) {
        CString strStart = pszStart;
        if (address.strText == "DB") {
            const int nDot = strStart.Find('.');
            if (nDot < 0) {
                address.strText += strStart;
                strStart = "0";
            } else {
                address.strText += strStart.Left(nDot);
                strStart = strStart.Mid(nDot + 1);
            }
        }
        address.nStart = atol(strStart);
        address.strText += " [" + strStart;
    }
    if (pszLength) {
        CString strEnd;
        strEnd.Format("..%ld]", address.nStart + atol(pszLength) - 1);
        address.strText += strEnd;
    }
    return address;
}

BOOL JoinValues(const VARIANT& values, CString& strText)
{
    CString strJoined;
    for (LONG i = 0;; ++i) {
        CCallVariant element;
        const HRESULT hr = TakeReplyElement(values, i, &element.v);
        // These two codes refuse the whole answer and leave strText untouched; any other failure
        // is taken as the end of the elements, the loop's only normal exit.
        if (hr == E_INVALIDARG || hr == DISP_E_TYPEMISMATCH)
            return FALSE;
        if (FAILED(hr))
            break;
        if (SUCCEEDED(VariantChangeType(&element.v, &element.v, VARIANT_ALPHABOOL, VT_BSTR)))
            strJoined += CString(V_BSTR(&element.v));
        strJoined += ", ";
    }
    strText = strJoined.IsEmpty() ? strJoined : strJoined.Left(strJoined.GetLength() - 2);
    return TRUE;
}

CString AddressToResolve(const CString& strDevice, const CString& strAddress)
{
    if (!strAddress.IsEmpty() && strAddress[0] == '!')
        return strAddress;
    return strDevice + ":" + strAddress;
}

BOOL IsControlTagType(DWORD dwTypeWord)
{
    return (dwTypeWord & 0xFFFF0000) != 0 && (dwTypeWord & 0xFF) != 0;
}

BOOL IsControlTagEntry(DWORD dwTypeWord)
{
    // An array's count also fills the low byte, so 0x00018005, five elements, passes the first
    // test and is kept out only by its array flag.
    return IsControlTagType(dwTypeWord) && !(dwTypeWord & 0x8000);
}

StateLook DescribeState(LPCSTR pszNumber, LPCSTR pszText)
{
    StateLook look = { FALSE, FALSE, kMonitorNone, FALSE, CString() };
    CString strState;
    if (pszNumber) {
        look.bNumber = TRUE;
        look.bGood = strcmp(pszNumber, "0") == 0;
        look.crBackground = look.bGood ? kMonitorGood : kMonitorBad;
        if (!look.bGood)
            strState = CString("Error ") + pszNumber;
    }
    if (pszText) {
        look.bText = TRUE;
        // "No error" leaves strValue empty with bText set, which tells the caller to blank the
        // cell. Number "5" with text "Timeout" gives "Error 5 (Timeout)".
        if (strcmp(pszText, "No error") != 0)
            look.strValue = strState + " (" + pszText + ")";
    }
    return look;
}
