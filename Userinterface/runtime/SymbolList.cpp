/*
 * Converts a symbol list between the driver's property value and a vector of "name;address" texts,
 * and asks the driver which block holds an address. Reading builds the whole vector before handing
 * it over, and writing builds the whole value before calling the driver, so neither direction
 * passes on a partial list.
 */
#include "runtime/SymbolList.h"
#include "server/CallBstr.h"
#include "server/ServerCall.h"

namespace {

const char kSymbolListName[] = "SymbolList";

} // namespace

SymbolEntry SplitSymbolEntry(const CString& strEntry)
{
    // "Motor;DB1.W0" splits at index 5 into "Motor" and "DB1.W0". A later ";" stays in the
    // address: "A;B;C" gives "A" and "B;C".
    const int nSeparator = strEntry.Find(';');
    if (nSeparator < 0)
        return { CString(), strEntry };
    return { strEntry.Left(nSeparator), strEntry.Mid(nSeparator + 1) };
}

CString FormatSymbolEntry(LPCSTR pszName, LPCSTR pszAddress)
{
    CString strEntry;
    strEntry.Format("%s;%s", pszName, pszAddress);
    return strEntry;
}

BOOL IsValidSymbolName(const CString& strName)
{
    return strName.Find(';') < 0;
}

BOOL ReadSymbolList(IDriverServer* pDriver, long nId, std::vector<CString>& entries)
{
    entries.clear();
    CCallVariant name, values, results;
    if (!name.SetText(kSymbolListName) || GetMany(pDriver, nId, name.v, &values.v, &results.v) != S_OK)
        return FALSE;
    // Filled apart from entries, which stays empty if a later element fails.
    std::vector<CString> read;
    for (LONG i = 0;; ++i) {
        CCallVariant element;
        // No count is asked for: with three elements, index 3 answers DISP_E_BADINDEX and ends the
        // loop.
        const HRESULT hr = TakeReplyElement(values.v, i, &element.v);
        if (hr == DISP_E_BADINDEX)
            break;
        if (FAILED(hr) || V_VT(&element.v) != VT_BSTR)
            return FALSE;
        read.push_back(CString(V_BSTR(&element.v)));
    }
    entries.swap(read);
    return TRUE;
}

BOOL BuildSymbolListValue(const std::vector<CString>& entries, VARIANT* pValue)
{
    return BuildTextArray(entries.data(), static_cast<int>(entries.size()), VT_BSTR, pValue);
}

BOOL WriteSymbolList(IDriverServer* pDriver, long nId, const std::vector<CString>& entries, HRESULT* phr)
{
    CCallVariant name, list, results;
    if (!name.SetText(kSymbolListName) || !BuildSymbolListValue(entries, &list.v))
        return FALSE;
    *phr = SetMany(pDriver, nId, name.v, list.v, &results.v);
    HRESULT code = S_OK;
    // S_FALSE alone doesn't tell why the name was refused, so the reply's own code takes its place
    // if it is not S_OK.
    if (*phr == S_FALSE && ReadReplyCode(results.v, &code) && code != S_OK)
        *phr = code;
    return TRUE;
}

HRESULT ResolveSymbolAddress(IDriverServer* pDriver, const CString& strAddress, long* pBlockId)
{
    *pBlockId = -1;
    CCallBstr address(strAddress);
    if (!address)
        return E_OUTOFMEMORY;
    // The eighth answer, index 7, is the block id. It starts at -1 because 0 would look like an id
    // if the driver leaves it unset.
    long nOut[9] = { 0, 0, 0, 0, 0, 0, 0, -1, 0 };
    const HRESULT hr = pDriver->ResolveAddressEx(address, 4, &nOut[0], &nOut[1], &nOut[2], &nOut[3], &nOut[4],
                                                 &nOut[5], &nOut[6], &nOut[7], &nOut[8]);
    *pBlockId = nOut[7];
    return hr;
}
