// CGenericAddDlg: the modal modify and copy dialog. It embeds the form of
// the document's current kind of object (the channel, device or data-block
// pane, created anew as its child and filled from the current object as it
// stands), sized to the form with "OK" and "Cancel" under it. The caller
// sets m_pDoc and m_nMode before DoModal and relies only on the result
// (IDOK or not).
//
// Modify (mode 1): the device and data-block forms write every change to
// the driver at once, as the panes of the view do; the channel form keeps
// its edits (its creation sets the document's local-edit flag), its way and
// way pages' values too. OK puts the form's values into the current object
// and saves what then differs from the object as it stood (the device's
// whole set of values is never sent again); only a save that sent
// something marks the configuration changed. A save the driver refuses in
// part has shown each refusal: the dialog stays open with the user's edits.
// Copy Device (mode 2): the device form keeps its edits while the dialog is
// open, so the driver's configuration never changes; OK puts the values
// into the current device object and sends nothing.
// Whichever way the dialog closes, the local-edit flag is 0 afterwards, not
// before: a form's field that has the focus loses it only as the dialog's
// window goes, and a form that keeps its edits sends nothing then either.
#pragma once
#include "Afx.h"
#include "resource.h"

class CUserInterfaceDoc;
class CChannelCfgDlg;
class CDeviceCfgDlg;
class CDataBlockCfgDlg;

class CGenericAddDlg : public CDialog
{
public:
    enum { IDD = IDD_GENERIC_ADD };
    enum { MODE_MODIFY = 1, MODE_COPY = 2 };
    enum SaveOutcome { SAVE_REFUSED, SAVE_REFUSED_IN_PART, SAVE_NOTHING, SAVE_SENT };

    explicit CGenericAddDlg(CWnd* pParent = nullptr);
    // Destroys and deletes the form it made.
    ~CGenericAddDlg() override;

    // The dialog; the document's local-edit flag is 0 once it is gone.
    INT_PTR DoModal() override;

    CButton m_btnOK;
    CButton m_btnCancel;
    CUserInterfaceDoc* m_pDoc;
    CChannelCfgDlg* m_pChannelForm;
    CDeviceCfgDlg* m_pDeviceForm;
    CDataBlockCfgDlg* m_pDataBlockForm;
    int m_nMode;    // 1 modify, 2 copy

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    // The form of the current kind, made, filled and shown; null for a kind
    // that has none.
    CDialog* CreateForm(int nKind);
    void CreateChannelForm();
    void CreateDeviceForm();
    void CreateDataBlockForm();
    void PlaceButtons();

    // The form's values into the current object, then its save of what
    // differs: refused, nothing to send (a copy sends nothing), or sent.
    SaveOutcome SaveChannel();
    SaveOutcome SaveDevice();
    SaveOutcome SaveDataBlock();
};
