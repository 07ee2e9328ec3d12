// Answers the file dialogs of a test in place of the user: each dialog
// takes the next queued choice (a path and file type, or a cancel) and its
// request is recorded. A dialog without a queued choice fails the test and
// is cancelled; no real dialog ever shows. Before its choice, a dialog may
// see the user type a name and pick another file type: the dialog's hook
// then runs in a stand-in of the system's dialog with the file type list
// (cmb1) and the file name field (edt1).
#pragma once
#include "AfxSeams.h"
#include <deque>
#include <string>
#include <vector>

class FileDialogScript {
public:
    struct Request {
        BOOL bOpen;
        std::string title;
        std::string filter;       // the filter pairs joined by '|'
        DWORD nFilterIndex;
        std::string initialFile;  // what lpstrFile held
        std::string initialDir;
        std::string defaultExt;
        DWORD flags;
        std::vector<std::string> namesAfterTypeChange;  // the name field after each ChangeType
    };

    FileDialogScript();
    // Puts the earlier seam back; fails for choices and type changes that no dialog took.
    ~FileDialogScript();
    FileDialogScript(const FileDialogScript&) = delete;
    FileDialogScript& operator=(const FileDialogScript&) = delete;

    // The next dialog chooses path with the file type nFilterIndex (1-based).
    void Choose(const std::string& path, DWORD nFilterIndex = 1);
    void Cancel();
    // The next dialog, before its choice: the user types typedName into the
    // name field, then picks the file type nFilterIndex (1-based).
    void ChangeType(const std::string& typedName, DWORD nFilterIndex);
    const std::vector<Request>& Requests() const { return m_requests; }

private:
    struct Choice {
        bool bCancel;
        std::string path;
        DWORD nFilterIndex;
    };
    struct TypeChange {
        std::string typedName;
        DWORD nFilterIndex;
    };
    BOOL Show(OPENFILENAMEA& request, BOOL bOpen);
    std::string RunTypeChange(OPENFILENAMEA& request, const TypeChange& change);

    decltype(AfxSeamSet::fileDialog) m_previous;
    std::deque<Choice> m_choices;
    std::vector<TypeChange> m_typeChanges;
    std::vector<Request> m_requests;
};
