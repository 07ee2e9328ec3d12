// The "Advanced" and "OPC" pages on the driver key of a scratch registry:
// what a visit reads, shows and stores, when it stores it, and what a
// refused write shows.
#include "MessageBoxScript.h"
#include "RegistrySandbox.h"
#include "setup/SetupRegistry.h"
#include "SetupSheetFixture.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const char kDriverKey[] = "Software\\Mervane\\Drivers\\KVB";
// The tests compare this whole text, including the blank before the first line break.
const char kAccessDenied[] =
    "Unable to write to registry! \n"
    "If you're working on Windows 7 or 2008 Server, restart the Ostrel with full administrator privileges!\n"
    "(Open context menu of KVB Ostrel, select 'Run as administrator')";

// A value as the registry holds it: its type and its bytes; a text without
// the terminating NUL that the registry may add.
struct StoredValue {
    DWORD type;
    std::string bytes;
};

StoredValue Dword(DWORD value)
{
    // The length is given explicitly because a DWORD usually contains zero bytes; built as a C
    // string, the value 0 would come out empty.
    return { REG_DWORD, std::string(reinterpret_cast<const char*>(&value), sizeof(value)) };
}

StoredValue TextValue(const std::string& text)
{
    return { REG_SZ, text };
}

// Every value of the driver key, by name.
std::map<std::string, StoredValue> DriverValues()
{
    std::map<std::string, StoredValue> values;
    HKEY hKey = nullptr;
    // A key that cannot be opened gives an empty map, the same result as a key without values.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDriverKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return values;
    for (DWORD i = 0;; ++i) {
        char name[256];
        // Both sizes are overwritten by each call with the lengths found, so they must be set to
        // the full buffer again in every round.
        DWORD cchName = sizeof(name);
        BYTE data[1024];
        DWORD cbData = sizeof(data);
        DWORD type = 0;
        // Any failure ends the loop, normally the one that says there are no more values. The
        // buffers limit what a test may store to names of 255 characters and 1024 bytes of data.
        if (RegEnumValueA(hKey, i, name, &cchName, nullptr, &type, data, &cbData) != ERROR_SUCCESS)
            break;
        std::string bytes(reinterpret_cast<char*>(data), cbData);
        // Cutting a text at its first NUL makes "Yes" stored with 3 bytes and with 4 bytes compare
        // equal. Other types keep every byte.
        if (type == REG_SZ)
            bytes = bytes.c_str();
        values[name] = { type, bytes };
    }
    RegCloseKey(hKey);
    return values;
}

// The numbers of the driver key by name. Values of another type or size are left out, so a test
// that needs to know that nothing else exists must look at DriverValues as well.
std::map<std::string, DWORD> DwordValues()
{
    std::map<std::string, DWORD> numbers;
    for (const auto& value : DriverValues()) {
        // The size is checked before the bytes are read as a DWORD, since a value may be labelled
        // REG_DWORD and hold fewer bytes.
        if (value.second.type == REG_DWORD && value.second.bytes.size() == sizeof(DWORD))
            numbers[value.first] = *reinterpret_cast<const DWORD*>(value.second.bytes.data());
    }
    return numbers;
}

// Writes type and bytes exactly as given, which lets a test plant a value whose type or size does
// not fit its name. The key is created if it is missing.
void Store(const std::string& name, const StoredValue& value)
{
    HKEY hKey = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kDriverKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
              ERROR_SUCCESS);
    // This goes straight to Windows and not through SetupRegistry(), so a replaced setValue has no
    // effect on what a test plants.
    RegSetValueExA(hKey, name.c_str(), 0, value.type, reinterpret_cast<const BYTE*>(value.bytes.data()),
                   static_cast<DWORD>(value.bytes.size()));
    RegCloseKey(hKey);
}

