// Result codes of the driver server. The server answers with HRESULT values;
// this header spells them without the Windows headers so that the server's
// logic builds anywhere.
//
// The driver's own refusals form one family: severity error, facility 0x103
// ("KVB"), so every code reads 0xC103xxxx. KVBErr.dll holds a text for each
// of them; a text that names a range carries two printf-style placeholders
// %d (lower, then upper limit), a text that names one limit carries one %d.
// Texts that a caller may show without values carry no placeholders.
#pragma once
#include <cstdint>

typedef std::int32_t DrvResult;

constexpr DrvResult DrvCode(std::uint32_t value) { return static_cast<DrvResult>(value); }

// General COM results the server uses.
constexpr DrvResult DRV_S_OK = 0;
constexpr DrvResult DRV_S_FALSE = 1;                           // some elements rejected
constexpr DrvResult DRV_E_NOTIMPL = DrvCode(0x80004001);       // reserved method
constexpr DrvResult DRV_E_INVALIDARG = DrvCode(0x80070057);    // wrong kind of object, bad argument
constexpr DrvResult DRV_E_HANDLE = DrvCode(0x80070006);        // the object id is not (or no longer) valid
constexpr DrvResult DRV_E_OUTOFMEMORY = DrvCode(0x8007000E);

// Configuration as a whole and its files.
constexpr DrvResult KVB_E_CONFIG_LOCKED = DrvCode(0xC1030301);       // New, Open, Add, Delete refused
constexpr DrvResult KVB_E_NO_FILE_NAME = DrvCode(0xC1030302);        // Save before any Save As or Open
constexpr DrvResult KVB_E_FILE_OPEN = DrvCode(0xC1030303);           // file missing or unreadable
constexpr DrvResult KVB_E_FILE_WRITE = DrvCode(0xC1030304);          // file or temporary file not written
constexpr DrvResult KVB_E_FILE_FORMAT = DrvCode(0xC1030305);         // not our format, or a malformed line
constexpr DrvResult KVB_E_FILE_VERSION = DrvCode(0xC1030306);        // format version not known
constexpr DrvResult KVB_E_FILE_TRUNCATED = DrvCode(0xC1030307);      // end record missing or wrong
constexpr DrvResult KVB_E_FILE_DUPLICATE_ID = DrvCode(0xC1030308);   // one object id twice
constexpr DrvResult KVB_E_FILE_UNKNOWN_PROPERTY = DrvCode(0xC1030309);
constexpr DrvResult KVB_E_FILE_BAD_VALUE = DrvCode(0xC103030A);      // a value the rules refuse
constexpr DrvResult KVB_E_FILE_LINE_TOO_LONG = DrvCode(0xC103030B);
constexpr DrvResult KVB_E_FILE_BAD_PARENT = DrvCode(0xC103030C);     // parent missing or of the wrong kind
constexpr DrvResult KVB_E_ADDRESS_UNKNOWN = DrvCode(0xC103030D);     // an address in no data block
constexpr DrvResult KVB_E_ADDRESS_SYNTAX = DrvCode(0xC103030E);      // not an address of the grammar
constexpr DrvResult KVB_E_UNKNOWN_DEVICE = DrvCode(0xC103030F);      // an address prefix naming no device
constexpr DrvResult KVB_E_OUT_OF_BLOCK = DrvCode(0xC1030310);        // a read beyond its data block
constexpr DrvResult KVB_E_UNKNOWN_SYMBOL = DrvCode(0xC1030311);      // a name in no symbol list

