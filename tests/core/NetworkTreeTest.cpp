// The connection dialog's network tree on a network of the test's own: the
// root lists the providers, containers list their domains and machines,
// machines are the leaves, failures show the system's text, and a selected
// machine's name goes into the name field.
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "DocumentFixture.h"
#include "core/NetResourceNode.h"
#include "core/OLEServerDlg.h"
#include "resource.h"

namespace {

// Runs the connection dialog's tree against a fake of the system's enumeration calls, so no real
// network is needed. A test fills maps of children or errors by remote name, opens the dialog
// through Browse and expands items; the program's own calls then reach the fake, which notes what
// was opened and packs the answers into the caller's buffer. The call table behind NetEnumSeams()
// is shared state: the fake fills it when the fixture is built and puts the defaults back when it
// is destroyed. The last test goes another way and reads providers from the registry, without
// opening the fake at all.
struct Entry {
    std::string name;       // the remote name
    DWORD dwDisplayType;
    DWORD dwUsage;
};

Entry Container(const std::string& name, DWORD dwDisplayType = RESOURCEDISPLAYTYPE_DOMAIN)
{
    return { name, dwDisplayType, RESOURCEUSAGE_CONTAINER };
}

// A machine reports container usage just as a domain does and differs only in its display type.
// The leaf expected for it therefore cannot come from the usage flag alone.
Entry Machine(const std::string& name)
{
    return { name, RESOURCEDISPLAYTYPE_SERVER, RESOURCEUSAGE_CONTAINER };
}

// The system's enumeration answered from a map: the entries of each
// container by its remote name ("" for the whole network), or the error
// that opening it gives.
class FakeNetwork {
public:
    // Two of the three lambdas hold this object's address, so the object must stay in place until
    // the destructor has taken them out again.
    FakeNetwork()
    {
        NetEnumSeamSet& seams = NetEnumSeams();
        seams.openEnum = [this](DWORD, DWORD, DWORD, LPNETRESOURCEA lpNetResource, LPHANDLE lphEnum) {
            // A missing resource and a resource without a remote name both count as the whole
            // network, under the key "".
            std::string key = lpNetResource && lpNetResource->lpRemoteName ? lpNetResource->lpRemoteName : "";
            // Noted before the error lookup, so an open that fails is listed too.
            opened.push_back(key);
            auto error = errors.find(key);
            if (error != errors.end())
                return error->second;
            // The handle is the address of a heap string holding the container's key. The string
            // sits behind a unique_ptr, so the handle stays valid when the vector grows.
            m_open.emplace_back(new std::string(key));
            *lphEnum = m_open.back().get();
            return static_cast<DWORD>(NO_ERROR);
        };
        seams.enumResource = [this](HANDLE hEnum, LPDWORD lpcCount, LPVOID lpBuffer, LPDWORD lpBufferSize) {
            // A container that no test has filled gets an empty list here, which ends the
            // enumeration at once instead of failing.
            const std::vector<Entry>& entries = children[*static_cast<std::string*>(hEnum)];
            if (entries.empty())
                return static_cast<DWORD>(ERROR_NO_MORE_ITEMS);
            // The records first, their texts behind them, as the system packs them.
            NETRESOURCEA* pRecords = static_cast<NETRESOURCEA*>(lpBuffer);
            // The text area begins right behind the last record: with two entries, at the address
            // of pRecords[2].
            char* pText = reinterpret_cast<char*>(pRecords + entries.size());
            for (size_t i = 0; i < entries.size(); ++i) {
                pRecords[i] = {};
                pRecords[i].dwScope = RESOURCE_GLOBALNET;
                pRecords[i].dwDisplayType = entries[i].dwDisplayType;
                pRecords[i].dwUsage = entries[i].dwUsage;
                // The name points into the caller's own buffer and is good only as long as that
                // buffer is.
                pRecords[i].lpRemoteName = pText;
                strcpy(pText, entries[i].name.c_str());
                // One more than the length steps over the terminating zero: "PLANT" takes six
                // bytes.
                pText += entries[i].name.size() + 1;
            }
            EXPECT_LE(static_cast<DWORD>(pText - static_cast<char*>(lpBuffer)), *lpBufferSize);
            *lpcCount = static_cast<DWORD>(entries.size());
            return static_cast<DWORD>(NO_ERROR);
        };
        // Nothing is freed on close; the strings behind the handles live until the fake itself
        // goes.
        seams.closeEnum = [](HANDLE) { return static_cast<DWORD>(NO_ERROR); };
    }
    // Assigning a fresh set drops the lambdas that point to this object, and with them any other
    // seam a test has replaced, such as olderSystem.
    ~FakeNetwork() { NetEnumSeams() = NetEnumSeamSet(); }
    FakeNetwork(const FakeNetwork&) = delete;
    FakeNetwork& operator=(const FakeNetwork&) = delete;

