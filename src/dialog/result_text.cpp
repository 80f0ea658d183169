#include "dialog/result_text.hpp"

#include "content/dialog_texts.hpp"

namespace psychotype::dialog {

namespace {

void appendLine(std::string& out, Text line) {
    out.append(line);
    out.push_back('\n');
}

}  // namespace

// Point 8's text ends where a run of two or more blanks begins; a single
// blank is part of its words. On the pages whose run is a single blank the
// closing words start with "Выйти", which no point of the portraits uses.
Text lastLineOfPortrait(Text finalPrompt) {
    const std::size_t indentEnd = finalPrompt.find_first_not_of(' ');
    if (indentEnd == Text::npos) return {};
    const std::size_t run = finalPrompt.find("  ", indentEnd);
    if (run != Text::npos) return finalPrompt.substr(0, run);
    constexpr Text kClosing = " Выйти"_cp866;
    const std::size_t closing = finalPrompt.rfind(kClosing);
    return closing == Text::npos ? finalPrompt : finalPrompt.substr(0, closing);
}

std::string resultText(const Psychotype& psychotype) {
    std::string out;
    appendLine(out, psychotype.headerLine);
    appendLine(out, texts::kResultLeadIn);
    appendLine(out, psychotype.formulaLine);
    for (Text line : psychotype.portrait.firstHalf) appendLine(out, line);
    for (Text line : psychotype.portrait.secondHalf) appendLine(out, line);
    appendLine(out, lastLineOfPortrait(psychotype.portrait.finalPrompt));
    return out;
}

}  // namespace psychotype::dialog
