// The exchange of a property object's records with the driver server, the
// same for channels, devices and data blocks: names and values travel as
// arrays of VARIANT, values always as text, and every refusal is shown in
// a driver-error box with its own code.
#pragma once
#include "Afx.h"
#include <functional>
#include "model/DataObj.h"
#include "DriverServer.h"
#include "model/PropertyHost.h"

// The driver through which a property object talks to the server: none
// without a host, or while the host has none to give.
IDriverServer* PropertyDriver(const IPropertyHost* pHost);

// Reads every record of object nId into pProps, and into pOrig as well when
// it is given. Both are emptied first, so that what a failed or partly
// failed load leaves is empty text, never the values of another object.
// TRUE only when every record came back accepted and as text; a caller that
// gets FALSE takes no value from the records. Without a driver nothing is
// called and the answer is FALSE. An object that is gone shows no box.
BOOL LoadProperties(IDriverServer* pDriver, long nId, CDataObj* pProps, CDataObj* pOrig, int nCount);

// The server's add operation of one kind, called with the driver, the names,
// the values and the out variant for the element results.
typedef std::function<HRESULT(IDriverServer* pDriver, const VARIANT& names, const VARIANT& values,
                              VARIANT* pResults)> PropAddCall;

// Creates an object with every record's name and value through `add`. TRUE
// only when the server accepted the call as a whole; FALSE without calling
// anything when there is no driver.
BOOL CreateProperties(IDriverServer* pDriver, const CDataObj* pProps, int nCount, const PropAddCall& add);

// The host's operation that gives an object's tree item a new name.
typedef void (IPropertyHost::*PropRenameOperation)(const CString& strName, long nId);

// Writes the records whose value differs from the comparison value in one
// call. TRUE when none differed or the server accepted the call as a whole;
// FALSE without calling anything when the host gives no driver. A changed
// "Name" (slot 0) goes to the tree item through the host's `rename` only
// when the server accepted it. *pbAccepted, when given, says whether the
// server took any of the values: a save refused in part has changed the
// configuration all the same.
BOOL SaveChangedProperties(IPropertyHost* pHost, long nId, const CDataObj* pProps, const CDataObj* pOrig,
                           int nCount, PropRenameOperation rename, BOOL* pbAccepted = nullptr);

// After an S_FALSE answer: one driver-error box for each of the first nCount
// elements whose code is not 0, in element order; an answer that is no
// array of VARIANT is shown as the failed call it is.
void ShowRejectedResults(const VARIANT& results, int nCount);
