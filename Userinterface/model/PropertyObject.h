// CPropertyObject: what the channel, device and data-block objects share:
// the kind's records named from its fixed key list, the values as last
// loaded to compare against, the driver object id, the item in the
// configuration tree and the host through which the object reaches the
// server and the tree. TObj names the kind's key list (TObj::PropKeys()).
#pragma once
#include "Afx.h"
#include "model/DataObj.h"
#include "model/PropertyExchange.h"
#include "model/PropertyHost.h"

template <class TObj, int N>
class CPropertyObject : public CObject
{
public:
    enum { PROP_COUNT = N };

    CDataObj m_props[N];  // current values, named by slot
    CDataObj m_orig[N];   // values as loaded; names stay empty
    long m_nId;
    HTREEITEM m_hItem;
    IPropertyHost* m_pHost;

    void BuildPropNames()
    {
        const LPCSTR* keys = TObj::PropKeys();
        for (int i = 0; i < N; ++i)
            SetPropName(keys[i], i, VT_BSTR);
    }

    void SetPropName(CString strName, int nSlot, VARTYPE vt)
    {
        m_props[nSlot].m_strName = strName;
        m_props[nSlot].m_vt = vt;
    }

    BOOL SetId(long nId)
    {
        m_nId = nId;
        return TRUE;
    }
    long GetId() const { return m_nId; }

    // TRUE only when every property came back accepted; a caller that gets
    // FALSE shows nothing from the object.
    BOOL Load() { return LoadProperties(Driver(), m_nId, m_props, m_orig, N); }

    // Every kind has its name at slot 0 and its description at slot 1.
    BOOL SetName(CString strName) { return m_props[0].SetText(strName); }
    CString GetName() const { return m_props[0].m_strValue; }
    BOOL SetDescription(CString strDescription) { return m_props[1].SetText(strDescription); }
    CString GetDescription() const { return m_props[1].m_strValue; }

    // Whether a record's value differs from pBefore (N records): whether a
    // save against them has anything to send.
    BOOL DiffersFrom(const CDataObj* pBefore) const
    {
        for (int i = 0; i < N; ++i)
            if (m_props[i].m_strValue != pBefore[i].m_strValue)
                return TRUE;
        return FALSE;
    }
    BOOL HasChanges() const { return DiffersFrom(m_orig); }

    // The current values into pBefore (N records), to save against later.
    void CopyValuesTo(CDataObj* pBefore) const
    {
        for (int i = 0; i < N; ++i)
            pBefore[i].m_strValue = m_props[i].m_strValue;
    }

protected:
    CPropertyObject() : m_nId(0), m_hItem(nullptr), m_pHost(nullptr) { BuildPropNames(); }

    // The server, or null while the object may not reach it (see PropertyDriver).
    IDriverServer* Driver() const { return PropertyDriver(m_pHost); }

    // Creates the object through the kind's add operation of the server.
    BOOL CreateWith(const PropAddCall& add) { return CreateProperties(Driver(), m_props, N, add); }

    // Writes the changed records; an accepted new name goes to the tree
    // through the kind's rename operation. *pbAccepted, when given: whether
    // the server took any of them.
    BOOL SaveChangesWith(PropRenameOperation rename, BOOL* pbAccepted)
    {
        return SaveChangesSinceWith(m_orig, rename, pbAccepted);
    }

    // Writes the records whose value differs from pBefore (N records, as
    // m_props held them at an earlier moment): what changed since then.
    BOOL SaveChangesSinceWith(const CDataObj* pBefore, PropRenameOperation rename, BOOL* pbAccepted)
    {
        return SaveChangedProperties(m_pHost, m_nId, m_props, pBefore, N, rename, pbAccepted);
    }
};
