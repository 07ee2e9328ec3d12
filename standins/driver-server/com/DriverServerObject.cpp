/*
 * Offers the server core to COM clients through IDriverServer and IDriverLogSource. A driver call
 * passes the hook, Call and OnCall, before it reaches the core, and an answer other than S_OK ends
 * it there; results are then turned into BSTRs, VARIANTs or longs. Shared helpers keep this order
 * for groups of similar methods. Log records travel the other way: Advise stores the one sink, and
 * FlushLog sends it the records numbered above m_logSent. Both interfaces share the owner's state.
 */
#include "DriverServerObject.h"
#include <olectl.h>
#include <algorithm>
#include "VariableValues.h"
#include "VariantConvert.h"

namespace {

// Tells a sink that can't be reached from one that merely answered with an error. Any code of the
// RPC facility counts, and so do Win32 errors 1700 to 1799, the RPC range: 0x800706BA holds 1722,
// server unavailable, and is a lost connection, while 0x80070005 holds 5, access denied, and is
// not.
bool IsConnectionLost(HRESULT hr)
{
    if (HRESULT_FACILITY(hr) == FACILITY_RPC)
        return true;
    return HRESULT_FACILITY(hr) == FACILITY_WIN32 && HRESULT_CODE(hr) >= 1700 && HRESULT_CODE(hr) < 1800;
}

// VARIANT_TRUE is -1, so a C++ true, which converts to 1, can't be handed out as it is.
VARIANT_BOOL Bool(bool b)
{
    return b ? VARIANT_TRUE : VARIANT_FALSE;
}

// Makes two parallel arrays, where element i of one belongs to element i of the other. `names`
// must be at least as long as `ids`, because the loop runs over the ids and indexes both.
HRESULT PutList(const std::vector<long>& ids, const std::vector<std::string>& names, VARIANT* idsOut,
                VARIANT* namesOut)
{
    std::vector<VARIANT> idElements(ids.size()), nameElements(names.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        VariantInit(&idElements[i]);
        V_VT(&idElements[i]) = VT_I4;
        V_I4(&idElements[i]) = ids[i];
        VariantInit(&nameElements[i]);
        V_VT(&nameElements[i]) = VT_BSTR;
        V_BSTR(&nameElements[i]) = AnsiToBstr(names[i]);
    }
    HRESULT hr = MakeVariantArray(idElements, idsOut);
    if (SUCCEEDED(hr))
        hr = MakeVariantArray(nameElements, namesOut);
    // The name strings were made here and are freed on success and failure alike; the VT_I4 ids
    // own nothing.
    for (VARIANT& v : nameElements)
        VariantClear(&v);
    return hr;
}

} // namespace

// The object keeps only the two type infos, not the library. Without a library the IDispatch
// methods that need a type info answer E_NOTIMPL, while direct interface calls still work.
CDriverServerObject::CDriverServerObject(CDriverServerCore& core, ITypeLib* typeLib)
    : m_core(core), m_logSource(*this)
{
    if (typeLib) {
        typeLib->GetTypeInfoOfGuid(IID_IDriverServer, &m_serverInfo);
        typeLib->GetTypeInfoOfGuid(IID_IDriverLogSource, &m_logSourceInfo);
    }
}

CDriverServerObject::~CDriverServerObject()
{
    if (m_sink)
        m_sink->Release();
    if (m_serverInfo)
        m_serverInfo->Release();
    if (m_logSourceInfo)
        m_logSourceInfo->Release();
}

