#include "ModelFixture.h"
#include "server/DrvError.h"

ModelTest::ModelTest()
{
    // The document releases its server interface.
    doc.m_pDriver = fake.Server();
    doc.m_pDriver->AddRef();
    // The document brings the driver's error texts; these tests name each
    // code by its number.
    SetDrvErrorLog(nullptr);
    g_pDriverBrowser = &browser;
}

ModelTest::~ModelTest()
{
    g_pDriverBrowser = nullptr;
}

const FakeCall& ModelTest::LastCall(DriverMethod method)
{
    return fake.LastCall(method);
}

std::vector<std::string> ModelTest::SentNames(DriverMethod method)
{
    return LastCall(method).names;
}

std::string DrvErrorBox(HRESULT code)
{
    return "Unknown Error " + std::to_string(static_cast<int>(code)) + " !";
}
