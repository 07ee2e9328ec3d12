// The document's readers of the templates, the default values of new
// objects, from the registry of the server machine. The channel reader also
// finds out whether the user may change the driver's setup at all.
//
// This version opens the keys only; the values stay as the templates hold them.
#include "UserInterfaceDoc.h"

void CUserInterfaceDoc::ReadChannelDefaults()
{
    if (!OpenServerKey("ChannelDefaults")) {
        AfxMessageBox("The current user permissions do not allow to make changes in the Ostrel Setup!\n"
                      "Start the Ostrel elevated (Run as Administrator) if you want to make changes in the setup.",
                      MB_OK);
        m_bSetupLocked = TRUE;
    }
    CloseServerKey();
}

void CUserInterfaceDoc::ReadDeviceDefaults()
{
    OpenServerKey("DeviceDefaults");
    CloseServerKey();
}

void CUserInterfaceDoc::ReadDataBlockDefaults()
{
    OpenServerKey("DataBlockDefaults");
    CloseServerKey();
}