    std::map<std::string, std::vector<Entry>> children;
    std::map<std::string, DWORD> errors;
    // Keys in the order of the open calls; a repeated open would appear twice, which is how
    // needless listing is noticed.
    std::vector<std::string> opened;

private:
    std::vector<std::unique_ptr<std::string>> m_open;
};

class NetworkTreeTest : public DocumentFixture {
protected:
    // The dialog, opened over the connected document; the action works its tree.
    void Browse(std::function<void(COLEServerDlg&, CTreeCtrl&)> action)
    {
        Doc().m_bUseRemote = TRUE;
        // Registered before DoModal, which does not return until the dialog has ended. The action
        // runs while the dialog is up, so its checks have to be made inside it.
        dialogs.OnOpen(IDD_OLE_SERVER, IDCANCEL, [action](CDialog& dialog) {
            COLEServerDlg& connection = static_cast<COLEServerDlg&>(dialog);
            action(connection, connection.m_tree);
        });
        COLEServerDlg dialog;
        dialog.m_pDoc = &Doc();
        dialog.DoModal();
    }

    // As a member of the derived fixture it is destroyed before the base fixture's destructor
    // runs.
    FakeNetwork network;
};

// Direct children only, in the order the tree shows them, so comparing the result also checks the
// sorting.
std::vector<std::string> ChildTexts(CTreeCtrl& tree, HTREEITEM hItem)
{
    std::vector<std::string> texts;
    for (HTREEITEM hChild = tree.GetChildItem(hItem); hChild; hChild = tree.GetNextSiblingItem(hChild))
        texts.push_back(static_cast<LPCSTR>(tree.GetItemText(hChild)));
    return texts;
}

// Looks one level down and returns the first match, or null when there is none.
HTREEITEM Child(CTreeCtrl& tree, HTREEITEM hItem, const char* pszText)
{
    for (HTREEITEM hChild = tree.GetChildItem(hItem); hChild; hChild = tree.GetNextSiblingItem(hChild)) {
        if (tree.GetItemText(hChild) == CString(pszText))
            return hChild;
    }
    return nullptr;
}

// Reads the stored flag behind the expand button, not whether child items exist: an item not yet
// listed can have 1 here and no children. The structure starts zeroed, so a failed query gives 0.
int ChildrenFlag(CTreeCtrl& tree, HTREEITEM hItem)
{
    TVITEMA item = {};
    item.mask = TVIF_CHILDREN;
    item.hItem = hItem;
    tree.GetItem(&item);
    return item.cChildren;
}

} // namespace

