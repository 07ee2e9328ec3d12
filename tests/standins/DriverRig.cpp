/*
 * Drives a server core for tests: objects are added and properties written as text, time moves in
 * steps, and values come back as plain C++ types. Each core call's result is checked with EXPECT,
 * so a failure marks the test as failed but the helper still returns what it holds.
 */
#include "DriverRig.h"
#include <gtest/gtest.h>

DriverRig::DriverRig()
{
    // The lambda reads `now` through this rig whenever the core asks for the time, so the rig must
    // stay at its address.
    core.SetClock([this] { return now; });
}

long DriverRig::Add(ObjectKind kind, long parent, const Values& values)
{
    std::vector<std::string> names;
    std::vector<PropValue> texts;
    for (const auto& v : values) {
        names.push_back(v.first);
        texts.push_back(PropValue::MakeText(v.second));
    }
    std::vector<DrvResult> codes;
    long id = 0;
    // A channel has no parent, so `parent` is dropped for it.
    DrvResult hr = kind == ObjectKind::Channel ? core.AddChannel(names, texts, codes, id)
                 : kind == ObjectKind::Device ? core.AddDevice(parent, names, texts, codes, id)
                 : core.AddDataBlock(parent, names, texts, codes, id);
    EXPECT_EQ(hr, DRV_S_OK);
    return id;
}

void DriverRig::Set(long id, const std::string& name, const std::string& text)
{
    EXPECT_EQ(core.SetProperty(id, name, PropValue::MakeText(text)), DRV_S_OK) << name << "=" << text;
}

void DriverRig::Tick(int count)
{
    for (int i = 0; i < count; ++i) {
        // Time moves before the tick: Tick(3) on a new rig ticks at kStart plus 1, 2 and 3
        // seconds.
        now += kSecond;
        core.Tick();
    }
}

std::int64_t DriverRig::Number(long id, const std::string& name) const
{
    PropValue value;
    EXPECT_EQ(core.GetProperty(id, name, value), DRV_S_OK) << name;
    EXPECT_TRUE(value.kind == PropValue::Int32 || value.kind == PropValue::Int16) << name;
    return value.number;
}

std::string DriverRig::Text(long id, const std::string& name) const
{
    PropValue value;
    EXPECT_EQ(core.GetProperty(id, name, value), DRV_S_OK) << name;
    EXPECT_EQ(value.kind, PropValue::Text) << name;
    return value.text;
}

double DriverRig::Date(long id, const std::string& name) const
{
    PropValue value;
    EXPECT_EQ(core.GetProperty(id, name, value), DRV_S_OK) << name;
    EXPECT_EQ(value.kind, PropValue::Date) << name;
    return value.date;
}

void DriverRig::Reset(long id, const std::vector<std::string>& names)
{
    std::vector<PropValue> zeros(names.size(), PropValue::MakeText("0"));
    std::vector<DrvResult> codes;
    EXPECT_EQ(core.SetProperties(id, names, zeros, codes), DRV_S_OK);
}
