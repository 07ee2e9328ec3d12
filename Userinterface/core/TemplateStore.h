// The template store: the templates, the default values of new channels,
// devices and data blocks, kept in three registry keys under the driver's
// key on the machine of the driver server. The document reads them into its
// template objects at every connection; the Templates dialog writes them.
//
// Each key is one table of rows, one row per registry value: its name,
// whether it is a REG_DWORD or a text, the template
// property it carries and how the property holds it, the default a reader
// gives for a missing value, what a saver writes and the message of a failed
// write. A reader never clears a template: a property without a row keeps
// what the object holds.
#pragma once
#include "Afx.h"

class CRegistry;
class CUserInterfaceDoc;
class CChannelObj;
class CDeviceObj;
class CDataBlockObj;

// The keys below "Software\Mervane\Drivers\<code>".
extern const char kChannelDefaultsKey[];
extern const char kDeviceDefaultsKey[];
extern const char kDataBlockDefaultsKey[];

// Opens the driver's subkey on the machine of the document's server (the
// named machine when the connection is remote, else the local one) with
// full access, creating it when it is missing; answers the system's code.
LONG OpenServerMachineKey(CRegistry& registry, const CUserInterfaceDoc& doc, LPCSTR lpszSubKey);

// Every value of the open key that the readers use goes into the template;
// a value that is missing, of another type or longer than the store's texts
// gives its default.
void ReadChannelTemplate(CRegistry& registry, CChannelObj& channel);
void ReadDeviceTemplate(CRegistry& registry, CDeviceObj& device);
void ReadDataBlockTemplate(CRegistry& registry, CDataBlockObj& block);

// Every value the savers write, in the order of the rows; a failed write
// shows the row's message and the next value follows.
void WriteChannelTemplate(CRegistry& registry, const CChannelObj& channel);
void WriteDeviceTemplate(CRegistry& registry, const CDeviceObj& device);
void WriteDataBlockTemplate(CRegistry& registry, const CDataBlockObj& block);

// How a template property holds the value of its row.
enum TemplateHeld {
    HELD_TEXT,         // the text as it is
    HELD_NUMBER,       // a number as decimal text
    HELD_FLAG,         // "1" for any number but 0, else "0"
    HELD_PLC_TYPE,     // a PLC type code, stored as its KVB_TCP_PLCType_dct text
    HELD_BY_ACCESSOR,  // a number through the object's own setter and getter
};

// What a saver writes for a row.
enum TemplateWrite {
    WRITES_PROPERTY,
    WRITES_CONSTANT,
    NOT_WRITTEN,
};

template <class TObj>
struct TemplateValue {
    LPCSTR pszName;              // the value name
    BOOL bDword;                 // REG_DWORD; else REG_SZ
    LPCSTR pszProperty;          // key of the template property; null: none
    TemplateHeld held;
    BOOL (*set)(TObj& obj, int nValue);   // HELD_BY_ACCESSOR
    int (*get)(const TObj& obj);
    BOOL bRead;
    int nDefault;                // a missing number or PLC type
    LPCSTR pszDefault;           // a missing text
    TemplateWrite write;
    int nConstant;               // WRITES_CONSTANT, for a number
    LPCSTR pszConstant;          // WRITES_CONSTANT, for a text
    LPCSTR pszEmptyWord;         // the word ("None", "Disabled") written as the empty text
    BOOL bEmptyReadsAsWord;      // and the empty text read becomes that word
    BOOL bEmptyIsMissing;        // the empty text read gives the default
    LPCSTR pszFailure;           // message of a failed write
    int nOrder;                  // the value's place among those the saver writes
};

template <class TObj>
struct TemplateTable {
    const TemplateValue<TObj>* pRows;
    int nRows;
};

extern const TemplateTable<CChannelObj> g_channelTemplateValues;
extern const TemplateTable<CDeviceObj> g_deviceTemplateValues;
extern const TemplateTable<CDataBlockObj> g_dataBlockTemplateValues;