TEST_F(NetworkTreeTest, ExpandingListsEachContainersEntriesSortedAndMachinesAreLeaves)
{
    network.children[""] = { Container("Microsoft Windows Network", RESOURCEDISPLAYTYPE_NETWORK) };
    // Given in reverse order on purpose of the check below: only a sorted tree shows PLANT before
    // WORKGROUP.
    network.children["Microsoft Windows Network"] = { Container("WORKGROUP"), Container("PLANT") };
    network.children["PLANT"] = { Machine("\\\\PRESS3"), Machine("\\\\LINE1") };
    Browse([](COLEServerDlg&, CTreeCtrl& tree) {
        HTREEITEM hRoot = tree.GetRootItem();
        EXPECT_EQ(ChildrenFlag(tree, hRoot), 1);
        tree.Expand(hRoot, TVE_EXPAND);
        HTREEITEM hProvider = Child(tree, hRoot, "Microsoft Windows Network");
        // A failed ASSERT leaves only this lambda; the check after Browse still runs.
        ASSERT_NE(hProvider, nullptr);
        tree.Expand(hProvider, TVE_EXPAND);
        EXPECT_EQ(ChildTexts(tree, hProvider), (std::vector<std::string>{ "PLANT", "WORKGROUP" }));
        HTREEITEM hPlant = Child(tree, hProvider, "PLANT");
        EXPECT_EQ(ChildrenFlag(tree, hPlant), 1);
        tree.Expand(hPlant, TVE_EXPAND);
        EXPECT_EQ(ChildTexts(tree, hPlant), (std::vector<std::string>{ "\\\\LINE1", "\\\\PRESS3" }));
        EXPECT_EQ(ChildrenFlag(tree, Child(tree, hPlant, "\\\\LINE1")), 0);
        // Collapsed and expanded again, a container is not listed twice.
        tree.Expand(hPlant, TVE_COLLAPSE);
        tree.Expand(hPlant, TVE_EXPAND);
        EXPECT_EQ(ChildTexts(tree, hPlant).size(), 2u);
    });
    // Three opens for four expansions: the second expansion of PLANT asked the network for
    // nothing.
    EXPECT_EQ(network.opened, (std::vector<std::string>{ "", "Microsoft Windows Network", "PLANT" }));
}

TEST_F(NetworkTreeTest, AMachineOrAnEmptyContainerLosesItsExpandButtonWithoutAMessage)
{
    network.children["Microsoft Windows Network"] = {};
    // The share is there to be found, so an item left without children shows that shares are not
    // listed below a machine.
    network.children["\\\\PRESS3"] = { Container("\\\\PRESS3\\share", RESOURCEDISPLAYTYPE_SHARE) };
    NETRESOURCEA empty = {};
    empty.dwUsage = RESOURCEUSAGE_CONTAINER;
    empty.lpRemoteName = const_cast<LPSTR>("Microsoft Windows Network");
    NETRESOURCEA machine = empty;
    machine.lpRemoteName = const_cast<LPSTR>("\\\\PRESS3");
    // Both nodes are declared outside Browse and so outlive the dialog whose tree is given their
    // addresses.
    CNetResourceNode emptyNode(empty);
    CNetResourceNode machineNode(machine);
    Browse([&](COLEServerDlg& dialog, CTreeCtrl& tree) {
        // Offered with expand buttons, as a container is.
        for (CNetResourceNode* pNode : { &emptyNode, &machineNode }) {
            HTREEITEM hItem = dialog.InsertNetItem(pNode, TVI_ROOT, TRUE);
            ASSERT_EQ(ChildrenFlag(tree, hItem), 1);
            tree.Expand(hItem, TVE_EXPAND);
            EXPECT_EQ(tree.GetChildItem(hItem), nullptr) << pNode->GetDisplayName();
            EXPECT_EQ(ChildrenFlag(tree, hItem), 0) << pNode->GetDisplayName();
        }
    });
}

