// CTemplatesDlg: the modal dialog in which the user edits the document's
// templates, the default values of new channels, devices and data blocks,
// and keeps them in the registry of the server machine. The caller sets
// m_pDoc before DoModal.
//
// The dialog embeds the channel, device and data-block panes, one per tab,
// filled from the template objects when it opens. While it stands the
// document's local-edit flag is 1, so that the panes keep every edit in
// their members and call nothing on the server. OK copies the panes into
// the template objects and writes these to the store; Cancel leaves both
// as they were.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;
class CChannelCfgDlg;
class CDeviceCfgDlg;
class CDataBlockCfgDlg;
class CRegistry;

class CTemplatesDlg : public CDialog
{
public:
    enum { IDD = IDD_TEMPLATES };

    explicit CTemplatesDlg(CWnd* pParent = nullptr);
    // Deletes the panes that are still there.
    ~CTemplatesDlg() override;

    // The dialog; the document's local-edit flag is 0 once it is gone, not
    // before: a pane's field that has the focus loses it only as the panes
    // go, and keeps its edit then too, whichever way the dialog closes.
    INT_PTR DoModal() override;

    CButton m_btnOK;
    CButton m_btnCancel;
    CTabCtrl m_tabCtrl;
    CUserInterfaceDoc* m_pDoc;
    CChannelCfgDlg* m_pChannelForm;
    CDeviceCfgDlg* m_pDeviceForm;
    CDataBlockCfgDlg* m_pDataBlockForm;
    CImageList m_imageList;
    int m_nChannelImage;
    int m_nDeviceImage;
    int m_nDataBlockImage;
    CRegistry* m_pRegistry;

    void DeleteForms();
    // Without a document or a pane there is nothing to carry.
    void LoadChannelTemplate();
    void LoadDeviceTemplate();
    void LoadDataBlockTemplate();
    // Each copies its pane into its template object, then writes the
    // object to the store, showing its own failures.
    void SaveChannelTemplate();
    void SaveDeviceTemplate();
    void SaveDataBlockTemplate();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The tab icons in the image list; FALSE when not all three are in it.
    BOOL CreateTabImages();
    void PlaceControls(int nPaneWidth, int nPaneHeight);
    void ShowForm(int nTab);
    // The registry half of a saver: the key below the driver's key on the
    // server machine, and the writer of the object's values.
    template <class TObj>
    void WriteTemplate(LPCSTR lpszSubKey, void (*pfnWrite)(CRegistry&, const TObj&), const TObj& obj);

    // The data type (-1: none of the list's) and "Optimized" that the
    // data-block pane showed once loaded.
    int m_nShownDataType;
    int m_bShownOptimized;
};
