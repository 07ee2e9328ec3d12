// The server refuses a bad value with its code and keeps the old one; an
// array write takes the good values and answers S_FALSE with each element's
// code; the two keys of one setting stay in step.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "FakeDriverServer.h"
#include "ServerTestHelpers.h"

namespace {

// Sets up the smallest tree the rules need, a channel with a device with a block, on a fake server
// of its own for each test, so nothing written in one test reaches the next. The tests write
// through SetOne or SetTexts, compare the answered code, and read the property back as text with
// GetText. Tests driven by a table name the object by kind and let Id turn that into the number
// the server knows.
class PropertyRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Parent 0 is the driver itself. Each object needs the id of the one above it, so the
        // three calls must stay in this order.
        m_channel = AddObject(server(), "channel", 0);
        m_device = AddObject(server(), "device", m_channel);
        m_block = AddObject(server(), "block", m_device);
    }
    long Id(const std::string& kind) const
    {
        // Only three kinds are compared; anything else answers the block, so a misspelt kind in a
        // table would quietly test the block instead.
        return kind == "driver" ? 0 : kind == "channel" ? m_channel : kind == "device" ? m_device : m_block;
    }
    IDriverServer* server() { return m_fake.Server(); }

    FakeDriverServer m_fake;
    // Until SetUp has run these are 0, which is the driver's own id.
    long m_channel = 0, m_device = 0, m_block = 0;
};

// One write that must fail: kind and name pick the property, code is the exact answer expected,
// not just some failure.
struct Refusal {
    const char* kind;
    const char* name;
    const char* value;
    HRESULT code;
};

