// A picture of the not-responding dialog, as a call that has waited its
// delay brings it up.
#include <gtest/gtest.h>
#include <string>
#include "Afx.h"
#include "ModalDialogScript.h"
#include "PictureFolder.h"
#include "WindowPicture.h"

TEST(NotRespondingPictures, Pictures)
{
    const std::string base = PictureFolder();
    ASSERT_FALSE(base.empty());
    ASSERT_TRUE(AfxOleInit());
    ModalDialogScript dialogs;
    dialogs.OnOpen(AFX_IDD_NOT_RESPONDING, IDOK,
                   [&](CDialog& dialog) { SaveWindowPicture(dialog, base + "not_responding.bmp"); });
    AfxOleGetMessageFilter()->MessagePending(nullptr, AfxOleGetMessageFilter()->GetMessagePendingDelay(),
                                             PENDINGTYPE_TOPLEVEL);
}
