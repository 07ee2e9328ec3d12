// Dictionary tables: constant arrays of rows that map the text a combo box
// shows to the value the driver server stores and to the entry's position in
// the combo. A table starts with a header row that names it and ends at the
// first row with an empty text; the lookups skip the header, search the data
// rows in order and stop at the first hit.
#pragma once
#include <windows.h>

class CComboBox;

struct DctRow
{
    int nSignificant;   // leading characters a text lookup compares
    LPCTSTR pszText;
    int nValue;         // what the driver server stores
    int nIndex;         // position in the combo; negative: no combo shows it
};

// Header and end rows of a table definition.
#define DCT_HEADER(name) { -1, #name " ", -1, -1 }
#define DCT_END { 0, "", -1, -1 }

// Empties the combo and adds the texts of the data rows in row order, each
// with its row's value as item data (also where a sorting combo places the
// text elsewhere); answers 0.
int DctFillCombo(CComboBox* pCombo, const DctRow* pTable);

// Text lookups compare the row's significant length the way strncmp does,
// case-sensitively. The -1 results and the empty text mean "no such row".
int DctIndexFromText(const DctRow* pTable, LPCTSTR pszText);
int DctValueFromText(const DctRow* pTable, LPCTSTR pszText);
int DctIndexFromValue(const DctRow* pTable, int nValue);
int DctValueFromIndex(const DctRow* pTable, int nIndex);
LPCTSTR DctTextFromIndex(const DctRow* pTable, int nIndex);
LPCTSTR DctTextFromValue(const DctRow* pTable, int nValue);

// TRUE when every character of the text occurs in the set (an empty text too).
BOOL StrHasOnlyChars(LPCTSTR pszText, LPCTSTR pszChars);

// Channel pane and its communication-way pages.
extern const DctRow KVB_CommWay_dct[];
extern const DctRow KVB_PPIPort_dct[];
extern const DctRow KVB_PPIBaud_dct[];
extern const DctRow KVB_MPISerPort_dct[];
extern const DctRow KVB_MPISerCOMBaud_dct[];
extern const DctRow KVB_MPISerMPIBaud_dct[];
extern const DctRow KVB_MPISerHSA_dct[];
extern const DctRow KVB_MPICifBoard_dct[];
extern const DctRow KVB_MPICifBaud_dct[];
extern const DctRow KVB_MPICifHSA_dct[];
extern const DctRow KVB_MPICIF_ConnType_dct[];
extern const DctRow KVB_MPICIF_Profile_dct[];
extern const DctRow KVB_MPINLProfile_dct[];
extern const DctRow KVB_PPINL_Type_dct[];
extern const DctRow KVB_MPINLBaudRate_dct[];
extern const DctRow KVB_PPINLBaudRate_dct[];
extern const DctRow KVB_MPINLHSA_dct[];
extern const DctRow KVB_PCCP_ConnType_dct[];
extern const DctRow KVB_TCP_ConnType_dct[];
extern const DctRow KVB_FMSCifBoard_dct[];
extern const DctRow KVB_DPCifXBoard_dct[];
extern const DctRow KVB_PNCifXBoard_dct[];
extern const DctRow KVB_CCCifXBoard_dct[];
extern const DctRow KVB_DNCifXBoard_dct[];

// Device pane.
extern const DctRow KVB_TCP_PLCType_dct[];

// Data-block pane: memory areas and data types.
extern const DctRow KVB_DPMemAreaS7IEC_dct[];
extern const DctRow KVB_MemAreaS7IEC_dct[];
extern const DctRow KVB_200MemAreaS7IEC_dct[];
extern const DctRow KVB_FMSMemAreaS7IEC_dct[];
extern const DctRow KVB_FDLMemAreaS7IEC_dct[];
extern const DctRow KVB_DataType_dct[];
extern const DctRow KVB_TaboDataType_dct[];
extern const DctRow KVB_FMSDataType_dct[];
extern const DctRow KVB_FDLDataType_dct[];
