#include "frontends/cli/options.hpp"

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace psychotype::cli {

namespace {

bool looksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-';
}

// The options that take a value, as the next argument or after "=".
constexpr std::string_view kOptionsWithValue[] = {"--lang", "--idle-limit", "--time-limit"};

// An option that takes a value, given as the last argument: nothing follows
// it to be its value.
bool lacksValue(std::span<const std::string_view> arguments, std::size_t i) {
    return i + 1 == arguments.size() &&
           std::ranges::find(kOptionsWithValue, arguments[i]) != std::end(kOptionsWithValue);
}

// The value of an option that takes one, as the next argument or after
// "="; nothing when `argument` is not that option. The caller has refused
// the option that lacks its next argument.
std::optional<std::string_view> valueOf(std::string_view name,
                                        std::span<const std::string_view> arguments,
                                        std::size_t& i) {
    const std::string_view argument = arguments[i];
    if (argument == name) return arguments[++i];
    if (argument.size() > name.size() && argument.starts_with(name) &&
        argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    return std::nullopt;
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    bool help = false;
    bool version = false;
    bool refusedAny = false;
    // The first refused argument is the one named; the options after it are
    // still read, so that a --lang among them gives the refusal's language.
    auto refuse = [&](Command command, std::string_view argument) {
        if (refusedAny) return;
        refusedAny = true;
        options.command = command;
        options.badArgument = argument;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            // What follows is no option, and the program takes no operand.
            if (i + 1 < arguments.size()) refuse(Command::RefuseOperand, arguments[i + 1]);
            break;
        }
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version" || argument == "-V") {
            version = true;
        } else if (argument == "--plain") {
            options.plain = true;
        } else if (lacksValue(arguments, i)) {
            refuse(Command::RefuseMissingValue, argument);
        } else if (const auto lang = valueOf("--lang", arguments, i)) {
            if (const Language* named = languageNamed(*lang)) {
                options.language = named;
            } else {
                refuse(Command::RefuseLanguage, *lang);
            }
        } else if (const auto idle = valueOf("--idle-limit", arguments, i)) {
            options.limits.idleMs = posix::parseLimitMs(*idle);
            if (!options.limits.idleMs) refuse(Command::RefuseLimit, *idle);
        } else if (const auto total = valueOf("--time-limit", arguments, i)) {
            options.limits.totalMs = posix::parseLimitMs(*total);
            if (!options.limits.totalMs) refuse(Command::RefuseLimit, *total);
        } else {
            refuse(looksLikeOption(argument) ? Command::RefuseOption : Command::RefuseOperand,
                   argument);
        }
    }
    if (refusedAny) return options;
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
        {ENXIO, texts.deviceGone},     {EISDIR, texts.isDirectory},
    };
    for (const Known& entry : known) {
        if (entry.error == error) return std::string(entry.description);
    }
    return std::string(texts.systemError) + " " + std::to_string(error);
}

}  // namespace psychotype::cli
