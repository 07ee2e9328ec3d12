// CDeviceCfgDlg: the configuration pane of one device, a modeless child
// dialog. The form view shows one for the selected device; the add, modify
// and copy dialog and the templates dialog embed one of their own. The
// setter stores one property's value in the pane and brings its controls and
// layout up to date; the host then calls UpdateData(FALSE).
//
// Every changed field is written to the driver at once, one property per
// call on the pane's device (m_object: the device the view filled the pane
// for, or the document's current device), and the pane reloads the device
// afterwards; while the document's m_bLocalEdit is 1 the pane sends nothing
// and keeps the values in its members for its owner. The station, address
// and parameter rows follow the primary communication way of the document's
// current channel (see DeviceLayout.h).
#pragma once
#include "Afx.h"
#include <map>
#include "model/DataObj.h"
#include "model/DeviceCatalog.h"
#include "device/DeviceLayout.h"
#include "device/PaneServices.h"
#include "core/ZPEDialog.h"
#include "resource.h"

class CDeviceObj;
class CUserInterfaceDoc;
struct DeviceLayout;
struct DeviceParam;

class CDeviceCfgDlg : public CZPEDialog
{
public:
    enum { IDD = IDD_DEVICE_CFG };
    enum { PROP_COUNT = DEVICE_PROP_COUNT, SAVED_RECT_COUNT = 28 };

    explicit CDeviceCfgDlg(CWnd* pParent = nullptr);

    // Stores one property's value in the member that shows it on the
    // current channel's way (nothing on a way without one) and brings the
    // controls and layout up to date as that property needs. A text property
    // takes its text, the PLC type its driver code, a flag 0 or 1.
    void SetParam(DeviceSlot slot, const CString& strValue);
    void SetParam(DeviceSlot slot, int nValue);

    // The copies between the pane and a device, over the property rows
    // (DeviceProperties.h): every property the pane shows, from the device
    // as it stands, in slot order, the layout for the way first; what the
    // add/modify dialog's OK takes into the device (a shared edit's property
    // only on the way that shows it; "None" as the empty text; a PLC type the
    // list lacks keeps the device's); what the templates dialog loads from
    // the device template and saves into it.
    void FillValues(const CDeviceObj& device);
    void SaveInto(CDeviceObj& device) const;
    void LoadTemplate(const CDeviceObj& tmpl);
    void SaveTemplate(CDeviceObj& tmpl) const;

    // The layout for the current channel's way, from the template places.
    void ArrangeControls();
    // The backup fields enabled while a backup station (or backup address)
    // is configured.
    void UpdateBackupControls();
    // The TCP/IP rack and slot rows by the selected PLC type.
    void UpdateTsapControls();
    // Reloads the current device and shows its names, stations, timing and
    // redundancy flags (only the empty stations as "None" in local edit).
    void RefreshFromDevice();

    // Values of the fields, read and written by the owners.
    CString m_strName;
    CString m_strDescription;
    int m_bEnabled;
    CString m_strPrimaryStation;
    CString m_strPrimaryIpAddr;
    CString m_strPrimarySrcIpAddr;
    CString m_strParam2;    // rack, local read TSAP
    CString m_strParam3;    // slot, remote read TSAP, parallel services
    CString m_strParam4;    // TCP port, local write TSAP
    CString m_strParam5;    // resource id, remote write TSAP
    int m_nPlcTypeIndex;    // row of KVB_TCP_PLCType_dct
    CString m_strPrimaryTimeout;
    CString m_strPrimaryRetries;
    CString m_strPrimaryDelay;
    CString m_strBackupStation;
    CString m_strBackupIpAddr;
    CString m_strBackupSrcIpAddr;
    CString m_strBackupParam2;
    CString m_strBackupParam3;
    CString m_strBackupParam4;
    CString m_strBackupParam5;
    int m_nBackupPlcTypeIndex;
    CString m_strBackupTimeout;
    CString m_strBackupRetries;
    CString m_strBackupDelay;
    int m_bHSeries;
    int m_bHSeriesAsb;
    int m_bAutoSwitchBack;
    int m_bOptionCheck;     // "ReadUnsolicited" on TCP/IP, "ProfibusFDL" on FMS/CIF
    int m_bReadUnsolicited;
    int m_bProfibusFdl;

