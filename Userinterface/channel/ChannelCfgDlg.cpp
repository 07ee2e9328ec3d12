/*
 * Moves channel values between the pane's controls, its members and the driver, and puts the page
 * of the chosen way in front of the tab control. An edit handler reads the controls, sends one
 * property through WriteProperty and acts on the outcome: a refusal shows a message and puts the
 * earlier value back. Target decides which channel is written, and the document's m_bLocalEdit
 * flag decides whether anything is sent. m_nCommWay drives the pages: RebuildTabs turns it into
 * tabs, then ShowCurrentPage turns the selected tab into a page, so they run in that order. Page
 * objects are made in OnInitDialog, but a page gets its window only in PageToShow.
 */
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "model/DeviceObj.h"
#include "model/Dictionary.h"
#include "core/DriverList.h"
#include "server/DrvError.h"
#include "core/HtmlHelp.h"
#include "core/PaneCancel.h"
#include "channel/PropPageChanCCCifXCfg.h"
#include "channel/PropPageChanDNCifXCfg.h"
#include "channel/PropPageChanDPCifXCfg.h"
#include "channel/PropPageChanFMSCifCfg.h"
#include "channel/PropPageChanMPICif2Cfg.h"
#include "channel/PropPageChanMPICifCfg.h"
#include "channel/PropPageChanMPINL1Cfg.h"
#include "channel/PropPageChanMPINL2Cfg.h"
#include "channel/PropPageChanMPISerCfg.h"
#include "channel/PropPageChanPCCPCfg.h"
#include "channel/PropPageChanPNCifXCfg.h"
#include "channel/PropPageChanPPICfg.h"
#include "channel/PropPageChanS5TCPCfg.h"
#include "channel/PropPageChanTCPCfg.h"
#include "runtime/SymbolDlg.h"
#include "tree/TreeItemUpdate.h"
#include "core/UserInterfaceDoc.h"

