/*
 * Keeps a button's bitmap and its window's enabled state in step, changing both together when the
 * state differs from the stored one. LoadBitmaps has to run before SubclassButton, which puts one
 * of the bitmaps on the control at once.
 */
#include "runtime/ImageButton.h"

IMPLEMENT_DYNAMIC(CImageButton, CButton)

CImageButton::CImageButton() : m_bEnabled(0)
{
}

CImageButton::~CImageButton()
{
    m_bmpEnabled.DeleteObject();
    m_bmpDisabled.DeleteObject();
}

void CImageButton::LoadBitmaps(UINT nIDEnabled, UINT nIDDisabled)
{
    // LoadBitmap and Attach need an empty object, so the bitmaps of an earlier call go first.
    m_bmpEnabled.DeleteObject();
    m_bmpDisabled.DeleteObject();
    m_bmpEnabled.LoadBitmap(nIDEnabled);
    m_bmpDisabled.Attach(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDDisabled), IMAGE_BITMAP, 0, 0,
                                      LR_LOADTRANSPARENT));
    m_bEnabled = 1;
}

BOOL CImageButton::SubclassButton(UINT nID, CWnd* pParent)
{
    if (!SubclassDlgItem(nID, pParent))
        return FALSE;
    // The dialog template may have the control disabled, so the window decides here, not the 1
    // that LoadBitmaps left.
    m_bEnabled = IsWindowEnabled() ? 1 : 0;
    ShowStateBitmap();
    return TRUE;
}

BOOL CImageButton::EnableButton(BOOL bEnable)
{
    const BOOL bPrevious = m_bEnabled;
    // A nonzero BOOL becomes 1, so that 2 against a stored 1 is no change.
    const BYTE bNew = bEnable ? 1 : 0;
    if (bNew != m_bEnabled) {
        m_bEnabled = bNew;
        ShowStateBitmap();
        EnableWindow(bNew);
    }
    return bPrevious;
}

void CImageButton::ShowStateBitmap()
{
    SetBitmap(m_bEnabled ? m_bmpEnabled : m_bmpDisabled);
}
