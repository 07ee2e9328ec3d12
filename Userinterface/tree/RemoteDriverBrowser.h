// CRemoteDriverBrowser: the tree maintainer of a document shown in place in
// another program's window, where there is no configuration tree: every
// operation succeeds and changes nothing.
#pragma once
#include "core/BaseDriverBrowser.h"

class CRemoteDriverBrowser : public CBaseDriverBrowser
{
    DECLARE_DYNAMIC(CRemoteDriverBrowser)
public:
    BOOL AddRoot(BOOL) override { return TRUE; }
    BOOL AddChannel(CString, long) override { return TRUE; }
    BOOL DeleteSelected(long) override { return TRUE; }
    BOOL AddDevice(long, CString, long) override { return TRUE; }
    BOOL AddDataBlock(long, CString, long) override { return TRUE; }
    BOOL SetTreeStyle(DWORD, BOOL) override { return TRUE; }
    BOOL ClearTree() override { return TRUE; }
    BOOL RenameChannel(CString, long) override { return TRUE; }
    BOOL RenameDevice(CString, long) override { return TRUE; }
    BOOL RenameDataBlock(CString, long) override { return TRUE; }
    BOOL Expand(HTREEITEM) override { return TRUE; }
    TreeIdSet ExpandedIds() const override { return TreeIdSet(); }
};
