#include "frontends/cli/options.hpp"

#include <cerrno>

namespace psychotype::cli {

namespace {

bool looksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-';
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    auto refused = [&options](Command command, std::string_view argument) {
        options.command = command;
        options.badArgument = argument;
        return options;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            help = true;
        } else if (!optionsEnded && (argument == "--version" || argument == "-V")) {
            version = true;
        } else if (!optionsEnded && argument == "--plain") {
            options.plain = true;
        } else if (!optionsEnded && (argument == "--lang" || argument.starts_with("--lang="))) {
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
            options.command = !optionsEnded && looksLikeOption(argument) ? Command::RefuseOption
                                                                         : Command::RefuseOperand;
            options.badArgument = argument;
            return options;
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

std::string shownText(std::string_view bytes, const InputEncoding& encoding) {
    std::string text = decodeInput(bytes, encoding);
    for (char& ch : text) {
        if (ch == '\0') ch = '?';
    }
    return text;
}

std::string errorDescription(int error, const CommandLineTexts& texts) {
    struct Known {
        int error;
        Text description;
    };
    const Known known[] = {
        {ENOSPC, texts.noSpace},       {EIO, texts.deviceError},
        {EDQUOT, texts.quotaExceeded}, {EFBIG, texts.fileTooLarge},
        {EBADF, texts.streamClosed},   {EACCES, texts.noPermission},
        {EPERM, texts.noPermission},   {EINVAL, texts.streamUnsuitable},
        {ENXIO, texts.deviceGone},
    };
    for (const Known& entry : known) {
        if (entry.error == error) return std::string(entry.description);
    }
    return std::string(texts.systemError) + " " + std::to_string(error);
}

}  // namespace psychotype::cli