// The registry refuses writes of the named values (all when empty) with
// access denied, and they are not stored.
class RefusedWrites {
public:
    // The table of registry calls is copied before the body replaces one entry, so the destructor
    // can put all of it back.
    explicit RefusedWrites(std::set<std::string> names) : m_saved(SetupRegistry()), m_names(std::move(names))
    {
        auto write = m_saved.setValue;
        // The lambda holds a pointer to this object, so the object must stay alive for as long as
        // the replacement is installed. Writes that are not refused go on to the function that was
        // there before.
        SetupRegistry().setValue = [this, write](HKEY hKey, LPCSTR lpszName, DWORD dwType, const BYTE* pData,
                                                 DWORD cbData) {
            // An empty set means every name, not none.
            if (m_names.empty() || m_names.count(lpszName))
                return static_cast<LONG>(ERROR_ACCESS_DENIED);
            return write(hKey, lpszName, dwType, pData, cbData);
        };
    }
    // The whole table is restored, not just setValue, so a replacement made after this object was
    // built is undone as well. Nested replacements have to end in reverse order.
    ~RefusedWrites() { SetupRegistry() = m_saved; }

private:
    SetupRegistryCalls m_saved;
    std::set<std::string> m_names;
};

// Shows the Advanced page, lets check look at it, then leaves it for the OPC page.
void VisitAdvanced(SetupSheet& setup, std::function<void(CPropertyPageAdvanced&)> check = nullptr)
{
    // The sheet ends with Cancel, so whatever is found in the registry afterwards was stored by
    // the change of page and not by OK.
    setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(SetupSheet::ADVANCED));
        if (check)
            check(setup.advanced);
        // Leaving the page is the step that stores its values; were the change refused, the
        // registry checks after the visit would mean nothing.
        EXPECT_TRUE(sheet.SetActivePage(SetupSheet::OPC));
    });
}

} // namespace

TEST(AdvancedPage, AFirstVisitOnAMissingKeyShowsAndStoresTheDefaultsAndNothingElse)
{
    RegistrySandbox registry;
    ASSERT_FALSE(registry.KeyExists(HKEY_LOCAL_MACHINE, kDriverKey));
    SetupSheet setup;
    VisitAdvanced(setup, [](CPropertyPageAdvanced& page) {
        EXPECT_TRUE(Checked(page, IDC_SIMULATION_OFF));
        EXPECT_TRUE(Checked(page, IDC_AUTO_CREATE_ON));
        EXPECT_TRUE(Checked(page, IDC_AUTO_START_OFF));
        EXPECT_TRUE(Checked(page, IDC_SERVER_WINDOW_YES));
        EXPECT_TRUE(Checked(page, IDC_FLOAT_CHECK_NO));
        EXPECT_TRUE(Checked(page, IDC_RED_NODE_PRIMARY));
        // These two have no default: the edits stay empty, and an empty edit stores nothing when
        // the page is left.
        EXPECT_EQ(Text(page, IDC_MAX_SIZE), "");
        EXPECT_EQ(Text(page, IDC_DATABLOCK_GAP), "");
        EXPECT_EQ(Text(page, IDC_WQ_WARNING_LEVEL), "1000");
        EXPECT_EQ(Text(page, IDC_WQ_ALARM_LEVEL), "1500");
    });
    std::map<std::string, DWORD> expected = {
        { "SimulationMode", 0 }, { "DriverAutoCreate", 1 }, { "DriverAutoStart", 0 },
        { "ShowServerWindow", 1 }, { "DatablockAutoSort", 1 }, { "SuppressFloatCheck", 0 },
        { "RedNodeType", 0 }, { "WriteQueueLoadWarningLevel", 1000 }, { "WriteQueueLoadAlarmingLevel", 1500 },
    };
    EXPECT_EQ(DwordValues(), expected);
    // The map above sees numbers alone. Equal counts over all types prove that no text value, such
    // as SignalDll, was added.
    EXPECT_EQ(DriverValues().size(), expected.size()) << "no MaxSize, GrowIncrement, OverrunBuffer, gap or SignalDll";
}

