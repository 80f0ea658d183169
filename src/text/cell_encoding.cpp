/*
 * Turns code page 866 text into output bytes by one table lookup per character; the UTF-8 table is
 * built once, on first use.
 */
#include "text/cell_encoding.hpp"

#include "text/codepage.hpp"

namespace psychotype {

const CellEncoding& utf8CellEncoding() {
    static const CellEncoding table = [] {
        CellEncoding built;
        for (std::size_t byte = 0; byte < built.size(); ++byte) {
            appendUtf8(built[byte], glyphForCell(static_cast<std::uint8_t>(byte)));
        }
        return built;
    }();
    return table;
}

std::string encodeText(std::string_view cp866Text, const CellEncoding& encoding) {
    std::string bytes;
    // Without the cast, bytes from 0x80 up would be negative indexes where char is signed.
    for (char byte : cp866Text) bytes += encoding[static_cast<std::uint8_t>(byte)];
    return bytes;
}

}  // namespace psychotype
