// Channel, device and data-block objects against the driver server in the
// test process: what they send (names and value types), what they keep of
// the answers, the boxes they show for refusals, and the names they give
// the tree.
#include <gtest/gtest.h>
#include <functional>
#include <type_traits>
#include <string>
#include <vector>
#include "DriverErrors.h"
#include "DriverPropertyKeys.h"
#include "ModelFixture.h"

namespace {

// One property as its key and its text. The server is expected to hand back the very text it was
// sent, so one table serves for filling an object, for checking what a call carried and for
// checking what a load brought back. Fill goes by index, so a table's order has to be the order of
// the object's records.
struct Row
{
    const char* name;
    const char* value;  // as sent, and as the server hands it back
};

// A value for every data-block property, in slot order; the end address
// is the one the driver works out for 20 DWORDs of I from 10.
const Row kDataBlockRows[] = {
    { "Name", "Tank7" },           { "Description", "Level of tank 7" },
    { "StartAddress", "10" },      { "EndAddress", "89" },
    { "Length", "20" },            { "PrimaryPollTime", "02" },
    { "Phase", "01" },             { "SecondaryPollTime", "5:00" },
    { "AccessTime", "1:00" },      { "LatchDataNum", "1" },
    { "OutputDisabledNum", "0" },  { "EnabledNum", "1" },
    { "DeadBand", "0.5" },         { "BlockWriteModeNum", "2" },
    { "DataTypeNum", "6" },        { "MemArea", "3" },
    { "Log2FileNum", "1" },        { "CommAlarmingNum", "1" },
    { "TransferDB", "100" },       { "ByteOrderNum", "1" },
    { "UnsolNum", "0" },           { "OptimizedNum", "1" },
    { "ReadAfterWriteBlock", "Tank8" },
};

// A value for every device property, in slot order.
const Row kDeviceRows[] = {
    { "Name", "Press3" },
    { "Description", "Hydraulic press" },
    { "EnabledNum", "1" },
    { "PrimaryStation", "2" },
    { "PrimaryIPAddr", "192.168.0.10" },
    { "PrimarySrcIPAddr", "192.168.0.1" },
    { "PrimaryPort", "102" },
    { "PrimaryPLCTypeNum", "128" },
    { "PrimaryResID", "R1" },
    { "PrimaryRack", "0" },
    { "PrimarySlot", "2" },
    { "PrimaryLocalReadTSAP", "10.01" },
    { "PrimaryRemoteReadTSAP", "10.02" },
    { "PrimaryLocalWriteTSAP", "11.01" },
    { "PrimaryRemoteWriteTSAP", "11.02" },
    { "PrimaryReplyTimeout", "2000" },
    { "PrimaryRetries", "3" },
    { "PrimaryDelay", "10" },
    { "BackupStation", "4" },
    { "BackupIPAddr", "192.168.0.11" },
    { "BackupSrcIPAddr", "192.168.0.2" },
    { "BackupPort", "103" },
    { "BackupPLCTypeNum", "64" },
    { "BackupResID", "R2" },
    { "BackupRack", "1" },
    { "BackupSlot", "3" },
    { "BackupLocalReadTSAP", "20.01" },
    { "BackupRemoteReadTSAP", "20.02" },
    { "BackupLocalWriteTSAP", "21.01" },
    { "BackupRemoteWriteTSAP", "21.02" },
    { "BackupReplyTimeout", "3000" },
    { "BackupRetries", "2" },
    { "BackupDelay", "20" },
    { "Log2FileNum", "1" },
    { "RASConnectionNum", "0" },
    { "H_Series", "1" },
    { "H_SeriesASB", "0" },
    { "AutoSwitchBack", "1" },
    { "ReadUnsolicited", "0" },
    { "ProfibusFDL", "1" },
    { "ParallelServices", "4" },
};

template <size_t N>
std::vector<std::string> RowNames(const Row (&rows)[N])
{
    // Table order is kept, so comparing the result with a call's names checks their order as well
    // as their presence.
    std::vector<std::string> names;
    for (const Row& row : rows)
        names.push_back(row.name);
    return names;
}

template <size_t N>
std::vector<std::string> RowValues(const Row (&rows)[N])
{
    std::vector<std::string> values;
    for (const Row& row : rows)
        values.push_back(row.value);
    return values;
}

// Puts the rows' values into the object's records.
template <class Obj, size_t N>
void Fill(Obj& obj, const Row (&rows)[N])
{
    // The extent of the member array's type is the number of records. With fewer rows the last
    // records would go out unfilled, and with more the loop would write past the array, so a
    // mismatch stops the build.
    static_assert(N == std::extent<decltype(Obj::m_props)>::value, "a row for every record");
    for (size_t slot = 0; slot < N; ++slot)
        obj.m_props[slot].m_strValue = rows[slot].value;
}

// Every value of a call travels as text.
void ExpectTexts(const FakeCall& call, const std::vector<std::string>& texts)
{
    // The loop below indexes the call's values by the expected count. ASSERT leaves this helper
    // alone, so the calling test still runs on after a mismatch here.
    ASSERT_EQ(call.values.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        // The type is checked apart from the text: a Length sent as the integer 20 fails here,
        // whatever its text form is.
        EXPECT_EQ(call.values[i].vt, VT_BSTR) << call.names[i];
        EXPECT_EQ(call.values[i].text, texts[i]) << call.names[i];
    }
}

// Creates an object from the rows and checks the one add call: the parent's
// id, every name in slot order and every value as text. Answers the new id.
template <class Obj, size_t N>
long CreateAndExpect(FakeDriverServer& fake, Obj& obj, const Row (&rows)[N], DriverMethod method,
                     long nParentId)
{
    // The object must not have an id yet, since the check after Create expects GetId to be 0
    // still. Callers therefore pass one of the document's own objects before any SetId.
    Fill(obj, rows);
    fake.ClearCalls();
    long newId = 0;
    EXPECT_TRUE(obj.Create(&newId));
    EXPECT_NE(newId, 0);
    EXPECT_EQ(obj.GetId(), 0) << "Create leaves the id to the caller";
    EXPECT_EQ(fake.CallCount(method), 1);
    // Takes the last call recorded, so a read or a save made after the add shows up as a wrong
    // method in the next check.
    const FakeCall& add = fake.Calls().back();
    EXPECT_EQ(add.method, method);
    // The parent's id is not an argument of Create. The object finds it through the document's
    // current objects, which is why the fixtures give those their ids first.
    EXPECT_EQ(add.ids, std::vector<long>{ nParentId });
    EXPECT_EQ(add.names, RowNames(rows));
    ExpectTexts(add, RowValues(rows));
    return newId;
}

// One change made through an accessor, and what SaveChanges sends for it.
template <class Obj>
struct Change
{
    // The accessor under test. The key beside it is the one expected in the call and can differ
    // from the slot's name: SetNumber on TmoPPI with the backup flag goes out as BupTmoPPI.
    std::function<void(Obj&)> apply;
    const char* name;
    // The text expected in the call, which need not look like the argument: SetEnabled(FALSE) goes
    // out as "0".
    const char* value;
};

// Applies the changes, saves them and checks the one SetProperty call: the
// changed names in slot order, each with its value as text.
template <class Obj>
void SaveAndExpect(FakeDriverServer& fake, Obj& obj, const std::vector<Change<Obj>>& changes)
{
    // The object must have been loaded before, and each change must differ from the loaded value,
    // because an unchanged record is not sent and the name lists would no longer match. Devices
    // send unchanged values too, so their tests build their own lists.
    for (const Change<Obj>& change : changes)
        change.apply(obj);
    // Cleared after the changes and right before the save, so that the count below covers
    // SaveChanges alone.
    fake.ClearCalls();
    EXPECT_TRUE(obj.SaveChanges());
    ASSERT_EQ(fake.CallCount(DriverMethod::SetProperty), 1);
    const FakeCall& call = fake.Calls().back();
    EXPECT_EQ(call.ids, std::vector<long>{ obj.GetId() });
    // The expected lists follow the order of the changes and the call follows slot order, so a
    // caller has to list its changes in slot order.
    std::vector<std::string> names, texts;
    for (const Change<Obj>& change : changes) {
        names.push_back(change.name);
        texts.push_back(change.value);
    }
    EXPECT_EQ(call.names, names);
    ExpectTexts(call, texts);
}

// Data blocks

class DataBlockExchange : public ModelTest
{
protected:
    // Builds the chain from the top, as AddDevice needs the channel's id and a new block needs the
    // device's. Giving the device its id already reads its properties from the server, and
    // ClearCalls drops that from the record.
    DataBlockExchange()
    {
        channel.SetId(fake.AddChannel());
        device.SetId(fake.AddDevice(channel.GetId()));
        fake.ClearCalls();
    }
};

TEST_F(DataBlockExchange, CreateLoadChangeSaveRoundTrip)
{
    long newId = CreateAndExpect(fake, block, kDataBlockRows, DriverMethod::AddDataBlock, device.GetId());

    CDataBlockObj loaded;
    // An object that is not one of the document's own has no host until it is given one, and
    // without a host a load reaches no driver and answers FALSE.
    loaded.m_pHost = &doc;
    loaded.SetId(newId);
    // Clearing after SetId leaves Load as the one source of the GetProperty call counted below.
    fake.ClearCalls();
    loaded.Load();
    EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 1);
    EXPECT_EQ(SentNames(DriverMethod::GetProperty), RowNames(kDataBlockRows));
    EXPECT_EQ(Values(loaded), RowValues(kDataBlockRows));
    // A complete load fills the comparison values as well. SaveChanges measures against them,
    // which is why the save that follows sends nothing.
    EXPECT_EQ(Texts(loaded.m_orig), RowValues(kDataBlockRows));

