// The document's readers of the templates, the default values of new
// objects, from the registry of the server machine. The channel reader also
// finds out whether the user may change the driver's setup at all: without
// full access to its key, Templates and Setup stay greyed for the run.
#include "core/UserInterfaceDoc.h"
#include "model/ChannelObj.h"
#include "model/DataBlockObj.h"
#include "model/DeviceObj.h"
#include "core/TemplateStore.h"

void CUserInterfaceDoc::ReadChannelDefaults()
{
    if (OpenServerKey(kChannelDefaultsKey)) {
        ReadChannelTemplate(*m_pRegistry, *m_pChannelTemplate);
    } else {
        AfxMessageBox("The current user permissions do not allow to make changes in the Ostrel Setup!\n"
                      "Start the Ostrel elevated (Run as Administrator) if you want to make changes in the setup.",
                      MB_OK);
        m_bSetupLocked = TRUE;
    }
    CloseServerKey();
}

void CUserInterfaceDoc::ReadDeviceDefaults()
{
    if (OpenServerKey(kDeviceDefaultsKey))
        ReadDeviceTemplate(*m_pRegistry, *m_pDeviceTemplate);
    CloseServerKey();
}

void CUserInterfaceDoc::ReadDataBlockDefaults()
{
    if (OpenServerKey(kDataBlockDefaultsKey))
        ReadDataBlockTemplate(*m_pRegistry, *m_pDataBlockTemplate);
    CloseServerKey();
}