// Runs all rows on the same three objects. That works because a refused write leaves the old
// value, so no row alters what a later one starts from.
TEST_F(PropertyRules, RefusedValuesAnswerTheirCodeAndChangeNothing)
{
    // Many numbers lie one step outside the range: TmoMPICif fails here at 499 and passes at 500
    // in AcceptedValuesInEveryForm, and CommWay fails at 17 and passes at 16. SMBasePPI has two
    // ways to fail: 65536 breaks its own range, while 65400 is refused with the mapping limit's
    // code. Read-only and unknown names have codes of their own, apart from those for bad values.
    const Refusal cases[] = {
        { "channel", "Name", "", KVB_E_INVALID_VALUE },
        { "channel", "Name", "Line 1", KVB_E_INVALID_VALUE },
        { "channel", "Name", "Line:1", KVB_E_INVALID_VALUE },
        { "channel", "Name", "ChannelName13", KVB_E_TEXT_TOO_LONG },
        { "channel", "Description", "ddddddddddddddddddddddddddddddddddddddddd", KVB_E_TEXT_TOO_LONG },
        { "channel", "EnabledNum", "2", KVB_E_ENABLE_FLAG },
        { "channel", "RegOffsetAsc", "X", KVB_E_INVALID_VALUE },
        { "channel", "CommWay", "17", KVB_E_COMM_WAY },
        { "channel", "CommWay", "abc", KVB_E_COMM_WAY },
        { "channel", "IOAddrSyntax", "s7-iec", KVB_E_INVALID_VALUE },
        { "channel", "IOAddrSyntaxNum", "3", KVB_E_INVALID_VALUE },
        { "channel", "BaudPPI", "38400", KVB_E_PPI_BAUD_RATE },
        { "channel", "SMBasePPI", "65536", KVB_E_MAPPING_BASE_RANGE },
        { "channel", "SMLenPPI", "257", KVB_E_MAPPING_LENGTH_RANGE },
        { "channel", "SMBasePPI", "65400", KVB_E_MAPPING_LIMIT },
        { "channel", "BupVSDBPPI", "0", KVB_E_DB_NUMBER_RANGE },
        { "channel", "OwnAddrMPISer", "32", KVB_E_OWN_ADDRESS_RANGE },
        { "channel", "TmoMPICif", "499", KVB_E_TIMEOUT_RANGE },
        { "channel", "MPIBaudMPISer", "9600", KVB_E_BAUD_RATE },
        { "channel", "HSAMPICif", "100", KVB_E_HIGHEST_STATION },
        { "channel", "OnlyMstMPISer", "2", KVB_E_ONLY_MASTER },
        { "channel", "MinBaudMPISer", "300", KVB_E_MIN_BAUD_RATE },
        { "channel", "ConnTypeMPICifNum", "3", KVB_E_MPICIF_CONN_TYPE },
        { "channel", "ProfileMPICifNum", "2", KVB_E_MPICIF_PROFILE },
        { "channel", "MPICifTRTime", "16777216", KVB_E_ROTATION_TIME_RANGE },
        { "channel", "MPINLIPAddr", "192.168.1", KVB_E_INVALID_VALUE },
        { "channel", "MPINLGatewayBup", "1.2.3.256", KVB_E_INVALID_VALUE },
        { "channel", "MPINLTCPPort", "0", KVB_E_TCP_PORT_RANGE },
        { "channel", "MPINLSlotTimePB", "36", KVB_E_SLOT_TIME_RANGE },
        { "channel", "TmoTCP", "60001", KVB_E_TCP_TIMEOUT_RANGE },
        { "channel", "TCPOptimizedNum", "2", KVB_E_TCP_OPTIMIZE_RANGE },
        { "channel", "PCCPTimeout", "999", KVB_E_PCCP_TIMEOUT_RANGE },
        { "channel", "TmoFMSCif", "20000", KVB_E_FMS_TIMEOUT_RANGE },
        { "channel", "PPINLStatDlyMin", "31", KVB_E_STATION_DELAY_MIN_RANGE },
        { "channel", "PPINLStatDlyMax", "59", KVB_E_STATION_DELAY_MAX_RANGE },
        { "channel", "TmoDPCifX", "20000", KVB_E_DP_TIMEOUT_RANGE },
        { "channel", "BusStartupCCCifX", "2", KVB_E_CC_BUS_STARTUP },
        { "channel", "DevSumAlarm", "0", KVB_E_READ_ONLY },
        { "channel", "NoSuchKey", "0", KVB_E_UNKNOWN_PROPERTY },
        { "device", "PrimaryStation", "127", KVB_E_STATION_RANGE },
        { "device", "BackupStation", "127", KVB_E_STATION_RANGE },
        { "device", "PrimaryStation", "x", KVB_E_INVALID_VALUE },
        { "device", "PrimaryRetries", "10", KVB_E_INVALID_VALUE },
        { "device", "PrimaryPLCTypeNum", "-1", KVB_E_INVALID_VALUE },
        { "device", "H_Series", "yes", KVB_E_INVALID_VALUE },
        { "device", "ConStateNum", "0", KVB_E_READ_ONLY },
        { "block", "Name", "bbbbbbbbbbbbbbbbbbbbb", KVB_E_TEXT_TOO_LONG },
        { "block", "StartAddress", "DB10", KVB_E_INVALID_VALUE },
        { "block", "Length", "0", KVB_E_INVALID_VALUE },
        { "block", "PrimaryPollTime", "fast", KVB_E_INVALID_VALUE },
        { "block", "DataTypeNum", "5", KVB_E_INVALID_VALUE },
        { "block", "MemArea", "13", KVB_E_INVALID_VALUE },
        { "block", "BlockWriteModeNum", "4", KVB_E_INVALID_VALUE },
        { "block", "TransferDB", "65536", KVB_E_TRANSFER_DB_RANGE },
        { "block", "MemAreaString", "DB", KVB_E_READ_ONLY },
        { "driver", "Name", "Other", KVB_E_READ_ONLY },
        { "driver", "LogToFile", "2", KVB_E_INVALID_VALUE },
    };
    for (const Refusal& c : cases) {
        long id = Id(c.kind);
        // Read before the write, so the row needs no knowledge of the default; the comparison
        // below only asks that the text is the same afterwards.
        std::string before = GetText(server(), id, c.name);
        EXPECT_EQ(SetOne(server(), id, c.name, TextVariant(c.value)), c.code) << c.kind << " " << c.name << "="
                                                                               << c.value;
        EXPECT_EQ(GetText(server(), id, c.name), before) << c.kind << " " << c.name;
    }
}

