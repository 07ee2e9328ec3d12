// The one way to the driver server's properties: what a write answers for
// each kind of server answer (a lost server told to its path), what
// happens without a server, the request
// arrays the calls carry (also when a text can't be made), and the codes
// read out of an answer.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "BstrFailure.h"
#include "DriverErrors.h"
#include "FakeDriverServer.h"
#include "MessageBoxScript.h"
#include "server/ServerCall.h"
#include "ServerLossRecorder.h"

namespace {

using Strings = std::vector<std::string>;

class ServerCallTest : public testing::Test
{
protected:
    // The fake must be declared before nChannel: members are built in declaration order, and
    // AddChannel() needs a finished fake.
    ServerCallTest() : nChannel(fake.AddChannel()) {}

    FakeDriverServer fake;
    MessageBoxScript boxes;
    const long nChannel;
};

// The texts of an array request, whatever its label: each element checked
// to be a VARIANT holding a VT_BSTR, and the array to start at 0.
Strings ArrayTexts(const VARIANT& array)
{
    Strings texts;
    // V_ARRAY takes the pointer without looking at the VARIANT's type, so an array labelled
    // VT_BSTR can be read here too. It stays owned by the caller's VARIANT.
    SAFEARRAY* psa = V_ARRAY(&array);
    VARTYPE vtElement = VT_EMPTY;
    EXPECT_HRESULT_SUCCEEDED(SafeArrayGetVartype(psa, &vtElement));
    EXPECT_EQ(vtElement, VT_VARIANT);
    // Starting at -1 makes a failed lower bound call show up in the check for 0. An empty array
    // has bounds 0 and -1, so the loop is skipped and no texts come back.
    LONG nLower = -1, nUpper = -1;
    SafeArrayGetLBound(psa, 1, &nLower);
    SafeArrayGetUBound(psa, 1, &nUpper);
    EXPECT_EQ(nLower, 0);
    for (LONG i = nLower; i <= nUpper; ++i) {
        // SafeArrayGetElement hands out a copy with its own BSTR, so each round takes a fresh
        // VARIANT instead of overwriting the last one.
        CCallVariant element;
        EXPECT_HRESULT_SUCCEEDED(SafeArrayGetElement(psa, &i, &element.v));
        EXPECT_EQ(V_VT(&element.v), VT_BSTR);
        texts.push_back(std::string(CString(V_BSTR(&element.v)).GetString()));
    }
    return texts;
}

TEST_F(ServerCallTest, AWriteIsAcceptedOnlyOnSOk)
{
    // S_FALSE is a success code to SUCCEEDED(), yet it must count as refused. E_HANDLE ends as
    // WRITE_GONE like the lost server codes but tells no loss: only the object is gone, not the
    // server.
    const struct {
        const char* what;
        HRESULT answer;
        WriteResult result;
        int nLossesTold;
    } cases[] = {
        { "accepted", S_OK, WRITE_ACCEPTED, 0 },
        { "refused element", S_FALSE, WRITE_REFUSED, 0 },
        { "refused value", KVB_E_INVALID_VALUE, WRITE_REFUSED, 0 },
        { "failed call", E_FAIL, WRITE_REFUSED, 0 },
        { "server unavailable", HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE), WRITE_GONE, 1 },
        { "interface unknown", HRESULT_FROM_WIN32(RPC_S_UNKNOWN_IF), WRITE_GONE, 1 },
        { "proxy disconnected", RPC_E_DISCONNECTED, WRITE_GONE, 1 },
        { "object deleted elsewhere", E_HANDLE, WRITE_GONE, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.ClearCalls();
        fake.Next(DriverMethod::SetProperty).Instead(c.answer);
        CCallVariant name, value;
        ASSERT_TRUE(name.SetText("Description"));
        ASSERT_TRUE(value.SetText("Line 4"));
        // A new recorder per row, in place before the write, keeps the count from adding up over
        // the rows.
        ServerLossRecorder losses;
        const WriteOutcome outcome = SetOne(fake.Server(), nChannel, name.v, value.v);
        EXPECT_EQ(outcome.result, c.result);
        // The server's code must come through unchanged, since S_FALSE and E_FAIL share one result
        // and differ only here.
        EXPECT_EQ(outcome.hr, c.answer);
        EXPECT_EQ(outcome.Taken(), c.result == WRITE_ACCEPTED);
        EXPECT_EQ(losses.nTold, c.nLossesTold);
        const FakeCall& call = fake.LastCall(DriverMethod::SetProperty);
        EXPECT_EQ(call.ids, std::vector<long>{ nChannel });
        EXPECT_EQ(call.names, Strings{ "Description" });
        ASSERT_EQ(call.values.size(), 1u);
        EXPECT_EQ(call.values[0].text, "Line 4");
    }
}

TEST_F(ServerCallTest, WithoutAServerNothingIsCalledAndTheAnswerSaysSo)
{
    CCallVariant name, value, values, results;
    ASSERT_TRUE(name.SetText("Name"));
    ASSERT_TRUE(value.SetText("Plant"));
    // Stale answers of an earlier call must not pass for this one's.
    values.SetLong(7);
    results.SetLong(7);

    // A null server gives the same result and code as the "proxy disconnected" row above, so
    // callers need no case of their own for it.
    const WriteOutcome outcome = SetOne(nullptr, nChannel, name.v, value.v);
    EXPECT_EQ(outcome.result, WRITE_GONE);
    EXPECT_EQ(outcome.hr, RPC_E_DISCONNECTED);
    EXPECT_EQ(GetMany(nullptr, nChannel, name.v, &values.v, &results.v), RPC_E_DISCONNECTED);
    EXPECT_EQ(V_VT(&values.v), VT_EMPTY);
    EXPECT_EQ(V_VT(&results.v), VT_EMPTY);
    EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(ServerCallTest, ARequestArrayReachesTheServerWithEveryNameInOrder)
{
    const LPCSTR names[] = { "Name", "Description", "EnabledNum" };
    CCallVariant request, values, results;
    ASSERT_TRUE(BuildNameArray(names, 3, &request.v));
    EXPECT_EQ(V_VT(&request.v), VT_ARRAY | VT_VARIANT);
    EXPECT_EQ(ArrayTexts(request.v), (Strings{ "Name", "Description", "EnabledNum" }));

    ASSERT_EQ(GetMany(fake.Server(), nChannel, request.v, &values.v, &results.v), S_OK);
    EXPECT_EQ(fake.LastCall(DriverMethod::GetProperty).names, (Strings{ "Name", "Description", "EnabledNum" }));
    // Starts as a failure so that the S_OK expected below can only come from the results array.
    HRESULT code = E_FAIL;
    EXPECT_EQ(ReadResultCode(results.v, 2, &code), S_OK);
    EXPECT_EQ(code, S_OK);
    // Indexes count from 0: with three names, 2 is the last and 3 is one past the end. That error
    // is the return value, apart from the code read out of the element.
    EXPECT_EQ(ReadResultCode(results.v, 3, &code), DISP_E_BADINDEX);
    EXPECT_TRUE(boxes.Texts().empty());
}

// A request goes whole or not at all: a text whose BSTR can't be made
// leaves no array, and says so once.
TEST_F(ServerCallTest, AnArrayWithATextThatCannotBeMadeIsNotBuilt)
{
    const CString texts[] = { "first", "second", "third" };
    CCallVariant array;
    // An old value in the output, so that VT_EMPTY after the failure proves it was reset.
    array.SetLong(3);
    boxes.Answer(IDOK);
    {
        // Failing at the second of three texts means one element is already stored when the build
        // gives up. The block ends the failure before the same build is tried again.
        BstrFailure failure("second");
        EXPECT_FALSE(BuildTextArray(texts, 3, VT_BSTR, &array.v));
    }
    EXPECT_EQ(V_VT(&array.v), VT_EMPTY);
    EXPECT_EQ(boxes.Texts(), Strings{ "SafeArrayPutElement() failed" });

    ASSERT_TRUE(BuildTextArray(texts, 3, VT_BSTR, &array.v));
    // The VT_BSTR argument changes only the label: ArrayTexts still finds VARIANT elements inside.
    EXPECT_EQ(V_VT(&array.v), VT_ARRAY | VT_BSTR);
    EXPECT_EQ(ArrayTexts(array.v), (Strings{ "first", "second", "third" }));
}

TEST_F(ServerCallTest, AResultCodeIsReadFromEveryIntegerForm)
{
    // The codes must keep their sign: 0xC1030312 has its top bit set and is negative as an
    // HRESULT, and the short -2 must widen to 0xFFFFFFFE, not to 65534, which would read as
    // success.
    const struct {
        const char* what;
        VARTYPE vt;
        HRESULT expected;
    } cases[] = {
        { "signed", VT_I4, static_cast<HRESULT>(0xC1030312) },
        { "unsigned", VT_UI4, static_cast<HRESULT>(0xC1030312) },
        { "short", VT_I2, static_cast<HRESULT>(-2) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCallVariant element;
        V_VT(&element.v) = c.vt;
        if (c.vt == VT_I2)
            V_I2(&element.v) = -2;
        else
            V_UI4(&element.v) = 0xC1030312;
        HRESULT code = S_OK;
        ASSERT_TRUE(ReadReplyCode(element.v, &code));
        EXPECT_EQ(code, c.expected);
    }
    CCallVariant text;
    ASSERT_TRUE(text.SetText("0"));
    HRESULT code = S_OK;
    // "0" could be converted to a number and would then pass for S_OK, so a text has to be turned
    // down by its type.
    EXPECT_FALSE(ReadReplyCode(text.v, &code)) << "a text is no code";
    EXPECT_TRUE(FAILED(ReadResultCode(text.v, 0, &code))) << "an answer that is no array";
}

} // namespace
