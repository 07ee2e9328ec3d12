/*
 * Ties a device's property texts to the shared load, add and save code, supplying the device's id,
 * parent channel and rename operation.
 */
#include "model/DeviceObj.h"
#include "model/ChannelObj.h"

BOOL CDeviceObj::SetId(long nId)
{
    long nOldId = m_nId;
    m_nId = nId;
    // After SetIdWithoutLoad the stored id can already equal nId although its values were never
    // read, so comparing ids alone would skip the load.
    if (nId != nOldId || m_bLoadPending)
        Load();
    return TRUE;
}

BOOL CDeviceObj::Load()
{
    m_bLoadPending = FALSE;
    return LoadProperties(Driver(), m_nId, m_props, nullptr, DEVICE_PROP_COUNT);
}

BOOL CDeviceObj::Create(long* pNewId)
{
    return CreateWith([this, pNewId](IDriverServer* pDriver, const VARIANT& names, const VARIANT& values,
                                     VARIANT* pResults) {
        return pDriver->AddDevice(m_pHost->CurrentChannelId(), names, values, pResults, pNewId);
    });
}

BOOL CDeviceObj::SaveChanges(BOOL* pbAccepted)
{
    return SaveChangesWith(&IPropertyHost::RenameDeviceItem, pbAccepted);
}

BOOL CDeviceObj::SaveChangesSince(const CDataObj* pBefore, BOOL* pbAccepted)
{
    return SaveChangesSinceWith(pBefore, &IPropertyHost::RenameDeviceItem, pbAccepted);
}
