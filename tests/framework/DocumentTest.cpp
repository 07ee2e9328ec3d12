// Documents and their template: the start-up's New makes the document, its
// frame and its form view; views follow the document's updates; closing the
// frame asks a modified document to save; New and Open reuse the document.
#include "DocViewFixture.h"
#include "DocViewResources.h"
#include "MessageBoxScript.h"
#include <string>
#include <vector>

// Drives a live document, frame and form view through window messages and direct calls, then
// checks what the test classes counted or logged. The fixture tests begin with New already done,
// so the counts start at one document and one initial update. The number of living documents is a
// static count, which shows whether a close or a refused New really deleted the object. Message
// boxes are answered by a script that has to be set up before the call that raises them, because
// the box opens and closes inside that call.
typedef std::vector<std::string> Texts;

TEST_F(DocViewTest, NewMakesTheDocumentItsFrameAndItsView)
{
    EXPECT_EQ(CTestDoc::s_nLiving, 1);
    EXPECT_EQ(m_pDoc->m_nNewDocument, 1);
    EXPECT_EQ(m_pView->GetDocument(), m_pDoc);
    EXPECT_EQ(m_pView->GetParentFrame(), m_pFrame);
    EXPECT_EQ(m_pView->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(m_pView->m_nInitialUpdates, 1);
    // GetNextView returns the view at the position and moves the position on, so a null position
    // after one call proves that the document has exactly one view.
    POSITION position = m_pDoc->GetFirstViewPosition();
    EXPECT_EQ(m_pDoc->GetNextView(position), m_pView);
    EXPECT_EQ(position, nullptr);

    EXPECT_TRUE(m_pFrame->IsWindowVisible());
    EXPECT_NE(GetMenu(m_pFrame->m_hWnd), nullptr);
    EXPECT_STREQ(m_pDoc->GetTitle(), "Untitled");
    CString caption;
    m_pFrame->GetWindowText(caption);
    // The caption is the document's title, a separator and the template's window title, here
    // "Untitled" and "Test Frame"; a later change of title has to show up here as well.
    EXPECT_STREQ(caption, "Untitled - Test Frame");
    CString name;
    m_pView->GetDlgItemText(IDC_FORM_NAME, name);
    EXPECT_STREQ(name, "form") << "the first update fills the form from the view's members";
}

TEST_F(DocViewTest, TheDocumentStringGivesEachPart)
{
    CDocTemplate* pTemplate = m_pDoc->GetDocTemplate();
    ASSERT_NE(pTemplate, nullptr);
    const struct {
        CDocTemplate::DocStringIndex index;
        const char* text;
    } parts[] = {
        { CDocTemplate::windowTitle, "Test Frame" },
        { CDocTemplate::docName, "" },
        { CDocTemplate::fileNewName, "TestDoc" },
        { CDocTemplate::filterName, "Test Files (*.tst)" },
        { CDocTemplate::filterExt, ".tst" },
        { CDocTemplate::regFileTypeId, "Ostrel.TestDocument" },
        { CDocTemplate::regFileTypeName, "Test Document" },
    };
    for (const auto& part : parts) {
        CString text;
        // The result also tells whether the part has text: docName is empty and must give FALSE,
        // while the other six must give TRUE.
        EXPECT_EQ(pTemplate->GetDocString(text, part.index), *part.text != '\0') << part.index;
        EXPECT_STREQ(text, part.text) << part.index;
    }
}

// This test builds its own application instead of using the fixture, since here the start-up
// itself has to fail.
TEST(DocViewStartUp, ARefusedNewDocumentLeavesNeitherFrameNorDocument)
{
    CTestApp app;
    app.AddTestTemplate();
    CTestDoc::s_bRefuseNew = TRUE;
    CCommandLineInfo cmdInfo;
    EXPECT_FALSE(app.ProcessShellCommand(cmdInfo));
    // The flag is static and outlives this application, so it is put back before anything is
    // checked; left set, it would still be there for the tests that follow.
    CTestDoc::s_bRefuseNew = FALSE;
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(CTestDoc::s_nLiving, 0);
    EXPECT_EQ(FindWindowA(nullptr, "Test Frame"), nullptr);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "no main window ended";
}

TEST_F(DocViewTest, ClosingTheFrameDeletesTheDocumentAndEndsTheProgram)
{
    m_pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(CTestDoc::s_nLiving, 0);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    MSG msg;
    // PM_REMOVE takes the quit message out of the thread's queue, where it could otherwise end the
    // message loop of a later test.
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    // The document was deleted with its frame, so the pointer is cleared rather than left
    // dangling.
    m_pDoc = nullptr;
}

TEST_F(DocViewTest, AModifiedDocumentAsksBeforeItsFrameCloses)
{
    MessageBoxScript boxes;
    m_pDoc->SetModifiedFlag();
    // The handle is copied first because the frame object goes away with its window and could not
    // be asked for it after the second close.
    HWND hFrame = m_pFrame->m_hWnd;

    // Cancel must stop the close completely: window and document both survive, and the document
    // stays modified, so the second close asks again.
    boxes.Answer(IDCANCEL);
    m_pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(boxes.Texts(), Texts{ "Save changes to Untitled?" });
    EXPECT_TRUE(IsWindow(hFrame));
    EXPECT_EQ(CTestDoc::s_nLiving, 1);

    boxes.Answer(IDYES);
    m_pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(hFrame));
    EXPECT_EQ(CTestDoc::s_nLiving, 0);
    EXPECT_EQ(TestLog(), Texts{ "save " });
    m_pDoc = nullptr;
}

