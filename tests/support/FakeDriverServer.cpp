/*
 * Runs a driver server in the test process and lets a test script how its calls end. A call enters
 * the hooked COM object, whose base reports it to OnCall; there it is logged, takes the oldest
 * reply scripted for its method, and may be refused or failed. The result then passes through
 * Finish, which writes scripted codes and values over the answer and completes the log record.
 * OnCall leaves the reply and the record's index in members for Finish, so no other call may come
 * between the two.
 */
#include "FakeDriverServer.h"
#include <gtest/gtest.h>
#include <oleauto.h>
#include "DriverServerObject.h"
#include "TestPaths.h"
#include "Timeline.h"
#include "VariantConvert.h"

// The server's object with every method ending through the fake, which
// logs the answer and applies the call's reply to it.
class FakeDriverServer::CHookedObject : public CDriverServerObject {
public:
    CHookedObject(FakeDriverServer& fake, ITypeLib* typeLib)
        : CDriverServerObject(fake.m_core, typeLib), m_fake(fake) {}

// The base method runs first, as the argument of Finish, and the qualified name keeps the override
// from calling itself. No arrays are handed on, so for these methods a reply can change the result
// code but not the out values.
#define FAKE_ENDS(method, params, args) \
    STDMETHODIMP method params override { return m_fake.Finish(CDriverServerObject::method args); }
    FAKE_ENDS(GetConfigFileName, (BSTR* a), (a))
    FAKE_ENDS(PutDefaultConfigFileName, (BSTR a), (a))
    FAKE_ENDS(GetDefaultConfigFileName, (BSTR* a), (a))
    FAKE_ENDS(PutDefaultConfigPath, (BSTR a), (a))
    FAKE_ENDS(GetDefaultConfigPath, (BSTR* a), (a))
    FAKE_ENDS(GetSaved, (VARIANT_BOOL* a), (a))
    FAKE_ENDS(PutServerWindowVisible, (VARIANT_BOOL a), (a))
    FAKE_ENDS(GetServerWindowVisible, (VARIANT_BOOL* a), (a))
    FAKE_ENDS(GetRunning, (VARIANT_BOOL* a), (a))
    FAKE_ENDS(NewConfiguration, (), ())
    FAKE_ENDS(SaveConfiguration, (), ())
    FAKE_ENDS(SaveConfigurationAs, (BSTR a), (a))
    FAKE_ENDS(OpenConfiguration, (BSTR a), (a))
    FAKE_ENDS(StartDriver, (), ())
    FAKE_ENDS(StopDriver, (), ())
    FAKE_ENDS(DeleteChannel, (LONG a), (a))
    FAKE_ENDS(DeleteDevice, (LONG a, LONG b), (a, b))
    FAKE_ENDS(DeleteDataBlock, (LONG a, LONG b), (a, b))
    FAKE_ENDS(GetChannels, (VARIANT* a, VARIANT* b, LONG* c), (a, b, c))
    FAKE_ENDS(GetDevices, (LONG a, VARIANT* b, VARIANT* c, LONG* d), (a, b, c, d))
    FAKE_ENDS(GetDataBlocks, (LONG a, VARIANT* b, VARIANT* c, LONG* d), (a, b, c, d))
    FAKE_ENDS(ReadVariable,
              (LONG a, USHORT b, LONG c, USHORT d, SHORT e, LONG f, FLOAT g, FLOAT h, VARIANT* i, VARIANT* j,
               VARIANT* k),
              (a, b, c, d, e, f, g, h, i, j, k))
    FAKE_ENDS(ResolveAddress, (BSTR a, LONG b, LONG* c, LONG* d, LONG* e, LONG* f, LONG* g), (a, b, c, d, e, f, g))
    FAKE_ENDS(NetLinkTransfer, (LONG a, LONG b), (a, b))
    FAKE_ENDS(SortDataBlocks, (LONG a), (a))
    FAKE_ENDS(ResolveAddressEx,
              (BSTR a, LONG b, LONG* c, LONG* d, LONG* e, LONG* f, LONG* g, LONG* h, LONG* i, LONG* j, LONG* k),
              (a, b, c, d, e, f, g, h, i, j, k))
    FAKE_ENDS(PutDefaultSymbolFileName, (BSTR a), (a))
    FAKE_ENDS(GetDefaultSymbolFileName, (BSTR* a), (a))
    FAKE_ENDS(GetConfigLocked, (VARIANT_BOOL* a), (a))
    FAKE_ENDS(GetIsService, (VARIANT_BOOL* a), (a))
    FAKE_ENDS(GetConfigChangeCount, (LONG* a), (a))
#undef FAKE_ENDS

