// The dial-up settings dialog of a device, opened directly on the document's
// current device against the fake server: what it reads and shows, the
// modem list, "&Exit" and "&Cancel", and every failure it reports.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "device/DeviceRASConnectionDlg.h"
#include "DriverErrors.h"
#include "PaneFixture.h"
#include "ServerTestHelpers.h"
#include "TestPaths.h"
#include "ScreenShot.h"
#include "resource.h"

namespace {

const std::vector<std::string> kNames = { "RASDeviceName", "RASDeviceType", "RASUsedID",
                                          "RASPassword",   "RASCountryCode", "RASPhoneNumber" };

class RasDialogTest : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        long channel = Channel(WAY_TCPIP);
        device = Device(channel);
        Doc().m_pCurChannel->SetId(channel);
        Doc().m_pCurDevice->SetId(device);
        fake.ClearCalls();
    }

    // The device's six settings as the driver holds them, in record order.
    void Configure(const std::vector<std::string>& values)
    {
        for (size_t i = 0; i < kNames.size(); ++i)
            SetValue(device, kNames[i], values[i]);
    }

    std::vector<std::string> Stored()
    {
        std::vector<std::string> values;
        for (const std::string& name : kNames)
            values.push_back(Value(device, name));
        return values;
    }

    // The settings are read as the server has them; the modem list answers these entries.
    void Modems(const std::vector<std::string>& entries)
    {
        fake.Next(DriverMethod::GetProperty);
        fake.Next(DriverMethod::GetProperty).ValuesAre(TextArray(entries).v);
    }

    // Runs the dialog; the action works it while it stands, then it ends
    // with nResult unless the action ended it. The dialog's own result.
    INT_PTR Run(std::function<void(CDeviceRASConnectionDlg&)> action, int nResult = IDCANCEL)
    {
        CDeviceRASConnectionDlg dialog;
        dialog.m_pDoc = &Doc();
        dialogs.OnOpen(IDD_DEVICE_RAS_CONNECTION, nResult, [&](CDialog& shown) {
            action(static_cast<CDeviceRASConnectionDlg&>(shown));
        });
        return dialog.DoModal();
    }

    long device = 0;
};

} // namespace

TEST_F(RasDialogTest, ShowsTheSettingsAndSelectsTheConfiguredModemInTheSortedList)
{
    Configure({ "Modem B", "isdn", "user7", "secret", "49", "0301234" });
    // The configured modem comes after an entry that sorts before it, and a
    // name that differs only in case sorts beside it.
    Modems({ "Modem B;isdn", "Modem A;modem", "modem b;modem" });
    Run([&](CDeviceRASConnectionDlg& dialog) {
        EXPECT_EQ(Selected(dialog, IDC_RAS_MODEM), "Modem B");
        EXPECT_EQ(Text(dialog, IDC_RAS_USER_ID), "user7");
        EXPECT_EQ(Text(dialog, IDC_RAS_PASSWORD), "secret");
        EXPECT_EQ(Text(dialog, IDC_RAS_COUNTRY_CODE), "49");
        EXPECT_EQ(Text(dialog, IDC_RAS_PHONE_NUMBER), "0301234");
        EXPECT_NE(dialog.SendMessage(WM_GETICON, ICON_BIG), 0);
        EXPECT_NE(dialog.SendMessage(WM_GETICON, ICON_SMALL), 0);
        CreateDirectoryA((BinDir() + "\\shots").c_str(), nullptr);
        EXPECT_TRUE(SaveWindowShot(dialog.m_hWnd, BinDir() + "\\shots\\ras-connection.bmp"));
    });
    EXPECT_EQ(fake.LastCall(DriverMethod::GetProperty).names, std::vector<std::string>{ "RASDeviceList" });
    EXPECT_EQ(fake.LastCall(DriverMethod::GetProperty).nameTypes, std::vector<VARTYPE>{ VT_BSTR });
    EXPECT_TRUE(boxes.Texts().empty());
}