// The log source is a part of this object but a separate interface pointer. IUnknown is answered
// with the IDriverServer pointer, as COM wants one fixed identity for an object.
STDMETHODIMP CDriverServerObject::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IDriverServer)
        *ppv = static_cast<IDriverServer*>(this);
    else if (riid == IID_IDriverLogSource)
        *ppv = static_cast<IDriverLogSource*>(&m_logSource);
    else {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    // The reference is counted on the whole object, also when the log source was asked for.
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CDriverServerObject::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

// A count that falls to 1 means that only the creator's own reference is left, so the last client
// has gone: with one client holding two pointers it goes 3, 2, 1 and the callback runs at 1. It
// runs again each time the count comes back down to 1.
STDMETHODIMP_(ULONG) CDriverServerObject::Release()
{
    LONG refs = InterlockedDecrement(&m_refs);
    if (refs == 1 && m_onLastClientGone)
        m_onLastClientGone();
    if (refs == 0)
        delete this;
    // Answered from the local copy, since the members no longer exist after the delete.
    return refs;
}

// Any id other than the log source's gives the server's type info. No reference is added for the
// caller.
ITypeInfo* CDriverServerObject::TypeInfo(REFIID iid) const
{
    return iid == IID_IDriverLogSource ? m_logSourceInfo : m_serverInfo;
}

STDMETHODIMP CDriverServerObject::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_INVALIDARG;
    *count = m_serverInfo ? 1 : 0;
    return S_OK;
}

// The output is cleared before the index is checked, so a refused call leaves null behind. On
// success the caller owns the added reference.
STDMETHODIMP CDriverServerObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    if (!m_serverInfo)
        return E_NOTIMPL;
    m_serverInfo->AddRef();
    *info = m_serverInfo;
    return S_OK;
}

STDMETHODIMP CDriverServerObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    return m_serverInfo ? DispGetIDsOfNames(m_serverInfo, names, count, ids) : E_NOTIMPL;
}

STDMETHODIMP CDriverServerObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                         EXCEPINFO* excepInfo, UINT* argError)
{
    if (!m_serverInfo)
        return E_NOTIMPL;
    // The type info unpacks the arguments and calls the method through the vtable, so it must get
    // exactly the IDriverServer pointer that it describes. Late-bound calls thus run through the
    // same methods and the same hook as direct ones.
    return m_serverInfo->Invoke(static_cast<IDriverServer*>(this), id, flags, params, result, excepInfo, argError);
}

// Lets every call through. An answer other than S_OK, even a success code such as S_FALSE, keeps
// the call from the core and becomes the client's result.
HRESULT CDriverServerObject::OnCall(const DriverCall&)
{
    return S_OK;
}

// Packs the arguments for the hook. The VARIANTs are only pointed to and belong to the running
// call, so a hook that wants them later has to copy them; ids and text are held in the record
// itself.
HRESULT CDriverServerObject::Call(DriverMethod method, std::vector<long> ids, const VARIANT* names,
                                  const VARIANT* values, const std::string& text)
{
    DriverCall call;
    call.method = method;
    call.ids = std::move(ids);
    call.names = names;
    call.values = values;
    call.text = text;
    return OnCall(call);
}

