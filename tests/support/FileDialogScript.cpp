#include "FileDialogScript.h"
#include <gtest/gtest.h>
#include <string.h>

namespace {

std::string Text(LPCSTR psz)
{
    return psz ? psz : "";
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
}

void FileDialogScript::Choose(const std::string& path, DWORD nFilterIndex)
{
    m_choices.push_back({ false, path, nFilterIndex });
}

void FileDialogScript::Cancel()
{
    m_choices.push_back({ true, std::string(), 0 });
}

BOOL FileDialogScript::Show(OPENFILENAMEA& request, BOOL bOpen)
{
    m_requests.push_back({ bOpen, Text(request.lpstrTitle), JoinedFilter(request.lpstrFilter),
                           request.nFilterIndex, Text(request.lpstrFile), Text(request.lpstrInitialDir),
                           Text(request.lpstrDefExt), request.Flags });
    if (m_choices.empty()) {
        ADD_FAILURE() << "unexpected file dialog \"" << m_requests.back().title << "\"";
        return FALSE;
    }
    Choice choice = m_choices.front();
    m_choices.pop_front();
    if (choice.bCancel)
        return FALSE;
    if (!request.lpstrFile || choice.path.size() >= request.nMaxFile) {
        ADD_FAILURE() << "the chosen path does not fit the request's buffer";
        return FALSE;
    }
    strcpy(request.lpstrFile, choice.path.c_str());
    size_t slash = choice.path.find_last_of("\\/");
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = choice.path.rfind('.');
    request.nFileOffset = static_cast<WORD>(nameStart);
    request.nFileExtension = static_cast<WORD>(dot == std::string::npos || dot < nameStart ? choice.path.size() : dot + 1);
    request.nFilterIndex = choice.nFilterIndex;
    return TRUE;
}
