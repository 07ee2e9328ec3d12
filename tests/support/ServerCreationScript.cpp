/*
 * Takes over the framework's creation seam for the object's life and answers it from a queue of
 * scripted outcomes. FailNext and WithoutLogSourceNext each add one outcome, and Create uses them
 * up in the order they were added, with full success once the queue is empty. Interfaces come from
 * the fake, which must outlive this object.
 */
#include "ServerCreationScript.h"
#include <gtest/gtest.h>
#include "VariantConvert.h"

ServerCreationScript::ServerCreationScript(FakeDriverServer& fake)
    : m_fake(fake), m_previous(AfxSeams().createInstance)
{
    // The seam holds a pointer to this object, so the destructor has to put the earlier one back.
    AfxSeams().createInstance = [this](REFCLSID rclsid, DWORD dwClsCtx, COSERVERINFO* pServerInfo, DWORD dwCount,
                                       MULTI_QI* pResults) {
        return Create(rclsid, dwClsCtx, pServerInfo, dwCount, pResults);
    };
}

ServerCreationScript::~ServerCreationScript()
{
    AfxSeams().createInstance = m_previous;
    EXPECT_TRUE(m_next.empty()) << m_next.size() << " scripted server creation(s) did not happen";
}

void ServerCreationScript::FailNext(HRESULT hr)
{
    m_next.push_back({ hr, true });
}

void ServerCreationScript::WithoutLogSourceNext()
{
    m_next.push_back({ S_OK, false });
}

HRESULT ServerCreationScript::Create(REFCLSID rclsid, DWORD dwClsCtx, COSERVERINFO* pServerInfo, DWORD dwCount,
                                     MULTI_QI* pResults)
{
    // A foreign class is turned away before anything is recorded, and it uses up no scripted
    // outcome.
    if (rclsid != CLSID_DriverServer) {
        ADD_FAILURE() << "creation of a class other than the driver server's";
        return REGDB_E_CLASSNOTREG;
    }
    Request request;
    request.dwClsCtx = dwClsCtx;
    if (pServerInfo && pServerInfo->pwszName) {
        BSTR name = SysAllocString(pServerInfo->pwszName);
        request.machine = BstrToAnsi(name);
        SysFreeString(name);
    }
    for (DWORD i = 0; i < dwCount; ++i)
        request.interfaces.push_back(*pResults[i].pIID);
    m_requests.push_back(request);

    Outcome outcome = { S_OK, true };
    if (!m_next.empty()) {
        outcome = m_next.front();
        m_next.pop_front();
    }
    if (FAILED(outcome.hr)) {
        for (DWORD i = 0; i < dwCount; ++i) {
            pResults[i].pItf = nullptr;
            pResults[i].hr = outcome.hr;
        }
        return outcome.hr;
    }
    DWORD nGiven = 0;
    for (DWORD i = 0; i < dwCount; ++i) {
        MULTI_QI& qi = pResults[i];
        qi.pItf = nullptr;
        // Only the log source is held back; the other interfaces are still asked of the fake.
        if (*qi.pIID == IID_IDriverLogSource && !outcome.bLogSource)
            qi.hr = E_NOINTERFACE;
        else
            qi.hr = m_fake.Server()->QueryInterface(*qi.pIID, reinterpret_cast<void**>(&qi.pItf));
        nGiven += SUCCEEDED(qi.hr) ? 1 : 0;
    }
    if (nGiven == 0)
        return E_NOINTERFACE;
    // Server and log source asked for, the latter held back: nGiven is 1 of 2, and the answer is
    // CO_S_NOTALLINTERFACES. That is a success code, so the caller must check each hr. The log
    // source asked for alone gives 0 and E_NOINTERFACE.
    return nGiven == dwCount ? S_OK : CO_S_NOTALLINTERFACES;
}
