// The PC/CP page's access-point list, built from what "AGLink40.dll"
// answers when the page is made: scripted answers in place of the library,
// and the stand-in library itself.
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>
#include "channel/ChannelLibraries.h"
#include "WayPageFixture.h"

namespace {

using Strings = std::vector<std::string>;

// What the library writes into the buffer and answers.
struct AccessPointScript {
    std::string bytes;
    int nAnswer = 0;
    int nSizeSeen = 0;
};
AccessPointScript s_answer;

int WINAPI ScriptedAccessPoints(char* buffer, int nSize)
{
    s_answer.nSizeSeen = nSize;
    memcpy(buffer, s_answer.bytes.data(), std::min<size_t>(s_answer.bytes.size(), static_cast<size_t>(nSize)));
    return s_answer.nAnswer;
}

class AccessPointListTest : public WayPageFixture {
protected:
    // The pane, and with it the page, is made with the library's answer.
    void SetUpWith(const std::string& bytes, int nAnswer)
    {
        s_answer = AccessPointScript{ bytes, nAnswer, 0 };
        SetChannelLibraryHook([](LPCSTR lpszLibrary, LPCSTR lpszEntry) -> FARPROC {
            bool bOrdinal = IS_INTRESOURCE(lpszEntry)
                         && reinterpret_cast<ULONG_PTR>(lpszEntry) == AGLINK40_ORDINAL_ACCESSPOINTS;
            if (strcmp(lpszLibrary, AGLINK40_DLL) != 0 || !bOrdinal)
                return nullptr;
            return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&ScriptedAccessPoints));
        });
        WayPageFixture::SetUp();
    }

    void SetUp() override {}

    void TearDown() override
    {
        WayPageFixture::TearDown();
        SetChannelLibraryHook(nullptr);
    }

    CChannelWayPage& Page() { return ShowWay(6); }

    Strings Entries(CWnd& page)
    {
        CComboBox* pList = static_cast<CComboBox*>(page.GetDlgItem(IDC_PCCP_ACCESS_POINT));
        Strings entries;
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString text;
            pList->GetLBText(i, text);
            entries.push_back(static_cast<LPCSTR>(text));
        }
        return entries;
    }
};

const std::string kTwoEntries("A\tB\0C\tD\0\0", 9);

} // namespace

TEST_F(AccessPointListTest, EntriesShowTheirDeviceAndAChoiceWritesTheAccessPoint)
{
    SetUpWith(kTwoEntries, 8);
    CChannelWayPage& page = Page();
    EXPECT_EQ(s_answer.nSizeSeen, 512);
    EXPECT_EQ(Entries(page), (Strings{ "A --> B", "C --> D" }));
    fake.ClearCalls();
    ChooseRow(page, IDC_PCCP_ACCESS_POINT, 1);
    EXPECT_EQ(Sent(), "PCCPAccessPoint=C");
}

TEST_F(AccessPointListTest, APushedAccessPointSelectsTheEntryItBeginsWithAndWritesNothingItHolds)
{
    SetUpWith(kTwoEntries, 8);
    CChannelWayPage& page = Page();
    Pane().SetParamText(ChannelSlot::PCCPAccessPoint, "c", FALSE);
    EXPECT_EQ(FieldText(page, IDC_PCCP_ACCESS_POINT), "C --> D");
    Pane().SetParamText(ChannelSlot::PCCPAccessPoint, "X", FALSE);
    EXPECT_EQ(FieldText(page, IDC_PCCP_ACCESS_POINT), "");
    Pane().SetParamText(ChannelSlot::PCCPAccessPoint, "", FALSE);
    EXPECT_EQ(FieldText(page, IDC_PCCP_ACCESS_POINT), "");
    EXPECT_EQ(Sent(), "");
    EXPECT_TRUE(boxes.Texts().empty());
}

// An entry without a device part is the access point as it stands.
TEST_F(AccessPointListTest, AnEntryWithoutADeviceIsWrittenWhole)
{
    SetUpWith(std::string("LOCAL\0S7ONLINE\tPC Adapter\0\0", 27), 26);
    CChannelWayPage& page = Page();
    EXPECT_EQ(Entries(page), (Strings{ "LOCAL", "S7ONLINE --> PC Adapter" }));
    Pane().SetParamText(ChannelSlot::PCCPAccessPoint, "S7ONLINE", FALSE);
    fake.ClearCalls();
    ChooseRow(page, IDC_PCCP_ACCESS_POINT, 0);
    EXPECT_EQ(Sent(), "PCCPAccessPoint=LOCAL");
}

// A library that claims more bytes than the buffer holds, and leaves its
// text unterminated, is read no further than the buffer.
TEST_F(AccessPointListTest, AnAnswerLongerThanTheBufferIsHeldToIt)
{
    std::string bytes;
    for (int i = 0; i < 51; ++i) {
        char entry[16];
        snprintf(entry, sizeof(entry), "AP%02d\tDev", i);
        bytes.append(entry, 8).push_back('\0');
    }
    bytes.append(512 - bytes.size(), 'Z');
    SetUpWith(bytes, 600);
    Strings entries = Entries(Page());
    ASSERT_EQ(entries.size(), 52u);
    EXPECT_EQ(entries.front(), "AP00 --> Dev");
    EXPECT_EQ(entries[50], "AP50 --> Dev");
    EXPECT_EQ(entries.back(), std::string(512 - 51 * 9 - 1, 'Z'));
}

TEST_F(AccessPointListTest, WithoutTheLibraryTheListIsEmptyAndNothingIsSaid)
{
    s_answer = AccessPointScript();
    SetChannelLibraryHook([](LPCSTR, LPCSTR) -> FARPROC { return nullptr; });
    WayPageFixture::SetUp();
    EXPECT_TRUE(Entries(Page()).empty());
    EXPECT_TRUE(boxes.Texts().empty());
}

// The stand-in library beside the program, without a list of its own.
TEST_F(AccessPointListTest, TheStandInLibraryGivesItsAccessPoints)
{
    SetChannelLibraryHook(nullptr);
    WayPageFixture::SetUp();
    EXPECT_EQ(Entries(Page()), (Strings{ "MPI --> PC Adapter (MPI)", "PROFIBUS --> CP board (PROFIBUS)",
                                         "S7ONLINE --> PC Adapter (MPI)" }));
}
