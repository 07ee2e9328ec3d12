/*
 * Runs a page whose access point list comes from a library at run time, while its other settings
 * use fixed descriptors and the base class helpers. FillAccessPoints turns the library's buffer
 * into rows and keeps the length of each name as item data; AccessPointOfRow uses that length to
 * cut the device part off again. A chosen access point needs its own handler, because the text to
 * write has to be derived from the row.
 */
#include "channel/PropPageChanPCCPCfg.h"
#include <algorithm>
#include "channel/ChannelCfgDlg.h"
#include "channel/ChannelLibraries.h"

IMPLEMENT_DYNAMIC(CPropPageChanPCCPCfg, CChannelWayPage)

namespace {

using Page = CChannelWayPage;
using Message = CChannelWayPage::FieldMessage;

// A refused protocol button comes back without taking the focus.
constexpr Page::NumberField kProtocol{ IDC_PCCP_PROTOCOL_MPI, ChannelSlot::PCCPProtocolNum,
                                       Message::DrvErrorRange(static_cast<HRESULT>(0xC103036F)), 0,
                                       Page::FOCUS_NEVER };
// Serves only the text pushed by the pane; a choice made by the user is written in
// OnChangeAccessPoint.
constexpr Page::TextField kAccessPoint{ IDC_PCCP_ACCESS_POINT, ChannelSlot::PCCPAccessPoint,
                                        Page::FOCUS_NEVER };
// The 1000 is also the value m_nTimeout starts with.
constexpr Page::NumberField kTimeout{ IDC_PCCP_TIMEOUT, ChannelSlot::PCCPTimeout,
                                      Message::DrvErrorRange(static_cast<HRESULT>(0xC1030371)), 1000,
                                      Page::FOCUS_ON_CHANGE };
constexpr Page::ValueListField kConnType{ IDC_PCCP_CONN_TYPE, ChannelSlot::PCCPConnTypeNum,
                                          KVB_PCCP_ConnType_dct,
                                              Message::DrvErrorRange(static_cast<HRESULT>(0xC1030372)), 0,
                                          Page::FOCUS_ON_CHANGE };

// The buffer the library fills with its access points.
const int kAccessPointBufferSize = 512;
// Between an access point and its device in the list.
const char kDeviceArrow[] = " --> ";

} // namespace

// Both protocol buttons share a handler, since DDX_Radio reads the group as one number.
BEGIN_MESSAGE_MAP(CPropPageChanPCCPCfg, CChannelWayPage)
    ON_BN_CLICKED(IDC_PCCP_PROTOCOL_MPI, OnChangeProtocol)
    ON_BN_CLICKED(IDC_PCCP_PROTOCOL_PPI, OnChangeProtocol)
    ON_CBN_SELCHANGE(IDC_PCCP_ACCESS_POINT, OnChangeAccessPoint)
    ON_EN_KILLFOCUS(IDC_PCCP_TIMEOUT, OnChangeTimeout)
    ON_CBN_SELCHANGE(IDC_PCCP_CONN_TYPE, OnChangeConnType)
END_MESSAGE_MAP()

CPropPageChanPCCPCfg::CPropPageChanPCCPCfg(CChannelCfgDlg* pPane)
    : CChannelWayPage(IDD, pPane)
{
}

BOOL CPropPageChanPCCPCfg::OnInitDialog()
{
    CChannelWayPage::OnInitDialog();
    FillList(IDC_PCCP_CONN_TYPE, KVB_PCCP_ConnType_dct);
    FillAccessPoints();
    // The rows held in the members can be selected only now that the lists have entries; a row of
    // 0 shows the first one.
    UpdateData(FALSE);
    return TRUE;
}

