/*
 * Closes the dialog with IDABORT, the one result that COleMessageFilter::MessagePending takes as
 * giving up.
 */
#include "AfxNotResponding.h"
#include "AfxRes.h"

BEGIN_MESSAGE_MAP(CNotRespondingDialog, CDialog)
    ON_COMMAND(IDABORT, OnGiveUp)
END_MESSAGE_MAP()

CNotRespondingDialog::CNotRespondingDialog() : CDialog(AFX_IDD_NOT_RESPONDING)
{
    m_bHoldOtherMessages = TRUE;
}

void CNotRespondingDialog::OnGiveUp()
{
    EndDialog(IDABORT);
}
