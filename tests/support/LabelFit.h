// Whether a window's labels show their texts whole: every static text, check
// box, radio button, group box caption and push button below the window is
// measured in its own font (DrawText with DT_CALCRECT, an ampersand that
// marks a mnemonic taking no room) against its own client rectangle, on one
// line unless the control wraps its text, with the room that the control's
// own drawing takes beside the text (the box of a check box, the frame of a
// push button, the indent of a group box caption). Each field of an IP
// address control is measured for the widest part it may hold, "255"; a
// read-only edit for the text it shows; a drop-down list or combo box for
// each entry of its list, in the field beside its drop button. A label
// whose text reaches under a shown control beside it (not a group box or
// frame round it) is cut there.
//
// Under Wine the glyphs of the dialog font come out a little narrower than
// its metrics say; the check holds to the metrics, by which Wine wraps,
// centres and right-aligns the texts, so that a label it passes shows whole
// wherever the font is drawn as wide as it measures.
//
//   for (const CutLabel& cut : CutLabels(pane.m_hWnd))
//       ADD_FAILURE() << "template 3000: " << Describe(cut);
#pragma once
#include <windows.h>
#include <string>
#include <vector>

struct CutLabel {
    int nCtrlId;
    std::string text;
    SIZE needed;  // what the text and the control's own drawing beside it take
    SIZE room;    // the control's client rectangle
    int nUnderId; // the control the text runs under; 0 when it is cut by its own rectangle
};

// The size the control needs to show its text whole (a wrapping control
// that cannot: the size of its text on one line; a list: its widest
// entry); FALSE for a control that shows no text of its own (editable
// fields, lists, pictures, frames, owner-drawn buttons) or whose text is
// empty.
BOOL LabelNeeds(HWND hCtrl, SIZE* pNeeded);

// The labels and list entries on screen below the window that do not show whole.
std::vector<CutLabel> CutLabels(HWND hWnd);

// control 1203 "&Highest Station Address:" needs 131 x 13 pixels, has 126 x 13
// control 3001 "Channel Name of Line:" runs under control 3002
std::string Describe(const CutLabel& cut);
