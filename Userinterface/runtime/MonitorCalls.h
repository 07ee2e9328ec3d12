// The calls on the outside that the data monitor, its watch-variable dialog
// and the symbol dialogs share: the text of an element of an answer, a data
// block's address properties, the resolution of an address, and help. The
// requests are built and the answers' elements taken through ServerCall.h,
// each element checked before it is taken.
#pragma once
#include "Afx.h"
#include "DriverServer.h"
#include "runtime/MonitorText.h"
#include "server/ServerCall.h"
#include "core/ControlHelp.h"

// Element nIndex of an answer as text; FALSE when it can't be taken or
// turned into text.
BOOL TakeElementText(const VARIANT& array, LONG nIndex, CString& strText);

// The address of data block nBlockId from one GetProperty of names:
// "MemAreaString", "StartAddress", "Length" and, when asked, a fourth,
// "EnabledNum", whose "0" clears *pEnabled. A failed call shows "Error
// getting address properties of data block" and answers FALSE; an element
// that can't be used shows "Error getting property", "Error getting
// property from safe array" or "Error changing propertys data to string"
// and is left out.
BOOL ReadBlockAddress(IDriverServer* pDriver, long nBlockId, const VARIANT& names, BlockAddress& address,
                      BOOL* pEnabled);

// What the driver's address resolution answers for a watch variable or a
// symbol; block id -1 and words 0 unless the driver says otherwise.
struct ResolvedWords
{
    long nAddressWord;
    long nTypeWord;
    long nBlockId;
};
HRESULT ResolveDriverAddress(IDriverServer* pDriver, const CString& strAddress, ResolvedWords& resolved);

// Topic nTopic of the application's help file, for window hWnd. Help on a
// control is ShowControlHelp's.
void ShowHelpTopic(HWND hWnd, DWORD nTopic);
