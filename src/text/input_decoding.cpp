#include "text/input_decoding.hpp"

#include "text/codepage.hpp"

namespace psychotype {

namespace {

std::uint8_t cp866CodeOf(char32_t ch) {
    if (ch < 0x20 || ch == 0x7F) return static_cast<std::uint8_t>(ch);
    return cp866ByteOf(ch).value_or(0);
}

// The length of the UTF-8 sequence a lead byte starts, with its payload
// bits; 0 for a byte that cannot start one.
int sequenceLength(std::uint8_t lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 1;
    if (lead >= 0xC2 && lead <= 0xDF) return bits = lead & 0x1F, 2;
    if (lead >= 0xE0 && lead <= 0xEF) return bits = lead & 0x0F, 3;
    if (lead >= 0xF0 && lead <= 0xF4) return bits = lead & 0x07, 4;
    return 0;
}

bool isOverlong(char32_t ch, int length) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return ch < kSmallestOfLength[length];
}

std::string decodeUtf8(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t ch = 0;
        const int length = sequenceLength(static_cast<std::uint8_t>(bytes[i]), ch);
        int taken = 1;
        while (length > 0 && taken < length && i + taken < bytes.size() &&
               (static_cast<std::uint8_t>(bytes[i + taken]) & 0xC0) == 0x80) {
            ch = (ch << 6) | (static_cast<std::uint8_t>(bytes[i + taken]) & 0x3F);
            ++taken;
        }
        const bool whole = length > 0 && taken == length && !isOverlong(ch, length);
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
