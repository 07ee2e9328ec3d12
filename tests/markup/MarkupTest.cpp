// CMarkup: the lines it writes, the texts it reads, and those it refuses.
#include "Markup.h"
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

class MarkupTest : public ::testing::Test {
protected:
    // SUCCEEDED also accepts S_FALSE, the answer when COM is already initialised on this thread.
    // That call counts too, so TearDown balances it in either case.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

// One entry of the watch list. A child element that is not found leaves its string empty.
struct Variable {
    std::string address;
    std::string enabled;
};

// A watch list as the data monitor writes it.
CString WriteWatchList(const char* device, const std::vector<Variable>& variables)
{
    CMarkup xml;
    EXPECT_TRUE(xml.AddElem("DEVICE"));
    EXPECT_TRUE(xml.SetAttrib("name", device));
    // From here on AddElem creates children of DEVICE. The attribute had to be set before, while
    // DEVICE was the current element.
    EXPECT_TRUE(xml.IntoElem());
    for (const Variable& variable : variables) {
        EXPECT_TRUE(xml.AddElem("VARIABLE"));
        EXPECT_TRUE(xml.IntoElem());
        EXPECT_TRUE(xml.AddElem("OP_ADDRESS", variable.address.c_str()));
        EXPECT_TRUE(xml.AddElem("ENABLED", variable.enabled.c_str()));
        // Makes this VARIABLE the current element again, so the next one is added behind it as a
        // sibling and not inside it.
        EXPECT_TRUE(xml.OutOfElem());
    }
    EXPECT_TRUE(xml.OutOfElem());
    return xml.GetDoc();
}

// A watch list as the data monitor reads it.
bool ReadWatchList(LPCSTR text, std::string& device, std::vector<Variable>& variables)
{
    CMarkup xml;
    if (!xml.SetDoc(text))
        return false;
    xml.ResetPos();
    if (!xml.FindElem("DEVICE"))
        return false;
    device = xml.GetAttrib("name").GetString();
    // Reached only when the text was parsed and DEVICE found; on a false return the caller's list
    // is left as it was.
    variables.clear();
    // Each search goes on behind the current child, so the loop ends after the last VARIABLE and
    // steps over elements of other names.
    while (xml.FindChildElem("VARIABLE")) {
        // The child just found becomes the current element, so the two searches below look inside
        // it.
        EXPECT_TRUE(xml.IntoElem());
        Variable variable;
        // The order matters: once OP_ADDRESS is found, the search for ENABLED starts behind it.
        if (xml.FindChildElem("OP_ADDRESS"))
            variable.address = xml.GetChildData().GetString();
        if (xml.FindChildElem("ENABLED"))
            variable.enabled = xml.GetChildData().GetString();
        variables.push_back(variable);
        // Returns to DEVICE with this VARIABLE as the current child, from which the loop's next
        // search continues.
        EXPECT_TRUE(xml.OutOfElem());
    }
    return true;
}

TEST_F(MarkupTest, WritesTheWatchListLineByLine)
{
    EXPECT_STREQ(WriteWatchList("PLC1", {{"DB1.DBW0", "YES"}, {"!PLC2:M0.1", "NO"}}),
                 "<DEVICE name=\"PLC1\">\r\n"
                 "<VARIABLE>\r\n"
                 "<OP_ADDRESS>DB1.DBW0</OP_ADDRESS>\r\n"
                 "<ENABLED>YES</ENABLED>\r\n"
                 "</VARIABLE>\r\n"
                 "<VARIABLE>\r\n"
                 "<OP_ADDRESS>!PLC2:M0.1</OP_ADDRESS>\r\n"
                 "<ENABLED>NO</ENABLED>\r\n"
                 "</VARIABLE>\r\n"
                 "</DEVICE>\r\n");
    // An element without children or text closes itself, as does OP_ADDRESS with its empty text
    // below.
    EXPECT_STREQ(WriteWatchList("PLC1", {}), "<DEVICE name=\"PLC1\"/>\r\n");
    EXPECT_STREQ(WriteWatchList("PLC1", {{"", "NO"}}),
                 "<DEVICE name=\"PLC1\">\r\n<VARIABLE>\r\n<OP_ADDRESS/>\r\n<ENABLED>NO</ENABLED>\r\n"
                 "</VARIABLE>\r\n</DEVICE>\r\n");
}

TEST_F(MarkupTest, EscapesTextAndAttributeValues)
{
    struct Case {
        const char* value;
        const char* text;      // as element text
        const char* attribute; // as attribute value
    };
    // Quotes are escaped only in attribute values. A value that already looks like an entity is
    // plain text, so its ampersand is escaped again, and the byte 0xE4 passes through unchanged.
    const Case cases[] = {
        {"a<b", "a&lt;b", "a&lt;b"},
        {"R&D", "R&amp;D", "R&amp;D"},
        {"x>1", "x&gt;1", "x&gt;1"},
        {"it's", "it's", "it&apos;s"},
        {"\"q\"", "\"q\"", "&quot;q&quot;"},
        {"&lt;", "&amp;lt;", "&amp;lt;"},
        {"Z\xe4hler", "Z\xe4hler", "Z\xe4hler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CMarkup xml;
        ASSERT_TRUE(xml.AddElem("E", c.value));
        ASSERT_TRUE(xml.SetAttrib("a", c.value));
        EXPECT_STREQ(xml.GetDoc(), (std::string("<E a=\"") + c.attribute + "\">" + c.text + "</E>\r\n").c_str());
    }
}

TEST_F(MarkupTest, WhatItWritesReadsBackTheSame)
{
    // Chosen for what could get lost on the way: outer spaces, all five characters with predefined
    // entities, a byte above 0x7F and an empty text.
    std::vector<Variable> written = {
        {"DB1.DBW0", "YES"}, {"  spaced  ", "NO"}, {"<&>'\"", "YES"}, {"Z\xe4hler", ""}};
    CString text = WriteWatchList("PLC \"A\" & <B>", written);
    std::string device;
    std::vector<Variable> read;
    ASSERT_TRUE(ReadWatchList(text, device, read));
    EXPECT_EQ(device, "PLC \"A\" & <B>");
    // Has to stop the test on a mismatch, since the loop indexes both lists by the size of one.
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].address, written[i].address);
        EXPECT_EQ(read[i].enabled, written[i].enabled);
    }
}

