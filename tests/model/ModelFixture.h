// A document with its three current property objects, connected to the
// driver server in the test process, a tree maintainer that records the
// names it is given, and a script for the message boxes.
#pragma once
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "FakeDriverServer.h"
#include "MessageBoxScript.h"
#include "RecordingBrowser.h"
#include "Timeline.h"
#include "core/UserInterfaceDoc.h"

class ModelTest : public testing::Test
{
protected:
    ModelTest();
    ~ModelTest() override;

    // The last call of the method; fails the test when there was none.
    const FakeCall& LastCall(DriverMethod method);
    // The names of the last call of the method.
    std::vector<std::string> SentNames(DriverMethod method);

    FakeDriverServer fake;
    CUserInterfaceDoc doc;
    // The document's current objects.
    CChannelObj& channel = *doc.m_pCurChannel;
    CDeviceObj& device = *doc.m_pCurDevice;
    CDataBlockObj& block = *doc.m_pCurDataBlock;
    RecordingBrowser browser;
    MessageBoxScript boxes;
};

// The text of the driver-error box for a code without an error text: no
// event log is set in these tests, so each box names its code.
std::string DrvErrorBox(HRESULT code);

// The value texts of records: Texts(obj.m_props), Texts(obj.m_orig).
template <size_t N>
std::vector<std::string> Texts(const CDataObj (&records)[N])
{
    std::vector<std::string> texts;
    for (const CDataObj& rec : records)
        texts.push_back(rec.m_strValue.GetString());
    return texts;
}

template <class Obj>
std::vector<std::string> Values(const Obj& obj)
{
    return Texts(obj.m_props);
}

// The records that differ between two states of a property object.
template <class Obj>
std::set<int> Changed(const std::vector<std::string>& before, const Obj& after)
{
    std::set<int> slots;
    std::vector<std::string> now = Values(after);
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] != before[i])
            slots.insert(static_cast<int>(i));
    }
    return slots;
}

// The slot of a name in a property object; -1 when it has none.
template <class Obj>
int SlotOf(const Obj& obj, const std::string& name)
{
    for (int i = 0; i < static_cast<int>(std::size(obj.m_props)); ++i) {
        if (name == obj.m_props[i].m_strName.GetString())
            return i;
    }
    return -1;
}

// One property of an object's table, by its slot and by its key, with what
// a text reads as while it is empty.
template <class TSlot>
struct SlotCase {
    TSlot slot;
    const char* key;
    const char* whenEmpty;
};

// The setter applied to obj changes the record of the case's key alone, to
// pszStored. Answers the record's index; -1, reported, when obj has no such
// key.
template <class Obj, class TSlot, class Set>
int ExpectSetReachesItsRecord(const SlotCase<TSlot>& c, Obj& obj, Set set, const char* pszStored)
{
    const int nRecord = SlotOf(obj, c.key);
    EXPECT_GE(nRecord, 0) << c.key;
    if (nRecord < 0)
        return nRecord;
    std::vector<std::string> before = Values(obj);
    EXPECT_TRUE(set(obj)) << c.key;
    EXPECT_EQ(Changed(before, obj), std::set<int>{ nRecord }) << c.key;
    EXPECT_EQ(obj.m_props[nRecord].m_strValue, pszStored) << c.key;
    return nRecord;
}

// The slot's text setter reaches the record of its key alone and the getter
// reads it back; an empty record reads as the case's empty text and stays
// empty. Answers the record's index.
template <class Obj, class TSlot>
int ExpectTextSlot(const SlotCase<TSlot>& c)
{
    Obj obj;
    const int nRecord = ExpectSetReachesItsRecord(c, obj, [&c](Obj& o) { return o.SetText(c.slot, "1:30"); }, "1:30");
    if (nRecord < 0)
        return nRecord;
    EXPECT_EQ(obj.GetText(c.slot), "1:30") << c.key;
    obj.SetText(c.slot, "");
    EXPECT_EQ(obj.GetText(c.slot), c.whenEmpty) << c.key;
    EXPECT_TRUE(obj.m_props[nRecord].m_strValue.IsEmpty()) << c.key;
    return nRecord;
}

// The same for a number, read back as the leading digits of its text.
template <class Obj, class TSlot>
int ExpectNumberSlot(const SlotCase<TSlot>& c)
{
    Obj obj;
    const int nRecord = ExpectSetReachesItsRecord(c, obj, [&c](Obj& o) { return o.SetNumber(c.slot, -12); }, "-12");
    if (nRecord < 0)
        return nRecord;
    EXPECT_EQ(obj.GetNumber(c.slot), -12) << c.key;
    obj.m_props[nRecord].m_strValue = "6x";
    EXPECT_EQ(obj.GetNumber(c.slot), 6) << c.key;
    return nRecord;
}

// The same for a flag: any number but 0 stores "1", 0 stores "0", and only
// the text "1" reads as set.
template <class Obj, class TSlot>
int ExpectFlagSlot(const SlotCase<TSlot>& c)
{
    Obj obj;
    const int nRecord = ExpectSetReachesItsRecord(c, obj, [&c](Obj& o) { return o.SetFlag(c.slot, 3); }, "1");
    if (nRecord < 0)
        return nRecord;
    EXPECT_TRUE(obj.IsFlag(c.slot)) << c.key;
    EXPECT_TRUE(obj.SetFlag(c.slot, FALSE));
    EXPECT_EQ(obj.m_props[nRecord].m_strValue, "0") << c.key;
    EXPECT_FALSE(obj.IsFlag(c.slot)) << c.key;
    for (const char* pszText : { "01", " 1" }) {
        obj.m_props[nRecord].m_strValue = pszText;
        EXPECT_FALSE(obj.IsFlag(c.slot)) << c.key << " '" << pszText << "'";
    }
    return nRecord;
}