    CUserInterfaceDoc* m_pDoc;
    // The device the pane writes to and renames.
    PaneObject m_object;
    // The channel read of a fill.
    CChannelRead m_channelRead;

    // Property names and their VARTYPEs, in the device object's slot order.
    CDataObj m_props[PROP_COUNT];
    // The template places of the layout's controls, in pane client pixels.
    CRect m_rcSaved[SAVED_RECT_COUNT];

    // Controls
    CEdit m_editName;
    CEdit m_editDescription;
    CButton m_checkEnable;
    CEdit m_editPrimaryStation;
    CIPAddressCtrl m_ipPrimaryAddr;
    CIPAddressCtrl m_ipPrimarySrcAddr;
    CEdit m_editParam2;
    CEdit m_editParam3;
    CEdit m_editParam4;
    CEdit m_editParam5;
    CComboBox m_comboPlcType;
    CEdit m_editPrimaryTimeout;
    CEdit m_editPrimaryRetries;
    CEdit m_editPrimaryDelay;
    CEdit m_editBackupStation;
    CIPAddressCtrl m_ipBackupAddr;
    CIPAddressCtrl m_ipBackupSrcAddr;
    CEdit m_editBackupParam2;
    CEdit m_editBackupParam3;
    CEdit m_editBackupParam4;
    CEdit m_editBackupParam5;
    CComboBox m_comboBackupPlcType;
    CEdit m_editBackupTimeout;
    CEdit m_editBackupRetries;
    CEdit m_editBackupDelay;
    CButton m_checkHSeries;
    CButton m_checkHSeriesAsb;
    CButton m_checkAutoSwitchBack;
    CButton m_checkOption;
    CStatic m_staticName;
    CStatic m_staticPlcType;
    CStatic m_staticPrimaryStation;
    CStatic m_staticPrimaryIpAddr;
    CStatic m_staticPrimarySrcIpAddr;
    CStatic m_staticParam2;
    CStatic m_staticParam3;
    CStatic m_staticParam4;
    CStatic m_staticParam5;
    CStatic m_staticBackupPlcType;
    CStatic m_staticBackupStation;
    CStatic m_staticBackupIpAddr;
    CStatic m_staticBackupSrcIpAddr;
    CStatic m_staticBackupParam2;
    CStatic m_staticBackupParam3;
    CStatic m_staticBackupParam4;
    CStatic m_staticBackupParam5;
    CButton m_groupParam1;
    CButton m_groupParam2;
    CButton m_groupBackupParam1;
    CButton m_groupBackupParam2;
    CSpinButtonCtrl m_spinPrimaryRetries;
    CSpinButtonCtrl m_spinBackupRetries;
    CButton m_btnSortBlocks;
    CButton m_btnSymbolList;
    CButton m_btnDataMonitor;
    CButton m_btnConfigRas;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and Esc never close the pane; Esc is the Cancel of a dialog that
    // embeds it.
    void OnOK() override;
    void OnCancel() override;

    void BuildPropNames();
    void SetPropName(CString strName, int nSlot, VARTYPE vt);

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnKillFocusName();
    afx_msg void OnKillFocusDescription();
    afx_msg void OnClickedEnable();
    afx_msg void OnKillFocusPrimaryStation();
    afx_msg void OnKillFocusPrimaryIpAddr();
    afx_msg void OnKillFocusPrimarySrcIpAddr();
    afx_msg void OnSelChangePlcType();
    afx_msg void OnKillFocusParam2();
    afx_msg void OnKillFocusParam3();
    afx_msg void OnKillFocusParam4();
    afx_msg void OnKillFocusParam5();
    afx_msg void OnKillFocusPrimaryTimeout();
    afx_msg void OnKillFocusPrimaryRetries();
    afx_msg void OnKillFocusPrimaryDelay();
    afx_msg void OnKillFocusBackupStation();
    afx_msg void OnKillFocusBackupIpAddr();
    afx_msg void OnKillFocusBackupSrcIpAddr();
    afx_msg void OnKillFocusBackupParam2();
    afx_msg void OnKillFocusBackupParam3();
    afx_msg void OnKillFocusBackupParam4();
    afx_msg void OnKillFocusBackupParam5();
    afx_msg void OnKillFocusBackupTimeout();
    afx_msg void OnKillFocusBackupRetries();
    afx_msg void OnKillFocusBackupDelay();
    afx_msg void OnSetFocusBackupRetries();
    afx_msg void OnSetFocusPrimaryRetries();
    afx_msg void OnClickedSortBlocks();
    afx_msg void OnClickedSymbolList();
    afx_msg void OnClickedDataMonitor();
    afx_msg void OnClickedConfigRas();
    afx_msg void OnClickedHSeries();
    afx_msg void OnClickedHSeriesAsb();
    afx_msg void OnClickedAutoSwitchBack();
    afx_msg void OnClickedReadUnsolicited();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    // TRUE while a field is written, or while the pane shows, hides,
    // enables or disables fields itself (filling it for another device): the
    // focus that this moves makes fields report that they were left, and
    // they have not changed; their text may still be that of the device
    // shown before.
    BOOL m_bWriting;

