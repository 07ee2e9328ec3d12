/*
 * Wraps plain C++ values into the VARIANTs that IDriverServer calls take, and turns the answers
 * back into text, ids and codes. Lists go in through TextArray, which builds on VariantArray, and
 * come out through ArrayElements, which VariantText and the list helpers share. ScopedVariant
 * locals hold the arguments and results, so early returns clear them too. RecordingSink works the
 * other way round: it receives log records and keeps them for a test to search.
 */
#include "ServerTestHelpers.h"

ScopedVariant TextVariant(const std::string& text)
{
    ScopedVariant s;
    V_VT(&s.v) = VT_BSTR;
    V_BSTR(&s.v) = AnsiToBstr(text);
    return s;
}

ScopedVariant ShortVariant(short value)
{
    ScopedVariant s;
    V_VT(&s.v) = VT_I2;
    V_I2(&s.v) = value;
    return s;
}

ScopedVariant LongVariant(long value)
{
    ScopedVariant s;
    V_VT(&s.v) = VT_I4;
    V_I4(&s.v) = value;
    return s;
}

ScopedVariant BoolVariant(bool value)
{
    ScopedVariant s;
    V_VT(&s.v) = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so the bool can't be stored as it is.
    V_BOOL(&s.v) = value ? VARIANT_TRUE : VARIANT_FALSE;
    return s;
}

ScopedVariant VariantArray(const std::vector<const VARIANT*>& elements)
{
    ScopedVariant s;
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(elements.size()));
    // SafeArrayPutElement stores a copy of each VARIANT, BSTR included, so the array and the
    // caller's elements are cleared independently.
    for (LONG i = 0; i < static_cast<LONG>(elements.size()); ++i)
        SafeArrayPutElement(array, &i, const_cast<VARIANT*>(elements[i]));
    V_VT(&s.v) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(&s.v) = array;
    return s;
}

ScopedVariant TextArray(const std::vector<std::string>& texts)
{
    std::vector<ScopedVariant> items;
    std::vector<const VARIANT*> pointers;
    for (const std::string& t : texts)
        items.push_back(TextVariant(t));
    // Pointers are taken only once items is complete: a push_back that reallocates would move the
    // elements and leave earlier pointers dangling.
    for (const ScopedVariant& item : items)
        pointers.push_back(&item.v);
    return VariantArray(pointers);
}

// Anything but an array of VARIANT, an untouched VT_EMPTY result included, gives an empty list.
std::vector<ScopedVariant> ArrayElements(const VARIANT& array)
{
    std::vector<ScopedVariant> out;
    if (V_VT(&array) != (VT_ARRAY | VT_VARIANT))
        return out;
    // No bound is asked for: the index past the last element makes SafeArrayGetElement fail, which
    // ends the loop. This counts on a lower bound of 0.
    for (LONG i = 0;; ++i) {
        ScopedVariant element;
        if (FAILED(SafeArrayGetElement(V_ARRAY(&array), &i, &element.v)))
            break;
        out.push_back(std::move(element));
    }
    return out;
}

std::string VariantText(const VARIANT& v)
{
    // Elements go through this function again, so "a" and 5 give "a\n5", and an empty array gives
    // "".
    if (V_VT(&v) & VT_ARRAY) {
        std::string out;
        std::vector<ScopedVariant> items = ArrayElements(v);
        for (size_t i = 0; i < items.size(); ++i)
            out += (i ? "\n" : "") + VariantText(items[i].v);
        return out;
    }
    ScopedVariant text;
    if (FAILED(VariantChangeType(&text.v, const_cast<VARIANT*>(&v), 0, VT_BSTR)))
        return "<no text>";
    return BstrToAnsi(V_BSTR(&text.v));
}

HRESULT GetOne(IDriverServer* server, long id, const std::string& name, ScopedVariant& value)
{
    ScopedVariant names = TextVariant(name), codes;
    // The server writes over this VARIANT, so a value left from an earlier call has to be freed
    // first.
    VariantClear(&value.v);
    return server->GetProperty(id, names.v, &value.v, &codes.v);
}

