// CDeviceObj: the program's working copy of one device (one PLC on a
// channel, with a primary and a backup station): its 41 properties as text,
// the driver object id, its item in the configuration tree and the document.
//
// Unlike the channel and data-block objects, a new id reloads the object at
// once, and a load fills only the current values: the comparison values stay
// empty, so that saving sends every property that is not empty.
//
// A primary/backup pair takes the selector last: 1 chooses the property
// whose name begins with "Primary", any other value the one with "Backup".
#pragma once
#include "Afx.h"
#include "model/PropertyObject.h"

const int DEVICE_PROP_COUNT = 41;

class CDeviceObj : public CPropertyObject<CDeviceObj, DEVICE_PROP_COUNT>
{
public:
    static const LPCSTR* PropKeys();

    // Stores the id and reloads the object when the id is a new one.
    BOOL SetId(long nId);
    // Stores the id alone, for a caller that needs only the id and the
    // item: the next SetId loads the device, whatever its id.
    void SetIdWithoutLoad(long nId)
    {
        m_nId = nId;
        m_bLoadPending = TRUE;
    }
    // Fills only the current values; m_orig is never written. TRUE only when
    // every property came back accepted.
    BOOL Load();
    BOOL Create(long* pNewId);
    // *pbAccepted, when given: whether the server took any of the changes.
    BOOL SaveChanges(BOOL* pbAccepted = nullptr);
    // Writes only what differs from pBefore, the device's values as
    // CopyValuesTo took them: a dialog's edits, not the whole device.
    BOOL SaveChangesSince(const CDataObj* pBefore, BOOL* pbAccepted = nullptr);

    BOOL SetEnabled(BOOL bValue) { return m_props[2].SetFlag(bValue); }
    BOOL IsEnabled() const { return m_props[2].IsFlag(); }

    // Stations, as text by the primary slot and the selector, or by name.
    // The station, rack and slot read "None" when empty.
    CString GetStationText(int nPrimary, BOOL bPrimary) const
    {
        return m_props[Side(nPrimary, bPrimary)].GetText(ReadsNone(nPrimary) ? "None" : "");
    }
    BOOL SetStation(CString strValue, BOOL bPrimary) { return SetSide(3, strValue, bPrimary); }
    CString GetStation(BOOL bPrimary) const { return GetStationText(3, bPrimary); }
    BOOL SetIpAddr(CString strValue, BOOL bPrimary) { return SetSide(4, strValue, bPrimary); }
    CString GetIpAddr(BOOL bPrimary) const { return GetStationText(4, bPrimary); }
    BOOL SetSrcIpAddr(CString strValue, BOOL bPrimary) { return SetSide(5, strValue, bPrimary); }
    CString GetSrcIpAddr(BOOL bPrimary) const { return GetStationText(5, bPrimary); }
    BOOL SetPort(CString strValue, BOOL bPrimary) { return SetSide(6, strValue, bPrimary); }
    CString GetPort(BOOL bPrimary) const { return GetStationText(6, bPrimary); }
    BOOL SetPlcType(int nValue, BOOL bPrimary) { return m_props[Side(7, bPrimary)].SetNumber(nValue); }
    int GetPlcType(BOOL bPrimary) const { return m_props[Side(7, bPrimary)].GetNumber(); }
    BOOL SetResId(CString strValue, BOOL bPrimary) { return SetSide(8, strValue, bPrimary); }
    CString GetResId(BOOL bPrimary) const { return GetStationText(8, bPrimary); }
    BOOL SetRack(CString strValue, BOOL bPrimary) { return SetSide(9, strValue, bPrimary); }
    CString GetRack(BOOL bPrimary) const { return GetStationText(9, bPrimary); }
    BOOL SetSlot(CString strValue, BOOL bPrimary) { return SetSide(10, strValue, bPrimary); }
    CString GetSlot(BOOL bPrimary) const { return GetStationText(10, bPrimary); }
    BOOL SetLocalReadTsap(CString strValue, BOOL bPrimary) { return SetSide(11, strValue, bPrimary); }
    CString GetLocalReadTsap(BOOL bPrimary) const { return GetStationText(11, bPrimary); }
    BOOL SetRemoteReadTsap(CString strValue, BOOL bPrimary) { return SetSide(12, strValue, bPrimary); }
    CString GetRemoteReadTsap(BOOL bPrimary) const { return GetStationText(12, bPrimary); }
    BOOL SetLocalWriteTsap(CString strValue, BOOL bPrimary) { return SetSide(13, strValue, bPrimary); }
    CString GetLocalWriteTsap(BOOL bPrimary) const { return GetStationText(13, bPrimary); }
    BOOL SetRemoteWriteTsap(CString strValue, BOOL bPrimary) { return SetSide(14, strValue, bPrimary); }
    CString GetRemoteWriteTsap(BOOL bPrimary) const { return GetStationText(14, bPrimary); }
    BOOL SetReplyTimeout(CString strValue, BOOL bPrimary) { return SetSide(15, strValue, bPrimary); }
    CString GetReplyTimeout(BOOL bPrimary) const { return GetStationText(15, bPrimary); }
    BOOL SetRetries(CString strValue, BOOL bPrimary) { return SetSide(16, strValue, bPrimary); }
    CString GetRetries(BOOL bPrimary) const { return GetStationText(16, bPrimary); }
    BOOL SetDelay(CString strValue, BOOL bPrimary) { return SetSide(17, strValue, bPrimary); }
    CString GetDelay(BOOL bPrimary) const { return GetStationText(17, bPrimary); }
    // No property stands behind this pair: it keeps nothing and reads 0.
    BOOL SetReserved(int nValue, BOOL bPrimary) { return TRUE; }
    int GetReserved(BOOL bPrimary) const { return 0; }

    BOOL SetRasConnection(BOOL bValue) { return m_props[34].SetFlag(bValue); }
    BOOL IsRasConnection() const { return m_props[34].IsFlag(); }
    BOOL SetHSeries(BOOL bValue) { return m_props[35].SetFlag(bValue); }
    BOOL IsHSeries() const { return m_props[35].IsFlag(); }
    BOOL SetHSeriesAsb(BOOL bValue) { return m_props[36].SetFlag(bValue); }
    BOOL IsHSeriesAsb() const { return m_props[36].IsFlag(); }
    BOOL SetAutoSwitchBack(BOOL bValue) { return m_props[37].SetFlag(bValue); }
    BOOL IsAutoSwitchBack() const { return m_props[37].IsFlag(); }
    BOOL SetReadUnsolicited(BOOL bValue) { return m_props[38].SetFlag(bValue); }
    BOOL IsReadUnsolicited() const { return m_props[38].IsFlag(); }
    BOOL SetProfibusFdl(BOOL bValue) { return m_props[39].SetFlag(bValue); }
    BOOL IsProfibusFdl() const { return m_props[39].IsFlag(); }
    // Reads "None" when empty.
    BOOL SetParallelServices(CString strValue) { return m_props[40].SetText(strValue); }
    CString GetParallelServices() const { return m_props[40].GetText("None"); }

private:
    // The primary slot of a pair, or its backup 15 slots further on.
    static int Side(int nPrimary, BOOL bPrimary) { return bPrimary == 1 ? nPrimary : nPrimary + 15; }
    BOOL SetSide(int nPrimary, const CString& strValue, BOOL bPrimary)
    {
        return m_props[Side(nPrimary, bPrimary)].SetText(strValue);
    }
    static BOOL ReadsNone(int nPrimary) { return nPrimary == 3 || nPrimary == 9 || nPrimary == 10; }

    BOOL m_bLoadPending = FALSE;
};
