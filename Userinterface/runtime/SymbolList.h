// The "SymbolList" property of a device (on its id) or of the driver (on
// object 0): entries of a symbol name, ";" and a physical address. How an
// entry is split and written, how the list is read and checked, and the
// form in which it goes back to the driver.
#pragma once
#include "Afx.h"
#include "DriverServer.h"
#include <vector>

// An entry split at its first ";": without one, the name is empty and the
// whole entry is the address.
struct SymbolEntry
{
    CString strName;
    CString strAddress;
};
SymbolEntry SplitSymbolEntry(const CString& strEntry);
CString FormatSymbolEntry(LPCSTR pszName, LPCSTR pszAddress);

// A name with a ";" would be split elsewhere when the list is read back.
BOOL IsValidSymbolName(const CString& strName);
constexpr char kSymbolNameRefused[] = "A symbol name must not contain \";\"!";
constexpr char kSymbolInUse[] = "Symbol already in use!";
// Save && Exit of a list that was never read: writing the rows would
// replace the driver's list with a part of it.
constexpr char kSymbolListNotRead[] = "The symbol list could not be read, so it is not saved.";

// The entries of object nId's list. FALSE, with no entries, when the call
// answers anything but S_OK, or its answer is not a one-dimensional array
// of VARIANTs each holding a text: a list only partly read must never be
// written back.
BOOL ReadSymbolList(IDriverServer* pDriver, long nId, std::vector<CString>& entries);

// The value of a written list: a VT_ARRAY | VT_BSTR VARIANT whose
// one-dimensional SAFEARRAY, made with VARIANT elements, holds one VT_BSTR
// per entry from index 0. When the array can't be made or an entry can't
// be put, "SafeArrayCreate() failed" or "SafeArrayPutElement() failed" is
// shown and pValue stays VT_EMPTY: a list is written whole or not at all.
BOOL BuildSymbolListValue(const std::vector<CString>& entries, VARIANT* pValue);

// Writes the entries as object nId's list: FALSE, and no call, when the
// value could not be built (the reason shown). Else *phr is the result:
// S_OK when the list was accepted; S_FALSE is replaced by the code the
// driver answered for the name, when it gave one.
BOOL WriteSymbolList(IDriverServer* pDriver, long nId, const std::vector<CString>& entries, HRESULT* phr);

// The driver's placement of an address (or a symbol name) with all nine
// answers; *pBlockId is the data block that holds it, -1 unless the driver
// says otherwise.
HRESULT ResolveSymbolAddress(IDriverServer* pDriver, const CString& strAddress, long* pBlockId);
