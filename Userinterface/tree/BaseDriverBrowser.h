// CBaseDriverBrowser: the tree maintainer. Every change of the configuration
// tree's items goes through the one maintainer, g_pDriverBrowser.
#pragma once
#include "Afx.h"

class CBaseDriverBrowser : public CObject
{
public:
    // Give the current channel's, device's or data block's item a new text.
    virtual BOOL RenameChannel(CString strNewName, long nId) = 0;
    virtual BOOL RenameDevice(CString strNewName, long nId) = 0;
    virtual BOOL RenameDataBlock(CString strNewName, long nId) = 0;
};

extern CBaseDriverBrowser* g_pDriverBrowser;