// Values at the edges of their ranges and in every form the program sends.
TEST_F(PropertyRules, AcceptedValuesInEveryForm)
{
    // The value is a VARIANT and not a text, because the type it arrives in is part of the test:
    // the same kind of setting comes as a long, a short, a boolean or a text.
    struct Accepted {
        const char* kind;
        const char* name;
        ScopedVariant value;
        // Kept apart from the value since the two can differ: "007" reads back as "7" and a
        // boolean true as "1", while "10.0" and "00:00:05.5" come back as written.
        const char* readBack;
    };
    Accepted cases[] = {
        { "channel", "TmoMPICif", LongVariant(500), "500" },
        { "channel", "TmoMPICif", TextVariant("9999"), "9999" },
        { "channel", "CommWay", LongVariant(16), "16" },
        { "channel", "EnabledNum", ShortVariant(0), "0" },
        { "channel", "RegOffsetAsc", TextVariant("E"), "E" },
        { "channel", "SMBasePPI", TextVariant("65280"), "65280" },
        { "channel", "MPINLTRTimePBBup", LongVariant(16777215), "16777215" },
        { "channel", "PCCPAccessPoint", TextVariant("S7ONLINE"), "S7ONLINE" },
        { "device", "PrimaryStation", TextVariant(""), "" },
        { "device", "PrimaryStation", TextVariant("126"), "126" },
        { "device", "PrimaryPLCTypeNum", ShortVariant(65), "65" },
        { "device", "EnabledNum", ShortVariant(0), "0" },
        { "device", "ReadUnsolicited", ShortVariant(1), "1" },
        { "block", "UnsolNum", BoolVariant(true), "1" },
        { "block", "StartAddress", TextVariant("10.0"), "10.0" },
        { "block", "PrimaryPollTime", TextVariant(""), "" },
        { "block", "AccessTime", TextVariant("00:00:05.5"), "00:00:05.5" },
        { "block", "TransferDB", TextVariant("007"), "7" },
        { "block", "ByteOrderNum", LongVariant(1), "1" },
        { "driver", "DebugFlags", TextVariant("-2147483648"), "-2147483648" },
        { "driver", "BlockScansPerSecondVal", TextVariant("20"), "20" },
    };
    // Rows for the same property overwrite each other in turn, so each must be read back before
    // the next is written: PrimaryStation goes to the empty text first and then to 126.
    for (Accepted& c : cases) {
        long id = Id(c.kind);
        EXPECT_EQ(SetOne(server(), id, c.name, c.value), S_OK) << c.kind << " " << c.name;
        EXPECT_EQ(GetText(server(), id, c.name), c.readBack) << c.kind << " " << c.name;
    }
    // Relies on the table's last row, which wrote 20 to BlockScansPerSecondVal; the driver answers
    // the same number under this second name.
    EXPECT_EQ(GetText(server(), 0, "BlockScansPerSecond"), "20");
}

