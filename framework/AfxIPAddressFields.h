// The four fields of an IP address control as users type into them.
//
// Wine's control moves the caret into the next field after a field's third
// digit without selecting what that field shows, so the next digits go in
// front of it: "192.168" typed over "0.0" gives "192.160", the "8" lost.
// A click leaves the caret in front of or behind the "0" a field shows, and
// a value over 255 leaves the caret in front of the 255 the control puts in
// its place, where every further digit is lost. With the fields hooked:
// - a field's text is selected whenever the caret enters it by typing (after
//   a field's third digit or a dot) or by a click from outside the field, so
//   what is typed next replaces it;
// - Backspace right after typing moved the caret on goes back into the field
//   before and deletes its last digit, as it does at the start of a field;
// - a value over 255 is refused with one message; the field then shows 255,
//   selected, and keeps the focus.
#pragma once
#include <windows.h>

// Hooks the fields of the IP address control; the hooks go with the control.
void AfxHookIPAddressFields(HWND hWndAddress);
