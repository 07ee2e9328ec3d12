// Memory areas and data types of the data-block pane. The memory-area tables
// convert between area codes and list positions only: the pane builds the
// list texts itself, so their index column is the list position of each
// area, not the row order.
#include "model/Dictionary.h"

// Inputs and outputs of the fieldbus ways.
const DctRow KVB_DPMemAreaS7IEC_dct[] = {
    DCT_HEADER(KVB_DPMemAreaS7IEC_dct),
    { 2, "I", 3, 0 },
    { 2, "Q", 2, 1 },
    DCT_END
};

const DctRow KVB_MemAreaS7IEC_dct[] = {
    DCT_HEADER(KVB_MemAreaS7IEC_dct),
    { 2, "DB",  0,  0 },
    { 2, "M",   1,  1 },
    { 2, "I",   3,  3 },
    { 2, "Q",   2,  2 },
    { 2, "T",   4,  5 },
    { 2, "C",   5,  6 },
    { 2, "AI",  6,  7 },
    { 2, "AS",  7,  8 },
    { 2, "AC", 10,  9 },
    { 2, "PI", 12,  4 },
    { 2, "DS", 14, 10 },
    DCT_END
};

// S7-200: PC/CP with the PPI protocol and PPI NetLink.
const DctRow KVB_200MemAreaS7IEC_dct[] = {
    DCT_HEADER(KVB_200MemAreaS7IEC_dct),
    { 2, "V",   9, 0 },
    { 2, "M",   1, 1 },
    { 2, "SM",  8, 2 },
    { 2, "I",   3, 4 },
    { 2, "Q",   2, 3 },
    { 2, "T",   4, 5 },
    { 2, "C",   5, 6 },
    { 2, "AI",  6, 7 },
    { 2, "AS",  7, 8 },
    { 2, "AC", 10, 9 },
    DCT_END
};

const DctRow KVB_FMSMemAreaS7IEC_dct[] = {
    DCT_HEADER(KVB_FMSMemAreaS7IEC_dct),
    { 2, "OB", 11, 0 },
    DCT_END
};

const DctRow KVB_FDLMemAreaS7IEC_dct[] = {
    DCT_HEADER(KVB_FDLMemAreaS7IEC_dct),
    { 2, "DB", 11, 0 },
    DCT_END
};

const DctRow KVB_DataType_dct[] = {
    DCT_HEADER(KVB_DataType_dct),
    { 2, "BYTE",  10, 0 },
    { 2, "WORD",   2, 1 },
    { 2, "INT",    1, 2 },
    { 2, "DWORD",  6, 3 },
    { 2, "DINT",   7, 4 },
    { 2, "REAL",   3, 5 },
    { 2, "ASCII",  0, 6 },
    { 2, "BIT",    4, 7 },
    DCT_END
};

// The list of the compatibility syntax: the rows above without BIT.
const DctRow KVB_TaboDataType_dct[] = {
    DCT_HEADER(KVB_TaboDataType_dct),
    { 2, "BYTE",  10, 0 },
    { 2, "WORD",   2, 1 },
    { 2, "INT",    1, 2 },
    { 2, "DWORD",  6, 3 },
    { 2, "DINT",   7, 4 },
    { 2, "REAL",   3, 5 },
    { 2, "ASCII",  0, 6 },
    DCT_END
};

const DctRow KVB_FMSDataType_dct[] = {
    DCT_HEADER(KVB_FMSDataType_dct),
    { 2, "Boolean",  4, 0 },
    { 5, "Int 8",   11, 1 },
    { 6, "UInt 8",  10, 2 },
    { 6, "Int 16",   1, 3 },
    { 6, "UInt 16",  2, 4 },
    { 6, "Int 32",   7, 5 },
    { 6, "UInt 32",  6, 6 },
    { 5, "Float",    3, 7 },
    DCT_END
};

const DctRow KVB_FDLDataType_dct[] = {
    DCT_HEADER(KVB_FDLDataType_dct),
    { 6, "Int 16", 1, 0 },
    DCT_END
};