TEST(AdvancedPage, StoredValuesSurviveAVisitAsTheyWere)
{
    RegistrySandbox registry;
    // Each setting that has a default on a first visit is stored here with a different value, so a
    // fallback to the default would show. OverrunBuffer lies above the signed range and must come
    // back unchanged.
    const std::map<std::string, StoredValue> stored = {
        { "MaxSize", Dword(4096) },
        { "GrowIncrement", Dword(512) },
        { "OverrunBuffer", Dword(0xFFFFFFF0) },
        { "SimulationMode", Dword(1) },
        { "DriverAutoCreate", Dword(0) },
        { "DriverAutoStart", Dword(1) },
        { "SignalDll", TextValue("Signals.dll") },
        { "DatablockGapMaxSize", Dword(16) },
        { "ShowServerWindow", Dword(0) },
        { "DatablockAutoSort", Dword(0) },
        { "RedNodeType", Dword(1) },
        { "WriteQueueLoadWarningLevel", Dword(2000) },
        { "WriteQueueLoadAlarmingLevel", Dword(3000) },
        // "Yes" of "Validate float values" is read like the others, not reset to "No".
        { "SuppressFloatCheck", Dword(1) },
        // Not the page's.
        { "ErrorDll", TextValue("Other.dll") },
    };
    for (const auto& value : stored)
        Store(value.first, value.second);

    SetupSheet setup;
    VisitAdvanced(setup, [](CPropertyPageAdvanced& page) {
        EXPECT_EQ(Text(page, IDC_MAX_SIZE), "4096");
        EXPECT_EQ(Text(page, IDC_DATABLOCK_GAP), "16");
        EXPECT_EQ(Text(page, IDC_WQ_WARNING_LEVEL), "2000");
        EXPECT_TRUE(Checked(page, IDC_SIMULATION_ON));
        EXPECT_TRUE(Checked(page, IDC_AUTO_CREATE_OFF));
        EXPECT_TRUE(Checked(page, IDC_AUTO_START_ON));
        EXPECT_TRUE(Checked(page, IDC_SERVER_WINDOW_NO));
        EXPECT_TRUE(Checked(page, IDC_RED_NODE_BACKUP));
        EXPECT_TRUE(Checked(page, IDC_FLOAT_CHECK_YES));
    });
    std::map<std::string, StoredValue> after = DriverValues();
    // Equal sizes show that the visit added no value; the loop then shows that none was lost or
    // altered.
    EXPECT_EQ(after.size(), stored.size());
    for (const auto& value : stored) {
        // The name is looked up first because operator[] would insert an empty entry for a missing
        // one.
        ASSERT_TRUE(after.count(value.first)) << value.first;
        EXPECT_EQ(after[value.first].type, value.second.type) << value.first;
        EXPECT_EQ(after[value.first].bytes, value.second.bytes) << value.first;
    }
}

