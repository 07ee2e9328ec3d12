// CPropertyPageAdvanced: the "Advanced" page of the setup sheet: driver
// settings that live as values of the driver's key on the local machine,
// read each time the page is shown and written each time it is left. A
// value of the wrong type or out of range is read as its default, and one
// message names all such values of a visit.
#pragma once
#include "Afx.h"
#include "resource.h"

class CPropertyPageAdvanced : public CPropertyPage
{
    DECLARE_DYNCREATE(CPropertyPageAdvanced)
public:
    enum { IDD = IDD_PROPPAGE_ADVANCED };

    CPropertyPageAdvanced();
    ~CPropertyPageAdvanced() override;

    // Opens the driver key and reads its values into the fields.
    BOOL OnSetActive() override;
    // Takes the controls, writes the values and closes the key; the page
    // can always be left.
    BOOL OnKillActive() override;

    // Operations on the open key; each answers the system's error code.
    // A number is a REG_DWORD (a value of another type or size answers
    // ERROR_INVALID_DATA or ERROR_MORE_DATA); a failed read leaves dwValue.
    LONG QueryDwordValue(CString strName, DWORD& dwValue);
    // A REG_SZ of at most 260 bytes (another type answers
    // ERROR_INVALID_DATA); a failed read empties strValue.
    LONG QueryStringValue(CString strName, CString& strValue);
    // The setters show the access-denied message when refused so.
    LONG SetDwordValue(CString strName, DWORD dwValue);
    // REG_SZ of nLength bytes of the text: no terminating NUL is stored.
    LONG SetStringValue(CString strName, const char* pszText, int nLength);
    void ShowRegistryAccessDenied();

    HKEY m_hKey;    // open from the page's activation to its deactivation

    // Numbers kept as decimal text; an empty text is not written.
    CString m_strMaxSize;
    CString m_strGrowIncrement;
    CString m_strOverrunBuffer;
    CString m_strDatablockGapMaxSize;
    CString m_strWriteQueueWarningLevel;
    CString m_strWriteQueueAlarmingLevel;
    CString m_strSignalDll;
    // Choices: the index of the button of the pair (0 first, 1 second).
    int m_nSimulationMode;
    int m_nDriverAutoCreate;
    int m_nDriverAutoStart;
    int m_nShowServerWindow;
    int m_nDatablockAutoSort;
    int m_nRedNodeType;
    int m_nSuppressFloatCheck;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    void ReadValues();
    void WriteValues();
};
