// CMonitorDlg: the modal data monitor of the document's current device. The
// opener sets m_pDoc before DoModal. The device's data blocks stand in a
// tree-list under the device's row, each watch variable under the block that
// holds its address; a timer shows the connection state, each enabled
// block's last error and the values of the checked variables on screen.
// The watch list goes to and comes from ".dmt" files.
#pragma once
#include "Afx.h"
#include "treelist/TreeListCtrl.h"
#include "resource.h"
#include <vector>

class CUserInterfaceDoc;
class CMarkup;

class CMonitorDlg : public CDialog
{
public:
    enum { IDD = IDD_MONITOR };

    // The first three words of every row's user data.
    struct RowRecord
    {
        DWORD nKind;
        DWORD nValue1;  // block: start address; variable: address word
        DWORD nValue2;  // block: 1 enabled, 0 disabled; variable: type word
    };
    enum RowKind { ROW_DEVICE = 1, ROW_BLOCK = 2, ROW_VARIABLE = 3, ROW_UNRESOLVED = 4 };
    enum { REFRESH_TIMER = 5 };
    // A row's state image: none, or the check box checked.
    enum { STATE_NONE = 0, STATE_CHECKED = 0x2000, STATE_IMAGE_MASK = 0xF000 };

    explicit CMonitorDlg(CWnd* pParent = nullptr);
    // Frees the block array.
    ~CMonitorDlg() override;

    // Inserts a variable as the last child of the block row with that id, or
    // of the "Unresolved adresses" folder for -1; null when there is no such
    // row.
    HTREEITEM AddVariable(LPCSTR pszText, long nBlockId, DWORD dwAddressWord, DWORD dwTypeWord);
    // Deletes every row below the blocks and the folder.
    void RemoveAllVariables();

    // One refresh of the connection state: TRUE while the device is connected.
    BOOL RefreshDeviceState();
    void RefreshDataBlocks();
    void ClearDataBlockRows();
    void ReadVariableValue(HTREEITEM hItem, long nBlockId, long nStart, DWORD dwAddressWord, DWORD dwTypeWord);

    RowRecord* RecordOf(HTREEITEM hItem) const;
    BOOL IsChecked(HTREEITEM hItem) const;

    CUserInterfaceDoc* m_pDoc;
    CString m_strFileName;
    CTreeListCtrl m_tree;
    CImageList m_imageList;
    HTREEITEM m_hRootItem;
    HTREEITEM m_hUnresolvedItem;
    HTREEITEM* m_pBlockItems;
    HTREEITEM m_hHitItem;
    CButton m_btnAddVar;
    CButton m_btnRemoveVar;
    CButton m_btnHelp;
    CMenu m_menuBlock;
    CMenu m_menuVariable;
    CString m_strEditText;
    BOOL m_bTimerStarted;
    CString m_strInitialDir;
    BOOL m_bModified;
    // The device's name: the prefix of the addresses resolved and the device
    // of the watch-list files, whatever the root row shows.
    CString m_strDeviceName;
    // A refresh failed: no tick refreshes anything for the rest of the
    // dialog's life.
    BOOL m_bRefreshStopped;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual void OnHelp();

    afx_msg void OnAddVariable();
    afx_msg void OnRemoveVariable();
    afx_msg void LoadVarTable();
    afx_msg void SaveVarTable();
    afx_msg void SaveVarTableAs();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEditTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCheckToggled(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // Before the list goes (the monitor closes, or a file is loaded): asks
    // whether a changed list is to be saved; FALSE keeps the list.
    BOOL MayLeaveList();
    BOOL InsertBlocks();
    // Stops the refresh for good after a failure: the timer goes and
    // "Stats Error" is shown once.
    void StopRefresh();
    void StartRefreshTimer();
    BOOL ReadStatePair(long nId, const VARIANT& names, HTREEITEM hRow, BOOL* pGood);
    struct ShownVariable
    {
        HTREEITEM hParent;
        HTREEITEM hItem;
    };
    // The variable rows on screen, in the order shown.
    std::vector<ShownVariable> ShownVariables() const;
    void RefreshVariables(const std::vector<ShownVariable>& shown, HTREEITEM hParent, BOOL bRead, long nBlockId,
                          long nStart);
    void SetValueText(HTREEITEM hItem, LPCSTR pszText);
    void DeleteRow(HTREEITEM hItem);

    // The watch-list files.
    BOOL SaveToFile();
    BOOL ChooseFileAndSave();
    // Builds the document of the watch list.
    CString WatchListText() const;
    // The file's text, checked: FALSE, after the reason was shown, when it
    // is no watch list of this device.
    BOOL ReadWatchList(const CString& strPath, CMarkup& xml);
    void AddListedVariables(CMarkup& xml);
    void ShowFileInCaption();
};