// Mixes two good values with three bad ones to show that the write is not all or nothing.
TEST_F(PropertyRules, ArrayWriteTakesTheGoodValuesAndAnswersSFalseWithEachCode)
{
    std::vector<HRESULT> codes;
    // Names and values pair up by position. TmoTCP's 70000 is refused in second place, yet CommWay
    // in third place must still be stored.
    HRESULT hr = SetTexts(server(), m_channel, { "Description", "TmoTCP", "CommWay", "NoSuchKey", "TCPMaxGap" },
                          { "Plant A", "70000", "5", "1", "300" }, codes);
    EXPECT_EQ(hr, S_FALSE);
    // The codes stand in the order of the names, so a caller can tell which elements were refused.
    EXPECT_EQ(codes, (std::vector<HRESULT>{ S_OK, KVB_E_TCP_TIMEOUT_RANGE, S_OK, KVB_E_UNKNOWN_PROPERTY,
                                            KVB_E_TCP_OPTIMIZE_RANGE }));
    EXPECT_EQ(GetText(server(), m_channel, "Description"), "Plant A");
    EXPECT_EQ(GetText(server(), m_channel, "CommWay"), "5");
    // Still the value a new channel starts with, as the 70000 was refused.
    EXPECT_EQ(GetText(server(), m_channel, "TmoTCP"), "15000");

    EXPECT_EQ(SetTexts(server(), m_channel, { "TmoTCP" }, { "100" }, codes), S_OK);
    // An id that belongs to no object fails the whole call with E_HANDLE, where a bad element
    // would only give S_FALSE.
    EXPECT_EQ(SetTexts(server(), 999, { "TmoTCP" }, { "100" }, codes), E_HANDLE);
}

// The reading counterpart of the array write: one unknown name among three spoils neither its
// neighbours nor their places.
TEST_F(PropertyRules, ReadingUnknownNamesAnswersSFalseWithTheirCodes)
{
    ScopedVariant names = TextArray({ "Name", "Bogus", "CommWay" }), values, codes;
    EXPECT_EQ(server()->GetProperty(m_channel, names.v, &values.v, &codes.v), S_FALSE);
    std::vector<ScopedVariant> c = ArrayElements(codes.v);
    // An assertion that stops the test, since the next line indexes into the array.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(V_I4(&c[1].v), KVB_E_UNKNOWN_PROPERTY);
    // The unknown name keeps its slot, so CommWay is still at index 2; 4 is what a new channel
    // holds.
    EXPECT_EQ(VariantText(ArrayElements(values.v)[2].v), "4");
    ScopedVariant one;
    EXPECT_EQ(GetOne(server(), 4711, "Name", one), E_HANDLE);
}

// Writes through one key and reads through the other, in both directions, on one channel.
TEST_F(PropertyRules, BothKeysOfOneSettingStayInStep)
{
    // The rows build on each other: number 1 sets S7-German, the text V1.X must then bring the
    // number to 0, and number 2 must bring the text to S7-IEC. The BupConnTypeMPICif pair shows a
    // number under both keys.
    const struct {
        const char* written;
        const char* value;
        const char* other;
        const char* otherReads;
    } cases[] = {
        { "IOAddrSyntaxNum", "1", "IOAddrSyntax", "S7-German" },
        { "IOAddrSyntax", "V1.X", "IOAddrSyntaxNum", "0" },
        { "IOAddrSyntaxNum", "2", "IOAddrSyntax", "S7-IEC" },
        { "BupConnTypeMPICifNum", "2", "BupConnTypeMPICif", "2" },
        { "BupConnTypeMPICif", "1", "BupConnTypeMPICifNum", "1" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SetOne(server(), m_channel, c.written, TextVariant(c.value)), S_OK) << c.written;
        EXPECT_EQ(GetText(server(), m_channel, c.other), c.otherReads) << c.written << "=" << c.value;
    }
}

