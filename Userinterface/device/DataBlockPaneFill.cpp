#include "device/DataBlockPaneFill.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"

// The type code and the area code become list rows as the lists are filled.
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

BOOL FillDataBlockPane(CDataBlockCfgDlg& pane, CDataBlockObj& block, const PaneObject& object)
{
    return FillPaneFrom(pane, block, object, FillDataBlockForm);
}
