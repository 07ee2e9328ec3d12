// CNetResourceNode: one node of the network tree that the connection dialog
// browses: the root "Network", a network provider, a domain or workgroup, a
// machine. A node lists its children once, at its first successful
// Enumerate, and owns them.
#pragma once
#include "AfxString.h"
#include <winnetwk.h>
#include <functional>
#include <memory>
#include <vector>

// The system's network enumeration and the platform question, which a test
// answers in place of the system. An empty function means the system call.
struct NetEnumSeamSet {
    std::function<DWORD(DWORD dwScope, DWORD dwType, DWORD dwUsage, LPNETRESOURCEA lpNetResource,
                        LPHANDLE lphEnum)> openEnum;
    std::function<DWORD(HANDLE hEnum, LPDWORD lpcCount, LPVOID lpBuffer, LPDWORD lpBufferSize)> enumResource;
    std::function<DWORD(HANDLE hEnum)> closeEnum;
    // Whether the system is of the older kind (Windows 95, 98 or Me), whose
    // network root lists the providers of the registry.
    std::function<BOOL()> olderSystem;
};
NetEnumSeamSet& NetEnumSeams();

class CNetResourceNode
{
public:
    // The root, "Network".
    CNetResourceNode();
    // A node for one record of an enumeration; the record and its texts are copied.
    explicit CNetResourceNode(const NETRESOURCEA& resource);
    ~CNetResourceNode();
    CNetResourceNode(const CNetResourceNode&) = delete;
    CNetResourceNode& operator=(const CNetResourceNode&) = delete;

    // Lists the children at the first call; 0 or a system error code. A
    // listing that fails after the enumeration was opened (an empty
    // container among them) gives 0 and no children.
    DWORD Enumerate();

    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    CNetResourceNode* GetChild(int nIndex) const { return m_children[nIndex].get(); }
    BOOL IsContainer() const { return (m_pResource->dwUsage & RESOURCEUSAGE_CONTAINER) != 0; }
    LPCSTR GetDisplayName() const { return m_pszDisplayName; }
    // Null when the node has none (the root, a provider of the older system kind).
    LPCSTR GetRemoteName() const { return m_pResource->lpRemoteName; }

private:
    // A provider node of the older system kind.
    explicit CNetResourceNode(LPCSTR lpszProvider);
    // Copies the record and its four texts into one block behind the record.
    void CopyResource(const NETRESOURCEA& resource);
    // The root of the older system kind: one child per provider of the registry.
    DWORD EnumProviders();
    // The providers' names in the registry's order, within a budget of 4096 bytes.
    std::vector<CString> ReadProviderNames();

    BOOL m_bIsRoot;
    BOOL m_bEnumerated;
    LPCSTR m_pszDisplayName;
    std::vector<std::unique_ptr<CNetResourceNode>> m_children;
    NETRESOURCEA* m_pResource;
};
