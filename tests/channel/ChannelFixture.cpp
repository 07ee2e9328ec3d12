/*
 * Hosts the channel pane for tests and plays the user's part on it. SetUp builds the tree, error
 * texts and pane where they are still lacking, then gives the test a new channel and tree item and
 * fills the pane from them. These windows live in a Parts object, owned by one test or kept for
 * the suite, and must go before the document fixture beneath them. The helpers drive controls by
 * window messages and read back what the pane, tree and fake server hold.
 */
#include "ChannelFixture.h"
#include "channel/ChannelPaneFill.h"
#include "tree/ConfigTree.h"
#include "server/DrvError.h"
#include "KeyInput.h"

std::unique_ptr<ChannelPaneTest::Parts> ChannelPaneTest::s_shared;

// Makes the parts at first use. With PerSuite later tests find them in s_shared, and their own
// pointer stays null.
ChannelPaneTest::Parts& ChannelPaneTest::PartsOf(Share share, std::unique_ptr<Parts>& own)
{
    std::unique_ptr<Parts>& slot = share == Share::PerSuite ? s_shared : own;
    if (!slot)
        slot = std::make_unique<Parts>();
    return *slot;
}

// The pane goes first, while the tree and error texts it may use still stand. Each global pointer
// is cleared before its object is destroyed, so neither is left dangling.
ChannelPaneTest::Parts::~Parts()
{
    host.reset();
    SetDrvErrorLog(nullptr);
    texts.reset();
    SetConfigTree(nullptr);
    tree.DestroyWindow();
}

// PartsOf fills m_own during initialisation, so m_own must stay declared before m_parts, and
// m_parts before tree, which refers into it.
ChannelPaneTest::ChannelPaneTest(Start start, Share share)
    : DocumentFixture(start, share), m_share(share), m_parts(PartsOf(share, m_own)), tree(m_parts.tree)
{
}

void ChannelPaneTest::SetUp()
{
    DocumentFixture::SetUp();
    // True only for new parts; shared ones keep their window from an earlier row. The base SetUp
    // must have run, as the frame is the tree's parent.
    if (!tree.m_hWnd) {
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 150, 200), &Frame(), 0x7001));
        SetConfigTree(&tree);
        m_parts.texts = std::make_unique<CEventLog>("KVB");
        SetDrvErrorLog(m_parts.texts.get());
    }
    // Each test has a channel of its own, whether the pane is new or an
    // earlier row's.
    channelId = fake.AddChannel();
    CChannelObj& channel = *Doc().m_pCurChannel;
    channel.SetId(channelId);
    tree.DeleteAllItems();
    item = tree.InsertItem("Channel1", 1, 2);
    tree.SetItemData(item, static_cast<DWORD_PTR>(channelId));
    channel.m_hItem = item;

    if (!m_parts.host)
        m_parts.host = std::make_unique<PaneHost<CChannelCfgDlg>>(&Doc());
    // The view's panes write to the driver once the view has made them.
    Doc().m_bLocalEdit = 0;
    Fill();
    m_parts.host->Host().SetForegroundWindow();
    ::SetFocus(m_parts.host->Host().m_hWnd);
    // Cleared last, so that calls made by filling and focusing don't count as the test's own.
    timeline.Clear();
    fake.ClearCalls();
}

void ChannelPaneTest::TearDown()
{
    if (m_share == Share::PerSuite) {
        // The field a row leaves is left now, under the row's own scripts.
        ::SetFocus(nullptr);
    } else {
        // The tree is a child of the frame, so it goes before the base takes that down. From here
        // on m_parts and tree must not be used.
        m_own.reset();
    }
    DocumentFixture::TearDown();
}

void ChannelPaneTest::TearDownTestSuite()
{
    s_shared.reset();
    DocumentFixture::TearDownTestSuite();
}

