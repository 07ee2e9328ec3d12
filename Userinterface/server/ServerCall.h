// The one way to the driver server's properties: the array of names or text
// values a request carries, one write of one property, one read or write of
// several, the outcome of a write, and the taking of an answer's elements.
// Callers build the request, decide what they send and report what came
// back; every VARIANT of a call is cleared here or by its holder.
#pragma once
#include "Afx.h"
#include "server/CallVariant.h"
#include "DriverServer.h"

// How one write ended: with the server's answer in hr for ACCEPTED,
// REFUSED and GONE. SetOne gives only these three; the panes add the rest.
enum WriteResult
{
    WRITE_UNCHANGED,  // the field holds the value: nothing sent
    WRITE_KEPT,       // the edits stay in the pane (local edit, no object): nothing sent
    WRITE_ACCEPTED,   // the server answered S_OK
    WRITE_REFUSED,    // the server answered anything else: the pane reports it
    WRITE_NOT_MADE,   // the name or value could not be made (reported), or the pane sent
                      // nothing for want of a server
    WRITE_GONE,       // the server or the object is gone (ServerLoss.h): nothing to report,
                      // the lost-server path or the watch's reload takes the pane away
};

struct WriteOutcome
{
    WriteResult result;
    HRESULT hr;

    // Whether the field may keep its new value.
    BOOL Taken() const { return result == WRITE_UNCHANGED || result == WRITE_KEPT || result == WRITE_ACCEPTED; }
};

// A one-dimensional array (lower bound 0) of VARIANT elements, one VT_BSTR
// per text, its VARIANT typed VT_ARRAY | vtLabel. When it can't be made
// "SafeArrayCreate() failed" or "SafeArrayPutElement() failed" is shown and
// pArray is left VT_EMPTY: a request goes whole or not at all.
BOOL BuildTextArray(const CString* pTexts, int nCount, VARTYPE vtLabel, VARIANT* pArray);
// The names as a VT_ARRAY | VT_VARIANT array of that kind.
BOOL BuildNameArray(const LPCSTR* ppszNames, int nCount, VARIANT* pNames);

// One value of object nId under one name: ACCEPTED on S_OK; GONE when the
// answer says the server (taken to its path) or the object is gone; else
// REFUSED with the answer. Without a server nothing is called and the
// answer is RPC_E_DISCONNECTED. The server's element results are dropped.
WriteOutcome SetOne(IDriverServer* pDriver, long nId, const VARIANT& name, const VARIANT& value);

// IDriverServer::SetProperty and GetProperty of object nId with the names
// (one name, or an array of them) and values; the answer's variants are
// cleared first. Without a server nothing is called and the answer is
// RPC_E_DISCONNECTED.
HRESULT SetMany(IDriverServer* pDriver, long nId, const VARIANT& names, const VARIANT& values, VARIANT* pResults);
HRESULT GetMany(IDriverServer* pDriver, long nId, const VARIANT& names, VARIANT* pValues, VARIANT* pResults);

// Whether an answer is an array as the interface defines it: one dimension
// of VARIANT elements.
BOOL IsReplyArray(const VARIANT& reply);

// Element nIndex of an answer array. The array must be what the interface
// answers, one dimension of VARIANT elements: an answer without an array
// gives E_INVALIDARG, an array of another kind DISP_E_TYPEMISMATCH, an index
// outside its bounds DISP_E_BADINDEX.
HRESULT TakeReplyElement(const VARIANT& reply, LONG nIndex, VARIANT* pElement);

// The 32-bit code a result element holds; FALSE when it holds no integer.
// Signed and unsigned forms carry the same code: 0xC103xxxx sent as VT_UI4
// is a refusal like its VT_I4 twin.
BOOL ReadReplyCode(const VARIANT& element, HRESULT* pCode);

// The code of element nIndex of an answer's results array: S_OK with the
// code; DISP_E_BADINDEX past the last element; another failure when the
// answer is no array of VARIANT or the element holds no integer.
HRESULT ReadResultCode(const VARIANT& results, LONG nIndex, HRESULT* pCode);