    // Nothing changed since the load: nothing to send.
    fake.ClearCalls();
    EXPECT_TRUE(loaded.SaveChanges());
    EXPECT_TRUE(fake.Calls().empty());

    // Six of the 23 properties change. "Tank7" to "tank7" differs in letter case alone, and the
    // emptied ReadAfterWriteBlock must go out as an empty text, where a device would leave an
    // empty value out.
    SaveAndExpect<CDataBlockObj>(fake, loaded, {
        { [](CDataBlockObj& b) { b.SetName("tank7"); }, "Name", "tank7" },
        { [](CDataBlockObj& b) { b.SetText(DataBlockSlot::PrimaryPollTime, "03"); }, "PrimaryPollTime", "03" },
        { [](CDataBlockObj& b) { b.SetEnabled(FALSE); }, "EnabledNum", "0" },
        { [](CDataBlockObj& b) { b.SetBlockWriteMode(0); }, "BlockWriteModeNum", "0" },
        { [](CDataBlockObj& b) { b.SetNumber(DataBlockSlot::DataTypeNum, 10); }, "DataTypeNum", "10" },
        { [](CDataBlockObj& b) { b.SetText(DataBlockSlot::ReadAfterWriteBlock, ""); }, "ReadAfterWriteBlock", "" },
    });
    EXPECT_EQ(browser.renames, (std::vector<RecordingBrowser::Rename>{ { "block", "tank7", newId } }));

