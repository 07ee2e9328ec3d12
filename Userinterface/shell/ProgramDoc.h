// CProgramDoc: the program's document, the one its template creates. It is
// CUserInterfaceDoc with the commands that open the dialogs of the floors
// above the document: add, copy, delete and modify, the templates and the
// setup sheet (UserInterfaceDocCommands.cpp). Their enabling stays with
// CUserInterfaceDoc.
#pragma once
#include "core/UserInterfaceDoc.h"

class CProgramDoc : public CUserInterfaceDoc
{
    DECLARE_DYNCREATE(CProgramDoc)

protected:
    DECLARE_MESSAGE_MAP()
};
