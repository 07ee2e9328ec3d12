// A top-level window that parents the control under test: it records every
// WM_NOTIFY it receives and lets a test answer a notification or call back
// into the control from inside it.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct NotifyRecord {
    UINT code;              // the NM_ and TVN_ codes are unsigned
    UINT action;            // of tree-view notifications
    HTREEITEM item;         // the item the notification is about
    HTREEITEM oldItem;      // the old item of tree-view notifications
    int column;             // with a column in the item mask, else 0
    UINT state;
    std::string text;       // of display-info notifications that carry one
    bool nullText;          // a display-info notification with no text at all (a cancelled edit)
};

class TestParentWindow {
public:
    typedef std::function<LRESULT(NMHDR*)> Handler;

    TestParentWindow();
    ~TestParentWindow();
    TestParentWindow(const TestParentWindow&) = delete;
    TestParentWindow& operator=(const TestParentWindow&) = delete;

    HWND Window() const { return m_window; }

    // The handler runs for every notification with that code, after the
    // notification has been recorded; its answer goes back to the sender.
    void OnNotify(UINT code, Handler handler) { m_handlers[code] = handler; }
    void ClearHandlers() { m_handlers.clear(); }

    const std::vector<NotifyRecord>& Records() const { return m_records; }
    std::vector<UINT> Codes() const;
    std::vector<NotifyRecord> RecordsOf(UINT code) const;
    void ClearRecords() { m_records.clear(); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNotifyMessage(NMHDR* header);

    HWND m_window;
    std::map<UINT, Handler> m_handlers;
    std::vector<NotifyRecord> m_records;
};
