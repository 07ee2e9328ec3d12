/*
 * Routes the object, template and setup commands to CProgramDoc's handlers; a command without an
 * entry here goes on to the map of CUserInterfaceDoc.
 */
#include "shell/ProgramDoc.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CProgramDoc, CUserInterfaceDoc)

BEGIN_MESSAGE_MAP(CProgramDoc, CUserInterfaceDoc)
    ON_COMMAND(ID_TEMPLATES, OnTemplates)
    ON_COMMAND(ID_SETUP, OnSetup)
    ON_COMMAND(ID_ADD_CHANNEL, OnAddChannel)
    ON_COMMAND(ID_ADD_DEVICE, OnAddDevice)
    ON_COMMAND(ID_ADD_DATABLOCK, OnAddDataBlock)
    ON_COMMAND(ID_COPY_DEVICE, OnCopyDevice)
    ON_COMMAND(ID_DELETE, OnDelete)
    ON_COMMAND(ID_MODIFY, OnModify)
END_MESSAGE_MAP()
