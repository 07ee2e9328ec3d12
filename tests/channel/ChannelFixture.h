// The channel pane as the form view shows it: hosted on the document
// fixture's connected document, filled from a channel of the fake server
// and writing to it field by field. The channel has an item in a
// configuration tree of the test's own (images 1 and 2, enabled), and the
// driver's error texts come from the stand-in error library, so that a
// refusal's box shows the text with its range.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "channel/ChannelWayPage.h"
#include "DriverErrors.h"
#include "DocumentFixture.h"
#include "core/EventLog.h"
#include "PaneHost.h"

// The text of KVB_E_TCP_TIMEOUT_RANGE in the stand-in error library.
#define TEXT_TCP_TIMEOUT_RANGE "The TCP/IP timeout must lie between %d and %d ms."

class ChannelPaneTest : public DocumentFixture {
public:
    static void TearDownTestSuite();

protected:
    // The pane is hosted on its own: the view makes none. A table's suite
    // shares one pane across its rows (Share::PerSuite), as the view fills
    // one pane at every selection: each row still gets a channel of its
    // own in the server, the tree item "Channel1" afresh, the pane filled
    // from that channel with its first tab in front and the focus on the
    // host, and its own scripts, calls and timeline.
    explicit ChannelPaneTest(Start start = Start::FrameOnly, Share share = Share::PerTest);
    void SetUp() override;
    void TearDown() override;

    CChannelCfgDlg& Pane() const { return m_parts.host->Pane(); }

    // The pane filled from the server's channel, as the view fills it.
    void Fill();
    // The user types the text into an edit (of the pane or a page) and
    // leaves it with Tab.
    void EditText(CWnd& dialog, UINT nID, const char* pszText);
    // The user picks a row of a combo box.
    void ChooseRow(CWnd& dialog, UINT nID, int nRow);
    // The user clicks a button.
    void Click(CWnd& dialog, UINT nID);

    std::vector<std::string> TabTexts() const;
    // The page on screen, null when none is.
    CChannelWayPage* ShownPage() const;
    int SelectedRow(CWnd& dialog, UINT nID) const;
    CString ItemText(CWnd& dialog, UINT nID) const;
    std::vector<int> TreeImages() const;
    CString TreeText() const;

    // The calls of SetProperty since the test began.
    std::vector<FakeCall> SetCalls() const;

    long channelId = 0;
    HTREEITEM item = nullptr;

private:
    // The windows a suite's rows may share: the configuration tree, the
    // driver's texts and the hosted pane.
    struct Parts {
        CTreeCtrl tree;
        std::unique_ptr<CEventLog> texts;
        std::unique_ptr<PaneHost<CChannelCfgDlg>> host;
        ~Parts();
    };
    static Parts& PartsOf(Share share, std::unique_ptr<Parts>& own);
    static std::unique_ptr<Parts> s_shared;
    const Share m_share;
    std::unique_ptr<Parts> m_own;
    Parts& m_parts;

protected:
    CTreeCtrl& tree;
};

// The driver-error box text of a code that the error library lacks.
std::string UnknownErrorBox(HRESULT hr);
// A text of the error library with its placeholders filled.
std::string Filled(const char* pszFormat, int nFirst, int nSecond);
