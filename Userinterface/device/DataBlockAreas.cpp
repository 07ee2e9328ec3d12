/*
 * Decides which memory areas and data types go with a channel's communication way and the chosen
 * syntax. The way first gives an area set, and the set then selects both the list of area names
 * and the table of area codes. The code of the chosen area, together with way and syntax, leads to
 * the rule for the data type and to whether optimizing is allowed. The functions keep no state;
 * they only choose among constant tables.
 */
#include "device/DataBlockAreas.h"
#include <algorithm>
#include "device/CommWay.h"

namespace {

// The words of one area under the three syntaxes; a null name: the syntax
// has none, and the list leaves the area out.
struct AreaWords
{
    // The area's code, not its place in the list. The names are indexed by syntax, then long name
    // and short name: code 1 under the last syntax gives "Flags" and "M".
    int nCode;
    LPCSTR names[3][2];
};

// Names as the driver's users know them, spelling included; the German
// words are text of the ANSI code page.
const AreaWords kStandard[] = {
    { 0, { { "Datenbaustein", "DB" }, { "Datenbaustein", "DB" }, { "Data block", "DB" } } },
    { 1, { { "Merker-Area", "MB" }, { "Merker", "M" }, { "Flags", "M" } } },
    { 2, { { "Output-Area", "AB" }, { "Ausg\xE4nge", "A" }, { "Outputs", "Q" } } },
    { 3, { { "Input-Area", "EB" }, { "Eing\xE4ng", "E" }, { "Inputs", "I" } } },
    { 12, { { "Periherie-Inputs", "PE" }, { "Peripherie-Eing.", "PE" }, { "Periphery Inputs", "PI" } } },
    { 4, { { "Timer-Area", "TW" }, { "Zeiten", "T" }, { "Timer", "T" } } },
    { 5, { { "Counter-Area", "CW" }, { "Z\xE4hler", "Z" }, { "Counter", "C" } } },
    { 6, { { "AG-Info", "AI" }, { "AG-Info", "AI" }, { "AG Info", "AI" } } },
    { 7, { { "AG-State", "AS" }, { "AG-Zustand", "AS" }, { "AG State", "AS" } } },
    { 10, { { nullptr, nullptr }, { "AG-Zyklus", "AZ" }, { "AG Cycle", "AC" } } },
    { 14, { { nullptr, nullptr }, { "Digital-Signale", "DS" }, { "Digital Signals", "DS" } } },
};

// The order of the rows is the order of the list. Codes mean the same as in kStandard, but 0, 12
// and 14 are absent, and 8 and 9 occur only here.
const AreaWords kS7200[] = {
    { 9, { { "Var. Memory", "VS" }, { "Var.-Speicher", "V" }, { "Var. Memory", "V" } } },
    { 1, { { "Merker-Area", "MB" }, { "Merker", "M" }, { "Flags", "M" } } },
    { 8, { { "Spec. Flags", "SM" }, { "Sondermerker", "SM" }, { "Spec. Flags", "SM" } } },
    { 2, { { "Output-Area", "AB" }, { "Ausg\xE4nge", "A" }, { "Outputs", "Q" } } },
    { 3, { { "Input-Area", "EB" }, { "Eing\xE4ng", "E" }, { "Inputs", "I" } } },
    { 4, { { "Timer-Area", "TW" }, { "Zeiten", "T" }, { "Timer", "T" } } },
    { 5, { { "Counter-Area", "CW" }, { "Z\xE4hler", "Z" }, { "Counter", "C" } } },
    { 6, { { "AG-Info", "AI" }, { "AG-Info", "AI" }, { "AG Info", "AI" } } },
    { 7, { { "AG-State", "AS" }, { "AG-Zustand", "AS" }, { "AG State", "AS" } } },
    { 10, { { nullptr, nullptr }, { "AG-Zyklus", "AZ" }, { "AG Cycle", "AC" } } },
};

// Code 11 is a data block here and an FMS object in kFms, so the code alone does not identify the
// area; the set has to be known too.
const AreaWords kFdl[] = {
    { 11, { { "Datenbaustein", "DB" }, { "Datenbaustein", "DB" }, { "Data block", "DB" } } },
};

const AreaWords kFms[] = {
    { 11, { { "FMS-Objekt", "OB" }, { "FMS-Objekt", "OB" }, { "FMS Object", "OB" } } },
};

const AreaWords kFieldbus[] = {
    { 3, { { "Input-Area", "EB" }, { "Eing\xE4ng", "E" }, { "Inputs", "I" } } },
    { 2, { { "Output-Area", "AB" }, { "Ausg\xE4nge", "A" }, { "Outputs", "Q" } } },
};

// The syntax must already be an index from 0 to 2. Left-out areas shift the rest: kStandard has 11
// rows but gives 9 entries for syntax 0, so callers must go by nCode and not by the row.
template <size_t N>
std::vector<MemAreaEntry> EntriesOf(const AreaWords (&areas)[N], int nSyntax)
{
    std::vector<MemAreaEntry> entries;
    for (const AreaWords& area : areas) {
        const LPCSTR* words = area.names[nSyntax];
        if (!words[0])
            continue;
        MemAreaEntry entry;
        entry.strText.Format("%s (%s)", words[0], words[1]);
        entry.nCode = area.nCode;
        entries.push_back(entry);
    }
    return entries;
}

// The syntax as an index of the word tables: any number but 0 and 1 is IEC.
int SyntaxIndex(int nSyntax)
{
    return nSyntax == SYNTAX_QLM || nSyntax == SYNTAX_GERMAN ? nSyntax : SYNTAX_IEC;
}

// The areas whose values are words: timers, counters, AG info, AG state and AG cycle.
BOOL IsWordArea(int nAreaCode)
{
    return nAreaCode == 4 || nAreaCode == 5 || nAreaCode == 6 || nAreaCode == 7 || nAreaCode == 10;
}

// The first three are positions for a data type rule, whereas kDigitalSignals is an area code, the
// 14 of kStandard.
const int kWordPosition = 1;
const int kBitPosition = 7;
const int kBytePosition = 0;
const int kDigitalSignals = 14;

} // namespace

