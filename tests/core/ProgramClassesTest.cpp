// The program's classes hang together: the document template joins the
// document, the main frame and the form view; the document builds its
// property objects without a server; every pane, dialog and setup page gets
// its window from the program's own template.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include "channel/ChannelCfgDlg.h"
#include "model/ChannelObj.h"
#include "runtime/ChannelStatsDlg.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "runtime/DataBlockStatsDlg.h"
#include "device/DeviceCfgDlg.h"
#include "device/DeviceRASConnectionDlg.h"
#include "model/DeviceObj.h"
#include "setup/DebugLoginDlg.h"
#include "runtime/DeviceStatsDlg.h"
#include "objects/GenericAddDlg.h"
#include "runtime/MonitorDlg.h"
#include "shell/MainFrm.h"
#include "ModalDialogScript.h"
#include "RegistrySandbox.h"
#include "setup/PropertyPageAdvanced.h"
#include "setup/PropertyPageBrowser.h"
#include "setup/PropertyPageDebug.h"
#include "setup/PropertyPageOPC.h"
#include "setup/PropertyPagePath.h"
#include "runtime/SymbolDlg.h"
#include "runtime/SystemDlg.h"
#include "runtime/SystemStatsDlg.h"
#include "objects/TemplatesDlg.h"
#include "core/UserInterfaceDoc.h"
#include "shell/UserInterfaceView.h"
#include "shell/ProgramDoc.h"
#include "resource.h"

// Checks how the program's main classes are joined and that its dialog classes fit their resource
// templates. One test looks at a bare document; the others share a fixture that opens document,
// frame and view through a document template and closes them afterwards. A table of window classes
// feeds the parameterised test, which makes each dialog through the row's factory, creates its
// window on the view and compares style, parent and caption. Opening the document brings up the
// connection dialog, so the answer to it must be scripted first.
TEST(ProgramDocument, TheCurrentObjectsReachTheServerThroughTheDocumentAndTheTemplatesThroughNone)
{
    CUserInterfaceDoc doc;
    EXPECT_EQ(doc.m_pDriver, nullptr);
    ASSERT_TRUE(doc.m_pCurChannel && doc.m_pCurDevice && doc.m_pCurDataBlock);
    EXPECT_EQ(doc.m_pCurChannel->m_pHost, &doc);
    EXPECT_EQ(doc.m_pCurDevice->m_pHost, &doc);
    EXPECT_EQ(doc.m_pCurDataBlock->m_pHost, &doc);
    ASSERT_TRUE(doc.m_pChannelTemplate && doc.m_pDeviceTemplate && doc.m_pDataBlockTemplate);
    EXPECT_EQ(doc.m_pChannelTemplate->m_pHost, nullptr);
    EXPECT_EQ(doc.m_pDeviceTemplate->m_pHost, nullptr);
    EXPECT_EQ(doc.m_pDataBlockTemplate->m_pHost, nullptr);
    EXPECT_NE(static_cast<void*>(doc.m_pChannelTemplate), static_cast<void*>(doc.m_pCurChannel));
    EXPECT_TRUE(doc.m_bConfigMode);
    EXPECT_EQ(doc.m_nLastChangeCount, -1);
}