// The primary station may go up to the highest station of the channel's way.
TEST_F(PropertyRules, PrimaryStationFollowsTheChannelsHighestStation)
{
    // Each way is paired with the key that holds its highest station. The limit itself is allowed:
    // with 15 set, station 15 passes and 16 fails. In the last row way 4 ignores HSAMPISer, so 126
    // passes although 15 is still stored there.
    const struct {
        const char* way;
        const char* hsaKey;
        const char* hsa;
        const char* station;
        HRESULT code;
    } cases[] = {
        { "2", "HSAMPISer", "15", "15", S_OK },
        { "2", "HSAMPISer", "15", "16", KVB_E_STATION_RANGE },
        { "3", "HSAMPICif", "63", "64", KVB_E_STATION_RANGE },
        { "9", "PPINLHSA", "31", "31", S_OK },
        { "4", "HSAMPISer", "15", "126", S_OK },
    };
    for (const auto& c : cases) {
        // The station is checked against what the channel holds at the moment of the write, so the
        // way and its highest station must be set before the device is touched.
        SetOne(server(), m_channel, "CommWay", TextVariant(c.way));
        SetOne(server(), m_channel, c.hsaKey, TextVariant(c.hsa));
        EXPECT_EQ(SetOne(server(), m_device, "PrimaryStation", TextVariant(c.station)), c.code)
            << "way " << c.way << " station " << c.station;
    }
    // For way 5 the profile is set as well: with MPINLProfile at 1, the 15 in MPINLHSAPB is the
    // limit that refuses station 16.
    SetOne(server(), m_channel, "CommWay", TextVariant("5"));
    SetOne(server(), m_channel, "MPINLProfile", TextVariant("1"));
    SetOne(server(), m_channel, "MPINLHSAPB", TextVariant("15"));
    EXPECT_EQ(SetOne(server(), m_device, "PrimaryStation", TextVariant("16")), KVB_E_STATION_RANGE);
}

// The end address is the driver's: worked out from the area, the start,
// the number of elements and the type whenever one of them changes; one
// written is checked and then replaced.
TEST_F(PropertyRules, TheEndAddressFollowsTheAreaStartElementsAndType)
{
    // The end is the last byte used: start plus elements times the type's size, less one. Three
    // REALs from byte 4 end at 4 + 3*4 - 1 = 15. Bits are rounded up to whole bytes, so 20 of them
    // from 0 take three bytes and end at 2. A start inside a byte counts from that byte: 4.3 with
    // two DINTs gives 4 + 8 - 1 = 11. Timers and counters go by number and ignore the type's size:
    // ten from 5 end at 14.
    const struct {
        const char* area;
        const char* start;
        const char* elements;
        const char* type;
        // A text, because areas 0 and 11 put the data block's number before the byte, as in 10.19,
        // and the others give the byte alone.
        const char* end;
    } cases[] = {
        { "0", "10.0", "20", "10", "10.19" },   // DB, BYTE
        { "0", "10.0", "20", "2", "10.39" },    // DB, WORD
        { "0", "10.4", "3", "3", "10.15" },     // DB, REAL
        { "0", "7", "5", "0", "7.4" },          // DB from 0, ASCII
        { "11", "3.2", "4", "1", "3.9" },       // FDL data block, INT
        { "1", "20", "8", "10", "27" },         // M, BYTE
        { "1", "20", "8", "6", "51" },          // M, DWORD
        { "2", "4.3", "2", "7", "11" },         // Q from a bit's byte, DINT
        { "4", "5", "10", "2", "14" },          // timers: one each
        { "5", "0", "3", "2", "2" },            // counters
        { "14", "0", "20", "4", "2" },          // DS, BIT: eight to a byte
        { "3", "0", "8", "4", "0" },            // I, BIT
    };
    for (const auto& c : cases) {
        // Adds the row to each failure message, including those of the assertion below, which
        // would otherwise not say which row broke.
        SCOPED_TRACE(std::string(c.area) + " " + c.start + " " + c.elements + " " + c.type);
        std::vector<HRESULT> codes;
        // All four inputs go in one call, so the end address read afterwards must fit the whole
        // new set and not a mix with the row before.
        ASSERT_EQ(SetTexts(server(), m_block, { "MemArea", "StartAddress", "Length", "DataTypeNum" },
                           { c.area, c.start, c.elements, c.type }, codes),
                  S_OK);
        EXPECT_EQ(GetText(server(), m_block, "EndAddress"), c.end);
    }
    // The write is answered with S_OK but has no lasting effect: the value goes back to 0, the end
    // of the table's last row, eight bits from byte 0. A text that is no address is refused, and
    // the test leaves open with which code.
    EXPECT_EQ(SetOne(server(), m_block, "EndAddress", TextVariant("99")), S_OK);
    EXPECT_EQ(GetText(server(), m_block, "EndAddress"), "0");
    EXPECT_NE(SetOne(server(), m_block, "EndAddress", TextVariant("x")), S_OK);
    EXPECT_EQ(GetText(server(), AddObject(server(), "block", m_device), "EndAddress"), "0.3")
        << "a new block: two WORDs of DB 0";
}

