/*
 * Checks a typed code against a derived key kept in the driver's registry key, so the setting does
 * not hold the code itself. Load reads the text and Parse splits it into scheme, iteration count,
 * salt and key, which become the object's state only if all parts pass. Matches derives a key from
 * the typed text with that salt and count and compares it with the stored one. Load or Parse must
 * succeed first; after a failure the object holds no key.
 */
#include "setup/DebugAccessCode.h"
#include "setup/SetupRegistry.h"
#include <bcrypt.h>
#include <cstdlib>
#include <cstring>

namespace {

const char kScheme[] = "PBKDF2-SHA256";
const ULONG kMinIterations = 1000;
// A check runs when the typing pauses: a million iterations take about two
// seconds under Wine; a setting that asks for more is damaged, not careful.
const ULONG kMaxIterations = 1000000;
const size_t kMinSaltBytes = 16;
const size_t kKeyBytes = 32;

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

bool ParseHex(const char* pszBegin, const char* pszEnd, std::vector<BYTE>& bytes)
{
    bytes.clear();
    if ((pszEnd - pszBegin) % 2 != 0)
        return false;
    for (const char* p = pszBegin; p < pszEnd; p += 2) {
        int nHigh = HexDigit(p[0]);
        int nLow = HexDigit(p[1]);
        if (nHigh < 0 || nLow < 0)
            return false;
        // Two digits make one byte: "4f" gives 4 << 4 | 15 = 79.
        bytes.push_back(static_cast<BYTE>(nHigh << 4 | nLow));
    }
    return true;
}

} // namespace

const char CDebugAccessCode::kValueName[] = "DebugAccessKey";

CDebugAccessCode::CDebugAccessCode() : m_nIterations(0)
{
}

CDebugAccessCode::~CDebugAccessCode()
{
    Clear();
}

void CDebugAccessCode::Clear()
{
    // The vector's clear() only drops the size and leaves the bytes in memory, so they are
    // overwritten first.
    if (!m_key.empty())
        SecureZeroMemory(m_key.data(), m_key.size());
    m_key.clear();
    m_salt.clear();
    m_nIterations = 0;
}

BOOL CDebugAccessCode::Load()
{
    Clear();
    HKEY hKey = nullptr;
    if (OpenDriverKeyForReading(&hKey) != ERROR_SUCCESS)
        return FALSE;
    char szSetting[512] = {};
    DWORD dwType = REG_NONE;
    // One byte is held back so that a terminator fits, as registry text need not be stored with
    // one. A setting longer than 511 bytes fails the query.
    DWORD cbData = sizeof(szSetting) - 1;
    LONG nResult = SetupRegistry().queryValue(hKey, kValueName, &dwType, reinterpret_cast<BYTE*>(szSetting), &cbData);
    CloseDriverKey(hKey);
    if (nResult != ERROR_SUCCESS || dwType != REG_SZ)
        return FALSE;
    szSetting[cbData < sizeof(szSetting) ? cbData : sizeof(szSetting) - 1] = '\0';
    return Parse(szSetting);
}

BOOL CDebugAccessCode::Parse(LPCSTR pszSetting)
{
    Clear();
    size_t nScheme = strlen(kScheme);
    if (strncmp(pszSetting, kScheme, nScheme) != 0 || pszSetting[nScheme] != ':')
        return FALSE;
    const char* pszCount = pszSetting + nScheme + 1;
    char* pszCountEnd = nullptr;
    // On overflow strtoul answers ULONG_MAX, so an oversized count is refused by the upper bound.
    unsigned long nIterations = strtoul(pszCount, &pszCountEnd, 10);
    if (pszCountEnd == pszCount || *pszCountEnd != ':' || nIterations < kMinIterations ||
        nIterations > kMaxIterations)
        return FALSE;
    const char* pszSalt = pszCountEnd + 1;
    const char* pszSaltEnd = strchr(pszSalt, ':');
    if (!pszSaltEnd)
        return FALSE;
    const char* pszKey = pszSaltEnd + 1;
    std::vector<BYTE> salt;
    std::vector<BYTE> key;
    // A key of 32 bytes takes exactly 64 hex digits. A further ':' is no digit, so a setting with
    // extra fields is refused.
    if (!ParseHex(pszSalt, pszSaltEnd, salt) || !ParseHex(pszKey, pszKey + strlen(pszKey), key)
        || salt.size() < kMinSaltBytes || key.size() != kKeyBytes)
        return FALSE;
    m_nIterations = nIterations;
    m_salt = salt;
    m_key = key;
    SecureZeroMemory(key.data(), key.size());
    return TRUE;
}

BOOL CDebugAccessCode::Matches(LPCSTR pszText, int nLength) const
{
    if (!IsSet() || nLength < 0)
        return FALSE;
    BCRYPT_ALG_HANDLE hAlgorithm = nullptr;
    // PBKDF2 uses the hash as its keyed pseudorandom function, so the provider must be opened with
    // the HMAC flag.
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&hAlgorithm, BCRYPT_SHA256_ALGORITHM, nullptr,
                                                    BCRYPT_ALG_HANDLE_HMAC_FLAG)))
        return FALSE;
    BYTE derived[kKeyBytes] = {};
    NTSTATUS status = BCryptDeriveKeyPBKDF2(
        hAlgorithm, reinterpret_cast<PUCHAR>(const_cast<char*>(pszText)), static_cast<ULONG>(nLength),
        const_cast<PUCHAR>(m_salt.data()), static_cast<ULONG>(m_salt.size()), m_nIterations, derived,
        sizeof(derived), 0);
    BCryptCloseAlgorithmProvider(hAlgorithm, 0);
    // Every byte is looked at whatever the first difference, so the time
    // taken tells nothing about how much of the text was right.
    BYTE difference = BCRYPT_SUCCESS(status) ? 0 : 1;
    // After a failed derivation difference already holds 1, and OR-ing can't clear it, so the
    // zeros left in derived can't count as a match.
    for (size_t i = 0; i < kKeyBytes; ++i)
        difference |= static_cast<BYTE>(derived[i] ^ m_key[i]);
    SecureZeroMemory(derived, sizeof(derived));
    return difference == 0;
}
