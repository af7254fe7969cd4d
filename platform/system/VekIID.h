// 16-byte interface and class identifiers, parsed from "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct VekIID {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    friend constexpr bool operator==(const VekIID& a, const VekIID& b) { return a.hi == b.hi && a.lo == b.lo; }
    friend constexpr bool operator!=(const VekIID& a, const VekIID& b) { return !(a == b); }
    constexpr bool IsNull() const { return hi == 0 && lo == 0; }

    // Answers nothing for a malformed text; usable at compile time.
    static constexpr std::optional<VekIID> TryParse(std::string_view text) {
        if (text.size() != 38 || text.front() != '{' || text.back() != '}') return std::nullopt;
        VekIID id;
        int digits = 0;
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            const char c = text[i];
            const bool dashPos = (i == 9 || i == 14 || i == 19 || i == 24);
            if (dashPos) {
                if (c != '-') return std::nullopt;
                continue;
            }
            int v = -1;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            if (v < 0) return std::nullopt;
            if (digits < 16)
                id.hi = (id.hi << 4) | static_cast<std::uint64_t>(v);
            else
                id.lo = (id.lo << 4) | static_cast<std::uint64_t>(v);
            ++digits;
        }
        if (digits != 32) return std::nullopt;
        return id;
    }

    // Compile-time parse: a malformed literal does not compile.
    static consteval VekIID Parse(std::string_view text) {
        auto id = TryParse(text);
        if (!id) throw "malformed interface identifier";
        return *id;
    }

    std::string ToString() const;
};

struct VekIIDHash {
    std::size_t operator()(const VekIID& id) const noexcept {
        std::uint64_t h = id.hi * 0x9E3779B97F4A7C15ull ^ (id.lo + 0x632BE59BD9B4E019ull + (id.hi << 6));
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};
