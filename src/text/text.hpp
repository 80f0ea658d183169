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
#include "text/utf8.hpp"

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
    std::string_view rest(source.bytes, N - 1);  // without the terminating NUL
    while (!rest.empty()) {
        const utf8::Decoded decoded = utf8::decodeFirst(rest);
        if (!decoded.whole) malformedUtf8();
        rest.remove_prefix(decoded.length);
        const char32_t ch = decoded.codePoint;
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
