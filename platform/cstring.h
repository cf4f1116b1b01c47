// CString: a byte string of code page 950 text. Lengths and positions count
// bytes; searches and case changes step over double-byte characters so that a
// trail byte is never taken for an ASCII character.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

class CString {
public:
    CString() = default;
    CString(const char* text);
    CString(const char* text, int length);
    CString(char c, int repeat = 1);
    CString(const std::string& bytes) : m_bytes(bytes) {}

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    bool IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }

    char GetAt(int index) const { return m_bytes[static_cast<size_t>(index)]; }
    void SetAt(int index, char c) { m_bytes[static_cast<size_t>(index)] = c; }
    char operator[](int index) const { return GetAt(index); }

    operator const char*() const { return m_bytes.c_str(); }
    const char* GetString() const { return m_bytes.c_str(); }
    const std::string& Bytes() const { return m_bytes; }

    CString& operator=(const char* text);
    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char c);

    // Byte-wise comparison, as strcmp.
    int Compare(const char* text) const;
    // Comparison that ignores the case of ASCII letters.
    int CompareNoCase(const char* text) const;

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    // Position of the first match at or after start, or -1.
    int Find(char c, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char c) const;

    int Replace(const char* from, const char* to);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    CString& TrimLeft();
    CString& TrimRight();
    CString& MakeUpper();
    CString& MakeLower();

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);

    // Replaces the text with string-table entry id; false (and empty) when the
    // table has no such entry.
    bool LoadString(unsigned id);

    // Writable buffer of at least minLength bytes plus a terminating zero;
    // ReleaseBuffer(-1) takes the length up to the first zero.
    char* GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

private:
    std::string m_bytes;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);

inline bool operator==(const CString& a, const CString& b) { return a.Bytes() == b.Bytes(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.Bytes() < b.Bytes(); }