    // Reads the values back from the server, so the checks below show what it stored and not what
    // the setters left in the records.
    loaded.Load();
    EXPECT_EQ(loaded.GetName(), "tank7");
    EXPECT_EQ(loaded.GetText(DataBlockSlot::PrimaryPollTime), "03");
    EXPECT_FALSE(loaded.IsEnabled());
    EXPECT_EQ(loaded.GetBlockWriteMode(), 0);
    // The index is not the stored number: a DataTypeNum of "10" answers index 0.
    EXPECT_EQ(loaded.GetDataTypeIndex(), 0);
    EXPECT_EQ(loaded.GetText(DataBlockSlot::ReadAfterWriteBlock), "");
    EXPECT_EQ(Texts(loaded.m_orig), Values(loaded));
}

// The server refuses two of four changed properties: one box each, with its
// own code, in element order; the tree keeps its name when the name was
// among the refused ones, and takes it when the name was accepted.
TEST_F(DataBlockExchange, RefusedPropertiesShowOneBoxEach)
{
    block.SetId(fake.AddDataBlock(device.GetId()));
    // The sibling exists to own a name. Giving that name to the first block is what makes the
    // server refuse it as already in use.
    long sibling = fake.AddDataBlock(device.GetId());
    block.Load();
    CDataBlockObj other;
    other.m_pHost = &doc;
    other.SetId(sibling);
    other.Load();

    // Of the four changes, the name, the length of 0 and the transfer block of 0 are refused, and
    // the description is accepted. Three boxes are therefore answered below.
    block.SetName(other.GetName());
    block.SetDescription("Accepted");
    block.SetText(DataBlockSlot::Length, "0");
    block.SetText(DataBlockSlot::TransferDB, "0");
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    // One refused property is enough for FALSE, although the accepted description is stored, as
    // the reload further down shows.
    EXPECT_FALSE(block.SaveChanges());
    EXPECT_EQ(SentNames(DriverMethod::SetProperty),
              (std::vector<std::string>{ "Name", "Description", "Length", "TransferDB" }));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{ DrvErrorBox(KVB_E_NAME_IN_USE),
                                                        DrvErrorBox(KVB_E_INVALID_VALUE),
                                                        DrvErrorBox(KVB_E_TRANSFER_DB_RANGE) }));
    // The box type combines button and icon bits, and the mask leaves the icon for the comparison.
    EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(browser.renames.empty());

    // Loading again replaces the refused texts with the server's own, so the next save starts from
    // matching values and sends just the two new changes.
    block.Load();
    EXPECT_EQ(block.GetDescription(), "Accepted");
    block.SetName("Fresh");
    block.SetText(DataBlockSlot::Length, "0");
    boxes.Answer(IDOK);
    EXPECT_FALSE(block.SaveChanges());
    EXPECT_EQ(boxes.Texts().back(), DrvErrorBox(KVB_E_INVALID_VALUE));
    // The save as a whole answered FALSE, yet "Fresh" was accepted, so the tree has to follow the
    // server's name and not the result of SaveChanges.
    EXPECT_EQ(browser.renames, (std::vector<RecordingBrowser::Rename>{ { "block", "Fresh", block.GetId() } }));
}