HRESULT SetOne(IDriverServer* server, long id, const std::string& name, const ScopedVariant& value)
{
    ScopedVariant names = TextVariant(name), codes;
    return server->SetProperty(id, names.v, value.v, &codes.v);
}

HRESULT SetTexts(IDriverServer* server, long id, const std::vector<std::string>& names,
                 const std::vector<std::string>& texts, std::vector<HRESULT>& codes)
{
    ScopedVariant nameArray = TextArray(names), valueArray = TextArray(texts), codeArray;
    HRESULT hr = server->SetProperty(id, nameArray.v, valueArray.v, &codeArray.v);
    codes.clear();
    for (const ScopedVariant& code : ArrayElements(codeArray.v))
        codes.push_back(V_I4(&code.v));
    return hr;
}

HRESULT GetTexts(IDriverServer* server, long id, const std::vector<std::string>& names,
                 std::vector<std::string>& texts)
{
    ScopedVariant nameArray = TextArray(names), values, codes;
    HRESULT hr = server->GetProperty(id, nameArray.v, &values.v, &codes.v);
    texts.clear();
    for (const ScopedVariant& value : ArrayElements(values.v))
        texts.push_back(VariantText(value.v));
    return hr;
}

std::string GetText(IDriverServer* server, long id, const std::string& name)
{
    ScopedVariant value;
    // Only S_OK counts: S_FALSE also gives "<error>", although it is a success code.
    if (GetOne(server, id, name, value) != S_OK)
        return "<error>";
    return VariantText(value.v);
}

long AddObject(IDriverServer* server, const std::string& kind, long parent)
{
    ScopedVariant names, values, codes;
    LONG id = 0;
    HRESULT hr;
    if (kind == "channel")
        hr = server->AddChannel(names.v, values.v, &codes.v, &id);
    else if (kind == "device")
        hr = server->AddDevice(parent, names.v, values.v, &codes.v, &id);
    else
        hr = server->AddDataBlock(parent, names.v, values.v, &codes.v, &id);
    // S_FALSE gives 0 as well, even if the server has set an id.
    return hr == S_OK ? id : 0;
}

HRESULT ListObjects(IDriverServer* server, const std::string& kind, long parent, std::vector<long>& ids,
                    std::vector<std::string>& names)
{
    ScopedVariant idArray, nameArray;
    LONG count = 0;
    HRESULT hr;
    if (kind == "channels")
        hr = server->GetChannels(&idArray.v, &nameArray.v, &count);
    else if (kind == "devices")
        hr = server->GetDevices(parent, &idArray.v, &nameArray.v, &count);
    else
        hr = server->GetDataBlocks(parent, &idArray.v, &nameArray.v, &count);
    ids.clear();
    names.clear();
    // An id that isn't VT_I4 becomes -1 rather than being dropped, so ids stay in step with names.
    for (const ScopedVariant& id : ArrayElements(idArray.v))
        ids.push_back(V_VT(&id.v) == VT_I4 ? V_I4(&id.v) : -1);
    for (const ScopedVariant& name : ArrayElements(nameArray.v))
        names.push_back(VariantText(name.v));
    // A successful call whose count differs from the ids delivered is turned into a failure; a
    // failing call keeps its own code.
    if (SUCCEEDED(hr) && count != static_cast<LONG>(ids.size()))
        return E_UNEXPECTED;
    return hr;
}

bool RecordingSink::Has(const std::string& text) const
{
    // Matches part of a record, case-sensitively.
    for (const std::string& r : records)
        if (r.find(text) != std::string::npos)
            return true;
    return false;
}

STDMETHODIMP RecordingSink::QueryInterface(REFIID riid, void** ppv)
{
    // One pointer serves all three interfaces, and the reference added here is the caller's to
    // release.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_ILogViewerSink) {
        *ppv = static_cast<ILogViewerSink*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP RecordingSink::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

STDMETHODIMP RecordingSink::OnData(BSTR data)
{
    // The record is kept before answering, so it is there even when answer is set to a failure.
    records.push_back(BstrToAnsi(data));
    return answer;
}

STDMETHODIMP RecordingSink::GetFilter(LONG* filter)
{
    *filter = 0;
    return S_OK;
}
