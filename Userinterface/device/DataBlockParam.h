// The rows of DataBlockProperties.h as the data-block pane reads them, for
// the pane's own files: its value members and controls, what a writer
// reports and which copies take a property as it is.
#pragma once
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockCatalog.h"
#include "server/RefusalReport.h"

struct DataBlockParam {
    DataBlockSlot slot;
    PaneKind kind;
    LPCSTR pszShown;    // the object's text for an empty value
    CString CDataBlockCfgDlg::* pText;
    int CDataBlockCfgDlg::* pNumber;
    UINT nControl;
    LPCSTR pszMessage;  // null: the pane has no writer of its own
    RefusalReport report;
    UINT nCopies;       // PaneCopy
    PaneTemplateCopy templates;
};

// The row of a slot.
const DataBlockParam& DataBlockParamAt(DataBlockSlot slot);
