// The main of the test programs that run the framework: before any test,
// the seams are set so that a message box or dialog that no script of the
// test expects fails the test at once instead of waiting for a user.
#include "AfxDialog.h"
#include "AfxSeams.h"
#include "AfxSheet.h"
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    AfxSeams().messageBox = [](HWND, LPCSTR text, LPCSTR, UINT) {
        ADD_FAILURE() << "message box without a script: \"" << (text ? text : "") << "\"";
        return IDCANCEL;
    };
    AfxSeams().fileDialog = [](OPENFILENAMEA&, BOOL) {
        ADD_FAILURE() << "file dialog without a script";
        return FALSE;
    };
    AfxSeams().modalDialogOpened = [](CDialog& dialog) {
        ADD_FAILURE() << "modal dialog " << dialog.GetTemplateId() << " without a script";
        dialog.EndDialog(IDCANCEL);
    };
    AfxSeams().modalSheetOpened = [](CPropertySheet& sheet) {
        ADD_FAILURE() << "property sheet without a script";
        sheet.EndDialog(IDCANCEL);
    };
    return RUN_ALL_TESTS();
}