// The new BSTR passes to the caller, who frees it. A null result of the conversion is reported as
// lack of memory.
HRESULT CDriverServerObject::PutText(const std::string& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = AnsiToBstr(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Files and names

template <typename Read>
HRESULT CDriverServerObject::GetTextOf(DriverMethod method, BSTR* out, Read read)
{
    // Cleared before the hook, so a refused call leaves null instead of a stray pointer. A null
    // `out` is reported only by PutText, after the hook has seen the call.
    if (out)
        *out = nullptr;
    HRESULT hr = Call(method);
    return hr != S_OK ? hr : PutText(read(), out);
}

// The hook sees the same converted text that is then written. `write` gives no result, so the
// hook's answer is the method's answer.
template <typename Write>
HRESULT CDriverServerObject::PutTextTo(DriverMethod method, BSTR text, Write write)
{
    std::string ansi = BstrToAnsi(text);
    HRESULT hr = Call(method, {}, nullptr, nullptr, ansi);
    if (hr == S_OK)
        write(ansi);
    return hr;
}

// Unlike the text getter, this refuses a null output before the hook is called. The flag stays
// VARIANT_FALSE unless the hook answers S_OK.
template <typename Read>
HRESULT CDriverServerObject::GetFlagOf(DriverMethod method, VARIANT_BOOL* out, Read read)
{
    if (!out)
        return E_POINTER;
    *out = VARIANT_FALSE;
    HRESULT hr = Call(method);
    if (hr == S_OK)
        *out = Bool(read());
    return hr;
}

STDMETHODIMP CDriverServerObject::GetConfigFileName(BSTR* fileName)
{
    return GetTextOf(DriverMethod::GetConfigFileName, fileName, [this] { return m_core.ConfigFileName(); });
}

STDMETHODIMP CDriverServerObject::PutDefaultConfigFileName(BSTR fileName)
{
    return PutTextTo(DriverMethod::PutDefaultConfigFileName, fileName,
                     [this](const std::string& text) { m_core.PutDefaultConfigFileName(text); });
}

STDMETHODIMP CDriverServerObject::GetDefaultConfigFileName(BSTR* fileName)
{
    return GetTextOf(DriverMethod::GetDefaultConfigFileName, fileName,
                     [this] { return m_core.DefaultConfigFileName(); });
}

STDMETHODIMP CDriverServerObject::PutDefaultConfigPath(BSTR path)
{
    return PutTextTo(DriverMethod::PutDefaultConfigPath, path,
                     [this](const std::string& text) { m_core.PutDefaultConfigPath(text); });
}

STDMETHODIMP CDriverServerObject::GetDefaultConfigPath(BSTR* path)
{
    return GetTextOf(DriverMethod::GetDefaultConfigPath, path, [this] { return m_core.DefaultConfigPath(); });
}

STDMETHODIMP CDriverServerObject::PutDefaultSymbolFileName(BSTR fileName)
{
    return PutTextTo(DriverMethod::PutDefaultSymbolFileName, fileName,
                     [this](const std::string& text) { m_core.PutDefaultSymbolFileName(text); });
}

STDMETHODIMP CDriverServerObject::GetDefaultSymbolFileName(BSTR* fileName)
{
    return GetTextOf(DriverMethod::GetDefaultSymbolFileName, fileName,
                     [this] { return m_core.DefaultSymbolFileName(); });
}

STDMETHODIMP CDriverServerObject::NewConfiguration()
{
    HRESULT hr = Call(DriverMethod::NewConfiguration);
    return hr != S_OK ? hr : m_core.NewConfiguration();
}

STDMETHODIMP CDriverServerObject::SaveConfiguration()
{
    HRESULT hr = Call(DriverMethod::SaveConfiguration);
    return hr != S_OK ? hr : m_core.SaveConfiguration();
}

STDMETHODIMP CDriverServerObject::SaveConfigurationAs(BSTR path)
{
    // Converted first, because the hook and the core both get the text in this form.
    std::string text = BstrToAnsi(path);
    HRESULT hr = Call(DriverMethod::SaveConfigurationAs, {}, nullptr, nullptr, text);
    return hr != S_OK ? hr : m_core.SaveConfigurationAs(text);
}

STDMETHODIMP CDriverServerObject::OpenConfiguration(BSTR path)
{
    std::string text = BstrToAnsi(path);
    HRESULT hr = Call(DriverMethod::OpenConfiguration, {}, nullptr, nullptr, text);
    return hr != S_OK ? hr : m_core.OpenConfiguration(text);
}

// States and flags

STDMETHODIMP CDriverServerObject::GetSaved(VARIANT_BOOL* saved)
{
    return GetFlagOf(DriverMethod::GetSaved, saved, [this] { return m_core.IsSaved(); });
}

STDMETHODIMP CDriverServerObject::PutServerWindowVisible(VARIANT_BOOL visible)
{
    // The hook gets plain 1 or 0, so VARIANT_TRUE, which is -1, arrives there as 1.
    HRESULT hr = Call(DriverMethod::PutServerWindowVisible, { visible ? 1L : 0L });
    if (hr == S_OK)
        m_core.PutServerWindowVisible(visible != VARIANT_FALSE);
    return hr;
}

STDMETHODIMP CDriverServerObject::GetServerWindowVisible(VARIANT_BOOL* visible)
{
    return GetFlagOf(DriverMethod::GetServerWindowVisible, visible, [this] { return m_core.ServerWindowVisible(); });
}

STDMETHODIMP CDriverServerObject::GetRunning(VARIANT_BOOL* running)
{
    return GetFlagOf(DriverMethod::GetRunning, running, [this] { return m_core.IsRunning(); });
}

STDMETHODIMP CDriverServerObject::GetConfigLocked(VARIANT_BOOL* locked)
{
    return GetFlagOf(DriverMethod::GetConfigLocked, locked, [this] { return m_core.ConfigLocked(); });
}

STDMETHODIMP CDriverServerObject::GetIsService(VARIANT_BOOL* isService)
{
    return GetFlagOf(DriverMethod::GetIsService, isService, [this] { return m_core.IsService(); });
}

STDMETHODIMP CDriverServerObject::GetConfigChangeCount(LONG* count)
{
    // Same order as GetFlagOf: check the pointer, clear the output, ask the hook, then the core.
    if (!count)
        return E_POINTER;
    *count = 0;
    HRESULT hr = Call(DriverMethod::GetConfigChangeCount);
    if (hr == S_OK)
        *count = m_core.ChangeCount();
    return hr;
}

STDMETHODIMP CDriverServerObject::StartDriver()
{
    HRESULT hr = Call(DriverMethod::StartDriver);
    return hr != S_OK ? hr : m_core.StartDriver();
}

STDMETHODIMP CDriverServerObject::StopDriver()
{
    HRESULT hr = Call(DriverMethod::StopDriver);
    return hr != S_OK ? hr : m_core.StopDriver();
}

// Objects

HRESULT CDriverServerObject::AddObject(DriverMethod method, LONG parent, const VARIANT& names,
                                       const VARIANT& values, VARIANT* codes, LONG* newId)
{
    // Common path of the three add methods. Both outputs are checked and cleared before anything
    // can fail, so an early return leaves an empty VARIANT and id 0.
    if (!codes || !newId)
        return E_POINTER;
    VariantInit(codes);
    *newId = 0;
    // A channel has no parent, so the hook gets an empty id list for it and one id for devices and
    // data blocks.
    HRESULT hr = Call(method, method == DriverMethod::AddChannel ? std::vector<long>() : std::vector<long>{ parent },
                      &names, &values);
    if (hr != S_OK)
        return hr;
    std::vector<std::string> nameList;
    std::vector<PropValue> valueList;
    bool single = false;
    // The names must be read first: ReadNames sets `single`, and ReadValues needs it to read the
    // values in the matching form.
    if (FAILED(ReadNames(names, nameList, single)) || FAILED(ReadValues(values, single, valueList)))
        return E_INVALIDARG;
    std::vector<DrvResult> results;
    long id = 0;
    // The default case is AddDataBlock, the one remaining method that is passed in.
    switch (method) {
    case DriverMethod::AddChannel: hr = m_core.AddChannel(nameList, valueList, results, id); break;
    case DriverMethod::AddDevice: hr = m_core.AddDevice(parent, nameList, valueList, results, id); break;
    default: hr = m_core.AddDataBlock(parent, nameList, valueList, results, id); break;
    }
    // Tests for failure and not for S_OK, so another success code of the core still delivers the
    // new id and the result codes, and is itself returned at the end.
    if (FAILED(hr))
        return hr;
    *newId = id;
    // The object exists by now and its id is already set. Only a failure to build the array
    // replaces the core's result.
    HRESULT made = MakeCodeArray(results, codes);
    return FAILED(made) ? made : hr;
}

STDMETHODIMP CDriverServerObject::AddChannel(VARIANT names, VARIANT values, VARIANT* codes, LONG* newId)
{
    // The parent 0 is a filler that reaches neither the hook nor the core.
    return AddObject(DriverMethod::AddChannel, 0, names, values, codes, newId);
}

STDMETHODIMP CDriverServerObject::AddDevice(LONG channelId, VARIANT names, VARIANT values, VARIANT* codes,
                                            LONG* newId)
{
    return AddObject(DriverMethod::AddDevice, channelId, names, values, codes, newId);
}

STDMETHODIMP CDriverServerObject::AddDataBlock(LONG deviceId, VARIANT names, VARIANT values, VARIANT* codes,
                                               LONG* newId)
{
    return AddObject(DriverMethod::AddDataBlock, deviceId, names, values, codes, newId);
}

STDMETHODIMP CDriverServerObject::DeleteChannel(LONG channelId)
{
    // The delete methods show the hook the parent id first, where there is one, and then the id of
    // the object to delete, the order in which the core takes them.
    HRESULT hr = Call(DriverMethod::DeleteChannel, { channelId });
    return hr != S_OK ? hr : m_core.DeleteChannel(channelId);
}

STDMETHODIMP CDriverServerObject::DeleteDevice(LONG channelId, LONG deviceId)
{
    HRESULT hr = Call(DriverMethod::DeleteDevice, { channelId, deviceId });
    return hr != S_OK ? hr : m_core.DeleteDevice(channelId, deviceId);
}

STDMETHODIMP CDriverServerObject::DeleteDataBlock(LONG deviceId, LONG dataBlockId)
{
    HRESULT hr = Call(DriverMethod::DeleteDataBlock, { deviceId, dataBlockId });
    return hr != S_OK ? hr : m_core.DeleteDataBlock(deviceId, dataBlockId);
}

// Common path of the three list methods. The outputs stay empty and the count 0 unless the core
// answers exactly S_OK, which is stricter than AddObject.
HRESULT CDriverServerObject::ListObjects(DriverMethod method, LONG parent, VARIANT* ids, VARIANT* names,
                                         LONG* count)
{
    if (!ids || !names || !count)
        return E_POINTER;
    VariantInit(ids);
    VariantInit(names);
    *count = 0;
    HRESULT hr = Call(method, method == DriverMethod::GetChannels ? std::vector<long>() : std::vector<long>{ parent });
    if (hr != S_OK)
        return hr;
    std::vector<long> idList;
    std::vector<std::string> nameList;
    // As in AddObject, the default case stands for the data blocks.
    switch (method) {
    case DriverMethod::GetChannels: hr = m_core.GetChannels(idList, nameList); break;
    case DriverMethod::GetDevices: hr = m_core.GetDevices(parent, idList, nameList); break;
    default: hr = m_core.GetDataBlocks(parent, idList, nameList); break;
    }
    if (hr != S_OK)
        return hr;
    hr = PutList(idList, nameList, ids, names);
    // The count is set last, so it is above 0 only when both arrays were made.
    if (SUCCEEDED(hr))
        *count = static_cast<LONG>(idList.size());
    return hr;
}

STDMETHODIMP CDriverServerObject::GetChannels(VARIANT* ids, VARIANT* names, LONG* count)
{
    return ListObjects(DriverMethod::GetChannels, 0, ids, names, count);
}

STDMETHODIMP CDriverServerObject::GetDevices(LONG channelId, VARIANT* ids, VARIANT* names, LONG* count)
{
    return ListObjects(DriverMethod::GetDevices, channelId, ids, names, count);
}

STDMETHODIMP CDriverServerObject::GetDataBlocks(LONG deviceId, VARIANT* ids, VARIANT* names, LONG* count)
{
    return ListObjects(DriverMethod::GetDataBlocks, deviceId, ids, names, count);
}

STDMETHODIMP CDriverServerObject::SortDataBlocks(LONG deviceId)
{
    HRESULT hr = Call(DriverMethod::SortDataBlocks, { deviceId });
    return hr != S_OK ? hr : m_core.SortDataBlocks(deviceId);
}

// Properties

STDMETHODIMP CDriverServerObject::SetProperty(LONG objectId, VARIANT names, VARIANT values, VARIANT* codes)
{
    if (!codes)
        return E_POINTER;
    // Cleared before the hook, so a refused call hands back an empty VARIANT.
    VariantInit(codes);
    HRESULT hr = Call(DriverMethod::SetProperty, { objectId }, &names, &values);
    if (hr != S_OK)
        return hr;
    std::vector<std::string> nameList;
    std::vector<PropValue> valueList;
    bool single = false;
    // An empty name list is refused, which also makes nameList[0] below valid. AddObject, in
    // contrast, lets an empty list through to the core.
    if (FAILED(ReadNames(names, nameList, single)) || nameList.empty() ||
        FAILED(ReadValues(values, single, valueList)))
        return E_INVALIDARG;
    // With a single name, `codes` becomes one VT_I4 instead of an array, and the same code is also
    // the method's result: a property that is turned down shows its code in both places.
    if (single) {
        DrvResult code = m_core.SetProperty(objectId, nameList[0], valueList[0]);
        V_VT(codes) = VT_I4;
        V_I4(codes) = code;
        return code;
    }
    std::vector<DrvResult> results;
    // With a list, each property has its own code in `results`, and `hr` speaks for the call as a
    // whole. A success code other than S_OK still delivers the codes.
    hr = m_core.SetProperties(objectId, nameList, valueList, results);
    if (FAILED(hr))
        return hr;
    HRESULT made = MakeCodeArray(results, codes);
    return FAILED(made) ? made : hr;
}

STDMETHODIMP CDriverServerObject::GetProperty(LONG objectId, VARIANT names, VARIANT* values, VARIANT* codes)
{
    if (!values || !codes)
        return E_POINTER;
    // Both outputs start empty, so that every early return leaves valid VARIANTs.
    VariantInit(values);
    VariantInit(codes);
    HRESULT hr = Call(DriverMethod::GetProperty, { objectId }, &names);
    if (hr != S_OK)
        return hr;
    std::vector<std::string> nameList;
    bool single = false;
    if (FAILED(ReadNames(names, nameList, single)) || nameList.empty())
        return E_INVALIDARG;
    if (single) {
        PropValue value;
        DrvResult code = m_core.GetProperty(objectId, nameList[0], value);
        // The value is handed out only with DRV_S_OK; with any other code `values` stays empty and
        // the code tells why. When the conversion itself fails, its error is returned and `codes`
        // stays empty too.
        if (code == DRV_S_OK && FAILED(hr = ValueToVariant(value, values)))
            return hr;
        V_VT(codes) = VT_I4;
        V_I4(codes) = code;
        return code;
    }
    std::vector<PropValue> valueList;
    std::vector<DrvResult> results;
    hr = m_core.GetProperties(objectId, nameList, valueList, results);
    if (FAILED(hr))
        return hr;
    // The elements start zeroed, which is VT_EMPTY. The loop may stop at a failed conversion, and
    // clearing the elements it never reached is then harmless.
    std::vector<VARIANT> elements(valueList.size());
    HRESULT made = S_OK;
    for (size_t i = 0; i < valueList.size() && SUCCEEDED(made); ++i)
        made = ValueToVariant(valueList[i], &elements[i]);
    if (SUCCEEDED(made))
        made = MakeVariantArray(elements, values);
    // Runs on failure as well, since the elements converted before it may own strings.
    for (VARIANT& v : elements)
        VariantClear(&v);
    // The codes follow only when the values were made. The core's own result is returned unless
    // building one of the arrays failed.
    if (SUCCEEDED(made))
        made = MakeCodeArray(results, codes);
    return FAILED(made) ? made : hr;
}

// Values and addresses

STDMETHODIMP CDriverServerObject::ReadVariable(LONG dataBlockId, USHORT type, LONG relativeAddress,
                                               USHORT bitNumber, SHORT count, LONG, FLOAT, FLOAT, VARIANT* out1,
                                               VARIANT* out2, VARIANT* values)
{
    if (!out1 || !out2 || !values)
        return E_POINTER;
    // The first two outputs are never filled and go back empty; the values come in the third. The
    // unnamed LONG and the two FLOATs are used neither for the hook nor for the core.
    VariantInit(out1);
    VariantInit(out2);
    VariantInit(values);
    HRESULT hr = Call(DriverMethod::ReadVariable, { dataBlockId, type, relativeAddress, bitNumber, count });
    if (hr != S_OK)
        return hr;
    std::vector<VarValue> read;
    hr = m_core.ReadVariable(dataBlockId, type, relativeAddress, bitNumber, count, read);
    // An answer other than S_OK leaves `values` empty, even if it is a success code.
    return hr != S_OK ? hr : MakeValueArray(read, values);
}

STDMETHODIMP CDriverServerObject::ResolveAddress(BSTR address, LONG flags, LONG* out1, LONG* addressWord,
                                                 LONG* typeWord, LONG* dataBlockId, LONG* out5)
{
    // Gathered in an array so that one loop checks and clears all of them. On a null pointer the
    // outputs before it are already 0.
    LONG* outs[] = { out1, addressWord, typeWord, dataBlockId, out5 };
    for (LONG* out : outs) {
        if (!out)
            return E_POINTER;
        *out = 0;
    }
    *dataBlockId = -1;
    // The hook sees the address and the flags; the core gets the address alone.
    std::string text = BstrToAnsi(address);
    HRESULT hr = Call(DriverMethod::ResolveAddress, { flags }, nullptr, nullptr, text);
    if (hr != S_OK)
        return hr;
    ResolvedAddress resolved;
    // The result is copied out whatever the core answers, so on a failure the caller gets what
    // `resolved` holds then, and no longer the 0 and -1 set above. Callers must go by the returned
    // code.
    hr = m_core.ResolveAddress(text, resolved);
    *out1 = resolved.deviceId;
    *addressWord = resolved.addressWord;
    *typeWord = resolved.typeWord;
    *dataBlockId = resolved.dataBlockId;
    *out5 = resolved.count;
    return hr;
}

STDMETHODIMP CDriverServerObject::ResolveAddressEx(BSTR address, LONG flags, LONG* out1, LONG* out2, LONG* out3,
                                                   LONG* out4, LONG* out5, LONG* out6, LONG* out7,
                                                   LONG* dataBlockId, LONG* out9)
{
    // This order has to match that of `values` below, which is copied by position.
    LONG* outs[] = { out1, out2, out3, out4, out5, out6, out7, dataBlockId, out9 };
    for (LONG* out : outs) {
        if (!out)
            return E_POINTER;
        *out = 0;
    }
    *dataBlockId = -1;
    std::string text = BstrToAnsi(address);
    HRESULT hr = Call(DriverMethod::ResolveAddressEx, { flags }, nullptr, nullptr, text);
    if (hr != S_OK)
        return hr;
    ResolvedAddress resolved;
    hr = m_core.ResolveAddress(text, resolved);
    // Nine values for nine outputs: values[4], the dbNumber, goes to out5, and values[7] to
    // dataBlockId. The count, which ResolveAddress gives in its out5, is in out9 here. Adding a
    // value means changing both arrays and the loop's bound.
    const long values[] = { resolved.deviceId, resolved.addressWord, resolved.typeWord, resolved.areaCode,
                            resolved.dbNumber, resolved.offset, resolved.bitNumber, resolved.dataBlockId,
                            resolved.count };
    for (size_t i = 0; i < 9; ++i)
        *outs[i] = values[i];
    return hr;
}

STDMETHODIMP CDriverServerObject::NetLinkTransfer(LONG channelId, LONG direction)
{
    // The direction goes unchecked to the hook and on to the core, which judges it.
    HRESULT hr = Call(DriverMethod::NetLinkTransfer, { channelId, direction });
    return hr != S_OK ? hr : m_core.NetLinkTransfer(channelId, direction);
}

// The log stream

void CDriverServerObject::FlushLog()
{
    // A call out lets incoming calls in: they may add records, unsubscribe
    // the sink or flush themselves, so each pass looks the next record up anew.
    if (m_flushing)
        return;
    m_flushing = true;
    // m_sink is tested anew in each pass, because a call that came in during OnData may have
    // removed it.
    while (m_sink) {
        const std::deque<LogRecord>& log = m_core.LogRecords();
        // Finds the first record above the last number sent, which relies on the log being in
        // rising order. With records 4, 5 and 6 and m_logSent at 4, the passes send 5 and then 6.
        // Gaps in the numbers do no harm.
        auto next = std::find_if(log.begin(), log.end(),
                                 [this](const LogRecord& r) { return r.sequence > m_logSent; });
        if (next == log.end())
            break;
        // Noted before the call out, so that no later pass sends this record again. It also means
        // that a record whose delivery fails is not repeated.
        m_logSent = next->sequence;
        // The text is copied out now, as `next` may no longer be valid once OnData has let other
        // calls change the log.
        BSTR data = AnsiToBstr(next->text);
        ILogViewerSink* sink = m_sink;
        // An Unadvise during OnData releases the stored reference; this one keeps the sink alive
        // until the pass is over.
        sink->AddRef();
        HRESULT hr = sink->OnData(data);
        SysFreeString(data);
        // Only a lost connection ends the subscription; other errors of the sink are passed over.
        // The comparison protects a different sink that was subscribed during the call.
        if (IsConnectionLost(hr) && m_sink == sink) {
            m_sink->Release();
            m_sink = nullptr;
        }
        sink->Release();
    }
    m_flushing = false;
}

// The log source answers the IDispatch methods like the server does, but from its own type info,
// which the owner holds and releases.
STDMETHODIMP CDriverServerObject::CLogSource::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_INVALIDARG;
    *count = m_owner.m_logSourceInfo ? 1 : 0;
    return S_OK;
}

STDMETHODIMP CDriverServerObject::CLogSource::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    if (!m_owner.m_logSourceInfo)
        return E_NOTIMPL;
    // This reference is the caller's; the owner keeps its own until it is destroyed.
    m_owner.m_logSourceInfo->AddRef();
    *info = m_owner.m_logSourceInfo;
    return S_OK;
}

