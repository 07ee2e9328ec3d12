// The channel pane of ChannelPaneTest with one way's page in front, its
// fields filled through the pane's setters as the view fills them, and the
// pieces the page tests share: what a field shows, the one property a step
// wrote, an address entered into an IP address control.
#pragma once
#include <string>
#include "ChannelFixture.h"
#include "FieldText.h"

class WayPageFixture : public ChannelPaneTest {
protected:
    explicit WayPageFixture(Share share = Share::PerTest) : ChannelPaneTest(Start::FrameOnly, share) {}

    // The pane shows the first page of the way, as for a channel of it, and
    // pushes the channel's values of the way into it.
    CChannelWayPage& ShowWay(int nWay);

    // "Key=value" of the one SetProperty call since the calls were last
    // cleared; "" when there was none.
    std::string Sent() const;

    // The user gives the IP address control an address (0: blank) and
    // leaves it for the control nNextID.
    void EnterAddress(CWnd& page, UINT nID, DWORD dwAddress, UINT nNextID);
    // The control nID or one of its fields has the focus.
    bool FocusIn(CWnd& page, UINT nID) const;
};
