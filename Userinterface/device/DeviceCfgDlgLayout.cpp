// CDeviceCfgDlg: the layout of the station, address and parameter rows for
// the current channel's way, and the enabling of the backup and TSAP rows.
#include "device/DeviceCfgDlg.h"
#include "model/ChannelObj.h"
#include "device/CommWay.h"
#include "device/DeviceLayout.h"
#include "device/PaneServices.h"
#include "core/UserInterfaceDoc.h"

namespace {

// The controls whose template places the pane keeps, in pane pixels.
const UINT kSavedControls[CDeviceCfgDlg::SAVED_RECT_COUNT] = {
    IDC_DEV_PRIMARY_STATION, IDC_DEV_PLCTYPE, IDC_DEV_PRIMARY_IPADDR, IDC_DEV_PRIMARY_IPADDR_LABEL,
    IDC_DEV_PRIMARY_SRCIPADDR, IDC_DEV_PRIMARY_SRCIPADDR_LABEL, IDC_DEV_PARAM2, IDC_DEV_PARAM2_LABEL,
    IDC_DEV_PARAM3, IDC_DEV_PARAM3_LABEL, IDC_DEV_PARAM4, IDC_DEV_PARAM4_LABEL, IDC_DEV_PARAM5,
    IDC_DEV_PARAM5_LABEL, IDC_DEV_BACKUP_STATION, IDC_DEV_BACKUP_PLCTYPE, IDC_DEV_BACKUP_IPADDR,
    IDC_DEV_BACKUP_IPADDR_LABEL, IDC_DEV_BACKUP_SRCIPADDR, IDC_DEV_BACKUP_SRCIPADDR_LABEL, IDC_DEV_BACKUP_PARAM2,
    IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_BACKUP_PARAM3, IDC_DEV_BACKUP_PARAM3_LABEL, IDC_DEV_BACKUP_PARAM4,
    IDC_DEV_BACKUP_PARAM4_LABEL, IDC_DEV_BACKUP_GROUP2, IDC_DEV_OPTION,
};

// The controls that every layout first puts back on their template places;
// the source-address rows and the option box are placed anew when shown.
const UINT kRestoredControls[] = {
    IDC_DEV_PRIMARY_STATION, IDC_DEV_PLCTYPE, IDC_DEV_PRIMARY_IPADDR, IDC_DEV_PRIMARY_IPADDR_LABEL,
    IDC_DEV_PARAM2, IDC_DEV_PARAM2_LABEL, IDC_DEV_PARAM3, IDC_DEV_PARAM3_LABEL, IDC_DEV_PARAM4,
    IDC_DEV_PARAM4_LABEL, IDC_DEV_PARAM5, IDC_DEV_PARAM5_LABEL, IDC_DEV_BACKUP_STATION, IDC_DEV_BACKUP_PLCTYPE,
    IDC_DEV_BACKUP_IPADDR, IDC_DEV_BACKUP_IPADDR_LABEL, IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM2_LABEL,
    IDC_DEV_BACKUP_PARAM3, IDC_DEV_BACKUP_PARAM3_LABEL, IDC_DEV_BACKUP_PARAM4, IDC_DEV_BACKUP_PARAM4_LABEL,
    IDC_DEV_BACKUP_GROUP2,
};

// The TCP/IP tab order after the description, each control after the one before.
const UINT kTcpIpTabOrder[] = {
    IDC_DEV_PRIMARY_IPADDR, IDC_DEV_PRIMARY_SRCIPADDR, IDC_DEV_PARAM4, IDC_DEV_PARAM2, IDC_DEV_PARAM3,
    IDC_DEV_PLCTYPE, IDC_DEV_PARAM5, IDC_DEV_BACKUP_IPADDR, IDC_DEV_BACKUP_SRCIPADDR, IDC_DEV_BACKUP_PARAM4,
    IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM3,
};

// UpdateTsapControls shows or hides these eight together. The backup rows follow the type selected
// for the primary side, so the two sides stay alike.
const UINT kTcpRackSlotRows[] = {
    IDC_DEV_PARAM2, IDC_DEV_PARAM2_LABEL, IDC_DEV_PARAM3, IDC_DEV_PARAM3_LABEL,
    IDC_DEV_BACKUP_PARAM2, IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_BACKUP_PARAM3, IDC_DEV_BACKUP_PARAM3_LABEL,
};

// The step from one row's top to the next, in pixels and not in dialog units, like the offsets
// below.
const int kRowPitch = 25;

} // namespace

