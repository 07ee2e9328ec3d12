/*
 * Sets up driver objects in a fake for pane tests, works a pane's controls as a user would and
 * reads back the results. Channel, Device and Block create objects with their properties, while
 * Sets, ReadsAfterWrite and ObjectsRead search the calls the fake recorded, so a test can check
 * what was written or read and in what order. The control helpers send messages that are handled
 * before they return; the dialog-closing helpers post mouse messages or type keys instead.
 */
#include "PaneFixture.h"
#include <ostream>
#include "tree/ConfigTree.h"
#include "server/DrvError.h"
#include "KeyInput.h"

void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << "," << rc.top << ")-(" << rc.right << "," << rc.bottom << ")";
}

void PrintTo(const Write& write, std::ostream* os)
{
    *os << write.name << " vt=" << write.vt << " \"" << write.value << "\"";
}

void PaneFixture::SetUp()
{
    DocumentFixture::SetUp();
    m_pLog.reset(new CEventLog("KVB"));
    SetDrvErrorLog(m_pLog.get());
}

void PaneFixture::TearDown()
{
    // The tree window exists only if a test called TreeItem. The shared pointer to it is cleared
    // before destroying the host, which destroys its child tree too.
    if (m_tree.m_hWnd)
        SetConfigTree(nullptr);
    m_treeHost.DestroyWindow();
    // Clear the raw pointer before the reset frees the log, or it would dangle.
    SetDrvErrorLog(nullptr);
    m_pLog.reset();
    DocumentFixture::TearDown();
}

long PaneFixture::Channel(int nWay, const Props& props)
{
    long nId = fake.AddChannel();
    // Set ahead of props, so a CommWay entry in props has the last word.
    SetValue(nId, "CommWay", std::to_string(nWay));
    for (const auto& prop : props)
        SetValue(nId, prop.first, prop.second);
    return nId;
}

long PaneFixture::Device(long nChannel, const Props& props)
{
    long nId = fake.AddDevice(nChannel);
    for (const auto& prop : props)
        SetValue(nId, prop.first, prop.second);
    return nId;
}

long PaneFixture::Block(long nDevice, const Props& props)
{
    long nId = fake.AddDataBlock(nDevice);
    for (const auto& prop : props)
        SetValue(nId, prop.first, prop.second);
    return nId;
}

void PaneFixture::SetValue(long nId, const std::string& name, const std::string& value)
{
    // A refused value fails the test but doesn't stop it, so the callers still return their new
    // id.
    EXPECT_EQ(fake.Core().SetProperty(nId, name, PropValue::MakeText(value)), DRV_S_OK) << name << "=" << value;
}

std::string PaneFixture::Value(long nId, const std::string& name)
{
    PropValue value;
    fake.Core().GetProperty(nId, name, value);
    switch (value.kind) {
    case PropValue::Int16:
    case PropValue::Int32:
    case PropValue::Bool:
        // A Bool comes back as a number too, so expect "1" and not "true".
        return std::to_string(value.number);
    default:
        return value.text;
    }
}

Writes PaneFixture::Sets() const
{
    Writes writes;
    // Only the first name and value of a call are kept.
    for (const FakeCall& call : fake.Calls())
        if (call.method == DriverMethod::SetProperty && !call.names.empty() && !call.values.empty())
            writes.push_back({ call.names[0], call.values[0].vt, call.values[0].text });
    return writes;
}

int PaneFixture::ReadsAfterWrite(long nId) const
{
    int nReads = 0;
    bool bWritten = false;
    for (const FakeCall& call : fake.Calls()) {
        // A write to any object starts the count, not just one to nId. Read 5, write 7, read 5,
        // read 6 gives 1 for nId 5.
        bWritten = bWritten || call.method == DriverMethod::SetProperty;
        if (bWritten && call.method == DriverMethod::GetProperty && !call.ids.empty() && call.ids[0] == nId)
            ++nReads;
    }
    return nReads;
}

std::vector<long> PaneFixture::ObjectsRead() const
{
    std::vector<long> objects;
    // Repeats stay in call order: reads of 3, 3 and 5 give {3, 3, 5}.
    for (const FakeCall& call : fake.Calls())
        if (call.method == DriverMethod::GetProperty && !call.ids.empty())
            objects.push_back(call.ids[0]);
    return objects;
}

