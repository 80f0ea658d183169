#pragma once
// Program texts are written in the source as UTF-8 string literals with the
// suffix _cp866 and converted to code page 866 while compiling: a character
// the code page lacks, a control character or a line longer than 79
// characters stops the build instead of reaching the screen.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/codepage.hpp"

namespace psychotype {

// A text as the screen holds it: one code page 866 byte per character.
using Text = std::string_view;

// A block of printed lines, in printing order.
using Lines = std::span<const Text>;

inline constexpr std::size_t kMaxTextLength = 79;

namespace content {

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = literal[i];
    }
};

template <std::size_t N>
struct Cp866Buffer {
    char bytes[N]{};
    std::size_t size = 0;
};

// These are deliberately not constexpr: reaching one while converting a
// literal makes the constant evaluation fail, and the compiler's message
// names both the failure and the literal.
inline void characterMissingFromCodePage() {}
inline void textLongerThan79Characters() {}
inline void malformedUtf8() {}

template <std::size_t N>
consteval Cp866Buffer<N> convertToCp866(const Utf8Literal<N>& source) {
    Cp866Buffer<N> out;
    std::size_t i = 0;
    const std::size_t end = N - 1;  // the terminating NUL
    while (i < end) {
        const auto lead = static_cast<std::uint8_t>(source.bytes[i]);
        char32_t ch = 0;
        std::size_t extra = 0;
        if (lead < 0x80) {
            ch = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            ch = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            ch = lead & 0x0F;
            extra = 2;
        } else {
            malformedUtf8();
        }
        if (i + extra >= end) malformedUtf8();
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(source.bytes[i + k]);
            if ((next & 0xC0) != 0x80) malformedUtf8();
            ch = (ch << 6) | (next & 0x3F);
        }
        i += extra + 1;
        // No-break space would print as an invisible blank; texts use plain blanks.
        const auto byte = ch == 0xA0 ? std::nullopt : cp866ByteOf(ch);
        if (!byte) characterMissingFromCodePage();
        out.bytes[out.size++] = static_cast<char>(*byte);
    }
    if (out.size > kMaxTextLength) textLongerThan79Characters();
    return out;
}

template <Utf8Literal S>
inline constexpr Cp866Buffer<sizeof(S.bytes)> kConverted = convertToCp866(S);

}  // namespace content

inline namespace literals {

// "Текст"_cp866: the literal's text in code page 866, with static storage.
template <content::Utf8Literal S>
consteval Text operator""_cp866() {
    const auto& converted = content::kConverted<S>;
    return Text{converted.bytes, converted.size};
}

}  // namespace literals
}  // namespace psychotype
