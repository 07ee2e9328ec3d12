// The recent-file list: four entries in the profile's "Recent File List"
// section, kept from one run to the next; the File menu's entries from
// ID_FILE_MRU_FILE1 on; an entry whose open does not happen stays where it is.
#include "DocViewFixture.h"
#include "DocViewResources.h"
#include "TempProfile.h"
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Texts;

Texts Entries(const CWinApp& app)
{
    Texts entries;
    for (int i = 0; i < app.m_pRecentFileList->GetSize(); ++i)
        entries.push_back(std::string((*app.m_pRecentFileList)[i]));
    return entries;
}

// The items of a menu: their text, with "(grey)" when greyed, and their id
// (0 for a separator).
struct Item {
    std::string text;
    UINT nID;
    bool operator==(const Item& other) const { return text == other.text && nID == other.nID; }
};
std::vector<Item> Items(HMENU hMenu)
{
    std::vector<Item> items;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
        char text[256] = {};
        GetMenuStringA(hMenu, i, text, sizeof(text), MF_BYPOSITION);
        std::string shown = text;
        UINT nState = GetMenuState(hMenu, i, MF_BYPOSITION);
        if ((nState & MF_GRAYED) && !(nState & MF_SEPARATOR))
            shown += " (grey)";
        items.push_back({ shown, GetMenuItemID(hMenu, i) });
    }
    return items;
}

void PrintTo(const Item& item, std::ostream* os)
{
    *os << "{\"" << item.text << "\", " << item.nID << "}";
}

}

TEST(RecentFileList, ItsEntriesLastFromOneRunToTheNext)
{
    TempProfile profile;
    {
        CTestApp first;
        profile.Use(first);
        first.LoadStdProfileSettings(4);
        EXPECT_EQ(Entries(first), (Texts{ "", "", "", "" }));
        for (const char* path : { "C:\\a.tst", "C:\\b.tst", "C:\\c.tst", "C:\\d.tst", "C:\\e.tst" })
            first.AddToRecentFileList(path);
        first.AddToRecentFileList("C:\\B.TST");  // the same file: it moves to the front
        EXPECT_EQ(Entries(first), (Texts{ "C:\\B.TST", "C:\\e.tst", "C:\\d.tst", "C:\\c.tst" }));
        first.ExitInstance();
    }
    EXPECT_EQ(profile.Read("Recent File List", "File1"), "C:\\B.TST");
    EXPECT_EQ(profile.Read("Recent File List", "File4"), "C:\\c.tst");
    EXPECT_EQ(profile.Read("Recent File List", "File5"), "");
    {
        CTestApp second;
        profile.Use(second);
        second.LoadStdProfileSettings(4);
        EXPECT_EQ(Entries(second), (Texts{ "C:\\B.TST", "C:\\e.tst", "C:\\d.tst", "C:\\c.tst" }));
    }
}

TEST_F(DocViewTest, TheFileMenuShowsTheRecentFilesAndOpensThem)
{
    TempProfile profile;
    profile.Use(m_app);
    m_app.LoadStdProfileSettings(4);
    HMENU hFile = GetSubMenu(GetMenu(m_pFrame->m_hWnd), 0);
    auto openMenu = [this, hFile] {
        m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hFile), MAKELPARAM(0, FALSE));
        return Items(hFile);
    };
    const Item separator = { "", 0 };
    const Item exit = { "E&xit", ID_APP_EXIT };
    EXPECT_EQ(openMenu()[3], (Item{ "Recent File (grey)", ID_FILE_MRU_FILE1 }));

    m_app.AddToRecentFileList("C:\\plant\\first.tst");
    m_app.AddToRecentFileList("C:\\a & b.tst");
    m_app.AddToRecentFileList("C:\\Program Files\\Ostrel\\configurations\\line 4\\station.tst");
    const std::vector<Item> expected = {
        { "&New\tCtrl+N", ID_FILE_NEW },
        { "&Open...", ID_FILE_OPEN },
        separator,
        { "&1 C:\\...\\line 4\\station.tst", ID_FILE_MRU_FILE1 },
        { "&2 C:\\a && b.tst", ID_FILE_MRU_FILE1 + 1 },
        { "&3 C:\\plant\\first.tst", ID_FILE_MRU_FILE1 + 2 },
        separator,
        exit,
    };
    EXPECT_EQ(openMenu(), expected);
    EXPECT_EQ(openMenu(), expected) << "opened again, the menu holds each entry once";

    // The user cancels the open (the save question): the entry stays in its place.
    Texts opened;
    m_app.m_openDocumentFile = [&opened](LPCSTR path) -> CDocument* {
        opened.push_back(path);
        return nullptr;
    };
    const Texts before = Entries(m_app);
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 2);
    EXPECT_EQ(opened, Texts{ "C:\\plant\\first.tst" });
    EXPECT_EQ(Entries(m_app), before);

    // An open that happens brings the entry to the front.
    m_app.m_openDocumentFile = nullptr;
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 2);
    EXPECT_EQ(m_pDoc->m_opened, Texts{ "C:\\plant\\first.tst" });
    EXPECT_EQ(Entries(m_app), (Texts{ "C:\\plant\\first.tst", "C:\\Program Files\\Ostrel\\configurations\\line 4\\station.tst",
                                      "C:\\a & b.tst", "" }));
}