namespace {

using C = CChannelCfgDlg;

// The tabs and pages of a way, by its row in the way list (KVB_CommWay_dct
// index). Way code 1 has no row: its index is -2.
struct WayTabs {
    int nIndex;
    LPCSTR pszFirstTab;
    // Null for a way with one page. RebuildTabs adds the second tab by this text while
    // ShowCurrentPage goes by the second role, so a row must set both or neither.
    LPCSTR pszSecondTab;
    C::PageRole first;
    C::PageRole second;
};

// The first number is the row in the way list, not the way code. Rows 9, 10 and 13 share
// PAGE_PNCIFX, so these three ways show one and the same page.
const WayTabs kWayTabs[] = {
    { -2, "Prim. PPI", nullptr, C::PAGE_PPI, C::PAGE_NONE },
    { 0, "Prim. PC/CP", nullptr, C::PAGE_PCCP, C::PAGE_NONE },
    { 1, "Prim. MPI/PB Ser", nullptr, C::PAGE_MPISER, C::PAGE_NONE },
    { 2, "Prim. MPI/PB NetLink(1)", "Prim. MPI/PB NetLink(2)", C::PAGE_MPINL1, C::PAGE_MPINL2 },
    { 3, "Prim. MPI/PB CIF/CIFX", "Prim. MPI/PB CIF/CIFX(2)", C::PAGE_MPICIF, C::PAGE_MPICIF2 },
    { 4, "Prim. S7 TCP/IP ", nullptr, C::PAGE_TCP, C::PAGE_NONE },
    { 5, "Prim. S5 TCP/IP ", nullptr, C::PAGE_S5TCP, C::PAGE_NONE },
    { 6, "Prim. FMS CIF", nullptr, C::PAGE_FMSCIF, C::PAGE_NONE },
    { 7, "Prim. PPI NetLink(1)", "Prim. PPI NetLink(2)", C::PAGE_PPINL1, C::PAGE_PPINL2 },
    { 8, "Prim. DP CIFX", nullptr, C::PAGE_DPCIFX, C::PAGE_NONE },
    { 9, "Prim. Realtime Ethernet CIFX", nullptr, C::PAGE_PNCIFX, C::PAGE_NONE },
    { 10, "Prim. Realtime Ethernet CIFX", nullptr, C::PAGE_PNCIFX, C::PAGE_NONE },
    { 11, "Prim. CC-Link CIFX", nullptr, C::PAGE_CCCIFX, C::PAGE_NONE },
    { 12, "Prim. DeviceNet CIFX", nullptr, C::PAGE_DNCIFX, C::PAGE_NONE },
    { 13, "Prim. Realtime Ethernet CIFX", nullptr, C::PAGE_PNCIFX, C::PAGE_NONE },
};

// Null for "none" (14) and for no selected way (-1).
const WayTabs* WayTabsOf(int nIndex)
{
    // Searched instead of subscripted, because the entry for -2 stands first and shifts the rest:
    // index 4 is the sixth entry.
    for (const WayTabs& way : kWayTabs) {
        if (way.nIndex == nIndex)
            return &way;
    }
    // Callers take null as "nothing to show": RebuildTabs then hides the tab control and
    // ShowCurrentPage hides the pages.
    return nullptr;
}

// One cell of m_pPages to fill. A cell without an entry in the list stays null, as the backup cell
// of PAGE_MPICIF2 does, so code that walks m_pPages has to test for null.
struct PageOrder {
    C::PageRole role;
    int nSet;
};

// The pages the pane keeps, each role with its sets.
const PageOrder kPageOrder[] = {
    { C::PAGE_PPI, 0 }, { C::PAGE_PPI, 1 },
    { C::PAGE_MPISER, 0 }, { C::PAGE_MPISER, 1 },
    { C::PAGE_MPICIF, 0 }, { C::PAGE_MPICIF2, 0 }, { C::PAGE_MPICIF, 1 },
    { C::PAGE_MPINL1, 0 }, { C::PAGE_MPINL2, 0 }, { C::PAGE_MPINL1, 1 }, { C::PAGE_MPINL2, 1 },
    { C::PAGE_TCP, 0 }, { C::PAGE_TCP, 1 },
    { C::PAGE_PCCP, 0 }, { C::PAGE_PCCP, 1 },
    { C::PAGE_S5TCP, 0 }, { C::PAGE_S5TCP, 1 },
    { C::PAGE_FMSCIF, 0 }, { C::PAGE_FMSCIF, 1 },
    { C::PAGE_PPINL1, 0 }, { C::PAGE_PPINL2, 0 }, { C::PAGE_PPINL1, 1 }, { C::PAGE_PPINL2, 1 },
    { C::PAGE_DPCIFX, 0 }, { C::PAGE_DPCIFX, 1 },
    { C::PAGE_PNCIFX, 0 }, { C::PAGE_PNCIFX, 1 },
    { C::PAGE_CCCIFX, 0 }, { C::PAGE_CCCIFX, 1 },
    { C::PAGE_DNCIFX, 0 }, { C::PAGE_DNCIFX, 1 },
};

// Makes the page object only, without a window. The pane owns the result and deletes it in its
// destructor.
CChannelWayPage* NewPage(C::PageRole role, C* pPane)
{
    switch (role) {
    case C::PAGE_PPI:
        return new CPropPageChanPPICfg(pPane);
    case C::PAGE_MPISER:
        return new CPropPageChanMPISerCfg(pPane);
    case C::PAGE_MPICIF:
        return new CPropPageChanMPICifCfg(pPane);
    case C::PAGE_MPICIF2:
        return new CPropPageChanMPICif2Cfg(pPane);
    case C::PAGE_MPINL1:
        // The number is the way code the page works for: 5 for the MPI/PB way here, 9 for the PPI
        // way below, where the same class is used again.
        return new CPropPageChanMPINL1Cfg(pPane, 5);
    case C::PAGE_MPINL2:
        return new CPropPageChanMPINL2Cfg(pPane, 5);
    case C::PAGE_TCP:
        return new CPropPageChanTCPCfg(pPane);
    case C::PAGE_PCCP:
        return new CPropPageChanPCCPCfg(pPane);
    case C::PAGE_S5TCP:
        return new CPropPageChanS5TCPCfg(pPane);
    case C::PAGE_FMSCIF:
        return new CPropPageChanFMSCifCfg(pPane);
    case C::PAGE_PPINL1:
        return new CPropPageChanMPINL1Cfg(pPane, 9);
    case C::PAGE_PPINL2:
        return new CPropPageChanMPINL2Cfg(pPane, 9);
    case C::PAGE_DPCIFX:
        return new CPropPageChanDPCifXCfg(pPane);
    case C::PAGE_PNCIFX:
        return new CPropPageChanPNCifXCfg(pPane);
    case C::PAGE_CCCIFX:
        return new CPropPageChanCCCifXCfg(pPane);
    case C::PAGE_DNCIFX:
        return new CPropPageChanDNCifXCfg(pPane);
    default:
        return nullptr;
    }
}

// A way combo's row index. Way code 1 has no row: its index -2 stays while
// the combo shows no row, so that reading the controls back keeps the way.
void DDX_WayIndex(CDataExchange* pDX, int nIDC, int& nIndex)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // Member to screen: both -2 and -1 clear the selection, so on screen the two look alike and
    // only the member tells them apart.
    if (!pDX->m_bSaveAndValidate) {
        ::SendMessageA(hWndCtrl, CB_SETCURSEL, nIndex >= 0 ? nIndex : -1, 0);
        return;
    }
    int nSelected = static_cast<int>(::SendMessageA(hWndCtrl, CB_GETCURSEL, 0, 0));
    // CB_ERR is -1. With index -2 and no selection the member stays -2; with index 4 and no
    // selection it becomes -1; once the user picks row 3, a former -2 becomes 3.
    if (nSelected != CB_ERR || nIndex != -2)
        nIndex = nSelected;
}

