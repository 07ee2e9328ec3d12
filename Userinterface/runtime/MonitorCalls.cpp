/*
 * Turns driver answers, which come as arrays of variants, into text, block addresses and resolved
 * words for the dialogs. Failures are told apart here: a lost server is left to TakeServerLoss,
 * other failures of a property read get a message box, and an address that can't be resolved is
 * only answered as a code for the caller to handle.
 */
#include "runtime/MonitorCalls.h"
#include "server/CallBstr.h"
#include "core/HtmlHelp.h"
#include "server/ServerLoss.h"

BOOL TakeElementText(const VARIANT& array, LONG nIndex, CString& strText)
{
    CCallVariant element;
    // Takes the element and converts it in place; on failure strText keeps what it had.
    if (FAILED(TakeReplyElement(array, nIndex, &element.v))
        || FAILED(VariantChangeType(&element.v, &element.v, 0, VT_BSTR)))
        return FALSE;
    strText = V_BSTR(&element.v);
    return TRUE;
}

BOOL ReadBlockAddress(IDriverServer* pDriver, long nBlockId, const VARIANT& names, BlockAddress& address,
                      BOOL* pEnabled)
{
    CCallVariant values, results;
    const HRESULT hr = GetMany(pDriver, nBlockId, names, &values.v, &results.v);
    // S_FALSE counts as a failure too. TakeServerLoss answering TRUE means the loss is dealt with,
    // so no second message follows.
    if (hr != S_OK) {
        if (!TakeServerLoss(hr))
            AfxMessageBox("Error getting address properties of data block", MB_OK);
        return FALSE;
    }
    const int nPieces = pEnabled ? 4 : 3;
    CString strPiece[3];
    BOOL bRead[3] = { FALSE, FALSE, FALSE };
    for (LONG k = 0; k < nPieces; ++k) {
        CCallVariant result;
        // An answer shorter than expected ends the loop without a message; the pieces not reached
        // stay unread.
        if (FAILED(TakeReplyElement(results.v, k, &result.v)))
            break;
        HRESULT code = E_FAIL;
        if (!ReadReplyCode(result.v, &code) || code != S_OK) {
            AfxMessageBox("Error getting property", MB_OK);
            continue;
        }
        CCallVariant value;
        if (FAILED(TakeReplyElement(values.v, k, &value.v))) {
            AfxMessageBox("Error getting property from safe array", MB_OK);
            continue;
        }
        if (FAILED(VariantChangeType(&value.v, &value.v, 0, VT_BSTR))) {
            AfxMessageBox("Error changing propertys data to string", MB_OK);
            continue;
        }
        const CString strText = V_BSTR(&value.v);
        if (k < 3) {
            strPiece[k] = strText;
            bRead[k] = TRUE;
        } else {
            *pEnabled = strText != "0";
        }
    }
    // An unread piece goes on as null, which keeps it apart from a piece that was read as empty
    // text.
    address = MakeBlockAddress(bRead[0] ? strPiece[0].GetString() : nullptr,
                               bRead[1] ? strPiece[1].GetString() : nullptr,
                               bRead[2] ? strPiece[2].GetString() : nullptr);
    return TRUE;
}

HRESULT ResolveDriverAddress(IDriverServer* pDriver, const CString& strAddress, ResolvedWords& resolved)
{
    // Set before the first return, so that the caller finds block id -1 even when no memory was
    // left for the string.
    resolved = { 0, 0, -1 };
    CCallBstr address(strAddress);
    if (!address)
        return E_OUTOFMEMORY;
    long nOut1 = 0, nOut5 = 0;
    long nAddressWord = 0, nTypeWord = 0, nBlockId = -1;
    HRESULT hr = pDriver->ResolveAddress(address, 4, &nOut1, &nAddressWord, &nTypeWord, &nBlockId, &nOut5);
    // Copied whatever hr says: a caller may go on with these words after a failure.
    resolved = { nAddressWord, nTypeWord, nBlockId };
    return hr;
}

void ShowHelpTopic(HWND hWnd, DWORD nTopic)
{
    CWinApp* pApp = AfxGetApp();
    HtmlHelpA(hWnd, pApp ? pApp->m_pszHelpFilePath : nullptr, HH_HELP_CONTEXT, nTopic);
}
