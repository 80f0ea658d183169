#pragma once
// The rules of UTF-8, once for every decoder: the program's own literals
// while compiling, piped lines and arguments, and typed keys, which the key
// decoder takes a byte at a time.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace psychotype::utf8 {

// What a lead byte of a multi-byte sequence starts: the sequence's length
// and the code point bits the lead byte carries.
struct Lead {
    int length;
    char32_t bits;
};

// Nothing for ASCII, a continuation byte or a byte that can never lead
// (0xC0, 0xC1 and 0xF5 to 0xFF).
constexpr std::optional<Lead> leadOf(std::uint8_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return Lead{2, char32_t{byte} & 0x1F};
    if (byte >= 0xE0 && byte <= 0xEF) return Lead{3, char32_t{byte} & 0x0F};
    if (byte >= 0xF0 && byte <= 0xF4) return Lead{4, char32_t{byte} & 0x07};
    return std::nullopt;
}

constexpr bool isContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// An overlong encoding (more bytes than its code point needs) is invalid, or
// it could smuggle in a letter or a control byte. Surrogates and values past
// U+10FFFF need no check: the code page has no byte for them anyway.
constexpr bool isOverlong(char32_t codePoint, int length) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return codePoint < kSmallestOfLength[length];
}

// The character at the start of a byte string.
struct Decoded {
    char32_t codePoint;
    std::size_t length;  // the bytes it took: a malformed sequence's lead and continuations
    bool whole;          // false: malformed, cut short or overlong
};

constexpr Decoded decodeFirst(std::string_view bytes) {
    const auto first = static_cast<std::uint8_t>(bytes[0]);
    if (first < 0x80) return Decoded{first, 1, true};
    const std::optional<Lead> lead = leadOf(first);
    if (!lead) return Decoded{first, 1, false};
    char32_t codePoint = lead->bits;
    std::size_t taken = 1;
    const auto length = static_cast<std::size_t>(lead->length);
    while (taken < length && taken < bytes.size() &&
           isContinuation(static_cast<std::uint8_t>(bytes[taken]))) {
        codePoint = (codePoint << 6) | (static_cast<std::uint8_t>(bytes[taken]) & 0x3F);
        ++taken;
    }
    const bool whole = taken == length && !isOverlong(codePoint, lead->length);
    return Decoded{codePoint, taken, whole};
}

}  // namespace psychotype::utf8
