// Choices of the channel pane and its communication-way pages. The way table
// carries the positions of the pane's way list, which comes from the dialog
// template, and compares only the leading characters that tell the ways
// apart. Every other table fills its combo, so its index column is its row
// order, and a text lookup compares a row's whole text.
#include "model/Dictionary.h"

// Each row holds the number of leading characters compared, the text, the way's value and its list
// position. Five characters part "MPI/T" from "MPI/S", but "EtherC" and "Ethern" need six because
// both begin with "Ether"; a new way must differ from the others within its count. Values and
// positions run separately: PC/CP has value 6 and stands at position 0. The -2 of MPI/TS lies
// outside the positions 0 to 14, which the other rows use once each.
const DctRow KVB_CommWay_dct[] = {
    DCT_HEADER(KVB_CommWay_dct),
    { 5, "MPI/TS",            1, -2 },
    { 5, "MPI/SER",           2,  1 },
    { 5, "MPI/CIF",           3,  3 },
    { 5, "MPI/PB NetLink",    5,  2 },
    { 3, "TCP/IP",            4,  4 },
    { 3, "PC/CP",             6,  0 },
    { 3, "S5 TCP/IP",         7,  5 },
    { 3, "FMS/CIF",           8,  6 },
    { 5, "PPI NetLink",       9,  7 },
    { 3, "DP CIFX",          10,  8 },
    { 3, "PROFINET CIFX",    11,  9 },
    { 6, "EtherCAT CIFX",    12, 10 },
    { 3, "CC-Link CIFX",     13, 11 },
    { 3, "DeviceNet CIFX",   14, 12 },
    { 6, "Ethernet/IP CIFX", 15, 13 },
    { 3, "None",             16, 14 },
    DCT_END
};

// PPI page.
const DctRow KVB_PPIPort_dct[] = {
    DCT_HEADER(KVB_PPIPort_dct),
    { 4, "COM1", 0, 0 },
    { 4, "COM2", 1, 1 },
    { 4, "COM3", 2, 2 },
    { 4, "COM4", 3, 3 },
    DCT_END
};

// The value is the rate itself, not a code: 19200 belongs to row 1. The first column must stay the
// length of the text, 4 for "9600" and 5 for "19200".
const DctRow KVB_PPIBaud_dct[] = {
    DCT_HEADER(KVB_PPIBaud_dct),
    { 4, "9600",   9600, 0 },
    { 5, "19200", 19200, 1 },
    DCT_END
};

// MPI serial page.
const DctRow KVB_MPISerPort_dct[] = {
    DCT_HEADER(KVB_MPISerPort_dct),
    { 4, "COM1", 0, 0 },
    { 4, "COM2", 1, 1 },
    { 4, "COM3", 2, 2 },
    { 4, "COM4", 3, 3 },
    { 4, "COM5", 4, 4 },
    { 4, "COM6", 5, 5 },
    { 4, "COM7", 6, 6 },
    DCT_END
};

// 38400 no longer fits a signed 16-bit integer and 115200 not even an unsigned one, so code that
// carries these values needs a wider type.
const DctRow KVB_MPISerCOMBaud_dct[] = {
    DCT_HEADER(KVB_MPISerCOMBaud_dct),
    { 4, "9600",     9600, 0 },
    { 5, "19200",   19200, 1 },
    { 5, "38400",   38400, 2 },
    { 5, "57600",   57600, 3 },
    { 6, "115200", 115200, 4 },
    DCT_END
};

// Row numbers do not carry over between the two rate lists of this page: row 1 is 187500 here but
// 19200 in KVB_MPISerCOMBaud_dct.
const DctRow KVB_MPISerMPIBaud_dct[] = {
    DCT_HEADER(KVB_MPISerMPIBaud_dct),
    { 5, "19200",     19200, 0 },
    { 6, "187500",   187500, 1 },
    { 7, "1500000", 1500000, 2 },
    DCT_END
};

