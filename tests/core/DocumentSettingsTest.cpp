// The document's settings: the connection settings of the application
// profile, and the default paths and refresh rate in the registry of the
// server machine.
#include <gtest/gtest.h>
#include <string>
#include "DocumentTest.h"

namespace {

// Adds nothing to DocumentTest; it gives these tests a suite name of their own. Each test runs on
// a new fixture object, so members set on it in one test do not reach the next.
class DocumentSettingsTest : public DocumentTest {};

TEST_F(DocumentSettingsTest, TheConnectionSettingsComeFromTheProfile)
{
    // The first row fixes the defaults: local, no machine name, shown on startup. The third keeps
    // the machine name although RemoteLocal is "0". The last shows that ShowOnStartup is matched
    // by case: "true" gives FALSE, while a missing value gives TRUE.
    const struct {
        const char* remoteLocal;  // null: no value
        const char* machine;
        const char* showOnStartup;
        BOOL bUseRemote;
        std::string machineRead;
        BOOL bShowOnStartup;
    } cases[] = {
        { nullptr, nullptr, nullptr, FALSE, "", TRUE },
        { "1", "PLC-HOST", "TRUE", TRUE, "PLC-HOST", TRUE },
        { "0", "PLC-HOST", "FALSE", FALSE, "PLC-HOST", FALSE },
        { "1", "", "true", TRUE, "", FALSE },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.remoteLocal ? c.remoteLocal : "-") + " " + (c.showOnStartup ? c.showOnStartup : "-"));
        // All three values are written for each row before the load, so no row depends on what an
        // earlier one stored.
        profile.Write("OLEServerInfo", "RemoteLocal", c.remoteLocal);
        profile.Write("OLEServerInfo", "RemoteMachineName", c.machine);
        profile.Write("OLEServerInfo", "ShowOnStartup", c.showOnStartup);
        Doc().LoadConnectionSettings();
        EXPECT_EQ(Doc().m_bUseRemote, c.bUseRemote);
        EXPECT_EQ(Doc().m_strRemoteMachine.GetString(), c.machineRead);
        EXPECT_EQ(Doc().m_bShowOnStartup, c.bShowOnStartup);
    }
}

TEST_F(DocumentSettingsTest, TheRefreshRateIsReadAsANumberOrADecimalText)
{
    enum Form { NONE, NUMBER, TEXT };
    // Each case stores over the one before; the missing value comes first.
    const struct {
        Form form;
        DWORD number;
        const char* text;
        // A rate outside the range is replaced by 1000, not moved to the nearest limit: text "10"
        // and "60000" are kept, while "5" and "60001" both give 1000, as does text that is no
        // number.
        UINT rate;
    } cases[] = {
        { NONE, 0, nullptr, 1000 },
        { NUMBER, 250, nullptr, 250 },
        { NUMBER, 60000, nullptr, 60000 },
        { NUMBER, 5, nullptr, 1000 },
        { TEXT, 0, "10", 10 },
        { TEXT, 0, "60000", 60000 },
        { TEXT, 0, "60001", 1000 },
        { TEXT, 0, "5", 1000 },
        { TEXT, 0, "abc", 1000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form == NUMBER ? std::to_string(c.number) : std::string(c.text ? c.text : "none"));
        if (c.form == NUMBER)
            registry.SetNumber(HKEY_LOCAL_MACHINE, DriverDefaultsKey(), "StatisticsRefreshRate", c.number);
        else if (c.form == TEXT)
            registry.SetText(HKEY_LOCAL_MACHINE, DriverDefaultsKey(), "StatisticsRefreshRate", c.text);
        // Zero is not an expected rate in any row. Without this reset, the "5" text row would
        // start with the 1000 left by "60001" and pass even if the read did nothing.
        Doc().m_nRefreshRate = 0;
        Doc().ReadStatisticsRefreshRate();
        EXPECT_EQ(Doc().m_nRefreshRate, c.rate);
    }
}

TEST_F(DocumentSettingsTest, TheDefaultPathsAreReadWhateverTheirLength)
{
    // 3 + 300 = 303 characters, more than a MAX_PATH buffer of 260 can hold, so a cut path would
    // fail the comparison below.
    const std::string longPath = "C:\\" + std::string(300, 'p');
    registry.SetText(HKEY_LOCAL_MACHINE, DriverDefaultsKey(), "DriverDefaultConfigFilePath", longPath);
    registry.SetText(HKEY_LOCAL_MACHINE, DriverDefaultsKey(), "DriverDefaultConfigFileName", "Plant.KVB");
    // The test stores no symbol file name, so the old one must be cleared: a missing value empties
    // the member.
    Doc().m_strDefaultSymbolFileName = "Old.xml";

    Doc().ReadDefaultPaths();

    EXPECT_EQ(Doc().m_strDefaultConfigPath.GetString(), longPath);
    EXPECT_EQ(Doc().m_strDefaultConfigFileName.GetString(), std::string("Plant.KVB"));
    EXPECT_EQ(Doc().m_strDefaultSymbolFileName.GetString(), std::string());
    // The registry object must not stay with the document once the call is over.
    EXPECT_EQ(Doc().m_pRegistry, nullptr);
}

TEST_F(DocumentSettingsTest, TheRefreshRateIsWrittenAsDecimalText)
{
    // The read takes a number or text, but the write must store text, here "250".
    Doc().m_nRefreshRate = 250;
    Doc().WriteStatisticsRefreshRate();
    EXPECT_EQ(registry.Text(HKEY_LOCAL_MACHINE, DriverDefaultsKey(), "StatisticsRefreshRate"), "250");
    EXPECT_EQ(Doc().m_pRegistry, nullptr);
}

// A server machine whose registry can't be reached: the paths stay, the
// rate is the default, nothing is written and nothing is said.
TEST_F(DocumentSettingsTest, AnUnreachableRegistryLeavesThePathsAndGivesTheDefaultRate)
{
    Doc().m_bUseRemote = TRUE;
    Doc().m_strRemoteMachine = "NO-SUCH-MACHINE-4711";
    Doc().m_strDefaultConfigPath = "C:\\Configs";
    // Differs from the default 1000, so the last read must really replace it. The write comes
    // before that read, while the rate is still 250.
    Doc().m_nRefreshRate = 250;

    Doc().ReadDefaultPaths();
    Doc().WriteStatisticsRefreshRate();
    Doc().ReadStatisticsRefreshRate();

    EXPECT_EQ(Doc().m_strDefaultConfigPath.GetString(), std::string("C:\\Configs"));
    EXPECT_EQ(Doc().m_nRefreshRate, 1000u);
    EXPECT_TRUE(boxes.Texts().empty());
}

}