// m_rcSaved runs parallel to kSavedControls, index for index. This has to run before the first
// layout moves anything; afterwards the windows no longer stand on their template places and every
// later layout would start from the wrong ones.
void CDeviceCfgDlg::SaveTemplatePlaces()
{
    for (int i = 0; i < SAVED_RECT_COUNT; ++i)
        m_rcSaved[i] = WindowRect(kSavedControls[i]);
}

CRect CDeviceCfgDlg::SavedRect(UINT nCtrl) const
{
    for (int i = 0; i < SAVED_RECT_COUNT; ++i)
        if (kSavedControls[i] == nCtrl)
            return m_rcSaved[i];
    // A control outside the table has no template place and yields its present one. For such a
    // control the result depends on what the current pass has already done.
    return CurrentRect(nCtrl);
}

// A control's place during a layout pass: where the pass has put it, else
// where its window stands.
CRect CDeviceCfgDlg::CurrentRect(UINT nCtrl) const
{
    auto planned = m_planned.find(nCtrl);
    if (planned != m_planned.end())
        return planned->second;
    return WindowRect(nCtrl);
}

// GetWindowRect answers in screen coordinates, so the rectangle is converted to the pane's client
// area, the system that m_rcSaved, m_cols and SetWindowPos on a child share. The control must
// exist.
CRect CDeviceCfgDlg::WindowRect(UINT nCtrl) const
{
    CRect rc;
    GetDlgItem(nCtrl)->GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc;
}

// Only notes the place; the window stays put until CommitPlaces. A later call for the same control
// replaces the earlier one, so a control may be put back on its template place and then laid out
// anew without moving twice on the screen.
void CDeviceCfgDlg::Place(UINT nCtrl, const CRect& rc)
{
    m_planned[nCtrl] = rc;
}

// Moves the controls of a layout pass to their final places, each once;
// one in place is left alone, and one whose size stays is only moved, so
// that a list keeps the height of its drop-down part.
void CDeviceCfgDlg::CommitPlaces()
{
    for (const auto& planned : m_planned) {
        CRect rcWindow = WindowRect(planned.first);
        const CRect& rc = planned.second;
        if (rcWindow == rc)
            continue;
        // The stacking order is kept because it is also the tab order, which PlaceTcpIpRows sets
        // on its own.
        UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (rcWindow.Size() == rc.Size())
            nFlags |= SWP_NOSIZE;
        GetDlgItem(planned.first)->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), nFlags);
    }
    // With the plan emptied, CurrentRect reads the windows again and the next pass starts without
    // leftovers of this one.
    m_planned.clear();
}

// Starts from the template size, so repeated layouts do not add up. The left edge goes to column E
// and the top to y; a negative width keeps the template's. The returned place gives the caller the
// top for the backup control of the same row.
CRect CDeviceCfgDlg::PlacePrimaryEdit(UINT nCtrl, int y, int nWidth)
{
    CRect rc = SavedRect(nCtrl);
    rc.OffsetRect(m_cols.E - rc.left, y - rc.top);
    if (nWidth >= 0)
        rc.right = rc.left + nWidth;
    Place(nCtrl, rc);
    return rc;
}

CRect CDeviceCfgDlg::PlaceBackupEdit(UINT nCtrl, int nTop, int nWidth)
{
    CRect rc = SavedRect(nCtrl);
    rc.OffsetRect(m_cols.BE - rc.left, nTop - rc.top);
    // Without a width the backup edit is stretched or cut to end at column BR, whereas a primary
    // edit keeps its template width.
    rc.right = nWidth >= 0 ? rc.left + nWidth : m_cols.BR;
    Place(nCtrl, rc);
    return rc;
}

// Reads the edit's planned place, so the edit has to be placed first. The 2 pixels bring the label
// lower than the edit's frame: an edit at top 100 gives a label at top 102.
void CDeviceCfgDlg::PlacePrimaryLabel(UINT nLabel, UINT nEdit)
{
    CRect rc = CurrentRect(nLabel);
    rc.OffsetRect(m_cols.L - rc.left, CurrentRect(nEdit).top + 2 - rc.top);
    Place(nLabel, rc);
}

