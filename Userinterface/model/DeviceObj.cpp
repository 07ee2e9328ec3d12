#include "model/DeviceObj.h"
#include "model/ChannelObj.h"

namespace {

const LPCSTR s_deviceKeys[DEVICE_PROP_COUNT] = {
    /*  0 */ "Name", "Description", "EnabledNum",
    /*  3 */ "PrimaryStation", "PrimaryIPAddr", "PrimarySrcIPAddr", "PrimaryPort", "PrimaryPLCTypeNum",
    /*  8 */ "PrimaryResID", "PrimaryRack", "PrimarySlot",
    /* 11 */ "PrimaryLocalReadTSAP", "PrimaryRemoteReadTSAP", "PrimaryLocalWriteTSAP", "PrimaryRemoteWriteTSAP",
    /* 15 */ "PrimaryReplyTimeout", "PrimaryRetries", "PrimaryDelay",
    /* 18 */ "BackupStation", "BackupIPAddr", "BackupSrcIPAddr", "BackupPort", "BackupPLCTypeNum",
    /* 23 */ "BackupResID", "BackupRack", "BackupSlot",
    /* 26 */ "BackupLocalReadTSAP", "BackupRemoteReadTSAP", "BackupLocalWriteTSAP", "BackupRemoteWriteTSAP",
    /* 30 */ "BackupReplyTimeout", "BackupRetries", "BackupDelay",
    /* 33 */ "Log2FileNum", "RASConnectionNum", "H_Series", "H_SeriesASB", "AutoSwitchBack",
    /* 38 */ "ReadUnsolicited", "ProfibusFDL", "ParallelServices",
};

} // namespace

const LPCSTR* CDeviceObj::PropKeys()
{
    return s_deviceKeys;
}

BOOL CDeviceObj::SetId(long nId)
{
    long nOldId = m_nId;
    m_nId = nId;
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
