// The host's strings: VekUnicodeString for names and messages, VekString for narrow text; both hold UTF-8.
#pragma once
#include <ostream>
#include <string>
#include <string_view>

template <class Tag>
class VekBasicString {
public:
    VekBasicString() = default;
    VekBasicString(const char* s) : s_(s ? s : "") {}
    VekBasicString(std::string s) : s_(std::move(s)) {}
    VekBasicString(std::string_view s) : s_(s) {}

    const char* ConvertToChar() const { return s_.c_str(); }
    const char* CastToCharPtr() const { return s_.c_str(); }
    const std::string& str() const { return s_; }
    operator std::string_view() const { return s_; }
    int GetLengthInChar() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void Append(std::string_view more) { s_.append(more); }
    // Text of a number, as the host's BuildFromNum.
    static VekBasicString BuildFromNum(long long n) { return VekBasicString(std::to_string(n)); }

    friend bool operator==(const VekBasicString& a, const VekBasicString& b) { return a.s_ == b.s_; }
    friend bool operator==(const VekBasicString& a, const char* b) { return a.s_ == (b ? b : ""); }
    friend bool operator<(const VekBasicString& a, const VekBasicString& b) { return a.s_ < b.s_; }
    friend VekBasicString operator+(const VekBasicString& a, std::string_view b) {
        return VekBasicString(a.s_ + std::string(b));
    }
    friend std::ostream& operator<<(std::ostream& os, const VekBasicString& s) { return os << s.s_; }

private:
    std::string s_;
};

struct VekUnicodeStringTag {};
struct VekStringTag {};
using VekUnicodeString = VekBasicString<VekUnicodeStringTag>;
using VekString = VekBasicString<VekStringTag>;
