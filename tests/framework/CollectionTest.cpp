// The map's iteration by positions.
#include "Afx.h"
#include <gtest/gtest.h>
#include <map>

TEST(Map, IteratesEveryEntryOnceThenEnds)
{
    CMap<CString, LPCSTR, int, int> map;
    map["b"] = 2;
    map.SetAt("a", 1);
    map.SetAt("c", 3);
    // Setting an existing key replaces its value: "a" goes from 1 to 10 and the count stays 3.
    map.SetAt("a", 10);
    EXPECT_EQ(map.GetCount(), 3);
    EXPECT_TRUE(map.RemoveKey("c"));
    EXPECT_FALSE(map.RemoveKey("c"));

    std::map<std::string, int> seen;
    CString key;
    int value = 0;
    // GetNextAssoc advances pos itself and makes it null after the last entry, so the loop has no
    // step of its own.
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        seen[std::string(key)] = value;
    }
    EXPECT_EQ(seen, (std::map<std::string, int>{ { "a", 10 }, { "b", 2 } }));
    EXPECT_TRUE(map.Lookup("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(map.Lookup("z", value));
}
