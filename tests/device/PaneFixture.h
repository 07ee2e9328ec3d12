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
#include "CommWay.h"
#include "DocumentFixture.h"
#include "EventLog.h"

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

class PaneFixture : public DocumentFixture {
protected:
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
