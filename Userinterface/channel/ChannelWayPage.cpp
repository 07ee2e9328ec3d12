#include "ChannelWayPage.h"
#include "ChannelCfgDlg.h"
#include "DrvError.h"

IMPLEMENT_DYNAMIC(CChannelWayPage, CZPEDialog)

CChannelWayPage::CChannelWayPage(UINT nIDTemplate, CChannelCfgDlg* pPane)
    : CZPEDialog(nIDTemplate, pPane), m_pPane(pPane), m_pDoc(nullptr)
{
}

BOOL CChannelWayPage::ChangeNumber(const NumberField& field, int& nMember)
{
    int nOld = nMember;
    if (!UpdateData(TRUE))
        return FALSE;
    if (nMember == nOld || Write(field.pfnWrite, nMember))
        return TRUE;
    nMember = nOld;
    UpdateData(FALSE);
    if (field.focus != FOCUS_NEVER)
        FocusField(field.nID);
    return FALSE;
}

BOOL CChannelWayPage::ChangeListItem(const TextListField& field, int& nRow)
{
    return ChangeListRow(field.nID, field.pfnWrite, field.focus, nRow);
}

BOOL CChannelWayPage::ChangeListItem(const ValueListField& field, int& nRow)
{
    return ChangeListRow(field.nID, field.pfnWrite, field.focus, nRow);
}

BOOL CChannelWayPage::ChangeListRow(UINT nID, NumberWriter pfnWrite, FieldFocus focus, int& nRow)
{
    int nOld = nRow;
    if (!UpdateData(TRUE))
        return FALSE;
    if (nRow == nOld || Write(pfnWrite, SelectedItemData(nID)))
        return TRUE;
    nRow = nOld;
    UpdateData(FALSE);
    if (focus != FOCUS_NEVER)
        FocusField(nID);
    return FALSE;
}

BOOL CChannelWayPage::ChangeText(const TextField& field, CString& strMember)
{
    CString strOld = strMember;
    if (!UpdateData(TRUE))
        return FALSE;
    if (strMember == strOld || Write(field.pfnWrite, strMember))
        return TRUE;
    strMember = strOld;
    UpdateData(FALSE);
    if (field.focus != FOCUS_NEVER)
        FocusField(field.nID);
    return FALSE;
}

BOOL CChannelWayPage::SetNumber(const NumberField& field, int& nMember, int nValue)
{
    if (nValue >= field.nMin && nValue <= field.nMax) {
        nMember = nValue;
    } else {
        ShowFieldMessage(field.message, field.nMin, field.nMax);
        nMember = field.nFallback;
    }
    UpdateData(FALSE);
    BOOL bWritten = Write(field.pfnWrite, nMember);
    if (!bWritten && field.focus == FOCUS_ALWAYS)
        FocusField(field.nID);
    return bWritten;
}

BOOL CChannelWayPage::SetListByText(const TextListField& field, int& nRow, int nValue)
{
    BOOL bPasses = field.bRangeTest ? nValue >= field.nMin && nValue <= field.nMax
                                    : DctIndexFromValue(field.pTable, nValue) != -1;
    if (!bPasses) {
        ShowFieldMessage(field.outOfRange, field.nMin, field.nMax);
        nRow = 0;
    } else {
        CString strSearch;
        switch (field.search) {
        case SEARCH_DECIMAL:
            strSearch.Format("%d", nValue);
            break;
        case SEARCH_COM_PORT:
            strSearch.Format("COM%d", nValue + 1);
            break;
        case SEARCH_ROW_TEXT:
            strSearch = DctTextFromValue(field.pTable, nValue);
            break;
        }
        CComboBox* pList = static_cast<CComboBox*>(GetDlgItem(field.nID));
        int nFound = pList->FindString(-1, strSearch);
        if (nFound == CB_ERR) {
            ShowFieldMessage(field.notAvailable, field.nMin, field.nMax);
            nRow = 0;
        } else {
            nRow = nFound;
        }
    }
    UpdateData(FALSE);
    BOOL bWritten = Write(field.pfnWrite, SelectedItemData(field.nID));
    if (!bWritten && field.focus == FOCUS_ALWAYS)
        FocusField(field.nID);
    return bWritten;
}

BOOL CChannelWayPage::SetListByValue(const ValueListField& field, int& nRow, int& nValue, int nNewValue)
{
    if (nNewValue >= field.nMin && nNewValue <= field.nMax) {
        nValue = nNewValue;
    } else {
        ShowFieldMessage(field.message, field.nMin, field.nMax);
        nValue = field.nFallback;
    }
    nRow = DctIndexFromValue(field.pTable, nValue);
    UpdateData(FALSE);
    BOOL bWritten = Write(field.pfnWrite, nValue);
    if (!bWritten && field.focus == FOCUS_ALWAYS)
        FocusField(field.nID);
    return bWritten;
}

BOOL CChannelWayPage::SetText(const TextField& field, CString& strMember, const CString& strValue)
{
    strMember = strValue;
    UpdateData(FALSE);
    BOOL bWritten = Write(field.pfnWrite, strMember);
    if (!bWritten && field.focus == FOCUS_ALWAYS)
        FocusField(field.nID);
    return bWritten;
}

void CChannelWayPage::FillList(UINT nID, const DctRow* pTable)
{
    DctFillCombo(static_cast<CComboBox*>(GetDlgItem(nID)), pTable);
}

void CChannelWayPage::FocusField(UINT nID)
{
    CWnd* pControl = GetDlgItem(nID);
    if (!pControl)
        return;
    char className[32] = {};
    ::GetClassNameA(pControl->m_hWnd, className, sizeof(className));
    if (lstrcmpiA(className, WC_IPADDRESSA) == 0) {
        pControl->SendMessage(IPM_SETFOCUS, 0);
        return;
    }
    pControl->SetFocus();
    if (lstrcmpiA(className, WC_EDITA) == 0) {
        pControl->SendMessage(EM_SETSEL, 0, -1);
        pControl->SendMessage(EM_SCROLLCARET);
    }
}

void CChannelWayPage::ShowFieldMessage(const FieldMessage& message, int nMin, int nMax)
{
    switch (message.form) {
    case FieldMessage::NONE:
        break;
    case FieldMessage::TEXT:
        AfxMessageBox(message.pszText, MB_OK);
        break;
    case FieldMessage::DRV_ERROR:
        ShowDrvError(message.hr);
        break;
    case FieldMessage::DRV_ERROR_RANGE:
        ShowDrvErrorRange(message.hr, nMin, nMax);
        break;
    }
}

int CChannelWayPage::SelectedItemData(UINT nID) const
{
    CComboBox* pList = static_cast<CComboBox*>(GetDlgItem(nID));
    int nSelected = pList->GetCurSel();
    return nSelected == CB_ERR ? CB_ERR : static_cast<int>(pList->GetItemData(nSelected));
}

BOOL CChannelWayPage::Write(NumberWriter pfnWrite, int nValue)
{
    return (m_pPane->*pfnWrite)(nValue);
}

BOOL CChannelWayPage::Write(TextWriter pfnWrite, const CString& strValue)
{
    return (m_pPane->*pfnWrite)(strValue);
}
