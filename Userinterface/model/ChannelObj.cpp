/*
 * Creates and saves a channel through the shared property-object base, supplying only the
 * channel-specific driver call and tree rename. The remaining accessors translate between numbers
 * or flags and the stored property text.
 */
#include "model/ChannelObj.h"

BOOL CChannelObj::Create(long* pNewId)
{
    return CreateWith([pNewId](IDriverServer* pDriver, const VARIANT& names, const VARIANT& values,
                               VARIANT* pResults) { return pDriver->AddChannel(names, values, pResults, pNewId); });
}

BOOL CChannelObj::SaveChanges(BOOL* pbAccepted)
{
    return SaveChangesWith(&IPropertyHost::RenameChannelItem, pbAccepted);
}

BOOL CChannelObj::SetEnabled(BOOL bEnabled)
{
    return m_props[SlotIndex(ChannelSlot::EnabledNum)].SetFlag(bEnabled);
}

BOOL CChannelObj::IsEnabled() const
{
    return m_props[SlotIndex(ChannelSlot::EnabledNum)].IsFlag();
}

BOOL CChannelObj::SetRegOffsetAsc(int nAsc)
{
    // Only exactly 1 gives "E"; 2 or -1 gives "B".
    return SetText(ChannelSlot::RegOffsetAsc, nAsc == 1 ? "E" : "B");
}

BOOL CChannelObj::IsRegOffsetAsc() const
{
    return GetText(ChannelSlot::RegOffsetAsc) == "E";
}

BOOL CChannelObj::SetIOAddrSyntax(int nSyntax)
{
    return SetText(ChannelSlot::IOAddrSyntax, nSyntax == 0 ? "V1.X" : nSyntax == 1 ? "S7-German" : "S7-IEC");
}

int CChannelObj::GetIOAddrSyntax() const
{
    const CString strSyntax = GetText(ChannelSlot::IOAddrSyntax);
    if (strSyntax == "V1.X")
        return 0;
    // Unknown or empty text reads as 2, matching the setter: 5 is stored as "S7-IEC" and comes
    // back as 2.
    return strSyntax == "S7-German" ? 1 : 2;
}
