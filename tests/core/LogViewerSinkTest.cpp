// The log-viewer sink between the driver server's log and the stand-in log
// viewer's scope window: Datascope opens and closes the scope and
// subscribes the sink, the records the server sends show in the scope, the
// sink's COM face, and its references.
#include <gtest/gtest.h>
#include <windows.h>
#include <olectl.h>
#include <string>
#include <vector>
#include "DocumentFixture.h"
#include "KVBLogViewer.h"
#include "KeyInput.h"
#include "core/LogViewerLib.h"
#include "core/LogViewerSink.h"
#include "ShellTestSupport.h"
#include "TestPaths.h"
#include "resource.h"

namespace {

// The references an interface has, without changing them.
ULONG References(IUnknown* pUnknown)
{
    // Release returns the count that is left, which is the count before this AddRef: with 3
    // references it goes to 4 and back, and 3 is returned.
    pUnknown->AddRef();
    return pUnknown->Release();
}

HWND ScopeWindow()
{
    // Looks for the window class alone, whatever the title. Null means that no scope is open, and
    // the tests use it as that check.
    return FindWindowA(KVBLOGVIEWER_WINDOW_CLASS, nullptr);
}

// The rows of the scope's list.
std::vector<std::wstring> ScopeRows()
{
    std::vector<std::wstring> rows;
    // Without a scope the list handle is null, the count comes back as 0, and the result is empty.
    HWND hList = GetDlgItem(ScopeWindow(), KVBLOGVIEWER_LIST_ID);
    int nCount = static_cast<int>(SendMessageW(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        // LB_GETTEXTLEN leaves out the terminating null, while LB_GETTEXT writes it. It lands on
        // the terminator the string keeps behind its last character.
        std::wstring row(SendMessageW(hList, LB_GETTEXTLEN, i, 0), L'\0');
        SendMessageW(hList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&row[0]));
        rows.push_back(row);
    }
    return rows;
}

class LogViewerSinkTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        RegisterServerTypeLibrary();
        DocumentFixture::SetUp();
        // DocumentFixture makes no sink of its own, so each test here starts with a new one that
        // is not yet subscribed.
        Frame().CreateLogSink();
        ASSERT_NE(g_pLogViewerSink, nullptr);
    }

    void TearDown() override
    {
        // Some tests end with the scope open. It is closed while the frame and the sink are still
        // there, so that the next test finds no window left over.
        if (DSIsScopeOpen())
            DSCloseScope();
        DocumentFixture::TearDown();
    }

    // The server logs a record and sends it to its sink.
    void ServerLogs(const std::string& text)
    {
        fake.Core().Log(text);
        fake.FlushLog();
        // The pending messages are run before the caller looks at the scope, so a record that
        // travels by posted messages has arrived by then.
        RunPendingMessages();
    }
};

} // namespace

TEST_F(LogViewerSinkTest, DatascopeOpensTheScopeWhereTheServersRecordsShowAndClosesIt)
{
    EXPECT_TRUE(IsEnabled(ID_DATASCOPE));
    EXPECT_FALSE(IsChecked(ID_DATASCOPE));

    Command(ID_DATASCOPE);
    ASSERT_NE(ScopeWindow(), nullptr);
    EXPECT_TRUE(g_pLogViewerSink->IsAdvised());
    EXPECT_TRUE(IsChecked(ID_DATASCOPE));
    ServerLogs("Channel Line3 started");
    std::vector<std::wstring> rows = ScopeRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows.back().find(L"Channel Line3 started"), std::wstring::npos);

    // The same command closes the scope when it is open, and the subscription ends with it.
    Command(ID_DATASCOPE);
    EXPECT_EQ(ScopeWindow(), nullptr);
    EXPECT_FALSE(g_pLogViewerSink->IsAdvised());
    EXPECT_FALSE(IsChecked(ID_DATASCOPE));
}

// A record of 70,000 bytes passes whole, in pieces the scope takes.
TEST_F(LogViewerSinkTest, ARecordLongerThanTheScopesCountArrivesWhole)
{
    Command(ID_DATASCOPE);
    ASSERT_NE(ScopeWindow(), nullptr);
    // Rows that were there before the record are left out of the text put together below.
    size_t nBefore = ScopeRows().size();
    // 35,000 characters of two bytes each make 70,000 bytes, more than the 65,535 that a 16-bit
    // count can hold, so the record needs at least two rows. The marks at both ends show a lost
    // first or last piece.
    std::string record(35000, 'x');
    record.replace(0, 5, "begin");
    record.replace(record.size() - 3, 3, "end");
    ServerLogs(record);

    std::vector<std::wstring> rows = ScopeRows();
    ASSERT_GT(rows.size(), nBefore);
    std::wstring received;
    for (size_t i = nBefore; i < rows.size(); ++i) {
        EXPECT_LE(rows[i].size() * sizeof(wchar_t), 65535u);
        received += rows[i];
    }
    // The record is searched for, not compared with the whole, so text around it does not matter.
    // A piece missing or out of order would break the match.
    EXPECT_NE(received.find(std::wstring(record.begin(), record.end())), std::wstring::npos);
}

TEST_F(LogViewerSinkTest, AScopeClosedInTheViewerUnsubscribesAtTheNextRecordAndDatascopeOpensItAgain)
{
    Command(ID_DATASCOPE);
    ASSERT_NE(ScopeWindow(), nullptr);
    // The window is closed directly, without the Datascope command, so the sink is not told. It
    // finds out when the next record comes, which is why IsAdvised is checked only after
    // ServerLogs.
    SendMessageA(ScopeWindow(), WM_CLOSE, 0, 0);
    ASSERT_EQ(ScopeWindow(), nullptr);
    EXPECT_FALSE(IsChecked(ID_DATASCOPE));

    ServerLogs("after the close");
    EXPECT_FALSE(g_pLogViewerSink->IsAdvised());

    Command(ID_DATASCOPE);
    EXPECT_NE(ScopeWindow(), nullptr);
    EXPECT_TRUE(g_pLogViewerSink->IsAdvised());
    ServerLogs("open again");
    EXPECT_NE(ScopeRows().back().find(L"open again"), std::wstring::npos);
}