// The library's entries come NUL-separated, each "name" TAB "device" or
// "name" alone. The count it answers is held to the buffer and the text
// ends at its last byte at the latest, whatever the library wrote.
void CPropPageChanPCCPCfg::FillAccessPoints()
{
    char buffer[kAccessPointBufferSize] = {};
    int nUsed = std::min(AGLinkAccessPoints(buffer, kAccessPointBufferSize), kAccessPointBufferSize);
    // With no bytes used the list stays empty, and the index nUsed - 1 below cannot become
    // negative.
    if (nUsed <= 0)
        return;
    buffer[nUsed - 1] = '\0';
    // A CString built from the buffer would end at the first NUL, so the inner ones become
    // semicolons. For "A", TAB, "B", NUL, "C", NUL the count is 6: byte 3 turns into a semicolon,
    // byte 5 stays the terminator, and the loop finds two entries.
    std::replace(buffer, buffer + nUsed - 1, '\0', ';');

    CComboBox* pList = static_cast<CComboBox*>(GetDlgItem(IDC_PCCP_ACCESS_POINT));
    CString strEntries(buffer);
    for (int nStart = 0; nStart < strEntries.GetLength();) {
        int nEnd = strEntries.Find(';', nStart);
        if (nEnd < 0)
            nEnd = strEntries.GetLength();
        CString strEntry = strEntries.Mid(nStart, nEnd - nStart);
        // Two separators in a row mean that the rest of the counted bytes is unused, so the loop
        // ends there.
        if (strEntry.IsEmpty())
            break;
        nStart = nEnd + 1;
        int nTab = strEntry.Find('\t');
        // "CP" TAB "COM1" gives nTab 2 and is shown as "CP --> COM1". The first tab's position is
        // also the length of the name, which the arrow inserted there does not change.
        if (nTab >= 0) {
            strEntry.Remove('\t');
            strEntry.Insert(nTab, kDeviceArrow);
        }
        // AddString answers the row where the entry really landed, which in a sorted list need not
        // be the last. An entry without a tab stores -1, and the casts through INT_PTR keep its
        // sign.
        int nRow = pList->AddString(strEntry);
        pList->SetItemData(nRow, static_cast<DWORD_PTR>(static_cast<INT_PTR>(nTab)));
    }
}

// The row must exist; OnChangeAccessPoint turns away negative rows before it calls this.
CString CPropPageChanPCCPCfg::AccessPointOfRow(int nRow) const
{
    CComboBox* pList = static_cast<CComboBox*>(GetDlgItem(IDC_PCCP_ACCESS_POINT));
    CString strEntry;
    pList->GetLBText(nRow, strEntry);
    // An entry without a device part is the access point as it stands.
    int nNameLength = static_cast<int>(static_cast<INT_PTR>(pList->GetItemData(nRow)));
    return nNameLength < 0 ? strEntry : strEntry.Left(nNameLength);
}

void CPropPageChanPCCPCfg::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    // The member gets the position within the button group, counted from 0 at the MPI button.
    DDX_Radio(pDX, IDC_PCCP_PROTOCOL_MPI, m_nProtocol);
    DDX_CBIndex(pDX, IDC_PCCP_ACCESS_POINT, m_nAccessPointRow);
    DDX_Text(pDX, IDC_PCCP_TIMEOUT, m_nTimeout);
    DDX_CBIndex(pDX, IDC_PCCP_CONN_TYPE, m_nConnTypeRow);
}

void CPropPageChanPCCPCfg::OnChangeProtocol()
{
    ChangeNumber(kProtocol, m_nProtocol);
}

void CPropPageChanPCCPCfg::OnChangeAccessPoint()
{
    // UpdateData overwrites the member, so the old row is saved first, both to detect a real
    // change and to go back to it.
    int nOldRow = m_nAccessPointRow;
    if (!UpdateData(TRUE) || m_nAccessPointRow == nOldRow || m_nAccessPointRow < 0)
        return;
    CString strAccessPoint = AccessPointOfRow(m_nAccessPointRow);
    // The stored text follows only a successful write, so a refused choice leaves the previous
    // access point in place.
    if (m_pPane->WriteParamText(ChannelSlot::PCCPAccessPoint, strAccessPoint)) {
        m_strAccessPoint = strAccessPoint;
        return;
    }
    // The member already holds the refused row, so it is put back before the list is redrawn from
    // it.
    m_nAccessPointRow = nOldRow;
    UpdateData(FALSE);
    FocusField(IDC_PCCP_ACCESS_POINT);
}

void CPropPageChanPCCPCfg::OnChangeTimeout()
{
    ChangeNumber(kTimeout, m_nTimeout);
}

void CPropPageChanPCCPCfg::OnChangeConnType()
{
    ChangeListItem(kConnType, m_nConnTypeRow);
}

BOOL CPropPageChanPCCPCfg::SetProtocol(int nValue)
{
    return SetNumber(kProtocol, m_nProtocol, nValue);
}

void CPropPageChanPCCPCfg::SetAccessPoint(CString strValue)
{
    // The search starts after the first entry and comes to it last. An
    // empty access point is in no entry.
    CComboBox* pList = static_cast<CComboBox*>(GetDlgItem(IDC_PCCP_ACCESS_POINT));
    m_nAccessPointRow = strValue.IsEmpty() ? -1 : pList->FindString(0, strValue);
    SetText(kAccessPoint, m_strAccessPoint, strValue);
}

BOOL CPropPageChanPCCPCfg::SetTimeout(int nValue)
{
    return SetNumber(kTimeout, m_nTimeout, nValue);
}

BOOL CPropPageChanPCCPCfg::SetConnType(int nValue)
{
    // Row and value go to separate members, as a connection type's value need not equal its
    // position in the list.
    return SetListByValue(kConnType, m_nConnTypeRow, m_nConnType, nValue);
}
