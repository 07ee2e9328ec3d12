/*
 * Carries the values of a device or data-block object into the members and setters of its form.
 * The two form fillers only copy and leave the controls to their caller. The two pane functions
 * share FillPane, which reloads the object, binds the pane to its target, runs the matching filler
 * and then moves the members into the controls, in that order.
 */
#include "objects/FormFill.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"

namespace {

using D = CDeviceCfgDlg;

// A station's properties in the order the form takes them: its address,
// then its place and timing.
const D::DeviceSlot kStationAddress[] = {
    D::SLOT_STATION, D::SLOT_IPADDR, D::SLOT_SRCIPADDR, D::SLOT_PORT, D::SLOT_PLCTYPE, D::SLOT_RESID,
    D::SLOT_LOCAL_READ_TSAP, D::SLOT_REMOTE_READ_TSAP, D::SLOT_LOCAL_WRITE_TSAP, D::SLOT_REMOTE_WRITE_TSAP,
};
const D::DeviceSlot kStationTiming[] = {
    D::SLOT_SLOT, D::SLOT_RACK, D::SLOT_TIMEOUT, D::SLOT_RETRIES, D::SLOT_DELAY,
};
const D::DeviceSlot kRedundancyFlags[] = {
    D::SLOT_HSERIES, D::SLOT_HSERIES_ASB, D::SLOT_AUTO_SWITCH_BACK, D::SLOT_READ_UNSOLICITED,
};

// N is deduced from the table, so the ten address slots and the five timing slots run through the
// same loop. bPrimary selects the station on both the reading and the writing side; if the two
// differed, one station's values would land in the other's fields.
template <size_t N>
void FillStation(D& form, const CDeviceObj& device, const D::DeviceSlot (&slots)[N], BOOL bPrimary)
{
    for (D::DeviceSlot nSlot : slots) {
        if (nSlot == D::SLOT_PLCTYPE)
            form.SetParam(nSlot, bPrimary, device.GetPlcType(bPrimary));
        else
            form.SetParam(nSlot, bPrimary, device.GetStationText(nSlot, bPrimary));
    }
}

} // namespace

void FillDeviceForm(CDeviceCfgDlg& form, const CDeviceObj& device)
{
    form.SetParam(D::SLOT_NAME, TRUE, device.GetName());
    form.SetParam(D::SLOT_DESCRIPTION, TRUE, device.GetDescription());
    form.SetParam(D::SLOT_ENABLED, TRUE, device.IsEnabled());
    FillStation(form, device, kStationAddress, TRUE);
    form.SetParam(D::SLOT_RAS_CONNECTION, TRUE, device.IsRasConnection());
    form.SetParam(D::SLOT_PROFIBUS_FDL, TRUE, device.IsProfibusFdl());
    form.SetParam(D::SLOT_PARALLEL_SERVICES, TRUE, device.GetParallelServices());
    FillStation(form, device, kStationTiming, TRUE);
    FillStation(form, device, kStationAddress, FALSE);
    FillStation(form, device, kStationTiming, FALSE);
    // These flags are held once per device, not once per station, and are read straight from the
    // records. The slot value is the index into m_props, so the form's slot numbers must stay in
    // step with the order of the object's records.
    for (D::DeviceSlot nSlot : kRedundancyFlags)
        form.SetParam(nSlot, TRUE, device.m_props[nSlot].IsFlag());
}

// The block as its object holds it, in the form's fill order: the type code
// and the area code become list rows as the lists are filled.
void FillDataBlockForm(CDataBlockCfgDlg& form, const CDataBlockObj& block)
{
    form.m_strName = block.GetName();
    form.m_strDescription = block.GetDescription();
    form.m_bEnable = block.IsEnabled();
    form.m_strStartAddress = block.GetStartAddress();
    form.m_strEndAddress = block.GetEndAddress();
    form.m_strLength = block.GetLength();
    form.m_strPrimaryRate = block.GetPollTime(TRUE);
    form.m_strPhase = block.GetPhase();
    form.m_strSecondaryRate = block.GetPollTime(FALSE);
    form.m_strAccessTime = block.GetAccessTime();
    form.m_bLatchData = block.IsLatchData();
    form.m_bDisableOutputs = block.IsOutputDisabled();
    form.m_strDeadband = block.GetDeadBand();
    form.m_nDataType = block.GetDataType();
    form.m_nBlockWriteMode = block.GetBlockWriteMode();
    // The area is set as a list row before FillMemAreaCombo runs, because the lists depend on it;
    // filled earlier, they would follow the area the form held before.
    form.m_nMemArea = form.MemAreaCodeToIndex(block.GetMemArea());
    form.FillMemAreaCombo();
    form.SetLog2File(block.GetLog2File());
    form.m_bDisableCommAlarms = block.IsCommAlarming();
    form.m_strTransferDB = block.GetTransferDB();
    form.SetUnsolicited(block.IsUnsolicited());
    form.m_nByteOrder = block.GetByteOrder();
    form.SetOptimized(block.IsOptimized());
    form.FillReadBackCombo(block.GetReadAfterWriteBlock());
}

namespace {

template <class TPane, class TObject, class Fill>
BOOL FillPane(TPane& pane, TObject& object, const PaneObject& binding, Fill fill)
{
    // The load comes before the pane is touched, so a load accepted in part shows none of its
    // values.
    if (!object.Load())
        return FALSE;
    // Lives until the function returns, so it spans both the fill and the UpdateData that follows
    // it.
    CChannelReadScope channelRead(pane.m_channelRead);
    pane.m_object = binding;
    fill(pane, object);
    pane.UpdateData(FALSE);
    return TRUE;
}

} // namespace

BOOL FillDevicePane(CDeviceCfgDlg& pane, CDeviceObj& device, const PaneObject& object)
{
    return FillPane(pane, device, object, FillDeviceForm);
}

BOOL FillDataBlockPane(CDataBlockCfgDlg& pane, CDataBlockObj& block, const PaneObject& object)
{
    return FillPane(pane, block, object, FillDataBlockForm);
}