TEST_F(DocViewTest, UpdateAllViewsPassesTheHintToEveryViewButTheSender)
{
    // Hints from the first update are dropped, so only the two calls below count. Hint 7 has no
    // sender and arrives; hint 8 names this view as its sender and must skip it, leaving just { 7
    // }.
    m_pView->m_hints.clear();
    m_pDoc->UpdateAllViews(nullptr, 7);
    m_pDoc->UpdateAllViews(m_pView, 8);
    EXPECT_EQ(m_pView->m_hints, std::vector<LPARAM>{ 7 });
}

TEST_F(DocViewTest, APathNameBecomesTheTitleAndEntersTheRecentFileList)
{
    m_app.m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
    m_pDoc->SetPathName("C:\\data\\plant.tst");
    EXPECT_STREQ(m_pDoc->GetPathName(), "C:\\data\\plant.tst");
    EXPECT_STREQ(m_pDoc->GetTitle(), "plant.tst");
    CString caption;
    m_pFrame->GetWindowText(caption);
    EXPECT_STREQ(caption, "plant.tst - Test Frame");
    EXPECT_STREQ((*m_app.m_pRecentFileList)[0], "C:\\data\\plant.tst");

    // An empty name enters nothing; a name may stay out of the list.
    m_pDoc->SetPathName("");
    m_pDoc->SetPathName("C:\\other.tst", FALSE);
    // Index 0 is still the first path and index 1 is empty, so neither of the two calls above
    // added an entry.
    EXPECT_STREQ((*m_app.m_pRecentFileList)[0], "C:\\data\\plant.tst");
    EXPECT_STREQ((*m_app.m_pRecentFileList)[1], "");
}

TEST_F(DocViewTest, NewAndOpenReuseTheDocumentAndKeepItWhenTheSaveIsCancelled)
{
    // The frame holds one document, so New starts the same object afresh: its New count and the
    // view's initial updates go to 2, while the living count stays 1.
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    EXPECT_EQ(m_pFrame->GetActiveDocument(), m_pDoc);
    EXPECT_EQ(m_pDoc->m_nNewDocument, 2);
    EXPECT_EQ(CTestDoc::s_nLiving, 1);
    EXPECT_EQ(m_pView->m_nInitialUpdates, 2);

    EXPECT_EQ(m_app.OpenDocumentFile("C:\\plant.tst"), m_pDoc);
    EXPECT_EQ(m_pDoc->m_opened, Texts{ "C:\\plant.tst" });
    EXPECT_STREQ(m_pDoc->GetPathName(), "C:\\plant.tst");

    MessageBoxScript boxes;
    boxes.Answer(IDCANCEL);
    m_pDoc->SetModifiedFlag();
    // The cancelled save question makes the open return null before the document is touched, so
    // its list of opened files and its path still name plant.tst.
    EXPECT_EQ(m_app.OpenDocumentFile("C:\\other.tst"), nullptr);
    EXPECT_EQ(m_pDoc->m_opened, Texts{ "C:\\plant.tst" });
    EXPECT_STREQ(m_pDoc->GetPathName(), "C:\\plant.tst");
    m_pDoc->SetModifiedFlag(FALSE);
}

