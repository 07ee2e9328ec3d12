// CLocalDriverBrowser: the tree maintainer on the configuration tree of the
// main frame. Items carry their object's id; the document's current objects
// tell under which item a new one goes and which item an operation acts on.
//
// This version inserts, deletes, renames and clears items; its images are
// the plain enabled ones, and the refreshes set only the channels' images
// from their enable state.
#pragma once
#include "BaseDriverBrowser.h"

class CLocalDriverBrowser : public CBaseDriverBrowser
{
    DECLARE_DYNAMIC(CLocalDriverBrowser)
public:
    // The tree stays the caller's.
    explicit CLocalDriverBrowser(CTreeCtrl* pTree);

    BOOL AddRoot() override;
    BOOL AddChannel(CString strName, long nChannelId) override;
    BOOL DeleteSelected(long nId) override;
    BOOL AddDevice(long nChannelId, CString strName, long nDeviceId) override;
    BOOL AddDataBlock(long nDeviceId, CString strName, long nDataBlockId) override;
    BOOL SetTreeStyle(DWORD dwStyleBit, BOOL bOn) override;
    BOOL ClearTree() override;
    BOOL RenameChannel(CString strNewName, long nId) override;
    BOOL RenameDevice(CString strNewName, long nId) override;
    BOOL RenameDataBlock(CString strNewName, long nId) override;

    // The state images of the tree from the server; 0.
    int RefreshStateImages();
    // The images that show only whether an object is enabled; 0.
    int RefreshEnableImages();

    CTreeCtrl* m_pTree;
    HTREEITEM m_hRoot;

private:
    HTREEITEM InsertItem(HTREEITEM hParent, const CString& strName, long nId, int nImage);
    void RefreshChannelImages();
};
