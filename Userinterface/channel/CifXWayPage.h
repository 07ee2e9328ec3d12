// CCifXWayPage: what the four cifX pages share: the board, the read/write
// timeout and the flag "Driver controls Bus startup", each page with its
// own controls, board list, writers and error codes (CifXFields). A page
// maps its three controls' notifications to OnChangeBoard, OnChangeTimeout
// and OnChangeBusStartup.
#pragma once
#include "channel/ChannelWayPage.h"

// The rows of one cifX page's fields.
struct CifXFields {
    const DctRow* pBoards;
    CChannelWayPage::ValueListField board;   // only the user's choice uses its writer
    CChannelWayPage::NumberField timeout;
    CChannelWayPage::NumberField busStartup;
};

class CCifXWayPage : public CChannelWayPage
{
    DECLARE_DYNAMIC(CCifXWayPage)
public:
    // The board value is the row index; it is only stored, and shows at the
    // next refresh of the controls.
    void SetBoard(int nValue);
    void SetTimeout(int nValue);
    void SetBusStartup(int nValue);

    int m_nBoard = -1;
    int m_nTimeout = 0;
    int m_bBusStartup = 0;

protected:
    CCifXWayPage(UINT nIDTemplate, CChannelCfgDlg* pPane, const CifXFields& fields);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnChangeBoard();
    afx_msg void OnChangeTimeout();
    afx_msg void OnChangeBusStartup();

private:
    const CifXFields& m_fields;
};
