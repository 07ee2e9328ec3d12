// CDataBlockCfgDlg: the configuration pane of one data block, a modeless
// child dialog. The form view shows one for the selected data block; the
// add, modify and copy dialog and the templates dialog embed one of their
// own. The host stores the document before it creates the window, writes
// the value members and the lists below, then calls UpdateData(FALSE).
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CDataBlockCfgDlg : public CDialog
{
public:
    enum { IDD = IDD_DATABLOCK_CFG };

    explicit CDataBlockCfgDlg(CWnd* pParent = nullptr);

    // The row of the memory-area list for an area code; -1 when it has none.
    int MemAreaCodeToIndex(int nCode);
    // The memory-area list for the current channel and device; m_nDataType
    // holds the block's type code when it is called.
    void FillMemAreaCombo();
    // Log Reads (bit 0) and Log Writes (bit 1).
    void SetLog2File(int nMask);
    void SetUnsolicited(BOOL bOn);
    void SetOptimized(BOOL bOn);
    // The current device's data blocks, an empty row first, the named one selected.
    void FillReadBackCombo(CString strBlockName);
    int GetOptionFlags() const { return m_nLog2File; }
    // The area code of the row m_nMemArea; -1 when there is none.
    int MemAreaIndexToCode() { return -1; }
    // The type code of the data-type row m_nDataType; -1 when there is none.
    int GetDataTypeCode() { return -1; }

    CString m_strName;
    CString m_strDescription;
    int m_bEnable;
    int m_nMemArea;          // the area code, then its row in the list
    CString m_strStartAddress;
    CString m_strEndAddress;
    CString m_strLength;
    int m_nDataType;
    CString m_strTransferDB;
    int m_nByteOrder;
    CString m_strPrimaryRate;
    CString m_strSecondaryRate;
    CString m_strPhase;
    CString m_strAccessTime;
    CString m_strDeadband;
    int m_nBlockWriteMode;
    int m_bDisableOutputs;
    int m_bLatchData;
    int m_bDisableCommAlarms;
    int m_bUnsolicited = 0;
    int m_bOptimized = 0;
    int m_nLog2File = 0;
    CString m_strReadBackBlock;
    CUserInterfaceDoc* m_pDoc;
};