// The value is the number shown, so 63 is found at row 2. The last entry is 126, not the 127 that
// the steps before it suggest.
const DctRow KVB_MPISerHSA_dct[] = {
    DCT_HEADER(KVB_MPISerHSA_dct),
    { 2, "15",   15, 0 },
    { 2, "31",   31, 1 },
    { 2, "63",   63, 2 },
    { 3, "126", 126, 3 },
    DCT_END
};

// MPI/CIF page.
const DctRow KVB_MPICifBoard_dct[] = {
    DCT_HEADER(KVB_MPICifBoard_dct),
    { 5, "CIF 0", 0, 0 },
    { 5, "CIF 1", 1, 1 },
    { 5, "CIF 2", 2, 2 },
    { 5, "CIF 3", 3, 3 },
    { 5, "cifX0", 4, 4 },
    { 5, "cifX1", 5, 5 },
    { 5, "cifX2", 6, 6 },
    { 5, "cifX3", 7, 7 },
    DCT_END
};

// A rate keeps its value in every baud table, but its row depends on the table: 187500 is row 3
// here and row 1 in KVB_MPISerMPIBaud_dct.
const DctRow KVB_MPICifBaud_dct[] = {
    DCT_HEADER(KVB_MPICifBaud_dct),
    { 4, "9600",         9600, 0 },
    { 5, "19200",       19200, 1 },
    { 5, "93750",       93750, 2 },
    { 6, "187500",     187500, 3 },
    { 6, "500000",     500000, 4 },
    { 7, "1500000",   1500000, 5 },
    { 7, "3000000",   3000000, 6 },
    { 7, "6000000",   6000000, 7 },
    { 8, "12000000", 12000000, 8 },
    DCT_END
};

// Same rows as KVB_MPISerHSA_dct, held apart so that each page's combo has a table of its own.
const DctRow KVB_MPICifHSA_dct[] = {
    DCT_HEADER(KVB_MPICifHSA_dct),
    { 2, "15",   15, 0 },
    { 2, "31",   31, 1 },
    { 2, "63",   63, 2 },
    { 3, "126", 126, 3 },
    DCT_END
};

// Value and row coincide, which holds only while new entries are appended with the next number.
const DctRow KVB_MPICIF_ConnType_dct[] = {
    DCT_HEADER(KVB_MPICIF_ConnType_dct),
    { 2, "PG",    0, 0 },
    { 2, "OP",    1, 1 },
    { 5, "Other", 2, 2 },
    DCT_END
};

// No profile has the value 2.
const DctRow KVB_MPICIF_Profile_dct[] = {
    DCT_HEADER(KVB_MPICIF_Profile_dct),
    { 3, "MPI",  0, 0 },
    { 2, "DP",   1, 1 },
    { 3, "FMS",  3, 2 },
    { 4, "User", 4, 3 },
    DCT_END
};

// NetLink pages.
const DctRow KVB_MPINLProfile_dct[] = {
    DCT_HEADER(KVB_MPINLProfile_dct),
    { 3, "MPI",      0, 0 },
    { 8, "Profibus", 1, 1 },
    DCT_END
};

// The two texts have 11 and 17 characters, spaces included; rewording one means recounting its
// first column.
const DctRow KVB_PPINL_Type_dct[] = {
    DCT_HEADER(KVB_PPINL_Type_dct),
    { 11, "Hilscher NL",       0, 0 },
    { 17, "Deltalogic NL Pro", 1, 1 },
    DCT_END
};

// Currently equal to KVB_MPICifBaud_dct row for row, up to 12000000 at row 8; a change to one does
// not reach the other.
const DctRow KVB_MPINLBaudRate_dct[] = {
    DCT_HEADER(KVB_MPINLBaudRate_dct),
    { 4, "9600",         9600, 0 },
    { 5, "19200",       19200, 1 },
    { 5, "93750",       93750, 2 },
    { 6, "187500",     187500, 3 },
    { 6, "500000",     500000, 4 },
    { 7, "1500000",   1500000, 5 },
    { 7, "3000000",   3000000, 6 },
    { 7, "6000000",   6000000, 7 },
    { 8, "12000000", 12000000, 8 },
    DCT_END
};

