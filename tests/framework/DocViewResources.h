// Resource ids of the document/view tests and the frame demo.
#pragma once

// The document template: document string, menu, accelerators and the main toolbar.
#define IDR_TESTFRAME 100
#define IDR_RUNTIME 101
#define IDR_CONFIG 102

// Commands, each handled by one of the four targets of the frame's routing.
#define ID_CMD_VIEW 32001
#define ID_CMD_DOC 32002
#define ID_CMD_FRAME 32003
#define ID_CMD_APP 32004
#define ID_CMD_BOTH 32005       // the view's and the document's: the view wins
#define ID_CMD_CHECKED 32006    // the document checks it while its flag is set
#define ID_CMD_DISABLED 32007   // the document's update handler disables it
#define ID_CMD_NONE 32008       // nobody handles it
#define ID_VIEW_SIDEBAR 32010
#define ID_VIEW_RUNTIME 32011

#define IDD_TESTFORM 200
#define IDC_FORM_NAME 2001
#define IDC_FORM_NOTE 2002
#define IDD_SIDEBAR 210
#define IDC_SIDEBAR_LIST 2101
#define IDD_PAGE_RATE 220
#define IDC_PAGE_RATE 2201
#define IDD_PAGE_NAME 230
#define IDC_PAGE_NAME 2301

#define IDS_SHEET_CAPTION 300