    // The primary communication way of the current channel, as last loaded.
    int Way() const;
    // Reloads the current channel; FALSE when it did not come back whole.
    BOOL ReloadChannel();
    // The channel the layout follows (see CChannelRead); needs the document.
    const CChannelObj& Channel() const;
    BOOL IsDriverReady() const;
    // The device of m_object; none without a document.
    PaneObject Target() const;

    // The edit's property on the current way, written as its field was left.
    void WriteEdit(UINT nCtrl);
    void WriteTextField(const DeviceParam& param, int nSide);
    // The template-mode check of the name and the retries; FALSE after it refused.
    BOOL CheckLocalValue(const DeviceParam& param, int nSide, CString& strMember, const CString& strOld);
    void WriteStation(BOOL bPrimary);
    int HighestStation();
    BOOL CheckChanged(int CDeviceCfgDlg::*pMember, int& nOld);
    WriteResult WriteNumberField(DeviceSlot slot, int& rValue, int nOld);
    void RestoreFocus(UINT nCtrl);
    void RenameTreeItem();
    BOOL HasRedundancy() const;
    void ApplyHSeriesEnabling();
    void ApplySwitchBackEnabling();
    void ApplyEffect(const DeviceParam& param, int nSide);
    // The properties the reload shows, straight into their members.
    void RefreshValues(const CDeviceObj& device);
    // The value of a side's number member as the device holds it: a PLC
    // type's code for the row of its list.
    int DeviceNumber(const DeviceParam& param, int nSide) const;

    // Layout
    // Keeps the template places of the controls that the layouts move.
    void SaveTemplatePlaces();
    BOOL ReadLayoutInput(DeviceLayoutInput& input);
    void RestoreControlPositions();
    void ApplyControlStates(const DeviceLayout& layout);
    void PlaceNetLinkStation();
    void PlaceTcpIpRows(BOOL bConnType3);
    void PlaceFmsRows();
    void LayoutRackSlotRow(int& y);
    void LayoutConnResourceRow(int& y);

    // Geometry of one layout pass, in pane client pixels.
    struct Columns
    {
        int E, L, LR, BE, BR, BL, BLR;
    };
    Columns m_cols;
    // What the controls were last laid out for: a fill for the same way
    // leaves them where they are.
    DeviceLayoutInput m_laidOutFor;
    BOOL m_bLaidOut = FALSE;
    // The places a layout pass gives the controls, set on the windows at its end.
    std::map<UINT, CRect> m_planned;
    CRect SavedRect(UINT nCtrl) const;
    CRect WindowRect(UINT nCtrl) const;
    CRect CurrentRect(UINT nCtrl) const;
    void Place(UINT nCtrl, const CRect& rc);
    void CommitPlaces();
    CRect PlacePrimaryEdit(UINT nCtrl, int y, int nWidth = -1);
    CRect PlaceBackupEdit(UINT nCtrl, int nTop, int nWidth = -1);
    void PlacePrimaryLabel(UINT nLabel, UINT nEdit);
    void PlaceBackupLabel(UINT nLabel, UINT nPrimaryLabel, BOOL bSpan);
    void SetDigitsOnly(UINT nCtrl, BOOL bDigits);
};