TEST_F(DocViewTest, AFormViewScrollsInASmallFrameAndSizesItsFrameToFit)
{
    const CSize total = m_pView->GetTotalSize();
    EXPECT_GT(total.cx, 300);
    EXPECT_GT(total.cy, 150);

    // The whole frame is now 250 wide, less than the form's 300 or more, and its height also has
    // to hold caption, menu and bars, so both scroll bars are needed.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 250, 250, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(m_pView->GetStyle() & WS_HSCROLL);
    EXPECT_TRUE(m_pView->GetStyle() & WS_VSCROLL);
    CWnd* pName = m_pView->GetDlgItem(IDC_FORM_NAME);
    CRect before;
    pName->GetWindowRect(&before);
    m_pView->SendMessage(WM_HSCROLL, SB_LINEDOWN);
    m_pView->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    const CPoint position = m_pView->GetScrollPosition();
    EXPECT_GT(position.x, 0);
    EXPECT_GT(position.y, 0);
    CRect after;
    pName->GetWindowRect(&after);
    // Both rectangles are in screen coordinates and the frame has not moved, so the shift is the
    // scrolling alone: at scroll position (10, 10) a control at (100, 200) would stand at (90,
    // 190).
    EXPECT_EQ(after.TopLeft(), before.TopLeft() - CSize(position.x, position.y)) << "the controls scroll with the form";

    // FALSE lets the frame grow as well as shrink, which it must do here to show the whole form.
    m_pView->ResizeParentToFit(FALSE);
    CRect client;
    m_pView->GetClientRect(&client);
    EXPECT_EQ(client.Size(), total);
    EXPECT_FALSE(m_pView->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(m_pView->GetScrollPosition(), CPoint(0, 0));
}

TEST_F(DocViewTest, TheTemplateServerEntersTheDocumentTypeUnderTheClassesRoot)
{
    // The classes root of this test is a key of its own.
    const char kClasses[] = "Software\\Ostrel\\DocViewTest\\Classes";
    RegDeleteTreeA(HKEY_CURRENT_USER, kClasses);
    HKEY hClasses = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kClasses, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hClasses, nullptr),
              ERROR_SUCCESS);
    // From here on this process sees its own key as HKEY_CLASSES_ROOT, so the registration leaves
    // the real classes alone.
    ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, hClasses), ERROR_SUCCESS);

    const CLSID clsid = { 0x1d7d3052, 0xf448, 0x11cf, { 0x88, 0xd0, 0x00, 0xa0, 0x24, 0xa3, 0x4b, 0x1b } };
    COleTemplateServer server;
    server.ConnectTemplate(clsid, m_pDoc->GetDocTemplate(), FALSE);
    BOOL bRegistered = server.UpdateRegistry(OAT_INPLACE_SERVER);
    // Null restores the system's own root. It comes before the check, so a failed registration
    // does not leave the override in place.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    EXPECT_TRUE(bRegistered);

    auto value = [hClasses](const char* key) {
        char text[MAX_PATH] = {};
        LONG cb = sizeof(text);
        // A missing key gives "(none)" and a key without text gives "", which is how the
        // Insertable check below tells that the key exists.
        return RegQueryValueA(hClasses, key, text, &cb) == ERROR_SUCCESS ? std::string(text) : std::string("(none)");
    };
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    const std::string classKey = "CLSID\\{1D7D3052-F448-11CF-88D0-00A024A34B1B}";
    EXPECT_EQ(value("Ostrel.TestDocument"), "Test Document");
    EXPECT_EQ(value("Ostrel.TestDocument\\CLSID"), "{1D7D3052-F448-11CF-88D0-00A024A34B1B}");
    EXPECT_EQ(value("Ostrel.TestDocument\\Insertable"), "");
    EXPECT_EQ(value(classKey.c_str()), "Test Document");
    EXPECT_EQ(value((classKey + "\\ProgID").c_str()), "Ostrel.TestDocument");
    EXPECT_EQ(value((classKey + "\\LocalServer32").c_str()), "\"" + std::string(exe) + "\"");
    RegCloseKey(hClasses);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Ostrel\\DocViewTest");
}
