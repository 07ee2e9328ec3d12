// NetIdentCfg.dll: the search for NetLink adapters on the network and the
// user's choice of one.
//
// The program loads the library from its own folder by full path, finds
// "Start" with GetProcAddress and hands it a block with its NetLink
// channels; the library shows the adapters it found in a modal dialog and
// leaves the address of the one the user chose in the block.
#pragma once
#include <windows.h>

#define NETIDENTCFG_DLL "NetIdentCfg.dll"
#define NETIDENTCFG_START "Start"

#define NETIDENT_MAX_ROWS 63
#define NETIDENT_NAME_SLOT 13

#pragma pack(push, 1)
// One channel of the program on an MPI/PB NetLink adapter.
struct NETIDENT_ROW {
    DWORD dwAddress;                 // its permanent address, IPv4 in network byte order
    char szName[NETIDENT_NAME_SLOT]; // its name, at most 12 characters, NUL-terminated
    DWORD dwShown;                   // 1 for the channel shown in the program's pane, else 0
    BYTE reserved[4];
};

struct NETIDENT_BLOCK {
    DWORD reserved0;
    DWORD dwRowCount;                // rows in use; more than NETIDENT_MAX_ROWS are read as that many
    DWORD dwChosenAddress;           // out: the chosen adapter's IPv4 address in network byte order, 0 for none
    DWORD reserved1;
    NETIDENT_ROW rows[NETIDENT_MAX_ROWS];
    BYTE reserved2[21];
};
#pragma pack(pop)

static_assert(sizeof(NETIDENT_ROW) == 25, "a channel row is 25 bytes");
static_assert(sizeof(NETIDENT_BLOCK) == 1612, "the block is 1612 bytes");

// Searches, shows the adapters found in a modal dialog owned by hwndOwner
// (by the calling thread's active window when it is 0) and sets
// dwChosenAddress: the chosen adapter's address, or 0 when the user
// cancelled. The dialog marks the adapters that channels of the block use
// and preselects the one of the shown channel. Only dwChosenAddress is
// written. Answers TRUE when the user chose an adapter; FALSE when not, and
// for a null block (then without a dialog).
typedef BOOL (WINAPI* PFN_NetIdentStart)(HWND hwndOwner, NETIDENT_BLOCK* pBlock);
