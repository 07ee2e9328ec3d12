// Pictures of the statistics panes, the system pane and both pages of the
// system statistics with the running stand-in's figures.
#include <gtest/gtest.h>
#include <string>
#include "model/DeviceObj.h"
#include "StatsPaneFixture.h"
#include "runtime/SystemStatsDlg.h"
#include "PictureFolder.h"
#include "WindowPicture.h"

namespace {

class StatsPictureTest : public StatsPaneTest {
protected:
    void SetUp() override
    {
        StatsPaneTest::SetUp();
        fake.Core().SetClock([this] { return now; });
        ASSERT_EQ(fake.Core().StartDriver(), DRV_S_OK);
        // Every row of the device pane, the master CPU's too.
        Doc().m_pCurDevice->SetFlag(DeviceSlot::H_Series, TRUE);
    }

    void ServerSeconds(int nSeconds)
    {
        for (int i = 0; i < nSeconds; ++i) {
            now += 1.0 / 86400;
            fake.Core().Tick();
        }
    }

    void Picture(HostedPane& pane, const std::string& name)
    {
        timers.Fire(pane.Window(), pane.TimerId());
        SaveWindowPicture(pane.Dialog(), base + name);
    }

    double now = 45000.5;
    std::string base;
};

} // namespace

TEST_F(StatsPictureTest, Pictures)
{
    base = PictureFolder();
    ASSERT_FALSE(base.empty());
    ServerSeconds(5);

    Picture(*Host(Pane::Channel), "stats_channel.bmp");
    Picture(*Host(Pane::Device), "stats_device.bmp");
    Picture(*Host(Pane::DataBlock), "stats_datablock.bmp");
    {
        auto system = Host(Pane::SystemStats);
        Picture(*system, "stats_system_info.bmp");
        auto& stats = static_cast<CSystemStatsDlg&>(system->Dialog());
        stats.m_tab.SetCurSel(1);
        NMHDR change = { stats.m_tab.m_hWnd, 2804, static_cast<UINT>(TCN_SELCHANGE) };
        stats.SendMessage(WM_NOTIFY, 2804, reinterpret_cast<LPARAM>(&change));
        Picture(*system, "stats_system_debug.bmp");
    }
    SaveWindowPicture(Host(Pane::System)->Dialog(), base + "system.bmp");

    // A device that never answers: the data block's error fields fill.
    ASSERT_EQ(fake.Core().SetProperty(device, "Description", PropValue::MakeText("offline")), DRV_S_OK);
    ServerSeconds(3);
    Picture(*Host(Pane::DataBlock), "stats_datablock_offline.bmp");
}
