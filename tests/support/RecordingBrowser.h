// A tree maintainer that keeps no tree: it answers TRUE to everything and
// records the renames it is given, also on the standing Timeline as
// "rename: <kind> <name> <id>".
//
//   RecordingBrowser browser;
//   g_pDriverBrowser = &browser;
//   ... browser.renames == { { "channel", "Line3", 7 } }
#pragma once
#include <ostream>
#include <string>
#include <vector>
#include "BaseDriverBrowser.h"
#include "Timeline.h"

class RecordingBrowser : public CBaseDriverBrowser
{
public:
    struct Rename
    {
        std::string kind;  // "channel", "device" or "block"
        std::string name;
        long id;
        bool operator==(const Rename& other) const
        {
            return kind == other.kind && name == other.name && id == other.id;
        }
    };
    std::vector<Rename> renames;

    BOOL AddRoot() override { return TRUE; }
    BOOL AddChannel(CString strName, long nChannelId) override { return TRUE; }
    BOOL DeleteSelected(long nId) override { return TRUE; }
    BOOL AddDevice(long nChannelId, CString strName, long nDeviceId) override { return TRUE; }
    BOOL AddDataBlock(long nDeviceId, CString strName, long nDataBlockId) override { return TRUE; }
    BOOL SetTreeStyle(DWORD dwStyleBit, BOOL bOn) override { return TRUE; }
    BOOL ClearTree() override { return TRUE; }
    BOOL RenameChannel(CString strNewName, long nId) override { return Record("channel", strNewName, nId); }
    BOOL RenameDevice(CString strNewName, long nId) override { return Record("device", strNewName, nId); }
    BOOL RenameDataBlock(CString strNewName, long nId) override { return Record("block", strNewName, nId); }

private:
    BOOL Record(const char* kind, const CString& name, long id)
    {
        renames.push_back({ kind, name.GetString(), id });
        Timeline::Note("rename", renames.back().kind + " " + renames.back().name + " " + std::to_string(id));
        return TRUE;
    }
};

inline std::ostream& operator<<(std::ostream& os, const RecordingBrowser::Rename& rename)
{
    return os << rename.kind << " \"" << rename.name << "\" " << rename.id;
}
