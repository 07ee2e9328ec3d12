// The document on the test kit's fixture, with a configuration tree of its
// own in the main frame, kept by the program's tree maintainer, so that a
// test sees the tree that the document's commands build.
#pragma once
#include <string>
#include <vector>
#include "DocumentFixture.h"
#include "tree/LocalDriverBrowser.h"
#include "ModalSheetScript.h"

class DocumentTest : public DocumentFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The tree cleared and filled from the server, every level read and
    // shown as an expansion reads and shows it: each object has its item;
    // the current objects are the last channel, its last device and that
    // one's last block. The call log starts empty after it.
    void ShowWholeTree();
    // The tree's items from the root down, one line each: the item's text,
    // indented by two blanks a level.
    std::vector<std::string> TreeItems() const;
    // The text and id of the selected item; "" and -1 without one.
    std::string SelectedText() const;
    long SelectedId() const;
    // The object of that kind selected in configuration mode: the kind and
    // the command flags as the tree's selection and the view leave them.
    void Select(int nKind);
    // One tick of the server watch, as its timer gives it.
    void WatchTick();

    // The key of the driver's defaults in the registry of the server machine.
    static const char* DriverDefaultsKey();

    ModalSheetScript sheets;
    CTreeCtrl tree;
    CLocalDriverBrowser* pTreeBrowser = nullptr;

private:
    CBaseDriverBrowser* m_pKitBrowser = nullptr;
};
