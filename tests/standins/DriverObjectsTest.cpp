// Channels, devices and data blocks: unique ids, creation order in their
// parents' lists, adds with and without values, cascading deletes, the
// change count and the saved state, and the lock.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "FakeDriverServer.h"
#include "ServerTestHelpers.h"

namespace {

class DriverObjects : public ::testing::Test {
protected:
    IDriverServer* server() { return m_fake.Server(); }
    // Uses EXPECT_EQ because GoogleTest's ASSERT macros return without a value and don't compile
    // in a function that returns one.
    std::vector<std::string> Names(const std::string& list, long parent)
    {
        std::vector<long> ids;
        std::vector<std::string> names;
        EXPECT_EQ(ListObjects(server(), list, parent, ids, names), S_OK);
        return names;
    }
    long ChangeCount()
    {
        // Starts at -1, so a call that does not fill it in stands out from a real count.
        LONG count = -1;
        server()->GetConfigChangeCount(&count);
        return count;
    }
    bool Saved()
    {
        VARIANT_BOOL saved = VARIANT_FALSE;
        server()->GetSaved(&saved);
        return saved == VARIANT_TRUE;
    }
    FakeDriverServer m_fake;
};

// Names and ids follow different rules: a deleted channel's default name is given out again, its
// id is not.
TEST_F(DriverObjects, ListsKeepCreationOrderAfterAddsAndDeletes)
{
    long a = AddObject(server(), "channel", 0);
    long b = AddObject(server(), "channel", 0);
    long c = AddObject(server(), "channel", 0);
    EXPECT_EQ(Names("channels", 0), (std::vector<std::string>{ "Channel1", "Channel2", "Channel3" }));
    EXPECT_EQ(server()->DeleteChannel(b), S_OK);
    long d = AddObject(server(), "channel", 0);
    // The freed default name is taken again, the new channel still goes last.
    EXPECT_EQ(Names("channels", 0), (std::vector<std::string>{ "Channel1", "Channel3", "Channel2" }));
    std::vector<long> ids;
    std::vector<std::string> names;
    ListObjects(server(), "channels", 0, ids, names);
    // The newest channel comes last although its name, Channel2, would sort before Channel3.
    EXPECT_EQ(ids, (std::vector<long>{ a, c, d }));
    // Includes the deleted channel's id, so four different values mean that it was not reused.
    std::set<long> unique = { a, b, c, d };
    EXPECT_EQ(unique.size(), 4u);
    // A set is sorted, so its first element is the smallest id. All must be above 0, which stands
    // for the driver itself.
    EXPECT_GT(*unique.begin(), 0);
}

TEST_F(DriverObjects, DeleteTakesEverythingBelowWithIt)
{
    long channel = AddObject(server(), "channel", 0);
    long device = AddObject(server(), "device", channel);
    long block = AddObject(server(), "block", device);
    long other = AddObject(server(), "channel", 0);

    // The refusal must leave the device in place; the deletes below still count on the whole
    // branch being there.
    EXPECT_EQ(server()->DeleteDevice(other, device), E_INVALIDARG);      // not its channel
    EXPECT_EQ(server()->DeleteChannel(channel), S_OK);
    ScopedVariant value;
    EXPECT_EQ(GetOne(server(), device, "Name", value), E_HANDLE);
    EXPECT_EQ(GetOne(server(), block, "Name", value), E_HANDLE);
    // An id that is gone answers E_HANDLE, the same as reading a property of a deleted device or
    // block.
    EXPECT_EQ(server()->DeleteChannel(channel), E_HANDLE);
    // The driver's own statistic confirms that the block was removed and not merely cut off from
    // its parent.
    EXPECT_EQ(GetText(server(), 0, "DataBlockCount"), "0");
    EXPECT_EQ(Names("channels", 0), (std::vector<std::string>{ "Channel2" }));
}

TEST_F(DriverObjects, ListsAnswerInvalidArgForTheWrongKind)
{
    long channel = AddObject(server(), "channel", 0);
    long device = AddObject(server(), "device", channel);
    std::vector<long> ids;
    std::vector<std::string> names;
    EXPECT_EQ(ListObjects(server(), "devices", device, ids, names), E_INVALIDARG);
    EXPECT_EQ(ListObjects(server(), "blocks", channel, ids, names), E_INVALIDARG);
    // For lists, an id that doesn't exist gets the same code as an object of the wrong kind,
    // unlike the E_HANDLE that property reads give for deleted objects.
    EXPECT_EQ(ListObjects(server(), "blocks", 4711, ids, names), E_INVALIDARG);
    // No blocks under a valid device is a success with empty lists, not an error.
    EXPECT_EQ(ListObjects(server(), "blocks", device, ids, names), S_OK);
    EXPECT_TRUE(ids.empty());
    // The helper answers 0 when nothing was added; real ids are above 0.
    EXPECT_EQ(AddObject(server(), "block", channel), 0);
}

// A refused value does not undo the add. The call answers S_FALSE, the device exists with its
// default in that place, and the codes stand in the order of the names: entry 1 carries the error
// for station 200 while entry 2 accepts the retries.
TEST_F(DriverObjects, AddWithValuesKeepsDefaultsWhereAValueIsRefused)
{
    long channel = AddObject(server(), "channel", 0);
    ScopedVariant names = TextArray({ "Name", "PrimaryStation", "PrimaryRetries", "Description" });
    ScopedVariant values = TextArray({ "PLC1", "200", "4", "Press" });
    ScopedVariant codes;
    LONG id = 0;
    EXPECT_EQ(server()->AddDevice(channel, names.v, values.v, &codes.v, &id), S_FALSE);
    std::vector<ScopedVariant> c = ArrayElements(codes.v);
    // The elements are indexed next, so a shorter array has to stop the test here.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(V_I4(&c[1].v), KVB_E_STATION_RANGE);
    EXPECT_EQ(V_I4(&c[2].v), S_OK);
    EXPECT_GT(id, 0);
    EXPECT_EQ(GetText(server(), id, "Name"), "PLC1");
    EXPECT_EQ(GetText(server(), id, "PrimaryStation"), "1");
    EXPECT_EQ(GetText(server(), id, "PrimaryRetries"), "4");

    ScopedVariant clash = TextArray({ "Name" }), clashValue = TextArray({ "PLC1" }), clashCodes;
    LONG second = 0;
    EXPECT_EQ(server()->AddDevice(channel, clash.v, clashValue.v, &clashCodes.v, &second), S_FALSE);
    // The clash with PLC1 costs only the name. Device1 is free, because the first device was named
    // PLC1 when it was added.
    EXPECT_EQ(GetText(server(), second, "Name"), "Device1");
}

// Two separate signals: the count moves when objects are added or deleted or the whole
// configuration is replaced, while the saved state also drops when a property is set.
TEST_F(DriverObjects, ChangeCountMovesOnTreeChangesOnly)
{
    long start = ChangeCount();
    EXPECT_TRUE(Saved());
    long channel = AddObject(server(), "channel", 0);
    EXPECT_EQ(ChangeCount(), start + 1);
    EXPECT_FALSE(Saved());
    long device = AddObject(server(), "device", channel);
    SetOne(server(), device, "Description", TextVariant("a"));
    // Still 2 after two adds: the description set just before did not count.
    EXPECT_EQ(ChangeCount(), start + 2);
    server()->DeleteDevice(channel, device);
    EXPECT_EQ(ChangeCount(), start + 3);
    EXPECT_EQ(server()->NewConfiguration(), S_OK);
    // Clearing the configuration is one step, whatever it contained.
    EXPECT_EQ(ChangeCount(), start + 4);
    EXPECT_TRUE(Saved());
    SetOne(server(), 0, "LogFilePath", TextVariant("C:\\logs"));
    // The log path leaves the count at 4 but makes the configuration unsaved again.
    EXPECT_EQ(ChangeCount(), start + 4);
    EXPECT_FALSE(Saved());
}

TEST_F(DriverObjects, LockRefusesNewOpenAddAndDelete)
{
    // Added before the lock, since afterwards the add would be refused and there would be no
    // channel to try the delete on.
    long channel = AddObject(server(), "channel", 0);
    m_fake.LockConfiguration(true);
    VARIANT_BOOL locked = VARIANT_FALSE;
    server()->GetConfigLocked(&locked);
    EXPECT_EQ(locked, VARIANT_TRUE);
    ScopedVariant names, values, codes;
    LONG id = 0;
    EXPECT_EQ(server()->AddChannel(names.v, values.v, &codes.v, &id), KVB_E_CONFIG_LOCKED);
    EXPECT_EQ(server()->DeleteChannel(channel), KVB_E_CONFIG_LOCKED);
    EXPECT_EQ(server()->NewConfiguration(), KVB_E_CONFIG_LOCKED);
    BSTR path = SysAllocString(L"C:\\any.kvb");
    // The lock's code comes back for a path that this test never creates, so the lock takes
    // precedence over reading the file.
    EXPECT_EQ(server()->OpenConfiguration(path), KVB_E_CONFIG_LOCKED);
    SysFreeString(path);
    // The lock guards the tree, not the values: properties can still be set.
    EXPECT_EQ(SetOne(server(), channel, "Description", TextVariant("still editable")), S_OK);
    EXPECT_EQ(Names("channels", 0).size(), 1u);
}

TEST_F(DriverObjects, SortDataBlocksOrdersThemByName)
{
    long channel = AddObject(server(), "channel", 0);
    long device = AddObject(server(), "device", channel);
    // Mixed case on purpose: ordering by character code would give Beta, Gamma, alpha, as capitals
    // come before small letters there.
    for (const char* name : { "Beta", "alpha", "Gamma" })
        SetOne(server(), AddObject(server(), "block", device), "Name", TextVariant(name));
    // Read after the blocks are added, so only the sort is measured, and it counts as one change.
    long before = ChangeCount();
    EXPECT_EQ(server()->SortDataBlocks(device), S_OK);
    EXPECT_EQ(Names("blocks", device), (std::vector<std::string>{ "alpha", "Beta", "Gamma" }));
    EXPECT_EQ(ChangeCount(), before + 1);
    EXPECT_EQ(server()->SortDataBlocks(channel), E_INVALIDARG);
}

TEST_F(DriverObjects, DriverStartsAndStops)
{
    // Before each query the variable holds the opposite of the expected answer, here TRUE and
    // later the previous state, so a call that does not write it can't pass.
    VARIANT_BOOL running = VARIANT_TRUE;
    server()->GetRunning(&running);
    EXPECT_EQ(running, VARIANT_FALSE);
    EXPECT_EQ(server()->StartDriver(), S_OK);
    server()->GetRunning(&running);
    EXPECT_EQ(running, VARIANT_TRUE);
    EXPECT_EQ(server()->StopDriver(), S_OK);
    server()->GetRunning(&running);
    EXPECT_EQ(running, VARIANT_FALSE);
}

} // namespace
