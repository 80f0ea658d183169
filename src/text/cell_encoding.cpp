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

}  // namespace psychotype
