// CObjectStatsDlg: the statistics pane of one channel, device or data block,
// the document's current object of the pane's kind. Its title names the
// object's tree item; each field shows one row of the pane's table. When the
// driver no longer knows the object, the configuration tree is cleared and
// rebuilt once the refresh is over.
#pragma once
#include <vector>
#include "runtime/StatsPane.h"

// What each kind of object pane has of its own.
struct ObjectStatsKind {
    UINT nIDTemplate;
    int nIDTitle;            // the title static
    LPCSTR pszTitlePrefix;   // the title before the item's text
    UINT_PTR nIDTimer;
    UINT nIDSFailed;         // a failed call: object name and code
    UINT nIDSInvalidHandle;  // the driver knows the object no more: its name
};

class CObjectStatsDlg : public CStatsPane
{
    DECLARE_DYNAMIC(CObjectStatsDlg)
public:
    // Sets every statistic of the current object to 0.
    using CStatsPane::ResetStats;
    // The selection moved while the pane is on show: when the current object
    // is another one than at the show, the pane starts over with it (title,
    // one read now, the timer), as a show does.
    void FollowSelection();

    CString m_strTitle;  // the title; the item's text follows the prefix

protected:
    CObjectStatsDlg(const ObjectStatsKind& kind, CWnd* pParent, const StatRow* pRows, int nRows);

    // The current object of the pane's kind.
    struct StatsObject {
        long nId;
        CString strName;
        HTREEITEM hItem;
    };
    virtual StatsObject CurrentObject() const = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnShowPane() override;
    long StatsObjectId() const override;
    void OnRefreshFailed(HRESULT hr) override;
    void ShowStats() override;

    // Posted when the driver no longer knows the object.
    afx_msg LRESULT OnReloadTree(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CStatic m_title;
    std::vector<CString> m_strFields;  // one per row; rows without a text field leave theirs empty
    const ObjectStatsKind& m_kind;
    long m_nShownId;  // the object of the last show
};