    STDMETHODIMP AddChannel(VARIANT names, VARIANT values, VARIANT* codes, LONG* newId) override
    {
        // The codes go along so that a reply can rewrite them after the base method has run;
        // nullptr stands for the values, which this method does not return.
        return m_fake.Finish(CDriverServerObject::AddChannel(names, values, codes, newId), nullptr, codes);
    }
    STDMETHODIMP AddDevice(LONG channelId, VARIANT names, VARIANT values, VARIANT* codes, LONG* newId) override
    {
        return m_fake.Finish(CDriverServerObject::AddDevice(channelId, names, values, codes, newId), nullptr, codes);
    }
    STDMETHODIMP AddDataBlock(LONG deviceId, VARIANT names, VARIANT values, VARIANT* codes, LONG* newId) override
    {
        return m_fake.Finish(CDriverServerObject::AddDataBlock(deviceId, names, values, codes, newId), nullptr,
                             codes);
    }
    STDMETHODIMP SetProperty(LONG objectId, VARIANT names, VARIANT values, VARIANT* codes) override
    {
        return m_fake.Finish(CDriverServerObject::SetProperty(objectId, names, values, codes), nullptr, codes);
    }
    STDMETHODIMP GetProperty(LONG objectId, VARIANT names, VARIANT* values, VARIANT* codes) override
    {
        // The one method whose values a reply can rewrite as well as its codes.
        return m_fake.Finish(CDriverServerObject::GetProperty(objectId, names, values, codes), values, codes);
    }

protected:
    HRESULT OnCall(const DriverCall& call) override { return m_fake.OnCall(call); }

private:
    FakeDriverServer& m_fake;
};

FakeVariant::FakeVariant(const VARIANT& other)
{
    // VariantCopy clears its target before it writes, so v must be a valid empty VARIANT first.
    VariantInit(&v);
    VariantCopy(&v, const_cast<VARIANT*>(&other));
}

FakeVariant& FakeVariant::operator=(const FakeVariant& other)
{
    if (this != &other)
        VariantCopy(&v, const_cast<VARIANT*>(&other.v));
    return *this;
}

// Leaves the call's work and its arrays alone and replaces the result code at the end of Finish.
// It shares m_hr with Instead: the later of the two sets the code, but once Instead was called the
// reply stays a refusal.
FakeReply& FakeReply::Answer(HRESULT hr)
{
    m_answer = true;
    m_hr = hr;
    return *this;
}

FakeReply& FakeReply::During(std::function<void()> action)
{
    m_during = std::move(action);
    return *this;
}

FakeReply& FakeReply::Blocks(DWORD dwMilliseconds)
{
    m_dwBlocks = dwMilliseconds;
    return *this;
}

// OnCall itself returns this code, and Finish then skips the answer arrays, so codes and values
// scripted in the same reply have no effect.
FakeReply& FakeReply::Instead(HRESULT hr)
{
    m_instead = true;
    m_hr = hr;
    return *this;
}

// The index counts from zero, and a second code for the same index replaces the first. Code(1, hr)
// changes the second code of the answer.
FakeReply& FakeReply::Code(size_t index, HRESULT code, VARTYPE vt)
{
    m_codes[index] = { code, vt };
    return *this;
}

FakeReply& FakeReply::Value(size_t index, const VARIANT& value)
{
    m_values[index] = FakeVariant(value);
    return *this;
}

// The one count applies to codes and values alike, before the scripted elements go in: on an array
// answer with Elements(1), a Code for index 1 is dropped.
FakeReply& FakeReply::Elements(size_t count)
{
    m_resize = true;
    m_count = count;
    return *this;
}

// Replaces the codes after Elements and Code were applied, so it wins over both, and it need not
// be an array.
FakeReply& FakeReply::CodesAre(const VARIANT& whole)
{
    m_codesWhole = true;
    m_wholeCodes = FakeVariant(whole);
    return *this;
}