namespace {

// The document, frame and view as the program's document template makes
// them, kept hidden; closing the document takes its frame along.
class ProgramClassesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Made with new because the application takes the template over in AddDocTemplate and
        // deletes it at its own end.
        CSingleDocTemplate* pTemplate = new CSingleDocTemplate(
            IDR_MAINFRAME, RUNTIME_CLASS(CProgramDoc), RUNTIME_CLASS(CMainFrame),
            RUNTIME_CLASS(CUserInterfaceView));
        m_app.AddDocTemplate(pTemplate);
        // The connection dialog, left without a server; the settings of the
        // server machine are then read from the sandbox.
        ModalDialogScript dialogs;
        // Must come before OpenDocumentFile, which would otherwise stop at the modal dialog
        // waiting for a user.
        dialogs.OnOpen(IDD_OLE_SERVER, IDOK);
        // A null path asks for a new, empty document, and FALSE keeps the frame hidden.
        m_pDoc = pTemplate->OpenDocumentFile(nullptr, FALSE);
        ASSERT_NE(m_pDoc, nullptr);
        POSITION position = m_pDoc->GetFirstViewPosition();
        m_pView = static_cast<CUserInterfaceView*>(m_pDoc->GetNextView(position));
        ASSERT_NE(m_pView, nullptr);
    }

    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when there may be no document to
        // close.
        if (m_pDoc)
            m_pDoc->OnCloseDocument();
        MSG msg;
        // Closing the main frame can leave a WM_QUIT in the thread's queue, and it would end the
        // message loop of the next test at once. The filter takes out this message and leaves
        // others waiting.
        while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    // Declared ahead of the application, so it is in place before the application is built and is
    // removed only after it has gone.
    RegistrySandbox m_registry;
    CWinApp m_app;
    CDocument* m_pDoc = nullptr;
    CUserInterfaceView* m_pView = nullptr;
};

// The kinds differ in window style: a pane is a child without a caption, a modal dialog a popup
// with one, and a page a child with one.
enum class Kind { Pane, Modal, Page };

struct WindowClass {
    const char* name;
    UINT nIDTemplate;
    Kind kind;
    const char* caption;
    std::function<CDialog*(CWnd* pParent)> make;
};

// Wraps the constructor so that unrelated dialog classes fit into one table. The caller owns the
// object returned.
template <class T>
std::function<CDialog*(CWnd*)> Make()
{
    return [](CWnd* pParent) { return new T(pParent); };
}

// Pages are made as the framework makes a dynamically creatable class.
std::function<CDialog*(CWnd*)> MakePage(const CRuntimeClass* pClass)
{
    // CreateObject uses the default constructor, so the parent is ignored here and comes in only
    // when the window is created.
    return [pClass](CWnd*) { return static_cast<CDialog*>(pClass->CreateObject()); };
}

// The ids are written as numbers, so a changed constant in resource.h fails the test instead of
// changing both sides together. Captions are compared as stored: "Logging && Debug" keeps its
// doubled ampersand, which Windows draws as a single one.
const WindowClass kWindowClasses[] = {
    { "CSystemDlg", 2700, Kind::Pane, "", Make<CSystemDlg>() },
    { "CSystemStatsDlg", 2800, Kind::Pane, "", Make<CSystemStatsDlg>() },
    { "CChannelCfgDlg", 3000, Kind::Pane, "", Make<CChannelCfgDlg>() },
    { "CChannelStatsDlg", 4001, Kind::Pane, "", Make<CChannelStatsDlg>() },
    { "CDeviceCfgDlg", 5000, Kind::Pane, "", Make<CDeviceCfgDlg>() },
    { "CDeviceStatsDlg", 6000, Kind::Pane, "", Make<CDeviceStatsDlg>() },
    { "CDataBlockCfgDlg", 7000, Kind::Pane, "", Make<CDataBlockCfgDlg>() },
    { "CDataBlockStatsDlg", 8000, Kind::Pane, "", Make<CDataBlockStatsDlg>() },
    { "CGenericAddDlg", 2900, Kind::Modal, "", Make<CGenericAddDlg>() },
    { "CTemplatesDlg", 157, Kind::Modal, "Templates", Make<CTemplatesDlg>() },
    { "CSymbolDlg", 199, Kind::Modal, "Symbol Dialog", Make<CSymbolDlg>() },
    { "CMonitorDlg", 8304, Kind::Modal, "Data Monitor", Make<CMonitorDlg>() },
    { "CDeviceRASConnectionDlg", 8305, Kind::Modal, "eWON RAS Connection", Make<CDeviceRASConnectionDlg>() },
    { "CDebugLoginDlg", 254, Kind::Modal, "Log in", Make<CDebugLoginDlg>() },
    { "CPropertyPageBrowser", 106, Kind::Page, "Display Setup", MakePage(RUNTIME_CLASS(CPropertyPageBrowser)) },
    { "CPropertyPagePath", 8300, Kind::Page, "Default Path", MakePage(RUNTIME_CLASS(CPropertyPagePath)) },
    { "CPropertyPageAdvanced", 8002, Kind::Page, "Advanced", MakePage(RUNTIME_CLASS(CPropertyPageAdvanced)) },
    { "CPropertyPageOPC", 183, Kind::Page, "OPC", MakePage(RUNTIME_CLASS(CPropertyPageOPC)) },
    { "CPropertyPageDebug", 253, Kind::Page, "Logging && Debug", MakePage(RUNTIME_CLASS(CPropertyPageDebug)) },
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// WindowClass; without it a failure would print the row's raw bytes.
void PrintTo(const WindowClass& wc, std::ostream* os)
{
    *os << wc.name;
}

// Each row is a test of its own and so gets a fresh application, document and view.
class ProgramWindowTest : public ProgramClassesTest, public testing::WithParamInterface<WindowClass> {
};

// Gives the last part of the test's name, for example CSystemDlg. GoogleTest requires these names
// to be unique and free of spaces and punctuation.
std::string WindowClassName(const testing::TestParamInfo<WindowClass>& info)
{
    return info.param.name;
}

}

