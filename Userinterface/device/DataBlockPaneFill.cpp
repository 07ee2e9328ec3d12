/*
 * Hands FillDataBlockForm to the shared FillPaneFrom as the step that copies the block's values
 * into the pane.
 */
#include "device/DataBlockPaneFill.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"

void FillDataBlockForm(CDataBlockCfgDlg& pane, const CDataBlockObj& block)
{
    pane.FillValues(block);
}

BOOL FillDataBlockPane(CDataBlockCfgDlg& pane, CDataBlockObj& block, const PaneObject& object)
{
    return FillPaneFrom(pane, block, object, FillDataBlockForm);
}
