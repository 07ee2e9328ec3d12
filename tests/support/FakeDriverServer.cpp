#include "FakeDriverServer.h"
#include <oleauto.h>
#include "DriverServerObject.h"
#include "TestPaths.h"
#include "VariantConvert.h"

class FakeDriverServer::CHookedObject : public CDriverServerObject {
public:
    CHookedObject(FakeDriverServer& fake, ITypeLib* typeLib)
        : CDriverServerObject(fake.m_core, typeLib), m_fake(fake) {}
protected:
    HRESULT OnCall(const DriverCall& call) override { return m_fake.OnCall(call); }
private:
    FakeDriverServer& m_fake;
};

namespace {

FakeCallValue Describe(const VARIANT& v)
{
    FakeCallValue out = { V_VT(&v), std::string() };
    if (V_VT(&v) & VT_ARRAY) {
        PropValue list = VariantToValue(v);
        for (size_t i = 0; i < list.list.size(); ++i)
            out.text += (i ? "\n" : "") + list.list[i];
        return out;
    }
    VARIANT text;
    VariantInit(&text);
    if (SUCCEEDED(VariantChangeType(&text, const_cast<VARIANT*>(&v), 0, VT_BSTR)))
        out.text = BstrToAnsi(V_BSTR(&text));
    VariantClear(&text);
    return out;
}

// Copies of the elements of an array VARIANT, or a copy of the VARIANT.
std::vector<VARIANT> Elements(const VARIANT& v)
{
    std::vector<VARIANT> out;
    if (SUCCEEDED(ReadArrayElements(v, out)))
        return out;
    VARIANT copy;
    VariantInit(&copy);
    VariantCopy(&copy, const_cast<VARIANT*>(&v));
    out.push_back(copy);
    return out;
}

} // namespace

FakeDriverServer::FakeDriverServer()
{
    std::string path = BinPath("DriverServer.tlb");
    wchar_t widePath[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
    ITypeLib* typeLib = nullptr;
    LoadTypeLibEx(widePath, REGKIND_NONE, &typeLib);
    m_object = new CHookedObject(*this, typeLib);
    if (typeLib)
        typeLib->Release();
    m_object->QueryInterface(IID_IDriverLogSource, reinterpret_cast<void**>(&m_logSource));
}

FakeDriverServer::~FakeDriverServer()
{
    m_logSource->Release();
    m_object->Release();
}

IDriverServer* FakeDriverServer::Server() const
{
    return m_object;
}

IDriverLogSource* FakeDriverServer::LogSource() const
{
    return m_logSource;
}

void FakeDriverServer::FailNext(DriverMethod method, HRESULT hr)
{
    m_failNext[method] = hr;
}

int FakeDriverServer::CallCount(DriverMethod method) const
{
    int count = 0;
    for (const FakeCall& call : m_calls)
        count += call.method == method ? 1 : 0;
    return count;
}

void FakeDriverServer::ClearCalls()
{
    m_calls.clear();
}

void FakeDriverServer::FlushLog()
{
    m_object->FlushLog();
}

HRESULT FakeDriverServer::OnCall(const DriverCall& call)
{
    FakeCall record = { call.method, call.ids, {}, {}, call.text };
    // Names as sent: one BSTR or an array of them.
    if (call.names && V_VT(call.names) != VT_EMPTY) {
        std::vector<VARIANT> names = Elements(*call.names);
        for (VARIANT& n : names) {
            record.names.push_back(Describe(n).text);
            VariantClear(&n);
        }
        // One value per name: an array of values goes with an array of names.
        bool arrayOfNames = (V_VT(call.names) & VT_ARRAY) != 0;
        if (call.values && V_VT(call.values) != VT_EMPTY) {
            if (arrayOfNames) {
                std::vector<VARIANT> values = Elements(*call.values);
                for (VARIANT& v : values) {
                    record.values.push_back(Describe(v));
                    VariantClear(&v);
                }
            } else
                record.values.push_back(Describe(*call.values));
        }
    }
    m_calls.push_back(record);

    if (m_gone)
        return HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);
    auto it = m_failNext.find(call.method);
    if (it != m_failNext.end()) {
        HRESULT hr = it->second;
        m_failNext.erase(it);
        return hr;
    }
    return S_OK;
}
