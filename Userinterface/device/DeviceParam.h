// The rows of DeviceProperties.h as the device pane reads them, for the
// pane's own files: its value members and controls, the ways on which they
// show a property, what a writer reports and which copies take a property.
#pragma once
#include "device/DeviceCfgDlg.h"
#include "device/DeviceCfgDlgWays.h"
#include "model/DeviceCatalog.h"
#include "model/ValueRange.h"
#include "server/RefusalReport.h"

// What a new value of a property brings about in the pane.
enum DeviceEffect {
    AFTER_NOTHING,
    AFTER_BACKUP_FIELDS,  // of the backup twin: the backup fields follow it
    AFTER_TSAP_ROWS,      // of the primary one: the TCP/IP rack and slot rows follow it
    AFTER_HSERIES,        // the redundancy boxes follow it
    AFTER_SWITCH_BACK,
};

// One station's side of a property in the pane: its value member (a text or
// a number), its control, and the message when the property's name cannot
// be made (null: the pane has no writer for it).
struct DeviceSide {
    CString CDeviceCfgDlg::* pText;
    int CDeviceCfgDlg::* pNumber;
    UINT nControl;
    LPCSTR pszMessage;
};

struct DeviceParam {
    DeviceSlot slot;        // a station property's primary slot
    BOOL bStation;
    PaneKind kind;
    const int* pWays;       // null: every way
    const int* pKeptOn;     // null: the ways above
    DeviceSide sides[2];    // primary, backup
    RefusalReport report;
    ValueRange accepts;
    DeviceEffect effect;
    UINT nCopies;           // PaneCopy
    PaneTemplateCopy templates;

    int SideCount() const { return bStation ? 2 : 1; }
    DeviceSlot SlotOf(int nSide) const { return nSide == 0 ? slot : BackupOf(slot); }
    BOOL ShownOn(int nWay) const { return !pWays || WayIn(pWays, nWay); }
    BOOL KeptOn(int nWay) const { return pKeptOn ? WayIn(pKeptOn, nWay) : ShownOn(nWay); }
};

// Every row, in slot order.
const DeviceParam* DeviceParams();
int DeviceParamCount();
// The row of a slot, and the side the slot is of it.
const DeviceParam& DeviceParamAt(DeviceSlot slot, int* pnSide = nullptr);