std::string PaneFixture::DriverText(HRESULT hr)
{
    char szText[260] = {};
    // The size leaves out the last byte, which stays zero and ends the text even when the rest is
    // filled.
    m_pLog->GetMessageText(static_cast<DWORD>(hr), szText, sizeof(szText) - 1);
    return szText;
}

HTREEITEM PaneFixture::TreeItem(const char* pszText)
{
    // Created on first use and kept for later items. The tree is a child window, so it needs the
    // host as its parent.
    if (!m_tree.m_hWnd) {
        m_treeHost.CreateEx(0, AfxRegisterWndClass(0), "Tree", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr);
        m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 200, 200), &m_treeHost, 1);
        SetConfigTree(&m_tree);
    }
    // New items start with images 0 and 1, so TreeImages gives {0, 1} until something changes
    // them.
    return m_tree.InsertItem(pszText, 0, 1);
}

std::string PaneFixture::TreeText(HTREEITEM hItem) const
{
    return m_tree.GetItemText(hItem).GetString();
}

std::pair<int, int> PaneFixture::TreeImages(HTREEITEM hItem) const
{
    int nImage = -1, nSelected = -1;
    m_tree.GetItemImage(hItem, nImage, nSelected);
    return { nImage, nSelected };
}

namespace {

void Notify(CWnd& pane, UINT nCtrl, UINT nCode)
{
    // The control must exist, as its handle goes along with the message. SendMessage returns only
    // after the pane's handler has run.
    pane.SendMessage(WM_COMMAND, MAKEWPARAM(nCtrl, nCode), reinterpret_cast<LPARAM>(pane.GetDlgItem(nCtrl)->m_hWnd));
}

bool IsAddress(CWnd& pane, UINT nCtrl)
{
    char szClass[32] = {};
    GetClassNameA(pane.GetDlgItem(nCtrl)->m_hWnd, szClass, sizeof(szClass));
    return lstrcmpiA(szClass, WC_IPADDRESSA) == 0;
}

} // namespace

void Type(CWnd& pane, UINT nCtrl, const char* pszText)
{
    CWnd* pCtrl = pane.GetDlgItem(nCtrl);
    if (IsAddress(pane, nCtrl)) {
        unsigned a, b, c, d;
        // Anything short of four numbers blanks the field: "10.0.0" matches three and clears it,
        // as does an empty string.
        if (sscanf(pszText, "%u.%u.%u.%u", &a, &b, &c, &d) == 4)
            pCtrl->SendMessage(IPM_SETADDRESS, 0, MAKEIPADDRESS(a, b, c, d));
        else
            pCtrl->SendMessage(IPM_CLEARADDRESS);
    } else {
        pCtrl->SetWindowText(pszText);
    }
    // Setting the text moves no focus, so the notification a pane would get on leaving the field
    // is sent by hand.
    Notify(pane, nCtrl, EN_KILLFOCUS);
}

void Leave(CWnd& pane, UINT nCtrl)
{
    Notify(pane, nCtrl, EN_KILLFOCUS);
}

void Click(CWnd& pane, UINT nCtrl, int nCheck)
{
    // CheckDlgButton changes the state without a BN_CLICKED, so the notification has to follow it.
    pane.CheckDlgButton(nCtrl, nCheck);
    Notify(pane, nCtrl, BN_CLICKED);
}

void Press(CWnd& pane, UINT nCtrl)
{
    Notify(pane, nCtrl, BN_CLICKED);
}

void Choose(CWnd& pane, UINT nCtrl, int nIndex)
{
    // CB_SETCURSEL raises no CBN_SELCHANGE by itself.
    pane.SendDlgItemMessage(nCtrl, CB_SETCURSEL, nIndex);
    Notify(pane, nCtrl, CBN_SELCHANGE);
}

std::string Text(CWnd& pane, UINT nCtrl)
{
    if (IsAddress(pane, nCtrl)) {
        DWORD dwAddress = 0;
        // Asked first, because a blank field would otherwise read as 0.0.0.0.
        if (pane.SendDlgItemMessage(nCtrl, IPM_ISBLANK))
            return "";
        pane.SendDlgItemMessage(nCtrl, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&dwAddress));
        char szText[20];
        sprintf(szText, "%u.%u.%u.%u", static_cast<unsigned>(FIRST_IPADDRESS(dwAddress)),
                static_cast<unsigned>(SECOND_IPADDRESS(dwAddress)), static_cast<unsigned>(THIRD_IPADDRESS(dwAddress)),
                static_cast<unsigned>(FOURTH_IPADDRESS(dwAddress)));
        return szText;
    }
    CString strText;
    pane.GetDlgItemText(nCtrl, strText);
    return strText.GetString();
}

