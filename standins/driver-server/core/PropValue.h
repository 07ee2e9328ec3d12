// One property value as it travels into and out of the server: the portable
// counterpart of the VARIANT forms the interface uses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PropValue {
    enum Kind { Empty, Text, Int16, Int32, Bool, Date, List };

    Kind kind = Empty;
    std::string text;               // Text
    std::int32_t number = 0;        // Int16, Int32; Bool holds 0 or 1
    double date = 0.0;              // Date, days since 1899-12-30
    std::vector<std::string> list;  // List

    static PropValue MakeText(const std::string& s) { PropValue v; v.kind = Text; v.text = s; return v; }
    static PropValue MakeInt16(std::int32_t n) { PropValue v; v.kind = Int16; v.number = n; return v; }
    static PropValue MakeInt32(std::int32_t n) { PropValue v; v.kind = Int32; v.number = n; return v; }
    static PropValue MakeBool(bool b) { PropValue v; v.kind = Bool; v.number = b ? 1 : 0; return v; }
    static PropValue MakeDate(double d) { PropValue v; v.kind = Date; v.date = d; return v; }
    static PropValue MakeList(const std::vector<std::string>& items) { PropValue v; v.kind = List; v.list = items; return v; }
};