// Without 93750 in the list, 187500 moves up to row 2, while KVB_MPINLBaudRate_dct has it at row
// 3.
const DctRow KVB_PPINLBaudRate_dct[] = {
    DCT_HEADER(KVB_PPINLBaudRate_dct),
    { 4, "9600",     9600, 0 },
    { 5, "19200",   19200, 1 },
    { 6, "187500", 187500, 2 },
    DCT_END
};

// The four values match those of the other HSA tables, so 126 is row 3 in all three.
const DctRow KVB_MPINLHSA_dct[] = {
    DCT_HEADER(KVB_MPINLHSA_dct),
    { 2, "15",   15, 0 },
    { 2, "31",   31, 1 },
    { 2, "63",   63, 2 },
    { 3, "126", 126, 3 },
    DCT_END
};

// TCP/IP and PC/CP pages.
const DctRow KVB_PCCP_ConnType_dct[] = {
    DCT_HEADER(KVB_PCCP_ConnType_dct),
    { 2, "PG",    0, 0 },
    { 2, "OP",    1, 1 },
    { 5, "Other", 2, 2 },
    DCT_END
};

// The first three rows agree with KVB_PCCP_ConnType_dct; value 3, "Projected", has a row only in
// this table.
const DctRow KVB_TCP_ConnType_dct[] = {
    DCT_HEADER(KVB_TCP_ConnType_dct),
    { 2, "PG",        0, 0 },
    { 2, "OP",        1, 1 },
    { 5, "Other",     2, 2 },
    { 9, "Projected", 3, 3 },
    DCT_END
};

// FMS and cifX pages: every board's value is its row.
const DctRow KVB_FMSCifBoard_dct[] = {
    DCT_HEADER(KVB_FMSCifBoard_dct),
    { 6, "Board0", 0, 0 },
    { 6, "Board1", 1, 1 },
    { 6, "Board2", 2, 2 },
    { 6, "Board3", 3, 3 },
    DCT_END
};

// Board values are particular to their table. "cifX0" is 0 here but 4 in KVB_MPICifBoard_dct,
// where the CIF boards come first, so a value must be looked up in the table of its own way.
const DctRow KVB_DPCifXBoard_dct[] = {
    DCT_HEADER(KVB_DPCifXBoard_dct),
    {  5, "cifX0",      0, 0 },
    {  5, "cifX1",      1, 1 },
    {  5, "cifX2",      2, 2 },
    {  5, "cifX3",      3, 3 },
    { 10, "CIF Board0", 4, 4 },
    { 10, "CIF Board1", 5, 5 },
    { 10, "CIF Board2", 6, 6 },
    { 10, "CIF Board3", 7, 7 },
    { 10, "TCP0_cifX0", 8, 8 },
    DCT_END
};

// "TCP0_cifX0" follows directly after the four cifX boards and has value 4, which means "CIF
// Board0" in KVB_DPCifXBoard_dct, where the same text has value 8.
const DctRow KVB_PNCifXBoard_dct[] = {
    DCT_HEADER(KVB_PNCifXBoard_dct),
    {  5, "cifX0",      0, 0 },
    {  5, "cifX1",      1, 1 },
    {  5, "cifX2",      2, 2 },
    {  5, "cifX3",      3, 3 },
    { 10, "TCP0_cifX0", 4, 4 },
    DCT_END
};

// Values end at 3: a 4 carried over from KVB_PNCifXBoard_dct has no row here.
const DctRow KVB_CCCifXBoard_dct[] = {
    DCT_HEADER(KVB_CCCifXBoard_dct),
    { 5, "cifX0", 0, 0 },
    { 5, "cifX1", 1, 1 },
    { 5, "cifX2", 2, 2 },
    { 5, "cifX3", 3, 3 },
    DCT_END
};

// Same four boards and values as KVB_CCCifXBoard_dct.
const DctRow KVB_DNCifXBoard_dct[] = {
    DCT_HEADER(KVB_DNCifXBoard_dct),
    { 5, "cifX0", 0, 0 },
    { 5, "cifX1", 1, 1 },
    { 5, "cifX2", 2, 2 },
    { 5, "cifX3", 3, 3 },
    DCT_END
};
