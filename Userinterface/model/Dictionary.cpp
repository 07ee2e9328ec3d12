/*
 * Translates between an entry's text, server value and combo position by searching a table row by
 * row. Each public lookup uses one of three row finders built on FindRow and turns a null row into
 * -1 or an empty text. No table length is passed, so the end row is what stops every walk.
 */
#include "model/Dictionary.h"
#include "AfxControls.h"
#include <cstring>

namespace {

// The data rows follow the header; the first row with an empty text ends them.
template <typename Match>
const DctRow* FindRow(const DctRow* pTable, Match match)
{
    for (const DctRow* pRow = pTable + 1; pRow->pszText[0] != '\0'; ++pRow) {
        if (match(*pRow))
            return pRow;
    }
    return nullptr;
}

const DctRow* RowByText(const DctRow* pTable, LPCTSTR pszText)
{
    return FindRow(pTable, [pszText](const DctRow& row) {
        // The row sets the length: with 5 significant characters, "S7 1200" compares as "S7 12",
        // so "S7 1214" matches too, while the shorter "S7 1" doesn't.
        return strncmp(row.pszText, pszText, row.nSignificant) == 0;
    });
}

const DctRow* RowByValue(const DctRow* pTable, int nValue)
{
    return FindRow(pTable, [nValue](const DctRow& row) { return row.nValue == nValue; });
}

const DctRow* RowByIndex(const DctRow* pTable, int nIndex)
{
    return FindRow(pTable, [nIndex](const DctRow& row) { return row.nIndex == nIndex; });
}

}

int DctFillCombo(CComboBox* pCombo, const DctRow* pTable)
{
    // Without this, filling the same combo again would append a second set of entries.
    pCombo->ResetContent();
    // The data goes to the position the text took, which a sorting combo
    // chooses itself.
    for (const DctRow* pRow = pTable + 1; pRow->pszText[0] != '\0'; ++pRow)
        pCombo->SetItemData(pCombo->AddString(pRow->pszText), static_cast<DWORD_PTR>(pRow->nValue));
    return 0;
}

int DctIndexFromText(const DctRow* pTable, LPCTSTR pszText)
{
    const DctRow* pRow = RowByText(pTable, pszText);
    return pRow ? pRow->nIndex : -1;
}

int DctValueFromText(const DctRow* pTable, LPCTSTR pszText)
{
    const DctRow* pRow = RowByText(pTable, pszText);
    return pRow ? pRow->nValue : -1;
}

int DctIndexFromValue(const DctRow* pTable, int nValue)
{
    const DctRow* pRow = RowByValue(pTable, nValue);
    return pRow ? pRow->nIndex : -1;
}

int DctValueFromIndex(const DctRow* pTable, int nIndex)
{
    const DctRow* pRow = RowByIndex(pTable, nIndex);
    return pRow ? pRow->nValue : -1;
}

LPCTSTR DctTextFromIndex(const DctRow* pTable, int nIndex)
{
    const DctRow* pRow = RowByIndex(pTable, nIndex);
    return pRow ? pRow->pszText : "";
}

LPCTSTR DctTextFromValue(const DctRow* pTable, int nValue)
{
    const DctRow* pRow = RowByValue(pTable, nValue);
    return pRow ? pRow->pszText : "";
}

BOOL StrHasOnlyChars(LPCTSTR pszText, LPCTSTR pszChars)
{
    for (; *pszText != '\0'; ++pszText) {
        // The loop stops before the terminator, which strchr would otherwise find in any set.
        if (!strchr(pszChars, *pszText))
            return FALSE;
    }
    return TRUE;
}