// Takes its height in the pane from the primary label, which must therefore be placed before it.
// With bSpan the right edge also moves to BLR; otherwise the label keeps its width.
void CDeviceCfgDlg::PlaceBackupLabel(UINT nLabel, UINT nPrimaryLabel, BOOL bSpan)
{
    CRect rc = CurrentRect(nLabel);
    rc.OffsetRect(m_cols.BL - rc.left, CurrentRect(nPrimaryLabel).top - rc.top);
    if (bSpan)
        rc.right = m_cols.BLR;
    Place(nLabel, rc);
}

void CDeviceCfgDlg::SetDigitsOnly(UINT nCtrl, BOOL bDigits)
{
    // The first argument is the style to remove, the second the one to add. ES_NUMBER only filters
    // typed characters; text already in the edit, or pasted into it, is not checked.
    GetDlgItem(nCtrl)->ModifyStyle(bDigits ? 0 : ES_NUMBER, bDigits ? ES_NUMBER : 0);
}

// Gives every layout the same starting point, whichever way was shown before. These are plans
// only, and the placement that follows overrides those it needs elsewhere.
void CDeviceCfgDlg::RestoreControlPositions()
{
    for (UINT nCtrl : kRestoredControls)
        Place(nCtrl, SavedRect(nCtrl));
}

// Reloads the channel for the layout's decision; FALSE, and nothing read,
// when a reload fails.
BOOL CDeviceCfgDlg::ReadLayoutInput(DeviceLayoutInput& input)
{
    // The getters below read the channel that this call loads, so it has to come first.
    if (!ReloadChannel())
        return FALSE;
    const CChannelObj& channel = Channel();
    input.nWay = channel.GetCommWay(FALSE);
    input.bNetLinkProfibus = channel.GetMPINLProfile(FALSE) != 0;
    input.bPccpPpi = channel.GetPCCPProtocolNum(FALSE) != 0;
    // The channel was just read: its connection type is that of this read.
    input.bConnType3 = input.nWay == WAY_TCPIP && channel.GetConnTypeTCPNum(FALSE) == 3;
    return TRUE;
}

void CDeviceCfgDlg::ArrangeControls()
{
    if (!m_hWnd || !m_pDoc)
        return;
    DeviceLayoutInput input;
    // A failed reload leaves the former layout standing. An unchanged input also ends here, so the
    // fields that UpdateBackupControls and UpdateTsapControls have since enabled or hidden keep
    // their state.
    if (!ReadLayoutInput(input) || (m_bLaidOut && input == m_laidOutFor))
        return;
    // The columns come from the name row, which no placement below moves, and from a template
    // place. They are thus the same in every pass.
    CRect rcName = CurrentRect(IDC_DEV_NAME);
    CRect rcLabel = CurrentRect(IDC_DEV_NAME_LABEL);
    CRect rcBackup = SavedRect(IDC_DEV_BACKUP_IPADDR);
    m_cols.E = rcName.left;
    m_cols.L = rcLabel.left;
    m_cols.LR = rcLabel.right;
    m_cols.BE = rcBackup.left;
    m_cols.BR = rcBackup.right;
    // The backup label columns keep the distance to the backup edits that the primary labels have
    // to the primary edits. With E 100, L 10, LR 90 and BE 300, BL is 210 and BLR 290.
    m_cols.BL = m_cols.BE - m_cols.E + m_cols.L;
    m_cols.BLR = m_cols.BE - m_cols.E + m_cols.LR;

    RestoreControlPositions();
    DeviceLayout layout = DeviceLayoutFor(input);
    ApplyControlStates(layout);
    switch (layout.placement) {
    case PLACE_RACK_SLOT: {
        // The station keeps its own row, so the rack and slot start one row below its template
        // place.
        int y = SavedRect(IDC_DEV_PRIMARY_STATION).top + kRowPitch;
        LayoutRackSlotRow(y);
        break;
    }
    case PLACE_NETLINK:
        PlaceNetLinkStation();
        break;
    case PLACE_TCPIP:
        PlaceTcpIpRows(input.bConnType3);
        break;
    case PLACE_FMS:
        PlaceFmsRows();
        break;
    default:
        break;
    }
    CommitPlaces();
    // Remembered only after a full pass, so that the early return above compares with what is
    // really on the screen.
    m_laidOutFor = input;
    m_bLaidOut = TRUE;
}