// A number stored as a short text, a text stored as a number, a choice that
// is neither of its buttons: each is read as its default, one message of
// the visit names them, and leaving the page stores only what the page
// shows; a default that stores nothing leaves the value as it was.
TEST(AdvancedPage, AValueOfTheWrongTypeOrOutOfRangeIsReadAsTheDefaultAndSaidSo)
{
    // "Yes" with its NUL is 4 bytes, as wide as a DWORD, so the type has to be checked and not
    // just the size; the binary value is too wide, and the 7 has the right type but fits neither
    // button. WriteQueueLoadWarningLevel falls back to 1000, which leaving the page stores as a
    // number. MaxSize falls back to an empty edit, which stores nothing, so its text stays.
    const struct {
        const char* name;
        StoredValue stored;
        int nIDC;              // the edit that shows it, or the radio that is checked; 0 none
        const char* shown;     // the edit's text
        StoredValue after;
    } cases[] = {
        { "MaxSize", TextValue("4096"), IDC_MAX_SIZE, "", TextValue("4096") },
        { "WriteQueueLoadWarningLevel", TextValue("200"), IDC_WQ_WARNING_LEVEL, "1000", Dword(1000) },
        { "SignalDll", Dword(5), 0, nullptr, Dword(5) },
        { "DriverAutoStart", Dword(7), IDC_AUTO_START_OFF, nullptr, Dword(0) },
        { "ShowServerWindow", { REG_SZ, std::string("Yes", 4) }, IDC_SERVER_WINDOW_YES, nullptr, Dword(1) },
        { "DatablockAutoSort", { REG_BINARY, std::string(8, '\1') }, IDC_AUTO_SORT_ON, nullptr, Dword(1) },
    };
    RegistrySandbox registry;
    for (const auto& c : cases)
        Store(c.name, c.stored);
    MessageBoxScript boxes;
    // One answer is scripted for six damaged values, since the visit gathers them into a single
    // box.
    boxes.Answer(IDOK);
    SetupSheet setup;
    VisitAdvanced(setup, [&](CPropertyPageAdvanced& page) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Edits are compared by text and radios by their check mark; SignalDll has neither
            // here, and its case rests on the message and on the stored value.
            if (c.shown) {
                EXPECT_EQ(Text(page, c.nIDC), c.shown);
            } else if (c.nIDC) {
                EXPECT_TRUE(Checked(page, c.nIDC));
            }
        }
    });
    // The names come in the page's own order, which differs from the order of the cases.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
        "These settings in the registry are damaged and are shown with their defaults: MaxSize, DriverAutoStart, "
        "SignalDll, ShowServerWindow, DatablockAutoSort, WriteQueueLoadWarningLevel." });
    std::map<std::string, StoredValue> after = DriverValues();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(after.count(c.name));
        EXPECT_EQ(after[c.name].type, c.after.type);
        EXPECT_EQ(after[c.name].bytes, c.after.bytes);
    }
}

TEST(AdvancedPage, AStoredTextIsWrittenWithTheTextsLengthAndNoTerminatingNul)
{
    RegistrySandbox registry;
    registry.SetText(HKEY_LOCAL_MACHINE, kDriverKey, "SignalDll", "Signals.dll");
    SetupRegistryCalls saved = SetupRegistry();
    std::vector<DWORD> sizes;
    // The sizes of text writes are noted and every write is passed on through the saved table. The
    // lambda refers to local variables, so the table must be restored before they go out of scope.
    SetupRegistry().setValue = [&](HKEY hKey, LPCSTR lpszName, DWORD dwType, const BYTE* pData, DWORD cbData) {
        if (dwType == REG_SZ)
            sizes.push_back(cbData);
        return saved.setValue(hKey, lpszName, dwType, pData, cbData);
    };
    SetupSheet setup;
    VisitAdvanced(setup);
    SetupRegistry() = saved;
    // "Signals.dll" has 11 characters; counting the NUL would give 12. The single entry also shows
    // that the visit writes one text.
    EXPECT_EQ(sizes, std::vector<DWORD>{ 11 });
}

