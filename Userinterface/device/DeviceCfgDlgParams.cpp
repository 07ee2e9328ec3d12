// CDeviceCfgDlg: the rows of DeviceProperties.h with the pane's members, the
// setters and copies over them, and the enabling of the redundancy boxes
// that follows them.
#include "device/DeviceParam.h"
#include <array>
#include "device/CommWay.h"
#include "device/DeviceCfgDlgWays.h"
#include "device/DeviceLayout.h"
#include "model/DeviceObj.h"
#include "model/Dictionary.h"
#include "device/PaneServices.h"

namespace {

using D = CDeviceCfgDlg;

// The overload is chosen by the type of the member, and exactly one of the two pointers is set.
// The setters and copies tell text from number by that.
constexpr DeviceSide Side(CString D::* pText, UINT nControl, LPCSTR pszMessage)
{
    return { pText, nullptr, nControl, pszMessage };
}

constexpr DeviceSide Side(int D::* pNumber, UINT nControl, LPCSTR pszMessage)
{
    return { nullptr, pNumber, nControl, pszMessage };
}

// A row for a property with a single field that depends on no way and has no effect on other
// controls. Columns of the property list that this table does not need fall into the trailing
// dots.
#define DEVICE_GENERAL(key, kind, member, control, message, report, copies, templates, ...)                         \
    { DeviceSlot::key, FALSE, kind, nullptr, nullptr, { Side(&D::member, control, message) }, report, AnyValue(), \
      AFTER_NOTHING, copies, templates },
// One row covers two properties, primary as side 0 and backup as side 1. The key is joined to
// "Primary" for the first slot; SlotOf gives the slot of either side.
#define DEVICE_STATION(key, kind, shown, ways, kept, member, control, message, backupMember, backupControl,  \
                       backupMessage, accepts, effect, copies, templates, ...)                                    \
    { DeviceSlot::Primary##key, TRUE, kind, ways, kept,                                                      \
      { Side(&D::member, control, message), Side(&D::backupMember, backupControl, backupMessage) }, Code(),  \
      accepts, effect, copies, templates },
// Like a general row with one side, but with the ways it belongs to and the effect that follows a
// change.
#define DEVICE_SETTING(key, kind, shown, ways, member, control, message, report, effect, copies, templates, ...)   \
    { DeviceSlot::key, FALSE, kind, ways, nullptr, { Side(&D::member, control, message) }, report, AnyValue(), \
      effect, copies, templates },
// A property without a field. Its side has neither pointer, so the setters ignore it, and the copy
// flags 0 and TEMPLATE_NONE keep it out of the other copies.
#define DEVICE_KEY(key, ...)                                                                                     \
    { DeviceSlot::key, FALSE, PANE_SHORT, nullptr, nullptr, {}, NoReport(), AnyValue(), AFTER_NOTHING, 0, \
      TEMPLATE_NONE },

// The included list expands through the four macros above, which therefore have to be defined
// first.
const DeviceParam kParams[] = {
#include "model/DeviceProperties.h"
};

// The text of a side's member as the device keeps it: the empty text for
// the word an empty value shows as.
CString StoredText(const CString& strShown, DeviceSlot slot)
{
    // For a slot whose empty text is "None", the member "None" is stored as the empty text. For a
    // slot with no such word, "None" would be stored as it stands.
    return *DeviceEmptyText(slot) && strShown == DeviceEmptyText(slot) ? CString() : strShown;
}

} // namespace

const DeviceParam* DeviceParams()
{
    return kParams;
}

int DeviceParamCount()
{
    // Counts rows and not slots: a row with two sides counts once.
    return static_cast<int>(_countof(kParams));
}

const DeviceParam& DeviceParamAt(DeviceSlot slot, int* pnSide)
{
    struct Place {
        const DeviceParam* pParam;
        int nSide;
    };
    // Built at the first call and kept, so each later lookup is a plain index. The pointers stay
    // valid because kParams is never moved.
    static const std::array<Place, DEVICE_PROP_COUNT> bySlot = [] {
        std::array<Place, DEVICE_PROP_COUNT> places = {};
        for (const DeviceParam& param : kParams)
            for (int nSide = 0; nSide < param.SideCount(); ++nSide)
                places[SlotIndex(param.SlotOf(nSide))] = { &param, nSide };
        return places;
    }();
    const Place& place = bySlot[SlotIndex(slot)];
    if (pnSide)
        *pnSide = place.nSide;
    // Relies on the property list having a row for each slot; a slot without one would have no
    // pointer here.
    return *place.pParam;
}

