// A tree maintainer that records the renames it is given, also on the
// standing Timeline as "rename: <kind> <name> <id>". On its own it keeps no
// tree and answers TRUE; given the real maintainer, it passes every call on
// to it and answers what that one answers.
//
//   RecordingBrowser browser;                  // or RecordingBrowser browser(g_pDriverBrowser);
//   g_pDriverBrowser = &browser;
//   ... browser.renames == { { "channel", "Line3", 7 } }
#pragma once
#include <ostream>
#include <string>
#include <vector>
#include "core/BaseDriverBrowser.h"
#include "Timeline.h"

// Sits in front of another maintainer, or stands alone when m_pNext is null. Only the three rename
// calls are recorded; the others are just forwarded. Standing alone, the void calls do nothing and
// the queries return empty values.
class RecordingBrowser : public CBaseDriverBrowser
{
public:
    struct Rename
    {
        std::string kind;  // "channel", "device" or "block"
        std::string name;
        long id;
        // Lets a test compare the whole renames vector with a list of expected entries, order
        // included.
        bool operator==(const Rename& other) const
        {
            return kind == other.kind && name == other.name && id == other.id;
        }
    };
    std::vector<Rename> renames;

    // The next maintainer is borrowed: this class never deletes it, so it must live as long as
    // calls come in here.
    explicit RecordingBrowser(CBaseDriverBrowser* pNext = nullptr) : m_pNext(pNext) {}

    BOOL AddRoot(BOOL bChannels) override { return m_pNext ? m_pNext->AddRoot(bChannels) : TRUE; }
    BOOL AddChannel(CString strName, long nChannelId) override
    {
        return m_pNext ? m_pNext->AddChannel(strName, nChannelId) : TRUE;
    }
    BOOL DeleteSelected(long nId) override { return m_pNext ? m_pNext->DeleteSelected(nId) : TRUE; }
    BOOL AddDevice(long nChannelId, CString strName, long nDeviceId) override
    {
        return m_pNext ? m_pNext->AddDevice(nChannelId, strName, nDeviceId) : TRUE;
    }
    BOOL AddDataBlock(long nDeviceId, CString strName, long nDataBlockId) override
    {
        return m_pNext ? m_pNext->AddDataBlock(nDeviceId, strName, nDataBlockId) : TRUE;
    }
    BOOL SetTreeStyle(DWORD dwStyleBit, BOOL bOn) override
    {
        return m_pNext ? m_pNext->SetTreeStyle(dwStyleBit, bOn) : TRUE;
    }
    BOOL ClearTree() override { return m_pNext ? m_pNext->ClearTree() : TRUE; }
    // The three renames record before they forward. The entry is therefore there even if the next
    // maintainer answers FALSE, and it stands on the Timeline ahead of anything noted during the
    // forwarded call.
    BOOL RenameChannel(CString strNewName, long nId) override
    {
        Record("channel", strNewName, nId);
        return m_pNext ? m_pNext->RenameChannel(strNewName, nId) : TRUE;
    }
    BOOL RenameDevice(CString strNewName, long nId) override
    {
        Record("device", strNewName, nId);
        return m_pNext ? m_pNext->RenameDevice(strNewName, nId) : TRUE;
    }
    BOOL RenameDataBlock(CString strNewName, long nId) override
    {
        Record("block", strNewName, nId);
        return m_pNext ? m_pNext->RenameDataBlock(strNewName, nId) : TRUE;
    }

    void UpdateItem(TreeKind kind, HTREEITEM hItem, LPCSTR pszName, TreeEnabled enabled) override
    {
        if (m_pNext)
            m_pNext->UpdateItem(kind, hItem, pszName, enabled);
    }

    BOOL Expand(HTREEITEM hItem) override { return m_pNext ? m_pNext->Expand(hItem) : TRUE; }
    // Standing alone there is no tree, so no item counts as expanded and the set is empty.
    TreeIdSet ExpandedIds() const override { return m_pNext ? m_pNext->ExpandedIds() : TreeIdSet(); }
    void BeginFill() override
    {
        if (m_pNext)
            m_pNext->BeginFill();
    }
    void EndFill() override
    {
        if (m_pNext)
            m_pNext->EndFill();
    }
    void SelectRoot(BOOL bShowChannels) override
    {
        if (m_pNext)
            m_pNext->SelectRoot(bShowChannels);
    }
    void SelectCurrent() override
    {
        if (m_pNext)
            m_pNext->SelectCurrent();
    }
    CString ItemText(HTREEITEM hItem) const override { return m_pNext ? m_pNext->ItemText(hItem) : CString(); }
    // Unlike the calls that change the tree, the two focus calls answer FALSE when there is no
    // next maintainer, as there is no tree that could hold the focus. The && also turns any
    // nonzero answer into TRUE.
    BOOL FocusTree() override { return m_pNext && m_pNext->FocusTree(); }
    BOOL TreeHasFocus() const override { return m_pNext && m_pNext->TreeHasFocus(); }
    void RefreshOpenLevels() override
    {
        if (m_pNext)
            m_pNext->RefreshOpenLevels();
    }
    // FALSE when standing alone, so the caller is not told that a refresh has been put off.
    BOOL DeferRefreshDuringFill() override { return m_pNext && m_pNext->DeferRefreshDuringFill(); }

    CBaseDriverBrowser* Next() const { return m_pNext; }

private:
    // The one place where renames are stored, so the vector and the Timeline stay in the same
    // order. Record("channel", "Line3", 7) appends { "channel", "Line3", 7 } and notes "channel
    // Line3 7" under "rename".
    void Record(const char* kind, const CString& name, long id)
    {
        renames.push_back({ kind, name.GetString(), id });
        Timeline::Note("rename", renames.back().kind + " " + renames.back().name + " " + std::to_string(id));
    }

    CBaseDriverBrowser* m_pNext;
};

// GoogleTest prints values through this operator, so a failed comparison shows entries such as
// channel "Line3" 7 instead of raw bytes. It is inline because several source files may include
// this header.
inline std::ostream& operator<<(std::ostream& os, const RecordingBrowser::Rename& rename)
{
    return os << rename.kind << " \"" << rename.name << "\" " << rename.id;
}
