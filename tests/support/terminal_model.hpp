#pragma once
// A strict model of a terminal, just large enough for what the renderer may
// send: cursor positioning (also to a column of the row), erasing the screen
// and the end of a row, a scrolling region with line feeds inside it,
// deleting and inserting rows at the first column of a row inside the
// region, carriage return, backspace, the bell, cursor visibility and UTF-8
// text. Anything else is a fault, and so are a line feed on the bottom row
// outside a scrolling region (it would scroll the whole terminal) and text
// that relies on the terminal's own wrap after the last column: terminals
// differ there. The renderer tests and the fuzz target hold the renderer to
// it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace psychotype::testing {

class TerminalModel {
  public:
    struct Position {
        int row = 1;
        int column = 1;
        bool operator==(const Position&) const = default;
    };

    TerminalModel(int rows, int columns)
        : rows_(rows),
          columns_(columns),
          cells_(rows, std::u32string(columns, U' ')),
          versions_(rows, 0) {}

    // Applies the bytes up to the first fault, which is kept.
    void apply(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size() && fault_.empty();) i = step(bytes, i);
    }

    // Empty while the terminal was only sent what it accepts.
    const std::string& fault() const { return fault_; }
    const std::u32string& row(int r) const { return cells_[r - 1]; }
    // Changes whenever the row may have changed, so that a checker can skip
    // the rows that stayed as they were.
    unsigned rowVersion(int r) const { return versions_[r - 1]; }
    Position cursor() const { return Position{row_, column_}; }
    bool cursorVisible() const { return cursorVisible_; }
    bool scrollRegionSet() const { return regionSet_; }
    int bells() const { return bells_; }

  private:
    std::size_t step(std::string_view b, std::size_t i) {
        const auto c = static_cast<unsigned char>(b[i]);
        switch (c) {
            case 0x1b:
                return escape(b, i + 1);
            case '\n':
                lineFeed();
                return i + 1;
            case '\r':
                column_ = 1;
                pendingWrap_ = false;
                return i + 1;
            case '\b':
                if (pendingWrap_) fail("backspace after the last column");
                column_ = std::max(1, column_ - 1);
                return i + 1;
            case '\a':
                ++bells_;
                return i + 1;
            default:
                break;
        }
        if (c < 0x20 || c == 0x7f) {
            fail("control byte " + std::to_string(c));
            return i + 1;
        }
        return utf8Character(b, i);
    }

    // A well-formed UTF-8 character that is not a C1 control.
    std::size_t utf8Character(std::string_view b, std::size_t i) {
        const auto lead = static_cast<unsigned char>(b[i]);
        std::size_t length = 0;
        char32_t ch = 0;
        if (lead < 0x80) {
            length = 1;
            ch = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            ch = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            ch = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            ch = lead & 0x07;
        } else {
            fail("invalid UTF-8 lead byte");
            return i + 1;
        }
        if (i + length > b.size()) {
            fail("UTF-8 character cut off");
            return b.size();
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(b[i + k]);
            if ((next & 0xC0) != 0x80) {
                fail("invalid UTF-8 continuation byte");
                return i + k;
            }
            ch = (ch << 6) | (next & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ch < least[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch < 0xE000)) {
            fail("invalid UTF-8 character");
        } else if (ch >= 0x80 && ch < 0xA0) {
            fail("C1 control character");
        } else {
            put(ch);
        }
        return i + length;
    }

    std::size_t escape(std::string_view b, std::size_t i) {
        if (i >= b.size() || b[i] != '[') {
            fail("escape sequence other than CSI");
            return b.size();
        }
        ++i;
        std::string params;
        while (i < b.size() && ((b[i] >= '0' && b[i] <= '9') || b[i] == ';' || b[i] == '?')) {
            params += b[i++];
        }
        if (i >= b.size()) {
            fail("CSI sequence cut off");
            return b.size();
        }
        csi(params, b[i]);
        return i + 1;
    }

    static std::vector<int> numbers(const std::string& params) {
        std::vector<int> n;
        if (params.empty()) return n;
        std::size_t start = 0;
        for (;;) {
            const std::size_t semi = params.find(';', start);
            const std::string field = params.substr(start, semi - start);
            n.push_back(field.empty() ? 0 : std::stoi(field.substr(0, 6)));
            if (semi == std::string::npos) return n;
            start = semi + 1;
        }
    }

    void csi(const std::string& params, char final) {
        const bool privateMode = params.starts_with('?');
        if (privateMode != (final == 'h' || final == 'l') ||
            params.find('?', privateMode ? 1 : 0) != std::string::npos) {
            fail("unexpected CSI " + params + final);
            return;
        }
        const std::vector<int> n = numbers(privateMode ? params.substr(1) : params);
        const auto arg = [&](std::size_t k, int fallback) {
            return k < n.size() && n[k] != 0 ? n[k] : fallback;
        };
        switch (final) {
            case 'H':
                if (n.size() > 2) return fail("CUP with more than two numbers");
                row_ = std::clamp(arg(0, 1), 1, rows_);
                column_ = std::clamp(arg(1, 1), 1, columns_);
                pendingWrap_ = false;
                return;
            case 'G':
                if (n.size() > 1) return fail("CHA with more than one number");
                if (pendingWrap_) return fail("column move after the last column");
                column_ = std::clamp(arg(0, 1), 1, columns_);
                return;
            case 'J':
                if (params != "2") return fail("erase other than the whole screen");
                for (auto& r : cells_) r.assign(columns_, U' ');
                for (auto& version : versions_) ++version;
                return;
            case 'K':
                if (!params.empty()) return fail("erase other than to the end of the row");
                for (int col = column_; col <= columns_; ++col) cells_[row_ - 1][col - 1] = U' ';
                ++versions_[row_ - 1];
                return;
            case 'r':
                return scrollRegion(n);
            case 'M':
            case 'L':
                if (n.size() > 1) return fail("row delete or insert with more than one number");
                return shiftRows(arg(0, 1), final == 'M');
            case 'h':
            case 'l':
                if (params != "?25") return fail("mode other than the cursor's visibility");
                cursorVisible_ = final == 'h';
                return;
            case 'm':
                if (!params.empty() && params != "0")
                    return fail("colours other than the defaults");
                return;
            default:
                fail(std::string("unexpected CSI final ") + final);
        }
    }

    void scrollRegion(const std::vector<int>& n) {
        if (n.empty()) {
            top_ = 1;
            bottom_ = rows_;
            regionSet_ = false;
        } else if (n.size() == 2 && n[0] >= 1 && n[0] < n[1] && n[1] <= rows_) {
            top_ = n[0];
            bottom_ = n[1];
            regionSet_ = true;
        } else {
            return fail("scrolling region out of range");
        }
        row_ = 1;  // the region's reset and setting both home the cursor
        column_ = 1;
        pendingWrap_ = false;
    }

    // Rows from the cursor's to the region's bottom move up (delete) or down
    // (insert) by count; the rows that come free are blank. Terminals differ
    // in where they leave the cursor's column, so only the first column is
    // accepted.
    void shiftRows(int count, bool remove) {
        if (row_ < top_ || row_ > bottom_) return fail("row delete or insert outside the region");
        if (column_ != 1 || pendingWrap_) return fail("row delete or insert away from column 1");
        const int span = bottom_ - row_ + 1;
        count = std::min(count, span);
        auto first = cells_.begin() + (row_ - 1);
        auto last = cells_.begin() + bottom_;
        if (remove) {
            std::rotate(first, first + count, last);
            std::fill(last - count, last, std::u32string(columns_, U' '));
        } else {
            std::rotate(first, last - count, last);
            std::fill(first, first + count, std::u32string(columns_, U' '));
        }
        for (int r = row_; r <= bottom_; ++r) ++versions_[r - 1];
    }

    void lineFeed() {
        if (pendingWrap_) return fail("line feed after the last column");
        if (row_ == bottom_) {
            if (!regionSet_) return fail("line feed on the bottom row outside a scrolling region");
            for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
            cells_[bottom_ - 1].assign(columns_, U' ');
            for (int r = top_; r <= bottom_; ++r) ++versions_[r - 1];
        } else if (row_ < rows_) {
            ++row_;
        }
    }

    void put(char32_t ch) {
        if (pendingWrap_) return fail("text that relies on the terminal's own wrap");
        cells_[row_ - 1][column_ - 1] = ch;
        ++versions_[row_ - 1];
        if (column_ < columns_) {
            ++column_;
        } else {
            pendingWrap_ = true;
        }
    }

    void fail(std::string what) {
        if (fault_.empty()) fault_ = std::move(what);
    }

    int rows_;
    int columns_;
    std::vector<std::u32string> cells_;
    std::vector<unsigned> versions_;
    int row_ = 1;
    int column_ = 1;
    int top_ = 1;
    int bottom_ = rows_;
    bool regionSet_ = false;
    bool cursorVisible_ = true;
    bool pendingWrap_ = false;
    int bells_ = 0;
    std::string fault_;
};

}  // namespace psychotype::testing