void ChannelPaneTest::Fill()
{
    CChannelCfgDlg& pane = Pane();
    pane.RefreshFromChannel();
    pane.SetCommWay(Doc().m_pCurChannel->GetCommWay(FALSE), FALSE);
    pane.SetCommWay(Doc().m_pCurChannel->GetCommWay(TRUE), TRUE);
    pane.FillWays(*Doc().m_pCurChannel);
    pane.ResetToFirstTab();
    pane.UpdateData(FALSE);
}

// A failed ASSERT leaves only this helper; the calling test runs on.
void ChannelPaneTest::EditText(CWnd& dialog, UINT nID, const char* pszText)
{
    CWnd* pEdit = dialog.GetDlgItem(nID);
    ASSERT_TRUE(GiveFocus(pEdit->m_hWnd));
    pEdit->SetWindowText(pszText);
    TypeKey(VK_TAB);
}

void ChannelPaneTest::ChooseRow(CWnd& dialog, UINT nID, int nRow)
{
    CWnd* pList = dialog.GetDlgItem(nID);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand as the next step.
    pList->SendMessage(CB_SETCURSEL, nRow);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pList->m_hWnd));
}

void ChannelPaneTest::Click(CWnd& dialog, UINT nID)
{
    dialog.GetDlgItem(nID)->SendMessage(BM_CLICK);
    RunPendingMessages();
}

std::vector<std::string> ChannelPaneTest::TabTexts() const
{
    std::vector<std::string> texts;
    CTabCtrl& tabs = Pane().m_tabWays;
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        char text[64] = {};
        TCITEMA tab = {};
        tab.mask = TCIF_TEXT;
        tab.pszText = text;
        tab.cchTextMax = sizeof(text);
        tabs.SendMessage(TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&tab));
        texts.push_back(text);
    }
    return texts;
}

CChannelWayPage* ChannelPaneTest::ShownPage() const
{
    CChannelWayPage* pShown = nullptr;
    for (auto& pages : Pane().m_pPages) {
        for (CChannelWayPage* pPage : pages) {
            if (pPage && pPage->IsWindowVisible()) {
                // Does not stop the search: with two visible pages the test fails and the last one
                // found is returned.
                EXPECT_EQ(pShown, nullptr) << "two pages on screen";
                pShown = pPage;
            }
        }
    }
    return pShown;
}

int ChannelPaneTest::SelectedRow(CWnd& dialog, UINT nID) const
{
    return static_cast<int>(dialog.SendDlgItemMessage(nID, CB_GETCURSEL));
}

CString ChannelPaneTest::ItemText(CWnd& dialog, UINT nID) const
{
    CString text;
    dialog.GetDlgItemText(nID, text);
    return text;
}

std::vector<int> ChannelPaneTest::TreeImages() const
{
    int nImage = -1;
    int nSelected = -1;
    tree.GetItemImage(item, nImage, nSelected);
    return { nImage, nSelected };
}

CString ChannelPaneTest::TreeText() const
{
    return tree.GetItemText(item);
}

std::vector<FakeCall> ChannelPaneTest::SetCalls() const
{
    std::vector<FakeCall> calls;
    for (const FakeCall& call : fake.Calls()) {
        if (call.method == DriverMethod::SetProperty)
            calls.push_back(call);
    }
    return calls;
}

std::string UnknownErrorBox(HRESULT hr)
{
    // The code is printed as a signed number: E_FAIL (0x80004005) gives "Unknown Error -2147467259
    // !".
    return "Unknown Error " + std::to_string(static_cast<int>(hr)) + " !";
}

// The format may hold at most two placeholders, both for int. TEXT_TCP_TIMEOUT_RANGE with 100 and
// 5000 gives "The TCP/IP timeout must lie between 100 and 5000 ms."
std::string Filled(const char* pszFormat, int nFirst, int nSecond)
{
    char text[256];
    snprintf(text, sizeof(text), pszFormat, nFirst, nSecond);
    return text;
}
