/*
 * Builds the setting for monitor dialog tests: a fake driver server with a hand-moved clock, plus
 * helpers that drive the dialog and read its tree back. SetUp creates and starts the server side
 * and loads the current objects; RunMonitor then opens the dialog and hands it to the test body.
 * Inside the body, DriverTick advances the server and Tick refreshes the dialog, and neither calls
 * the other. Row handles are only good within that one run.
 */
#include "MonitorFixture.h"
#include "model/ChannelObj.h"
#include "model/DeviceObj.h"

void MonitorTest::Click(CWnd& dialog, int nID)
{
    // SendMessage returns only after the handler has run, including any modal dialog it opens. The
    // control must exist, because its window handle goes into the message.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.GetDlgItem(nID)->m_hWnd));
}

void MonitorTest::SetUp()
{
    DocumentFixture::SetUp();
    CDriverServerCore& core = fake.Core();
    // The lambda captures the fixture rather than a copied time, so the core reads whatever now
    // holds at that moment.
    core.SetClock([this] { return now; });
    channel = fake.AddChannel();
    device = fake.AddDevice(channel);
    Set(device, "Name", "PLC1");
    block1 = AddBlock({ { "Name", "Block1" }, { "StartAddress", "10.0" }, { "Length", "100" } });
    block2 = AddBlock({ { "Name", "Block2" }, { "MemArea", "1" }, { "StartAddress", "20" }, { "Length", "8" } });
    block3 = AddBlock({ { "Name", "Block3" }, { "StartAddress", "3.0" }, { "Length", "10" }, { "EnabledNum", "0" } });
    EXPECT_EQ(core.StartDriver(), DRV_S_OK);
    DriverTick();
    Doc().m_nRefreshRate = 1000;
    LoadCurrentObjects();
    // Clearing comes last so that CallsOf leaves out the calls made by the setup itself.
    fake.ClearCalls();
}

long MonitorTest::AddBlock(const std::map<std::string, std::string>& values)
{
    const long id = fake.AddDataBlock(device);
    // The map yields its entries sorted by name, so Length is set before StartAddress whatever
    // order the caller wrote.
    for (const auto& value : values)
        Set(id, value.first, value.second);
    return id;
}

void MonitorTest::Set(long id, const std::string& name, const std::string& text)
{
    EXPECT_EQ(fake.Core().SetProperty(id, name, PropValue::MakeText(text)), DRV_S_OK) << name << "=" << text;
}

void MonitorTest::LoadCurrentObjects()
{
    Doc().m_pCurChannel->SetId(channel);
    Doc().m_pCurChannel->Load();
    Doc().m_pCurDevice->SetId(device);
    Doc().m_pCurDevice->Load();
}

void MonitorTest::DriverTick()
{
    // Time counts in days, so 1/86400 is one second. It moves before the core ticks, so that the
    // cycle already sees the new time.
    now += 1.0 / 86400.0;
    fake.Core().Tick();
}

INT_PTR MonitorTest::RunMonitor(const std::function<void(CMonitorDlg&)>& body)
{
    // The callback is registered first because DoModal blocks until the dialog ends. Holding body
    // by reference works since the callback runs within this call.
    dialogs.OnOpen(CMonitorDlg::IDD, IDCANCEL, [&body](CDialog& dialog) { body(static_cast<CMonitorDlg&>(dialog)); });
    CMonitorDlg monitor;
    monitor.m_pDoc = &Doc();
    return monitor.DoModal();
}

void MonitorTest::Tick(CMonitorDlg& monitor)
{
    timers.Fire(monitor.m_hWnd, CMonitorDlg::REFRESH_TIMER);
}

HTREEITEM MonitorTest::AddWatch(CMonitorDlg& monitor, const std::string& address, bool checked)
{
    ResolvedAddress resolved;
    fake.Core().ResolveAddress("PLC1:" + address, resolved);
    HTREEITEM row = monitor.AddVariable(address.c_str(), resolved.dataBlockId,
                                        static_cast<DWORD>(resolved.addressWord),
                                        static_cast<DWORD>(resolved.typeWord));
    EXPECT_NE(row, nullptr) << address;
    if (row && checked)
        Check(monitor, row, true);
    return row;
}