TEST_F(DataBlockExchange, FailedCallsShowTheirCode)
{
    block.SetId(fake.AddDataBlock(device.GetId()));
    block.Load();
    block.SetName("Other");
    // Here the call itself fails instead of single properties. There are no codes per property to
    // go through, so one box shows the code of the call.
    fake.FailNext(DriverMethod::SetProperty, E_FAIL);
    boxes.Answer(IDOK);
    EXPECT_FALSE(block.SaveChanges());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ DrvErrorBox(E_FAIL) });
    EXPECT_TRUE(browser.renames.empty());

    // With the configuration locked the add is refused as a whole, so a single box is answered for
    // a create that carries 23 properties.
    fake.LockConfiguration(true);
    long newId = 0;
    boxes.Answer(IDOK);
    EXPECT_FALSE(block.Create(&newId));
    EXPECT_EQ(boxes.Texts().back(), DrvErrorBox(KVB_E_CONFIG_LOCKED));
}

// Devices

class DeviceExchange : public ModelTest
{
protected:
    // Sets up the parent alone. The document's device keeps the id 0, which the create test needs,
    // and its first SetId in a test is a real change that loads.
    DeviceExchange()
    {
        channel.SetId(fake.AddChannel());
        fake.ClearCalls();
    }
};

TEST_F(DeviceExchange, CreateLoadChangeSaveRoundTrip)
{
    long newId = CreateAndExpect(fake, device, kDeviceRows, DriverMethod::AddDevice, channel.GetId());

    CDeviceObj loaded;
    loaded.m_pHost = &doc;
    // Cleared before SetId, not after it as for a block: a device loads as soon as it gets a new
    // id, and that call is the one counted here.
    fake.ClearCalls();
    loaded.SetId(newId);
    EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 1);
    EXPECT_EQ(SentNames(DriverMethod::GetProperty), RowNames(kDeviceRows));
    EXPECT_EQ(Values(loaded), RowValues(kDeviceRows));
    // A device load leaves m_orig empty, unlike a block's or a channel's. SaveChanges thus has no
    // loaded state to measure against and sends whatever holds text.
    EXPECT_EQ(Texts(loaded.m_orig), std::vector<std::string>(DEVICE_PROP_COUNT)) << "comparison values stay empty";

    // Every property that is not empty goes out again, the changed ones
    // with their new values.
    loaded.SetText(DeviceSlot::PrimaryStation, "5");
    loaded.SetText(DeviceSlot::BackupRack, "");
    loaded.SetFlag(DeviceSlot::H_Series, FALSE);
    // Starts from the full table and is then edited to match the three changes: row 3 is
    // PrimaryStation, row 35 is H_Series and row 24 is BackupRack.
    std::vector<std::string> names = RowNames(kDeviceRows), texts = RowValues(kDeviceRows);
    texts[3] = "5";
    texts[35] = "0";
    // The erase must come after the two assignments above. Taking out row 24 moves the later rows
    // up by one, so H_Series would then be at 34 and texts[35] would be the row after it.
    names.erase(names.begin() + 24);
    texts.erase(texts.begin() + 24);
    fake.ClearCalls();
    EXPECT_TRUE(loaded.SaveChanges());
    EXPECT_EQ(SentNames(DriverMethod::SetProperty), names);
    ExpectTexts(LastCall(DriverMethod::SetProperty), texts);
    // The name goes out with the other values, so the tree is told "Press3" again although nobody
    // changed it.
    EXPECT_EQ(browser.renames, (std::vector<RecordingBrowser::Rename>{ { "device", "Press3", newId } }));

    loaded.Load();
    EXPECT_EQ(loaded.GetText(DeviceSlot::PrimaryStation), "5");
    // The server keeps the "1" it got at creation, so emptying a device property does not survive
    // a save and reload.
    EXPECT_EQ(loaded.GetText(DeviceSlot::BackupRack), "1") << "an empty value is never sent";
    EXPECT_FALSE(loaded.IsFlag(DeviceSlot::H_Series));
}

