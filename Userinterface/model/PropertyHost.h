// IPropertyHost: what a property object needs of the program around it:
// the server it reaches, the parents of a new device or data block, and the
// configuration tree that shows a name the server accepted. The document is
// the host of its current objects; an object without a host (a template)
// reaches no server.
#pragma once
#include "Afx.h"
#include "DriverServer.h"

class IPropertyHost
{
public:
    // The server, or null while the objects may not reach it: not
    // connected, lost, reconnecting, or no tree maintainer to take a new name.
    virtual IDriverServer* PropertyServer() const = 0;
    // The current channel and device, under which a device or a data block
    // is added.
    virtual long CurrentChannelId() const = 0;
    virtual long CurrentDeviceId() const = 0;
    // Gives the object's tree item the new name.
    virtual void RenameChannelItem(const CString& strName, long nId) = 0;
    virtual void RenameDeviceItem(const CString& strName, long nId) = 0;
    virtual void RenameDataBlockItem(const CString& strName, long nId) = 0;

protected:
    ~IPropertyHost() = default;
};
