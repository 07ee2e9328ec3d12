// CDataBlockCfgDlg: the configuration pane of one data block, a modeless
// child dialog. The form view shows one for the selected data block; the
// add, modify and copy dialog and the templates dialog embed one of their
// own. The host stores the document before it creates the window, writes
// the value members and the lists below, then calls UpdateData(FALSE).
//
// Every changed field is written to the driver at once, one property per
// call on the pane's data block (m_object: the block the view filled the
// pane for, or the document's current data block), and the pane reloads the
// block afterwards; while the document's m_bLocalEdit is 1 the pane sends nothing
// and keeps the values in its members. The memory areas and data types
// follow the current channel and device (see DataBlockAreas.h).
#pragma once
#include <utility>
#include <vector>
#include "Afx.h"
#include "model/Dictionary.h"
#include "model/DataObj.h"
#include "model/DataBlockCatalog.h"
#include "device/PaneServices.h"
#include "resource.h"

class CDataBlockObj;
class CUserInterfaceDoc;
struct DataBlockParam;

class CDataBlockCfgDlg : public CDialog
{
public:
    enum { IDD = IDD_DATABLOCK_CFG };
    enum { PROP_COUNT = DATABLOCK_PROP_COUNT };

    explicit CDataBlockCfgDlg(CWnd* pParent = nullptr);

    // The copies between the pane and a block, over the property rows
    // (DataBlockProperties.h): the block as it stands, every value member
    // and the lists following its memory area; what the add/modify dialog's
    // OK takes into the block ("Disabled" as the empty text; a data type,
    // area or byte order the lists lack keeps the block's); what the
    // templates dialog takes from the template and gives back to it as it
    // is (the area, the data type and "Optimized" are the dialog's own).
    void FillValues(const CDataBlockObj& block);
    void SaveInto(CDataBlockObj& block);
    void LoadTemplate(const CDataBlockObj& tmpl);
    void SaveTemplate(CDataBlockObj& tmpl) const;

    // Reloads the current block and shows its texts, flags, data type,
    // write mode and memory area; the lists and the other members stay.
    void RefreshFromObject();
    // The "Allow unsolicited" box: checked by the block, enabled when the
    // device reads unsolicited; a checked box disables the secondary rate,
    // the phase and the access time.
    void SetUnsolicited(BOOL bOn);
    // "Optimized" for a data block on MPI/CIF or TCP/IP; cleared elsewhere.
    void SetOptimized(BOOL bOn);
    // Log Reads (bit 0) and Log Writes (bit 1).
    void SetLog2File(int nMask);
    int GetOptionFlags() const { return m_nLog2File; }

    // The memory-area list for the current channel and device, the Transfer
    // DB or byte-order field, and the data-type list for the block's area;
    // m_nMemArea holds the block's list position and m_nDataType its type
    // code when it is called. The data type and "Optimized" follow the area
    // of the current block, or the area given (the templates dialog's own).
    // The data type is sent only when the area forced another one.
    void FillMemAreaCombo();
    void FillMemAreaCombo(int nAreaCode);
    // The data-type list for an area, the forced type and "Optimized"; sends
    // the data type and answers the server's result (0 when nothing was sent).
    HRESULT FillDataTypeCombo(int nAreaCode);
    // The row of the memory-area list for an area code; -1 when it has none.
    int MemAreaCodeToIndex(int nCode);
    // The area code of the row m_nMemArea; -1 when there is none.
    int MemAreaIndexToCode();
    // The list position of a type code; -1 when it has none.
    int DataTypeCodeToIndex(int nCode);
    // The type code of the data-type row m_nDataType; -1 when there is none.
    int GetDataTypeCode();
    // Sends the type code of the selected data type; the server's result, 0
    // when nothing was sent.
    HRESULT WriteDataType();
    // The current device's data blocks, an empty row first, the named one selected.
    void FillReadBackCombo(CString strBlockName);

    CString m_strName;
    CString m_strDescription;
    int m_bEnable;
    int m_nMemArea;          // the area code, then its row in the list
    CString m_strStartAddress;
    CString m_strEndAddress;
    CString m_strLength;
    int m_nDataType;         // the type code, then its row in the list
    CString m_strTransferDB;
    int m_bUnsolicited;
    int m_bOptimized;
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
    int m_bLogReads;
    int m_bLogWrites;
    int m_nReadBackBlock;
    CString m_strReadBackBlock;  // the read-back block's name as last filled or accepted
    int m_nLog2File;
    CUserInterfaceDoc* m_pDoc;
    // The data block the pane writes to and renames.
    PaneObject m_object;
    // The channel read of a fill.
    CChannelRead m_channelRead;

    // Property names and their VARTYPEs, in the data-block object's slot order.
    CDataObj m_props[PROP_COUNT];

