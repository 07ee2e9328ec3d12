// CChannelCfgDlg: the configuration pane of one channel, a modeless child
// dialog. The form view shows one for the selected channel; the add, modify
// and copy dialog and the templates dialog embed one of their own. The host
// stores the document before it creates the window and fills the pane
// through SetCommWay, the setters of the way parameters and the members
// below, then UpdateData(FALSE).
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;

class CChannelCfgDlg : public CDialog
{
public:
    enum { IDD = IDD_CHANNEL_CFG };

    explicit CChannelCfgDlg(CWnd* pParent = nullptr);

    // Selects the way of the code (a KVB_CommWay_dct value) for the primary
    // or the backup set, and shows its pages.
    void SetCommWay(int nCode, BOOL bBackup);
    // The code of the selected primary or backup way; -1 when none is.
    int GetCommWay(BOOL bBackup);
    // The primary set's first page in front.
    void ResetToFirstTab();

    CString m_strDescription;
    CString m_strName;
    int m_bEnabled;
    int m_nRegOffset;       // 0 byte offset, 1 element offset
    int m_dUDAddrSyntax;    // 0 "V1.X", 1 "S7-German", 2 "S7-IEC"
    CUserInterfaceDoc* m_pDoc;
};