void CDeviceCfgDlg::SetParam(DeviceSlot slot, const CString& strValue)
{
    int nSide = 0;
    const DeviceParam& param = DeviceParamAt(slot, &nSide);
    const DeviceSide& side = param.sides[nSide];
    // A number property, or a text that the current way does not keep, changes nothing and
    // triggers no effect.
    if (!side.pText || !param.KeptOn(Way()))
        return;
    this->*side.pText = strValue;
    // Comes after the store, because the effects decide from the members.
    ApplyEffect(param, nSide);
}

void CDeviceCfgDlg::SetParam(DeviceSlot slot, int nValue)
{
    int nSide = 0;
    const DeviceParam& param = DeviceParamAt(slot, &nSide);
    const DeviceSide& side = param.sides[nSide];
    // Unlike the texts, numbers are stored on any way; only a property without a number member
    // stops here.
    if (!side.pNumber)
        return;
    // For the PLC type the member holds the row of the list, not the driver's code. DeviceNumber
    // turns it back.
    this->*side.pNumber = param.kind == PANE_PLC_TYPE ? DctIndexFromValue(KVB_TCP_PLCType_dct, nValue) : nValue;
    // A flag that the option box shows on some ways goes into the box there.
    if (param.pWays && WayIn(param.pWays, Way()))
        m_bOptionCheck = nValue;
    ApplyEffect(param, nSide);
}

void CDeviceCfgDlg::ApplyEffect(const DeviceParam& param, int nSide)
{
    switch (param.effect) {
    case AFTER_BACKUP_FIELDS:
        // The backup fields depend on the backup station or address, so the primary side has
        // nothing to update. For the TSAP rows below it is the other way round, since they follow
        // the primary PLC type.
        if (nSide == 1)
            UpdateBackupControls();
        break;
    case AFTER_TSAP_ROWS:
        if (nSide == 0)
            UpdateTsapControls();
        break;
    case AFTER_HSERIES:
        ApplyHSeriesEnabling();
        break;
    case AFTER_SWITCH_BACK:
        ApplySwitchBackEnabling();
        break;
    default:
        break;
    }
}

// Only for a side that has a number member. SaveInto takes -1 as the sign that the list has no
// such type.
int CDeviceCfgDlg::DeviceNumber(const DeviceParam& param, int nSide) const
{
    int nValue = this->*param.sides[nSide].pNumber;
    return param.kind == PANE_PLC_TYPE ? DctValueFromIndex(KVB_TCP_PLCType_dct, nValue) : nValue;
}

void CDeviceCfgDlg::FillValues(const CDeviceObj& device)
{
    // First, because the layout sets the enabling and visibility of the way as a whole. Run after
    // the values, it would undo what their effects had just set.
    ArrangeControls();
    // Each effect sees the members as filled so far, so the order matters: the redundancy boxes,
    // for one, look at the backup address on TCP/IP.
    for (int nSlot = 0; nSlot < DEVICE_PROP_COUNT; ++nSlot) {
        const DeviceSlot slot = static_cast<DeviceSlot>(nSlot);
        int nSide = 0;
        const DeviceParam& param = DeviceParamAt(slot, &nSide);
        // The kind picks the getter, and the type it is passed on as picks the overload of
        // SetParam.
        if (param.kind == PANE_TEXT)
            SetParam(slot, device.GetText(slot));
        else if (param.kind == PANE_FLAG)
            SetParam(slot, device.IsFlag(slot));
        else
            SetParam(slot, device.GetNumber(slot));
    }
}

// Goes past SetParam: no test of the way, no option box and no effects, for both sides of each row
// marked REFRESHED.
void CDeviceCfgDlg::RefreshValues(const CDeviceObj& device)
{
    for (const DeviceParam& param : kParams) {
        if (!(param.nCopies & REFRESHED))
            continue;
        for (int nSide = 0; nSide < param.SideCount(); ++nSide) {
            const DeviceSlot slot = param.SlotOf(nSide);
            const DeviceSide& side = param.sides[nSide];
            if (side.pText)
                this->*side.pText = device.GetText(slot);
            else
                this->*side.pNumber = param.kind == PANE_FLAG ? device.IsFlag(slot) : device.GetNumber(slot);
        }
    }
}