// The one refusal of the enable write for which OnClickedEnable shows the driver's own error text
// instead of the fixed message.
const HRESULT KVB_E_CHANNEL_ENABLE = static_cast<HRESULT>(0xC1030394);

// The refusals of a way that the driver's own error text explains.
bool IsExplainedWayRefusal(HRESULT hr)
{
    return hr == static_cast<HRESULT>(0xC1030370) || hr == static_cast<HRESULT>(0xC1030373)
        || hr == static_cast<HRESULT>(0xC1030374);
}

}

// Both offset radios share one handler, which reads the choice through UpdateData, while each
// syntax radio has its own handler that passes a fixed number.
BEGIN_MESSAGE_MAP(CChannelCfgDlg, CDialog)
    ON_EN_KILLFOCUS(IDC_CHANNEL_NAME, OnKillfocusName)
    ON_EN_KILLFOCUS(IDC_CHANNEL_DESCRIPTION, OnKillfocusDescription)
    ON_BN_CLICKED(IDC_CHANNEL_ENABLE, OnClickedEnable)
    ON_CBN_SELCHANGE(IDC_COMMWAY, OnSelchangeCommWay)
    ON_BN_CLICKED(IDC_SYNTAX_COMPAT, OnClickedSyntaxCompat)
    ON_BN_CLICKED(IDC_SYNTAX_GERMAN, OnClickedSyntaxGerman)
    ON_BN_CLICKED(IDC_SYNTAX_IEC, OnClickedSyntaxIEC)
    ON_BN_CLICKED(IDC_REGOFFSET_BYTE, OnClickedRegOffset)
    ON_BN_CLICKED(IDC_REGOFFSET_ELEMENT, OnClickedRegOffset)
    ON_BN_CLICKED(IDC_SYMBOL_LIST, OnClickedSymbolList)
    ON_NOTIFY(TCN_SELCHANGE, IDC_WAY_TABS, OnSelchangeTab)
    ON_WM_SHOWWINDOW()
    ON_WM_RBUTTONDOWN()
    ON_WM_HELPINFO()
    ON_MESSAGE(WM_USER, OnUserMessage)
END_MESSAGE_MAP()

CChannelCfgDlg::CChannelCfgDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_bEnabled(1),
      m_nRegOffset(0),
      m_nCommWay(4),
      m_nBupCommWay(14),
      m_dUDAddrSyntax(0),
      m_pDoc(nullptr),
      m_pPages(),
      m_bMPICifBusEnabled(TRUE),
      m_nEditedSet(0)
{
    m_bWritesAsLeft = TRUE;
    // WriteProperty takes the key name and its type from this table, so it is filled before any
    // write can happen.
    InitPropertyTable();
}

CChannelCfgDlg::~CChannelCfgDlg()
{
    // The window goes first, while the control members and page objects still exist. The page
    // windows go with it, since they were created with the pane as parent.
    if (m_hWnd)
        DestroyWindow();
    for (auto& pages : m_pPages) {
        for (CChannelWayPage*& pPage : pages) {
            // Cells that were never filled are null, and deleting null does nothing, so a pane
            // whose window was never created passes here too.
            delete pPage;
            pPage = nullptr;
        }
    }
}

void CChannelCfgDlg::InitPropertyTable()
{
    // A slot for which ChannelPaneKey gives null keeps its default entry. The others get VT_BSTR,
    // so their names go out as BSTRs.
    for (int nSlot = 0; nSlot < CHANNEL_PROP_COUNT; ++nSlot) {
        if (LPCSTR pszKey = ChannelPaneKey(nSlot))
            SetPropName(pszKey, nSlot, VT_BSTR);
    }
}

// nIndex subscripts m_keyTable directly, so it must lie between 0 and CHANNEL_PROP_COUNT - 1.
void CChannelCfgDlg::SetPropName(CString strName, int nIndex, VARTYPE vt)
{
    m_keyTable[nIndex].m_strName = strName;
    m_keyTable[nIndex].m_vt = vt;
}

void CChannelCfgDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The DDX_Control calls attach the members on the first exchange. Until then m_tabWays and the
    // others have no window, which is why some methods test m_tabWays.m_hWnd.
    DDX_Control(pDX, IDC_SYNTAX_COMPAT, m_btnSyntaxCompat);
    DDX_Control(pDX, IDC_SYNTAX_GERMAN, m_btnSyntaxGerman);
    DDX_Control(pDX, IDC_SYNTAX_IEC, m_btnSyntaxIEC);
    DDX_Control(pDX, IDC_WAY_TABS, m_tabWays);
    DDX_Control(pDX, IDC_COMMWAY, m_cbCommWay);
    DDX_Control(pDX, IDC_BUP_COMMWAY, m_cbBupCommWay);
    DDX_Control(pDX, IDC_CHANNEL_ENABLE, m_chkEnable);
    DDX_Control(pDX, IDC_REGOFFSET_BYTE, m_rbByteOffset);
    DDX_Control(pDX, IDC_CHANNEL_DESCRIPTION, m_edDescription);
    DDX_Control(pDX, IDC_CHANNEL_NAME, m_edName);
    DDX_Control(pDX, IDC_SYMBOL_LIST, m_btnSymbolList);
    DDX_Text(pDX, IDC_CHANNEL_DESCRIPTION, m_strDescription);
    // Must directly follow the exchange of its field. Towards the screen it limits the edit to 40
    // characters; on the way back a longer text ends the exchange, UpdateData returns FALSE and
    // the handlers stop before writing.
    DDV_MaxChars(pDX, m_strDescription, 40);
    DDX_Text(pDX, IDC_CHANNEL_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, 12);
    DDX_Check(pDX, IDC_CHANNEL_ENABLE, m_bEnabled);
    DDX_WayIndex(pDX, IDC_COMMWAY, m_nCommWay);
    DDX_WayIndex(pDX, IDC_BUP_COMMWAY, m_nBupCommWay);
    // The value is the position of the ticked button in its radio group, counted from this first
    // one, so the order of the radios in the dialog template fixes the meaning of 0, 1 and 2.
    DDX_Radio(pDX, IDC_SYNTAX_COMPAT, m_dUDAddrSyntax);
    DDX_Radio(pDX, IDC_REGOFFSET_BYTE, m_nRegOffset);
}

BOOL CChannelCfgDlg::OnInitDialog()
{
    // The base call runs the first UpdateData(FALSE), which attaches the controls and shows what
    // the host stored in the members beforehand.
    CDialog::OnInitDialog();
    // Only the view's pane stands for the channel selected in the tree; the
    // panes that the templates and modify dialogs embed leave its image alone.
    if (m_pParentWnd && m_pParentWnd->IsKindOf(RUNTIME_CLASS(CView)))
        SetTreeImage(m_bEnabled == 1);
    CreatePages();
    // From here on edits stay in the members. The flag belongs to the document, so it holds for
    // every pane on it, and nothing in this class clears it: the host has to before edits reach
    // the driver.
    if (m_pDoc)
        m_pDoc->m_bLocalEdit = 1;
    return TRUE;
}

// A page's window costs its creation: each is made the first time it is
// shown, so that a way never chosen costs nothing.
void CChannelCfgDlg::CreatePages()
{
    for (const PageOrder& order : kPageOrder)
        m_pPages[order.role][order.nSet] = NewPage(order.role, this);
}

CChannelWayPage* CChannelCfgDlg::PageToShow(PageRole role)
{
    // Shows pages of the primary set only. A page that already has a window is returned as it is,
    // so the setup below runs once per page; after a failed Create the next call tries again.
    CChannelWayPage* pPage = m_pPages[role][0];
    if (!pPage || pPage->m_hWnd)
        return pPage;
    CRect rcTab;
    m_tabWays.GetWindowRect(&rcTab);
    // The page becomes a sibling of the tab control, not its child, so the position is needed in
    // the pane's client coordinates.
    ScreenToClient(&rcTab);
    if (!pPage->Create(pPage->GetTemplateName(), this))
        return nullptr;
    // Set after Create, so the page's own OnInitDialog, which runs inside Create, does not have
    // this member filled yet.
    pPage->m_pDoc = m_pDoc;
    pPage->ShowWindow(SW_HIDE);
    // The page lies just above the tab control, in its place in the tab
    // order, in the colours of its body.
    HWND hWndAbove = ::GetWindow(m_tabWays.m_hWnd, GW_HWNDPREV);
    // The page keeps the size of its template and takes only its position from the tab control,
    // leaving the tab labels uncovered: a control at (10, 100) puts the page at (14, 122).
    CRect rcPage;
    pPage->GetClientRect(&rcPage);
    ::SetWindowPos(pPage->m_hWnd, hWndAbove ? hWndAbove : HWND_TOP, rcTab.left + 4, rcTab.top + 22,
                   rcPage.Width(), rcPage.Height(), SWP_NOACTIVATE);
    pPage->EnableThemeDialogTexture(ETDT_ENABLETAB);
    // EnableMPICifBusPage may have been called while the page had no window; the state it stored
    // is applied now.
    if (role == PAGE_MPICIF2)
        pPage->EnableWindow(m_bMPICifBusEnabled);
    // Last, because the values pushed earlier were only noted and the page needs its window to
    // take them.
    FeedPendingValues(role, 0);
    return pPage;
}