TEST(AdvancedPage, TheSecondButtonOfEachPairAndTheTypedNumbersAreStored)
{
    RegistrySandbox registry;
    SetupSheet setup;
    // Each of these buttons stands for the stored value 1. Two of them, auto create and server
    // window, are checked by default, and clicking them must not change that.
    const struct {
        int nIDC;
        const char* pszName;
    } pairs[] = {
        { IDC_SIMULATION_ON, "SimulationMode" }, { IDC_FLOAT_CHECK_YES, "SuppressFloatCheck" },
        { IDC_AUTO_CREATE_ON, "DriverAutoCreate" }, { IDC_AUTO_START_ON, "DriverAutoStart" },
        { IDC_SERVER_WINDOW_YES, "ShowServerWindow" }, { IDC_RED_NODE_BACKUP, "RedNodeType" },
    };
    VisitAdvanced(setup, [&](CPropertyPageAdvanced& page) {
        for (const auto& pair : pairs)
            Click(page, pair.nIDC);
        SetText(page, IDC_MAX_SIZE, "8192");
        SetText(page, IDC_DATABLOCK_GAP, "32");
        SetText(page, IDC_WQ_WARNING_LEVEL, "");
        // The number is above 2147483647, so it comes back intact only if it is read and stored as
        // unsigned.
        SetText(page, IDC_WQ_ALARM_LEVEL, "4000000000");
    });
    std::map<std::string, DWORD> values = DwordValues();
    for (const auto& pair : pairs)
        EXPECT_EQ(values[pair.pszName], 1u) << pair.pszName;
    EXPECT_EQ(values["MaxSize"], 8192u);
    EXPECT_EQ(values["DatablockGapMaxSize"], 32u);
    // Counting the name keeps a missing value apart from a stored 0, which operator[] would not
    // do.
    EXPECT_EQ(values.count("WriteQueueLoadWarningLevel"), 0u) << "an empty text is not written";
    EXPECT_EQ(values["WriteQueueLoadAlarmingLevel"], 4000000000u);
}

TEST(AdvancedPage, ValuesAreStoredWhenThePageIsLeftAndOnlyThen)
{
    // Changing the tab stores the page at once, and the later Cancel does not take it back. Cancel
    // on the page itself stores nothing, while OK stores it without a change of tab.
    const struct {
        const char* name;
        int nResult;
        bool bLeaveByTab;
        bool bStored;
    } cases[] = {
        { "another tab, then Cancel", IDCANCEL, true, true },
        { "Cancel on the page", IDCANCEL, false, false },
        { "OK on the page", IDOK, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new registry for each case keeps a value stored by one from passing for the result of
        // the next.
        RegistrySandbox registry;
        SetupSheet setup;
        INT_PTR nResult = setup.Run(c.nResult, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::ADVANCED));
            Click(setup.advanced, IDC_SIMULATION_ON);
            if (c.bLeaveByTab) {
                EXPECT_TRUE(sheet.SetActivePage(SetupSheet::OPC));
            }
            sheet.PressButton(c.nResult == IDOK ? PSBTN_OK : PSBTN_CANCEL);
        });
        EXPECT_EQ(nResult, c.nResult);
        // Number gives -1 when there is no such value, so the "not stored" case expects a missing
        // value and not a 0.
        EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDriverKey, "SimulationMode"), c.bStored ? 1 : -1);
    }
}