void CDeviceCfgDlg::SaveInto(CDeviceObj& device) const
{
    // The way as last loaded; nothing is reloaded here, so all rows are judged by the same one.
    const int nWay = Way();
    for (const DeviceParam& param : kParams) {
        if (!(param.nCopies & TAKEN))
            continue;
        for (int nSide = 0; nSide < param.SideCount(); ++nSide) {
            const DeviceSlot slot = param.SlotOf(nSide);
            const DeviceSide& side = param.sides[nSide];
            if (side.pText) {
                // A shared edit holds another property on the other ways.
                if (param.ShownOn(nWay))
                    device.SetText(slot, StoredText(this->*side.pText, slot));
            } else if (param.kind == PANE_FLAG) {
                // Flags are written whatever the way, since each has a member of its own.
                device.SetFlag(slot, this->*side.pNumber);
            } else if (DeviceNumber(param, nSide) != -1) {
                // A PLC type the list lacks keeps the device's.
                device.SetNumber(slot, DeviceNumber(param, nSide));
            }
        }
    }
}

void CDeviceCfgDlg::LoadTemplate(const CDeviceObj& tmpl)
{
    for (const DeviceParam& param : kParams) {
        if (param.templates != TEMPLATE_ALL && param.templates != TEMPLATE_PRIMARY)
            continue;
        // A TEMPLATE_PRIMARY row loads side 0 only and leaves the backup member as it was,
        // although SaveTemplate writes both sides of such a row.
        const int nSides = param.templates == TEMPLATE_ALL ? param.SideCount() : 1;
        for (int nSide = 0; nSide < nSides; ++nSide) {
            const DeviceSlot slot = param.SlotOf(nSide);
            const DeviceSide& side = param.sides[nSide];
            // The members are set directly and no effects run, so enabling and layout are left to
            // the caller.
            if (side.pText)
                this->*side.pText = tmpl.GetText(slot);
            else if (param.kind == PANE_PLC_TYPE)
                this->*side.pNumber = DctIndexFromValue(KVB_TCP_PLCType_dct, tmpl.GetNumber(slot));
            else
                this->*side.pNumber = tmpl.GetNumber(slot);
        }
    }
}

void CDeviceCfgDlg::SaveTemplate(CDeviceObj& tmpl) const
{
    for (const DeviceParam& param : kParams) {
        if (param.templates == TEMPLATE_NONE)
            continue;
        for (int nSide = 0; nSide < param.SideCount(); ++nSide) {
            const DeviceSlot slot = param.SlotOf(nSide);
            const DeviceSide& side = param.sides[nSide];
            // Goes in as the member has it, without the change to the empty text that SaveInto
            // makes.
            if (side.pText)
                tmpl.SetText(slot, this->*side.pText);
            else if (param.kind == PANE_FLAG)
                tmpl.SetFlag(slot, this->*side.pNumber);
            else
                tmpl.SetNumber(slot, DeviceNumber(param, nSide));
        }
    }
}

// On TCP/IP the redundancy boxes are for a configured backup address only:
// without one they stay disabled whatever the flags say.
BOOL CDeviceCfgDlg::HasRedundancy() const
{
    return Way() != WAY_TCPIP || HasBackupAddress(m_strBackupIpAddr);
}

// "Autom. connect to master CPU" allows "switch back to master CPU" and
// excludes "switch back to primary".
void CDeviceCfgDlg::ApplyHSeriesEnabling()
{
    // The values can be set before the dialog has a window. The flag is then in its member and
    // there are no controls to enable yet.
    if (!m_hWnd)
        return;
    BOOL bHSeries = m_bHSeries == 1;
    // With redundancy, exactly one of the two boxes is enabled: flag 1 gives the first, flag 0 the
    // second. Without redundancy both are disabled.
    EnableControl(m_checkHSeriesAsb, bHSeries && HasRedundancy());
    EnableControl(m_checkAutoSwitchBack, !bHSeries && HasRedundancy());
}

// "switch back to primary" excludes both H-series boxes.
void CDeviceCfgDlg::ApplySwitchBackEnabling()
{
    if (!m_hWnd)
        return;
    if (m_bAutoSwitchBack == 1) {
        EnableControl(m_checkHSeries, FALSE);
        EnableControl(m_checkHSeriesAsb, FALSE);
    } else {
        // Only the first H-series box comes back here. The other also depends on m_bHSeries and is
        // left to ApplyHSeriesEnabling.
        EnableControl(m_checkHSeries, HasRedundancy());
    }
}
