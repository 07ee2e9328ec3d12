// The server's COM object as the program sees it: method slots, VARIANT
// forms of results, the log stream to one sink, NetLink transfers, and the
// hooks of the in-process fake.
#include <gtest/gtest.h>
#include <olectl.h>
#include <map>
#include <string>
#include <vector>
#include "FakeDriverServer.h"
#include "ServerCreationScript.h"
#include "ServerTestHelpers.h"
#include "Timeline.h"
#include "TestPaths.h"

namespace {

// Slot of each method in the vtable (0 is QueryInterface).
TEST(DriverServerInterface, MethodsSitAtTheirSlots)
{
    // Slots 0 to 6 belong to IUnknown (three methods) and IDispatch (four), so an interface's own
    // methods start at 7. Callers built against the interface call by slot, so a method added or
    // removed in the middle would send them to the wrong one.
    const std::map<std::string, int> serverSlots = {
        { "GetConfigFileName", 13 }, { "PutDefaultConfigFileName", 14 }, { "GetDefaultConfigFileName", 15 },
        { "PutDefaultConfigPath", 16 }, { "GetDefaultConfigPath", 17 }, { "GetSaved", 19 },
        { "PutServerWindowVisible", 20 }, { "GetServerWindowVisible", 21 }, { "GetRunning", 22 },
        { "NewConfiguration", 27 }, { "SaveConfiguration", 28 }, { "SaveConfigurationAs", 29 },
        { "OpenConfiguration", 30 }, { "StartDriver", 34 }, { "StopDriver", 35 }, { "AddChannel", 36 },
        { "DeleteChannel", 37 }, { "AddDevice", 38 }, { "DeleteDevice", 39 }, { "AddDataBlock", 41 },
        { "DeleteDataBlock", 42 }, { "SetProperty", 43 }, { "GetProperty", 44 }, { "GetChannels", 46 },
        { "GetDevices", 47 }, { "GetDataBlocks", 48 }, { "ReadVariable", 49 }, { "ResolveAddress", 51 },
        { "NetLinkTransfer", 58 }, { "SortDataBlocks", 59 }, { "ResolveAddressEx", 62 },
        { "PutDefaultSymbolFileName", 63 }, { "GetDefaultSymbolFileName", 64 }, { "GetConfigLocked", 67 },
        { "GetIsService", 68 }, { "GetConfigChangeCount", 69 },
    };
    const std::map<std::string, int> logSourceSlots = { { "Advise", 7 }, { "Unadvise", 8 } };
    const std::map<std::string, int> sinkSlots = { { "OnData", 7 }, { "GetFilter", 8 }, { "SetFilter", 9 } };
    const struct {
        const IID* iid;
        const std::map<std::string, int>* slots;
    } interfaces[] = { { &IID_IDriverServer, &serverSlots }, { &IID_IDriverLogSource, &logSourceSlots },
                       { &IID_ILogViewerSink, &sinkSlots } };

    std::string path = BinPath("DriverServer.tlb");
    // Each char is widened on its own, which gives the right path only while it is plain ASCII.
    std::wstring widePath(path.begin(), path.end());
    ITypeLib* lib = nullptr;
    // REGKIND_NONE loads the library without registering it, so the test leaves the registry as it
    // was.
    ASSERT_EQ(LoadTypeLibEx(widePath.c_str(), REGKIND_NONE, &lib), S_OK);
    TLIBATTR* attr = nullptr;
    lib->GetLibAttr(&attr);
    EXPECT_EQ(attr->wMajorVerNum, 7);
    EXPECT_EQ(attr->wMinorVerNum, 0);
    lib->ReleaseTLibAttr(attr);
    for (const auto& i : interfaces) {
        ITypeInfo* info = nullptr;
        ASSERT_EQ(lib->GetTypeInfoOfGuid(*i.iid, &info), S_OK);
        // A dual interface: the vtable half carries the slots.
        HREFTYPE ref = 0;
        // Starts as the interface itself, which is what gets read if there is no separate vtable
        // half.
        ITypeInfo* vtable = info;
        // Index -1 asks a dual interface for its vtable description. Where the call fails,
        // `vtable` goes on pointing at `info`.
        if (SUCCEEDED(info->GetRefTypeOfImplType(-1, &ref)))
            info->GetRefTypeInfo(ref, &vtable);
        TYPEATTR* type = nullptr;
        vtable->GetTypeAttr(&type);
        std::map<std::string, int> found;
        for (UINT f = 0; f < type->cFuncs; ++f) {
            FUNCDESC* desc = nullptr;
            vtable->GetFuncDesc(f, &desc);
            BSTR name = nullptr;
            vtable->GetDocumentation(desc->memid, &name, nullptr, nullptr, nullptr);
            // oVft is a byte offset, so it is divided by the pointer size: with 4-byte pointers,
            // offset 52 is slot 13.
            found[BstrToAnsi(name)] = desc->oVft / static_cast<int>(sizeof(void*));
            SysFreeString(name);
            vtable->ReleaseFuncDesc(desc);
        }
        vtable->ReleaseTypeAttr(type);
        // A name absent from the library makes operator[] insert 0, which equals no expected slot,
        // so a missing method fails here too. Methods found but not listed are not checked.
        for (const auto& slot : *i.slots)
            EXPECT_EQ(found[slot.first], slot.second) << slot.first;
        // Without a separate half both pointers are the same reference, and releasing it twice
        // would be one release too many.
        if (vtable != info)
            vtable->Release();
        info->Release();
    }
    lib->Release();
}

TEST(DriverServerInterface, ReservedSlotsAnswerNotImplemented)
{
    FakeDriverServer fake;
    EXPECT_EQ(fake.Server()->Reserved07(), E_NOTIMPL);
    EXPECT_EQ(fake.Server()->Reserved45(), E_NOTIMPL);
    EXPECT_EQ(fake.Server()->Reserved66(), E_NOTIMPL);
}

TEST(DriverServerInterface, DispatchReachesTheMethods)
{
    FakeDriverServer fake;
    // The driver is started first so that the expected answer is VARIANT_TRUE, which a result left
    // untouched could not show.
    fake.Server()->StartDriver();
    LPOLESTR name = const_cast<LPOLESTR>(L"GetRunning");
    DISPID id = 0;
    ASSERT_EQ(fake.Server()->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    // GetRunning takes no input over IDispatch: its out parameter comes back as the result of
    // Invoke, as a VT_BOOL.
    DISPPARAMS none = {};
    ScopedVariant result;
    ASSERT_EQ(fake.Server()->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result.v, nullptr, nullptr), S_OK);
    EXPECT_EQ(V_VT(&result.v), VT_BOOL);
    EXPECT_EQ(V_BOOL(&result.v), VARIANT_TRUE);
}

TEST(DriverServerInterface, SingleWriteAnswersTheElementsCode)
{
    FakeDriverServer fake;
    long channel = AddObject(fake.Server(), "channel", 0);
    // A single name and value are passed as plain variants, not arrays. The code then comes back
    // twice, as the call's own result and as a plain VT_I4 in `codes`.
    ScopedVariant names = TextVariant("TmoTCP"), value = LongVariant(70000), codes;
    EXPECT_EQ(fake.Server()->SetProperty(channel, names.v, value.v, &codes.v), KVB_E_TCP_TIMEOUT_RANGE);
    EXPECT_EQ(V_VT(&codes.v), VT_I4);
    EXPECT_EQ(V_I4(&codes.v), KVB_E_TCP_TIMEOUT_RANGE);
    ScopedVariant unknown = TextVariant("Bogus"), read, readCodes;
    EXPECT_EQ(fake.Server()->GetProperty(channel, unknown.v, &read.v, &readCodes.v), KVB_E_UNKNOWN_PROPERTY);
    // A failed read leaves the value VT_EMPTY, so a caller must look at the code before using it.
    EXPECT_EQ(V_VT(&read.v), VT_EMPTY);
}

TEST(DriverServerInterface, DefaultNamesAndWindowFlagKeepWhatWasPut)
{
    FakeDriverServer fake;
    IDriverServer* server = fake.Server();
    ScopedVariant path = TextVariant("C:\\Configs"), file = TextVariant("plant.kvb"), symbols = TextVariant("s.xml");
    server->PutDefaultConfigPath(V_BSTR(&path.v));
    server->PutDefaultConfigFileName(V_BSTR(&file.v));
    server->PutDefaultSymbolFileName(V_BSTR(&symbols.v));
    // The one pointer is reused for three getters, so each string is freed before the next call
    // overwrites it.
    BSTR out = nullptr;
    server->GetDefaultConfigPath(&out);
    EXPECT_EQ(BstrToAnsi(out), "C:\\Configs");
    SysFreeString(out);
    server->GetDefaultConfigFileName(&out);
    EXPECT_EQ(BstrToAnsi(out), "plant.kvb");
    SysFreeString(out);
    server->GetDefaultSymbolFileName(&out);
    EXPECT_EQ(BstrToAnsi(out), "s.xml");
    SysFreeString(out);

    // Set to the opposite of the expected answer, so a getter that wrote nothing would fail the
    // check. The GetIsService check below relies on the same thing, as the flag is then
    // VARIANT_TRUE.
    VARIANT_BOOL flag = VARIANT_TRUE;
    server->GetServerWindowVisible(&flag);
    EXPECT_EQ(flag, VARIANT_FALSE);
    server->PutServerWindowVisible(VARIANT_TRUE);
    server->GetServerWindowVisible(&flag);
    EXPECT_EQ(flag, VARIANT_TRUE);
    server->GetIsService(&flag);
    EXPECT_EQ(flag, VARIANT_FALSE);
}

TEST(DriverServerInterface, NetLinkTransferChecksItsArguments)
{
    FakeDriverServer fake;
    IDriverServer* server = fake.Server();
    long channel = AddObject(server, "channel", 0);
    long block = AddObject(server, "block", AddObject(server, "device", channel));
    // The second call differs from this one only in its value, so the 3 alone is what gets
    // refused. The third passes a data block's id where the first two pass a channel's.
    EXPECT_EQ(server->NetLinkTransfer(channel, 1), S_OK);
    EXPECT_EQ(server->NetLinkTransfer(channel, 3), E_INVALIDARG);
    EXPECT_EQ(server->NetLinkTransfer(block, 2), E_INVALIDARG);
}

TEST(DriverServerLog, RecordsGoToTheOneSubscriberWhileItListens)
{
    FakeDriverServer fake;
    RecordingSink sink, second;
    LONG cookie = 0, other = 0;
    ASSERT_EQ(fake.LogSource()->Advise(&sink, 0, &cookie), S_OK);
    // There is room for one sink only, and the refused one must get no records later.
    EXPECT_EQ(fake.LogSource()->Advise(&second, 0, &other), CONNECT_E_ADVISELIMIT);

    fake.Server()->StartDriver();
    fake.Core().Tick();
    // The sink is examined only after a flush, so that the records of the start and the tick have
    // been delivered by then.
    fake.FlushLog();
    EXPECT_TRUE(sink.Has("Driver started"));
    EXPECT_TRUE(sink.Has("Poll cycle 1"));
    EXPECT_TRUE(second.records.empty());

    // A wrong cookie must not end the subscription: the right one still succeeds on the next line.
    EXPECT_EQ(fake.LogSource()->Unadvise(cookie + 1), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(fake.LogSource()->Unadvise(cookie), S_OK);
    // Counted after Unadvise, so any record delivered for the stop would show as a difference.
    size_t had = sink.records.size();
    fake.Server()->StopDriver();
    fake.FlushLog();
    EXPECT_EQ(sink.records.size(), had);
    // The count is back to the sink's own reference. The sink lives on the stack, so a reference
    // kept by the server would outlast it.
    EXPECT_EQ(sink.References(), 1u);
}

TEST(DriverServerLog, ASinkWhoseProcessHasGoneIsDropped)
{
    FakeDriverServer fake;
    RecordingSink sink;
    LONG cookie = 0;
    ASSERT_EQ(fake.LogSource()->Advise(&sink, 0, &cookie), S_OK);
    // Set only after Advise, so the subscription succeeds and the first delivery is what fails.
    sink.answer = HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);
    fake.Server()->StartDriver();
    fake.FlushLog();
    // The sink records the call it answers with the error, hence one record and not zero. The tick
    // and flush that follow must not add a second.
    EXPECT_EQ(sink.records.size(), 1u);
    fake.Core().Tick();
    fake.FlushLog();
    EXPECT_EQ(sink.records.size(), 1u);
    RecordingSink next;
    // Dropping the dead sink has freed the only place, otherwise this would answer
    // CONNECT_E_ADVISELIMIT.
    EXPECT_EQ(fake.LogSource()->Advise(&next, 0, &cookie), S_OK);
}

TEST(FakeDriverServerHooks, FailNextAnswersOnceWithTheGivenCode)
{
    FakeDriverServer fake;
    fake.FailNext(DriverMethod::GetRunning, E_FAIL);
    VARIANT_BOOL running;
    EXPECT_EQ(fake.Server()->GetRunning(&running), E_FAIL);
    EXPECT_EQ(fake.Server()->GetRunning(&running), S_OK);

    // A call failed this way does not reach the configuration: AddObject gives 0 and the channel
    // list stays empty. Compare Answer in the replies test below, which changes the result after
    // the work is done.
    fake.FailNext(DriverMethod::AddChannel, KVB_E_CONFIG_LOCKED);
    EXPECT_EQ(AddObject(fake.Server(), "channel", 0), 0);
    std::vector<long> ids;
    std::vector<std::string> names;
    ListObjects(fake.Server(), "channels", 0, ids, names);
    EXPECT_TRUE(ids.empty());
}

TEST(FakeDriverServerHooks, AGoneServerAnswersRpcServerUnavailable)
{
    FakeDriverServer fake;
    long channel = AddObject(fake.Server(), "channel", 0);
    fake.SetServerGone(true);
    // The HRESULT form of the Win32 error RPC_S_SERVER_UNAVAILABLE: 0x6BA is 1722.
    const HRESULT gone = static_cast<HRESULT>(0x800706BA);
    VARIANT_BOOL flag;
    LONG count;
    EXPECT_EQ(fake.Server()->GetRunning(&flag), gone);
    EXPECT_EQ(fake.Server()->GetConfigChangeCount(&count), gone);
    EXPECT_EQ(SetOne(fake.Server(), channel, "Description", TextVariant("x")), gone);
    // No sink was ever subscribed here, yet the answer is not CONNECT_E_NOCONNECTION: a gone
    // server is reported before the cookie is looked at.
    EXPECT_EQ(fake.LogSource()->Unadvise(1), gone);
    fake.SetServerGone(false);
    // The server's objects survive the outage, and the write of "x" refused during it was not
    // stored.
    EXPECT_EQ(GetText(fake.Server(), channel, "Description"), "");
}

TEST(FakeDriverServerHooks, CallsAreCountedAndLoggedWithNamesAndValueTypes)
{
    FakeDriverServer fake;
    IDriverServer* server = fake.Server();
    long channel = AddObject(server, "channel", 0);
    // Drops the AddChannel call made for the setup, so that the indexes below start at the first
    // SetProperty.
    fake.ClearCalls();

    SetOne(server, channel, "EnabledNum", ShortVariant(1));
    ScopedVariant names = TextArray({ "Name", "TmoTCP" });
    ScopedVariant tmo = LongVariant(500), name = TextVariant("Line1");
    // The array follows the order of `names`, text first and then number, to show that each
    // element is logged with its own type.
    ScopedVariant values = VariantArray({ &name.v, &tmo.v }), codes;
    server->SetProperty(channel, names.v, values.v, &codes.v);
    // No device has been added, but the call is logged with both ids all the same.
    server->DeleteDevice(channel, 99);
    VARIANT_BOOL flag;
    server->GetRunning(&flag);
    server->GetRunning(&flag);

    EXPECT_EQ(fake.CallCount(DriverMethod::GetRunning), 2);
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 2);
    const std::vector<FakeCall>& calls = fake.Calls();
    // Two SetProperty calls, one DeleteDevice and two GetRunning. A SetProperty with two names
    // counts as one call holding two values.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].ids, std::vector<long>{ channel });
    EXPECT_EQ(calls[0].names, std::vector<std::string>{ "EnabledNum" });
    ASSERT_EQ(calls[0].values.size(), 1u);
    EXPECT_EQ(calls[0].values[0].vt, VT_I2);
    EXPECT_EQ(calls[0].values[0].text, "1");
    EXPECT_EQ(calls[1].names, (std::vector<std::string>{ "Name", "TmoTCP" }));
    ASSERT_EQ(calls[1].values.size(), 2u);
    EXPECT_EQ(calls[1].values[0].vt, VT_BSTR);
    EXPECT_EQ(calls[1].values[1].vt, VT_I4);
    EXPECT_EQ(calls[1].values[1].text, "500");
    EXPECT_EQ(calls[2].method, DriverMethod::DeleteDevice);
    EXPECT_EQ(calls[2].ids, (std::vector<long>{ channel, 99 }));
    EXPECT_STREQ(DriverMethodName(calls[3].method), "GetRunning");
}