TEST_F(ProgramClassesTest, TheTemplateJoinsTheDocumentTheMainFrameAndTheFormView)
{
    // IsKindOf accepts derived classes, so the CProgramDoc made by the template passes as a
    // CUserInterfaceDoc.
    EXPECT_TRUE(m_pDoc->IsKindOf(RUNTIME_CLASS(CUserInterfaceDoc)));
    EXPECT_TRUE(m_pView->IsKindOf(RUNTIME_CLASS(CUserInterfaceView)));
    EXPECT_EQ(m_pView->GetDocument(), m_pDoc);
    CFrameWnd* pFrame = m_pView->GetParentFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CMainFrame)));
    EXPECT_EQ(pFrame->GetActiveDocument(), m_pDoc);
    EXPECT_FALSE(pFrame->IsWindowVisible());
}

TEST_P(ProgramWindowTest, ItsWindowComesHiddenFromTheProgramsTemplate)
{
    const WindowClass& wc = GetParam();
    std::unique_ptr<CDialog> pDlg(wc.make(m_pView));
    ASSERT_NE(pDlg, nullptr);
    ASSERT_EQ(pDlg->GetTemplateId(), wc.nIDTemplate);
    // Modal dialogs are created modeless too, so the test can look at the window without waiting
    // for it to close.
    ASSERT_TRUE(pDlg->Create(wc.nIDTemplate, m_pView));
    EXPECT_FALSE(pDlg->IsWindowVisible());
    LONG style = GetWindowLongA(pDlg->m_hWnd, GWL_STYLE);
    if (wc.kind == Kind::Modal) {
        EXPECT_EQ(style & (WS_POPUP | WS_CAPTION), WS_POPUP | WS_CAPTION);
    } else {
        EXPECT_TRUE(style & WS_CHILD);
        EXPECT_EQ(pDlg->GetParent(), m_pView);
    }
    // WS_CAPTION consists of two bits, border and dialog frame. The whole mask is compared, since
    // a pane with only a border would pass a test for any bit.
    EXPECT_EQ((style & WS_CAPTION) == WS_CAPTION, wc.kind != Kind::Pane) << "panes have no caption";
    CString caption;
    pDlg->GetWindowText(caption);
    EXPECT_STREQ(caption, wc.caption);
    // The window goes before the unique_ptr deletes the object that it belongs to.
    pDlg->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramWindowTest, testing::ValuesIn(kWindowClasses), WindowClassName);