// An entry splits at its first ";" into the name the list shows and the
// type; choosing it writes both.
TEST_F(RasDialogTest, EachEntryGivesTheNameBeforeItsFirstSemicolonAndTheTypeAfter)
{
    const struct {
        const char* entry;
        const char* name;
        const char* type;
    } cases[] = {
        { "A;b", "A", "b" },
        { "a;b;c", "a", "b;c" },
        { "abc", "", "abc" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Configure({ "", "", "", "", "", "" });
        Modems({ c.entry });
        Run([&](CDeviceRASConnectionDlg& dialog) {
            ASSERT_EQ(Rows(dialog, IDC_RAS_MODEM), std::vector<std::string>{ c.name });
            ASSERT_EQ(dialog.m_devices.GetSize(), 1);
            EXPECT_STREQ(dialog.m_devices[0].szDeviceName, c.name);
            EXPECT_STREQ(dialog.m_devices[0].szDeviceType, c.type);
            dialog.m_cbModem.SetCurSel(0);
            Press(dialog, IDC_RAS_EXIT);
        });
        std::vector<std::string> stored = Stored();
        EXPECT_EQ(stored[0], c.name);
        EXPECT_EQ(stored[1], c.type);
    }
}

TEST_F(RasDialogTest, ExitSendsTheSixSettingsInRecordOrderAndCloses)
{
    Configure({ "Old", "modem", "", "", "", "" });
    Modems({ "Old;modem", "New;isdn" });
    INT_PTR nResult = Run([&](CDeviceRASConnectionDlg& dialog) {
        Choose(dialog, IDC_RAS_MODEM, 0);
        dialog.SetDlgItemText(IDC_RAS_USER_ID, "admin");
        dialog.SetDlgItemText(IDC_RAS_PASSWORD, "pw");
        dialog.SetDlgItemText(IDC_RAS_PHONE_NUMBER, "0815");
        dialog.SetDlgItemText(IDC_RAS_COUNTRY_CODE, "41");
        Press(dialog, IDC_RAS_EXIT);
        EXPECT_FALSE(dialog.ContinueModal());
    }, IDOK);
    // Closed as by the window's close command.
    EXPECT_EQ(nResult, IDCANCEL);
    ASSERT_EQ(fake.CallCount(DriverMethod::SetProperty), 1);
    const FakeCall& call = fake.LastCall(DriverMethod::SetProperty);
    EXPECT_EQ(call.ids, std::vector<long>{ device });
    EXPECT_EQ(call.names, kNames);
    std::vector<std::string> values;
    for (const FakeCallValue& value : call.values) {
        EXPECT_EQ(value.vt, VT_BSTR);
        values.push_back(value.text);
    }
    EXPECT_EQ(values, (std::vector<std::string>{ "New", "isdn", "admin", "pw", "41", "0815" }));
    EXPECT_EQ(Stored(), values);
}

// Without a modem chosen "&Exit" does nothing: the configured one is not in
// the list, so none is selected until the user picks one.
TEST_F(RasDialogTest, ExitWithoutAChosenModemWritesNothingAndStaysOpen)
{
    Configure({ "Gone", "modem", "u", "p", "1", "2" });
    Modems({ "Modem A;modem" });
    Run([&](CDeviceRASConnectionDlg& dialog) {
        EXPECT_EQ(Selected(dialog, IDC_RAS_MODEM), "(none)");
        Press(dialog, IDC_RAS_EXIT);
        EXPECT_TRUE(dialog.ContinueModal());
    });
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
}

TEST_F(RasDialogTest, CancelWritesNothing)
{
    Configure({ "Modem A", "modem", "u", "p", "1", "2" });
    Modems({ "Modem A;modem" });
    INT_PTR nResult = Run([&](CDeviceRASConnectionDlg& dialog) {
        dialog.SetDlgItemText(IDC_RAS_USER_ID, "changed");
        Press(dialog, IDCANCEL);
    }, IDOK);
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0);
    EXPECT_EQ(Stored()[2], "u");
}

// A refused write is reported and leaves the dialog open with what the
// user typed: one box per refused setting, or the failed call's box.
TEST_F(RasDialogTest, ARefusedWriteKeepsTheDialogOpenWithTheUsersValues)
{
    const struct {
        const char* name;
        std::function<void(FakeReply&)> reply;
        std::vector<HRESULT> shown;
    } cases[] = {
        { "SomeRefused",
          [](FakeReply& r) { r.Answer(S_FALSE).Code(2, KVB_E_INVALID_VALUE).Code(4, KVB_E_TEXT_TOO_LONG); },
          { KVB_E_INVALID_VALUE, KVB_E_TEXT_TOO_LONG } },
        { "CallFailed", [](FakeReply& r) { r.Instead(KVB_E_CONFIG_LOCKED); }, { KVB_E_CONFIG_LOCKED } },
        { "OtherSuccessCode", [](FakeReply& r) { r.Answer(static_cast<HRESULT>(2)); }, { 2 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure({ "Modem A", "modem", "u", "p", "1", "2" });
        Modems({ "Modem A;modem" });
        c.reply(fake.Next(DriverMethod::SetProperty));
        std::vector<std::string> expected;
        for (HRESULT hr : c.shown) {
            boxes.Answer(IDOK);
            expected.push_back(DriverText(hr));
        }
        size_t nBoxesBefore = boxes.Texts().size();
        Run([&](CDeviceRASConnectionDlg& dialog) {
            dialog.SetDlgItemText(IDC_RAS_USER_ID, "typed");
            Press(dialog, IDC_RAS_EXIT);
            EXPECT_TRUE(dialog.ContinueModal());
            EXPECT_EQ(Text(dialog, IDC_RAS_USER_ID), "typed");
            EXPECT_EQ(Selected(dialog, IDC_RAS_MODEM), "Modem A");
        });
        std::vector<std::string> texts = boxes.Texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + nBoxesBefore, texts.end()), expected);
    }
}

