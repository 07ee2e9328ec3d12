// The document fixture with what the device and data-block pane tests add:
// the driver's error texts in the boxes, objects made in the fake server
// with chosen values, a configuration tree to rename and image, and the
// user's actions on a pane's controls as their notifications reach the pane.
//
//   long channel = Channel(WAY_TCPIP, { { "ConnTypeTCPNum", "3" } });
//   Type(pane, IDC_DEV_NAME, "Press3");        // text, then the field left
//   EXPECT_EQ(Sets(), (Writes{ { "Name", VT_BSTR, "Press3" } }));
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "model/ChannelObj.h"
#include "device/CommWay.h"
#include "device/DataBlockCfgDlg.h"
#include "model/DataBlockObj.h"
#include "device/DeviceCfgDlg.h"
#include "model/DeviceObj.h"
#include "DocumentFixture.h"
#include "core/EventLog.h"
#include "device/DataBlockPaneFill.h"
#include "device/DevicePaneFill.h"
#include "PaneHost.h"

typedef std::vector<std::pair<std::string, std::string>> Props;

// One SetProperty as the pane made it: the name, the value's type and text.
struct Write {
    std::string name;
    VARTYPE vt;
    std::string value;
    bool operator==(const Write& other) const
    {
        return name == other.name && vt == other.vt && value == other.value;
    }
};
typedef std::vector<Write> Writes;
void PrintTo(const Write& write, std::ostream* os);
void PrintTo(const CRect& rc, std::ostream* os);

// The panes are hosted on their own: the view makes none unless a test
// that works through the view's panes asks for them.
class PaneFixture : public DocumentFixture {
protected:
    explicit PaneFixture(Start start = Start::FrameOnly) : DocumentFixture(start) {}

    void SetUp() override;
    void TearDown() override;

    // Objects in the server with its defaults and then these values.
    long Channel(int nWay, const Props& props = {});
    long Device(long nChannel, const Props& props = {});
    long Block(long nDevice, const Props& props = {});
    void SetValue(long nId, const std::string& name, const std::string& value);
    std::string Value(long nId, const std::string& name);

    // The property writes since the last ClearCalls, and how many property
    // reads (reloads) there were.
    Writes Sets() const;
    // The reads of object nId after the first write.
    int ReadsAfterWrite(long nId) const;
    // The objects whose properties were read since the last ClearCalls, a
    // read each, in their order.
    std::vector<long> ObjectsRead() const;
    // The driver's text of a code, as the error boxes show it.
    std::string DriverText(HRESULT hr);

    // A tree with one item, registered as the configuration tree.
    HTREEITEM TreeItem(const char* pszText);
    std::string TreeText(HTREEITEM hItem) const;
    std::pair<int, int> TreeImages(HTREEITEM hItem) const;

private:
    std::unique_ptr<CEventLog> m_pLog;
    CWnd m_treeHost;
    CTreeCtrl m_tree;
};

// A pane hosted as the view hosts it, on which the test selects objects.
template <class TPane>
class HostedPaneFixture : public PaneFixture {
protected:
    void TearDown() override
    {
        m_host.reset();
        PaneFixture::TearDown();
    }

    TPane& Pane() { return m_host->Pane(); }
    // The objects selected as the tree selects them, the focus leaving the
    // pane first; the pane is made at the first selection.
    void Select(long nChannel, long nDevice, long nBlock = 0)
    {
        m_nChannel = nChannel;
        m_nDevice = nDevice;
        m_nBlock = nBlock;
        ::SetFocus(nullptr);
        Doc().m_pCurChannel->SetId(nChannel);
        Doc().m_pCurDevice->SetId(nDevice);
        if (nBlock)
            Doc().m_pCurDataBlock->SetId(nBlock);
        if (!m_host)
            m_host.reset(new PaneHost<TPane>(&Doc()));
    }

