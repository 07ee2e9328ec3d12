// COwnChange: a change of the tree that a command of the program makes while
// it lives. When the server's count of changes stood where the server watch
// last saw it, the count after the change is taken as seen: the watch
// rebuilds the tree only for the changes of other clients, and what the
// command left (a new object selected with its pane, the branches the user
// opened) stays.
#pragma once
#include "Afx.h"

class CUserInterfaceDoc;

class COwnChange {
public:
    // bRebuilds: the command ends by rebuilding the tree from the server, so
    // the count before it does not matter and is not read; once the tree is
    // rebuilt (TreeRebuilt), the count after the change is taken as seen.
    explicit COwnChange(CUserInterfaceDoc& doc, BOOL bRebuilds = FALSE);
    ~COwnChange();
    COwnChange(const COwnChange&) = delete;
    COwnChange& operator=(const COwnChange&) = delete;

    void TreeRebuilt() { m_bInStep = TRUE; }

private:
    CUserInterfaceDoc& m_doc;
    BOOL m_bInStep;
};
