#include "DeviceObj.h"
#include "BaseDriverBrowser.h"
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
    BOOL bNameAccepted = FALSE;
    BOOL bSaved = SaveChangedProperties(m_pDoc->m_pDriver, m_nId, m_props, m_orig, DEVICE_PROP_COUNT,
                                        &bNameAccepted);
    if (bNameAccepted)
        g_pDriverBrowser->RenameDevice(GetName(), m_nId);
    return bSaved;
}

BOOL CDeviceObj::SetName(CString strName)
{
    m_props[0].m_strValue = strName;
    return TRUE;
}

CString CDeviceObj::GetName() const
{
    return m_props[0].m_strValue;
}

BOOL CDeviceObj::SetDescription(CString strDescription)
{
    m_props[1].m_strValue = strDescription;
    return TRUE;
}

CString CDeviceObj::GetDescription() const
{
    return m_props[1].m_strValue;
}

BOOL CDeviceObj::SetEnabled(BOOL bEnabled)
{
    return SetFlag(2, bEnabled);
}

BOOL CDeviceObj::IsEnabled() const
{
    return m_props[2].IsFlag();
}

BOOL CDeviceObj::SetPlcType(int nValue, bool bPrimary)
{
    m_props[Side(7, bPrimary)].SetNumber(nValue);
    return TRUE;
}

int CDeviceObj::GetPlcType(bool bPrimary) const
{
    return m_props[Side(7, bPrimary)].GetNumber();
}

BOOL CDeviceObj::SetRasConnection(BOOL bValue)
{
    return SetFlag(34, bValue);
}

BOOL CDeviceObj::IsRasConnection() const
{
    return m_props[34].IsFlag();
}

BOOL CDeviceObj::SetHSeries(BOOL bValue)
{
    return SetFlag(35, bValue);
}

BOOL CDeviceObj::IsHSeries() const
{
    return m_props[35].IsFlag();
}

BOOL CDeviceObj::SetHSeriesAsb(BOOL bValue)
{
    return SetFlag(36, bValue);
}

BOOL CDeviceObj::IsHSeriesAsb() const
{
    return m_props[36].IsFlag();
}

BOOL CDeviceObj::SetAutoSwitchBack(BOOL bValue)
{
    return SetFlag(37, bValue);
}

BOOL CDeviceObj::IsAutoSwitchBack() const
{
    return m_props[37].IsFlag();
}

BOOL CDeviceObj::SetReadUnsolicited(BOOL bValue)
{
    return SetFlag(38, bValue);
}

BOOL CDeviceObj::IsReadUnsolicited() const
{
    return m_props[38].IsFlag();
}

BOOL CDeviceObj::SetProfibusFdl(BOOL bValue)
{
    return SetFlag(39, bValue);
}

BOOL CDeviceObj::IsProfibusFdl() const
{
    return m_props[39].IsFlag();
}

BOOL CDeviceObj::SetParallelServices(CString strValue)
{
    m_props[40].m_strValue = strValue;
    return TRUE;
}

CString CDeviceObj::GetParallelServices() const
{
    return m_props[40].GetText("None");
}

BOOL CDeviceObj::SetSide(int nPrimary, const CString& strValue, bool bPrimary)
{
    m_props[Side(nPrimary, bPrimary)].m_strValue = strValue;
    return TRUE;
}

CString CDeviceObj::GetSide(int nPrimary, bool bPrimary, LPCSTR pszWhenEmpty) const
{
    return m_props[Side(nPrimary, bPrimary)].GetText(pszWhenEmpty);
}

BOOL CDeviceObj::SetFlag(int nSlot, BOOL bValue)
{
    m_props[nSlot].SetFlag(bValue);
    return TRUE;
}
