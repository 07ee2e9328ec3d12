/*
 * Builds the tables that say which properties each kind of object has, in what form a value
 * travels, where it is kept, its default and how it is checked. Small helpers make one definition
 * each, Twin and Quad multiply a definition into its backup and bus variants, and four builders
 * collect the results into one vector per kind. Of builds all four vectors on its first call and
 * keeps them for the life of the process; Find indexes them by name and hands out pointers into
 * them. After that first use nothing here changes, so adding or altering a property means editing
 * a builder.
 */
#include "PropertyCatalog.h"
#include <cstdint>
#include <unordered_map>

namespace {

// These lists are copied into every definition that names them, so a change here reaches all the
// bus variants at once. They are filled during static initialisation, so the tables must not be
// requested from a static initialiser in another source file, which could run before them.
const std::vector<int> kHsa = { 15, 31, 63, 126 };
const std::vector<int> kBusBauds = { 9600, 19200, 93750, 187500, 500000, 1500000, 3000000, 6000000, 12000000 };
const std::vector<int> kComBauds = { 9600, 19200, 38400, 57600, 115200 };
const std::vector<int> kPlcTypes = { 32, 64, 128, 65, 256, 2 };

// Both ends are included: Span(0, 3) yields 0, 1, 2, 3. A first above last yields an empty list.
std::vector<int> Span(int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

// Base of the other helpers. Limits, code, word list and storedAs are left as PropertyDef itself
// initialises them, and a caller that needs others sets them on the result.
PropertyDef Def(const char* name, ValueForm form, Storage storage, const char* initial, Check check)
{
    PropertyDef d;
    d.name = name;
    d.form = form;
    d.storage = storage;
    d.initial = initial;
    d.check = check;
    return d;
}

// The length limit travels in maxLength for the text check; lo and hi are not set here.
PropertyDef Text(const char* name, int maxLength, const char* initial = "")
{
    PropertyDef d = Def(name, ValueForm::Text, Storage::Config, initial, Check::Text);
    d.maxLength = maxLength;
    return d;
}

// The default is the base word for names, not a finished unique name. It has to match what
// NameBase returns for the same kind.
PropertyDef Name(int maxLength, const char* base)
{
    PropertyDef d = Def("Name", ValueForm::Text, Storage::Config, base, Check::Name);
    d.maxLength = maxLength;
    return d;
}

// A number written and read as a 32-bit integer, within lo..hi.
PropertyDef Num(const char* name, long long lo, long long hi, DrvResult code, const char* initial,
                ValueForm form = ValueForm::Int32)
{
    // The bounds are inclusive and kept as long long, so the full 32-bit range of DebugFlags fits.
    // The form is separate from the range: with ValueForm::Int16 the caller must choose bounds
    // that an Int16 can carry.
    PropertyDef d = Def(name, form, Storage::Config, initial, Check::Number);
    d.lo = lo;
    d.hi = hi;
    d.code = code;
    return d;
}

// A number out of a fixed set of values.
PropertyDef OneOf(const char* name, const std::vector<int>& allowed, DrvResult code, const char* initial,
                  ValueForm form = ValueForm::Int32)
{
    // Suits sets with gaps, where a range would let the values in between through. The code is the
    // result meant for a refused value.
    PropertyDef d = Def(name, form, Storage::Config, initial, Check::OneOf);
    d.allowed = allowed;
    d.code = code;
    return d;
}

// Sets no code of its own, so a refused flag is reported with the one PropertyDef starts with.
// Enabled differs in both its form and its code.
PropertyDef Flag(const char* name, const char* initial = "0")
{
    return Def(name, ValueForm::Flag, Storage::Config, initial, Check::Flag);
}

// Shared by channel, device and data block, so all three start enabled and report a bad value with
// the same code.
PropertyDef Enabled()
{
    PropertyDef d = Def("EnabledNum", ValueForm::Int16, Storage::Config, "1", Check::Flag);
    d.code = KVB_E_ENABLE_FLAG;
    return d;
}

PropertyDef Ip(const char* name)
{
    return Def(name, ValueForm::Text, Storage::Config, "0.0.0.0", Check::Ipv4);
}

// The number travels as text, which lets the default be empty: ParallelServices starts as ""
// although its range is 1 to 16. Callers that need a specific code pass it last.
PropertyDef OptNum(const char* name, long long lo, long long hi, const char* initial, DrvResult code = KVB_E_INVALID_VALUE)
{
    PropertyDef d = Def(name, ValueForm::Text, Storage::Config, initial, Check::OptionalNumber);
    d.lo = lo;
    d.hi = hi;
    d.code = code;
    return d;
}

// Gives a second name to the same stored value. The definition is taken by value, so the copy
// keeps form, limits, code and default, and only the name and the storage key change. An empty
// storedAs makes the copy store under its own new name.
PropertyDef Alias(PropertyDef d, const char* name, const char* storedAs)
{
    d.name = name;
    d.storedAs = storedAs;
    return d;
}

// Storage::Statistic sets these apart from the configuration: the server collects a written
// statistic's name as a reset rather than counting it as a change. Check::Text merely fills the
// field and implies no limit on the number.
PropertyDef Stat(const char* name, ValueForm form = ValueForm::Int32, const char* initial = "0")
{
    return Def(name, form, Storage::Statistic, initial, Check::Text);
}

// For run-time values that are neither configuration nor counters. The default is what an object
// shows before the driver has reported anything else.
PropertyDef State(const char* name, ValueForm form, const char* initial)
{
    return Def(name, form, Storage::State, initial, Check::Text);
}

// Wraps a finished definition and changes its storage alone, so the checks and limits of Num,
// OneOf, Text or OptNum carry over untouched.
PropertyDef Setting(PropertyDef d)
{
    d.storage = Storage::Setting;
    return d;
}

// One definition for driver and device, so that both lists obey the same limit of 255.
PropertyDef SymbolList()
{
    PropertyDef d = Def("SymbolList", ValueForm::List, Storage::Config, "", Check::List);
    d.maxLength = 255;
    return d;
}

// Appends a primary/backup twin: the backup key is the primary key with "Bup"
// in front (prefix) or behind (suffix), with its own default where they differ.
void Twin(std::vector<PropertyDef>& v, PropertyDef d, bool prefix, const char* backupInitial = nullptr)
{
    // The copy takes everything, storedAs included. A definition made by Alias must therefore not
    // be passed in, or primary and backup would share one stored value.
    PropertyDef backup = d;
    // With prefix, PortPPI gains BupPortPPI; without it, MPINLTmo gains MPINLTmoBup. The argument
    // must follow the naming of the key family, because clients find the property by this exact
    // name.
    backup.name = prefix ? "Bup" + d.name : d.name + "Bup";
    // The test is for a null pointer, not for empty text, so passing "" would give the backup an
    // empty default.
    if (backupInitial)
        backup.initial = backupInitial;
    v.push_back(d);
    v.push_back(backup);
}

// Appends the four NetLink bus variants: MPI, MPI backup, PROFIBUS, PROFIBUS backup.
void Quad(std::vector<PropertyDef>& v, PropertyDef d, const char* mpiInitial, const char* pbInitial)
{
    // The base is copied first because each variant's name is built from the unsuffixed one. The
    // default inside d is always replaced below, which is why callers pass "" there.
    const std::string base = d.name;
    const char* suffixes[] = { "MPI", "MPIBup", "PB", "PBBup" };
    for (int i = 0; i < 4; ++i) {
        PropertyDef q = d;
        q.name = base + suffixes[i];
        // Relies on the order of the suffixes: the first two are MPI, the last two PROFIBUS.
        // MPINLSlotTime thus starts at 415 for MPI and MPIBup, and at 300 for PB and PBBup.
        q.initial = i < 2 ? mpiInitial : pbInitial;
        v.push_back(q);
    }
}

std::vector<PropertyDef> BuildDriver()
{
    std::vector<PropertyDef> v;
    // Derived values do not live in the stored configuration; the text given here is just the
    // starting default.
    v.push_back(Def("Name", ValueForm::Text, Storage::Derived, "RARIRU", Check::Text));
    v.push_back(Def("ProgramPathAndName", ValueForm::Text, Storage::Derived, "", Check::Text));
    // The counters need no individual limits or codes, so their names alone define them; all are
    // 32-bit integers starting at 0.
    for (const char* n : { "MsgTransmitCount", "MsgReceiveCount", "MsgTimeoutCount", "MsgRetryCount",
                           "MsgErrorCount", "PollOverrunCount", "BytesPerSecond", "TelesPerSecond",
                           "ChannelCount", "DeviceCount", "DataBlockCount", "WriteQueuePoolLow",
                           "WriteQueuePoolCurr", "WriteQueueQueueNumHigh", "WriteQueueQueueNumCurr",
                           "TotalWriteRequests", "RefsDUD", "RefsOPC", "RefsPoll", "RefsFIXSAC",
                           "EmbryonicConns", "RefsCIMDev" })
        v.push_back(Stat(n));
    v.push_back(SymbolList());
    v.push_back(Setting(Num("DebugFlags", INT32_MIN, INT32_MAX, KVB_E_INVALID_VALUE, "0")));
    // Setting is applied before the alias is made, so both names carry the same storage as well as
    // the same range. A value written as BlockScansPerSecondVal is kept under BlockScansPerSecond.
    PropertyDef scans = Setting(OptNum("BlockScansPerSecond", 0, 10000, "0"));
    v.push_back(scans);
    v.push_back(Alias(scans, "BlockScansPerSecondVal", "BlockScansPerSecond"));
    v.push_back(Setting(OneOf("LogToFile", { 0, 1 }, KVB_E_INVALID_VALUE, "0", ValueForm::Int16)));
    v.push_back(Setting(Text("LogFilePath", 259)));
    v.push_back(Setting(OneOf("LogFilePeriode", { 0, 1 }, KVB_E_INVALID_VALUE, "1", ValueForm::Int16)));
    v.push_back(Setting(Num("LogFileRingBufferSize", 0, 999, KVB_E_INVALID_VALUE, "0", ValueForm::Int16)));
    // The upper limit is the largest value an Int16 can carry, so an accepted length fits the form
    // in which it is read back.
    v.push_back(Setting(Num("LogUserDataLen", 0, 32767, KVB_E_INVALID_VALUE, "0", ValueForm::Int16)));
    return v;
}

std::vector<PropertyDef> BuildChannel()
{
    std::vector<PropertyDef> v;
    // General
    v.push_back(Name(12, "Channel"));
    v.push_back(Text("Description", 40));
    v.push_back(Enabled());
    PropertyDef regOffset = Def("RegOffsetAsc", ValueForm::Text, Storage::Config, "B", Check::Word);
    regOffset.words = { "B", "E" };
    v.push_back(regOffset);
    v.push_back(Text("Protocol", 40, "KVB"));
    v.push_back(Num("CommWay", 1, 16, KVB_E_COMM_WAY, "4"));
    v.push_back(Num("BupCommWay", 1, 16, KVB_E_COMM_WAY, "15"));
    // Only prepared here; it joins the table near the end, with the other keys the channel pane
    // uses. The word form below shares its storage key, so both must keep the same default.
    PropertyDef syntaxNum = OneOf("IOAddrSyntaxNum", { 0, 1, 2 }, KVB_E_INVALID_VALUE, "2");
    // The default is the stored number "2", not a word, because the value is kept under
    // IOAddrSyntaxNum. RegOffsetAsc above has no such number behind it and defaults to the word
    // "B" itself. The words and the numbers 0 to 2 must stay equal in count.
    PropertyDef syntaxWord = Def("IOAddrSyntax", ValueForm::SyntaxWord, Storage::Config, "2", Check::Word);
    syntaxWord.words = { "V1.X", "S7-German", "S7-IEC" };
    syntaxWord.storedAs = "IOAddrSyntaxNum";
    v.push_back(syntaxWord);
    // PPI
    Twin(v, OneOf("PortPPI", Span(0, 3), KVB_E_INVALID_VALUE, "0"), true);
    Twin(v, OneOf("BaudPPI", { 9600, 19200 }, KVB_E_PPI_BAUD_RATE, "9600"), true);
    Twin(v, Num("TmoPPI", 0, 9999, KVB_E_TIMEOUT_RANGE, "0"), true);
    // The two areas take the same four settings, so the names are put together: SM gives
    // SMTypePPI, SMDBPPI, SMBasePPI and SMLenPPI, each with its Bup twin, sixteen properties in
    // all.
    for (const char* area : { "SM", "VS" }) {
        // The temporary strings built from this need to last only for the helper call, since the
        // definition keeps its own copy of the name.
        std::string a = area;
        Twin(v, OneOf((a + "TypePPI").c_str(), { 0, 1 }, KVB_E_INVALID_VALUE, "0"), true);
        Twin(v, Num((a + "DBPPI").c_str(), 1, 65535, KVB_E_DB_NUMBER_RANGE, "10"), true);
        Twin(v, Num((a + "BasePPI").c_str(), 0, 65535, KVB_E_MAPPING_BASE_RANGE, "0"), true);
        Twin(v, Num((a + "LenPPI").c_str(), 1, 256, KVB_E_MAPPING_LENGTH_RANGE, "256"), true);
    }
    // MPI/TS
    Twin(v, OneOf("PortMPITS", Span(0, 3), KVB_E_INVALID_VALUE, "0"), true);
    // MPI serial
    Twin(v, OneOf("PortMPISer", Span(0, 6), KVB_E_INVALID_VALUE, "0"), true);
    Twin(v, OneOf("MinBaudMPISer", kComBauds, KVB_E_MIN_BAUD_RATE, "9600"), true);
    Twin(v, OneOf("MaxBaudMPISer", kComBauds, KVB_E_MAX_BAUD_RATE, "115200"), true);
    // This way ends at 31, while the CIF and NetLink ways below accept own addresses up to 126.
    // The ranges belong to the way and should not be merged.
    Twin(v, Num("OwnAddrMPISer", 0, 31, KVB_E_OWN_ADDRESS_RANGE, "2"), true);
    Twin(v, Num("TmoMPISer", 0, 9999, KVB_E_TIMEOUT_RANGE, "3000"), true);
    Twin(v, OneOf("OnlyMstMPISer", { 0, 1 }, KVB_E_ONLY_MASTER, "0"), true);
    Twin(v, OneOf("MPIBaudMPISer", { 19200, 187500, 1500000 }, KVB_E_BAUD_RATE, "187500"), true);
    Twin(v, OneOf("HSAMPISer", kHsa, KVB_E_HIGHEST_STATION, "31"), true);
    // MPI/CIF
    Twin(v, OneOf("BoardMPICif", Span(0, 7), KVB_E_INVALID_VALUE, "0"), true);
    Twin(v, Num("OwnAddrMPICif", 0, 126, KVB_E_OWN_ADDRESS_RANGE, "2"), true);
    Twin(v, Num("TmoMPICif", 500, 9999, KVB_E_TIMEOUT_RANGE, "3000"), true);
    Twin(v, OneOf("OnlyMstMPICif", { 0, 1 }, KVB_E_ONLY_MASTER, "0"), true);
    Twin(v, OneOf("MPIBaudMPICif", kBusBauds, KVB_E_BAUD_RATE, "187500"), true);
    Twin(v, OneOf("HSAMPICif", kHsa, KVB_E_HIGHEST_STATION, "31"), true);
    // Kept in a variable because its backup has two names, which Twin cannot make.
    // BupConnTypeMPICif is stored as BupConnTypeMPICifNum, and that key gets its own definition
    // near the end of the channel table; both copy the limits and the default from here.
    PropertyDef connType = OneOf("ConnTypeMPICifNum", { 0, 1, 2 }, KVB_E_MPICIF_CONN_TYPE, "0");
    v.push_back(connType);
    v.push_back(Alias(connType, "BupConnTypeMPICif", "BupConnTypeMPICifNum"));
    // The set skips 2, so a plain range of 0 to 4 would accept a value that this list refuses.
    Twin(v, OneOf("ProfileMPICifNum", { 0, 1, 3, 4 }, KVB_E_MPICIF_PROFILE, "0"), true);
    v.push_back(Num("MPICifSlotTime", 37, 16383, KVB_E_SLOT_TIME_RANGE, "415"));
    v.push_back(Num("MPICifStatDlyMin", 1, 1023, KVB_E_STATION_DELAY_MIN_RANGE, "60"));
    // Each definition holds one fixed range. A relation between the minimum and maximum delay
    // cannot be expressed here; the two are bounded separately, at 1 to 1023 and 11 to 1023.
    v.push_back(Num("MPICifStatDlyMax", 11, 1023, KVB_E_STATION_DELAY_MAX_RANGE, "400"));
    v.push_back(Num("MPICifQuietTime", 0, 127, KVB_E_QUIET_TIME_RANGE, "1"));
    v.push_back(Num("MPICifSetupTime", 1, 479, KVB_E_SETUP_TIME_RANGE, "1"));
    v.push_back(Num("MPICifTRTime", 255, 16777215, KVB_E_ROTATION_TIME_RANGE, "10000"));
    v.push_back(Num("MPICifGap", 1, 255, KVB_E_GAP_FACTOR_RANGE, "20"));
    v.push_back(Num("MPICifRetries", 0, 7, KVB_E_RETRIES_RANGE, "2"));
    // MPI/PB NetLink
    Twin(v, Num("MPINLAdapter", 0, 255, KVB_E_INVALID_VALUE, "0"), false);
    // From here on the NetLink keys carry Bup at the end, not in front, so Twin gets false:
    // MPINLProfile and MPINLProfileBup.
    Twin(v, OneOf("MPINLProfile", { 0, 1 }, KVB_E_INVALID_VALUE, "0"), false);
    Twin(v, Num("MPINLTmo", 500, 9999, KVB_E_NETLINK_TIMEOUT_RANGE, "2000"), false);
    for (const char* key : { "MPINLIPAddrTemp", "MPINLIPAddr", "MPINLSubnetMask", "MPINLGateway" })
        Twin(v, Ip(key), false);
    Twin(v, Num("MPINLTCPPort", 1, 65535, KVB_E_TCP_PORT_RANGE, "1099"), false);
    // The four variants share range and code and differ in their defaults per bus. The two last
    // arguments are the MPI and the PROFIBUS default, in that order.
    Quad(v, Num("MPINLOwnAddr", 0, 126, KVB_E_OWN_ADDRESS_RANGE, ""), "0", "0");
    Quad(v, Num("MPINLSlotTime", 37, 16383, KVB_E_SLOT_TIME_RANGE, ""), "415", "300");
    Quad(v, OneOf("MPINLBaudRate", kBusBauds, KVB_E_BAUD_RATE, ""), "187500", "1500000");
    Quad(v, OneOf("MPINLHSA", kHsa, KVB_E_HIGHEST_STATION, ""), "31", "63");
    Quad(v, Num("MPINLStatDlyMin", 1, 1023, KVB_E_STATION_DELAY_MIN_RANGE, ""), "60", "11");
    Quad(v, Num("MPINLStatDlyMax", 11, 1023, KVB_E_STATION_DELAY_MAX_RANGE, ""), "400", "150");
    Quad(v, Num("MPINLQuietTime", 0, 127, KVB_E_QUIET_TIME_RANGE, ""), "1", "0");
    Quad(v, Num("MPINLSetupTime", 1, 479, KVB_E_SETUP_TIME_RANGE, ""), "1", "1");
    Quad(v, Num("MPINLTRTime", 255, 16777215, KVB_E_ROTATION_TIME_RANGE, ""), "10000", "22405");
    Quad(v, Num("MPINLGap", 1, 255, KVB_E_GAP_FACTOR_RANGE, ""), "20", "10");
    Quad(v, Num("MPINLRetries", 0, 7, KVB_E_RETRIES_RANGE, ""), "2", "1");
    // S7 TCP/IP
    Twin(v, Num("TmoTCP", 0, 60000, KVB_E_TCP_TIMEOUT_RANGE, "15000"), true);
    Twin(v, OneOf("ConnTypeTCPNum", { 0, 1, 2, 3 }, KVB_E_TCP_CONN_TYPE, "0"), true);
    v.push_back(Num("TCPMaxGap", 0, 255, KVB_E_TCP_OPTIMIZE_RANGE, "10"));
    // Shares its code with TCPMaxGap, so the code alone does not tell which of the two was
    // refused.
    v.push_back(Num("TCPOptimizedNum", 0, 1, KVB_E_TCP_OPTIMIZE_RANGE, "0"));
    // PC/CP
    Twin(v, OneOf("PCCPProtocolNum", { 0, 1 }, KVB_E_PCCP_PROTOCOL, "0"), false);
    Twin(v, Text("PCCPAccessPoint", 64), false);
    Twin(v, Num("PCCPTimeout", 1000, 30000, KVB_E_PCCP_TIMEOUT_RANGE, "7000"), false);
    Twin(v, OneOf("PCCPConnTypeNum", { 0, 1, 2 }, KVB_E_PCCP_CONN_TYPE, "0"), false);
    // S5 TCP/IP
    Twin(v, Num("S5TCPTimeout", 0, 60000, KVB_E_TCP_TIMEOUT_RANGE, "15000"), false);
    // FMS/CIF
    Twin(v, OneOf("BoardFMSCif", Span(0, 3), KVB_E_INVALID_VALUE, "0"), true);
    Twin(v, Num("TmoFMSCif", 500, 19999, KVB_E_FMS_TIMEOUT_RANGE, "4000"), true);
    // PPI NetLink
    v.push_back(OneOf("PPINLType", { 0, 1 }, KVB_E_NETLINK_TYPE, "0"));
    Twin(v, Num("PPINLTmo", 500, 9999, KVB_E_NETLINK_TIMEOUT_RANGE, "2000"), false);
    for (const char* key : { "PPINLIPAddrTemp", "PPINLIPAddr", "PPINLSubnetMask", "PPINLGateway" })
        Twin(v, Ip(key), false);
    Twin(v, Num("PPINLTCPPort", 1, 65535, KVB_E_TCP_PORT_RANGE, "1099"), false);
    Twin(v, Num("PPINLOwnAddr", 0, 126, KVB_E_OWN_ADDRESS_RANGE, "0"), false);
    // The one pair whose defaults differ: the primary starts at 415, the upper limit of the range,
    // the backup at 300.
    Twin(v, Num("PPINLSlotTime", 100, 415, KVB_E_SLOT_TIME_RANGE, "415"), false, "300");
    Twin(v, OneOf("PPINLBaudRate", { 9600, 19200, 187500 }, KVB_E_BAUD_RATE, "9600"), false);
    Twin(v, OneOf("PPINLHSA", kHsa, KVB_E_HIGHEST_STATION, "31"), false);
    Twin(v, Num("PPINLStatDlyMin", 20, 30, KVB_E_STATION_DELAY_MIN_RANGE, "20"), false);
    Twin(v, Num("PPINLStatDlyMax", 60, 100, KVB_E_STATION_DELAY_MAX_RANGE, "60"), false);
    Twin(v, Num("PPINLQuietTime", 0, 100, KVB_E_QUIET_TIME_RANGE, "0"), false);
    Twin(v, Num("PPINLSetupTime", 1, 100, KVB_E_SETUP_TIME_RANGE, "2"), false);
    Twin(v, Num("PPINLTRTime", 255, 100000, KVB_E_ROTATION_TIME_RANGE, "25600"), false);
    Twin(v, Num("PPINLGap", 1, 100, KVB_E_GAP_FACTOR_RANGE, "10"), false);
    Twin(v, Num("PPINLRetries", 1, 10, KVB_E_RETRIES_RANGE, "1"), false);
    // cifX boards: DP, real-time Ethernet, CC-Link, DeviceNet
    struct CifX { const char* way; int boards; DrvResult timeout, startup; };
    // Timeout and bus start-up carry codes of their own per way, so a refusal names the way
    // concerned. A new way needs just another row here.
    const CifX cifx[] = {
        { "DP", 8, KVB_E_DP_TIMEOUT_RANGE, KVB_E_DP_BUS_STARTUP },
        { "PN", 4, KVB_E_PN_TIMEOUT_RANGE, KVB_E_PN_BUS_STARTUP },
        { "CC", 3, KVB_E_CC_TIMEOUT_RANGE, KVB_E_CC_BUS_STARTUP },
        { "DN", 3, KVB_E_DN_TIMEOUT_RANGE, KVB_E_DN_BUS_STARTUP },
    };
    // Every row yields three pairs, for DP: BoardDPCifX, TmoDPCifX and BusStartupDPCifX, each also
    // with Bup in front. The third argument of Span is not a count but the highest accepted
    // number.
    for (const CifX& c : cifx) {
        std::string way = c.way;
        Twin(v, OneOf(("Board" + way + "CifX").c_str(), Span(0, c.boards), KVB_E_INVALID_VALUE, "0"), true);
        Twin(v, Num(("Tmo" + way + "CifX").c_str(), 500, 19999, c.timeout, "4000"), true);
        Twin(v, OneOf(("BusStartup" + way + "CifX").c_str(), { 0, 1 }, c.startup, "1"), true);
    }
    // The keys under which the channel pane writes two of the settings above.
    v.push_back(syntaxNum);
    // The empty storedAs stores this one under its own name. That is the key to which the alias
    // BupConnTypeMPICif points, so a write through either name reaches the same value.
    v.push_back(Alias(connType, "BupConnTypeMPICifNum", ""));
    // Run-time state and statistics
    v.push_back(State("DevSumAlarm", ValueForm::Int16, "0"));
    // Some of these names also occur in the driver's, device's or block's table. That causes no
    // clash, since a lookup always goes by kind as well.
    for (const char* n : { "DeviceCount", "DataBlockCount", "MsgTransmitCount", "MsgReceiveCount",
                           "MsgTimeoutCount", "MsgRetryCount", "MsgErrorCount", "PollOverrunCount",
                           "ReadCountMax", "ActiveQueueCount", "ParseQueueCount", "ReadQueueCount",
                           "WriteQueueCount", "BytesPerSecond", "TelesPerSecond", "CurrReqBytes",
                           "PendingWritesCurr", "PendingWritesMax" })
        v.push_back(Stat(n));
    return v;
}

std::vector<PropertyDef> BuildDevice()
{
    std::vector<PropertyDef> v;
    v.push_back(Name(12, "Device"));
    v.push_back(Text("Description", 40));
    v.push_back(Enabled());
    // Both sides get the same fifteen keys, prefixed with the full word here and not with Bup. A
    // key added inside the loop therefore appears twice, as PrimaryX and BackupX.
    for (const char* side : { "Primary", "Backup" }) {
        std::string s = side;
        // Decides only defaults: station, rack and slot start as 1, 0 and 2 on the primary side
        // and empty on the backup side. The remaining defaults are equal.
        bool primary = s == "Primary";
        v.push_back(Def((s + "Station").c_str(), ValueForm::Text, Storage::Config, primary ? "1" : "", Check::Station));
        // Def takes no code, so it is set on the element just appended. This must stay directly
        // after that push_back, or the code would land on another property.
        v.back().code = KVB_E_STATION_RANGE;
        v.push_back(Ip((s + "IPAddr").c_str()));
        v.push_back(Ip((s + "SrcIPAddr").c_str()));
        v.push_back(OptNum((s + "Port").c_str(), 0, 65535, "102"));
        v.push_back(OneOf((s + "PLCTypeNum").c_str(), kPlcTypes, KVB_E_INVALID_VALUE, "64"));
        v.push_back(Text((s + "ResID").c_str(), 40));
        // Optional numbers, because the backup side starts empty and has to be able to hold no
        // number at all.
        v.push_back(OptNum((s + "Rack").c_str(), 0, 255, primary ? "0" : ""));
        v.push_back(OptNum((s + "Slot").c_str(), 0, 255, primary ? "2" : ""));
        for (const char* tsap : { "LocalReadTSAP", "RemoteReadTSAP", "LocalWriteTSAP", "RemoteWriteTSAP" })
            v.push_back(Text((s + tsap).c_str(), 40));
        v.push_back(OptNum((s + "ReplyTimeout").c_str(), 0, 600000, "1000"));
        v.push_back(OptNum((s + "Retries").c_str(), 0, 9, "3"));
        v.push_back(OptNum((s + "Delay").c_str(), 0, 600000, "10"));
    }
    // Travels as text here, whereas the data block's property of the same name is an Int16 with
    // the same range 0 to 3.
    v.push_back(OptNum("Log2FileNum", 0, 3, "0"));
    for (const char* flag : { "RASConnectionNum", "H_Series", "H_SeriesASB", "AutoSwitchBack",
                              "ReadUnsolicited", "ProfibusFDL" })
        v.push_back(Flag(flag));
    v.push_back(OptNum("ParallelServices", 1, 16, ""));
    // Symbols and remote dial-up settings
    v.push_back(SymbolList());
    for (const char* ras : { "RASDeviceName", "RASDeviceType", "RASUsedID", "RASPassword",
                             "RASCountryCode", "RASPhoneNumber" })
        v.push_back(Text(ras, 128));
    v.push_back(State("RASDeviceList", ValueForm::List, ""));
    // Run-time state and statistics
    v.push_back(State("ConStateNum", ValueForm::Int32, "0"));
    v.push_back(State("ConStateText", ValueForm::Text, "No error"));
    v.push_back(State("DataBlockSumAlm", ValueForm::Int16, "0"));
    for (const char* n : { "DataBlockCount", "DataBlockLength", "MsgTransmitCount", "MsgReceiveCount",
                           "MsgErrorCount", "PollOverrunCount", "MsgTimeoutCount", "MsgRetryCount",
                           "BytesPerSecond", "TelesPerSecond", "SwitchedDueToCommError",
                           "ReqBytesCurr", "ReqBytesMax", "PendingWritesCurr", "PendingWritesMax",
                           "BlockScansPerSecond" })
        v.push_back(Stat(n));
    // Not every statistic is a number; these two override the form and the default "0".
    v.push_back(Stat("DeviceInUseStr", ValueForm::Text, "Primary"));
    v.push_back(Stat("CurrentMasterCPU", ValueForm::Text, ""));
    return v;
}

std::vector<PropertyDef> BuildDataBlock()
{
    std::vector<PropertyDef> v;
    v.push_back(Name(20, "Block"));
    v.push_back(Text("Description", 40));
    v.push_back(Def("StartAddress", ValueForm::Text, Storage::Config, "0", Check::Address));
    v.push_back(Def("EndAddress", ValueForm::Text, Storage::Config, "1", Check::Address));
    // The three defaults fit together: addresses 0 through 1 make a length of 2. Change one of
    // them and the others have to follow.
    PropertyDef length = OptNum("Length", 1, 65535, "2");
    // Keeps the text form of OptNum but replaces the optional check with the one for plain
    // numbers, since a block's length is not optional.
    length.check = Check::Number;
    v.push_back(length);
    v.push_back(Def("PrimaryPollTime", ValueForm::Text, Storage::Config, "01", Check::Time));
    v.push_back(Def("Phase", ValueForm::Text, Storage::Config, "00", Check::Time));
    v.push_back(Def("SecondaryPollTime", ValueForm::Text, Storage::Config, "5:00", Check::Time));
    v.push_back(Def("AccessTime", ValueForm::Text, Storage::Config, "5:00", Check::Time));
    v.push_back(Flag("LatchDataNum"));
    v.push_back(Flag("OutputDisabledNum"));
    v.push_back(Enabled());
    v.push_back(Def("DeadBand", ValueForm::Text, Storage::Config, "00", Check::Decimal));
    v.push_back(OneOf("BlockWriteModeNum", Span(0, 3), KVB_E_INVALID_VALUE, "0", ValueForm::Int16));
    // The gaps are deliberate limits of the set: 5, 8 and 9 are refused here, as is 13 for MemArea
    // below.
    v.push_back(OneOf("DataTypeNum", { 0, 1, 2, 3, 4, 6, 7, 10, 11 }, KVB_E_INVALID_VALUE, "2", ValueForm::Int16));
    v.push_back(OneOf("MemArea", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14 }, KVB_E_INVALID_VALUE, "0",
                      ValueForm::Int16));
    v.push_back(Num("Log2FileNum", 0, 3, KVB_E_INVALID_VALUE, "0", ValueForm::Int16));
    v.push_back(Flag("CommAlarmingNum"));
    // Starts empty, meaning no number is set, and reports a number outside 1 to 65535 with its own
    // code instead of the general one.
    v.push_back(OptNum("TransferDB", 1, 65535, "", KVB_E_TRANSFER_DB_RANGE));
    v.push_back(OneOf("ByteOrderNum", { 0, 1 }, KVB_E_INVALID_VALUE, "0"));
    v.push_back(Flag("UnsolNum"));
    v.push_back(Flag("OptimizedNum"));
    v.push_back(Text("ReadAfterWriteBlock", 20));
    // Derived, run-time state and statistics
    v.push_back(Def("MemAreaString", ValueForm::Text, Storage::Derived, "DB", Check::Text));
    // Kept as a setting, unlike the block's other 0/1 properties, which belong to the
    // configuration.
    PropertyDef scope = Setting(OneOf("DataScopeOn", { 0, 1 }, KVB_E_INVALID_VALUE, "0", ValueForm::Int16));
    v.push_back(scope);
    // Agrees with the default "Good" of QualityString below; 192 is the OPC quality value for
    // good. The two defaults need to be changed together.
    v.push_back(State("Quality", ValueForm::Int16, "192"));
    for (const char* n : { "MsgTransmitCount", "MsgReceiveCount", "MsgErrorCount", "LastError",
                           "PollOverrunCount", "MsgTimeoutCount", "MsgRetryCount", "RuntimeLast",
                           "RuntimeMax", "UnsolCount", "RegExceptions", "CurrReqBytes", "FragmentCount",
                           "PollTimeActual", "PollTimeSet", "PendingWritesCurr", "PendingWritesMax",
                           "ScansPerSecond" })
        v.push_back(Stat(n));
    // The default remains "0", which in the Date form, days since 1899-12-30, is that day itself
    // and not an empty value.
    for (const char* n : { "ReadTime", "WriteTime", "ErrorTime", "UnsolTime" })
        v.push_back(Stat(n, ValueForm::Date));
    v.push_back(Stat("QualityString", ValueForm::Text, "Good"));
    v.push_back(Stat("LastErrorString", ValueForm::Text, "No error"));
    return v;
}

} // namespace

