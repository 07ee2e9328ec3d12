// The file dialog seam as the test helper answers it: the request is
// recorded, and the chosen path comes back the way the dialog gives it.
#include "Afx.h"
#include "FileDialogScript.h"
#include <gtest/gtest.h>

TEST(FileDialogSeam, AnswersTheChosenPathAndFileType)
{
    FileDialogScript script;
    script.Choose("C:\\configs\\plant.kvb", 2);
    script.Cancel();

    char file[MAX_PATH] = "default.kvb";
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof(request);
    request.lpstrFilter = "Configurations (*.kvb)\0*.kvb\0All files (*.*)\0*.*\0";
    request.nFilterIndex = 1;
    request.lpstrFile = file;
    request.nMaxFile = MAX_PATH;
    request.lpstrTitle = "Open";
    request.lpstrDefExt = "kvb";

    ASSERT_TRUE(AfxShowFileDialog(request, TRUE));
    EXPECT_STREQ(file, "C:\\configs\\plant.kvb");
    EXPECT_STREQ(file + request.nFileOffset, "plant.kvb");
    EXPECT_STREQ(file + request.nFileExtension, "kvb");
    EXPECT_EQ(request.nFilterIndex, 2u);
    EXPECT_FALSE(AfxShowFileDialog(request, FALSE));

    ASSERT_EQ(script.Requests().size(), 2u);
    const FileDialogScript::Request& first = script.Requests()[0];
    EXPECT_TRUE(first.bOpen);
    EXPECT_EQ(first.title, "Open");
    EXPECT_EQ(first.filter, "Configurations (*.kvb)|*.kvb|All files (*.*)|*.*");
    EXPECT_EQ(first.initialFile, "default.kvb");
    EXPECT_FALSE(script.Requests()[1].bOpen);
}