void MonitorTest::Check(CMonitorDlg& monitor, HTREEITEM row, bool checked)
{
    // The mask limits the change to the check image bits, leaving the row's other state alone.
    monitor.m_tree.SetItemStateMask(row, checked ? CMonitorDlg::STATE_CHECKED : 0x1000,
                                    CMonitorDlg::STATE_IMAGE_MASK);
}

void MonitorTest::Press(CMonitorDlg& monitor, UINT down, UINT up, CPoint point)
{
    const LPARAM at = MAKELPARAM(point.x, point.y);
    monitor.m_tree.SendMessage(down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, at);
    monitor.m_tree.SendMessage(up, 0, at);
}

void MonitorTest::ClickCheckBox(CMonitorDlg& monitor, HTREEITEM row)
{
    CRect rect;
    ASSERT_TRUE(monitor.m_tree.GetItemRect(row, &rect, FALSE));
    // Walks the row's middle line pixel by pixel until the hit test reports the state icon, so no
    // check box position is assumed.
    for (int x = rect.left; x < rect.right; ++x) {
        UINT flags = 0;
        if (monitor.m_tree.HitTest(CPoint(x, rect.CenterPoint().y), &flags) == row && (flags & TVHT_ONITEMSTATEICON)) {
            Press(monitor, WM_LBUTTONDOWN, WM_LBUTTONUP, CPoint(x, rect.CenterPoint().y));
            return;
        }
    }
    ADD_FAILURE() << "the row has no check box";
}

namespace {

void CollectRows(const CMonitorDlg& monitor, HTREEITEM parent, int level, std::vector<std::string>& rows)
{
    for (HTREEITEM row = parent ? monitor.m_tree.GetChildItem(parent) : monitor.m_tree.GetRootItem(); row;
         row = monitor.m_tree.GetNextSiblingItem(row)) {
        LPCSTR name = monitor.m_tree.GetItemText(row, 0);
        LPCSTR value = monitor.m_tree.GetItemText(row, 1);
        std::string line = std::string(2 * level, ' ') + (name ? name : "");
        if (value && *value)
            line += std::string(" | ") + value;
        rows.push_back(line);
        CollectRows(monitor, row, level + 1, rows);
    }
}

}

std::vector<std::string> MonitorTest::Rows(const CMonitorDlg& monitor)
{
    std::vector<std::string> rows;
    CollectRows(monitor, nullptr, 0, rows);
    return rows;
}

HTREEITEM MonitorTest::Row(const CMonitorDlg& monitor, const std::string& name)
{
    // A whole sibling chain is searched before any children, so a top-level row wins over a nested
    // one of the same name. Null handles, from an empty tree or a childless row, simply skip the
    // inner loop.
    std::vector<HTREEITEM> pending = { monitor.m_tree.GetRootItem() };
    while (!pending.empty()) {
        HTREEITEM row = pending.back();
        pending.pop_back();
        for (; row; row = monitor.m_tree.GetNextSiblingItem(row)) {
            if (Name(monitor, row) == name)
                return row;
            pending.push_back(monitor.m_tree.GetChildItem(row));
        }
    }
    ADD_FAILURE() << "no row " << name;
    return nullptr;
}

std::string MonitorTest::Name(const CMonitorDlg& monitor, HTREEITEM row)
{
    LPCSTR text = monitor.m_tree.GetItemText(row, 0);
    return text ? text : "";
}

std::string MonitorTest::Value(const CMonitorDlg& monitor, HTREEITEM row)
{
    LPCSTR text = monitor.m_tree.GetItemText(row, 1);
    return text ? text : "";
}

COLORREF MonitorTest::Background(const CMonitorDlg& monitor, HTREEITEM row)
{
    return monitor.m_tree.GetItemBkColor(row, 0);
}

std::vector<FakeCall> MonitorTest::CallsOf(DriverMethod method) const
{
    std::vector<FakeCall> calls;
    for (const FakeCall& call : fake.Calls()) {
        if (call.method == method)
            calls.push_back(call);
    }
    return calls;
}
