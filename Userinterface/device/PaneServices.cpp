#include "PaneServices.h"
#include "ConfigTree.h"
#include "HtmlHelp.h"
#include "UserInterfaceDoc.h"
#include "resource.h"

namespace {

// A VARIANT for one call, cleared when it goes.
class CCallVariant
{
public:
    CCallVariant() { VariantInit(&m_v); }
    ~CCallVariant() { VariantClear(&m_v); }
    CCallVariant(const CCallVariant&) = delete;
    CCallVariant& operator=(const CCallVariant&) = delete;

    // FALSE when the BSTR could not be made.
    BOOL SetText(const CString& strText, VARTYPE vt)
    {
        m_v.bstrVal = strText.AllocSysString();
        if (!m_v.bstrVal)
            return FALSE;
        m_v.vt = vt;
        return TRUE;
    }
    BOOL Set(const PaneValue& value, VARTYPE vtText)
    {
        switch (value.vt) {
        case VT_I2:
            m_v.vt = VT_I2;
            m_v.iVal = static_cast<SHORT>(value.nNumber);
            return TRUE;
        case VT_I4:
            m_v.vt = VT_I4;
            m_v.lVal = value.nNumber;
            return TRUE;
        case VT_BOOL:
            m_v.vt = VT_BOOL;
            m_v.boolVal = static_cast<VARIANT_BOOL>(value.nNumber);
            return TRUE;
        default:
            return SetText(value.strText, vtText);
        }
    }

    VARIANT m_v;
};

} // namespace

BOOL IsLocalEdit(const CUserInterfaceDoc* pDoc)
{
    return pDoc && pDoc->m_bLocalEdit == 1;
}

PaneWriteOutcome WritePaneProperty(CUserInterfaceDoc* pDoc, const PaneObject& object, const CDataObj& prop,
                                   const PaneValue& value, LPCSTR pszAllocMessage)
{
    CCallVariant name;
    CCallVariant data;
    if (!name.SetText(prop.m_strName, prop.m_vt) || !data.Set(value, prop.m_vt)) {
        AfxMessageBox(pszAllocMessage);
        return { WRITE_NOT_MADE, S_OK };
    }
    if (IsLocalEdit(pDoc) || !object.IsSet())
        return { WRITE_LOCAL, S_OK };
    if (!pDoc || !pDoc->m_pDriver)
        return { WRITE_NOT_MADE, S_OK };
    CCallVariant results;
    HRESULT hr = pDoc->m_pDriver->SetProperty(object.nId, name.m_v, data.m_v, &results.m_v);
    return { hr == S_OK ? WRITE_ACCEPTED : WRITE_REJECTED, hr };
}

void SetConfigTreeItem(HTREEITEM hItem, LPCSTR pszText, int nImage)
{
    CTreeCtrl* pTree = GetConfigTree();
    if (!pTree || !hItem)
        return;
    pTree->SetItemText(hItem, pszText);
    if (nImage >= 0)
        pTree->SetItemImage(hItem, nImage, nImage + 1);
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
    if (!pOwner || !menu.LoadMenu(IDR_CONFIG_POPUP))
        return;
    pPane->ClientToScreen(&point);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, pOwner);
}

void ShowControl(CWnd& control, BOOL bShow)
{
    if (((control.GetStyle() & WS_VISIBLE) != 0) != (bShow != FALSE))
        control.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void SetControlText(CWnd& control, LPCSTR pszText)
{
    CString strCurrent;
    control.GetWindowText(strCurrent);
    if (strCurrent != pszText)
        control.SetWindowText(pszText);
}
