// The framework's own command, window and string ids. Plain defines, so that
// the program's resource scripts include this header as well as its code.
#pragma once

// Strings the framework loads from the program's string table; each has a
// built-in English text for a program that does not define it.
#define AFX_IDS_APP_TITLE 0xE000     // the application's title
#define AFX_IDS_IDLEMESSAGE 0xE001   // the status bar's message pane at rest ("Ready")
#define AFX_IDS_UNTITLED 0xF003      // the title of a document without a name ("Untitled")

// Commands with a handler in the framework, and the menu entries they fill.
#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_SAVE 0xE103
#define ID_FILE_SAVE_AS 0xE104
#define ID_FILE_MRU_FILE1 0xE110     // the recent-file list's entries follow this one
#define ID_FILE_MRU_FILE16 0xE11F
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
#define ID_VIEW_TOOLBAR 0xE800       // shows or hides the first bar with this id
#define ID_VIEW_STATUS_BAR 0xE801

// Commands that only the program handles, if anything does.
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_UNDO 0xE12B
#define ID_HELP_FINDER 0xE143
#define ID_CONTEXT_HELP 0xE145
#define ID_HELP 0xE146
#define ID_DEFAULT_HELP 0xE147
#define ID_NEXT_PANE 0xE150
#define ID_PREV_PANE 0xE151

// Status bar panes: the message pane, and the key indicators that show
// their text while the key's lock is on.
#define ID_SEPARATOR 0
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703

// Child window ids of a frame.
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81C
#define AFX_IDW_DOCKBAR_LEFT 0xE81D
#define AFX_IDW_DOCKBAR_RIGHT 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F
#define AFX_IDW_PANE_FIRST 0xE900    // the frame's view

// The framework's own dialogs, in AfxRes.rc, which the program's resource
// script includes.
#define AFX_IDD_NOT_RESPONDING 0x7801