    std::unique_ptr<PaneHost<TPane>> m_host;
    long m_nChannel = 0;
    long m_nDevice = 0;
    long m_nBlock = 0;
};

// The device pane filled as the view fills it; the calls and the timeline
// start afresh after the fill.
class DevicePane : public HostedPaneFixture<CDeviceCfgDlg> {
protected:
    CDeviceCfgDlg& Show(long nChannel, long nDevice)
    {
        Select(nChannel, nDevice);
        FillDevicePane(Pane(), *Doc().m_pCurDevice);
        fake.ClearCalls();
        timeline.Clear();
        return Pane();
    }
    CDeviceCfgDlg& Show(int nWay, const Props& channel = {}, const Props& device = {})
    {
        long nChannel = Channel(nWay, channel);
        return Show(nChannel, Device(nChannel, device));
    }
};

// The data-block pane filled as the view fills it, likewise.
class BlockPane : public HostedPaneFixture<CDataBlockCfgDlg> {
protected:
    // The block on a device on a channel of the way.
    void SelectNew(int nWay, const Props& channel = {}, const Props& device = {}, const Props& block = {})
    {
        long nChannel = Channel(nWay, channel);
        long nDevice = Device(nChannel, device);
        Select(nChannel, nDevice, Block(nDevice, block));
    }
    void Fill() { FillDataBlockPane(Pane(), *Doc().m_pCurDataBlock); }
    CDataBlockCfgDlg& Show(long nChannel, long nDevice, long nBlock)
    {
        Select(nChannel, nDevice, nBlock);
        Fill();
        fake.ClearCalls();
        timeline.Clear();
        return Pane();
    }
    CDataBlockCfgDlg& Show(int nWay, const Props& channel = {}, const Props& device = {}, const Props& block = {})
    {
        SelectNew(nWay, channel, device, block);
        Fill();
        fake.ClearCalls();
        timeline.Clear();
        return Pane();
    }
};

// What the user does to a pane's control, as the control tells the pane.
void Type(CWnd& pane, UINT nCtrl, const char* pszText);       // an edit or address: text, then left
void Leave(CWnd& pane, UINT nCtrl);                           // left as it is
void Click(CWnd& pane, UINT nCtrl, int nCheck);               // a check box set to nCheck
void Press(CWnd& pane, UINT nCtrl);                           // a push button
void Choose(CWnd& pane, UINT nCtrl, int nIndex);              // a list's row
std::string Text(CWnd& pane, UINT nCtrl);                     // an edit's, label's or address's text
std::string Selected(CWnd& pane, UINT nCtrl);                 // the text of a list's selected row
std::vector<std::string> Rows(CWnd& pane, UINT nCtrl);
bool Shown(CWnd& pane, UINT nCtrl);
bool Enabled(CWnd& pane, UINT nCtrl);
bool Checked(CWnd& pane, UINT nCtrl);
// A control's rectangle in the pane's client pixels.
CRect Place(CWnd& pane, UINT nCtrl);

// The ways a user closes a dialog without its OK, whatever has the focus:
// a click on its Cancel button, Esc, the close box, Alt+F4.
enum class CloseWay { CANCEL_BUTTON, ESCAPE, CLOSE_BOX, ALT_F4 };
const CloseWay kCloseWays[] = { CloseWay::CANCEL_BUTTON, CloseWay::ESCAPE, CloseWay::CLOSE_BOX, CloseWay::ALT_F4 };
const char* CloseWayName(CloseWay way);
// A click on the dialog's button, which takes the focus as the mouse presses it.
void ClickButton(CWnd& dialog, UINT nButton);
// Closes the dialog that way, as the user's input reaches it.
void CloseDialog(CWnd& dialog, CloseWay way);
// The user types the text over the field's own with the focus in it, then
// closes the dialog that way without leaving the field first.
void TypeThenClose(CDialog& dialog, HWND hField, const char* pszText, CloseWay way);