// Left empty because the base version would end the dialog, which hides a modeless window without
// destroying it.
void CChannelCfgDlg::OnOK()
{
}

void CChannelCfgDlg::OnCancel()
{
    HandCancelToOwner(*this);
}

void CChannelCfgDlg::SetCommWay(int nCode, BOOL bBackup)
{
    (bBackup ? m_nBupCommWay : m_nCommWay) = DctIndexFromValue(KVB_CommWay_dct, nCode);
    // Before the window exists this call and the next do nothing, and only the index is stored.
    // Afterwards a backup change passes here as well: the tabs still follow the primary way, but
    // the first one comes to the front again.
    RebuildTabs();
    ShowCurrentPage();
}

int CChannelCfgDlg::GetCommWay(BOOL bBackup) const
{
    return DctValueFromIndex(KVB_CommWay_dct, bBackup ? m_nBupCommWay : m_nCommWay);
}

void CChannelCfgDlg::ResetToFirstTab()
{
    m_nEditedSet = 0;
    if (m_tabWays.m_hWnd)
        m_tabWays.SetCurSel(0);
    ShowCurrentPage();
}

void CChannelCfgDlg::RebuildTabs()
{
    if (!m_tabWays.m_hWnd)
        return;
    if (m_tabWays.GetItemCount() > 0)
        m_tabWays.DeleteAllItems();
    const WayTabs* pWay = WayTabsOf(m_nCommWay);
    // A tab control without a tab would show an empty white box.
    m_tabWays.ShowWindow(pWay ? SW_SHOW : SW_HIDE);
    if (!pWay)
        return;
    m_tabWays.InsertItem(0, pWay->pszFirstTab);
    if (pWay->pszSecondTab)
        m_tabWays.InsertItem(1, pWay->pszSecondTab);
    // Selecting a tab from code sends no TCN_SELCHANGE, so the caller has to run ShowCurrentPage
    // itself.
    m_tabWays.SetCurSel(0);
}

void CChannelCfgDlg::ShowCurrentPage()
{
    const WayTabs* pWay = m_tabWays.m_hWnd ? WayTabsOf(m_nCommWay) : nullptr;
    // Without a tab window or a way this is -1, so no page is chosen and the loop below hides
    // whatever was visible.
    const int nTab = pWay ? m_tabWays.GetCurSel() : -1;
    const BOOL bTwoTabs = pWay && pWay->second != PAGE_NONE;
    CChannelWayPage* pShown = nullptr;
    if (nTab == 0)
        pShown = PageToShow(pWay->first);
    else if (nTab == 1 && bTwoTabs)
        pShown = PageToShow(pWay->second);
    // A page that stays in front is not hidden and shown again.
    for (auto& pages : m_pPages) {
        for (CChannelWayPage* pPage : pages) {
            // The style bit is tested instead of IsWindowVisible, which is FALSE for a page
            // whenever the pane itself is hidden.
            if (pPage && pPage != pShown && pPage->m_hWnd && (pPage->GetStyle() & WS_VISIBLE))
                pPage->ShowWindow(SW_HIDE);
        }
    }
    if (!pShown)
        return;
    if (!(pShown->GetStyle() & WS_VISIBLE))
        pShown->ShowWindow(SW_SHOW);
    // Quadruples and the MPI/CIF bus parameters are only stored when they are set, so a page of a
    // two-tab way reads the members again each time it comes to the front.
    if (bTwoTabs)
        pShown->UpdateData(FALSE);
    // The pages shown are those of the primary set, so what the user edits next has to be written
    // for set 0.
    m_nEditedSet = 0;
}

void CChannelCfgDlg::EnableMPICifBusPage(BOOL bEnable)
{
    m_bMPICifBusEnabled = bEnable;
    CChannelWayPage* pPage = m_pPages[PAGE_MPICIF2][0];
    if (pPage && pPage->m_hWnd)
        pPage->EnableWindow(bEnable);
}