TEST_F(MarkupTest, ReadsEntitiesCdataAndMissingChildren)
{
    std::string device;
    std::vector<Variable> read;
    ASSERT_TRUE(ReadWatchList(
        "<?xml version=\"1.0\"?>\n"
        "<!-- a watch list -->\n"
        "<DEVICE name='R&amp;D &#65;'>\n"
        "  <VARIABLE><OP_ADDRESS><![CDATA[DB1.<x>]]>&amp;1</OP_ADDRESS><ENABLED>YES</ENABLED></VARIABLE>\n"
        "  <NOTE/>\n"
        "  <VARIABLE><ENABLED>YES</ENABLED><OP_ADDRESS>MW2</OP_ADDRESS></VARIABLE>\n"
        "  <VARIABLE/>\n"
        "</DEVICE>\n",
        device, read));
    // The attribute is in single quotes and holds an entity and a character reference: &#65; is
    // "A".
    EXPECT_EQ(device, "R&D A");
    // NOTE is passed over, while the empty VARIABLE still counts as an entry.
    ASSERT_EQ(read.size(), 3u);
    // The CDATA section is taken literally and joined with the text behind it, where &amp;1
    // becomes "&1".
    EXPECT_EQ(read[0].address, "DB1.<x>&1");
    EXPECT_EQ(read[0].enabled, "YES");
    // ENABLED is looked for after OP_ADDRESS only.
    EXPECT_EQ(read[1].address, "MW2");
    EXPECT_EQ(read[1].enabled, "");
    EXPECT_EQ(read[2].address, "");
    EXPECT_EQ(read[2].enabled, "");
}

TEST_F(MarkupTest, AParsedTextIsWrittenInTheFormatsLines)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<?xml version=\"1.0\"?>\n<!-- note -->\n<R>\n  <A x='a&amp;b'>t &lt; u</A>\n  <B>\n  </B>\n</R>\n"));
    // The declaration, the comment and the white space between elements are gone, and the
    // attribute now has double quotes. B holds nothing but white space, which is kept as its text.
    EXPECT_STREQ(xml.GetDoc(), "<R>\r\n<A x=\"a&amp;b\">t &lt; u</A>\r\n<B>\n  </B>\r\n</R>\r\n");
}

TEST_F(MarkupTest, PositionsMoveOnlyWhenAnElementIsFound)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc("<R a=\"1\"><A>1</A><B>2</B><A>3</A></R>"));
    EXPECT_FALSE(xml.FindChildElem("A")) << "no current element yet";
    EXPECT_FALSE(xml.OutOfElem()) << "at the top level";
    ASSERT_TRUE(xml.FindElem());
    EXPECT_FALSE(xml.FindElem()) << "one top-level element";
    EXPECT_EQ(xml.GetAttrib("a"), "1");
    EXPECT_EQ(xml.GetAttrib("missing"), "");
    EXPECT_EQ(xml.GetChildData(), "") << "no current child";
    ASSERT_TRUE(xml.FindChildElem("B"));
    // The search starts behind the current B and finds no other. The failure must not move the
    // position, as the next check shows.
    EXPECT_FALSE(xml.FindChildElem("B"));
    EXPECT_EQ(xml.GetChildData(), "2") << "the child stays where it was found";
    // Going on from B, this finds the second A, with "3", and not the first.
    ASSERT_TRUE(xml.FindChildElem("A"));
    EXPECT_EQ(xml.GetChildData(), "3");

    xml.ResetPos();
    ASSERT_TRUE(xml.FindElem("R"));
    ASSERT_TRUE(xml.IntoElem());
    EXPECT_EQ(xml.GetAttrib("a"), "") << "inside, no element is current";
    ASSERT_TRUE(xml.FindElem("A"));
    // The second call moves on to the next A, so after OutOfElem the current child is the one
    // holding "3".
    ASSERT_TRUE(xml.FindElem("A"));
    ASSERT_TRUE(xml.OutOfElem());
    EXPECT_EQ(xml.GetAttrib("a"), "1");
    EXPECT_EQ(xml.GetChildData(), "3") << "the element left is the current child";
}