// Each failure stops the reading with its message; the edits stay empty and
// the list keeps what was added before the failure.
TEST_F(RasDialogTest, AFailedReadStopsWithItsMessage)
{
    const struct {
        const char* name;
        std::function<void(FakeDriverServer&)> script;
        const char* message;
        std::vector<std::string> items;
    } cases[] = {
        { "ReadFails", [](FakeDriverServer& f) { f.Next(DriverMethod::GetProperty).Instead(E_FAIL); },
          "GetPropertyData() failed", {} },
        { "NameRefused",
          [](FakeDriverServer& f) { f.Next(DriverMethod::GetProperty).Answer(S_FALSE).Code(3, KVB_E_INVALID_VALUE); },
          "Property error", {} },
        { "ResultsNoArray",
          [](FakeDriverServer& f) { f.Next(DriverMethod::GetProperty).CodesAre(LongVariant(0).v); },
          "SafeArrayGetElement () failed", {} },
        { "ValueMissing", [](FakeDriverServer& f) { f.Next(DriverMethod::GetProperty).ValuesAre(TextArray({ "a" }).v); },
          "SafeArrayGetElement () failed", {} },
        { "ValueNoText",
          [](FakeDriverServer& f) { f.Next(DriverMethod::GetProperty).Value(2, TextArray({ "x" }).v); },
          "VariantChangeType () failed", {} },
        { "ListFails",
          [](FakeDriverServer& f) {
              f.Next(DriverMethod::GetProperty);
              f.Next(DriverMethod::GetProperty).Instead(E_FAIL);
          },
          "Error getting RAS device list", {} },
        { "ListAnswersFalse",
          [](FakeDriverServer& f) {
              f.Next(DriverMethod::GetProperty);
              f.Next(DriverMethod::GetProperty).Answer(S_FALSE);
          },
          "Error getting RAS device list", {} },
        { "ListEntryNoText",
          [](FakeDriverServer& f) {
              ScopedVariant good1 = TextVariant("A;x"), bad = TextArray({ "y" }), good2 = TextVariant("B;z");
              f.Next(DriverMethod::GetProperty);
              f.Next(DriverMethod::GetProperty).ValuesAre(VariantArray({ &good1.v, &bad.v, &good2.v }).v);
          },
          "VariantChangeType () failed", { "A" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure({ "A", "x", "u", "p", "1", "2" });
        c.script(fake);
        boxes.Answer(IDOK);
        size_t nBoxesBefore = boxes.Boxes().size();
        Run([&](CDeviceRASConnectionDlg& dialog) {
            EXPECT_EQ(Rows(dialog, IDC_RAS_MODEM), c.items);
            EXPECT_EQ(Selected(dialog, IDC_RAS_MODEM), "(none)");
            for (int nID : { IDC_RAS_USER_ID, IDC_RAS_PASSWORD, IDC_RAS_PHONE_NUMBER, IDC_RAS_COUNTRY_CODE })
                EXPECT_EQ(Text(dialog, nID), "") << nID;
        });
        ASSERT_EQ(boxes.Boxes().size() - nBoxesBefore, 1u);
        EXPECT_EQ(boxes.Texts().back(), c.message);
    }
}

// An answer longer than the six names asked for fills the six records and
// no more: the seventh element's refusal is never looked at.
TEST_F(RasDialogTest, AnAnswerOfSevenElementsFillsTheSixRecords)
{
    Configure({ "Modem A", "modem", "u", "p", "1", "2" });
    fake.Next(DriverMethod::GetProperty).Elements(7).Code(6, KVB_E_INVALID_VALUE).Value(6, TextVariant("extra").v);
    fake.Next(DriverMethod::GetProperty).ValuesAre(TextArray({ "Modem A;modem" }).v);
    Run([&](CDeviceRASConnectionDlg& dialog) {
        EXPECT_EQ(Selected(dialog, IDC_RAS_MODEM), "Modem A");
        EXPECT_EQ(Text(dialog, IDC_RAS_PHONE_NUMBER), "2");
        EXPECT_EQ(dialog.m_props[CDeviceRASConnectionDlg::PROP_PHONE_NUMBER].m_strName, "RASPhoneNumber");
    });
    EXPECT_TRUE(boxes.Texts().empty());
}

// A name longer than 128 characters or a type longer than 16 does not fit
// its field: the entry is left out, and nothing else is.
TEST_F(RasDialogTest, EntriesTooLongForTheirFieldsAreLeftOut)
{
    const std::string name128(128, 'n'), type16(16, 't');
    Configure({ "", "", "", "", "", "" });
    Modems({ name128 + ";" + type16, name128 + "n;modem", "Short;" + type16 + "t", "Fits;modem" });
    Run([&](CDeviceRASConnectionDlg& dialog) {
        EXPECT_EQ(Rows(dialog, IDC_RAS_MODEM), (std::vector<std::string>{ "Fits", name128 }));
        ASSERT_EQ(dialog.m_devices.GetSize(), 2);
        EXPECT_EQ(dialog.m_devices[0].szDeviceName, name128);
        EXPECT_EQ(dialog.m_devices[0].szDeviceType, type16);
        // Each item names its own entry.
        for (int i = 0; i < 2; ++i) {
            CString item;
            dialog.m_cbModem.GetLBText(i, item);
            EXPECT_STREQ(dialog.m_devices[static_cast<INT_PTR>(dialog.m_cbModem.GetItemData(i))].szDeviceName,
                         item.GetString());
        }
    });
}
