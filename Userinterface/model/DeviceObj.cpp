#include "DeviceObj.h"
#include "ChannelObj.h"
#include "PropertyExchange.h"
#include "UserInterfaceDoc.h"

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

CDeviceObj::CDeviceObj() : m_nId(0), m_hItem(nullptr), m_pDoc(nullptr)
{
    BuildPropNames();
}

void CDeviceObj::BuildPropNames()
{
    for (int i = 0; i < DEVICE_PROP_COUNT; ++i)
        SetPropName(s_deviceKeys[i], i, VT_BSTR);
}

void CDeviceObj::SetPropName(CString strName, int nSlot, VARTYPE vt)
{
    m_props[nSlot].m_strName = strName;
    m_props[nSlot].m_vt = vt;
}

BOOL CDeviceObj::SetId(long nId)
{
    long nOldId = m_nId;
    m_nId = nId;
    if (nId != nOldId)
        Load();
    return TRUE;
}

void CDeviceObj::Load()
{
    LoadProperties(m_pDoc->m_pDriver, m_nId, m_props, nullptr, DEVICE_PROP_COUNT);
}

BOOL CDeviceObj::Create(long* pNewId)
{
    IDriverServer* pDriver = m_pDoc->m_pDriver;
    long nChannelId = m_pDoc->m_pCurChannel->GetId();
    return CreateProperties(m_props, DEVICE_PROP_COUNT,
                            [pDriver, nChannelId, pNewId](const VARIANT& names, const VARIANT& values,
                                                          VARIANT* pResults) {
                                return pDriver->AddDevice(nChannelId, names, values, pResults, pNewId);
                            });
}

BOOL CDeviceObj::SaveChanges()
{
    return SaveChangedProperties(m_pDoc->m_pDriver, m_nId, m_props, m_orig, DEVICE_PROP_COUNT,
                                 &CBaseDriverBrowser::RenameDevice);
}
