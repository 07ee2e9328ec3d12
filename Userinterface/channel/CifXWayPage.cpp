/*
 * Handles the fields common to the cifX pages, taking each control ID, list and writer from the
 * CifXFields that the derived page passes in. User edits go through the OnChange handlers, the
 * pane's values through the Set operations, and both work on the members that DoDataExchange
 * exchanges with the controls. Only a reference to the CifXFields is kept, so it must outlive the
 * page.
 */
#include "channel/CifXWayPage.h"

IMPLEMENT_DYNAMIC(CCifXWayPage, CChannelWayPage)

CCifXWayPage::CCifXWayPage(UINT nIDTemplate, CChannelCfgDlg* pPane, const CifXFields& fields)
    : CChannelWayPage(nIDTemplate, pPane), m_fields(fields)
{
}

BOOL CCifXWayPage::OnInitDialog()
{
    CChannelWayPage::OnInitDialog();
    FillList(m_fields.board.nID, m_fields.pBoards);
    return TRUE;
}

void CCifXWayPage::DoDataExchange(CDataExchange* pDX)
{
    CChannelWayPage::DoDataExchange(pDX);
    // Exchanges the row number, not the row's text; -1 means no selection.
    DDX_CBIndex(pDX, m_fields.board.nID, m_nBoard);
    DDX_Text(pDX, m_fields.timeout.nID, m_nTimeout);
    DDX_Check(pDX, m_fields.busStartup.nID, m_bBusStartup);
}

void CCifXWayPage::OnChangeBoard()
{
    ChangeListItem(m_fields.board, m_nBoard);
}

void CCifXWayPage::OnChangeTimeout()
{
    ChangeNumber(m_fields.timeout, m_nTimeout);
}

void CCifXWayPage::OnChangeBusStartup()
{
    ChangeNumber(m_fields.busStartup, m_bBusStartup);
}

void CCifXWayPage::SetBoard(int nValue)
{
    // A board's value is its row; a value without a row selects none.
    SetListByIndex(m_nBoard, DctIndexFromValue(m_fields.pBoards, nValue));
}

void CCifXWayPage::SetTimeout(int nValue)
{
    SetNumber(m_fields.timeout, m_nTimeout, nValue);
}

void CCifXWayPage::SetBusStartup(int nValue)
{
    SetNumber(m_fields.busStartup, m_bBusStartup, nValue);
}
