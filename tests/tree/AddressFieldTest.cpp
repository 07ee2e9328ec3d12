// An IP address typed the usual way into an address field of a pane (a
// click into its first field, then digits and dots, Backspace to mend a
// digit) is the address the server holds once the user leaves the field,
// by Tab, a click in the tree or a command: the digits run on from a full
// field into the next one, a dot moves on, and what a field showed gives
// way to what is typed. A number over 255 in a field is refused with one
// message, and the typing goes on.
//
// The program is met as a user meets it: the clicks and keys are posted to
// its windows and pass through its own message handling.
#include <functional>
#include <string>
#include <vector>
#include "KeyInput.h"
#include "PropValue.h"
#include "TreeFixture.h"
#include "resource.h"

namespace {

struct Plant {
    long netlink;  // a channel on MPI/PB NetLink
    long tcp;      // a channel on TCP/IP
    long plc;      // a device on the TCP/IP channel
};

// An address field of a pane, the object it is typed for and another one
// to click on.
struct AddressField {
    const char* name;
    UINT nField;
    const char* property;
    long Plant::*typedFor;
    long Plant::*other;
};

const AddressField kFields[] = {
    { "NetLink permanent address", IDC_NL_IP_ADDR, "MPINLIPAddr", &Plant::netlink, &Plant::tcp },
    { "NetLink subnet mask", IDC_NL_SUBNET_MASK, "MPINLSubnetMask", &Plant::netlink, &Plant::tcp },
    { "device's destination address", IDC_DEV_PRIMARY_IPADDR, "PrimaryIPAddr", &Plant::plc, &Plant::netlink },
};

// What the field shows, the keys typed after the click ('\b' for
// Backspace), what the server then holds and the message they bring.
struct Typing {
    const char* shown;
    const char* keys;
    const char* held;
    const char* message;
};

const char kFieldRange[] = "Enter a number between 0 and 255.";

const Typing kTypings[] = {
    { "0.0.0.0", "192.168.10.20", "192.168.10.20", nullptr },
    { "0.0.0.0", "255.255.255.0", "255.255.255.0", nullptr },
    { "10.0.0.1", "192.168.10.20", "192.168.10.20", nullptr },
    { "10.20.30.40", "1.2.3.4", "1.2.3.4", nullptr },
    { "10.0.0.1", "172.16.0.100", "172.16.0.100", nullptr },
    // Backspace right after the digits ran on into the next field mends
    // the last digit typed.
    { "0.0.0.0", "192.169\b8.10.20", "192.168.10.20", nullptr },
    { "0.0.0.0", "192.168.1.\b\b8.10.20", "192.168.10.20", nullptr },
    // The 255 the refused field shows gives way to the next digit.
    { "10.0.0.1", "192.168.3001.20", "192.168.1.20", kFieldRange },
    { "0.0.0.0", "256", "255.0.0.0", kFieldRange },
};

class AddressFieldTest;

// A way of leaving the field and where the focus then is.
struct Way {
    const char* name;
    std::function<void(AddressFieldTest&, const AddressField&)> leave;
    std::function<HWND(AddressFieldTest&, HWND hAddress)> focus;
};

// The tests share the program and build the plant anew.
class AddressFieldTest : public TreeFixture {
protected:
    AddressFieldTest() : TreeFixture(Share::PerSuite) {}

    void SetUp() override
    {
        TreeFixture::SetUp();
        fake.Core().StopDriver();
        Doc().m_bDriverRunning = FALSE;
        ASSERT_EQ(fake.Core().NewConfiguration(), DRV_S_OK);
        plant.netlink = Channel("Net");
        plant.tcp = Channel("Tcp");
        plant.plc = Device(plant.tcp, "Plc");
        ASSERT_EQ(fake.Core().SetProperty(plant.netlink, "CommWay", PropValue::MakeInt32(5)), DRV_S_OK);
        ASSERT_EQ(fake.Core().SetProperty(plant.tcp, "CommWay", PropValue::MakeInt32(4)), DRV_S_OK);
        if (!Doc().m_bConfigMode)
            Doc().OnConfigMode();
        Rebuild();
        Tree().Expand(ItemOf(plant.tcp), TVE_EXPAND);
        Doc().m_nLastChangeCount = fake.Core().ChangeCount();
    }

    std::string Held(const AddressField& field)
    {
        return fake.Core().Config().Find(plant.*field.typedFor)->values.at(field.property);
    }

    // The object selected in the tree, which has the focus, its pane filled
    // with what the server holds; then a click into the first field of the
    // address: the field that shows furthest left.
    void ClickFirstField(const AddressField& field, HWND& hAddress)
    {
        const bool bSelected = Tree().GetSelectedItem() == ItemOf(plant.*field.typedFor);
        if (bSelected) {
            ASSERT_TRUE(GiveFocus(Tree().m_hWnd));
        }
        // Either fills the selected object's pane again.
        if (!Doc().m_bConfigMode)
            Command(ID_CONFIG_MODE);
        else if (bSelected)
            Doc().UpdateAllViews(nullptr);
        if (!bSelected)
            ClickItem(plant.*field.typedFor);
        hAddress = VisibleControl(field.nField);
        ASSERT_NE(hAddress, nullptr) << "no field " << field.nField << " on show";
        HWND hFirst = nullptr;
        RECT rcFirst = {};
        for (HWND hPart = GetWindow(hAddress, GW_CHILD); hPart; hPart = GetWindow(hPart, GW_HWNDNEXT)) {
            RECT rc;
            GetWindowRect(hPart, &rc);
            if (!hFirst || rc.left < rcFirst.left) {
                hFirst = hPart;
                rcFirst = rc;
            }
        }
        ClickInside(hFirst);
        ASSERT_TRUE(HasFocus(hFirst));
    }

