// CNotRespondingDialog: the framework's dialog for an outgoing call whose
// server has not answered within the message-pending delay (the message
// filter shows it). "Wait" (also Esc and the close box) gives the server
// another delay; "Give Up" ends the call. It runs inside the waiting call:
// while it stands the program's other messages wait, so that no timer of
// the program starts another call on the server that does not answer.
#pragma once
#include "AfxDialog.h"

class CNotRespondingDialog : public CDialog {
public:
    CNotRespondingDialog();

protected:
    // Ends the dialog with IDABORT.
    afx_msg void OnGiveUp();
    DECLARE_MESSAGE_MAP()
};
