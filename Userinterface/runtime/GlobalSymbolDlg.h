// CGlobalSymbolDlg: the modal dialog that edits the driver's global symbol
// list. The whole configuration stands in a tree-list, channels, devices
// and data blocks, each global symbol under the block that holds its
// address with the path to it coloured; the devices' own symbols can be
// shown beside them, read-only. "Save && Exit" writes the lists back. The
// opener sets m_pDoc and the driver's device and data-block counts before
// DoModal.
#pragma once
#include "Afx.h"
#include "runtime/SymbolTreeDlg.h"
#include "resource.h"
#include <map>
#include <unordered_map>
#include <vector>

class CGlobalSymbolDlg : public CSymbolTreeDlg
{
public:
    enum { IDD = IDD_SYMBOL };
    // The first word of every row's user data.
    enum Kind {
        ROW_ROOT = 0, ROW_CHANNEL = 1, ROW_DEVICE = 2, ROW_BLOCK = 3, ROW_DEVICE_SYMBOL = 4, ROW_GLOBAL_SYMBOL = 5,
        ROW_UNRESOLVED = 6
    };

    explicit CGlobalSymbolDlg(CWnd* pParent = nullptr);

    // A symbol row of kind nKind under the first row of the block list whose
    // item data is nBlockId; hDevice, when given, limits the search to that
    // device's rows. A global symbol colours the row and its parents; one
    // in no block (0 or -1) goes under the top-level "Unresolved Symbols".
    // Null when no row carries the id.
    HTREEITEM InsertSymbolItem(int nKind, long nBlockId, LPCSTR pszName, LPCSTR pszAddress,
                               HTREEITEM hDevice = nullptr);
    CString GetDataBlockAddressText(long nBlockId);
    int CountGlobalSymbols() const;
    int CountDeviceSymbols(HTREEITEM hDevice) const;
    void LoadGlobalSymbols();
    void LoadDeviceSymbols();
    void RemoveDeviceSymbols();
    // Whether a global symbol other than hExcept has that name.
    BOOL IsSymbolNameUsed(LPCSTR pszName, HTREEITEM hExcept = nullptr) const;

    int m_nDeviceCount;  // what the opener found in the driver
    int m_nBlockCount;
    std::vector<HTREEITEM> m_pChannelItems;
    std::vector<HTREEITEM> m_pDeviceItems;
    // For each device: its "Unresolved Symbols", its "Control Tag Symbols",
    // then its data blocks.
    std::vector<HTREEITEM> m_pBlockItems;
    int m_bShowDeviceSymbols;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A global symbol's address names its device: it is resolved as typed.
    BOOL IsNameTaken(const CString& strName, HTREEITEM hExcept) const override;
    BOOL PlaceSymbol(HTREEITEM hOld, long nBlockId, LPCSTR pszName, LPCSTR pszAddress) override;

    afx_msg void OnAddSymbol();
    afx_msg void OnDeleteSymbol();
    afx_msg void OnEditSymbol();
    afx_msg void OnShowDeviceSymbols();
    DECLARE_MESSAGE_MAP()

private:
    void BuildTree();
    void AddDevice(HTREEITEM hChannel, long nDeviceId, const CString& strName);
    // The first block-list row of item data nData, of one device's rows when
    // hDevice is given.
    HTREEITEM FindBlockRow(long nData, HTREEITEM hDevice) const;
    // A global symbol under the top-level "Unresolved Symbols".
    HTREEITEM InsertUnresolvedGlobal(LPCSTR pszName, LPCSTR pszAddress);
    // Deletes a global symbol row; the rows above it lose the global colour
    // when none of their children keeps it. The root keeps its own.
    void RemoveGlobalRow(HTREEITEM hItem);
    BOOL HasGlobalChild(HTREEITEM hParent) const;
    void ClearGlobalColor(HTREEITEM hItem);
    void AddBlockRow(HTREEITEM hRow, long nData);

    struct DeviceRows
    {
        size_t nFirst;  // its rows in m_pBlockItems
        size_t nEnd;
    };
    std::vector<DeviceRows> m_deviceRows;     // parallel to m_pDeviceItems
    std::vector<long> m_blockData;            // parallel to m_pBlockItems
    std::unordered_map<long, size_t> m_firstBlockRow;  // item data -> first such row
    // The global list was read: only then may it be written back.
    BOOL m_bGlobalListRead;
    // Entries no row shows, written back unchanged after the rows: those of
    // the global list, and those of each device whose list is shown.
    std::vector<CString> m_keptGlobal;
    std::map<long, std::vector<CString>> m_keptDevice;
};
