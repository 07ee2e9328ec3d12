/*
 * Carries one field's edit from a pane to the driver and gives the panes their common help, menu
 * and control helpers. A write first packs name and value into VARIANTs, then decides whether the
 * edit stays local or goes out through SetOne. The control helpers compare before they change
 * anything, and CChannelRead spares repeated loads within one fill.
 */
#include "device/PaneServices.h"
#include "model/ChannelObj.h"
#include "core/HtmlHelp.h"
#include "core/UserInterfaceDoc.h"
#include "resource.h"

namespace {

// The value in the VARIANT type it travels in; FALSE when its BSTR could not
// be made.
BOOL MakeValue(const PaneValue& value, VARTYPE vtText, CCallVariant& data)
{
    switch (value.vt) {
    case VT_I2:
        data.SetShort(value.nNumber);
        return TRUE;
    case VT_I4:
        data.SetLong(value.nNumber);
        return TRUE;
    case VT_BOOL:
        data.SetBool(value.nNumber);
        return TRUE;
    default:
        return data.SetText(value.strText, vtText);
    }
}

} // namespace

PaneValue NumberValue(PaneKind kind, int nValue)
{
    switch (kind) {
    case PANE_LONG:
        return PaneValue::Long(nValue);
    case PANE_BOOL:
        return PaneValue::Bool(nValue);
    case PANE_FLAG:
        // Any non-zero value is folded to 1, so 5 is sent as 1; PANE_SHORT would send the 5.
        return PaneValue::Short(nValue ? 1 : 0);
    default:
        return PaneValue::Short(nValue);
    }
}

BOOL IsLocalEdit(const CUserInterfaceDoc* pDoc)
{
    return pDoc && pDoc->m_bLocalEdit == 1;
}

WriteOutcome WritePaneProperty(CUserInterfaceDoc* pDoc, const PaneObject& object, const CDataObj& prop,
                               const PaneValue& value, LPCSTR pszAllocMessage)
{
    CCallVariant name;
    CCallVariant data;
    // Done before the local-edit test, so a failed allocation is reported even when nothing would
    // be sent.
    if (!name.SetText(prop.m_strName, prop.m_vt) || !MakeValue(value, prop.m_vt, data)) {
        AfxMessageBox(pszAllocMessage);
        return { WRITE_NOT_MADE, S_OK };
    }
    // Comes before the driver test, so a local edit counts as kept even without a server.
    if (IsLocalEdit(pDoc) || !object.IsSet())
        return { WRITE_KEPT, S_OK };
    if (!pDoc || !pDoc->m_pDriver)
        return { WRITE_NOT_MADE, S_OK };
    return SetOne(pDoc->m_pDriver, object.nId, name.v, data.v);
}

void ShowPaneHelp(HWND hWndControl, DWORD nHelpId)
{
    CWinApp* pApp = AfxGetApp();
    HtmlHelpA(hWndControl, pApp ? pApp->m_pszHelpFilePath : nullptr, HH_HELP_CONTEXT, nHelpId);
}

void ShowConfigPopup(CWnd* pPane, CPoint point)
{
    CWnd* pOwner = AfxGetMainWnd();
    CMenu menu;
    // LoadMenu fills a local CMenu that is destroyed on return; TrackPopupMenu returns only after
    // the popup has closed.
    if (!pOwner || !menu.LoadMenu(IDR_CONFIG_POPUP))
        return;
    pPane->ClientToScreen(&point);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, pOwner);
}

void ShowControl(CWnd& control, BOOL bShow)
{
    // Reads the control's own style bit. IsWindowVisible would also depend on the parents and
    // report a shown control on a hidden page as hidden.
    if (((control.GetStyle() & WS_VISIBLE) != 0) != (bShow != FALSE))
        control.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void EnableControl(CWnd& control, BOOL bEnable)
{
    if (((control.GetStyle() & WS_DISABLED) == 0) != (bEnable != FALSE))
        control.EnableWindow(bEnable);
}

void SetControlText(CWnd& control, LPCSTR pszText)
{
    CString strCurrent;
    control.GetWindowText(strCurrent);
    if (strCurrent != pszText)
        control.SetWindowText(pszText);
}

BOOL CChannelRead::Reload(CChannelObj& channel)
{
    if (m_pGiven || m_bRead)
        return TRUE;
    BOOL bLoaded = channel.Load();
    // Remembered only inside a fill and only on success, so after a failed load the next decision
    // tries again.
    m_bRead = bLoaded && m_nFills > 0;
    return bLoaded;
}