// Takes the rule from four sides: default names, a clash, the same name under another parent, and
// an object's own name.
TEST_F(PropertyRules, NamesAreUniqueAmongSiblingsOnly)
{
    long second = AddObject(server(), "channel", 0);
    EXPECT_EQ(GetText(server(), second, "Name"), "Channel2");
    // The first channel is called Channel1, so the clash shows that names are compared without
    // regard to case.
    EXPECT_EQ(SetOne(server(), second, "Name", TextVariant("CHANNEL1")), KVB_E_NAME_IN_USE);
    long otherDevice = AddObject(server(), "device", second);
    // The first device has this very name, but it sits under the other channel and is therefore no
    // sibling.
    EXPECT_EQ(SetOne(server(), otherDevice, "Name", TextVariant(GetText(server(), m_device, "Name"))), S_OK);
    // Writing an object's present name back must pass; the check may not count the object as its
    // own sibling.
    EXPECT_EQ(SetOne(server(), m_channel, "Name", TextVariant("Channel1")), S_OK);
}

// Covers the one property here whose value is itself an array. GetText shows the elements with a
// line break between them.
TEST_F(PropertyRules, SymbolListTakesAnArrayOfTexts)
{
    ScopedVariant list = TextArray({ "Motor;DB10.DBW0", "Valve;M0.1" });
    EXPECT_EQ(SetOne(server(), m_device, "SymbolList", list), S_OK);
    EXPECT_EQ(GetText(server(), m_device, "SymbolList"), "Motor;DB10.DBW0\nValve;M0.1");
    // The symbol dialogs label their array of VARIANT as VT_ARRAY|VT_BSTR.
    ScopedVariant labelled = TextArray({ "Pump;M1.0" });
    // Only the VARIANT's type field changes; the SAFEARRAY still holds VARIANTs. The server has to
    // go by the array's own element type and not by this label.
    V_VT(&labelled.v) = VT_ARRAY | VT_BSTR;
    // Id 0 shows that the driver has a symbol list as well as the device.
    EXPECT_EQ(SetOne(server(), 0, "SymbolList", labelled), S_OK);
    EXPECT_EQ(GetText(server(), 0, "SymbolList"), "Pump;M1.0");
    // The type must fit both ways: a single text is no list, and a list is no name.
    EXPECT_EQ(SetOne(server(), m_device, "SymbolList", TextVariant("Motor;DB10.DBW0")), KVB_E_WRONG_TYPE);
    EXPECT_EQ(SetOne(server(), m_device, "Name", TextArray({ "a" })), KVB_E_WRONG_TYPE);
}