FakeReply& FakeReply::ValuesAre(const VARIANT& whole)
{
    m_valuesWhole = true;
    m_wholeValues = FakeVariant(whole);
    return *this;
}

namespace {

FakeCallValue Describe(const VARIANT& v)
{
    // An array becomes one text with a line break between its elements. A single value that cannot
    // be turned into a string keeps its type and gets an empty text.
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
    // The caller owns the copies and must pass them to ClearAll.
    std::vector<VARIANT> out;
    if (SUCCEEDED(ReadArrayElements(v, out)))
        return out;
    VARIANT copy;
    VariantInit(&copy);
    VariantCopy(&copy, const_cast<VARIANT*>(&v));
    out.push_back(copy);
    return out;
}

// Waits as COM waits for the answer of a call out of process: the thread's
// message filter is asked at each second of the wait; true when it gives
// the call up.
bool IsGivenUpWhileWaiting(DWORD dwMilliseconds)
{
    // The current filter is learned by registering null in its place, so it has to be put back at
    // once, or the thread would go on without it.
    IMessageFilter* pFilter = nullptr;
    IMessageFilter* pNone = nullptr;
    CoRegisterMessageFilter(nullptr, &pFilter);
    if (!pFilter)
        return false;
    CoRegisterMessageFilter(pFilter, &pNone);
    bool bGivenUp = false;
    // Nothing sleeps here; only the time told to the filter grows. For 2500 milliseconds it is
    // asked at 0, 1000 and 2000, and the first cancel ends the loop.
    for (DWORD dwWaited = 0; dwWaited <= dwMilliseconds && !bGivenUp; dwWaited += 1000)
        bGivenUp = pFilter->MessagePending(nullptr, dwWaited, PENDINGTYPE_TOPLEVEL) == PENDINGMSG_CANCELCALL;
    pFilter->Release();
    return bGivenUp;
}

void ClearAll(std::vector<VARIANT>& elements)
{
    for (VARIANT& e : elements)
        VariantClear(&e);
}

// The element codes of an answer, as far as they are integers.
std::vector<HRESULT> CodesOf(const VARIANT& codes)
{
    // Elements of other types are skipped, so positions can shift: VT_I4, VT_BSTR, VT_I4 give two
    // codes, the second from the third element.
    std::vector<HRESULT> out;
    if (V_VT(&codes) == VT_EMPTY)
        return out;
    std::vector<VARIANT> elements = Elements(codes);
    for (VARIANT& e : elements) {
        if (V_VT(&e) == VT_I4 || V_VT(&e) == VT_UI4 || V_VT(&e) == VT_INT || V_VT(&e) == VT_UINT)
            out.push_back(static_cast<HRESULT>(V_UI4(&e)));
    }
    ClearAll(elements);
    return out;
}

// Cuts or pads an answer array (a single answer stays as it is) and puts
// the scripted elements into it.
template <class Put>
void Reshape(VARIANT* pArray, bool resize, size_t count, VARTYPE padType, const Put& put)
{
    if (!pArray)
        return;
    std::vector<VARIANT> elements;
    // An answer that is no array counts as a list of one: it is never resized, but a scripted
    // element 0 can still replace it.
    bool single = FAILED(ReadArrayElements(*pArray, elements));
    if (single) {
        elements.clear();
        VARIANT copy;
        VariantInit(&copy);
        VariantCopy(&copy, pArray);
        elements.push_back(copy);
    } else if (resize) {
        // Three elements cut to two lose the last, which is cleared first because the vector does
        // not free what a VARIANT owns. Three padded to five gain two empty strings or two zeros.
        while (elements.size() > count) {
            VariantClear(&elements.back());
            elements.pop_back();
        }
        while (elements.size() < count) {
            VARIANT pad;
            VariantInit(&pad);
            V_VT(&pad) = padType;
            if (padType == VT_BSTR)
                V_BSTR(&pad) = SysAllocString(L"");
            else
                V_I4(&pad) = 0;
            elements.push_back(pad);
        }
    }
    put(elements);
    VariantClear(pArray);
    if (single)
        VariantCopy(pArray, &elements[0]);
    else
        MakeVariantArray(elements, pArray);
    ClearAll(elements);
}

} // namespace