// The protocol counts only for WAY_PCCP, and bFdl only for WAY_FMS_CIF. WAY_PCCP with protocol 1
// gives AREAS_S7200, with any other protocol AREAS_STANDARD.
MemAreaSet MemAreaSetFor(int nWay, int nProtocol, BOOL bFdl)
{
    if ((nWay == WAY_PCCP && nProtocol == 1) || nWay == WAY_PPI_NETLINK)
        return AREAS_S7200;
    if (nWay == WAY_FMS_CIF)
        return bFdl ? AREAS_FDL : AREAS_FMS;
    // Relies on the fieldbus ways being numbered without a gap, 10 to 15; WAY_NONE, 16, falls
    // through to the standard set.
    if (nWay >= WAY_DP_CIFX && nWay <= WAY_EIP_CIFX)
        return AREAS_FIELDBUS;
    return AREAS_STANDARD;
}

// Has to choose by the same sets as MemAreaEntries, so that the table fits the list shown; the
// syntax plays no part here.
const DctRow* MemAreaTable(MemAreaSet set)
{
    switch (set) {
    case AREAS_S7200: return KVB_200MemAreaS7IEC_dct;
    case AREAS_FDL: return KVB_FDLMemAreaS7IEC_dct;
    case AREAS_FMS: return KVB_FMSMemAreaS7IEC_dct;
    case AREAS_FIELDBUS: return KVB_DPMemAreaS7IEC_dct;
    default: return KVB_MemAreaS7IEC_dct;
    }
}

std::vector<MemAreaEntry> MemAreaEntries(MemAreaSet set, int nSyntax)
{
    int nIndex = SyntaxIndex(nSyntax);
    switch (set) {
    case AREAS_S7200: return EntriesOf(kS7200, nIndex);
    case AREAS_FDL: return EntriesOf(kFdl, nIndex);
    case AREAS_FMS: return EntriesOf(kFms, nIndex);
    case AREAS_FIELDBUS: return EntriesOf(kFieldbus, nIndex);
    default: return EntriesOf(kStandard, nIndex);
    }
}

// Differs from DataTypeCodeTable only under SYNTAX_QLM on ways other than WAY_FMS_CIF, so a
// position in this list need not be one in the code table.
const DctRow* DataTypeListTable(int nWay, int nSyntax, BOOL bFdl)
{
    if (nWay == WAY_FMS_CIF)
        return DataTypeCodeTable(nWay, bFdl);
    return nSyntax == SYNTAX_QLM ? KVB_TaboDataType_dct : KVB_DataType_dct;
}

const DctRow* DataTypeCodeTable(int nWay, BOOL bFdl)
{
    if (nWay == WAY_FMS_CIF)
        return bFdl ? KVB_FDLDataType_dct : KVB_FMSDataType_dct;
    return KVB_DataType_dct;
}

// WAY_FMS_CIF is settled first, whatever the area. Elsewhere a word area such as timers, code 4,
// gives position 1 under every syntax. Area 0 gives -1 and TRUE under SYNTAX_QLM, but position 0
// and FALSE under the others, where code 14 gives position 7.
DataTypeRule DataTypeRuleFor(int nWay, int nSyntax, int nAreaCode)
{
    if (nWay == WAY_FMS_CIF)
        return { -1, TRUE };
    if (nSyntax == SYNTAX_QLM)
        return IsWordArea(nAreaCode) ? DataTypeRule{ kWordPosition, FALSE } : DataTypeRule{ -1, TRUE };
    if (IsWordArea(nAreaCode))
        return { kWordPosition, FALSE };
    return { nAreaCode == kDigitalSignals ? kBitPosition : kBytePosition, FALSE };
}

BOOL IsOptimizingWay(int nWay)
{
    return nWay == WAY_MPI_CIF || nWay == WAY_TCPIP;
}

// Both conditions must hold: WAY_TCPIP with area 0, the data block, is allowed, with area 1 it is
// not.
BOOL OptimizedAllowed(int nWay, int nAreaCode)
{
    return IsOptimizingWay(nWay) && nAreaCode == 0;
}

// Not the range test of MemAreaSetFor: WAY_PN_CIFX and WAY_EC_CIFX share the fieldbus areas but
// are left out here.
BOOL IsByteOrderWay(int nWay)
{
    return nWay == WAY_FMS_CIF || nWay == WAY_DP_CIFX || nWay == WAY_CC_CIFX || nWay == WAY_DN_CIFX ||
           nWay == WAY_EIP_CIFX;
}