// Property values.
constexpr DrvResult KVB_E_INVALID_VALUE = DrvCode(0xC1030312);
constexpr DrvResult KVB_E_TEXT_TOO_LONG = DrvCode(0xC1030313);
constexpr DrvResult KVB_E_NAME_IN_USE = DrvCode(0xC1030314);
constexpr DrvResult KVB_E_UNKNOWN_PROPERTY = DrvCode(0xC1030315);
constexpr DrvResult KVB_E_READ_ONLY = DrvCode(0xC1030316);
constexpr DrvResult KVB_E_WRONG_TYPE = DrvCode(0xC1030317);
constexpr DrvResult KVB_E_STATION_RANGE = DrvCode(0xC1030319);        // %d..%d
constexpr DrvResult KVB_E_PPI_BAUD_RATE = DrvCode(0xC103031A);
constexpr DrvResult KVB_E_MAPPING_BASE_RANGE = DrvCode(0xC1030323);   // %d..%d
constexpr DrvResult KVB_E_MAPPING_LENGTH_RANGE = DrvCode(0xC1030324); // %d..%d
constexpr DrvResult KVB_E_MAPPING_LIMIT = DrvCode(0xC1030325);        // %d
constexpr DrvResult KVB_E_DB_NUMBER_RANGE = DrvCode(0xC1030326);      // %d..%d
constexpr DrvResult KVB_E_OWN_ADDRESS_RANGE = DrvCode(0xC103032A);    // %d..%d
constexpr DrvResult KVB_E_TIMEOUT_RANGE = DrvCode(0xC103032B);        // %d..%d
constexpr DrvResult KVB_E_BAUD_RATE = DrvCode(0xC103032C);
constexpr DrvResult KVB_E_HIGHEST_STATION = DrvCode(0xC103032D);
constexpr DrvResult KVB_E_ONLY_MASTER = DrvCode(0xC1030330);
constexpr DrvResult KVB_E_MIN_BAUD_RATE = DrvCode(0xC1030331);
constexpr DrvResult KVB_E_MAX_BAUD_RATE = DrvCode(0xC1030332);
constexpr DrvResult KVB_E_TCP_TIMEOUT_RANGE = DrvCode(0xC1030335);    // %d..%d
constexpr DrvResult KVB_E_SLOT_TIME_RANGE = DrvCode(0xC103035C);      // %d..%d
constexpr DrvResult KVB_E_STATION_DELAY_MIN_RANGE = DrvCode(0xC1030360); // %d..%d
constexpr DrvResult KVB_E_STATION_DELAY_MAX_RANGE = DrvCode(0xC1030362); // %d..%d
constexpr DrvResult KVB_E_QUIET_TIME_RANGE = DrvCode(0xC1030364);     // %d..%d
constexpr DrvResult KVB_E_SETUP_TIME_RANGE = DrvCode(0xC1030365);     // %d..%d
constexpr DrvResult KVB_E_ROTATION_TIME_RANGE = DrvCode(0xC1030366);  // %d..%d
constexpr DrvResult KVB_E_GAP_FACTOR_RANGE = DrvCode(0xC1030367);     // %d..%d
constexpr DrvResult KVB_E_RETRIES_RANGE = DrvCode(0xC1030368);        // %d..%d
constexpr DrvResult KVB_E_PCCP_PROTOCOL = DrvCode(0xC103036F);
constexpr DrvResult KVB_E_COMM_WAY = DrvCode(0xC1030370);
constexpr DrvResult KVB_E_PCCP_TIMEOUT_RANGE = DrvCode(0xC1030371);   // %d..%d
constexpr DrvResult KVB_E_PCCP_CONN_TYPE = DrvCode(0xC1030372);
constexpr DrvResult KVB_E_NETLINK_TIMEOUT_RANGE = DrvCode(0xC1030375); // %d..%d
constexpr DrvResult KVB_E_NETLINK_TYPE = DrvCode(0xC1030376);
constexpr DrvResult KVB_E_MPICIF_CONN_TYPE = DrvCode(0xC1030378);
constexpr DrvResult KVB_E_TCP_CONN_TYPE = DrvCode(0xC1030379);
constexpr DrvResult KVB_E_FMS_TIMEOUT_RANGE = DrvCode(0xC103037B);    // %d..%d
constexpr DrvResult KVB_E_TRANSFER_DB_RANGE = DrvCode(0xC103037C);    // %d..%d
constexpr DrvResult KVB_E_DP_TIMEOUT_RANGE = DrvCode(0xC103037E);     // %d..%d
constexpr DrvResult KVB_E_DP_BUS_STARTUP = DrvCode(0xC103037F);
constexpr DrvResult KVB_E_TCP_PORT_RANGE = DrvCode(0xC1030382);       // %d..%d
constexpr DrvResult KVB_E_PN_TIMEOUT_RANGE = DrvCode(0xC1030383);     // %d..%d
constexpr DrvResult KVB_E_PN_BUS_STARTUP = DrvCode(0xC1030384);
constexpr DrvResult KVB_E_MPICIF_PROFILE = DrvCode(0xC1030385);
constexpr DrvResult KVB_E_TCP_OPTIMIZE_RANGE = DrvCode(0xC1030390);   // %d..%d
constexpr DrvResult KVB_E_ENABLE_FLAG = DrvCode(0xC1030394);
constexpr DrvResult KVB_E_CC_TIMEOUT_RANGE = DrvCode(0xC1030395);     // %d..%d
constexpr DrvResult KVB_E_CC_BUS_STARTUP = DrvCode(0xC1030396);
constexpr DrvResult KVB_E_DN_TIMEOUT_RANGE = DrvCode(0xC1030397);     // %d..%d
constexpr DrvResult KVB_E_DN_BUS_STARTUP = DrvCode(0xC1030398);

// How many values the text of a code places: 0, 1 (a limit) or 2 (a range).
struct DrvErrorInfo {
    DrvResult code;
    int inserts;
};

// Every driver code above, for the check that the error-text library has a
// text of the right shape for each.
extern const DrvErrorInfo g_driverErrors[];
extern const int g_driverErrorCount;