TEST_F(MarkupTest, RefusesTextsThatAreNotWellFormedOrCarryADoctype)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string secret = std::string(temp) + "markup-secret.txt";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before any text refers to it.
    std::ofstream(secret) << "SECRET";
    std::string secretUrl = "file:///" + secret;

    // A short text whose entities would grow very large: a has 10 characters and each further
    // level repeats the one before ten times, so a1 stands for 100 and a9 for 10 to the power of
    // 10.
    std::string nested = "<!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">";
    for (int i = 1; i < 10; ++i) {
        nested += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j)
            nested += i == 1 ? "&a;" : "&a" + std::to_string(i - 1) + ";";
        nested += "\">";
    }
    nested += "]><l>&a9;</l>";

    // Broken or empty texts come first, then a second top-level element, an undefined entity and a
    // bare ampersand. The rest carry a DOCTYPE, and even a harmless one is refused.
    const std::string cases[] = {
        "",
        "not XML",
        "<DEVICE name=\"PLC1\"><VARIABLE>",
        "<DEVICE name=\"PLC1\"></VARIABLE>",
        "<A/><B/>",
        "<A>&undefined;</A>",
        "<A>a & b</A>",
        "<!DOCTYPE DEVICE><DEVICE name=\"PLC1\"/>",
        "<!DOCTYPE DEVICE [<!ENTITY e \"inside\">]><DEVICE name=\"&e;\"/>",
        "<!DOCTYPE DEVICE [<!ENTITY e SYSTEM \"" + secretUrl + "\">]><DEVICE name=\"x\">&e;</DEVICE>",
        "<!DOCTYPE DEVICE SYSTEM \"" + secretUrl + "\"><DEVICE name=\"x\"/>",
        nested,
    };
    for (const std::string& text : cases) {
        // Cut to 80 characters to keep the message short for the nested text.
        SCOPED_TRACE(text.substr(0, 80));
        CMarkup xml;
        // Loaded first so that a refused text can be seen to clear the document instead of leaving
        // the old one.
        ASSERT_TRUE(xml.SetDoc("<EARLIER/>"));
        EXPECT_FALSE(xml.SetDoc(text.c_str()));
        EXPECT_STREQ(xml.GetDoc(), "") << "the earlier document is gone";
        xml.ResetPos();
        EXPECT_FALSE(xml.FindElem());
    }
    DeleteFileA(secret.c_str());
}

TEST_F(MarkupTest, AddsOnlyWellFormedNamesAndOneTopLevelElement)
{
    // Some only break the rules for names; others, such as the last, would write extra markup if
    // they were copied out unchecked.
    const char* badNames[] = {"", "1A", "A B", "A<", "A/", "A x='1'", "A></A><B"};
    for (const char* name : badNames) {
        SCOPED_TRACE(name);
        CMarkup xml;
        EXPECT_FALSE(xml.AddElem(name));
        // Succeeds only if the refused name left nothing behind, as a document takes one top-level
        // element.
        ASSERT_TRUE(xml.AddElem("E"));
        EXPECT_FALSE(xml.SetAttrib(name, "v"));
        EXPECT_STREQ(xml.GetDoc(), "<E/>\r\n");
    }
    CMarkup xml;
    EXPECT_FALSE(xml.SetAttrib("a", "v")) << "no current element";
    ASSERT_TRUE(xml.AddElem("DEVICE"));
    // DEVICE is already there at the top level.
    EXPECT_FALSE(xml.AddElem("SECOND"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem("B"));
    // Forgets that B was current. Entering DEVICE again then leaves no current element inside it,
    // and A is added at the end.
    xml.ResetPos();
    ASSERT_TRUE(xml.FindElem("DEVICE"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem("A")) << "before any current element: at the end";
    xml.ResetPos();
    ASSERT_TRUE(xml.FindElem());
    ASSERT_TRUE(xml.FindChildElem("B"));
    // With B as the current child, going in makes B the current element, so AFTER_B lands right
    // behind it and before A.
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem("AFTER_B"));
    EXPECT_STREQ(xml.GetDoc(), "<DEVICE>\r\n<B/>\r\n<AFTER_B/>\r\n<A/>\r\n</DEVICE>\r\n");
}

} // namespace
