// The memory areas and data types that a data block may have, by the parents
// of the block: the channel's way, its PC/CP protocol and address syntax,
// and the device's PROFIBUS FDL flag. Decisions only; the data-block pane
// fills its lists from them.
#pragma once
#include "Afx.h"
#include <vector>
#include "model/Dictionary.h"

// The address syntaxes of a channel.
enum AddressSyntax { SYNTAX_QLM = 0, SYNTAX_GERMAN = 1, SYNTAX_IEC = 2 };

// The sets of memory areas; the way chooses one.
enum MemAreaSet { AREAS_STANDARD, AREAS_S7200, AREAS_FDL, AREAS_FMS, AREAS_FIELDBUS };

MemAreaSet MemAreaSetFor(int nWay, int nProtocol, BOOL bFdl);
// The set's dictionary: area code and list position of each area.
const DctRow* MemAreaTable(MemAreaSet set);

// One entry of the memory-area list: "name (abbreviation)" in the syntax's
// words, and the area code.
struct MemAreaEntry
{
    CString strText;
    int nCode;
};
// The list of the set under the syntax, in list order; the areas that the
// syntax has no words for are left out.
std::vector<MemAreaEntry> MemAreaEntries(MemAreaSet set, int nSyntax);

// The data types the list shows, and the table that converts a type code
// to its list position.
const DctRow* DataTypeListTable(int nWay, int nSyntax, BOOL bFdl);
const DctRow* DataTypeCodeTable(int nWay, BOOL bFdl);

// What the memory area makes of the data-type list: the position it forces
// (-1: the user's choice stands) and whether the user may change it.
struct DataTypeRule
{
    int nForcedPosition;
    BOOL bEnabled;
};
DataTypeRule DataTypeRuleFor(int nWay, int nSyntax, int nAreaCode);

// "Optimized" is offered for data blocks (area 0) on MPI/CIF and TCP/IP only.
BOOL IsOptimizingWay(int nWay);
BOOL OptimizedAllowed(int nWay, int nAreaCode);
// The ways whose blocks have a byte order in place of a Transfer DB.
BOOL IsByteOrderWay(int nWay);
