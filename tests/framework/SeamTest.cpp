// The seams as the test helpers answer them: the file dialog's request is
// recorded and the chosen path comes back the way the dialog gives it; the
// keys and the clock read what the test set, and waits pass at once.
#include "Afx.h"
#include "FakeClock.h"
#include "FakeKeyState.h"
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

TEST(KeyAndClockSeams, AnswerWhatTheTestSet)
{
    FakeKeyState keys;
    keys.Press(VK_CONTROL);
    EXPECT_TRUE(AfxGetAsyncKeyState(VK_CONTROL) & 0x8000);
    EXPECT_TRUE(AfxGetKeyState(VK_CONTROL) & 0x8000);
    EXPECT_FALSE(AfxGetAsyncKeyState(VK_SHIFT) & 0x8000);
    keys.Release(VK_CONTROL);
    EXPECT_FALSE(AfxGetKeyState(VK_CONTROL) & 0x8000);

    FakeClock clock(5000);
    EXPECT_EQ(AfxGetTickCount(), 5000u);
    clock.Advance(250);
    EXPECT_EQ(AfxGetTickCount(), 5250u);
    AfxSleep(2000);
    EXPECT_EQ(AfxGetTickCount(), 7250u);
}