// A device loaded and left alone still sends each property that is not
// empty, and gives its tree item its name again.
TEST_F(DeviceExchange, SaveSendsEveryNonEmptyProperty)
{
    device.SetId(fake.AddDevice(channel.GetId()));
    std::vector<std::string> names, texts;
    // The expected lists are taken from the records before the save, skipping the empty ones by
    // the same rule the device is to follow.
    for (const CDataObj& rec : device.m_props) {
        if (!rec.m_strValue.IsEmpty()) {
            names.push_back(rec.m_strName.GetString());
            texts.push_back(rec.m_strValue.GetString());
        }
    }
    // Without at least one empty record the lists would hold all properties and the test could not
    // tell whether empty ones are skipped.
    ASSERT_LT(names.size(), static_cast<size_t>(DEVICE_PROP_COUNT)) << "the server's defaults leave some empty";
    ASSERT_GT(names.size(), 1u);
    fake.ClearCalls();
    EXPECT_TRUE(device.SaveChanges());
    EXPECT_EQ(SentNames(DriverMethod::SetProperty), names);
    ExpectTexts(LastCall(DriverMethod::SetProperty), texts);
    EXPECT_EQ(browser.renames,
              (std::vector<RecordingBrowser::Rename>{ { "device", device.GetName().GetString(), device.GetId() } }));
}

TEST_F(DeviceExchange, NewIdReloadsAndTheSameIdDoesNot)
{
    long first = fake.AddDevice(channel.GetId());
    long second = fake.AddDevice(channel.GetId());
    device.SetId(first);
    // Copied into a string of its own, because loading the second device replaces the text in the
    // record.
    std::string firstName = device.GetName().GetString();
    fake.ClearCalls();

    // Setting the id it already has must not reload, since a reload would overwrite edits not yet
    // saved.
    device.SetId(first);
    EXPECT_TRUE(fake.Calls().empty());

    // SetId hands on the outcome of the load it starts, so TRUE stands for a complete load here.
    EXPECT_TRUE(device.SetId(second));
    ASSERT_EQ(fake.CallCount(DriverMethod::GetProperty), 1);
    const FakeCall& get = LastCall(DriverMethod::GetProperty);
    EXPECT_EQ(get.ids, std::vector<long>{ second });
    EXPECT_EQ(get.names.size(), static_cast<size_t>(DEVICE_PROP_COUNT));
    // One side is a std::string, so this compares the characters and not two pointers.
    EXPECT_NE(device.GetName().GetString(), firstName);
    EXPECT_EQ(device.GetText(DeviceSlot::PrimaryStation), "1");
}

TEST_F(DeviceExchange, RefusedCreateShowsOneBoxPerProperty)
{
    Fill(device, kDeviceRows);
    // A port is a 16-bit number with 65535 as its highest value, so 70000 is refused. The other
    // refusal comes from the PLC type on the next line.
    device.SetText(DeviceSlot::PrimaryPort, "70000");
    device.SetNumber(DeviceSlot::BackupPLCTypeNum, 5);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    long newId = 0;
    EXPECT_FALSE(device.Create(&newId));
    // Both refusals carry the same code, so the number of boxes is what tells one box per property
    // from one box per call.
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{ DrvErrorBox(KVB_E_INVALID_VALUE), DrvErrorBox(KVB_E_INVALID_VALUE) }));
    EXPECT_TRUE(browser.renames.empty());
}

// Channels

class ChannelExchange : public ModelTest
{
};