// Scripted replies change what the caller gets back, after the server
// did its work; the log keeps what the call answered.
TEST(FakeDriverServerHooks, RepliesShapeTheAnswerAndTheLogKeepsIt)
{
    FakeDriverServer fake;
    IDriverServer* server = fake.Server();
    long channel = AddObject(server, "channel", 0);
    fake.ClearCalls();
    // Created after the setup call, so it holds just the seven calls that the test makes from here
    // on.
    Timeline timeline;

    // Two names are written, but the reply carries three codes, with the one at index 1 replaced
    // and typed VT_UI4. This is how a test gives the caller an answer whose size and types do not
    // match its request.
    fake.Next(DriverMethod::SetProperty).Answer(S_FALSE).Code(1, KVB_E_INVALID_VALUE, VT_UI4).Elements(3);
    std::vector<HRESULT> codes;
    EXPECT_EQ(SetTexts(server, channel, { "Description", "TmoTCP" }, { "Hall", "900" }, codes), S_FALSE);
    EXPECT_EQ(codes.size(), 3u);
    EXPECT_EQ(GetText(server, channel, "Description"), "Hall") << "the server did its work";
    EXPECT_EQ(GetText(server, channel, "TmoTCP"), "900");

    ScopedVariant whole = LongVariant(0);
    // Replies queue up per method and each serves one call. These two are set after the GetText
    // calls above, which would otherwise have used them up. The first replaces value 0 with a
    // number and cuts the array to one element, so two requested names yield the single text "0".
    fake.Next(DriverMethod::GetProperty).Value(0, whole.v).Elements(1);
    // Serves the direct GetProperty call below: the caller passes an array of names but gets one
    // plain VT_I4 in place of an array of codes.
    fake.Next(DriverMethod::GetProperty).CodesAre(whole.v);
    fake.Next(DriverMethod::GetRunning).Instead(E_ACCESSDENIED);
    std::vector<std::string> texts;
    EXPECT_EQ(GetTexts(server, channel, { "Name", "Description" }, texts), S_OK);
    EXPECT_EQ(texts, std::vector<std::string>{ "0" });
    ScopedVariant names = TextArray({ "Name" }), values, results;
    EXPECT_EQ(server->GetProperty(channel, names.v, &values.v, &results.v), S_OK);
    EXPECT_EQ(V_VT(&results.v), VT_I4);
    VARIANT_BOOL running;
    EXPECT_EQ(server->GetRunning(&running), E_ACCESSDENIED);
    EXPECT_EQ(server->GetRunning(&running), S_OK);

    const std::vector<FakeCall>& calls = fake.Calls();
    // One SetProperty, four GetProperty (two from GetText, one from GetTexts, one direct) and two
    // GetRunning. Index 5 is therefore the GetRunning that was denied.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].result, S_FALSE);
    // The log holds the codes as the caller saw them: the scripted one in the middle, and S_OK for
    // the element added by Elements(3).
    EXPECT_EQ(calls[0].codes, (std::vector<HRESULT>{ S_OK, KVB_E_INVALID_VALUE, S_OK }));
    EXPECT_EQ(calls[0].nameTypes, (std::vector<VARTYPE>{ VT_BSTR, VT_BSTR }));
    EXPECT_EQ(calls[5].result, E_ACCESSDENIED);
    EXPECT_EQ(timeline.Kinds(), std::vector<std::string>(7, "call"));
    EXPECT_EQ(timeline.Events()[5], "call: GetRunning");
}

