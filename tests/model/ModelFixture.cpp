#include "ModelFixture.h"
#include "DrvError.h"
#include <ostream>

std::ostream& operator<<(std::ostream& os, const RecordingBrowser::Rename& rename)
{
    return os << rename.kind << " \"" << rename.name << "\" " << rename.id;
}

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

long ModelTest::AddServerChannel()
{
    std::vector<DrvResult> codes;
    long id = 0;
    EXPECT_EQ(fake.Core().AddChannel({}, {}, codes, id), DRV_S_OK);
    return id;
}

long ModelTest::AddServerDevice(long nChannelId)
{
    std::vector<DrvResult> codes;
    long id = 0;
    EXPECT_EQ(fake.Core().AddDevice(nChannelId, {}, {}, codes, id), DRV_S_OK);
    return id;
}

long ModelTest::AddServerDataBlock(long nDeviceId)
{
    std::vector<DrvResult> codes;
    long id = 0;
    EXPECT_EQ(fake.Core().AddDataBlock(nDeviceId, {}, {}, codes, id), DRV_S_OK);
    return id;
}

const FakeCall& ModelTest::LastCall(DriverMethod method)
{
    static const FakeCall none = {};
    const std::vector<FakeCall>& calls = fake.Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->method == method)
            return *it;
    }
    ADD_FAILURE() << "no call of " << DriverMethodName(method);
    return none;
}

std::vector<std::string> ModelTest::SentNames(DriverMethod method)
{
    return LastCall(method).names;
}

std::string DrvErrorBox(HRESULT code)
{
    return "Unknown Error " + std::to_string(static_cast<int>(code)) + " !";
}
