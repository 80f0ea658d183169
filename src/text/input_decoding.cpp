#include "text/input_decoding.hpp"

#include "text/codepage.hpp"
#include "text/utf8.hpp"

namespace psychotype {

namespace {

std::uint8_t cp866CodeOf(char32_t ch) {
    if (ch < 0x20 || ch == 0x7F) return static_cast<std::uint8_t>(ch);
    return cp866ByteOf(ch).value_or(0);
}

std::string decodeUtf8(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto first = static_cast<std::uint8_t>(bytes[i]);
        const auto lead = utf8::leadOf(first);
        const int length = first < 0x80 ? 1 : lead ? lead->length : 0;
        char32_t ch = lead ? lead->bits : first;
        int taken = 1;
        while (taken < length && i + taken < bytes.size() &&
               utf8::isContinuation(static_cast<std::uint8_t>(bytes[i + taken]))) {
            ch = (ch << 6) | (static_cast<std::uint8_t>(bytes[i + taken]) & 0x3F);
            ++taken;
        }
        const bool whole = length > 0 && taken == length && !utf8::isOverlong(ch, length);
        out.push_back(static_cast<char>(whole ? cp866CodeOf(ch) : 0));
        i += static_cast<std::size_t>(taken);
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