// The first call builds all four tables, whichever kind is asked for; C++ makes the initialisation
// of local statics thread-safe. The vectors are const and never move, so references and pointers
// to their elements stay valid until the process ends. A kind not named in the switch gets the
// data block table.
const std::vector<PropertyDef>& CPropertyCatalog::Of(ObjectKind kind)
{
    static const std::vector<PropertyDef> driver = BuildDriver();
    static const std::vector<PropertyDef> channel = BuildChannel();
    static const std::vector<PropertyDef> device = BuildDevice();
    static const std::vector<PropertyDef> dataBlock = BuildDataBlock();
    switch (kind) {
    case ObjectKind::Driver: return driver;
    case ObjectKind::Channel: return channel;
    case ObjectKind::Device: return device;
    default: return dataBlock;
    }
}

// The match is exact and case-sensitive. An unknown name gives nullptr, which the caller has to
// test; a found definition belongs to the catalogue and must not be deleted.
const PropertyDef* CPropertyCatalog::Find(ObjectKind kind, const std::string& name)
{
    // Every property read and write looks its name up: an index per kind
    // keeps that independent of the catalogue's length.
    typedef std::unordered_map<std::string, const PropertyDef*> Index;
    static const std::vector<Index> indexes = [] {
        // The index relies on the values of ObjectKind running from 0 to 3. A fifth kind needs
        // this size, the loop bound and the switch in Of changed together.
        std::vector<Index> all(4);
        // Taking the address is sound because Of returns a reference to its static table and the
        // loop variable is a reference too. Should a table hold a name twice, emplace keeps the
        // first entry and the later one can't be found by name.
        for (int k = 0; k < 4; ++k)
            for (const PropertyDef& def : Of(static_cast<ObjectKind>(k)))
                all[k].emplace(def.name, &def);
        return all;
    }();
    const Index& index = indexes[static_cast<int>(kind)];
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

// Values must be read and written under this key, or an alias and its target would drift apart:
// BlockScansPerSecondVal gives BlockScansPerSecond, a plain property its own name. The reference
// points into def and lives as long as def does.
const std::string& CPropertyCatalog::StoredName(const PropertyDef& def)
{
    return def.storedAs.empty() ? def.name : def.storedAs;
}

// The words repeat the defaults of "Name" in the builders above, so both places change together.
// The driver has no numbered siblings and gets an empty base.
const char* CPropertyCatalog::NameBase(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Channel: return "Channel";
    case ObjectKind::Device: return "Device";
    case ObjectKind::DataBlock: return "Block";
    default: return "";
    }
}

// Any kind other than the first three falls to DATABLOCK, so a new kind would need its own case
// here.
const char* CPropertyCatalog::KindName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Driver: return "DRIVER";
    case ObjectKind::Channel: return "CHANNEL";
    case ObjectKind::Device: return "DEVICE";
    default: return "DATABLOCK";
    }
}
