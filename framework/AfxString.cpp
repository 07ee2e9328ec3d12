/*
 * Implements a byte string over the std::string m_str, with conversions to and from wide text in
 * the system's ANSI code page. Lengths and positions count bytes, so a double-byte character
 * counts as two. Left, Right and Mid return new strings, while trimming, replacing, inserting and
 * formatting change the object itself. Searches answer -1 when nothing is found. After writing
 * through GetBuffer, ReleaseBuffer has to set the length again before the string is used.
 */
#include "AfxString.h"
#include "AfxApp.h"
#include "AfxSeams.h"
#include <algorithm>
#include <string>
#include <string.h>

CString::CString(LPCWSTR pwsz)
{
    if (!pwsz || !*pwsz)
        return;
    int wideLength = static_cast<int>(wcslen(pwsz));
    // The first call only measures. As the length is passed explicitly, no terminating zero is
    // counted or written.
    int length = WideCharToMultiByte(CP_ACP, 0, pwsz, wideLength, nullptr, 0, nullptr, nullptr);
    m_str.resize(length);
    WideCharToMultiByte(CP_ACP, 0, pwsz, wideLength, &m_str[0], length, nullptr, nullptr);
}

int CString::CompareNoCase(LPCSTR psz) const
{
    return _stricmp(m_str.c_str(), psz ? psz : "");
}

CString CString::Left(int nCount) const
{
    if (nCount <= 0)
        return CString();
    return CString(m_str.substr(0, nCount).c_str());
}

CString CString::Right(int nCount) const
{
    if (nCount <= 0)
        return CString();
    // Without this test the subtraction below could wrap to a huge position, and substr would
    // throw.
    if (nCount >= GetLength())
        return *this;
    return CString(m_str.substr(m_str.size() - nCount).c_str());
}

