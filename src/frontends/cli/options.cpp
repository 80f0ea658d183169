#include "frontends/cli/options.hpp"

#include <cerrno>

#include "frontends/cli/usage_text.hpp"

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
    for (const std::string_view argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            help = true;
        } else if (!optionsEnded && (argument == "--version" || argument == "-V")) {
            version = true;
        } else if (!optionsEnded && argument == "--plain") {
            options.plain = true;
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

std::string errorDescription(int error) {
    struct Known {
        int error;
        Text description;
    };
    const Known known[] = {
        {ENOSPC, kNoSpace},     {EIO, kDeviceError},         {EDQUOT, kQuotaExceeded},
        {EFBIG, kFileTooLarge}, {EBADF, kStreamClosed},      {EACCES, kNoPermission},
        {EPERM, kNoPermission}, {EINVAL, kStreamUnsuitable}, {ENXIO, kDeviceGone},
    };
    for (const Known& entry : known) {
        if (entry.error == error) return std::string(entry.description);
    }
    return std::string(kSystemError) + " " + std::to_string(error);
}

}  // namespace psychotype::cli
