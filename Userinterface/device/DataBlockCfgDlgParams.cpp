// CDataBlockCfgDlg: the rows of DataBlockProperties.h with the pane's
// members, and the copies between the pane and a block over them.
#include "device/DataBlockParam.h"
#include "model/DataBlockObj.h"
#include "device/DataBlockAreas.h"

namespace {

using B = CDataBlockCfgDlg;

// Exactly one of the two pointers is set. The copies below test pText first and otherwise go
// through pNumber without a further check.
struct Member {
    CString B::* pText;
    int B::* pNumber;
};

// The declared type of the member picks the overload: a CString member gives { pText, nullptr },
// an int member the reverse.
constexpr Member MemberOf(CString B::* pText) { return { pText, nullptr }; }
constexpr Member MemberOf(int B::* pNumber) { return { nullptr, pNumber }; }

// MemberOf runs twice because one member column has to fill two fields. The values must stand in
// the field order of DataBlockParam, and the trailing ... takes up the columns the pane does not
// use.
#define DATABLOCK_PROPERTY(key, kind, shown, member, control, message, report, copies, templates, ...) \
    { DataBlockSlot::key, kind, shown, MemberOf(&B::member).pText, MemberOf(&B::member).pNumber, control, \
      message, report, copies, templates },

// The rows must stand in slot order, because DataBlockParamAt uses the slot's index directly as
// the row number.
const DataBlockParam kParams[] = {
#include "model/DataBlockProperties.h"
};

// Catches a missing or an extra row at compile time, but not two rows that have changed places.
static_assert(_countof(kParams) == DATABLOCK_PROP_COUNT, "one row per slot");

// The text of a member as the block keeps it: the empty text for the word
// an empty value shows as.
CString StoredText(const CString& strShown, const DataBlockParam& param)
{
    // An empty pszShown means the row has no such word; a null one would be dereferenced here.
    // With "None" as the word, "None" is stored as an empty text while "none" stays as typed,
    // since the comparison is case-sensitive.
    return *param.pszShown && strShown == param.pszShown ? CString() : strShown;
}

} // namespace

const DataBlockParam& DataBlockParamAt(DataBlockSlot slot)
{
    return kParams[SlotIndex(slot)];
}

void CDataBlockCfgDlg::TakeValue(const DataBlockParam& param, const CDataBlockObj& block)
{
    // The order of the tests matters: pNumber is null in a text row, so text has to be settled
    // before any of the number branches.
    if (param.pText)
        this->*param.pText = block.GetText(param.slot);
    else if (param.kind == PANE_WRITE_MODE)
        this->*param.pNumber = block.GetBlockWriteMode();
    else if (param.kind == PANE_FLAG || param.kind == PANE_BOOL)
        this->*param.pNumber = block.IsFlag(param.slot);
    else
        this->*param.pNumber = block.GetNumber(param.slot);
}

void CDataBlockCfgDlg::StoreValue(const DataBlockParam& param, CDataBlockObj& block, BOOL bShownAsEmpty) const
{
    // The exact mirror of TakeValue, so a kind added to one needs its branch in the other. With
    // bShownAsEmpty FALSE the text is stored just as the pane shows it.
    if (param.pText)
        block.SetText(param.slot, bShownAsEmpty ? StoredText(this->*param.pText, param) : this->*param.pText);
    else if (param.kind == PANE_WRITE_MODE)
        block.SetBlockWriteMode(static_cast<UINT>(this->*param.pNumber));
    else if (param.kind == PANE_FLAG || param.kind == PANE_BOOL)
        block.SetFlag(param.slot, this->*param.pNumber);
    else
        block.SetNumber(param.slot, this->*param.pNumber);
}

template <class Takes>
void CDataBlockCfgDlg::TakeValues(const CDataBlockObj& block, Takes takes)
{
    for (const DataBlockParam& param : kParams)
        if (takes(param))
            TakeValue(param, block);
}

// The type code and the area code become list rows as the lists are filled.
void CDataBlockCfgDlg::FillValues(const CDataBlockObj& block)
{
    TakeValues(block, [](const DataBlockParam& param) { return (param.nCopies & FILLED) != 0; });
    m_nMemArea = MemAreaCodeToIndex(block.GetNumber(DataBlockSlot::MemArea));
    FillMemAreaCombo();
    SetLog2File(block.GetNumber(DataBlockSlot::Log2FileNum));
    SetUnsolicited(block.IsFlag(DataBlockSlot::UnsolNum));
    SetOptimized(block.IsFlag(DataBlockSlot::OptimizedNum));
    FillReadBackCombo(block.GetText(DataBlockSlot::ReadAfterWriteBlock));
}

void CDataBlockCfgDlg::RefreshValues(const CDataBlockObj& block)
{
    TakeValues(block, [](const DataBlockParam& param) { return (param.nCopies & REFRESHED) != 0; });
    m_nDataType = DctIndexFromValue(DataTypeCodeTable(Way(), IsFdlDevice()),
                                    block.GetNumber(DataBlockSlot::DataTypeNum));
    int nIndex;
    // An area that is not found leaves m_nMemArea on its earlier row.
    if (LookUpMemArea(block.GetNumber(DataBlockSlot::MemArea), TRUE, nIndex))
        m_nMemArea = nIndex;
}

void CDataBlockCfgDlg::SaveInto(CDataBlockObj& block)
{
    for (const DataBlockParam& param : kParams)
        if (param.nCopies & TAKEN)
            StoreValue(param, block, TRUE);
    // A list without the block's entry keeps the block's code.
    const int nDataType = GetDataTypeCode();
    if (nDataType != -1)
        block.SetNumber(DataBlockSlot::DataTypeNum, nDataType);
    const int nMemArea = MemAreaIndexToCode();
    if (nMemArea != -1)
        block.SetNumber(DataBlockSlot::MemArea, nMemArea);
    // -1 means that no list row is selected, so the block keeps its byte order.
    if (m_nByteOrder != -1)
        block.SetNumber(DataBlockSlot::ByteOrderNum, m_nByteOrder);
}

void CDataBlockCfgDlg::LoadTemplate(const CDataBlockObj& tmpl)
{
    TakeValues(tmpl, [](const DataBlockParam& param) {
        return param.templates == TEMPLATE_ALL || param.templates == TEMPLATE_LOADED;
    });
}

void CDataBlockCfgDlg::SaveTemplate(CDataBlockObj& tmpl) const
{
    // TEMPLATE_SAVED rows go into a template but LoadTemplate does not take them back;
    // TEMPLATE_LOADED rows are the reverse.
    for (const DataBlockParam& param : kParams)
        if (param.templates == TEMPLATE_ALL || param.templates == TEMPLATE_SAVED)
            StoreValue(param, tmpl, FALSE);
}
