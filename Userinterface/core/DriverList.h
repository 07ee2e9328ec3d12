// The object lists the driver server answers (GetChannels, GetDevices,
// GetDataBlocks): two parallel arrays of VARIANT elements, the ids as 32-bit
// integers and the names as texts, in the driver's order.
#pragma once
#include "Afx.h"

// Entry nIndex of the lists: its id and its name. S_OK, or the failure of
// reading either element (DISP_E_BADINDEX past the end).
HRESULT ReadListEntry(const VARIANT& ids, const VARIANT& names, long nIndex, long& nId, CString& strName);
