// Choices of the device pane.
#include "model/Dictionary.h"

// PLC types of the TCP/IP way; the template store keeps the type as this text.
const DctRow KVB_TCP_PLCType_dct[] = {
    DCT_HEADER(KVB_TCP_PLCType_dct),
    { 5, "S7 200",            32, 0 },
    { 5, "S7 300/400",        64, 1 },
    { 5, "S7 1200",          128, 2 },
    { 5, "S7 1500",           65, 3 },
    { 5, "LOGO!",            256, 4 },
    { 5, "S5 via S5-LAN++",    2, 5 },
    DCT_END
};