    CEdit m_editName;
    CEdit m_editDescription;
    CButton m_checkEnable;
    CComboBox m_comboMemArea;
    CEdit m_editStartAddress;
    CEdit m_editEndAddress;
    CEdit m_editLength;
    CComboBox m_comboDataType;
    CStatic m_staticTransferDB;
    CEdit m_editTransferDB;
    CButton m_checkUnsolicited;
    CButton m_checkOptimized;
    CComboBox m_comboByteOrder;
    CEdit m_editPrimaryRate;
    CEdit m_editSecondaryRate;
    CEdit m_editPhase;
    CEdit m_editAccessTime;
    CEdit m_editDeadband;
    CComboBox m_comboBlockWriteMode;
    CButton m_checkDisableOutputs;
    CButton m_checkLatchData;
    CButton m_checkDisableCommAlarms;
    CButton m_checkLogReads;
    CButton m_checkLogWrites;
    CButton m_btnMonitor;
    CComboBox m_comboReadBackBlock;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and Esc never close the pane; Esc is the Cancel of a dialog that
    // embeds it.
    void OnOK() override;
    void OnCancel() override;
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);

    void BuildPropNames();
    void SetPropName(CString strName, int nSlot, VARTYPE vt);

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKillFocusName();
    afx_msg void OnKillFocusDescription();
    afx_msg void OnKillFocusStartAddress();
    afx_msg void OnKillFocusLength();
    afx_msg void OnKillFocusTransferDB();
    afx_msg void OnKillFocusPrimaryRate();
    afx_msg void OnKillFocusAccessTime();
    afx_msg void OnKillFocusSecondaryRate();
    afx_msg void OnKillFocusPhase();
    afx_msg void OnKillFocusDeadband();
    afx_msg void OnClickedEnable();
    afx_msg void OnClickedLatchData();
    afx_msg void OnClickedDisableOutputs();
    afx_msg void OnClickedDisableCommAlarms();
    afx_msg void OnClickedLogReads();
    afx_msg void OnClickedLogWrites();
    afx_msg void OnClickedUnsolicited();
    afx_msg void OnClickedMonitor();
    afx_msg void OnSelChangeBlockWriteMode();
    afx_msg void OnSelChangeMemArea();
    afx_msg void OnSelChangeDataType();
    afx_msg void OnSelChangeByteOrder();
    afx_msg void OnSelChangeReadBackBlock();
    DECLARE_MESSAGE_MAP()

private:
    // TRUE while a field is written, or while the pane hides or disables
    // fields itself (filling it for another block): a field that loses the
    // focus then was not left by the user, and its text may still be that
    // of the block shown before.
    BOOL m_bWriting;

    // Reloads the current channel; FALSE when it did not come back whole.
    BOOL ReloadChannel();
    // The channel the lists follow (see CChannelRead); needs the document.
    const CChannelObj& Channel() const;
    int Way() const;
    // The conversions of the memory-area set and the data-type table; FALSE,
    // and nothing looked up, when the channel did not reload.
    BOOL LookUpMemArea(int nValue, BOOL bCodeToIndex, int& nResult);
    BOOL LookUpDataType(int nCode, int& nIndex);
    BOOL IsFdlDevice() const;
    // The data block of m_object; none without a document.
    PaneObject Target() const;
    void RestoreFocus(UINT nCtrl);

    // The write protocol of a text field, its member, control, message and
    // report from the slot's row; on a row that shows "Disabled" for the
    // empty text, "d" and "disabled" send an empty text and show "Disabled".
    void WriteTextField(DataBlockSlot slot);
    // The protocol of a check box or list whose int member changed from
    // nOld: sends nValue as the slot's row says, restores on a rejection
    // with the row's report. The control and message are the row's unless
    // given.
    WriteResult WriteIntField(DataBlockSlot slot, int& nMember, int nOld, int nValue, UINT nCtrl = 0,
                              LPCSTR pszAllocMessage = nullptr);
    void WriteFlag(DataBlockSlot slot);
    void WriteLogBit(UINT nCtrl, int& nMember, int nBit, LPCSTR pszAllocMessage);
    // The values of the rows that a copy takes as they are.
    template <class Takes>
    void TakeValues(const CDataBlockObj& block, Takes takes);
    void TakeValue(const DataBlockParam& param, const CDataBlockObj& block);
    void StoreValue(const DataBlockParam& param, CDataBlockObj& block, BOOL bShownAsEmpty) const;
    // The properties the reload shows, into their members.
    void RefreshValues(const CDataBlockObj& block);
    // The end address of the block as the driver worked it out, after the
    // pane changed what it follows; only where the pane writes to the driver.
    void ReloadEndAddress();
    // Transfer DB or byte order, and "Allow unsolicited", for the way and the area.
    void ShowAreaFields(int nWay);
    // The data-type list for an area, the forced type and "Optimized",
    // without sending anything; FALSE when the pane has no window or document.
    BOOL BuildDataTypeList(int nAreaCode);
    void EnableUnsolicitedRates();

    // The rows each list was last filled with: a fill for another block of
    // the same kind finds them there and leaves the list alone.
    std::vector<std::pair<CString, DWORD_PTR>> m_memAreaRows;
    const DctRow* m_pDataTypeRows = nullptr;
    std::vector<CString> m_readBackRows;
};
