// CUserInterfaceDoc: the one document. It holds the connection to the
// driver server and the current property objects, which follow the tree
// selection and reach the server through the document.
#pragma once
#include "DriverServer.h"

class CChannelObj;
class CDeviceObj;
class CDataBlockObj;

class CUserInterfaceDoc
{
public:
    // The selected object and its parents.
    CChannelObj* m_pCurChannel = nullptr;
    CDeviceObj* m_pCurDevice = nullptr;
    CDataBlockObj* m_pCurDataBlock = nullptr;
    // The server interface; null while not connected.
    IDriverServer* m_pDriver = nullptr;
};