TEST_F(LogViewerSinkTest, AFailedSubscriptionLeavesTheScopeClosedAndTheItemUnchecked)
{
    // Only the next Advise fails. The command must then undo what it has done so far, or an open
    // scope would be left that gets no records.
    fake.FailNext(DriverMethod::Advise, CONNECT_E_ADVISELIMIT);
    Command(ID_DATASCOPE);
    EXPECT_EQ(ScopeWindow(), nullptr);
    EXPECT_FALSE(g_pLogViewerSink->IsAdvised());
    EXPECT_FALSE(IsChecked(ID_DATASCOPE));
}

TEST_F(LogViewerSinkTest, TheFilterPassesBetweenTheServerAndTheViewerOnlyWhileSubscribed)
{
    ILogViewerSink* pSink = g_pLogViewerSink;
    LONG nFilter = 0;
    EXPECT_EQ(pSink->GetFilter(&nFilter), E_FAIL);
    // A failed GetFilter still writes its result: the 0 from above becomes -1.
    EXPECT_EQ(nFilter, -1);
    EXPECT_EQ(pSink->SetFilter(5), E_FAIL);
    EXPECT_EQ(pSink->OnData(nullptr), E_FAIL);

    Command(ID_DATASCOPE);
    EXPECT_EQ(pSink->SetFilter(0x31), S_OK);
    // Read from the viewer's side first, which shows that the value got through and was not just
    // kept in the sink.
    EXPECT_EQ(DSGetFilter(), 0x31);
    EXPECT_EQ(pSink->GetFilter(&nFilter), S_OK);
    EXPECT_EQ(nFilter, 0x31);
}

TEST_F(LogViewerSinkTest, TheSinkAnswersAsAnAutomationObjectOfItsInterface)
{
    ILogViewerSink* pSink = g_pLogViewerSink;
    struct Case {
        const IID* piid;
        HRESULT hr;
    };
    const Case cases[] = {
        { &IID_IUnknown, S_OK },
        { &IID_IDispatch, S_OK },
        { &IID_ILogViewerSink, S_OK },
        { &IID_IDriverLogSource, E_NOINTERFACE },
    };
    for (const Case& c : cases) {
        // Starts as a pointer that is not null, so the check below sees whether a refused
        // interface clears it.
        void* pv = reinterpret_cast<void*>(1);
        EXPECT_EQ(pSink->QueryInterface(*c.piid, &pv), c.hr);
        // The three interfaces are one object at one address, so each success must give back the
        // same pointer.
        EXPECT_EQ(pv, c.hr == S_OK ? static_cast<void*>(pSink) : nullptr);
        if (pv)
            pSink->Release();
    }
    EXPECT_EQ(pSink->QueryInterface(IID_IUnknown, nullptr), E_INVALIDARG);

    UINT nCount = 0;
    EXPECT_EQ(pSink->GetTypeInfoCount(&nCount), S_OK);
    EXPECT_EQ(nCount, 1u);
    ITypeInfo* pInfo = reinterpret_cast<ITypeInfo*>(1);
    // With one type info the only valid index is 0, so 1 is refused and the pointer is cleared.
    EXPECT_EQ(pSink->GetTypeInfo(1, 0, &pInfo), DISP_E_BADINDEX);
    EXPECT_EQ(pInfo, nullptr);

    // A record that comes through IDispatch reaches the scope as well.
    Command(ID_DATASCOPE);
    LPOLESTR name = const_cast<LPOLESTR>(L"OnData");
    DISPID dispid = 0;
    // The name is turned into its id first, as a late-bound caller would do it, and Invoke then
    // gets that id with one unnamed argument.
    ASSERT_EQ(pSink->GetIDsOfNames(IID_NULL, &name, 1, 0, &dispid), S_OK);
    VARIANT argument;
    argument.vt = VT_BSTR;
    argument.bstrVal = SysAllocString(L"through the dispatch");
    DISPPARAMS params = { &argument, nullptr, 1, 0 };
    EXPECT_EQ(pSink->Invoke(dispid, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
    // The caller of Invoke keeps its arguments, so the string is freed here and not by the sink.
    VariantClear(&argument);
    RunPendingMessages();
    EXPECT_EQ(ScopeRows().back(), L"through the dispatch");
}

// The sink keeps its source alive as long as it lives, and its reference
// count never deletes it.
TEST_F(LogViewerSinkTest, TheSinkHoldsAReferenceOnItsSourceUntilItIsDeleted)
{
    // The fake and the document may hold references too, so the test compares with the count at
    // the start and not with a fixed number.
    ULONG nBefore = References(fake.LogSource());
    CLogViewerSink* pSink = CLogViewerSink::Create(fake.LogSource());
    ASSERT_NE(pSink, nullptr);
    EXPECT_EQ(References(fake.LogSource()), nBefore + 1);
    pSink->AddRef();
    // The count falls to 0, yet the object must still answer the call below. Only the delete ends
    // it and gives back the reference on the source.
    EXPECT_EQ(pSink->Release(), 0u);
    UINT nCount = 0;
    EXPECT_EQ(pSink->GetTypeInfoCount(&nCount), S_OK);
    delete pSink;
    EXPECT_EQ(References(fake.LogSource()), nBefore);
}