    // Each key pressed and released: a digit, a dot or Backspace ('\b').
    static void TypeKeys(const char* pszKeys)
    {
        for (const char* p = pszKeys; *p; ++p)
            TypeKey(*p == '\b' ? VK_BACK : *p == '.' ? VK_OEM_PERIOD : static_cast<UINT>(*p));
    }

    void TypeEveryAddress(const Way& way);
    static Way Tab();
    static Way ClickInTree();
    static Way StatsMode();

    Plant plant = {};
};

Way AddressFieldTest::Tab()
{
    return { "Tab", [](AddressFieldTest&, const AddressField&) { TypeKey(VK_TAB); },
             // The next field in the pane's own order.
             [](AddressFieldTest&, HWND hAddress) { return GetNextDlgTabItem(GetParent(hAddress), hAddress, FALSE); } };
}

Way AddressFieldTest::ClickInTree()
{
    return { "a click on another object in the tree",
             [](AddressFieldTest& t, const AddressField& f) { t.ClickItem(t.plant.*f.other); },
             [](AddressFieldTest& t, HWND) { return t.Tree().m_hWnd; } };
}

Way AddressFieldTest::StatsMode()
{
    return { "Stats Mode", [](AddressFieldTest& t, const AddressField&) { t.Command(ID_STATS_MODE); },
             // The pane goes out of sight; the keys go on to the tree.
             [](AddressFieldTest& t, HWND) { return t.Tree().m_hWnd; } };
}

void AddressFieldTest::TypeEveryAddress(const Way& way)
{
    for (const AddressField& field : kFields) {
        for (const Typing& typing : kTypings) {
            SCOPED_TRACE(std::string(field.name) + ": " + typing.keys + " over " + typing.shown + ", left by " +
                         way.name);
            ASSERT_EQ(fake.Core().SetProperty(plant.*field.typedFor, field.property,
                                              PropValue::MakeText(typing.shown)),
                      DRV_S_OK);
            HWND hAddress = nullptr;
            ClickFirstField(field, hAddress);
            ASSERT_FALSE(HasFatalFailure());
            const size_t nBoxesBefore = boxes.Boxes().size();
            if (typing.message)
                boxes.Answer(IDOK);
            TypeKeys(typing.keys);
            const HWND hFocusAfter = way.focus(*this, hAddress);
            way.leave(*this, field);
            RunPendingMessages();

            EXPECT_EQ(Held(field), typing.held);
            std::vector<std::string> messages;
            for (size_t i = nBoxesBefore; i < boxes.Boxes().size(); ++i)
                messages.push_back(boxes.Boxes()[i].text);
            EXPECT_EQ(messages, typing.message ? std::vector<std::string>{ typing.message }
                                               : std::vector<std::string>{});
            const HWND hFocus = GetFocus();
            EXPECT_TRUE(hFocus && (hFocus == hFocusAfter || IsChild(hFocusAfter, hFocus)))
                << "the focus is not where the way of leaving takes it";
        }
    }
}

} // namespace

TEST_F(AddressFieldTest, ATypedAddressIsHeldWhenTabLeavesIt)
{
    TypeEveryAddress(Tab());
}

TEST_F(AddressFieldTest, ATypedAddressIsHeldWhenAClickInTheTreeLeavesIt)
{
    TypeEveryAddress(ClickInTree());
}

TEST_F(AddressFieldTest, ATypedAddressIsHeldWhenACommandLeavesIt)
{
    TypeEveryAddress(StatsMode());
}

// The message takes the focus from the field as a real box does: the
// field's kill-focus writes nothing half typed; the address goes to the
// server once, as the user leaves it.
TEST_F(AddressFieldTest, AFieldOver255WritesNothingWhileItsMessageShows)
{
    const AddressField& field = kFields[0];
    ASSERT_EQ(fake.Core().SetProperty(plant.netlink, field.property, PropValue::MakeText("10.0.0.1")), DRV_S_OK);
    HWND hAddress = nullptr;
    ClickFirstField(field, hAddress);
    ASSERT_FALSE(HasFatalFailure());
    fake.ClearCalls();
    boxes.TakeFocus();
    boxes.Answer(IDOK);
    TypeKeys("192.168.300");
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 0) << "written while the message showed";
    const HWND hFocus = GetFocus();
    char text[8] = {};
    GetWindowTextA(hFocus, text, sizeof(text));
    EXPECT_TRUE(hFocus && GetParent(hFocus) == hAddress && std::string(text) == "255")
        << "the focus is not back in the refused field";
    TypeKeys("1.20");
    ClickItem(plant.*field.other);
    EXPECT_EQ(Held(field), "192.168.1.20");
    EXPECT_EQ(fake.CallCount(DriverMethod::SetProperty), 1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{ kFieldRange });
}
