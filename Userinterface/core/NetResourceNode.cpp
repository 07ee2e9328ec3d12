/*
 * Builds the network tree one level at a time, from the WNet functions or, for the root on the
 * older platform, from the providers named in the registry. Enumerate opens an enumeration for the
 * node's own record, reads a batch of entries and makes a child of each. A node keeps its record
 * and texts in one allocated block, because the entries point into a buffer that is gone when
 * Enumerate returns. The enumeration calls and the platform question first try the functions in
 * NetEnumSeams.
 */
#include "core/NetResourceNode.h"
#include <string.h>

namespace {

const DWORD kEnumBufferSize = 40000;
const DWORD kProviderNamesSize = 4096;
const DWORD kNameLength = 260;
const char kProviderOrderKey[] = "System\\CurrentControlSet\\control\\NetworkProvider\\Order";
const char kServicesKey[] = "System\\CurrentControlSet\\Services\\";

DWORD OpenEnum(DWORD dwScope, DWORD dwType, DWORD dwUsage, LPNETRESOURCEA lpNetResource, LPHANDLE lphEnum)
{
    const NetEnumSeamSet& seams = NetEnumSeams();
    if (seams.openEnum)
        return seams.openEnum(dwScope, dwType, dwUsage, lpNetResource, lphEnum);
    return ::WNetOpenEnumA(dwScope, dwType, dwUsage, lpNetResource, lphEnum);
}

DWORD EnumResource(HANDLE hEnum, LPDWORD lpcCount, LPVOID lpBuffer, LPDWORD lpBufferSize)
{
    const NetEnumSeamSet& seams = NetEnumSeams();
    if (seams.enumResource)
        return seams.enumResource(hEnum, lpcCount, lpBuffer, lpBufferSize);
    return ::WNetEnumResourceA(hEnum, lpcCount, lpBuffer, lpBufferSize);
}

DWORD CloseEnum(HANDLE hEnum)
{
    const NetEnumSeamSet& seams = NetEnumSeams();
    if (seams.closeEnum)
        return seams.closeEnum(hEnum);
    return ::WNetCloseEnum(hEnum);
}

// Read once: the platform does not change while the program runs.
BOOL IsOlderSystem()
{
    const NetEnumSeamSet& seams = NetEnumSeams();
    // Asked before the stored answer below, so a test's answer is never kept.
    if (seams.olderSystem)
        return seams.olderSystem();
    // The lambda runs at the first call that gets here. When the version can't be read, the system
    // counts as the newer kind.
    static const BOOL bOlder = [] {
        OSVERSIONINFOA info = { sizeof(info) };
        return ::GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    }();
    return bOlder;
}

size_t TextSize(LPCSTR lpsz)
{
    // Counts the closing zero; a null text takes no room, while an empty one takes one byte.
    return lpsz ? strlen(lpsz) + 1 : 0;
}

} // namespace

NetEnumSeamSet& NetEnumSeams()
{
    static NetEnumSeamSet seams;
    return seams;
}

CNetResourceNode::CNetResourceNode() : m_bIsRoot(TRUE), m_bEnumerated(FALSE), m_pszDisplayName("Network")
{
    NETRESOURCEA root = {};
    root.dwScope = RESOURCE_GLOBALNET;
    root.dwType = RESOURCETYPE_ANY;
    root.dwDisplayType = RESOURCEDISPLAYTYPE_ROOT;
    root.dwUsage = RESOURCEUSAGE_CONTAINER;
    CopyResource(root);
}

CNetResourceNode::CNetResourceNode(const NETRESOURCEA& resource) : m_bIsRoot(FALSE), m_bEnumerated(FALSE)
{
    CopyResource(resource);
    // The name points into the node's own block or at a literal, so it lives as long as the node
    // and is never freed by itself.
    m_pszDisplayName = m_pResource->lpRemoteName ? m_pResource->lpRemoteName : "Unknown";
}

CNetResourceNode::CNetResourceNode(LPCSTR lpszProvider) : m_bIsRoot(FALSE), m_bEnumerated(FALSE)
{
    NETRESOURCEA provider = {};
    provider.dwScope = RESOURCE_GLOBALNET;
    provider.dwType = RESOURCETYPE_ANY;
    provider.dwDisplayType = RESOURCEDISPLAYTYPE_NETWORK;
    provider.dwUsage = RESOURCEUSAGE_CONTAINER;
    provider.lpProvider = const_cast<LPSTR>(lpszProvider);
    CopyResource(provider);
    // Points at the copy, not at lpszProvider: the strings that EnumProviders passes are gone when
    // it returns.
    m_pszDisplayName = m_pResource->lpProvider;
}

CNetResourceNode::~CNetResourceNode()
{
    free(m_pResource);
}

