/*
 * Turns input bytes into code page 866, through the encoding's 256-entry table if it has one,
 * otherwise by decoding UTF-8 piece by piece.
 */
#include "text/input_decoding.hpp"

#include "text/codepage.hpp"
#include "text/utf8.hpp"

namespace psychotype {

namespace {

std::uint8_t cp866CodeOf(char32_t ch) {
    // Control codes skip the code page lookup and keep their value, so a carriage return stays 13.
    if (ch < 0x20 || ch == 0x7F) return static_cast<std::uint8_t>(ch);
    return cp866ByteOf(ch).value_or(0);
}

std::string decodeUtf8(std::string_view bytes) {
    std::string out;
    while (!bytes.empty()) {
        const utf8::Decoded decoded = utf8::decodeFirst(bytes);
        // A broken sequence still yields one byte, 0, instead of vanishing from the text.
        out.push_back(static_cast<char>(decoded.whole ? cp866CodeOf(decoded.codePoint) : 0));
        bytes.remove_prefix(decoded.length);
    }
    return out;
}

}  // namespace

std::string decodeInput(std::string_view bytes, const InputEncoding& encoding) {
    if (!encoding.singleByte) return decodeUtf8(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        out.push_back(static_cast<char>((*encoding.singleByte)[static_cast<std::uint8_t>(byte)]));
    }
    return out;
}

}  // namespace psychotype
