// CChannelObj: the program's working copy of one channel of the driver
// server: its 211 properties as text, the values as last loaded to compare
// against, the driver object id, its item in the configuration tree and the
// host through which it reaches the server and the tree.
//
// Accessors address a property by its slot (see ChannelCatalog.h), with
// selectors of the backup twin and of a NetLink bus parameter's PROFIBUS
// variant; any value but 0 sets a selector. Setters only change the value
// text and return TRUE; nothing checks a range.
#pragma once
#include "Afx.h"
#include "model/ChannelCatalog.h"
#include "model/PropertyObject.h"

class CChannelObj : public CPropertyObject<CChannelObj, CHANNEL_PROP_COUNT>
{
public:
    static const LPCSTR* PropKeys() { return g_channelObjectKeys; }

    // Exchange with the driver server.
    BOOL Create(long* pNewId);
    // *pbAccepted, when given: whether the server took any of the changes.
    BOOL SaveChanges(BOOL* pbAccepted = nullptr);

    // General
    BOOL SetEnabled(BOOL bEnabled);
    BOOL IsEnabled() const;
    // "E" (element offset) for 1, "B" (byte offset) for anything else.
    BOOL SetRegOffsetAsc(int nAsc);
    BOOL IsRegOffsetAsc() const;
    // 0 "V1.X", 1 "S7-German", 2 (and any other value) "S7-IEC".
    BOOL SetIOAddrSyntax(int nSyntax);
    int GetIOAddrSyntax() const;

    // Any property by its slot; bBackup names the backup twin, bPB a
    // quadruple's PROFIBUS variant.
    int GetNumber(ChannelSlot slot, BOOL bBackup = FALSE, BOOL bPB = FALSE) const
    {
        return m_props[Member(slot, bBackup, bPB)].GetNumber();
    }
    BOOL SetNumber(ChannelSlot slot, int nValue, BOOL bBackup = FALSE, BOOL bPB = FALSE)
    {
        return m_props[Member(slot, bBackup, bPB)].SetNumber(nValue);
    }
    CString GetText(ChannelSlot slot, BOOL bBackup = FALSE) const { return m_props[Member(slot, bBackup)].m_strValue; }
    BOOL SetText(ChannelSlot slot, const CString& strValue, BOOL bBackup = FALSE)
    {
        return m_props[Member(slot, bBackup)].SetText(strValue);
    }

    // The values the device and data-block panes choose their layout by.
    BOOL SetCommWay(int nValue, BOOL bBackup) { return SetNumber(ChannelSlot::CommWay, nValue, bBackup); }
    int GetCommWay(BOOL bBackup) const { return GetNumber(ChannelSlot::CommWay, bBackup); }
    int GetHSAMPISer(BOOL bBackup) const { return GetNumber(ChannelSlot::HSAMPISer, bBackup); }
    int GetHSAMPICif(BOOL bBackup) const { return GetNumber(ChannelSlot::HSAMPICif, bBackup); }
    int GetMPINLProfile(BOOL bBackup) const { return GetNumber(ChannelSlot::MPINLProfile, bBackup); }
    int GetMPINLHSA(BOOL bPB, BOOL bBackup) const { return GetNumber(ChannelSlot::MPINLHSAMPI, bBackup, bPB); }
    int GetPPINLHSA(BOOL bBackup) const { return GetNumber(ChannelSlot::PPINLHSA, bBackup); }
    int GetConnTypeTCPNum(BOOL bBackup) const { return GetNumber(ChannelSlot::ConnTypeTCPNum, bBackup); }
    int GetPCCPProtocolNum(BOOL bBackup) const { return GetNumber(ChannelSlot::PCCPProtocolNum, bBackup); }

private:
    static int Member(ChannelSlot slot, BOOL bBackup, BOOL bPB = FALSE)
    {
        return SlotIndex(slot) + (bBackup ? 1 : 0) + (bPB ? 2 : 0);
    }
};