TEST(AdvancedPage, EachRefusedWriteShowsOneBoxAndARefusedNodeTypeStopsBeforeTheWriteQueue)
{
    // The values written up to and including the node type. Their count is the number of boxes
    // when every write is refused: nine boxes, after which the two write queue levels are not
    // tried.
    const std::vector<std::string> kBeforeNodeType = {
        "SimulationMode", "DriverAutoCreate", "DriverAutoStart", "SignalDll", "MaxSize",
        "ShowServerWindow", "DatablockAutoSort", "SuppressFloatCheck", "RedNodeType",
    };
    const struct {
        const char* name;
        std::set<std::string> refused;
        size_t nBoxes;
        bool bWriteQueueStored;
    } cases[] = {
        { "one early value", { "SimulationMode" }, 1, true },
        { "the node type", { "RedNodeType" }, 1, false },
        { "a text value", { "SignalDll" }, 1, true },
        { "the warning level", { "WriteQueueLoadWarningLevel" }, 1, true },
        { "every value", {}, kBeforeNodeType.size(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrySandbox registry;
        // An empty SignalDll or MaxSize is not written and so could not be refused. Both are
        // filled in first so that all nine writes take place.
        registry.SetText(HKEY_LOCAL_MACHINE, kDriverKey, "SignalDll", "Signals.dll");
        registry.SetNumber(HKEY_LOCAL_MACHINE, kDriverKey, "MaxSize", 100);
        MessageBoxScript boxes;
        // Each expected box needs its own answer.
        for (size_t i = 0; i < c.nBoxes; ++i)
            boxes.Answer(IDOK);
        SetupSheet setup;
        {
            // The inner block ends the refusal before the results are read.
            RefusedWrites refused(c.refused);
            VisitAdvanced(setup);
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>(c.nBoxes, kAccessDenied));
        // The alarm level is checked because it is stored last: a refused warning level does not
        // stop it, while a refused node type does. 1500 is the default that an undisturbed visit
        // stores.
        bool bAlarmStored = registry.Number(HKEY_LOCAL_MACHINE, kDriverKey, "WriteQueueLoadAlarmingLevel") == 1500;
        EXPECT_EQ(bAlarmStored, c.bWriteQueueStored);
    }
}

TEST(AdvancedPage, AKeyThatCannotBeOpenedIsNeitherReadNorWritten)
{
    RegistrySandbox registry;
    SetupRegistryCalls saved = SetupRegistry();
    // Opening the key fails with a null handle, as it does for a user without the rights.
    SetupRegistry().createKey = [](HKEY, LPCSTR, REGSAM, HKEY* phKey) {
        *phKey = nullptr;
        return static_cast<LONG>(ERROR_ACCESS_DENIED);
    };
    SetupSheet setup;
    VisitAdvanced(setup, [](CPropertyPageAdvanced& page) {
        EXPECT_TRUE(Checked(page, IDC_AUTO_CREATE_ON));
        // On a first visit with a usable key this edit shows 1000. Without a key it stays empty,
        // although the radio above still shows its default.
        EXPECT_EQ(Text(page, IDC_WQ_WARNING_LEVEL), "");
    });
    SetupRegistry() = saved;
    // No key afterwards means that leaving the page did not create one either.
    EXPECT_FALSE(registry.KeyExists(HKEY_LOCAL_MACHINE, kDriverKey));
}

TEST(OpcPage, TheCheckBoxShowsAndStoresOpc10Only)
{
    // Leaving the page writes the box even when nobody touched it, so a missing value becomes 0. A
    // click toggles what was read: a stored 1 is shown ticked and goes back as 0.
    const struct {
        const char* name;
        long long stored;   // -1: none
        bool bShown;
        bool bClick;
        long long expected;
    } cases[] = {
        { "missing", -1, false, false, 0 },
        { "set", 1, true, false, 1 },
        { "ticked", 0, false, true, 1 },
        { "cleared", 1, true, true, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrySandbox registry;
        if (c.stored >= 0)
            registry.SetNumber(HKEY_LOCAL_MACHINE, kDriverKey, "OPC10ONLY", static_cast<DWORD>(c.stored));
        SetupSheet setup;
        setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
            ASSERT_TRUE(sheet.SetActivePage(SetupSheet::OPC));
            // The state is checked before the click, so it reflects what was read from the
            // registry.
            EXPECT_EQ(Checked(setup.opc, IDC_OPC10_ONLY), c.bShown);
            if (c.bClick)
                Click(setup.opc, IDC_OPC10_ONLY);
            EXPECT_TRUE(sheet.SetActivePage(SetupSheet::PATH));
        });
        EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDriverKey, "OPC10ONLY"), c.expected);
    }
}

TEST(OpcPage, ARefusedWriteShowsNothing)
{
    RegistrySandbox registry;
    SetupSheet setup;
    // The empty set refuses every write. No answer to a message box is prepared, because this
    // page, unlike the Advanced page, reports nothing.
    RefusedWrites refused({});
    setup.Run(IDCANCEL, [&](CPropertySheet& sheet) {
        ASSERT_TRUE(sheet.SetActivePage(SetupSheet::OPC));
        Click(setup.opc, IDC_OPC10_ONLY);
        EXPECT_TRUE(sheet.SetActivePage(SetupSheet::PATH));
    });
    // The refused value is still missing, not stored as 0.
    EXPECT_EQ(registry.Number(HKEY_LOCAL_MACHINE, kDriverKey, "OPC10ONLY"), -1);
}
