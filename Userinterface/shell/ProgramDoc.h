// CProgramDoc: the program's document, the one its template creates. It is
// CUserInterfaceDoc with the commands that reach the floors above the
// document: add, copy, delete and modify on the objects of the tree, the
// templates and the setup sheet (ProgramDocCommands.cpp). Their enabling
// stays with CUserInterfaceDoc.
#pragma once
#include "core/UserInterfaceDoc.h"

class CProgramDoc : public CUserInterfaceDoc
{
    DECLARE_DYNCREATE(CProgramDoc)

protected:
    afx_msg void OnTemplates();
    afx_msg void OnSetup();
    afx_msg void OnAddChannel();
    afx_msg void OnAddDevice();
    afx_msg void OnAddDataBlock();
    afx_msg void OnCopyDevice();
    afx_msg void OnDelete();
    afx_msg void OnModify();
    DECLARE_MESSAGE_MAP()
};
