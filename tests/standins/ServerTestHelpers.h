// Small helpers for tests that talk to IDriverServer the way the program
// does: names and values as VARIANTs, single or as arrays of VARIANT.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <string>
#include <vector>
#include "DriverServer.h"
#include "VariantConvert.h"

// A VARIANT that clears itself.
struct ScopedVariant {
    VARIANT v;
    ScopedVariant() { VariantInit(&v); }
    ScopedVariant(ScopedVariant&& other) noexcept : v(other.v) { VariantInit(&other.v); }
    ScopedVariant(const ScopedVariant&) = delete;
    ScopedVariant& operator=(const ScopedVariant&) = delete;
    ~ScopedVariant() { VariantClear(&v); }
};

ScopedVariant TextVariant(const std::string& text);
ScopedVariant ShortVariant(short value);
ScopedVariant LongVariant(long value);
ScopedVariant BoolVariant(bool value);
// A VT_ARRAY|VT_VARIANT of VT_BSTR elements.
ScopedVariant TextArray(const std::vector<std::string>& texts);
// Takes over the elements (cleared by the caller's ScopedVariants afterwards).
ScopedVariant VariantArray(const std::vector<const VARIANT*>& elements);

// A value as text; the elements of an array joined by "\n".
std::string VariantText(const VARIANT& v);
// The elements of a VT_ARRAY|VT_VARIANT as copies.
std::vector<ScopedVariant> ArrayElements(const VARIANT& array);

HRESULT GetOne(IDriverServer* server, long id, const std::string& name, ScopedVariant& value);
HRESULT SetOne(IDriverServer* server, long id, const std::string& name, const ScopedVariant& value);
// One call with arrays of names and text values; the element codes come back.
HRESULT SetTexts(IDriverServer* server, long id, const std::vector<std::string>& names,
                 const std::vector<std::string>& texts, std::vector<HRESULT>& codes);
HRESULT GetTexts(IDriverServer* server, long id, const std::vector<std::string>& names,
                 std::vector<std::string>& texts);
std::string GetText(IDriverServer* server, long id, const std::string& name);

// Adds a "channel", "device" or "block" with defaults under the parent; 0 on failure.
long AddObject(IDriverServer* server, const std::string& kind, long parent);
// The ids and names of a list call: "channels" (parent unused), "devices", "blocks".
HRESULT ListObjects(IDriverServer* server, const std::string& kind, long parent, std::vector<long>& ids,
                    std::vector<std::string>& names);

// A log sink like the program's: it keeps the records that arrive and can
// answer as if its process had gone. Its life is the test's: Release never
// deletes it.
class RecordingSink : public ILogViewerSink {
public:
    std::vector<std::string> records;
    HRESULT answer = S_OK;
    bool Has(const std::string& text) const;
    ULONG References() const { return static_cast<ULONG>(m_refs); }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override { return InterlockedDecrement(&m_refs); }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP OnData(BSTR data) override;
    STDMETHODIMP GetFilter(LONG* filter) override;
    STDMETHODIMP SetFilter(LONG) override { return S_OK; }

private:
    LONG m_refs = 1;
};
