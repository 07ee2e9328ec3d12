// Pure helpers of the data monitor, its watch-variable dialog and the symbol
// dialogs: how a watch variable's type word is read, how a data block's
// address is written, how read values are joined, which text is handed to
// the driver's address resolution, and how a state shows.
#pragma once
#include "Afx.h"

// What ReadVariable is asked for, from a variable's type and address words.
struct WatchReadRequest
{
    VARTYPE vt;
    USHORT nBit;   // the bit of a BOOL value, else 0
    SHORT nCount;  // elements of an array, else 1
};

// Type word: bit 31 set means area class 0, else bits 30-27 are the area
// class; bits 23-20 the bit of a BOOL, 19-16 the data type code, bit 15 the
// array flag with the count in bits 10-0. Area class 6 reads its first four
// addresses as VT_UI2 and the rest as one text up to address 24.
WatchReadRequest DecodeTypeWord(DWORD dwTypeWord, DWORD dwAddressWord);

// A data block's address as its properties "MemAreaString", "StartAddress"
// and "Length" give it: "DB10 [0..99]", "M [20..27]". A null piece is one
// that could not be read; the text is then built from the others as far as
// they go. A DB start address carries the block number before its first
// "."; without one it is the number alone and the block starts at 0.
struct BlockAddress
{
    CString strText;
    long nStart;  // the start address as a number
};
BlockAddress MakeBlockAddress(LPCSTR pszArea, LPCSTR pszStart, LPCSTR pszLength);

// The values ReadVariable answered as one text: "12, 13, 14". An element
// that can't be turned into text stays an empty entry between separators.
// FALSE, and no text, when the answer is not a one-dimensional array of
// VARIANTs.
BOOL JoinValues(const VARIANT& values, CString& strText);

// The text whose address the driver resolves: an address that begins with
// "!" names its own device and goes as it is, any other gets the device's
// name and ":" in front.
CString AddressToResolve(const CString& strDevice, const CString& strAddress);

// A resolved type word that names one of the device's control tags (whose
// number sits in the low byte) rather than a place in memory.
BOOL IsControlTagType(DWORD dwTypeWord);
// A control tag as a file may not load it: the array flag clear as well.
BOOL IsControlTagEntry(DWORD dwTypeWord);

// How a connection state or a block's last error shows, from its number and
// text as the driver answers them (null when the driver gave none): the
// background of the row's name and the text of its value cell.
struct StateLook
{
    BOOL bNumber;      // a number was given: bGood and crBackground hold
    BOOL bGood;        // the number is "0"
    COLORREF crBackground;
    BOOL bText;        // a text was given: strValue is the value cell's new text
    CString strValue;
};
StateLook DescribeState(LPCSTR pszNumber, LPCSTR pszText);

// Texts the monitor, its watch-variable dialog and the symbol dialogs share.
constexpr char kDeviceDisabledSuffix[] = " (Channel and/or device disabled)";
constexpr char kNoDataBlockQuestion[] = "No datablock found for the physical address! Use anyway?";

// Backgrounds of the monitor's rows.
const COLORREF kMonitorGood = RGB(128, 255, 128);
const COLORREF kMonitorBad = RGB(255, 128, 128);
const COLORREF kMonitorDisabled = RGB(192, 192, 192);
const COLORREF kMonitorVariable = RGB(255, 255, 192);
const COLORREF kMonitorNone = static_cast<COLORREF>(-1);