TEST_F(ChannelExchange, LoadCreateChangeSaveRoundTrip)
{
    channel.SetId(fake.AddChannel());
    // Nothing is cleared between SetId and Load, so the count of 1 also shows that a channel's
    // SetId reads nothing by itself, where a device's does.
    channel.Load();
    EXPECT_EQ(fake.CallCount(DriverMethod::GetProperty), 1);
    const std::vector<std::string>& keys = ChannelPropertyKeys();
    EXPECT_EQ(SentNames(DriverMethod::GetProperty), keys);
    // The syntax is a number to callers and a text in the record: 2 stands for "S7-IEC", and 1,
    // set further down, for "S7-German".
    EXPECT_EQ(channel.GetIOAddrSyntax(), 2);
    EXPECT_EQ(channel.m_props[7].m_strValue, "S7-IEC");
    EXPECT_EQ(Texts(channel.m_orig), Values(channel));

    // A new channel from the loaded one's values under another name.
    channel.SetName("Line2");
    channel.SetNumber(ChannelSlot::TmoMPISer, 2500, true);
    long newId = 0;
    EXPECT_TRUE(channel.Create(&newId));
    const FakeCall& add = LastCall(DriverMethod::AddChannel);
    // A channel has no parent, so its add call carries no id. The id the source channel already
    // has plays no part either.
    EXPECT_TRUE(add.ids.empty());
    EXPECT_EQ(add.names, keys);
    ExpectTexts(add, Values(channel));

    CChannelObj created;
    created.m_pHost = &doc;
    created.SetId(newId);
    created.Load();
    EXPECT_EQ(Values(created), Values(channel));

    // The flags choose among the keys that share a slot: the backup flag gives the Bup key, and
    // the fourth argument of SetNumber turns MPINLOwnAddrMPI into MPINLOwnAddrPB.
    // SetRegOffsetAsc(1) stores the letter "E" and not a number.
    SaveAndExpect<CChannelObj>(fake, created, {
        { [](CChannelObj& c) { c.SetName("Line3"); }, "Name", "Line3" },
        { [](CChannelObj& c) { c.SetEnabled(FALSE); }, "EnabledNum", "0" },
        { [](CChannelObj& c) { c.SetRegOffsetAsc(1); }, "RegOffsetAsc", "E" },
        { [](CChannelObj& c) { c.SetCommWay(5, true); }, "BupCommWay", "5" },
        { [](CChannelObj& c) { c.SetIOAddrSyntax(1); }, "IOAddrSyntax", "S7-German" },
        { [](CChannelObj& c) { c.SetNumber(ChannelSlot::TmoPPI, 500, true); }, "BupTmoPPI", "500" },
        { [](CChannelObj& c) { c.SetNumber(ChannelSlot::MPICifSlotTime, 400); }, "MPICifSlotTime", "400" },
        { [](CChannelObj& c) { c.SetText(ChannelSlot::MPINLIPAddr, "192.168.1.20", false); }, "MPINLIPAddr",
          "192.168.1.20" },
        { [](CChannelObj& c) { c.SetNumber(ChannelSlot::MPINLOwnAddrMPI, 5, false, true); }, "MPINLOwnAddrPB", "5" },
        { [](CChannelObj& c) { c.SetNumber(ChannelSlot::BusStartupDNCifX, 0, true); }, "BupBusStartupDNCifX", "0" },
    });
    EXPECT_EQ(browser.renames, (std::vector<RecordingBrowser::Rename>{ { "channel", "Line3", newId } }));

    created.Load();
    EXPECT_EQ(created.GetName(), "Line3");
    EXPECT_FALSE(created.IsEnabled());
    EXPECT_TRUE(created.IsRegOffsetAsc());
    EXPECT_EQ(created.GetCommWay(true), 5);
    EXPECT_EQ(created.GetIOAddrSyntax(), 1);
    EXPECT_EQ(created.GetNumber(ChannelSlot::TmoPPI, true), 500);
    EXPECT_EQ(created.GetNumber(ChannelSlot::MPICifSlotTime), 400);
    EXPECT_EQ(created.GetText(ChannelSlot::MPINLIPAddr, false), "192.168.1.20");
    EXPECT_EQ(created.GetNumber(ChannelSlot::MPINLOwnAddrMPI, false, true), 5);
    EXPECT_EQ(created.GetNumber(ChannelSlot::BusStartupDNCifX, true), 0);
    // The backup value was set to 0 and the primary one still reads 1, so the two are kept in
    // separate records.
    EXPECT_EQ(created.GetNumber(ChannelSlot::BusStartupDNCifX, false), 1);
}