void CNetResourceNode::CopyResource(const NETRESOURCEA& resource)
{
    // Pointers to members let the measuring and the copying loop walk the same four fields; a
    // field missing here would keep pointing into the caller's memory.
    LPSTR NETRESOURCEA::*texts[] = { &NETRESOURCEA::lpLocalName, &NETRESOURCEA::lpRemoteName,
                                      &NETRESOURCEA::lpComment, &NETRESOURCEA::lpProvider };
    size_t nSize = sizeof(NETRESOURCEA);
    // The first pass measures: a record whose one text is the remote name \\PC1 needs the record's
    // size plus 6 bytes.
    for (LPSTR NETRESOURCEA::*text : texts)
        nSize += TextSize(resource.*text);
    m_pResource = static_cast<NETRESOURCEA*>(malloc(nSize));
    *m_pResource = resource;
    // The texts begin right behind the record, so the one free in the destructor releases
    // everything.
    char* pNext = reinterpret_cast<char*>(m_pResource + 1);
    for (LPSTR NETRESOURCEA::*text : texts) {
        // A null text stays null through the copy of the record above.
        if (!(resource.*text))
            continue;
        size_t nLength = TextSize(resource.*text);
        memcpy(pNext, resource.*text, nLength);
        m_pResource->*text = pNext;
        pNext += nLength;
    }
}

DWORD CNetResourceNode::Enumerate()
{
    // The flag is set after a successful read only, so a node whose listing failed asks the system
    // again at the next call.
    if (m_bEnumerated)
        return 0;
    if (m_bIsRoot && IsOlderSystem())
        return EnumProviders();

    HANDLE hEnum = nullptr;
    // The root stands for the whole network, which the system names by no record.
    DWORD dwResult = OpenEnum(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, m_bIsRoot ? nullptr : m_pResource, &hEnum);
    if (dwResult != NO_ERROR)
        return dwResult;
    std::vector<BYTE> buffer(kEnumBufferSize);
    // Asks for as many entries as the buffer holds; the call replaces it with the number
    // delivered.
    DWORD dwCount = static_cast<DWORD>(-1);
    DWORD dwSize = kEnumBufferSize;
    if (EnumResource(hEnum, &dwCount, buffer.data(), &dwSize) == NO_ERROR) {
        m_bEnumerated = TRUE;
        const NETRESOURCEA* pEntries = reinterpret_cast<const NETRESOURCEA*>(buffer.data());
        // Each child copies its entry, since the entry's texts lie in the same buffer.
        for (DWORD i = 0; i < dwCount; ++i)
            m_children.emplace_back(new CNetResourceNode(pEntries[i]));
    }
    return CloseEnum(hEnum);
}

DWORD CNetResourceNode::EnumProviders()
{
    std::vector<CString> names = ReadProviderNames();
    // The node stays unmarked here, so a later call reads the registry again.
    if (names.empty())
        return ERROR_NO_NETWORK;
    m_bEnumerated = TRUE;
    for (const CString& name : names)
        m_children.emplace_back(new CNetResourceNode(static_cast<LPCSTR>(name)));
    return 0;
}

std::vector<CString> CNetResourceNode::ReadProviderNames()
{
    // The names of the values under the order key are service names, and each service's own key
    // holds the provider's display name. The first entry that can't be read ends the list, and the
    // names found before it are kept.
    std::vector<CString> names;
    HKEY hOrder = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProviderOrderKey, 0, KEY_READ, &hOrder) != ERROR_SUCCESS)
        return names;
    DWORD nUsed = 0;
    for (DWORD nIndex = 0;; ++nIndex) {
        char service[kNameLength + 1];
        // Set anew on each turn, because the call overwrites it with the length of the name it
        // found.
        DWORD dwLength = sizeof(service);
        if (::RegEnumValueA(hOrder, nIndex, service, &dwLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY hProvider = nullptr;
        CString providerKey = CString(kServicesKey) + service + "\\NetworkProvider";
        if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, providerKey, 0, KEY_READ, &hProvider) != ERROR_SUCCESS)
            break;
        // One byte more than the query may fill, and zeroed: a registry text stored without its
        // closing zero still ends properly.
        char name[kNameLength + 1] = {};
        DWORD dwType = 0;
        DWORD dwSize = kNameLength;
        LONG nRead = ::RegQueryValueExA(hProvider, "Name", nullptr, &dwType, reinterpret_cast<BYTE*>(name), &dwSize);
        ::RegCloseKey(hProvider);
        if (nRead != ERROR_SUCCESS || dwType != REG_SZ)
            break;
        DWORD nNeeded = static_cast<DWORD>(strlen(name)) + 1;
        // The closing zero counts too. Names of 19 characters cost 20 bytes each, so 204 of them
        // use 4080 bytes and the next, at 4100, ends the list.
        if (nUsed + nNeeded > kProviderNamesSize)
            break;
        nUsed += nNeeded;
        names.push_back(name);
    }
    ::RegCloseKey(hOrder);
    return names;
}