// Sets what changes only: the ways share many of their controls' states.
void CDeviceCfgDlg::ApplyControlStates(const DeviceLayout& layout)
{
    // Held over the whole loop, because both disabling and hiding a field can move the focus.
    CWritingGuard guard(m_bWriting);
    for (const DeviceControlState& state : layout.controls) {
        CWnd* pCtrl = GetDlgItem(state.nId);
        CString strText = state.pszText;
        if (state.nTextId)
            strText.LoadString(state.nTextId);
        // A text id wins over a literal text. With neither, the control's text is left alone,
        // while an empty literal clears it.
        if (state.nTextId || state.pszText)
            SetControlText(*pCtrl, strText);
        // For digits, enabling and showing alike, a KEEP value leaves whatever an earlier layout
        // or update set.
        if (state.digits != DIGITS_KEEP)
            SetDigitsOnly(state.nId, state.digits == DIGITS_ONLY);
        if (state.enable != ENABLE_KEEP)
            EnableControl(*pCtrl, state.enable == ENABLE_ON);
        if (state.show != SHOW_KEEP)
            ShowControl(*pCtrl, state.show == SHOW_SHOW);
    }
}

// The rack edit, and the slot edit 64 pixels further right behind a "/".
void CDeviceCfgDlg::LayoutRackSlotRow(int& y)
{
    CRect rcRack = PlacePrimaryEdit(IDC_DEV_PARAM2, y, 33);
    CRect rcBackupRack = PlaceBackupEdit(IDC_DEV_BACKUP_PARAM2, rcRack.top, 33);
    // Rack and slot share one row, so y advances once for both. The caller goes on with the row
    // below.
    y += kRowPitch;
    PlacePrimaryLabel(IDC_DEV_PARAM2_LABEL, IDC_DEV_PARAM2);
    PlaceBackupLabel(IDC_DEV_BACKUP_PARAM2_LABEL, IDC_DEV_PARAM2_LABEL, FALSE);
    const struct { UINT nSlot, nSlash; CRect rcRack; } rows[] = {
        { IDC_DEV_PARAM3, IDC_DEV_PARAM3_LABEL, rcRack },
        { IDC_DEV_BACKUP_PARAM3, IDC_DEV_BACKUP_PARAM3_LABEL, rcBackupRack },
    };
    for (const auto& row : rows) {
        // With the rack's left edge at 100, the rack ends at 133, the slash label spans 144 to 154
        // and the slot edit 164 to 198. The slot takes top and bottom from its rack, which keeps
        // the two level.
        CRect rcSlot(row.rcRack.left + 64, row.rcRack.top, row.rcRack.left + 64 + 34, row.rcRack.bottom);
        Place(row.nSlot, rcSlot);
        Place(row.nSlash, CRect(rcSlot.left - 20, rcSlot.top + 2, rcSlot.left - 10, rcSlot.top + 17));
    }
}

// Uses two rows, the edit and below it the option box, and moves y on by 50. There is no backup
// counterpart in this row.
void CDeviceCfgDlg::LayoutConnResourceRow(int& y)
{
    PlacePrimaryEdit(IDC_DEV_PARAM5, y, 34);
    y += kRowPitch;
    PlacePrimaryLabel(IDC_DEV_PARAM5_LABEL, IDC_DEV_PARAM5);
    // The option box is not among the restored controls, so its size and start come from the
    // template table and not from where an earlier layout left it.
    CRect rc = SavedRect(IDC_DEV_OPTION);
    rc.OffsetRect(m_cols.L - rc.left, y - rc.top);
    Place(IDC_DEV_OPTION, rc);
    y += kRowPitch;
}

