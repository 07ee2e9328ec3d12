/*
 * Stands in for the file dialog through the framework's seam from construction to destruction. A
 * request that reaches Show is recorded first, then the queued type changes run on it, then one
 * queued choice is taken and written back into the request. Type changes thus belong to the next
 * dialog whatever its choice, even a cancel. The hook runs in real windows that are not shown, so
 * it can find and change the controls by their ids.
 */
#include "FileDialogScript.h"
#include <dlgs.h>
#include <gtest/gtest.h>
#include <string.h>

namespace {

std::string Text(LPCSTR psz)
{
    return psz ? psz : "";
}

// The names of a filter's file types.
std::vector<std::string> FilterNames(LPCSTR pszFilter)
{
    std::vector<std::string> names;
    // Names and patterns alternate, each ended by a null, and an empty string ends the list:
    // "A\0*.a\0B\0*.b\0\0" gives A and B. The body steps over the name, the loop header over the
    // pattern.
    for (LPCSTR p = pszFilter; p && *p; p += strlen(p) + 1) {
        names.push_back(p);
        p += strlen(p) + 1;
        if (!*p)
            break;
    }
    return names;
}

// "Text (*.txt)\0*.txt\0" as "Text (*.txt)|*.txt".
std::string JoinedFilter(LPCSTR pszFilter)
{
    std::string joined;
    for (LPCSTR p = pszFilter; p && *p; p += strlen(p) + 1) {
        if (!joined.empty())
            joined += '|';
        joined += p;
    }
    return joined;
}

}

FileDialogScript::FileDialogScript() : m_previous(AfxSeams().fileDialog)
{
    AfxSeams().fileDialog = [this](OPENFILENAMEA& request, BOOL bOpen) { return Show(request, bOpen); };
}

FileDialogScript::~FileDialogScript()
{
    AfxSeams().fileDialog = m_previous;
    EXPECT_TRUE(m_choices.empty()) << m_choices.size() << " queued file dialog choice(s) not used";
    EXPECT_TRUE(m_typeChanges.empty()) << m_typeChanges.size() << " queued type change(s) not used";
}

void FileDialogScript::Choose(const std::string& path, DWORD nFilterIndex)
{
    m_choices.push_back({ false, path, nFilterIndex });
}

void FileDialogScript::Cancel()
{
    m_choices.push_back({ true, std::string(), 0 });
}

void FileDialogScript::ChangeType(const std::string& typedName, DWORD nFilterIndex)
{
    m_typeChanges.push_back({ typedName, nFilterIndex });
}

std::string FileDialogScript::RunTypeChange(OPENFILENAMEA& request, const TypeChange& change)
{
    if (!(request.Flags & OFN_ENABLEHOOK) || !request.lpfnHook) {
        ADD_FAILURE() << "a type change for a file dialog without a hook";
        return std::string();
    }
    // The system's dialog: the type list and the name field, and the
    // hook's child dialog, made from an empty template with the request.
    HINSTANCE hInstance = ::GetModuleHandleA(nullptr);
    HWND hHost = ::CreateWindowExA(0, "STATIC", "file dialog", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                   hInstance, nullptr);
    HWND hTypes = ::CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 200, 100, hHost,
                                    reinterpret_cast<HMENU>(cmb1), hInstance, nullptr);
    HWND hName = ::CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 30, 200, 20, hHost,
                                   reinterpret_cast<HMENU>(edt1), hInstance, nullptr);
    for (const std::string& name : FilterNames(request.lpstrFilter))
        ::SendMessageA(hTypes, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // The three zero words after the template mean no menu, the default dialog class and no title;
    // a dialog template must start on a DWORD boundary.
    struct alignas(4) {
        DLGTEMPLATE dialog;
        WORD menu, windowClass, title;
    } childTemplate = { { WS_CHILD | DS_CONTROL, 0, 0, 0, 0, 0, 0 }, 0, 0, 0 };
    // The hook gets its WM_INITDIALOG inside this call, with the request as lParam, so it is set
    // up before the type changes.
    HWND hHook = ::CreateDialogIndirectParamA(hInstance, &childTemplate.dialog, hHost,
                                              reinterpret_cast<DLGPROC>(request.lpfnHook),
                                              reinterpret_cast<LPARAM>(&request));

    ::SetWindowTextA(hName, change.typedName.c_str());
    ::SendMessageA(hTypes, CB_SETCURSEL, change.nFilterIndex - 1, 0);
    // Set before the notification, since a hook reads the new type from the request that lpOFN
    // points to.
    request.nFilterIndex = change.nFilterIndex;
    OFNOTIFYA notify = {};
    notify.hdr.hwndFrom = hHost;
    notify.hdr.code = CDN_TYPECHANGE;
    notify.lpOFN = &request;
    ::SendMessageA(hHook, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));

    // SendMessage returns only after the hook has handled the change, so this is the name the hook
    // left. Destroying the host also destroys its children, the hook's dialog among them.
    char text[MAX_PATH] = {};
    ::GetWindowTextA(hName, text, sizeof(text));
    ::DestroyWindow(hHost);
    return text;
}

BOOL FileDialogScript::Show(OPENFILENAMEA& request, BOOL bOpen)
{
    // Recorded before the type changes, which overwrite nFilterIndex in the request.
    m_requests.push_back({ bOpen, Text(request.lpstrTitle), JoinedFilter(request.lpstrFilter),
                           request.nFilterIndex, Text(request.lpstrFile), Text(request.lpstrInitialDir),
                           Text(request.lpstrDefExt), request.Flags, {} });
    for (const TypeChange& change : m_typeChanges)
        m_requests.back().namesAfterTypeChange.push_back(RunTypeChange(request, change));
    m_typeChanges.clear();
    if (m_choices.empty()) {
        ADD_FAILURE() << "unexpected file dialog \"" << m_requests.back().title << "\"";
        return FALSE;
    }
    Choice choice = m_choices.front();
    m_choices.pop_front();
    if (choice.bCancel)
        return FALSE;
    // The terminating null needs a place too: a buffer of 260 takes at most 259 characters. The
    // choice is already used up when this fails.
    if (!request.lpstrFile || choice.path.size() >= request.nMaxFile) {
        ADD_FAILURE() << "the chosen path does not fit the request's buffer";
        return FALSE;
    }
    strcpy(request.lpstrFile, choice.path.c_str());
    size_t slash = choice.path.find_last_of("\\/");
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = choice.path.rfind('.');
    request.nFileOffset = static_cast<WORD>(nameStart);
    // For "C:\a\b.txt" the name starts at 5 and the extension at 7. In "C:\a.b\c" the last dot
    // lies before the name, so the offset is 8, the terminating null.
    request.nFileExtension = static_cast<WORD>(dot == std::string::npos || dot < nameStart ? choice.path.size() : dot + 1);
    request.nFilterIndex = choice.nFilterIndex;
    return TRUE;
}
