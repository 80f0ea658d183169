#pragma once
// The rules of UTF-8 that decoding typed or piped text needs, once for the
// key decoder and the line decoder alike.

#include <cstdint>
#include <optional>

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

}  // namespace psychotype::utf8