void RegisterServerTypeLibrary()
{
    std::string path = BinPath("DriverServer.tlb");
    std::wstring widePath(path.begin(), path.end());
    ITypeLib* pLib = nullptr;
    // On failure ASSERT_EQ leaves the function, so Release is reached only with a loaded library.
    // REGKIND_REGISTER also registers the library, which the constructor's REGKIND_NONE does not.
    ASSERT_EQ(LoadTypeLibEx(widePath.c_str(), REGKIND_REGISTER, &pLib), S_OK) << path;
    pLib->Release();
}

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
    // This reference belongs to the fake; the destructor releases it.
    m_object->QueryInterface(IID_IDriverLogSource, reinterpret_cast<void**>(&m_logSource));
}

FakeDriverServer::~FakeDriverServer()
{
    DropReplies();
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

long FakeDriverServer::AddChannel()
{
    // Goes straight to the core, past the hooked object: no call is logged, no reply is taken and
    // FailFrom has no say. AddDevice and AddDataBlock do the same.
    std::vector<DrvResult> codes;
    long id = 0;
    EXPECT_EQ(m_core.AddChannel({}, {}, codes, id), DRV_S_OK);
    return id;
}

long FakeDriverServer::AddDevice(long nChannelId)
{
    std::vector<DrvResult> codes;
    long id = 0;
    EXPECT_EQ(m_core.AddDevice(nChannelId, {}, {}, codes, id), DRV_S_OK);
    return id;
}

long FakeDriverServer::AddDataBlock(long nDeviceId)
{
    std::vector<DrvResult> codes;
    long id = 0;
    EXPECT_EQ(m_core.AddDataBlock(nDeviceId, {}, {}, codes, id), DRV_S_OK);
    return id;
}

FakeReply& FakeDriverServer::Next(DriverMethod method)
{
    // Replies queue per method, oldest first. The reference is to the queued reply itself, so
    // setters chained on it change what the call will take.
    m_replies[method].emplace_back();
    return m_replies[method].back();
}

int FakeDriverServer::CallCount(DriverMethod method) const
{
    int count = 0;
    for (const FakeCall& call : m_calls)
        count += call.method == method ? 1 : 0;
    return count;
}

const FakeCall& FakeDriverServer::LastCall(DriverMethod method) const
{
    static const FakeCall none = {};
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
        if (it->method == method)
            return *it;
    }
    // The test fails but goes on with an empty record. A record that was found lives in the log
    // and is gone after ClearCalls.
    ADD_FAILURE() << "no call of " << DriverMethodName(method);
    return none;
}

