// The data blocks' value images: what ReadVariable reads from them in each
// type, what it refuses, and when the images change.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "DriverRig.h"

namespace {

// A device with a DB block of 20 bytes and a timer block of 10 timers, the
// driver running through 300 ticks: the DB's words read 300, 301, ...
// (bytes 0x01 0x2C 0x01 0x2D ...), the timers likewise.
class ValueImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        device = rig.Device(rig.Channel());
        db = rig.Block(device, { { "Length", "20" } });
        timers = rig.Block(device, { { "MemArea", "4" }, { "Length", "10" } });
        rig.core.StartDriver();
        rig.Tick(300);
    }
    std::string Read(long block, VarType type, long address, int bit, int count)
    {
        std::vector<VarValue> values;
        DrvResult hr = rig.core.ReadVariable(block, static_cast<unsigned short>(type), address, bit, count, values);
        if (hr != DRV_S_OK)
            return "refused";
        std::string text;
        for (const VarValue& v : values) {
            EXPECT_EQ(v.type, type);
            text += text.empty() ? "" : ",";
            if (type == VarType::Text)
                text += v.text;
            else if (type == VarType::Real32 || type == VarType::Real64)
                text += std::to_string(v.real);
            else
                text += std::to_string(v.integer);
        }
        return text;
    }

    DriverRig rig;
    long device = 0, db = 0, timers = 0;
};

TEST_F(ValueImage, ReadsEachTypeFromTheImage)
{
    struct Case {
        VarType type;
        long address;
        int bit;
        int count;
        std::string expected;
        bool timerBlock = false;
    };
    const Case cases[] = {
        { VarType::UInt8, 0, 0, 4, "1,44,1,45" },
        { VarType::Int8, 1, 0, 1, "44" },
        { VarType::UInt16, 0, 0, 3, "300,301,302" },
        { VarType::Int16, 18, 0, 1, "309" },
        { VarType::UInt32, 0, 0, 1, std::to_string(300 * 65536 + 301) },
        { VarType::Int32, 4, 0, 2, std::to_string(302 * 65536 + 303) + "," + std::to_string(304 * 65536 + 305) },
        { VarType::UInt64, 0, 0, 1, std::to_string(0x012C012D012E012Fll) },
        { VarType::Int64, 8, 0, 1, std::to_string(0x0130013101320133ll) },
        // Byte 1 is 0x2C: bits 2, 3 and 5; byte 2 is 0x01.
        { VarType::Bool, 1, 0, 8, "0,0,1,1,0,1,0,0" },
        { VarType::Bool, 1, 5, 4, "1,0,0,1" },
        { VarType::Bool, 19, 7, 1, "0" },
        // 'A' + byte % 26: 1 -> B, 44 -> S, 45 -> T.
        { VarType::Text, 0, 0, 4, "BSBT" },
        // Timers are words: timer 3 is the word at byte 6.
        { VarType::UInt16, 3, 0, 2, "303,304", true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.timerBlock ? timers : db, c.type, c.address, c.bit, c.count), c.expected)
            << static_cast<int>(c.type) << " at " << c.address << "." << c.bit;
    }

    // The floating types take the same bytes as IEEE numbers.
    const std::uint32_t bits32 = 0x012E012Fu;
    const std::uint64_t bits64 = 0x0130013101320133ull;
    float f;
    double d;
    std::memcpy(&f, &bits32, sizeof(f));
    std::memcpy(&d, &bits64, sizeof(d));
    std::vector<VarValue> values;
    ASSERT_EQ(rig.core.ReadVariable(db, static_cast<unsigned short>(VarType::Real32), 4, 0, 1, values), DRV_S_OK);
    EXPECT_EQ(values.at(0).real, static_cast<double>(f));
    ASSERT_EQ(rig.core.ReadVariable(db, static_cast<unsigned short>(VarType::Real64), 8, 0, 1, values), DRV_S_OK);
    EXPECT_EQ(values.at(0).real, d);
}

TEST_F(ValueImage, RefusesWhatLiesOutsideTheBlockOrMakesNoSense)
{
    struct Case {
        const char* what;
        long block;
        unsigned short type;
        long address;
        int bit;
        int count;
        DrvResult code;
    };
    const Case cases[] = {
        { "count 0", db, 18, 0, 0, 0, DRV_E_INVALIDARG },
        { "count -1", db, 18, 0, 0, -1, DRV_E_INVALIDARG },
        { "before the block", db, 17, -1, 0, 1, KVB_E_OUT_OF_BLOCK },
        { "word over the end", db, 18, 19, 0, 1, KVB_E_OUT_OF_BLOCK },
        { "array over the end", db, 18, 0, 0, 11, KVB_E_OUT_OF_BLOCK },
        { "bits over the end", db, 11, 19, 7, 2, KVB_E_OUT_OF_BLOCK },
        { "text over the end", db, 8, 10, 0, 11, KVB_E_OUT_OF_BLOCK },
        { "timer past the last", timers, 18, 10, 0, 1, KVB_E_OUT_OF_BLOCK },
        { "bit 8", db, 11, 0, 8, 1, DRV_E_INVALIDARG },
        { "a date", db, 7, 0, 0, 1, KVB_E_WRONG_TYPE },
        { "a device", device, 18, 0, 0, 1, DRV_E_INVALIDARG },
        { "no object", 999, 18, 0, 0, 1, DRV_E_HANDLE },
    };
    for (const Case& c : cases) {
        std::vector<VarValue> values;
        EXPECT_EQ(rig.core.ReadVariable(c.block, c.type, c.address, c.bit, c.count, values), c.code) << c.what;
        EXPECT_TRUE(values.empty()) << c.what;
    }
    // The edges themselves are inside.
    EXPECT_EQ(Read(db, VarType::UInt16, 18, 0, 1), "309");
    EXPECT_NE(Read(db, VarType::UInt8, 0, 0, 20), "refused");
    EXPECT_EQ(Read(timers, VarType::UInt16, 9, 0, 1), "309");
}

TEST_F(ValueImage, ChangesAtEveryTickOnlyWhileTheDeviceAnswers)
{
    struct Step {
        const char* what;
        const char* name;    // a device property to set first, or none
        const char* value;
        bool stop;
        int expected;        // the first word after one more tick
    };
    const Step steps[] = {
        { "running", nullptr, nullptr, false, 301 },
        { "failing", "Description", "offline", false, 301 },
        { "answering again", "Description", "", false, 302 },
        { "disabled", "EnabledNum", "0", false, 302 },
        { "enabled", "EnabledNum", "1", false, 303 },
        { "stopped", nullptr, nullptr, true, 303 },
    };
    for (const Step& s : steps) {
        if (s.name)
            rig.Set(device, s.name, s.value);
        if (s.stop)
            rig.core.StopDriver();
        rig.Tick();
        EXPECT_EQ(Read(db, VarType::UInt16, 0, 0, 1), std::to_string(s.expected)) << s.what;
    }
    // A stopped driver's images can still be read.
    EXPECT_EQ(Read(timers, VarType::UInt16, 0, 0, 1), "303");
}

} // namespace
