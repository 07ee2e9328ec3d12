// A server core for tests of the running driver: a configuration built by
// the test through the core's own calls, and a clock the test moves.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include "DriverServerCore.h"

class DriverRig {
public:
    typedef std::map<std::string, std::string> Values;
    static constexpr double kStart = 45000.5;   // 2023-03-15 12:00:00 UTC
    static constexpr double kSecond = 1.0 / 86400.0;

    DriverRig();

    CDriverServerCore core;
    double now = kStart;

    // New objects with their defaults and the given values (as text).
    long Channel(const Values& values = {}) { return Add(ObjectKind::Channel, 0, values); }
    long Device(long channel, const Values& values = {}) { return Add(ObjectKind::Device, channel, values); }
    long Block(long device, const Values& values = {}) { return Add(ObjectKind::DataBlock, device, values); }
    void Set(long id, const std::string& name, const std::string& text);
    // `count` ticks one second apart, the first one second after the last.
    void Tick(int count = 1);

    std::int64_t Number(long id, const std::string& name) const;
    std::string Text(long id, const std::string& name) const;
    double Date(long id, const std::string& name) const;
    // Resets the names on the object, as the statistics panes do: all in one call.
    void Reset(long id, const std::vector<std::string>& names);

private:
    long Add(ObjectKind kind, long parent, const Values& values);
};