// Arrays the interface does not define: elements stored as another type
// (also under the label of an array of VARIANT) or a second dimension. The
// server refuses them with E_INVALIDARG and changes nothing.
TEST_F(PropertyRules, ArraysOfOtherElementsOrDimensionsAreRefused)
{
    // Builds a two-element array whose label in the VARIANT and whose real element type are chosen
    // separately, which no correct caller would produce.
    auto vector = [](VARTYPE label, VARTYPE stored, LONG fill) {
        ScopedVariant array;
        V_VT(&array.v) = VT_ARRAY | label;
        V_ARRAY(&array.v) = SafeArrayCreateVector(stored, 0, 2);
        for (LONG i = 0; i < 2; ++i) {
            // VT_BSTR's number as the integers: read into a VARIANT, they would pass for a text.
            LONG value[2] = { fill, fill };
            // SafeArrayPutElement copies as many bytes as one stored element has: the first LONG
            // for VT_I4, both for VT_R8. With a single LONG the copy for doubles would read past
            // the variable.
            SafeArrayPutElement(V_ARRAY(&array.v), &i, value);
        }
        return array;
    };
    // Builds a one by one array of VARIANTs holding a property name that channels do have, so the
    // number of dimensions is the only thing wrong with it.
    auto twoDimensions = [] {
        ScopedVariant array;
        SAFEARRAYBOUND bounds[2] = { { 1, 0 }, { 1, 0 } };
        V_VT(&array.v) = VT_ARRAY | VT_VARIANT;
        V_ARRAY(&array.v) = SafeArrayCreate(VT_VARIANT, 2, bounds);
        LONG index[2] = { 0, 0 };
        ScopedVariant name = TextVariant("Description");
        SafeArrayPutElement(V_ARRAY(&array.v), index, &name.v);
        return array;
    };
    struct Bad {
        const char* what;
        ScopedVariant array;
    };
    Bad bad[] = {
        { "integers labelled as VARIANTs", vector(VT_VARIANT, VT_I4, VT_BSTR) },
        { "integers labelled as texts", vector(VT_BSTR, VT_I4, VT_BSTR) },
        { "integers as such", vector(VT_I4, VT_I4, VT_BSTR) },
        { "doubles labelled as VARIANTs", vector(VT_VARIANT, VT_R8, VT_BSTR) },
        { "two dimensions", twoDimensions() },
    };
    // Counted before the refused AddChannel calls and compared after them, so that a channel
    // created in spite of the error would show.
    long channels = 0;
    {
        std::vector<long> ids;
        std::vector<std::string> names;
        ListObjects(server(), "channels", 0, ids, names);
        channels = static_cast<long>(ids.size());
    }
    // Each bad array is paired with a good one, so the refusal can only come from the bad
    // argument. If a write got through, the text "Changed" would show up in the checks after the
    // loop.
    ScopedVariant goodNames = TextArray({ "Description", "Name" });
    ScopedVariant goodValues = TextArray({ "Changed", "Changed" });
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        ScopedVariant codes, values;
        EXPECT_EQ(server()->SetProperty(m_channel, b.array.v, goodValues.v, &codes.v), E_INVALIDARG);
        EXPECT_EQ(server()->SetProperty(m_channel, goodNames.v, b.array.v, &codes.v), E_INVALIDARG);
        EXPECT_EQ(server()->GetProperty(m_channel, b.array.v, &values.v, &codes.v), E_INVALIDARG);
        LONG id = 0;
        EXPECT_EQ(server()->AddChannel(b.array.v, goodValues.v, &codes.v, &id), E_INVALIDARG);
        EXPECT_EQ(server()->AddChannel(goodNames.v, b.array.v, &codes.v, &id), E_INVALIDARG);
        // Here the array is the value of one property inside a well-formed call, so the refusal
        // comes as that element's code and not as E_INVALIDARG.
        EXPECT_EQ(SetOne(server(), m_device, "SymbolList", b.array), KVB_E_WRONG_TYPE);
    }
    EXPECT_EQ(GetText(server(), m_channel, "Description"), "");
    EXPECT_EQ(GetText(server(), m_channel, "Name"), "Channel1");
    EXPECT_EQ(GetText(server(), m_device, "SymbolList"), "");
    std::vector<long> ids;
    std::vector<std::string> names;
    ListObjects(server(), "channels", 0, ids, names);
    EXPECT_EQ(static_cast<long>(ids.size()), channels);
}

} // namespace
