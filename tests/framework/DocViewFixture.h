// A running test application: the template has made the document, the
// frame (the main window) and the form view, as the program's start-up
// does; at the end the document closes with its frame.
#pragma once
#include "TestDocView.h"
#include <gtest/gtest.h>

class DocViewTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the document and its frame, as the end of the program does,
    // and takes the quit that the main window's end posts.
    void CloseDocument();
    // The idle time's first pass: bars and panes bring themselves up to date.
    void Idle();
    // The frame's client rectangle, and where a child window lies in it.
    CRect ClientRect() const;
    CRect RectInFrame(const CWnd& wnd) const;

    CTestApp m_app;
    CTestFrame* m_pFrame = nullptr;
    CTestDoc* m_pDoc = nullptr;
    CTestView* m_pView = nullptr;
};
