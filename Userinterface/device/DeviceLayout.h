// What the device pane shows for the communication way of its channel: the
// state of each layout control (shown, enabled, label, digits only) and the
// placement of the rows, decided from the way and the channel's settings
// alone, so that the pane only carries the decision out on its windows. Also
// the rules by which the backup fields and the TCP/IP rack and slot rows
// follow the device's values.
#pragma once
#include <windows.h>
#include <vector>

enum LayoutShow { SHOW_KEEP, SHOW_HIDE, SHOW_SHOW };
enum LayoutEnable { ENABLE_KEEP, ENABLE_ON, ENABLE_OFF };
enum LayoutDigits { DIGITS_KEEP, DIGITS_ONLY, DIGITS_ANY };

// What one layout control becomes.
struct DeviceControlState
{
    UINT nId;
    LayoutShow show;
    LayoutEnable enable;
    UINT nTextId;      // string resource of its new text; 0: none
    LPCSTR pszText;    // its new text where no string resource holds it; null: none
    LayoutDigits digits;
};

// Where the rows go, starting from the template places.
enum DevicePlacement
{
    PLACE_TEMPLATE,   // the template places
    PLACE_RACK_SLOT,  // the station row, with the rack and slot row under it
    PLACE_NETLINK,    // the station edits on the name edit's column
    PLACE_TCPIP,      // rows 25 pixels apart from the destination address down
    PLACE_FMS,        // the option box and the parallel services row
};

struct DeviceLayoutInput
{
    int nWay;                // the channel's primary communication way
    BOOL bConnType3;         // TCP/IP: connection type 3
    BOOL bNetLinkProfibus;   // MPI/PB NetLink: the PROFIBUS profile
    BOOL bPccpPpi;           // PC/CP: the PPI protocol

    bool operator==(const DeviceLayoutInput& other) const
    {
        return nWay == other.nWay && bConnType3 == other.bConnType3 && bNetLinkProfibus == other.bNetLinkProfibus
            && bPccpPpi == other.bPccpPpi;
    }
};

// A way without rows of its own (MPI/TS, none, a code the driver does not
// know) hides every layout control at its template place.
struct DeviceLayout
{
    DevicePlacement placement;
    // Every layout control, in the order of DeviceLayoutControls().
    std::vector<DeviceControlState> controls;
};

DeviceLayout DeviceLayoutFor(const DeviceLayoutInput& input);

// The controls that the layouts show, hide, move and relabel.
const std::vector<UINT>& DeviceLayoutControls();

// The TCP/IP rack and slot rows by the PLC type's driver value: hidden for
// the S7 200 and the S7 1200, shown for every other type.
BOOL TcpRackSlotShown(int nPlcType);

// A station text that stands for no station: "none" or "n" in any case, or
// "-". The pane sends it as an empty station.
BOOL IsNoStationWord(LPCSTR pszStation);
// A backup station is configured unless its text is empty or a no-station word.
BOOL HasBackupStation(LPCSTR pszStation);
// A backup address is configured when it converts to an address other than 0.
BOOL HasBackupAddress(LPCSTR pszAddress);

// The backup fields of a way that follow the presence of a backup station
// (or, on the IP ways, of a backup address). nKeepDisabled is disabled with
// the others but never enabled with them (0: none).
struct BackupEnabling
{
    std::vector<UINT> ids;
    BOOL bByAddress;
    UINT nKeepDisabled;
};
BackupEnabling BackupEnablingFor(int nWay);

// The help context of a control of the device pane: its id, plus an offset
// by way for the station, address and parameter edits.
DWORD DeviceHelpId(UINT nCtrl, int nWay);