// The reload is conditional, but the members go on screen in every case. In local-edit mode this
// therefore shows the user's own values, and the pane's window must exist.
void CChannelCfgDlg::RefreshFromChannel()
{
    // A pane pinned to another channel than the current one keeps what it shows.
    if (!IsLocalEdit() && Target().Is(m_pDoc->m_pCurChannel->GetId())) {
        CChannelObj* pChannel = m_pDoc->m_pCurChannel;
        // A channel whose load did not complete holds empty values: the
        // pane keeps what it shows rather than take them or announce them.
        if (pChannel->Load()) {
            m_strName = pChannel->GetName();
            m_strDescription = pChannel->GetDescription();
            m_bEnabled = pChannel->IsEnabled() ? 1 : 0;
            // The channel holds way codes while the members hold rows of the way list, so both
            // ways are translated here.
            m_nCommWay = DctIndexFromValue(KVB_CommWay_dct, pChannel->GetCommWay(FALSE));
            m_nBupCommWay = DctIndexFromValue(KVB_CommWay_dct, pChannel->GetCommWay(TRUE));
            m_dUDAddrSyntax = pChannel->GetIOAddrSyntax();
            CopyWayParameters(*pChannel);
        }
    }
    UpdateData(FALSE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

PaneObject CChannelCfgDlg::Target() const
{
    if (!m_pDoc)
        return PaneObject::None();
    // The current channel is followed without a test, so a document given to the pane must have a
    // channel object.
    const CChannelObj& channel = *m_pDoc->m_pCurChannel;
    return m_object.Resolved(channel.GetId(), channel.m_hItem);
}

// Without a document Target is unset, so the second test is skipped and a null m_pDoc is never
// followed. RefreshFromChannel relies on this by asking here first.
BOOL CChannelCfgDlg::IsLocalEdit() const
{
    // A pane without a document or a channel keeps every value: there is
    // nothing to write to.
    return !Target().IsSet() || m_pDoc->m_bLocalEdit == 1;
}

WriteOutcome CChannelCfgDlg::WriteProperty(ChannelSlot slot, const CCallVariant& value, BOOL bValueMade,
                                           LPCSTR pszAllocMessage)
{
    const CDataObj& key = m_keyTable[SlotIndex(slot)];
    CCallVariant name;
    // Tested before the local-edit check, so a BSTR that could not be made is reported even when
    // nothing would be sent.
    if (!name.SetText(key.m_strName, key.m_vt) || !bValueMade) {
        AfxMessageBox(pszAllocMessage, MB_OK);
        return { WRITE_NOT_MADE, S_OK };
    }
    if (IsLocalEdit())
        return { WRITE_KEPT, S_OK };
    // Reached only when Target is set, so m_pDoc is not null here and nId names a channel.
    return SetOne(m_pDoc->m_pDriver, Target().nId, name.v, value.v);
}

WriteOutcome CChannelCfgDlg::WriteNumber(ChannelSlot slot, VARTYPE vt, int nValue, LPCSTR pszAllocMessage)
{
    CCallVariant value;
    // Every type other than VT_I2 goes out as a long; the callers in this class pass VT_I2 for the
    // enable flag and VT_I4 for the way and the syntax.
    if (vt == VT_I2)
        value.SetShort(nValue);
    else
        value.SetLong(nValue);
    return WriteProperty(slot, value, TRUE, pszAllocMessage);
}

WriteOutcome CChannelCfgDlg::WriteText(ChannelSlot slot, const CString& strValue, LPCSTR pszAllocMessage)
{
    CCallVariant value;
    // A failure is handed on instead of being tested here, so that WriteProperty shows the
    // allocation message in one place.
    BOOL bMade = value.SetText(strValue, m_keyTable[SlotIndex(slot)].m_vt);
    return WriteProperty(slot, value, bMade, pszAllocMessage);
}

void CChannelCfgDlg::SetTreeText(const CString& strText)
{
    UpdateTreeItem(KIND_CHANNEL, Target().hItem, strText, TREE_IMAGE_KEPT);
}

void CChannelCfgDlg::SetTreeImage(BOOL bEnabled)
{
    UpdateTreeItem(KIND_CHANNEL, Target().hItem, nullptr, bEnabled ? TREE_ENABLED : TREE_DISABLED);
}

WriteOutcome CChannelCfgDlg::WriteEditedText(CString& strMember, ChannelSlot slot, LPCSTR pszAllocMessage,
                                             LPCSTR pszRefusedMessage, CEdit& edit)
{
    // UpdateData overwrites the member, so the old text is copied first, both to notice a change
    // and to restore it after a refusal.
    CString strOld = strMember;
    // Leaving the field without a change, or with a text that fails validation, writes nothing.
    if (!UpdateData(TRUE) || strMember == strOld)
        return { WRITE_UNCHANGED, S_OK };
    WriteOutcome outcome = WriteText(slot, strMember, pszAllocMessage);
    if (outcome.result == WRITE_REFUSED) {
        AfxMessageBox(pszRefusedMessage, MB_OK);
        strMember = strOld;
        UpdateData(FALSE);
        edit.SetFocus();
    }
    return outcome;
}

void CChannelCfgDlg::OnKillfocusName()
{
    WriteOutcome outcome = WriteEditedText(m_strName, ChannelSlot::Name, "Error creating bstring for channel name",
                                           "Error setting channel name", m_edName);
    if (outcome.result == WRITE_UNCHANGED)
        return;
    // A name that was only kept in local-edit mode is not yet the channel's name in the driver, so
    // the tree item changes on acceptance alone.
    if (outcome.result == WRITE_ACCEPTED)
        SetTreeText(m_strName);
    RefreshFromChannel();
}

void CChannelCfgDlg::OnKillfocusDescription()
{
    WriteOutcome outcome = WriteEditedText(m_strDescription, ChannelSlot::Description,
                                           "Error creating bstring for channel description",
                                           "Error setting channel description", m_edDescription);
    if (outcome.result != WRITE_UNCHANGED)
        RefreshFromChannel();
}

void CChannelCfgDlg::OnClickedEnable()
{
    int nOld = m_bEnabled;
    if (!UpdateData(TRUE) || m_bEnabled == nOld)
        return;
    WriteOutcome outcome = WriteNumber(ChannelSlot::EnabledNum, VT_I2, m_bEnabled == 1 ? 1 : 0,
                                       "Error creating bstring for enabled check box");
    // Only a refusal takes the tick back. In local-edit mode the new state stays in m_bEnabled for
    // the embedding dialog, and the tree is not touched.
    if (outcome.result == WRITE_REFUSED) {
        if (outcome.hr == KVB_E_CHANNEL_ENABLE)
            ShowDrvError(outcome.hr);
        else
            AfxMessageBox("Error setting channel enabled check box", MB_OK);
        m_bEnabled = nOld;
        UpdateData(FALSE);
        m_chkEnable.SetFocus();
    } else if (outcome.result == WRITE_ACCEPTED) {
        SetTreeText(m_strName);
        SetTreeImage(m_bEnabled == 1);
    }
    RefreshFromChannel();
}

void CChannelCfgDlg::OnSelchangeCommWay()
{
    int nOld = m_nCommWay;
    if (!UpdateData(TRUE) || m_nCommWay == nOld)
        return;
    // The driver gets the way code, not the row: picking row 2, the MPI/PB NetLink way, sends 5.
    int nCode = DctValueFromIndex(KVB_CommWay_dct, m_nCommWay);
    if (nCode == -1)
        return;
    // A way that was not written goes back on screen, so that the combo,
    // GetCommWay and the driver agree.
    if (!OnCommWayChanged(nCode)) {
        m_nCommWay = nOld;
        UpdateData(FALSE);
    }
}

BOOL CChannelCfgDlg::OnCommWayChanged(int nCode)
{
    WriteOutcome outcome =
        WriteNumber(ChannelSlot::CommWay, VT_I4, nCode, "Error creating bstring for communication way");
    if (outcome.result == WRITE_REFUSED) {
        if (IsExplainedWayRefusal(outcome.hr))
            ShowDrvError(outcome.hr);
        else
            AfxMessageBox("Error setting channel's communication way", MB_OK);
    }
    // A value kept in local-edit mode counts as taken. Otherwise the old tabs stay, which fits the
    // old way that OnSelchangeCommWay puts back.
    if (!outcome.Taken())
        return FALSE;
    RebuildTabs();
    ShowCurrentPage();
    return TRUE;
}

void CChannelCfgDlg::OnClickedSyntaxCompat()
{
    OnClickedSyntax(0);
}

void CChannelCfgDlg::OnClickedSyntaxGerman()
{
    OnClickedSyntax(1);
}

void CChannelCfgDlg::OnClickedSyntaxIEC()
{
    OnClickedSyntax(2);
}

void CChannelCfgDlg::OnClickedSyntax(int nSyntax)
{
    // Clicking the radio that is already chosen sends nothing.
    if (m_dUDAddrSyntax == nSyntax)
        return;
    int nOld = m_dUDAddrSyntax;
    // Set before the write, because a successful write ends in RefreshFromChannel. In local-edit
    // mode that reloads nothing and shows this member, so a later assignment would make the radio
    // jump back.
    m_dUDAddrSyntax = nSyntax;
    if (OnIOAddrSyntaxChanged(nSyntax))
        return;
    m_dUDAddrSyntax = nOld;
    UpdateData(FALSE);
    // Relies on the three control ids being consecutive in this order: nSyntax 2 has to land on
    // IDC_SYNTAX_IEC.
    GetDlgItem(IDC_SYNTAX_COMPAT + nSyntax)->SetFocus();
}

BOOL CChannelCfgDlg::OnIOAddrSyntaxChanged(int nValue)
{
    WriteOutcome outcome = WriteNumber(ChannelSlot::IOAddrSyntax, VT_I4, nValue,
                                       "Error creating bstring for I/O address syntax radio button");
    if (outcome.result == WRITE_REFUSED)
        AfxMessageBox("Error setting I/O address syntax radio button", MB_OK);
    if (!outcome.Taken())
        return FALSE;
    RefreshFromChannel();
    return TRUE;
}

void CChannelCfgDlg::OnClickedRegOffset()
{
    int nOld = m_nRegOffset;
    if (!UpdateData(TRUE))
        return;
    // This property travels as a letter: member value 1 goes out as "E", 0 as "B". No test for a
    // change precedes it, so clicking the chosen radio writes it again.
    WriteOutcome outcome = WriteText(ChannelSlot::RegOffsetAsc, m_nRegOffset == 1 ? "E" : "B",
                                     "Error creating bstring for Register Offset Type radio button");
    if (outcome.result == WRITE_REFUSED)
        AfxMessageBox("Error setting Register Offset Type radio button", MB_OK);
    if (!outcome.Taken()) {
        // The radios go back to the offset the driver keeps.
        m_nRegOffset = nOld;
        UpdateData(FALSE);
        return;
    }
    RefreshFromChannel();
}

// The symbol dialog shows the document's current device, which may be one
// of another channel: for the time it runs, that is this channel's first
// device.
void CChannelCfgDlg::OnClickedSymbolList()
{
    if (!m_pDoc || !m_pDoc->m_pDriver)
        return;
    long nDeviceId = 0;
    // The last device may have gone since the button was enabled; the button is then brought up to
    // date and no dialog opens.
    if (!FindFirstDevice(&nDeviceId)) {
        EnableSymbolListButton();
        return;
    }
    // The dialog finds its device through the document, so the id is swapped in the shared object
    // itself. Pointer and earlier id are held across DoModal so that the same object gets its id
    // back.
    CDeviceObj* pDevice = m_pDoc->m_pCurDevice;
    const long nEarlierId = pDevice->GetId();
    pDevice->SetId(nDeviceId);
    CSymbolDlg dlg(nullptr);
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
    pDevice->SetId(nEarlierId);
}

BOOL CChannelCfgDlg::FindFirstDevice(long* pDeviceId) const
{
    if (!m_pDoc || !m_pDoc->m_pDriver)
        return FALSE;
    VARIANT ids, names;
    // Both are initialised before the call, so that clearing them below is valid even if the
    // driver fails without filling them.
    VariantInit(&ids);
    VariantInit(&names);
    long nCount = 0;
    CString strName;
    const HRESULT hr = m_pDoc->m_pDriver->GetDevices(m_pDoc->m_pCurChannel->GetId(), &ids, &names, &nCount);
    // The order of the tests matters: entry 0 is read only after the call succeeded and reported
    // at least one device. *pDeviceId counts only when the result is TRUE.
    const BOOL bFound = SUCCEEDED(hr) && nCount > 0 && SUCCEEDED(ReadListEntry(ids, names, 0, *pDeviceId, strName));
    VariantClear(&ids);
    VariantClear(&names);
    return bFound;
}

// Usable while the channel has a device whose symbols it can show.
void CChannelCfgDlg::EnableSymbolListButton()
{
    long nDeviceId = 0;
    // The id itself is not used. Without a document or a driver the search gives FALSE, so the
    // button is greyed then too.
    if (CWnd* pButton = GetDlgItem(IDC_SYMBOL_LIST))
        pButton->EnableWindow(FindFirstDevice(&nDeviceId));
}

void CChannelCfgDlg::OnSelchangeTab(NMHDR*, LRESULT* pResult)
{
    // When this notification arrives the tab control already holds the new selection, so
    // ShowCurrentPage can read it with GetCurSel.
    ShowCurrentPage();
    *pResult = 0;
}

void CChannelCfgDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    // In local-edit mode the driver is not asked for devices and the button keeps its state.
    if (bShow && m_pDoc && m_pDoc->m_bLocalEdit != 1)
        EnableSymbolListButton();
}

void CChannelCfgDlg::OnRButtonDown(UINT nFlags, CPoint point)
{
    CMenu menu;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd && menu.LoadMenu(IDR_CONFIG_POPUP)) {
        CPoint ptScreen = point;
        // The click arrives in client coordinates, but the popup menu needs screen coordinates.
        ClientToScreen(&ptScreen);
        // The main window owns the menu, so the chosen command goes there and not to this pane.
        menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, pMainWnd);
    }
    CDialog::OnRButtonDown(nFlags, point);
}

BOOL CChannelCfgDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // The control's id serves as the help context number, so each control's topic in the help file
    // has to be numbered by that id.
    if (pHelpInfo->iContextType == HELPINFO_WINDOW && pHelpInfo->iCtrlId != 0)
        HtmlHelpA(static_cast<HWND>(pHelpInfo->hItemHandle), AfxGetApp()->m_pszHelpFilePath, HH_HELP_CONTEXT,
                  static_cast<DWORD_PTR>(pHelpInfo->iCtrlId));
    // TRUE even when no topic was opened, so the help request ends here and is not passed on to
    // the parent window.
    return TRUE;
}

LRESULT CChannelCfgDlg::OnUserMessage(WPARAM, LPARAM)
{
    // The high word 0x534B is DC_HASDEFID and the low word is the button id, here 0.
    return 0x534B0000;
}