// The program's way to the server, through the framework's seam, reaches
// the fake: both interfaces, a failed creation, or one without the log source.
TEST(FakeDriverServerHooks, CreationThroughTheSeamHandsOutTheFake)
{
    FakeDriverServer fake;
    ServerCreationScript creation(fake);
    // Taking the array by reference fixes its size at two. Both entries are filled afresh on each
    // call, so no pointer or result from an earlier creation is carried over.
    auto create = [](const wchar_t* machine, MULTI_QI (&qi)[2]) {
        COSERVERINFO info = {};
        info.pwszName = const_cast<LPWSTR>(machine);
        qi[0] = { &IID_IDriverServer, nullptr, S_OK };
        qi[1] = { &IID_IDriverLogSource, nullptr, S_OK };
        // A null machine passes no server info at all, which the script records as an empty
        // machine name.
        return AfxCoCreateInstanceEx(CLSID_DriverServer, CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
                                     machine ? &info : nullptr, 2, qi);
    };
    auto release = [](MULTI_QI (&qi)[2]) {
        // An entry may hold no interface even after a successful creation, so each pointer is
        // tested before its release.
        for (MULTI_QI& one : qi) {
            if (one.pItf)
                one.pItf->Release();
        }
    };

    MULTI_QI qi[2];
    ASSERT_EQ(create(L"PLANT7", qi), S_OK);
    EXPECT_EQ(qi[0].pItf, fake.Server());
    EXPECT_EQ(qi[1].pItf, fake.LogSource());
    release(qi);

    creation.FailNext(HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE));
    // Nothing is released after this call, since a failed creation hands out no interface.
    EXPECT_EQ(create(nullptr, qi), HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE));
    EXPECT_EQ(qi[0].pItf, nullptr);

    creation.WithoutLogSourceNext();
    // CO_S_NOTALLINTERFACES is a success code, so SUCCEEDED alone does not tell that the log
    // source is missing. The caller has to look at each entry's own hr, and still owns the
    // interface it did get.
    EXPECT_EQ(create(nullptr, qi), CO_S_NOTALLINTERFACES);
    EXPECT_EQ(qi[0].pItf, fake.Server());
    EXPECT_EQ(qi[1].hr, E_NOINTERFACE);
    release(qi);

    // The failed creation is recorded as well, which makes three requests.
    ASSERT_EQ(creation.Requests().size(), 3u);
    EXPECT_EQ(creation.Requests()[0].machine, "PLANT7");
    EXPECT_EQ(creation.Requests()[1].machine, "");
    EXPECT_EQ(creation.Requests()[0].dwClsCtx, static_cast<DWORD>(CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER));
    EXPECT_TRUE(creation.Requests()[0].interfaces == (std::vector<IID>{ IID_IDriverServer, IID_IDriverLogSource }));
}

} // namespace