void CDeviceCfgDlg::PlaceNetLinkStation()
{
    // The primary station keeps its height in the pane and only moves to column E; the backup
    // station and both labels then take their height from it.
    CRect rcPrimary = CurrentRect(IDC_DEV_PRIMARY_STATION);
    rcPrimary.OffsetRect(m_cols.E - rcPrimary.left, 0);
    Place(IDC_DEV_PRIMARY_STATION, rcPrimary);
    CRect rcBackup = CurrentRect(IDC_DEV_BACKUP_STATION);
    rcBackup.OffsetRect(m_cols.BE - rcBackup.left, rcPrimary.top - rcBackup.top);
    Place(IDC_DEV_BACKUP_STATION, rcBackup);
    CRect rcLabel = CurrentRect(IDC_DEV_PRIMARY_STATION_LABEL);
    rcLabel.OffsetRect(m_cols.L - rcLabel.left, rcBackup.top + 2 - rcLabel.top);
    Place(IDC_DEV_PRIMARY_STATION_LABEL, rcLabel);
    CRect rcBackupLabel = CurrentRect(IDC_DEV_BACKUP_STATION_LABEL);
    // The station labels have no saved place. Left edge, top and right edge are therefore set
    // outright here, and only the label's own height is carried over.
    Place(IDC_DEV_BACKUP_STATION_LABEL,
          CRect(m_cols.BL, rcLabel.top, m_cols.BLR, rcLabel.top + rcBackupLabel.Height()));
}

