// The running driver's statistics: what a tick polls, what it counts, the
// sums up the tree, resets, the failing devices and the states, with a clock
// the test moves.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include "DriverRig.h"

namespace {

// The counters that have the same name on blocks, devices, channels and the system, so one list
// can reset an object at any of these levels.
const std::vector<std::string> kMessageCounters = { "MsgTransmitCount", "MsgReceiveCount", "MsgTimeoutCount",
                                                    "MsgRetryCount", "MsgErrorCount", "PollOverrunCount" };

// Every parent's counter is the sum of its children's, up to the system.
void ExpectSumsUpTheTree(const DriverRig& rig)
{
    // Two of the figures are called differently on blocks than on devices. Those also have
    // upToSystem false and are compared between device and blocks only.
    struct Pair {
        const char* parent;   // the name on devices (and channels and the system, where they have it)
        const char* block;    // the name on blocks
        bool upToSystem;
    };
    const Pair pairs[] = {
        { "MsgTransmitCount", "MsgTransmitCount", true }, { "MsgReceiveCount", "MsgReceiveCount", true },
        { "MsgTimeoutCount", "MsgTimeoutCount", true }, { "MsgRetryCount", "MsgRetryCount", true },
        { "MsgErrorCount", "MsgErrorCount", true }, { "PollOverrunCount", "PollOverrunCount", true },
        { "ReqBytesCurr", "CurrReqBytes", false }, { "BlockScansPerSecond", "ScansPerSecond", false },
    };
    const CDriverConfig& config = rig.core.Config();
    for (const Pair& p : pairs) {
        std::int64_t system = 0;
        // Each level's expected sum is built up from the blocks' own figures and not from the
        // level below it. A wrong device counter therefore can't hide a wrong channel or system.
        for (long channel : config.Children(0)) {
            std::int64_t channelSum = 0;
            for (long device : config.Children(channel)) {
                std::int64_t deviceSum = 0;
                for (long block : config.Children(device))
                    deviceSum += rig.Number(block, p.block);
                EXPECT_EQ(rig.Number(device, p.parent), deviceSum) << p.parent << " of device " << device;
                channelSum += deviceSum;
            }
            if (p.upToSystem) {
                EXPECT_EQ(rig.Number(channel, p.parent), channelSum) << p.parent << " of channel " << channel;
            }
            system += channelSum;
        }
        if (p.upToSystem) {
            EXPECT_EQ(rig.Number(0, p.parent), system) << p.parent << " of the system";
        }
    }
    // For these rates the lowest figure read is the device's, so the loop proves the sums above it
    // but not the device's own number; EachTickPollsTheBlocksAndTheSumsFollow checks that one by
    // value.
    for (const char* name : { "BytesPerSecond", "TelesPerSecond" }) {
        std::int64_t system = 0;
        for (long channel : config.Children(0)) {
            std::int64_t channelSum = 0;
            for (long device : config.Children(channel))
                channelSum += rig.Number(device, name);
            EXPECT_EQ(rig.Number(channel, name), channelSum) << name;
            system += channelSum;
        }
        EXPECT_EQ(rig.Number(0, name), system) << name;
    }
}

// Two channels: the first with a device of two blocks and a failing device
// of one, the second with a device whose block is polled twice a second.
struct PlantRig {
    // The order of creation decides the ids: line1, line2 and press come first, and
    // ANewConfigurationStartsWithoutFigures relies on that. The driver is running afterwards, but
    // no tick has passed, so the figures begin with the test's first Tick.
    PlantRig()
    {
        line1 = rig.Channel({ { "Name", "Line1" } });
        line2 = rig.Channel({ { "Name", "Line2" } });
        press = rig.Device(line1, { { "Name", "Press" } });
        dead = rig.Device(line1, { { "Name", "Dead" }, { "PrimaryIPAddr", "192.0.2.10" } });
        oven = rig.Device(line2, { { "Name", "Oven" } });
        small = rig.Block(press, { { "Length", "10" } });
        large = rig.Block(press, { { "Length", "450" } });
        lost = rig.Block(dead, { { "Length", "4" } });
        fast = rig.Block(oven, { { "Length", "2" }, { "PrimaryPollTime", "0.5" } });
        rig.core.StartDriver();
    }
    // Knows only the names the reset table uses. The call of at throws for any other, which is
    // better than a 0 that would address the system.
    long Id(const std::string& name) const
    {
        const std::map<std::string, long> ids = { { "small", small }, { "large", large }, { "lost", lost },
                                                  { "fast", fast }, { "press", press }, { "line1", line1 },
                                                  { "system", 0 } };
        return ids.at(name);
    }

