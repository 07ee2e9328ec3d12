// The server's plain window: the configuration as an indented list and the
// latest log records below it. It follows the core: shown or hidden as
// PutServerWindowVisible says, refreshed after every change, and it sends
// new log records to the subscribed sink. Its timer is the driver's clock.
#pragma once
#include <windows.h>

class CDriverServerCore;
class CDriverServerObject;

class CServerWindow {
public:
    CServerWindow(CDriverServerCore& core, CDriverServerObject& server);

    // `quitOnClose`: closing ends the server (started by hand) instead of
    // hiding the window (started by COM).
    bool Create(HINSTANCE instance, bool quitOnClose);
    HWND Handle() const { return m_hWnd; }
    // Asks for a refresh from the message loop; called on every core change.
    void PostChanged();

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    void OnSize(int width, int height);
    void OnChanged();
    void OnCommand(int id);
    void FillConfiguration();
    void AddObjectLines(long id, int depth);
    void FillLog();

    CDriverServerCore& m_core;
    CDriverServerObject& m_server;
    HWND m_hWnd = nullptr;
    HWND m_configList = nullptr;
    HWND m_logList = nullptr;
    bool m_quitOnClose = false;
    bool m_changePosted = false;
};
