#include "frontends/locale/terminal_encoding.hpp"

#include <iconv.h>
#include <langinfo.h>

#include <array>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>

#include "text/ascii_stand_in.hpp"
#include "text/codepage.hpp"
#include "text/transliteration.hpp"

namespace psychotype::locale {

namespace {

// One iconv conversion, closed when it goes out of scope.
class Conversion {
  public:
    Conversion(const char* to, const char* from) : handle_(::iconv_open(to, from)) {}
    ~Conversion() {
        if (isOpen()) ::iconv_close(handle_);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    bool isOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nothing if any of it has no equivalent.
    std::optional<std::string> convert(std::string_view input) {
        ::iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state
        std::string in(input);
        std::array<char, 16> out{};
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        if (::iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            return std::nullopt;
        }
        return std::string(out.data(), out.size() - outLeft);
    }

  private:
    iconv_t handle_;
};

// Codeset names compared without case, '-' and '_': "koi8_r" is KOI8-R.
std::string canonicalName(std::string_view codeset) {
    std::string name;
    for (char ch : codeset) {
        if (ch == '-' || ch == '_') continue;
        name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    }
    return name;
}

char32_t utf32LittleEndian(const std::string& bytes) {
    char32_t ch = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        ch = (ch << 8) | static_cast<std::uint8_t>(bytes[i]);
    return ch;
}

// A byte an encoding gives for a glyph, provided it is one byte that the
// same encoding reads back as a printable character, never a control.
bool isPrintableSingleByte(const std::string& bytes, Conversion& toUtf32) {
    if (bytes.size() != 1) return false;
    const auto back = toUtf32.convert(bytes);
    if (!back || back->size() != 4) return false;
    const char32_t ch = utf32LittleEndian(*back);
    return ch >= 0x20 && ch != 0x7F && !(ch >= 0x80 && ch < 0xA0);
}

// Many terminals take the bytes 0x80 to 0x9F for C1 controls whatever the
// codeset says they are (CP1252 has letters there), so a codeset without
// Cyrillic letters is never sent one.
bool isC1Byte(char byte) {
    const auto value = static_cast<std::uint8_t>(byte);
    return value >= 0x80 && value < 0xA0;
}

CellEncoding outputTable(Conversion& fromUtf8, Conversion& toUtf32) {
    CellEncoding table;
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        const char32_t glyph = glyphForCell(static_cast<std::uint8_t>(byte));
        std::string utf8;
        appendUtf8(utf8, glyph);
        const auto converted = fromUtf8.convert(utf8);
        table[byte] = converted && isPrintableSingleByte(*converted, toUtf32)
                          ? *converted
                          : std::string(1, asciiStandIn(glyph));
    }
    return table;
}

// ASCII stays itself, control codes included, as in UTF-8 input; every
// other byte is its character's code page byte, 0 where there is none.
SingleByteInput inputTable(Conversion& toUtf32) {
    SingleByteInput table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        if (byte < 0x80) {
            table[byte] = static_cast<std::uint8_t>(byte);
            continue;
        }
        const auto ch = toUtf32.convert(std::string(1, static_cast<char>(byte)));
        table[byte] = ch && ch->size() == 4 ? cp866ByteOf(utf32LittleEndian(*ch)).value_or(0) : 0;
    }
    return table;
}

TerminalEncoding utf8Encoding() {
    return TerminalEncoding{"UTF-8", utf8CellEncoding(), utf8CellEncoding(), InputEncoding{}};
}

// Plain ASCII input: every byte from 128 up is a character the code page
// lacks.
SingleByteInput asciiInputTable() {
    SingleByteInput table{};
    for (std::size_t byte = 0; byte < 0x80; ++byte) table[byte] = static_cast<std::uint8_t>(byte);
    return table;
}

bool isCOrPosixLocale(std::string_view name) {
    return name == "C" || name == "POSIX";
}

// The locale the environment names for the character types, as setlocale
// reads it: LC_ALL, then LC_CTYPE, then LANG.
std::string_view localeOfCharacterTypes() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

std::optional<std::string> singleByteCyrillicCharset(std::string_view codeset) {
    struct Known {
        const char* canonical;
        const char* iconvName;
    };
    static constexpr Known kKnown[] = {
        {"KOI8R", "KOI8-R"},        {"KOI8U", "KOI8-U"}, {"CP1251", "CP1251"},
        {"WINDOWS1251", "CP1251"},  {"CP866", "CP866"},  {"IBM866", "CP866"},
        {"ISO88595", "ISO-8859-5"},
    };
    const std::string name = canonicalName(codeset);
    for (const Known& known : kKnown) {
        if (name == known.canonical) return known.iconvName;
    }
    return std::nullopt;
}

std::optional<TerminalEncoding> singleByteEncoding(const std::string& charset) {
    Conversion fromUtf8(charset.c_str(), "UTF-8");
    Conversion toUtf32("UTF-32LE", charset.c_str());
    if (!fromUtf8.isOpen() || !toUtf32.isOpen()) return std::nullopt;
    CellEncoding output = outputTable(fromUtf8, toUtf32);
    return TerminalEncoding{charset, output, output, InputEncoding{inputTable(toUtf32)}};
}

TerminalEncoding latinEncoding(const std::string& charset) {
    Conversion fromUtf8(charset.c_str(), "UTF-8");
    Conversion toUtf32("UTF-32LE", charset.c_str());
    const bool known = fromUtf8.isOpen() && toUtf32.isOpen();
    const CodesetByte codesetByte = [&](char32_t ch) -> std::optional<char> {
        if (!known)
            return ch >= 0x20 && ch < 0x7F ? std::optional<char>(static_cast<char>(ch))
                                           : std::nullopt;
        std::string utf8;
        appendUtf8(utf8, ch);
        const auto converted = fromUtf8.convert(utf8);
        if (!converted || !isPrintableSingleByte(*converted, toUtf32) || isC1Byte((*converted)[0]))
            return std::nullopt;
        return (*converted)[0];
    };
    return TerminalEncoding{charset, latinCellEncoding(codesetByte), latinLineEncoding(codesetByte),
                            InputEncoding{known ? inputTable(toUtf32) : asciiInputTable()}};
}

TerminalEncoding encodingForCodeset(std::string_view codeset) {
    if (canonicalName(codeset) == "UTF8") return utf8Encoding();
    if (const auto charset = singleByteCyrillicCharset(codeset)) {
        if (auto encoding = singleByteEncoding(*charset)) return std::move(*encoding);
    }
    return latinEncoding(std::string(codeset));
}

TerminalEncoding encodingForLocale(std::string_view localeName, std::string_view codeset) {
    return isCOrPosixLocale(localeName) ? utf8Encoding() : encodingForCodeset(codeset);
}

TerminalEncoding encodingForMissingLocale(std::string_view localeName) {
    const std::size_t dot = localeName.find('.');
    if (dot == std::string_view::npos) return utf8Encoding();
    std::string_view codeset = localeName.substr(dot + 1);
    codeset = codeset.substr(0, codeset.find('@'));
    return codeset.empty() ? utf8Encoding() : encodingForCodeset(codeset);
}

TerminalEncoding encodingOfLocale() {
    const char* name = std::setlocale(LC_CTYPE, "");
    if (name == nullptr) return encodingForMissingLocale(localeOfCharacterTypes());
    return encodingForLocale(name, ::nl_langinfo(CODESET));
}

}  // namespace psychotype::locale