    DriverRig rig;
    long line1 = 0, line2 = 0, press = 0, dead = 0, oven = 0, small = 0, large = 0, lost = 0, fast = 0;
};

// Inherits the plant so that test bodies can use rig and the ids directly. PlantReset takes
// PlantRig on its own instead, because it needs a new plant for each case.
class Plant : public ::testing::Test, protected PlantRig {};

// Three ticks over four blocks, with the figures that add up since the start first and those of
// the last tick after them.
TEST_F(Plant, EachTickPollsTheBlocksAndTheSumsFollow)
{
    rig.Tick(3);
    EXPECT_EQ(rig.Number(small, "MsgTransmitCount"), 3);
    EXPECT_EQ(rig.Number(small, "MsgReceiveCount"), 3);
    EXPECT_EQ(rig.Number(lost, "MsgReceiveCount"), 0);
    // The block is due twice a second but is polled once a tick. The first poll has missed
    // nothing; the second and third have each missed one.
    EXPECT_EQ(rig.Number(fast, "PollOverrunCount"), 2);
    // Four blocks times three ticks; the failing device's block counts as sent although it gets no
    // answer.
    EXPECT_EQ(rig.Number(0, "MsgTransmitCount"), 12);
    ExpectSumsUpTheTree(rig);

    // The last tick's figures: 450 bytes take three telegrams of 200.
    EXPECT_EQ(rig.Number(press, "BytesPerSecond"), 460);
    EXPECT_EQ(rig.Number(press, "TelesPerSecond"), 4);
    EXPECT_EQ(rig.Number(large, "FragmentCount"), 3);
    EXPECT_EQ(rig.Number(large, "RuntimeLast"), 30);
    EXPECT_EQ(rig.Number(large, "ScansPerSecond"), 1);
    EXPECT_EQ(rig.Number(large, "PollTimeActual"), 1000);
    EXPECT_EQ(rig.Number(large, "PollTimeSet"), 1000);
    EXPECT_EQ(rig.Number(fast, "PollTimeSet"), 500);
    // The blocks of the first channel: two of the press and the lost one. The system's RefsPoll
    // adds the fast block and reads 4.
    EXPECT_EQ(rig.Number(line1, "ActiveQueueCount"), 3);
    EXPECT_EQ(rig.Number(0, "RefsPoll"), 4);
    EXPECT_EQ(rig.Number(press, "ReqBytesMax"), 460);
    EXPECT_DOUBLE_EQ(rig.Date(small, "ReadTime"), rig.now);
    // A DATE of 0 means that no error has happened yet.
    EXPECT_DOUBLE_EQ(rig.Date(small, "ErrorTime"), 0.0);
    EXPECT_EQ(rig.Number(0, "DataBlockCount"), 4);
    EXPECT_EQ(rig.Number(line1, "DeviceCount"), 2);
    EXPECT_EQ(rig.Number(press, "DataBlockLength"), 460);
}

// Writing "0" to an object's counters clears them and those of its blocks,
// and every sum above drops with them.
TEST(PlantReset, ClearsTheObjectAndItsBlocksAndTheSumsAbove)
{
    struct Case {
        const char* object;
        std::vector<const char*> cleared;   // blocks whose counters are 0 after the reset
    };
    const Case cases[] = {
        { "small", { "small" } },
        { "press", { "small", "large" } },
        { "line1", { "small", "large", "lost" } },
        { "system", { "small", "large", "lost", "fast" } },
    };
    for (const Case& c : cases) {
        // A new plant for each case, or the clearing done by one case would carry over into the
        // next.
        PlantRig plant;
        plant.rig.Tick(2);
        plant.rig.Reset(plant.Id(c.object), kMessageCounters);
        for (const char* block : { "small", "large", "lost", "fast" }) {
            // Compares as std::string, because two const char pointers would be compared by
            // address and not by their text.
            bool cleared = std::find_if(c.cleared.begin(), c.cleared.end(), [block](const char* b) {
                               return std::string(b) == block;
                           }) != c.cleared.end();
            // Each block was polled at both ticks, so one the reset must not touch still reads 2.
            EXPECT_EQ(plant.rig.Number(plant.Id(block), "MsgTransmitCount"), cleared ? 0 : 2) << c.object << " " << block;
        }
        ExpectSumsUpTheTree(plant.rig);
        // Counting goes on from 0.
        plant.rig.Tick();
        // Reads 1 and not 3, so the reset has cleared the count itself and not just what is shown.
        EXPECT_EQ(plant.rig.Number(plant.Id(c.cleared[0]), "MsgTransmitCount"), 1) << c.object;
    }
}

// Separates recorded figures, which a reset clears, from states, which follow from the present
// condition of the device.
TEST_F(Plant, AResetClearsTheBlockTimesAndMaximaButNotTheStates)
{
    rig.Tick(2);
    rig.Reset(large, { "ReadTime", "ErrorTime", "RuntimeMax", "RuntimeLast", "LastError", "LastErrorString",
                       "QualityString", "PollTimeActual" });
    EXPECT_DOUBLE_EQ(rig.Date(large, "ReadTime"), 0.0);
    EXPECT_EQ(rig.Number(large, "RuntimeMax"), 0);
    EXPECT_EQ(rig.Number(large, "PollTimeActual"), 0);
    rig.Reset(lost, { "ErrorTime", "LastError", "LastErrorString" });
    EXPECT_DOUBLE_EQ(rig.Date(lost, "ErrorTime"), 0.0);
    // The device still does not answer, so the error number and its text stay although the reset
    // named both; only the time goes.
    EXPECT_EQ(rig.Number(lost, "LastError"), 3);
    EXPECT_EQ(rig.Text(lost, "LastErrorString"), "Timeout");
    rig.Reset(press, { "ReqBytesMax" });
    EXPECT_EQ(rig.Number(press, "ReqBytesMax"), 0);
}

TEST_F(Plant, AResetIsNoChangeOfTheConfiguration)
{
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // The process id in the name keeps test runs at the same time from sharing the file.
    std::string path = std::string(temp) + "ostrel_reset_" + std::to_string(GetCurrentProcessId()) + ".kvb";
    // Saving comes first, so that IsSaved starts out true and a reset that counted as a change
    // would show.
    ASSERT_EQ(rig.core.SaveConfigurationAs(path), DRV_S_OK);
    rig.Tick();
    rig.Reset(0, kMessageCounters);
    rig.Reset(small, { "MsgTransmitCount" });
    // A check that does not stop the test, so the file is deleted even if it fails.
    EXPECT_TRUE(rig.core.IsSaved());
    DeleteFileA(path.c_str());
}

// Deletes a block, a device and a channel in turn without a tick between, so the sums must follow
// from the deletion itself.
TEST_F(Plant, DeletingAnObjectTakesItsBlocksOutOfTheSums)
{
    rig.Tick(2);
    ASSERT_EQ(rig.core.DeleteDataBlock(press, large), DRV_S_OK);
    // Press had two counts from each of its two blocks; only the small block's remain, and its 10
    // bytes a second.
    EXPECT_EQ(rig.Number(press, "MsgTransmitCount"), 2);
    EXPECT_EQ(rig.Number(press, "BytesPerSecond"), 10);
    ExpectSumsUpTheTree(rig);
    ASSERT_EQ(rig.core.DeleteDevice(line1, dead), DRV_S_OK);
    EXPECT_EQ(rig.Number(line1, "MsgTimeoutCount"), 0);
    // What is left is two ticks each for the small and the fast block.
    EXPECT_EQ(rig.Number(0, "MsgTransmitCount"), 4);
    EXPECT_EQ(rig.Number(0, "DeviceCount"), 2);
    EXPECT_EQ(rig.Number(0, "DataBlockCount"), 2);
    ExpectSumsUpTheTree(rig);
    // Takes the oven and the fast block along, which leaves one channel with one block.
    ASSERT_EQ(rig.core.DeleteChannel(line2), DRV_S_OK);
    EXPECT_EQ(rig.Number(0, "ChannelCount"), 1);
    EXPECT_EQ(rig.Number(0, "DataBlockCount"), 1);
    ExpectSumsUpTheTree(rig);
}

// A new configuration numbers its objects from 1 again: nothing of the old
// one's figures may show on the new objects.
TEST_F(Plant, ANewConfigurationStartsWithoutFigures)
{
    rig.Tick(2);
    ASSERT_EQ(rig.core.NewConfiguration(), DRV_S_OK);
    long channel = rig.Channel();
    long device = rig.Device(channel);
    long block = rig.Block(device);
    // The three new objects must get the ids that once belonged to line1, line2 and press. Without
    // that the test would prove nothing, so it stops here if the numbering differs.
    ASSERT_EQ(channel, line1);
    ASSERT_EQ(device, line2);
    ASSERT_EQ(block, press);
    // Written as 0L because the elements of the list must all be long for its type to be deduced.
    for (long id : { 0L, channel, device, block })
        EXPECT_EQ(rig.Number(id, "MsgTransmitCount"), 0) << id;
    // No new StartDriver call is made, so the count of 1 also shows that the driver kept running
    // through the change.
    rig.Tick();
    EXPECT_EQ(rig.Number(0, "MsgTransmitCount"), 1);
}

TEST(FailingDevices, APrimaryAddressInTheDocumentationRangeOrAnOfflineDescriptionNeverAnswers)
{
    struct Case {
        const char* ip;
        const char* description;
        bool fails;
    };
    // The address is judged by its numbers, so leading zeros make no difference, and one step
    // outside the range the device answers. The description counts only if it begins with the
    // whole word offline, in upper or lower case: "now offline" and "offlin" both leave the device
    // working.
    const Case cases[] = {
        { "192.0.2.7", "", true },
        { "192.0.2.255", "", true },
        { "192.000.002.009", "", true },
        { "192.0.3.7", "", false },
        { "10.0.2.7", "", false },
        { "0.0.0.0", "offline", true },
        { "0.0.0.0", "Offline since May", true },
        { "0.0.0.0", "now offline", false },
        { "0.0.0.0", "offlin", false },
    };
    for (const Case& c : cases) {
        DriverRig rig;
        long device = rig.Device(rig.Channel(), { { "PrimaryIPAddr", c.ip }, { "Description", c.description },
                                                  { "PrimaryRetries", "2" } });
        long block = rig.Block(device);
        rig.core.StartDriver();
        rig.Tick(2);
        std::string where = std::string(c.ip) + " '" + c.description + "'";
        EXPECT_EQ(rig.Number(block, "MsgTransmitCount"), 2) << where;
        EXPECT_EQ(rig.Number(block, "MsgReceiveCount"), c.fails ? 0 : 2) << where;
        EXPECT_EQ(rig.Number(block, "MsgTimeoutCount"), c.fails ? 2 : 0) << where;
        EXPECT_EQ(rig.Number(block, "MsgErrorCount"), c.fails ? 2 : 0) << where;
        // Two polls with two retries each make 4. The retries are not part of MsgTransmitCount,
        // which stays at 2.
        EXPECT_EQ(rig.Number(block, "MsgRetryCount"), c.fails ? 4 : 0) << where;
        EXPECT_EQ(rig.Number(block, "LastError"), c.fails ? 3 : 0) << where;
        EXPECT_EQ(rig.Text(block, "LastErrorString"), c.fails ? "Timeout" : "No error") << where;
        EXPECT_EQ(rig.Number(block, "Quality"), c.fails ? 24 : 192) << where;
        EXPECT_EQ(rig.Text(block, "QualityString"), c.fails ? "Comm Failure" : "Good") << where;
        // Exactly one of the two times is set: a failing block has an error time and no read time,
        // a working one the reverse.
        EXPECT_DOUBLE_EQ(rig.Date(block, c.fails ? "ErrorTime" : "ReadTime"), rig.now) << where;
        EXPECT_DOUBLE_EQ(rig.Date(block, c.fails ? "ReadTime" : "ErrorTime"), 0.0) << where;
        EXPECT_EQ(rig.Number(device, "ConStateNum"), c.fails ? 3 : 0) << where;
        EXPECT_EQ(rig.Text(device, "ConStateText"), c.fails ? "Timeout" : "No error") << where;
        EXPECT_EQ(rig.Number(device, "DataBlockSumAlm"), c.fails ? 1 : 0) << where;
        // Here the retries do count: one telegram and two repeats make 3 in the last tick.
        EXPECT_EQ(rig.Number(device, "TelesPerSecond"), c.fails ? 3 : 1) << where;
    }
}

// Only enabled blocks of enabled devices and channels with a poll time are
// polled, and only while the driver runs; the states say why not.
TEST(PolledBlocks, WhatIsNotPolledCountsNothing)
{
    // Each row turns off one condition for polling; state is what LastError must read and quality
    // the number that goes with it.
    struct Case {
        const char* what;
        const char* object;     // "channel", "device" or "block"
        const char* name;
        const char* value;
        int state;
        int quality;
    };
    // The last row differs from the others: a block without a poll time is not polled but is not
    // in error either, so it keeps state 0 and quality 192.
    const Case cases[] = {
        { "block disabled", "block", "EnabledNum", "0", 2, 28 },
        { "device disabled", "device", "EnabledNum", "0", 2, 28 },
        { "channel disabled", "channel", "EnabledNum", "0", 2, 28 },
        { "driver stopped", "", "", "", 1, 8 },
        { "no poll time", "block", "PrimaryPollTime", "", 0, 192 },
    };
    for (const Case& c : cases) {
        DriverRig rig;
        long channel = rig.Channel();
        long device = rig.Device(channel);
        long block = rig.Block(device);
        std::string object = c.object;
        if (!object.empty())
            rig.Set(object == "channel" ? channel : object == "device" ? device : block, c.name, c.value);
        // The row is recognised by its text, so renaming it in the table would start the driver
        // and break the case.
        if (std::string(c.what) != "driver stopped")
            rig.core.StartDriver();
        rig.Tick(3);
        EXPECT_EQ(rig.Number(block, "MsgTransmitCount"), 0) << c.what;
        EXPECT_EQ(rig.Number(0, "MsgTransmitCount"), 0) << c.what;
        EXPECT_EQ(rig.Number(block, "ScansPerSecond"), 0) << c.what;
        EXPECT_EQ(rig.Number(block, "CurrReqBytes"), 0) << c.what;
        EXPECT_EQ(rig.Number(block, "LastError"), c.state) << c.what;
        EXPECT_EQ(rig.Number(block, "Quality"), c.quality) << c.what;
    }
}

TEST(PolledBlocks, PollTimesSpreadThePollsOverTheTicks)
{
    struct Case {
        const char* pollTime;
        int polls;       // in ten ticks
        int overruns;
        int actual;      // ms between the last two polls
    };
    // The first tick always polls. With "2" the polls fall on ticks 1, 3, 5, 7 and 9, with "05" on
    // 1 and 6. A quarter of a second misses three polls at each of the nine later ticks, hence 27.
    // "1:00" is polled once in ten ticks, so there is no interval to measure and the actual time
    // stays 0.
    const Case cases[] = {
        { "01", 10, 0, 1000 }, { "00", 10, 0, 1000 }, { "2", 5, 0, 2000 }, { "05", 2, 0, 5000 },
        { "0.5", 10, 9, 1000 }, { "0.25", 10, 27, 1000 }, { "1:00", 1, 0, 0 }, { "0:00:03", 4, 0, 3000 },
    };
    for (const Case& c : cases) {
        DriverRig rig;
        long block = rig.Block(rig.Device(rig.Channel()), { { "PrimaryPollTime", c.pollTime } });
        rig.core.StartDriver();
        rig.Tick(10);
        EXPECT_EQ(rig.Number(block, "MsgTransmitCount"), c.polls) << c.pollTime;
        EXPECT_EQ(rig.Number(block, "PollOverrunCount"), c.overruns) << c.pollTime;
        EXPECT_EQ(rig.Number(block, "PollTimeActual"), c.actual) << c.pollTime;
    }
}

// Changes the configuration and the driver without ticking in between: states are expected at
// once, while counters only move with a poll.
TEST_F(Plant, StatesFollowTheDriverAndTheConfigurationAtOnce)
{
    rig.Tick();
    EXPECT_EQ(rig.Number(press, "ConStateNum"), 0);
    EXPECT_EQ(rig.Number(line1, "DevSumAlarm"), 1);
    EXPECT_EQ(rig.Number(line2, "DevSumAlarm"), 0);

    // No tick follows, so the block's error comes from the new description alone and not from a
    // poll that timed out.
    rig.Set(oven, "Description", "OFFLINE for service");
    EXPECT_EQ(rig.Number(oven, "ConStateNum"), 3);
    EXPECT_EQ(rig.Number(fast, "LastError"), 3);
    EXPECT_EQ(rig.Number(line2, "DevSumAlarm"), 1);
    rig.Set(oven, "Description", "");
    rig.Set(dead, "PrimaryIPAddr", "192.0.3.10");
    EXPECT_EQ(rig.Number(line1, "DevSumAlarm"), 0);
    EXPECT_EQ(rig.Number(dead, "DataBlockSumAlm"), 0);

    // Stopped: the per-second figures drop, the counters stay.
    rig.core.StopDriver();
    EXPECT_EQ(rig.Number(press, "ConStateNum"), 1);
    EXPECT_EQ(rig.Text(press, "ConStateText"), "Driver not running");
    // Press has two blocks and both are in error now, yet this reads 1: it is a flag and not a
    // count.
    EXPECT_EQ(rig.Number(press, "DataBlockSumAlm"), 1);
    EXPECT_EQ(rig.Number(press, "BytesPerSecond"), 0);
    EXPECT_EQ(rig.Number(0, "RefsPoll"), 0);
    // The single tick polled each of the two blocks once. The count survives the stop, and a tick
    // while stopped adds nothing.
    EXPECT_EQ(rig.Number(press, "MsgTransmitCount"), 2);
    rig.Tick();
    EXPECT_EQ(rig.Number(press, "MsgTransmitCount"), 2);

    rig.core.StartDriver();
    rig.Set(dead, "EnabledNum", "0");
    EXPECT_EQ(rig.Number(dead, "ConStateNum"), 2);
    // A disabled device has state 2 but raises no alarm for its blocks.
    EXPECT_EQ(rig.Number(dead, "DataBlockSumAlm"), 0);
}

} // namespace
