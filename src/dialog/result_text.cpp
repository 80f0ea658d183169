#include "dialog/result_text.hpp"

#include "content/editions.hpp"

namespace psychotype::dialog {

namespace {

void appendLine(std::string& out, Text line) {
    out.append(line);
    out.push_back('\n');
}

}  // namespace

std::string resultText(const Edition& edition, const Psychotype& psychotype) {
    std::string out;
    appendLine(out, psychotype.headerLine);
    appendLine(out, edition.results.leadIn);
    appendLine(out, psychotype.formulaLine);
    for (Text line : psychotype.portrait.firstHalf) appendLine(out, line);
    for (Text line : psychotype.portrait.secondHalf) appendLine(out, line);
    appendLine(out, psychotype.portrait.lastLine);
    return out;
}

std::string resultText(const Psychotype& psychotype) {
    return resultText(russianEdition(), psychotype);
}

}  // namespace psychotype::dialog
