// CImageButton: a push button that shows one bitmap while it is enabled and
// another while it is disabled. The owning dialog loads the bitmaps in its
// constructor, subclasses its button control in OnInitDialog and then
// enables and disables the button only through EnableButton.
#pragma once
#include "Afx.h"

class CImageButton : public CButton
{
    DECLARE_DYNAMIC(CImageButton)
public:
    CImageButton();
    // Releases both bitmaps.
    ~CImageButton() override;

    // The disabled look is loaded with its first pixel's colour turned into
    // the window colour.
    void LoadBitmaps(UINT nIDEnabled, UINT nIDDisabled);
    // Binds the object to the dialog's control and shows the bitmap of the
    // control's current state; FALSE when there is no such control.
    BOOL SubclassButton(UINT nID, CWnd* pParent);
    // Answers the previous state. A change shows the other bitmap and
    // enables or disables the window.
    BOOL EnableButton(BOOL bEnable);

    CBitmap m_bmpEnabled;
    CBitmap m_bmpDisabled;
    BYTE m_bEnabled;

private:
    void ShowStateBitmap();
};
