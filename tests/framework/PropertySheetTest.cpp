// A modal property sheet, worked through its seam: a page whose data
// exchange refuses a field cannot be left, by another tab or by OK, until
// the field is corrected; OK takes what each page holds; Cancel takes
// nothing more than the pages that were left had taken.
#include "Afx.h"
#include "DocViewResources.h"
#include "MessageBoxScript.h"
#include "ModalSheetScript.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Texts;

const int kApplyButton = 0x3021;  // the sheet's Apply button

class CRatePage : public CPropertyPage {
public:
    CRatePage() : CPropertyPage(IDD_PAGE_RATE) {}
    UINT m_nRate = 1000;
    int m_nActivations = 0;

    BOOL OnSetActive() override
    {
        ++m_nActivations;
        return CPropertyPage::OnSetActive();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_PAGE_RATE, m_nRate);
        DDV_MinMaxUInt(pDX, m_nRate, 10, 60000);
    }
};

class CNamePage : public CPropertyPage {
public:
    CNamePage() : CPropertyPage(IDD_PAGE_NAME) {}
    CString m_strName = "plant";

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_PAGE_NAME, m_strName); }
};

CString Text(CWnd& wnd, int nID)
{
    CString text;
    wnd.GetDlgItemText(nID, text);
    return text;
}

}

TEST(ModalPropertySheet, APageWhoseFieldIsRefusedCannotBeLeft)
{
    MessageBoxScript boxes;
    ModalSheetScript script;
    CRatePage rate;
    CNamePage name;
    CPropertySheet sheet(IDS_SHEET_CAPTION);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&rate);
    sheet.AddPage(&name);

    script.OnOpen(IDCANCEL, [&](CPropertySheet& s) {
        CString caption;
        s.GetWindowText(caption);
        EXPECT_STREQ(caption, "Test Setup");
        CWnd* pApply = s.GetDlgItem(kApplyButton);
        EXPECT_TRUE(!pApply || !pApply->IsWindowVisible()) << "no Apply button";
        EXPECT_EQ(s.GetActivePage(), &rate);
        EXPECT_STREQ(Text(rate, IDC_PAGE_RATE), "1000");

        rate.SetDlgItemText(IDC_PAGE_RATE, "5");
        boxes.Answer(IDOK);
        EXPECT_FALSE(s.SetActivePage(1));
        EXPECT_EQ(s.GetActiveIndex(), 0);
        EXPECT_EQ(boxes.Texts(), Texts{ "Enter a number between 10 and 60000." });
        boxes.Answer(IDOK);
        s.PressButton(PSBTN_OK);
        EXPECT_TRUE(s.ContinueModal()) << "OK leaves the page too";
        EXPECT_EQ(boxes.Texts().size(), 2u);

        // Corrected, the page may be left; the other page shows its member.
        rate.SetDlgItemText(IDC_PAGE_RATE, "250");
        EXPECT_TRUE(s.SetActivePage(1));
        EXPECT_EQ(s.GetActivePage(), &name);
        EXPECT_EQ(rate.m_nRate, 250u);
        EXPECT_STREQ(Text(name, IDC_PAGE_NAME), "plant");
        name.SetDlgItemText(IDC_PAGE_NAME, "line 4");

        // Back on the first page, its controls show its members again.
        rate.m_nRate = 300;
        EXPECT_TRUE(s.SetActivePage(0));
        EXPECT_EQ(rate.m_nActivations, 2);
        EXPECT_STREQ(Text(rate, IDC_PAGE_RATE), "300");
        s.PressButton(PSBTN_OK);
    });

    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(rate.m_nRate, 300u);
    EXPECT_STREQ(name.m_strName, "line 4");
}

TEST(ModalPropertySheet, CancelKeepsOnlyWhatTheLeftPagesTook)
{
    ModalSheetScript script;
    CRatePage rate;
    CNamePage name;
    CPropertySheet sheet("Setup");
    sheet.AddPage(&rate);
    sheet.AddPage(&name);
    script.OnOpen(IDOK, [&](CPropertySheet& s) {
        EXPECT_NE(s.GetDlgItem(kApplyButton), nullptr) << "the Apply button, unless left out";
        rate.SetDlgItemText(IDC_PAGE_RATE, "750");
        EXPECT_TRUE(s.SetActivePage(1));
        name.SetDlgItemText(IDC_PAGE_NAME, "typed");
        s.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(rate.m_nRate, 750u) << "taken when the page was left";
    EXPECT_STREQ(name.m_strName, "plant");
}
