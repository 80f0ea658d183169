#include "frontends/cli/options.hpp"

#include <cstdint>

namespace psychotype::cli {

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    bool help = false;
    bool version = false;
    auto refused = [&options](Command command, std::string_view argument) {
        options.command = command;
        options.badArgument = argument;
        return options;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--plain") {
            options.plain = true;
        } else if (argument == "--lang" || argument.starts_with("--lang=")) {
            std::string_view value;
            if (argument == "--lang") {
                if (++i == arguments.size()) return refused(Command::RefuseLanguage, "");
                value = arguments[i];
            } else {
                value = argument.substr(std::string_view("--lang=").size());
            }
            options.language = languageNamed(value);
            if (!options.language) return refused(Command::RefuseLanguage, value);
        } else {
            return refused(Command::RefuseArgument, argument);
        }
    }
    if (help) {
        options.command = Command::ShowHelp;
    } else if (version) {
        options.command = Command::ShowVersion;
    }
    return options;
}

bool choosesPlainMode(bool plainRequested, bool inputIsTerminal, bool outputIsTerminal,
                      const char* term) {
    const bool dumbTerminal = term == nullptr || *term == '\0' || std::string_view(term) == "dumb";
    return plainRequested || !inputIsTerminal || !outputIsTerminal || dumbTerminal;
}

std::string printableArgument(std::string_view argument, bool utf8) {
    std::string shown;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(argument[i]);
        const bool c1InUtf8 = utf8 && byte == 0xC2 && i + 1 < argument.size() &&
                              static_cast<std::uint8_t>(argument[i + 1]) >= 0x80 &&
                              static_cast<std::uint8_t>(argument[i + 1]) < 0xA0;
        if (c1InUtf8) {
            shown.push_back('?');
            ++i;
        } else {
            shown.push_back(byte < 0x20 || byte == 0x7F ? '?' : argument[i]);
        }
    }
    return shown;
}

}  // namespace psychotype::cli