void CDeviceCfgDlg::PlaceTcpIpRows(BOOL bConnType3)
{
    const UINT rows[][4] = {
        { IDC_DEV_PRIMARY_IPADDR, IDC_DEV_BACKUP_IPADDR, IDC_DEV_PRIMARY_IPADDR_LABEL, IDC_DEV_BACKUP_IPADDR_LABEL },
        { IDC_DEV_PRIMARY_SRCIPADDR, IDC_DEV_BACKUP_SRCIPADDR, IDC_DEV_PRIMARY_SRCIPADDR_LABEL,
          IDC_DEV_BACKUP_SRCIPADDR_LABEL },
    };
    // The rows go down in a fixed order. If the address row is at 60, the source address lies at
    // 85, the port at 110, rack and slot at 135 and the PLC type at 160; with bConnType3 the
    // resource edit follows at 185 and the option box at 210.
    int y = SavedRect(IDC_DEV_PRIMARY_IPADDR).top;
    // Within a row the order counts: the backup edit needs the primary's top, the primary label
    // its edit, and the backup label the primary label.
    for (const auto& row : rows) {
        CRect rc = PlacePrimaryEdit(row[0], y);
        PlaceBackupEdit(row[1], rc.top);
        PlacePrimaryLabel(row[2], row[0]);
        PlaceBackupLabel(row[3], row[2], FALSE);
        y += kRowPitch;
    }
    CRect rcPort = PlacePrimaryEdit(IDC_DEV_PARAM4, y, 34);
    PlaceBackupEdit(IDC_DEV_BACKUP_PARAM4, rcPort.top, 34);
    PlacePrimaryLabel(IDC_DEV_PARAM4_LABEL, IDC_DEV_PARAM4);
    PlaceBackupLabel(IDC_DEV_BACKUP_PARAM4_LABEL, IDC_DEV_PARAM4_LABEL, TRUE);
    y += kRowPitch;
    // The row is reserved even while UpdateTsapControls hides it, so a change of PLC type never
    // shifts the rows below.
    LayoutRackSlotRow(y);

    CRect rcPlcType = PlacePrimaryEdit(IDC_DEV_PLCTYPE, y);
    y += kRowPitch;
    CRect rc = CurrentRect(IDC_DEV_BACKUP_PLCTYPE);
    // The list is only shifted and keeps its size, so CommitPlaces moves it without resizing.
    rc.OffsetRect(m_cols.BE - rc.left, rcPlcType.top - rc.top);
    Place(IDC_DEV_BACKUP_PLCTYPE, rc);
    PlacePrimaryLabel(IDC_DEV_PLCTYPE_LABEL, IDC_DEV_PLCTYPE);
    rc = CurrentRect(IDC_DEV_BACKUP_PLCTYPE_LABEL);
    rc.OffsetRect(m_cols.BL - rc.left, rcPlcType.top + 4 - rc.top);
    Place(IDC_DEV_BACKUP_PLCTYPE_LABEL, rc);
    if (bConnType3)
        LayoutConnResourceRow(y);

    // The S7-400H group beside the PLC type, with its three boxes; the
    // first lies clear of the group's caption.
    CRect rcGroup = CurrentRect(IDC_DEV_BACKUP_GROUP2);
    // Eight pixels left of BL, so that the boxes, set in by 8 again, line up with the backup
    // labels. With the PLC type at top 160 the group spans 159 to 210 and its boxes start at 172
    // and 189.
    rcGroup.OffsetRect(m_cols.BL - 8 - rcGroup.left, rcPlcType.top - 1 - rcGroup.top);
    rcGroup.bottom = rcGroup.top + 51;
    Place(IDC_DEV_BACKUP_GROUP2, rcGroup);
    const struct { UINT nCtrl; int nTop; } boxes[] = {
        { IDC_DEV_HSERIES, rcGroup.top + 13 }, { IDC_DEV_HSERIES_ASB, rcGroup.top + 30 },
    };
    for (const auto& box : boxes) {
        rc = CurrentRect(box.nCtrl);
        rc.OffsetRect(rcGroup.left + 8 - rc.left, box.nTop - rc.top);
        Place(box.nCtrl, rc);
    }
    rc = CurrentRect(IDC_DEV_AUTO_SWITCH_BACK);
    // Only the left edge changes; the box keeps its height in the pane.
    rc.OffsetRect(m_cols.BL - rc.left, 0);
    Place(IDC_DEV_AUTO_SWITCH_BACK, rc);

    // Tab order in a dialog is the stacking order of its children. Starting at the description,
    // each control is put directly behind the one before, so the chain ends up unbroken.
    CWnd* pAfter = GetDlgItem(IDC_DEV_DESCRIPTION);
    for (UINT nCtrl : kTcpIpTabOrder) {
        CWnd* pCtrl = GetDlgItem(nCtrl);
        // MFC hands out one CWnd object per window handle while a message is handled, so comparing
        // pointers compares windows. Controls already in order cost no call.
        if (pAfter->GetWindow(GW_HWNDNEXT) != pCtrl)
            pCtrl->SetWindowPos(pAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        pAfter = pCtrl;
    }
}

// The option box takes the first parameter label's place; the parallel
// services row lies on the station column.
void CDeviceCfgDlg::PlaceFmsRows()
{
    // The box takes over the label's whole rectangle, size included. The label was just put back
    // on its template place, so the result does not depend on the former way.
    Place(IDC_DEV_OPTION, CurrentRect(IDC_DEV_PARAM2_LABEL));
    CRect rc = SavedRect(IDC_DEV_PARAM3_LABEL);
    rc.OffsetRect(CurrentRect(IDC_DEV_PRIMARY_STATION_LABEL).left - rc.left, 0);
    Place(IDC_DEV_PARAM3_LABEL, rc);
    CRect rcStation = CurrentRect(IDC_DEV_PRIMARY_STATION);
    rc = SavedRect(IDC_DEV_PARAM3);
    // Left and right edges follow the station edit; top and bottom stay those of the template row.
    rc.left = rcStation.left;
    rc.right = rcStation.right;
    Place(IDC_DEV_PARAM3, rc);
}

void CDeviceCfgDlg::UpdateBackupControls()
{
    if (!m_hWnd || !ReloadChannel())
        return;
    BackupEnabling enabling = BackupEnablingFor(Way());
    // Decided from the members, not from the controls, so a new value must be in its member before
    // this is called, as SetParam does.
    BOOL bPresent = enabling.bByAddress ? HasBackupAddress(m_strBackupIpAddr) : HasBackupStation(m_strBackupStation);
    CWritingGuard guard(m_bWriting);
    for (UINT nCtrl : enabling.ids)
        if (!bPresent || nCtrl != enabling.nKeepDisabled)
            EnableControl(*GetDlgItem(nCtrl), bPresent);
}

void CDeviceCfgDlg::UpdateTsapControls()
{
    // The order of the tests matters: Way() reports the channel as last loaded, so it is asked
    // after the reload.
    if (!m_hWnd || !ReloadChannel() || Way() != WAY_TCPIP)
        return;
    // The list row carries the type's code as item data. The row comes from the member and not
    // from the list's own selection; a row the list does not have gives CB_ERR, that is -1.
    int nPlcType = static_cast<int>(m_comboPlcType.GetItemData(m_nPlcTypeIndex));
    BOOL bShow = TcpRackSlotShown(nPlcType);
    CWritingGuard guard(m_bWriting);
    for (UINT nCtrl : kTcpRackSlotRows)
        ShowControl(*GetDlgItem(nCtrl), bShow);
}
