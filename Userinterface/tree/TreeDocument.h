// The document that the tree works for: the active document of the
// application's main window. The tree keeps no pointer to it.
#pragma once

class CUserInterfaceDoc;

// Null without a main window or document.
CUserInterfaceDoc* TreeDocument();