CString CString::Mid(int nFirst) const
{
    // The whole length is more than can remain after nFirst, and substr stops at the end.
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    if (nFirst < 0)
        nFirst = 0;
    if (nCount <= 0 || nFirst >= GetLength())
        return CString();
    return CString(m_str.substr(nFirst, nCount).c_str());
}

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0 || nStart >= GetLength())
        return -1;
    size_t pos = m_str.find(ch, nStart);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(LPCSTR pszSub, int nStart) const
{
    // Unlike the search for a character, a start equal to the length is allowed, since an empty
    // pszSub is found there.
    if (!pszSub || nStart < 0 || nStart > GetLength())
        return -1;
    size_t pos = m_str.find(pszSub, nStart);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString& CString::MakeUpper()
{
    if (!m_str.empty())
        CharUpperBuffA(&m_str[0], static_cast<DWORD>(m_str.size()));
    return *this;
}

CString& CString::MakeLower()
{
    if (!m_str.empty())
        CharLowerBuffA(&m_str[0], static_cast<DWORD>(m_str.size()));
    return *this;
}

static bool IsBlank(char ch)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

CString& CString::TrimLeft()
{
    size_t first = 0;
    while (first < m_str.size() && IsBlank(m_str[first]))
        ++first;
    m_str.erase(0, first);
    return *this;
}

CString& CString::TrimRight()
{
    size_t end = m_str.size();
    while (end > 0 && IsBlank(m_str[end - 1]))
        --end;
    m_str.erase(end);
    return *this;
}

int CString::Replace(char chOld, char chNew)
{
    int count = 0;
    for (char& ch : m_str) {
        if (ch == chOld) {
            ch = chNew;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCSTR pszOld, LPCSTR pszNew)
{
    if (!pszOld || !*pszOld)
        return 0;
    const size_t oldLength = strlen(pszOld);
    // Copied first, because pszNew may point into m_str, which the loop changes.
    const std::string replacement = pszNew ? pszNew : "";
    int count = 0;
    // The search goes on behind the inserted text. Replacing "&" with "&&" in "a&b&c" thus gives
    // "a&&b&&c" and the count 2; searching from pos again would never end.
    for (size_t pos = m_str.find(pszOld); pos != std::string::npos;
         pos = m_str.find(pszOld, pos + replacement.size())) {
        m_str.replace(pos, oldLength, replacement);
        ++count;
    }
    return count;
}

int CString::Remove(char ch)
{
    size_t before = m_str.size();
    // std::remove only moves the kept characters forward; erase then cuts off the leftover end.
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int nIndex, char ch)
{
    char text[2] = { ch, '\0' };
    return Insert(nIndex, text);
}

int CString::Insert(int nIndex, LPCSTR psz)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > GetLength())
        nIndex = GetLength();
    if (psz)
        m_str.insert(nIndex, psz);
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    if (nIndex < 0)
        nIndex = 0;
    // A count that reaches past the end deletes just what is there.
    if (nCount > 0 && nIndex < GetLength())
        m_str.erase(nIndex, nCount);
    return GetLength();
}

void CString::Format(LPCSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::Format(UINT nFormatID, ...)
{
    CString format;
    // If the string cannot be loaded, the format is empty and so is the result.
    format.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCSTR pszFormat, va_list args)
{
    va_list measure;
    // Measuring uses up an argument list, so it runs on a copy and args stays whole for the second
    // pass.
    va_copy(measure, args);
    int length = vsnprintf(nullptr, 0, pszFormat, measure);
    va_end(measure);
    // Covers both an empty result and a formatting error, which is negative.
    if (length <= 0) {
        m_str.clear();
        return;
    }
    // One byte more for the terminating zero, cut off again below: 42 with "%d" measures 2 and
    // needs 3. As m_str is untouched until the swap, an argument may point to this string's own
    // text.
    std::string text(length + 1, '\0');
    vsnprintf(&text[0], text.size(), pszFormat, args);
    text.resize(length);
    m_str.swap(text);
}

LPSTR CString::GetBuffer(int nMinBufLength)
{
    // Grows the string with zero bytes but never shortens it. The pointer returned holds only
    // until the string next changes size.
    if (nMinBufLength > GetLength())
        m_str.resize(nMinBufLength);
    return &m_str[0];
}

LPSTR CString::GetBufferSetLength(int nNewLength)
{
    m_str.resize(nNewLength > 0 ? nNewLength : 0);
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    // A negative length means the text ends at its first zero byte, so whatever filled the buffer
    // must have written one.
    if (nNewLength < 0)
        nNewLength = static_cast<int>(strlen(m_str.c_str()));
    m_str.resize(nNewLength);
}

BOOL CString::LoadString(UINT nID)
{
    // LoadStringA cuts the text at the buffer's end without telling; a text
    // that fills the buffer is read again with more room.
    HINSTANCE hModule = AfxGetResourceHandle();
    for (int size = 256;; size *= 2) {
        std::string buffer(size, '\0');
        int length = ::LoadStringA(hModule, nID, &buffer[0], size);
        if (length <= 0) {
            m_str.clear();
            return FALSE;
        }
        // With 256 bytes, a length of 255 may be a cut text and is read again with 512; 254 is
        // certain to be complete.
        if (length < size - 1) {
            buffer.resize(length);
            m_str.swap(buffer);
            return TRUE;
        }
    }
}

BSTR CString::AllocSysString() const
{
    // An empty string gives 0 here, which skips the conversion and makes an empty BSTR.
    int wideLength = MultiByteToWideChar(CP_ACP, 0, m_str.data(), GetLength(), nullptr, 0);
    std::wstring wide(wideLength, L'\0');
    if (wideLength > 0)
        MultiByteToWideChar(CP_ACP, 0, m_str.data(), GetLength(), &wide[0], wideLength);
    // The caller owns the BSTR and frees it with SysFreeString.
    return AfxSysAllocStringLen(wide.data(), static_cast<UINT>(wideLength));
}