void FakeDriverServer::DropReplies()
{
    for (const auto& replies : m_replies) {
        EXPECT_TRUE(replies.second.empty()) << replies.second.size() << " scripted " << DriverMethodName(replies.first)
                                            << " repl(y/ies) not taken by a call";
    }
    m_replies.clear();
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
    FakeCall record;
    record.method = call.method;
    record.ids = call.ids;
    record.text = call.text;
    // Names as sent: one BSTR or an array of them.
    if (call.names && V_VT(call.names) != VT_EMPTY) {
        std::vector<VARIANT> names = Elements(*call.names);
        for (VARIANT& n : names) {
            record.names.push_back(Describe(n).text);
            record.nameTypes.push_back(V_VT(&n));
        }
        ClearAll(names);
        // One value per name: an array of values goes with an array of names.
        bool arrayOfNames = (V_VT(call.names) & VT_ARRAY) != 0;
        // With a single name, an array is that one property's value and is recorded as one text,
        // not as several values.
        if (call.values && V_VT(call.values) != VT_EMPTY) {
            if (arrayOfNames) {
                std::vector<VARIANT> values = Elements(*call.values);
                for (VARIANT& v : values)
                    record.values.push_back(Describe(v));
                ClearAll(values);
            } else
                record.values.push_back(Describe(*call.values));
        }
    }
    // Logged before the scripted action runs, so calls made by the action follow this one in the
    // log.
    m_calls.push_back(record);
    // An index and not a reference, because nested calls append to m_calls and may move its
    // records.
    const size_t nRecord = m_calls.size() - 1;
    Timeline::Note("call", DriverMethodName(call.method));

    // COM refuses a call made from a message another thread sent while a
    // call of this thread waits for its answer; the scripted replies wait.
    if (m_nWaiting > 0 && ::InSendMessage()) {
        // Neither the reply queue nor the FailFrom countdown moves here. Instead marks the reply
        // so that Finish leaves the arrays alone.
        m_inCall = true;
        m_current = FakeReply();
        m_current.Instead(RPC_E_CANTCALLOUT_ININPUTSYNCCALL);
        m_nCurrentRecord = nRecord;
        m_currentFailed = false;
        m_calls[nRecord].result = RPC_E_CANTCALLOUT_ININPUTSYNCCALL;
        return RPC_E_CANTCALLOUT_ININPUTSYNCCALL;
    }
    FakeReply reply;
    auto replies = m_replies.find(call.method);
    if (replies != m_replies.end() && !replies->second.empty()) {
        // Copied and removed before the action runs, so a nested call of the same method takes the
        // next reply.
        reply = replies->second.front();
        replies->second.pop_front();
    }
    // The calls the action makes end before this one is answered.
    if (reply.m_during) {
        ++m_nWaiting;
        reply.m_during();
        --m_nWaiting;
    }
    if (reply.m_dwBlocks && IsGivenUpWhileWaiting(reply.m_dwBlocks))
        reply.Instead(RPC_E_CALL_CANCELED);
    // Set only after the action, because a nested call that ends through Finish resets m_inCall
    // and overwrites m_current.
    m_inCall = true;
    m_current = reply;
    m_nCurrentRecord = nRecord;
    HRESULT hr = S_OK;
    // A failure from FailFrom wins over a scripted Instead, and the reply is used up all the same.
    m_currentFailed = m_failing && m_nServedBeforeFailure == 0;
    if (m_failing && m_nServedBeforeFailure > 0)
        --m_nServedBeforeFailure;
    if (m_currentFailed)
        hr = m_failure;
    else if (m_current.m_instead)
        hr = m_current.m_hr;
    // The log source's calls do not end through Finish.
    m_calls[nRecord].result = hr;
    return hr;
}

void FakeDriverServer::FailFrom(int nCall, HRESULT hr)
{
    // FailFrom(3, hr) lets two calls through and fails the third and those after it; FailFrom(0,
    // hr) turns the failing off.
    m_failing = nCall > 0;
    m_nServedBeforeFailure = nCall - 1;
    m_failure = hr;
}

HRESULT FakeDriverServer::Finish(HRESULT hr, VARIANT* pValues, VARIANT* pCodes)
{
    // A call refused before it reached the hook (a null out pointer) has no record.
    if (!m_inCall)
        return hr;
    m_inCall = false;
    const FakeReply& reply = m_current;
    if (!m_currentFailed && !reply.m_instead) {
        Reshape(pCodes, reply.m_resize, reply.m_count, VT_I4, [&reply](std::vector<VARIANT>& codes) {
            for (const auto& scripted : reply.m_codes) {
                if (scripted.first >= codes.size())
                    continue;
                VARIANT& code = codes[scripted.first];
                // The old element may own a string, so it is cleared before its type is
                // overwritten.
                VariantClear(&code);
                V_VT(&code) = scripted.second.vt;
                V_UI4(&code) = static_cast<ULONG>(scripted.second.code);
            }
        });
        Reshape(pValues, reply.m_resize, reply.m_count, VT_BSTR, [&reply](std::vector<VARIANT>& values) {
            for (const auto& scripted : reply.m_values) {
                if (scripted.first < values.size())
                    VariantCopy(&values[scripted.first], const_cast<VARIANT*>(&scripted.second.v));
            }
        });
        if (pCodes && reply.m_codesWhole) {
            VariantClear(pCodes);
            VariantCopy(pCodes, const_cast<VARIANT*>(&reply.m_wholeCodes.v));
        }
        if (pValues && reply.m_valuesWhole) {
            VariantClear(pValues);
            VariantCopy(pValues, const_cast<VARIANT*>(&reply.m_wholeValues.v));
        }
        if (reply.m_answer)
            hr = reply.m_hr;
    }
    FakeCall& record = m_calls[m_nCurrentRecord];
    record.result = hr;
    // Read after the rewriting, so the record holds the codes the caller gets.
    if (pCodes)
        record.codes = CodesOf(*pCodes);
    return hr;
}
