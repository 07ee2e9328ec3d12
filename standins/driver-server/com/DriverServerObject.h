// The COM object of the driver server: IDriverServer and IDriverLogSource
// over a CDriverServerCore, converting the interface's BSTRs, VARIANTs and
// SAFEARRAYs. RARIRU.EXE serves one of these out of process; the tests put
// one (with a call hook) into their own process.
#pragma once
#include <windows.h>
#include <functional>
#include "DriverServer.h"
#include "DriverMethod.h"
#include "DriverServerCore.h"

// Serves two COM interfaces from one reference count: the object itself is IDriverServer, and its
// member m_logSource is IDriverLogSource, handing its IUnknown calls back to the object. Both work
// on the state kept here, which is the core, a single sink and the position reached in the log.
// OnCall is virtual so that a derived class can watch a method or answer it with an error. The
// count starts at 1 for the owner, so clients are what is counted above that.
class CDriverServerObject : public IDriverServer {
public:
    // `typeLib` serves IDispatch (may be null: then only the vtable works).
    CDriverServerObject(CDriverServerCore& core, ITypeLib* typeLib);
    // Virtual because the class is made to be derived from, through OnCall.
    virtual ~CDriverServerObject();

    // Sends the log records the subscribed sink has not had yet; a sink that
    // can no longer be reached is dropped.
    void FlushLog();
    // The sink pointer doubles as the subscribed flag, so there is room for one sink at a time.
    bool HasSubscriber() const { return m_sink != nullptr; }
    // Called when the last reference other than the owner's is released.
    void SetOnLastClientGone(std::function<void()> callback) { m_onLastClientGone = std::move(callback); }
    // A count of 1 is the owner alone; 2 means one client reference. References taken through the
    // log source count as well.
    bool HasClients() const { return m_refs > 1; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDispatch
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* excepInfo, UINT* argError) override;
    // IDriverServer
    STDMETHODIMP Reserved07() override { return E_NOTIMPL; }
    // The number in a Reserved name is the method's place counted from 0, after the seven of
    // IUnknown and IDispatch: Reserved07 comes first, and GetConfigFileName, after Reserved12, is
    // 13. The vtable order itself is set by IDriverServer, not by the order of the overrides here.
    STDMETHODIMP Reserved08() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved09() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved11() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() override { return E_NOTIMPL; }
    STDMETHODIMP GetConfigFileName(BSTR* fileName) override;
    STDMETHODIMP PutDefaultConfigFileName(BSTR fileName) override;
    STDMETHODIMP GetDefaultConfigFileName(BSTR* fileName) override;
    STDMETHODIMP PutDefaultConfigPath(BSTR path) override;
    STDMETHODIMP GetDefaultConfigPath(BSTR* path) override;
    STDMETHODIMP Reserved18() override { return E_NOTIMPL; }
    STDMETHODIMP GetSaved(VARIANT_BOOL* saved) override;
    STDMETHODIMP PutServerWindowVisible(VARIANT_BOOL visible) override;
    STDMETHODIMP GetServerWindowVisible(VARIANT_BOOL* visible) override;
    STDMETHODIMP GetRunning(VARIANT_BOOL* running) override;
    STDMETHODIMP Reserved23() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved24() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved25() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved26() override { return E_NOTIMPL; }
    STDMETHODIMP NewConfiguration() override;
    STDMETHODIMP SaveConfiguration() override;
    STDMETHODIMP SaveConfigurationAs(BSTR path) override;
    STDMETHODIMP OpenConfiguration(BSTR path) override;
    STDMETHODIMP Reserved31() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved32() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved33() override { return E_NOTIMPL; }
    STDMETHODIMP StartDriver() override;
    STDMETHODIMP StopDriver() override;
    // ReadNames and ReadValues accept such a pair in two shapes: one BSTR with one value, or an
    // array of names with an array of values.
    STDMETHODIMP AddChannel(VARIANT names, VARIANT values, VARIANT* codes, LONG* newId) override;
    STDMETHODIMP DeleteChannel(LONG channelId) override;
    STDMETHODIMP AddDevice(LONG channelId, VARIANT names, VARIANT values, VARIANT* codes, LONG* newId) override;
    STDMETHODIMP DeleteDevice(LONG channelId, LONG deviceId) override;
    STDMETHODIMP Reserved40() override { return E_NOTIMPL; }
    STDMETHODIMP AddDataBlock(LONG deviceId, VARIANT names, VARIANT values, VARIANT* codes, LONG* newId) override;
    STDMETHODIMP DeleteDataBlock(LONG deviceId, LONG dataBlockId) override;
    STDMETHODIMP SetProperty(LONG objectId, VARIANT names, VARIANT values, VARIANT* codes) override;
    STDMETHODIMP GetProperty(LONG objectId, VARIANT names, VARIANT* values, VARIANT* codes) override;
    STDMETHODIMP Reserved45() override { return E_NOTIMPL; }
    STDMETHODIMP GetChannels(VARIANT* ids, VARIANT* names, LONG* count) override;
    STDMETHODIMP GetDevices(LONG channelId, VARIANT* ids, VARIANT* names, LONG* count) override;
    STDMETHODIMP GetDataBlocks(LONG deviceId, VARIANT* ids, VARIANT* names, LONG* count) override;
    // The count is a signed SHORT, so one call can ask for at most 32767 values, and a negative
    // count can arrive too.
    STDMETHODIMP ReadVariable(LONG dataBlockId, USHORT type, LONG relativeAddress, USHORT bitNumber, SHORT count,
                              LONG reserved, FLOAT reserved1, FLOAT reserved2, VARIANT* out1, VARIANT* out2,
                              VARIANT* values) override;
    STDMETHODIMP Reserved50() override { return E_NOTIMPL; }
    STDMETHODIMP ResolveAddress(BSTR address, LONG flags, LONG* out1, LONG* addressWord, LONG* typeWord,
                                LONG* dataBlockId, LONG* out5) override;
    STDMETHODIMP Reserved52() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved53() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved54() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved55() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved56() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved57() override { return E_NOTIMPL; }
    STDMETHODIMP NetLinkTransfer(LONG channelId, LONG direction) override;
    STDMETHODIMP SortDataBlocks(LONG deviceId) override;
    STDMETHODIMP Reserved60() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved61() override { return E_NOTIMPL; }
    // The data block id is the eighth out argument here but the fourth in ResolveAddress, so the
    // two argument lists can't be swapped.
    STDMETHODIMP ResolveAddressEx(BSTR address, LONG flags, LONG* out1, LONG* out2, LONG* out3, LONG* out4,
                                  LONG* out5, LONG* out6, LONG* out7, LONG* dataBlockId, LONG* out9) override;
    STDMETHODIMP PutDefaultSymbolFileName(BSTR fileName) override;
    STDMETHODIMP GetDefaultSymbolFileName(BSTR* fileName) override;
    STDMETHODIMP Reserved65() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved66() override { return E_NOTIMPL; }
    STDMETHODIMP GetConfigLocked(VARIANT_BOOL* locked) override;
    STDMETHODIMP GetIsService(VARIANT_BOOL* isService) override;
    STDMETHODIMP GetConfigChangeCount(LONG* count) override;

protected:
    // Runs before every method with its arguments; anything but S_OK is
    // answered at once, with the out arguments left empty.
    virtual HRESULT OnCall(const DriverCall& call);

private:
    // IDriverLogSource: a second interface of the same object, with its own
    // IDispatch; its IUnknown is the object's.
    class CLogSource : public IDriverLogSource {
    public:
        // Runs while the owner is still being constructed, so it may bind the reference but must
        // not call into the owner.
        explicit CLogSource(CDriverServerObject& owner) : m_owner(owner) {}
        // COM identity requires the same IUnknown from whichever interface is asked, so the owner
        // answers for both.
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override { return m_owner.QueryInterface(riid, ppv); }
        // Counting on the owner keeps the whole object in use while a client holds only the log
        // source.
        STDMETHODIMP_(ULONG) AddRef() override { return m_owner.AddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return m_owner.Release(); }
        STDMETHODIMP GetTypeInfoCount(UINT* count) override;
        STDMETHODIMP GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
        STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
        STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                            EXCEPINFO* excepInfo, UINT* argError) override;
        // The sink arrives as IUnknown but is kept as ILogViewerSink, a different vtable, so it
        // takes a QueryInterface and not a cast to get from one to the other.
        STDMETHODIMP Advise(IUnknown* sink, LONG flags, LONG* cookie) override;
        STDMETHODIMP Unadvise(LONG cookie) override;
    private:
        // Not a counted reference: the log source is a member of its owner and ends with it, and a
        // count held here would keep HasClients true.
        CDriverServerObject& m_owner;
    };

    // The defaults let a method pass just what it has; a null names or values means it has no such
    // argument. The default text is a temporary, so no pointer to it may be kept after the call.
    HRESULT Call(DriverMethod method, std::vector<long> ids = {}, const VARIANT* names = nullptr,
                 const VARIANT* values = nullptr, const std::string& text = std::string());
    HRESULT AddObject(DriverMethod method, LONG parent, const VARIANT& names, const VARIANT& values,
                      VARIANT* codes, LONG* newId);
    // One signature fits all three listings: the parent is a channel for devices and a device for
    // data blocks, while GetChannels receives no parent from its client.
    HRESULT ListObjects(DriverMethod method, LONG parent, VARIANT* ids, VARIANT* names, LONG* count);
    // The BSTR handed out belongs to the caller, who frees it with SysFreeString.
    static HRESULT PutText(const std::string& text, BSTR* out);
    // These templates have no body here, so a source file that uses them needs the body in sight.
    template <typename Read> HRESULT GetTextOf(DriverMethod method, BSTR* out, Read read);
    template <typename Write> HRESULT PutTextTo(DriverMethod method, BSTR text, Write write);
    // VARIANT_BOOL is -1 for true and 0 for false, so a C++ bool must be converted, not just cast.
    template <typename Read> HRESULT GetFlagOf(DriverMethod method, VARIANT_BOOL* out, Read read);
    ITypeInfo* TypeInfo(REFIID iid) const;

    LONG m_refs = 1;
    // Held by reference, so the core must outlive this object.
    CDriverServerCore& m_core;
    // Both type infos start null, so a user has to allow for a missing one.
    ITypeInfo* m_serverInfo = nullptr;
    ITypeInfo* m_logSourceInfo = nullptr;
    CLogSource m_logSource;
    // A raw interface pointer: nothing releases it automatically when it is replaced or dropped.
    ILogViewerSink* m_sink = nullptr;
    LONG m_cookie = 0;
    // Marks how far the log has been sent, so that a later flush goes on from there instead of
    // repeating records.
    unsigned long m_logSent = 0;
    // An outgoing COM call can let other calls in before it returns, so a flush may be asked for
    // while one is still running.
    bool m_flushing = false;
    // May be empty, and calling an empty std::function throws, so it has to be tested first.
    std::function<void()> m_onLastClientGone;
};
