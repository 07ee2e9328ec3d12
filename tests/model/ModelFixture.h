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