TEST_F(NetworkTreeTest, AFailedListingShowsTheSystemsTextOrTheCodeAndTheButtonGoes)
{
    struct Case {
        DWORD dwError;
        std::string text;
    };
    // Bit 29 is set, which Windows keeps for application-defined codes, so the system has no text
    // for it. The dialog then shows its own sentence with the code in decimal, 536936447.
    const DWORD kNoText = 0x2000FFFF;
    char systemText[1024] = {};
    // The expected text is asked from the system at run time, so the test does not depend on its
    // language. Inserts are ignored because no arguments are passed for them.
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_NO_NETWORK, 0,
                   systemText, sizeof(systemText), nullptr);
    ASSERT_NE(systemText[0], '\0');
    const Case cases[] = {
        { ERROR_NO_NETWORK, systemText },
        { kNoText, "Network enumeration failed.  \n\nError code: " + std::to_string(kNoText) + "." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwError);
        network.errors[""] = c.dwError;
        // The message box opens inside Browse, so its answer has to be ready beforehand.
        boxes.Answer(IDOK);
        Browse([](COLEServerDlg&, CTreeCtrl& tree) {
            HTREEITEM hRoot = tree.GetRootItem();
            tree.Expand(hRoot, TVE_EXPAND);
            EXPECT_EQ(tree.GetChildItem(hRoot), nullptr);
            EXPECT_EQ(ChildrenFlag(tree, hRoot), 0);
        });
        ASSERT_FALSE(boxes.Boxes().empty());
        // The newest box belongs to this round, whatever earlier rounds have left in the list.
        EXPECT_EQ(boxes.Boxes().back().text, c.text);
        EXPECT_EQ(boxes.Boxes().back().caption, "Error");
        EXPECT_EQ(boxes.Boxes().back().type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
}

TEST_F(NetworkTreeTest, TheSelectedNodesRemoteNameGoesIntoTheNameField)
{
    network.children[""] = { Container("PLANT") };
    network.children["PLANT"] = { Machine("\\\\PRESS3") };
    Browse([](COLEServerDlg& dialog, CTreeCtrl& tree) {
        HTREEITEM hRoot = tree.GetRootItem();
        tree.Expand(hRoot, TVE_EXPAND);
        HTREEITEM hPlant = Child(tree, hRoot, "PLANT");
        tree.Expand(hPlant, TVE_EXPAND);
        CString name;
        tree.SelectItem(Child(tree, hPlant, "\\\\PRESS3"));
        dialog.GetDlgItemText(IDC_REMOTE_MACHINE, name);
        EXPECT_EQ(name, CString("\\\\PRESS3"));
        tree.SelectItem(hPlant);
        dialog.GetDlgItemText(IDC_REMOTE_MACHINE, name);
        EXPECT_EQ(name, CString("PLANT"));
        // The root has no remote name; the field must be emptied, not left at "PLANT".
        tree.SelectItem(hRoot);
        dialog.GetDlgItemText(IDC_REMOTE_MACHINE, name);
        EXPECT_EQ(name, CString(""));
    });
}

// The older system kind (Windows 95, 98, Me) lists the providers of its
// registry under the root, as far as their names can be read.
TEST_F(NetworkTreeTest, TheRootOfTheOlderSystemKindListsTheRegistrysProviders)
{
    NetEnumSeams().olderSystem = [] { return TRUE; };
    const std::string order = "System\\CurrentControlSet\\control\\NetworkProvider\\Order";
    const std::string services = "System\\CurrentControlSet\\Services\\";
    // The provider's name is the name of the value, and its data stays empty. That name leads to
    // the service's NetworkProvider key, whose "Name" value holds the text to show.
    registry.SetText(HKEY_LOCAL_MACHINE, order, "LanmanWorkstation", "");
    registry.SetText(HKEY_LOCAL_MACHINE, order, "NetWare", "");
    registry.SetText(HKEY_LOCAL_MACHINE, services + "LanmanWorkstation\\NetworkProvider", "Name", "Microsoft Network");

    CNetResourceNode root;
    // NetWare has no such key, so reading ends there, yet the one provider already read makes the
    // call a success.
    EXPECT_EQ(root.Enumerate(), 0u);
    ASSERT_EQ(root.GetChildCount(), 1);
    CNetResourceNode* pProvider = root.GetChild(0);
    EXPECT_STREQ(pProvider->GetDisplayName(), "Microsoft Network");
    EXPECT_EQ(pProvider->GetRemoteName(), nullptr);
    EXPECT_TRUE(pProvider->IsContainer());
    // No enumeration was opened: on this path the providers come from the registry alone.
    EXPECT_TRUE(network.opened.empty());

    // Reading stops at the first provider without a name: here, the first.
    CNetResourceNode noProviders;
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, (services + "LanmanWorkstation\\NetworkProvider").c_str());
    EXPECT_EQ(noProviders.Enumerate(), static_cast<DWORD>(ERROR_NO_NETWORK));
    EXPECT_EQ(noProviders.GetChildCount(), 0);
}