// A change of letter case is a change.
TEST_F(ChannelExchange, CaseOnlyChangeIsSent)
{
    channel.SetId(fake.AddChannel());
    channel.Load();
    CString name = channel.GetName();
    // This is a change only if the server's default name has a lower-case letter in it. Without
    // one the save would have nothing to send.
    name.MakeUpper();
    channel.SetName(name);
    fake.ClearCalls();
    EXPECT_TRUE(channel.SaveChanges());
    EXPECT_EQ(SentNames(DriverMethod::SetProperty), std::vector<std::string>{ "Name" });
}

// Failed loads: whatever the object held before is gone, so it never shows
// or saves the values of the object it stood for earlier.
TEST_F(ChannelExchange, FailedLoadLeavesNoStaleValues)
{
    long first = fake.AddChannel();
    long device = fake.AddDevice(first);
    channel.SetId(first);
    channel.Load();
    ASSERT_FALSE(channel.GetName().IsEmpty());

    // The whole call fails: the id names no object (any more), which the
    // watch's reload shows, not a box.
    channel.SetId(first + 1000);
    channel.Load();
    EXPECT_TRUE(boxes.Texts().empty());
    // Records and comparison values are both emptied. Clearing just one of them would make the
    // next save see differences and send them.
    EXPECT_EQ(Values(channel), std::vector<std::string>(CHANNEL_PROP_COUNT));
    EXPECT_EQ(Texts(channel.m_orig), std::vector<std::string>(CHANNEL_PROP_COUNT));

    // Part of it fails: a device knows the first three names only.
    channel.SetId(first);
    channel.Load();
    // The server answers by id, whatever kind of object asks. A device shares Name, Description
    // and EnabledNum with a channel and refuses the fourth name.
    channel.SetId(device);
    // One answer is enough for all the names the device does not know, since a load stops at the
    // first refused property.
    boxes.Answer(IDOK);
    channel.Load();
    EXPECT_EQ(boxes.Texts().back(), DrvErrorBox(KVB_E_UNKNOWN_PROPERTY));
    std::vector<std::string> values = Values(channel);
    EXPECT_FALSE(values[0].empty());
    EXPECT_EQ(values[2], "1");
    EXPECT_EQ(std::vector<std::string>(values.begin() + 3, values.end()),
              std::vector<std::string>(CHANNEL_PROP_COUNT - 3));
    // The comparison values match the part that did load, so the save below finds no difference
    // and answers TRUE without a call.
    EXPECT_EQ(Texts(channel.m_orig), values);

    // Nothing of the first channel is left to send.
    fake.ClearCalls();
    EXPECT_TRUE(channel.SaveChanges());
    EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(DeviceExchange, FailedReloadLeavesNoStaleValues)
{
    long first = fake.AddDevice(channel.GetId());
    device.SetId(first);
    // Makes sure there is an old value to lose, so that the "None" read later can only come from
    // the failed reload.
    ASSERT_EQ(device.GetText(DeviceSlot::PrimaryStation), "1");

    // A channel knows only the first three of a device's names.
    boxes.Answer(IDOK);
    device.SetId(channel.GetId());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ DrvErrorBox(KVB_E_UNKNOWN_PROPERTY) });
    std::vector<std::string> values = Values(device);
    EXPECT_EQ(std::vector<std::string>(values.begin() + 3, values.end()),
              std::vector<std::string>(DEVICE_PROP_COUNT - 3));
    // "None" is the getter's text for an empty station. The record itself is empty, as the
    // comparison above shows.
    EXPECT_EQ(device.GetText(DeviceSlot::PrimaryStation), "None");

    fake.FailNext(DriverMethod::GetProperty, E_FAIL);
    boxes.Answer(IDOK);
    // The device took over the channel's id although that load failed, so the first id counts as
    // new again and starts a load.
    device.SetId(first);
    EXPECT_EQ(boxes.Texts().back(), DrvErrorBox(E_FAIL));
    // When the call itself fails, not even the three shared properties are left, in contrast to
    // the partial load before.
    EXPECT_EQ(Values(device), std::vector<std::string>(DEVICE_PROP_COUNT));
}

} // namespace