std::string Selected(CWnd& pane, UINT nCtrl)
{
    int nIndex = static_cast<int>(pane.SendDlgItemMessage(nCtrl, CB_GETCURSEL));
    // CB_GETCURSEL gives CB_ERR, which is -1, when no row is selected.
    if (nIndex < 0)
        return "(none)";
    return Rows(pane, nCtrl).at(nIndex);
}

std::vector<std::string> Rows(CWnd& pane, UINT nCtrl)
{
    std::vector<std::string> rows;
    int nCount = static_cast<int>(pane.SendDlgItemMessage(nCtrl, CB_GETCOUNT));
    for (int i = 0; i < nCount; ++i) {
        // The length excludes the terminator, which lands in the string's own closing null. It may
        // also exceed the real length, so c_str() below trims the rest.
        std::string text(static_cast<size_t>(pane.SendDlgItemMessage(nCtrl, CB_GETLBTEXTLEN, i)), '\0');
        pane.SendDlgItemMessage(nCtrl, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        rows.push_back(text.c_str());
    }
    return rows;
}

const char* CloseWayName(CloseWay way)
{
    switch (way) {
    case CloseWay::CANCEL_BUTTON:
        return "its Cancel button";
    case CloseWay::ESCAPE:
        return "Esc";
    case CloseWay::CLOSE_BOX:
        return "the close box";
    default:
        return "Alt+F4";
    }
}

void ClickButton(CWnd& dialog, UINT nButton)
{
    CRect rc;
    dialog.GetDlgItem(nButton)->GetClientRect(&rc);
    HWND hButton = dialog.GetDlgItem(nButton)->m_hWnd;
    // Posted, so the click is handled from the message queue as real input is; the point is in the
    // button's client coordinates.
    PostMessageA(hButton, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    PostMessageA(hButton, WM_LBUTTONUP, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    RunPendingMessages();
}

void CloseDialog(CWnd& dialog, CloseWay way)
{
    switch (way) {
    case CloseWay::CANCEL_BUTTON:
        ClickButton(dialog, IDCANCEL);
        break;
    case CloseWay::ESCAPE:
        TypeKey(VK_ESCAPE);
        break;
    case CloseWay::CLOSE_BOX:
        dialog.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        RunPendingMessages();
        break;
    case CloseWay::ALT_F4:
        TypeAltKey(VK_F4);
        break;
    }
}

void TypeThenClose(CDialog& dialog, HWND hField, const char* pszText, CloseWay way)
{
    // Without the focus the keys would go to another window, so a failure here leaves the function
    // at once.
    ASSERT_TRUE(GiveFocus(hField));
    // Selects all the text, so typing replaces it.
    SendMessageA(hField, EM_SETSEL, 0, -1);
    TypeText(pszText);
    ASSERT_TRUE(HasFocus(hField));
    CloseDialog(dialog, way);
    // ContinueModal turns false once the dialog has ended its modal loop.
    EXPECT_FALSE(dialog.ContinueModal());
}

bool Shown(CWnd& pane, UINT nCtrl)
{
    // Tests the control's own style bit, since IsWindowVisible would also report false whenever a
    // parent is hidden.
    return (pane.GetDlgItem(nCtrl)->GetStyle() & WS_VISIBLE) != 0;
}

bool Enabled(CWnd& pane, UINT nCtrl)
{
    return (pane.GetDlgItem(nCtrl)->GetStyle() & WS_DISABLED) == 0;
}

bool Checked(CWnd& pane, UINT nCtrl)
{
    return pane.IsDlgButtonChecked(nCtrl) == BST_CHECKED;
}

CRect Place(CWnd& pane, UINT nCtrl)
{
    CRect rc;
    pane.GetDlgItem(nCtrl)->GetWindowRect(&rc);
    // Made relative to the pane, so the result doesn't depend on where the pane sits on screen.
    pane.ScreenToClient(&rc);
    return rc;
}
