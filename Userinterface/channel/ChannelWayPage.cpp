/*
 * Moves values between a page's controls, its value members and the pane's writer. A change by the
 * user runs from the control through the member to the writer and is rolled back on refusal; a
 * pushed value is tested against its field row, stored, shown and then written. Both directions
 * end in Write, which hands the slot and value to the pane. The field rows carry all that differs
 * between fields, so the steps and their order are kept once, in ChangeField and ShowAndWrite.
 */
#include "channel/ChannelWayPage.h"
#include "channel/ChannelCfgDlg.h"
#include "server/DrvError.h"

IMPLEMENT_DYNAMIC(CChannelWayPage, CZPEDialog)

CChannelWayPage::CChannelWayPage(UINT nIDTemplate, CChannelCfgDlg* pPane)
    : CZPEDialog(nIDTemplate, pPane), m_pPane(pPane), m_pDoc(nullptr)
{
    m_bWritesAsLeft = TRUE;
}

// A change by the user: the controls are read, and a changed value goes to
// the writer; a value the writer refuses is put back, with the focus.
template <class T, class Writing>
BOOL CChannelWayPage::ChangeField(UINT nID, FieldFocus focus, T& member, Writing write)
{
    // Taken before UpdateData(TRUE), which overwrites the member; it is the only copy left to
    // restore from.
    T old = member;
    if (!UpdateData(TRUE))
        return FALSE;
    // The writer runs only for a changed value. Its lambda holds the member by reference, or reads
    // the list's selection, and so sees the new value.
    if (member == old || write())
        return TRUE;
    member = old;
    UpdateData(FALSE);
    if (focus != FOCUS_NEVER)
        FocusField(nID);
    return FALSE;
}

// The end of a Set operation: the controls show the member, and its value
// goes to the writer.
template <class Writing>
BOOL CChannelWayPage::ShowAndWrite(UINT nID, FieldFocus focus, Writing write)
{
    // Must come before the write: the text lists write the item data of the row selected in the
    // control, so a stale control would send the former row's value.
    UpdateData(FALSE);
    BOOL bWritten = write();
    if (!bWritten && focus == FOCUS_ALWAYS)
        FocusField(nID);
    return bWritten;
}

BOOL CChannelWayPage::ChangeNumber(const NumberField& field, int& nMember)
{
    return ChangeField(field.nID, field.focus, nMember, [&] { return Write(field.slot, nMember); });
}

BOOL CChannelWayPage::ChangeListItem(const TextListField& field, int& nRow)
{
    return ChangeField(field.nID, field.focus, nRow,
                       [&] { return Write(field.slot, SelectedItemData(field.nID)); });
}

BOOL CChannelWayPage::ChangeListItem(const ValueListField& field, int& nRow)
{
    return ChangeField(field.nID, field.focus, nRow,
                       [&] { return Write(field.slot, SelectedItemData(field.nID)); });
}

BOOL CChannelWayPage::ChangeText(const TextField& field, CString& strMember)
{
    return ChangeField(field.nID, field.focus, strMember, [&] { return Write(field.slot, strMember); });
}

BOOL CChannelWayPage::SetNumber(const NumberField& field, int& nMember, int nValue)
{
    if (nValue >= field.nMin && nValue <= field.nMax) {
        nMember = nValue;
    } else {
        ShowFieldMessage(field.message, field.nMin, field.nMax);
        nMember = field.nFallback;
    }
    return ShowAndWrite(field.nID, field.focus, [&] { return Write(field.slot, nMember); });
}

BOOL CChannelWayPage::SetListByText(const TextListField& field, int& nRow, int nValue)
{
    // A table-tested field has limits 0 and 0, which play no part in the test; there the value
    // passes only if the table has a row for it.
    BOOL bPasses = field.bRangeTest ? nValue >= field.nMin && nValue <= field.nMax
                                    : DctIndexFromValue(field.pTable, nValue) != -1;
    if (!bPasses) {
        ShowFieldMessage(field.outOfRange, field.nMin, field.nMax);
        // Row 0 is a real choice, not a blank: ShowAndWrite selects it and its item data goes to
        // the writer.
        nRow = 0;
    } else {
        // FindString takes the first row that begins with the text, so row order matters where one
        // text starts another: "COM1" would also match a "COM10" standing above it.
        int nFound = static_cast<CComboBox*>(GetDlgItem(field.nID))->FindString(-1, SearchText(field, nValue));
        if (nFound == CB_ERR) {
            ShowFieldMessage(field.notAvailable, field.nMin, field.nMax);
            nRow = 0;
        } else {
            nRow = nFound;
        }
    }
    return ShowAndWrite(field.nID, field.focus, [&] { return Write(field.slot, SelectedItemData(field.nID)); });
}

CString CChannelWayPage::SearchText(const TextListField& field, int nValue)
{
    CString strSearch;
    switch (field.search) {
    case SEARCH_DECIMAL:
        strSearch.Format("%d", nValue);
        break;
    case SEARCH_COM_PORT:
        // The stored value counts ports from zero: 0 looks for "COM1", 3 for "COM4".
        strSearch.Format("COM%d", nValue + 1);
        break;
    case SEARCH_ROW_TEXT:
        strSearch = DctTextFromValue(field.pTable, nValue);
        break;
    }
    return strSearch;
}

BOOL CChannelWayPage::SetListByValue(const ValueListField& field, int& nRow, int& nValue, int nNewValue)
{
    if (nNewValue >= field.nMin && nNewValue <= field.nMax) {
        nValue = nNewValue;
    } else {
        ShowFieldMessage(field.message, field.nMin, field.nMax);
        nValue = field.nFallback;
    }
    // A value in range without a row gives -1, which clears the selection; nValue is still
    // written, as the write does not go through the list.
    nRow = DctIndexFromValue(field.pTable, nValue);
    return ShowAndWrite(field.nID, field.focus, [&] { return Write(field.slot, nValue); });
}

BOOL CChannelWayPage::SetText(const TextField& field, CString& strMember, const CString& strValue)
{
    strMember = strValue;
    return ShowAndWrite(field.nID, field.focus, [&] { return Write(field.slot, strMember); });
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
    // The window class decides how the focus is set, since a field row does not tell what kind of
    // control it names.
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
    // Without a selection there is no row to ask, and callers get CB_ERR (-1) as the value.
    return nSelected == CB_ERR ? CB_ERR : static_cast<int>(pList->GetItemData(nSelected));
}

BOOL CChannelWayPage::Write(ChannelSlot slot, int nValue)
{
    return m_pPane->WriteParam(slot, nValue);
}

BOOL CChannelWayPage::Write(ChannelSlot slot, const CString& strValue)
{
    return m_pPane->WriteParamText(slot, strValue);
}