STDMETHODIMP CDriverServerObject::CLogSource::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                                            DISPID* ids)
{
    ITypeInfo* info = m_owner.m_logSourceInfo;
    return info ? DispGetIDsOfNames(info, names, count, ids) : E_NOTIMPL;
}

STDMETHODIMP CDriverServerObject::CLogSource::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                                     VARIANT* result, EXCEPINFO* excepInfo, UINT* argError)
{
    ITypeInfo* info = m_owner.m_logSourceInfo;
    if (!info)
        return E_NOTIMPL;
    // The pointer must be the log source's own, since the type info calls through the vtable of
    // IDriverLogSource.
    return info->Invoke(static_cast<IDriverLogSource*>(this), id, flags, params, result, excepInfo, argError);
}

STDMETHODIMP CDriverServerObject::CLogSource::Advise(IUnknown* sink, LONG flags, LONG* cookie)
{
    if (!cookie)
        return E_POINTER;
    *cookie = 0;
    // The hook comes before the checks of the sink, so it also sees subscriptions that are then
    // turned down.
    HRESULT hr = m_owner.Call(DriverMethod::Advise, { flags });
    if (hr != S_OK)
        return hr;
    if (!sink)
        return E_POINTER;
    // There is room for one sink; a second has to wait until the first is removed by Unadvise or
    // by a lost connection.
    if (m_owner.m_sink)
        return CONNECT_E_ADVISELIMIT;
    // The reference from QueryInterface is kept in m_sink and released by Unadvise, by FlushLog on
    // a lost connection or by the destructor.
    ILogViewerSink* viewer = nullptr;
    if (FAILED(sink->QueryInterface(IID_ILogViewerSink, reinterpret_cast<void**>(&viewer))))
        return CONNECT_E_CANNOTCONNECT;
    m_owner.m_sink = viewer;
    // The subscription starts after the newest record: with a log that ends at 12, the first one
    // sent is 13. With an empty log it starts from 0, so record numbers must be above 0 to be
    // sent.
    m_owner.m_logSent = m_owner.m_core.LogRecords().empty() ? 0 : m_owner.m_core.LogRecords().back().sequence;
    *cookie = ++m_owner.m_cookie;
    return S_OK;
}

STDMETHODIMP CDriverServerObject::CLogSource::Unadvise(LONG cookie)
{
    HRESULT hr = m_owner.Call(DriverMethod::Unadvise, { cookie });
    if (hr != S_OK)
        return hr;
    // Each Advise raises the cookie, so one from an earlier subscription doesn't fit a later one.
    // The cookie is not reset when the sink goes, which is why the sink is tested as well: a
    // second Unadvise with the same cookie is refused.
    if (!m_owner.m_sink || cookie != m_owner.m_cookie)
        return CONNECT_E_NOCONNECTION;
    // This may run inside FlushLog's call to the sink. The flush holds a reference of its own, and
    // its loop ends when it finds m_sink null.
    m_owner.m_sink->Release();
    m_owner.m_sink = nullptr;
    return S_OK;
}
