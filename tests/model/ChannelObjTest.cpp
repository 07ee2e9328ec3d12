// The channel object's accessors: each slot name reaches the slot of its key, with
// the selectors choosing the backup and PROFIBUS twins, and the value
// conventions of numbers, flags, the register offset and the address syntax.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "model/ChannelObj.h"
#include "ModelFixture.h"

namespace {

// A row names the same record in two ways: the key text goes to SlotOf, which searches the
// object's record names, and the enumerator goes to the accessors under test. The tests compare
// where the two arrive, so neither may be derived from the other.
struct NumberPair
{
    const char* key;
    // For a pair this is the primary; the backup is never listed, because the tests expect it one
    // slot further on.
    ChannelSlot slot;
};

using TextPair = NumberPair;
using Single = NumberPair;
// Keyed by the slot of the MPI variant; the other three follow it.
using Quad = NumberPair;

// One token supplies both the quoted key and the enumerator, so the two cannot drift apart within
// a row. An unknown enumerator stops the build, while an unknown key shows up when the test runs,
// at the ASSERT_GE behind SlotOf.
#define NUMBER_PAIR(name) { #name, ChannelSlot::name }
#define TEXT_PAIR(name) { #name, ChannelSlot::name }
#define SINGLE(name) { #name, ChannelSlot::name }
// The suffix is joined on both sides: QUAD(MPINLHSA) becomes the key "MPINLHSAMPI" and the
// enumerator ChannelSlot::MPINLHSAMPI.
#define QUAD(name) { #name "MPI", ChannelSlot::name##MPI }

// Just the primaries stand here, 65 of them covering 130 slots. A twin is reached by position and
// not by key, which matters for ConnTypeMPICifNum, whose backup key has no "Num" at its end.
const NumberPair kNumberPairs[] = {
    NUMBER_PAIR(CommWay), NUMBER_PAIR(PortPPI), NUMBER_PAIR(BaudPPI), NUMBER_PAIR(TmoPPI), NUMBER_PAIR(SMTypePPI),
    NUMBER_PAIR(SMDBPPI), NUMBER_PAIR(SMBasePPI), NUMBER_PAIR(SMLenPPI), NUMBER_PAIR(VSTypePPI),
    NUMBER_PAIR(VSDBPPI), NUMBER_PAIR(VSBasePPI), NUMBER_PAIR(VSLenPPI), NUMBER_PAIR(PortMPITS),
    NUMBER_PAIR(PortMPISer), NUMBER_PAIR(MinBaudMPISer), NUMBER_PAIR(MaxBaudMPISer), NUMBER_PAIR(OwnAddrMPISer),
    NUMBER_PAIR(TmoMPISer), NUMBER_PAIR(OnlyMstMPISer), NUMBER_PAIR(MPIBaudMPISer), NUMBER_PAIR(HSAMPISer),
    NUMBER_PAIR(BoardMPICif), NUMBER_PAIR(OwnAddrMPICif), NUMBER_PAIR(TmoMPICif), NUMBER_PAIR(OnlyMstMPICif),
    NUMBER_PAIR(MPIBaudMPICif), NUMBER_PAIR(HSAMPICif), NUMBER_PAIR(ConnTypeMPICifNum),
    NUMBER_PAIR(ProfileMPICifNum), NUMBER_PAIR(MPINLAdapter), NUMBER_PAIR(MPINLProfile), NUMBER_PAIR(MPINLTmo),
    NUMBER_PAIR(MPINLTCPPort), NUMBER_PAIR(TmoTCP), NUMBER_PAIR(ConnTypeTCPNum), NUMBER_PAIR(PCCPProtocolNum),
    NUMBER_PAIR(PCCPTimeout), NUMBER_PAIR(PCCPConnTypeNum), NUMBER_PAIR(S5TCPTimeout), NUMBER_PAIR(BoardFMSCif),
    NUMBER_PAIR(TmoFMSCif), NUMBER_PAIR(PPINLTmo), NUMBER_PAIR(PPINLOwnAddr), NUMBER_PAIR(PPINLSlotTime),
    NUMBER_PAIR(PPINLBaudRate), NUMBER_PAIR(PPINLHSA), NUMBER_PAIR(PPINLStatDlyMin), NUMBER_PAIR(PPINLStatDlyMax),
    NUMBER_PAIR(PPINLQuietTime), NUMBER_PAIR(PPINLSetupTime), NUMBER_PAIR(PPINLTRTime), NUMBER_PAIR(PPINLGap),
    NUMBER_PAIR(PPINLRetries), NUMBER_PAIR(BoardDPCifX), NUMBER_PAIR(TmoDPCifX), NUMBER_PAIR(BusStartupDPCifX),
    NUMBER_PAIR(BoardPNCifX), NUMBER_PAIR(TmoPNCifX), NUMBER_PAIR(BusStartupPNCifX), NUMBER_PAIR(BoardCCCifX),
    NUMBER_PAIR(TmoCCCifX), NUMBER_PAIR(BusStartupCCCifX), NUMBER_PAIR(BoardDNCifX), NUMBER_PAIR(TmoDNCifX),
    NUMBER_PAIR(BusStartupDNCifX),
};

// These go through SetText and GetText, so they need a table apart from the numbers. The nine
// pairs cover 18 slots.
const TextPair kTextPairs[] = {
    TEXT_PAIR(MPINLIPAddrTemp), TEXT_PAIR(MPINLIPAddr), TEXT_PAIR(MPINLSubnetMask), TEXT_PAIR(MPINLGateway),
    TEXT_PAIR(PCCPAccessPoint), TEXT_PAIR(PPINLIPAddrTemp), TEXT_PAIR(PPINLIPAddr), TEXT_PAIR(PPINLSubnetMask),
    TEXT_PAIR(PPINLGateway),
};

// These have no twin, so the test calls their accessors with the slot alone and leaves both
// selectors at their defaults.
const Single kSingles[] = {
    SINGLE(MPICifSlotTime), SINGLE(MPICifStatDlyMin), SINGLE(MPICifStatDlyMax), SINGLE(MPICifQuietTime),
    SINGLE(MPICifSetupTime), SINGLE(MPICifTRTime), SINGLE(MPICifGap), SINGLE(MPICifRetries), SINGLE(TCPMaxGap),
    SINGLE(TCPOptimizedNum), SINGLE(PPINLType),
};

// Eleven parameters with four variants each fill the 44 slots from 88 to 131.
const Quad kQuads[] = {
    QUAD(MPINLOwnAddr), QUAD(MPINLSlotTime), QUAD(MPINLBaudRate), QUAD(MPINLHSA), QUAD(MPINLStatDlyMin),
    QUAD(MPINLStatDlyMax), QUAD(MPINLQuietTime), QUAD(MPINLSetupTime), QUAD(MPINLTRTime), QUAD(MPINLGap),
    QUAD(MPINLRetries),
};

// Each setter changes its own slot and nothing else, and its getter reads
// that slot back; every slot but the three carried only by the exchange
// (the protocol and the PPI NetLink TCP ports) has an accessor.
TEST(ChannelAccessors, EachReachesTheSlotOfItsName)
{
    std::set<int> reached = { 0, 1, 2, 3, 7 };  // the general accessors, tested on their own
    // The snapshot must be taken right before the setter call, since whatever differs from it
    // counts as changed. Comparing the whole set catches a write that misses its slot as well as
    // one that touches a neighbour too. The slot is recorded even after a failed comparison, so
    // one wrong setter does not also upset the final coverage check.
    auto expectOnly = [&](const std::vector<std::string>& before, const CChannelObj& channel, int slot,
                          const char* what) {
        EXPECT_EQ(Changed(before, channel), std::set<int>{ slot }) << what;
        reached.insert(slot);
    };

    for (const NumberPair& p : kNumberPairs) {
        // A new object for each row keeps values written for earlier rows out of the comparison.
        CChannelObj channel;
        int primary = SlotOf(channel, p.key);
        // This has to be an ASSERT: the result is used as an index into m_props below, and a
        // negative one would read outside the array.
        ASSERT_GE(primary, 0) << p.key;
        for (bool backup : { false, true }) {
            std::vector<std::string> before = Values(channel);
            EXPECT_TRUE(channel.SetNumber(p.slot, backup ? 22 : 11, backup));
            // The bool counts as 0 or 1 here. For TmoPPI, at slot 12, the passes expect slots 12
            // and 13.
            expectOnly(before, channel, primary + backup, p.key);
        }
        // Checked after both writes, with two different values, so a backup write that also landed
        // on the primary would be seen, and so would a getter that ignores its selector.
        EXPECT_EQ(channel.m_props[primary].m_strValue, "11") << p.key;
        EXPECT_EQ(channel.m_props[primary + 1].m_strValue, "22") << p.key;
        EXPECT_EQ(channel.GetNumber(p.slot, false), 11) << p.key;
        EXPECT_EQ(channel.GetNumber(p.slot, true), 22) << p.key;
    }
    for (const TextPair& p : kTextPairs) {
        CChannelObj channel;
        int primary = SlotOf(channel, p.key);
        ASSERT_GE(primary, 0) << p.key;
        for (bool backup : { false, true }) {
            std::vector<std::string> before = Values(channel);
            EXPECT_TRUE(channel.SetText(p.slot, backup ? "10.0.0.2" : "10.0.0.1", backup));
            expectOnly(before, channel, primary + backup, p.key);
        }
        EXPECT_EQ(channel.GetText(p.slot, false), "10.0.0.1") << p.key;
        EXPECT_EQ(channel.GetText(p.slot, true), "10.0.0.2") << p.key;
    }
    for (const Single& s : kSingles) {
        CChannelObj channel;
        int slot = SlotOf(channel, s.key);
        ASSERT_GE(slot, 0) << s.key;
        std::vector<std::string> before = Values(channel);
        // A negative number shows that the sign survives the way into text and back.
        EXPECT_TRUE(channel.SetNumber(s.slot, -5));
        expectOnly(before, channel, slot, s.key);
        EXPECT_EQ(channel.m_props[slot].m_strValue, "-5") << s.key;
        EXPECT_EQ(channel.GetNumber(s.slot), -5) << s.key;
    }
    for (const Quad& q : kQuads) {
        CChannelObj channel;
        int first = SlotOf(channel, q.key);
        ASSERT_GE(first, 0) << q.key;
        for (int variant = 0; variant < 4; ++variant) {
            // Variants count in slot order: 0 is MPI, 1 MPI backup, 2 PROFIBUS, 3 PROFIBUS backup.
            // Variant 2 thus gives pb true and backup false, and the write is expected at first +
            // 2.
            bool pb = variant >= 2, backup = variant % 2 == 1;
            std::vector<std::string> before = Values(channel);
            EXPECT_TRUE(channel.SetNumber(q.slot, 100 + variant, backup, pb));
            expectOnly(before, channel, first + variant, q.key);
        }
        // Reading waits until all four variants are written. The values 100 to 103 differ, so a
        // getter that mixes up its selectors returns a neighbour's number.
        for (int variant = 0; variant < 4; ++variant)
            EXPECT_EQ(channel.GetNumber(q.slot, variant % 2 == 1, variant >= 2), 100 + variant) << q.key;
    }

    // This guards the tables above: a slot added to the catalogue without a row here turns up in
    // the set. The sum is 5 general slots, 130 and 18 from the pairs, 11 singles and 44 from the
    // fours, which is 208 of 211.
    std::set<int> unreached;
    for (int slot = 0; slot < CHANNEL_PROP_COUNT; ++slot) {
        if (!reached.count(slot))
            unreached.insert(slot);
    }
    EXPECT_EQ(unreached, (std::set<int>{ 4, 163, 164 }));
}

TEST(ChannelAccessors, SetMPINLOwnAddrChangesOnlyTheProfibusPrimary)
{
    CChannelObj channel;
    std::vector<std::string> before = Values(channel);
    // The selectors come in the order backup, then PROFIBUS. Starting from slot 88, the backup
    // adds 0 and PROFIBUS adds 2, hence slot 90; swapped arguments would end at 89.
    channel.SetNumber(ChannelSlot::MPINLOwnAddrMPI, 5, false, true);
    EXPECT_EQ(Changed(before, channel), std::set<int>{ 90 });
    EXPECT_EQ(channel.m_props[90].m_strName, "MPINLOwnAddrPB");
    EXPECT_EQ(channel.m_props[90].m_strValue, "5");
}

// Any selector value but 0 chooses the backup twin, and the PROFIBUS one.
TEST(ChannelAccessors, AnySelectorButZeroIsSet)
{
    // The values are chosen so that adding a selector as it comes would miss. A backup of 2 must
    // count as one step and give 89, where 88 + 2 would be 90; the pair -1 and 3 must give 88 + 2
    // + 1 = 91.
    const struct
    {
        BOOL pb;
        BOOL backup;
        int slot;
    } cases[] = { { 0, 2, 89 }, { 2, 0, 90 }, { -1, 3, 91 }, { 0, 0, 88 } };
    for (const auto& c : cases) {
        CChannelObj channel;
        std::vector<std::string> before = Values(channel);
        channel.SetNumber(ChannelSlot::MPINLOwnAddrMPI, 5, c.backup, c.pb);
        EXPECT_EQ(Changed(before, channel), std::set<int>{ c.slot }) << c.pb << "," << c.backup;
        EXPECT_EQ(channel.GetNumber(ChannelSlot::MPINLOwnAddrMPI, c.backup, c.pb), 5);
    }
    CChannelObj channel;
    // Written with 2 and read back with -1: two different nonzero selectors must meet at the same
    // backup, slot 13.
    channel.SetNumber(ChannelSlot::TmoPPI, 700, 2);
    EXPECT_EQ(channel.m_props[13].m_strValue, "700");
    EXPECT_EQ(channel.GetNumber(ChannelSlot::TmoPPI, -1), 700);
}

TEST(ChannelAccessors, NumbersReadTheLeadingDecimalInteger)
{
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // no digit, so "12ab" gives 12. In "- 3" the blank parts the sign from the digit, which leaves
    // no number and gives 0. Text without a number therefore reads the same as a stored "0".
    const struct
    {
        const char* text;
        int number;
    } cases[] = {
        { "", 0 }, { "abc", 0 }, { " 7", 7 }, { "-3", -3 }, { "+4", 4 }, { "12ab", 12 }, { "0", 0 }, { "- 3", 0 },
    };
    for (const auto& c : cases) {
        CChannelObj channel;
        channel.m_props[13].m_strValue = c.text;
        EXPECT_EQ(channel.GetNumber(ChannelSlot::TmoPPI, true), c.number) << '"' << c.text << '"';
        // The primary at slot 12 was never written, so 0 here proves that the value above came
        // from the backup.
        EXPECT_EQ(channel.GetNumber(ChannelSlot::TmoPPI, false), 0);
    }
    CChannelObj channel;
    channel.SetNumber(ChannelSlot::TmoPPI, -1, false);
    EXPECT_EQ(channel.m_props[12].m_strValue, "-1");
    // Zero is stored as the text "0" and does not empty the record, although both would read back
    // as 0.
    channel.SetNumber(ChannelSlot::TmoPPI, 0, false);
    EXPECT_EQ(channel.m_props[12].m_strValue, "0");
}

TEST(ChannelAccessors, GeneralPropertiesKeepTheirForms)
{
    CChannelObj channel;
    EXPECT_TRUE(channel.SetName("Line 1"));
    EXPECT_TRUE(channel.SetDescription("Hall B"));
    EXPECT_EQ(channel.m_props[0].m_strValue, "Line 1");
    EXPECT_EQ(channel.GetName(), "Line 1");
    EXPECT_EQ(channel.GetDescription(), "Hall B");

    // Writing is generous: any nonzero argument is stored as "1", so 2 and -1 never reach the
    // record as such.
    const struct
    {
        BOOL argument;
        const char* stored;
    } enabled[] = { { TRUE, "1" }, { 2, "1" }, { -1, "1" }, { FALSE, "0" } };
    for (const auto& c : enabled) {
        EXPECT_TRUE(channel.SetEnabled(c.argument));
        EXPECT_EQ(channel.m_props[2].m_strValue, c.stored) << c.argument;
    }
    // Reading is strict, unlike the number getter: the text must be exactly "1". Both " 1" and
    // "01" would read as the number 1 but do not count as enabled.
    const struct
    {
        const char* text;
        BOOL enabled;
    } flags[] = { { "1", TRUE }, { "0", FALSE }, { "", FALSE }, { " 1", FALSE }, { "01", FALSE }, { "2", FALSE } };
    for (const auto& c : flags) {
        channel.m_props[2].m_strValue = c.text;
        EXPECT_EQ(channel.IsEnabled(), c.enabled) << '"' << c.text << '"';
    }

    // Here just the argument 1 means "E". Other nonzero values such as 2 and -1 give "B", where
    // SetEnabled would take them as set.
    const struct
    {
        int argument;
        const char* stored;
    } offsets[] = { { 1, "E" }, { 0, "B" }, { 2, "B" }, { -1, "B" } };
    for (const auto& c : offsets) {
        EXPECT_TRUE(channel.SetRegOffsetAsc(c.argument));
        EXPECT_EQ(channel.m_props[3].m_strValue, c.stored) << c.argument;
        EXPECT_EQ(channel.IsRegOffsetAsc(), c.argument == 1);
    }
    // The comparison minds case, so a lower-case letter reads as not set.
    channel.m_props[3].m_strValue = "e";
    EXPECT_FALSE(channel.IsRegOffsetAsc());
}

TEST(ChannelAccessors, AddressSyntaxIsAWordOfThree)
{
    // 0 and 1 have words of their own, and any other argument tried falls to "S7-IEC".
    // Out-of-range numbers are therefore accepted with TRUE but do not survive a round trip: 7 is
    // stored as "S7-IEC" and reads back as 2.
    const struct
    {
        int argument;
        const char* stored;
    } words[] = { { 0, "V1.X" }, { 1, "S7-German" }, { 2, "S7-IEC" }, { 7, "S7-IEC" }, { -1, "S7-IEC" } };
    CChannelObj channel;
    for (const auto& c : words) {
        EXPECT_TRUE(channel.SetIOAddrSyntax(c.argument));
        EXPECT_EQ(channel.m_props[7].m_strValue, c.stored) << c.argument;
    }
    // The word must match exactly, case included. Empty or unknown text reads as 2, so the getter
    // gives no sign that the record held something else.
    const struct
    {
        const char* text;
        int syntax;
    } reads[] = { { "V1.X", 0 }, { "S7-German", 1 }, { "S7-IEC", 2 }, { "", 2 }, { "v1.x", 2 }, { "S7-german", 2 } };
    for (const auto& c : reads) {
        channel.m_props[7].m_strValue = c.text;
        EXPECT_EQ(channel.GetIOAddrSyntax(), c.syntax) << '"' << c.text << '"';
    }
}

TEST(ChannelAccessors, FreshObjectHoldsEmptyText)
{
    CChannelObj channel;
    for (const CDataObj& rec : channel.m_props)
        EXPECT_TRUE(rec.m_strValue.IsEmpty()) << rec.m_strName.GetString();
    EXPECT_EQ(channel.GetCommWay(false), 0);
    EXPECT_EQ(channel.GetText(ChannelSlot::MPINLIPAddr, true), "");
    // Empty text is neither of the other two words, so a fresh object already reports syntax 2,
    // while its numbers read 0.
    EXPECT_EQ(channel.GetIOAddrSyntax(), 2);
    EXPECT_FALSE(channel.IsEnabled());
    EXPECT_EQ(channel.GetId(), 0);
    EXPECT_EQ(channel.m_hItem, nullptr);
}

} // namespace
