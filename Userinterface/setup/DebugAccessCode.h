// The debug access code that opens the debug flags of the "Logging && Debug"
// page. The program holds no code: the text value "DebugAccessKey" of the
// driver's key on the local machine holds a random salt and a key derived
// from the code by PBKDF2 with HMAC-SHA256, in the form
//   PBKDF2-SHA256:<iterations>:<salt as hex>:<key as hex>
// (scripts/set-debug-access-code.sh writes it). A typed text is derived the
// same way and compared with the key in constant time. Without a sound
// setting no text is accepted.
#pragma once
#include "Afx.h"
#include <vector>

class CDebugAccessCode
{
public:
    CDebugAccessCode();
    ~CDebugAccessCode();
    CDebugAccessCode(const CDebugAccessCode&) = delete;
    CDebugAccessCode& operator=(const CDebugAccessCode&) = delete;

    // Reads the setting from the registry; FALSE when it is missing or unsound.
    BOOL Load();
    // Takes the setting from its text form; FALSE when it is unsound (too
    // few or too many iterations, a short salt, a key that is not 32 bytes).
    BOOL Parse(LPCSTR pszSetting);
    BOOL IsSet() const { return !m_key.empty(); }
    // TRUE when the text (its nLength bytes) is the code.
    BOOL Matches(LPCSTR pszText, int nLength) const;

    static const char kValueName[];

private:
    void Clear();

    ULONG m_nIterations;
    std::vector<BYTE> m_salt;
    std::vector<BYTE> m_key;
};
