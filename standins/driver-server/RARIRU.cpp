// RARIRU.EXE, the stand-in driver server: a local COM server on one
// single-threaded apartment around the server core.
//   /RegServer, /UnregServer   enter or remove the class and type library
//   /Embedding, -Embedding     started by COM: window hidden, the process
//                              ends when the last client has gone
//   no switch                  started by hand: window shown, ends with it
#include <windows.h>
#include <oleauto.h>
#include <cctype>
#include <string>
#include "DriverServer.h"
#include "DriverServerCore.h"
#include "DriverServerObject.h"
#include "ServerClassFactory.h"
#include "ServerRegistration.h"
#include "ServerWindow.h"
#include "TemplateRegistry.h"

namespace {

// A switch "/name" or "-name" (any case) standing alone on the command line.
bool HasSwitch(const char* commandLine, const char* name)
{
    std::string line = commandLine;
    std::string wanted = name;
    for (std::string* s : { &line, &wanted })
        for (char& c : *s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (size_t at = line.find(wanted); at != std::string::npos; at = line.find(wanted, at + 1)) {
        if (at == 0 || (line[at - 1] != '/' && line[at - 1] != '-'))
            continue;
        size_t end = at + wanted.size();
        bool startOk = at == 1 || line[at - 2] == ' ';
        bool endOk = end == line.size() || line[end] == ' ';
        if (startOk && endOk)
            return true;
    }
    return false;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    char exePath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exePath, MAX_PATH);

    if (HasSwitch(commandLine, "RegServer") || HasSwitch(commandLine, "UnregServer")) {
        if (FAILED(CoInitialize(nullptr)))
            return 1;
        HRESULT hr = HasSwitch(commandLine, "RegServer") ? RegisterServer(exePath) : UnregisterServer();
        CoUninitialize();
        return SUCCEEDED(hr) ? 0 : 1;
    }
    const bool embedded = HasSwitch(commandLine, "Embedding");

    if (FAILED(CoInitialize(nullptr)))
        return 1;
    CDriverServerCore core;
    core.SetProgramPath(exePath);
    core.PutServerWindowVisible(!embedded);
    core.SetTemplateLookup(ReadTemplateValue);

    wchar_t widePath[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, exePath, -1, widePath, MAX_PATH);
    ITypeLib* typeLib = nullptr;
    LoadTypeLibEx(widePath, REGKIND_NONE, &typeLib);
    auto* server = new CDriverServerObject(core, typeLib);
    if (typeLib)
        typeLib->Release();

    CServerWindow window(core, *server);
    core.SetListener([&window] { window.PostChanged(); });
    if (!window.Create(instance, !embedded)) {
        server->Release();
        CoUninitialize();
        return 1;
    }

    CServerClassFactory factory(*server);
    DWORD registration = 0;
    if (embedded) {
        // Revoked at once, so that a client coming meanwhile starts a new
        // server instead of reaching this one on its way out.
        factory.SetOnUnused([&registration] {
            CoRevokeClassObject(registration);
            registration = 0;
            PostQuitMessage(0);
        });
        server->SetOnLastClientGone([&factory] { factory.CheckUnused(); });
    }
    HRESULT hr = CoRegisterClassObject(CLSID_DriverServer, &factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE,
                                       &registration);
    if (FAILED(hr)) {
        DestroyWindow(window.Handle());
        server->Release();
        CoUninitialize();
        return 1;
    }

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }

    if (registration)
        CoRevokeClassObject(registration);
    core.SetListener(nullptr);
    server->SetOnLastClientGone(nullptr);
    if (IsWindow(window.Handle()))
        DestroyWindow(window.Handle());
    server->Release();
    CoUninitialize();
    return 0;
}
