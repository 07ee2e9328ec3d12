// The tree-list: a tree control with columns on the window class "TreeList".
// It answers the standard tree-view messages (ANSI forms) with a column
// extension, plus the messages, styles and codes declared here.
#pragma once
#include <windows.h>
#include <commctrl.h>

#define WC_TREELISTA "TreeList"

// Own messages.
#define TLM_SETCOLUMNIMAGEBASE     0x1145
#define TLM_SETCOLUMNEDITMODE      0x1146
#define TLM_SORTCHILDRENBYCALLBACK 0x1147
#define TLM_GETITEMUSERDATA        0x1148
#define TLM_GETUSERDATASIZE        0x1149
#define TLM_SETUSERDATASIZE        0x114A
#define TLM_GETCOLUMNWIDTH         0x114B
#define TLM_SETCOLUMNWIDTH         0x114C
#define TLM_GETCOLUMN              0x114D
#define TLM_SETCOLUMN              0x114E
#define TLM_GETITEMROW             0x114F
#define TLM_GETROWCOUNT            0x1150
#define TLM_GETROWITEM             0x1151
#define TLM_GETCELLTEXTCOLOUR      0x1152
#define TLM_SETCELLTEXTCOLOUR      0x1153
#define TLM_GETCELLBACKCOLOUR      0x1154
#define TLM_SETCELLBACKCOLOUR      0x1155
#define TLM_DROPHIGHLIGHTCELL      0x1156
#define TLM_SELECTCELL             0x1157
#define TLM_INSERTCOLUMN           0x1158
#define TLM_DELETECOLUMN           0x1159
#define TLM_GETCOLUMNCOUNT         0x115A
#define TLM_GETHEADER              0x115B

// TVITEM mask extensions. With TLIF_COLUMN, cChildren carries the column.
#define TLIF_NOTIFYCOLUMN 0x4000
#define TLIF_COLUMN       0x8000
#define TLIF_STOREDTEXT   0x80000000

// Extended styles (TVM_SETEXTENDEDSTYLE).
#define TLXS_MULTISELECT   0x1000
#define TLXS_NOHSCROLL     0x2000
#define TLXS_CHECKTOGGLE   0x8000
#define TLXS_GRIDLINES     0x10000
#define TLXS_STRIPEDROWS   0x20000
#define TLXS_CELLSELECT    0x40000
#define TLXS_FULLROWSELECT 0x80000
#define TLXS_ASKTOOLTIP    0x100000

// Insert positions besides TVI_FIRST, TVI_LAST, TVI_ROOT and TVI_SORT.
// TLI_AFTERITEM and TLI_BEFOREITEM insert beside the item named as hParent;
// (HTREEITEM)(TLI_ATPOSITION + n) inserts as the n-th child (n below 0x100000).
#define TLI_AFTERITEM  ((HTREEITEM)(ULONG_PTR)-0xFFFB)
#define TLI_BEFOREITEM ((HTREEITEM)(ULONG_PTR)-0xFFFA)
#define TLI_ATPOSITION ((ULONG_PTR)0xFFE00000)

// TVM_GETNEXTITEM codes besides the standard ones.
#define TLGN_DROPCOLUMN              12
#define TLGN_CARETCOLUMN             13
#define TLGN_NEXTSELECTED            14
#define TLGN_MARKORCARET             15
#define TLGN_MARKORCARETCOLUMN       16
#define TLGN_NEXTSELECTEDINSUBTREE   17

// TVM_HITTEST flags of the cells; the column is in bits 24-31.
#define TLHT_RIGHTOFCELLTEXT 0x100000
#define TLHT_ONCELLIMAGE     0x200000
#define TLHT_ONCELLTEXT      0x400000
#define TLHT_RIGHTOFCOLUMNS  0x800000

// Selection action flag: unselect the other selected items.
#define TLSEL_UNSELECTOTHERS 0x8000

// Own notifications.
#define TLN_CELLTOOLTIP  (-432)
#define TLN_CHECKCHANGED (-433)

// TLM_SORTCHILDRENBYCALLBACK: the callback answers <0, 0 or >0 as the first
// item sorts before, with or after the second.
typedef int (CALLBACK* TLSORTCALLBACK)(HWND window, HTREEITEM item1, HTREEITEM item2,
                                       LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
struct TLSORTBLOCK {
    HTREEITEM hParent;
    TLSORTCALLBACK lpfnCompare;
    LPARAM lParam;
};

// Registers the window class once per process; a failed registration is
// tried again at the next call. Answers non-zero when the class exists.
BOOL TreeListRegisterClass();
