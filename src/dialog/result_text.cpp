/*
 * Builds the page's text as one flat list, from the edition's frame lines and the psychotype's
 * own. The whole page starts from the first-half list, so a change there reaches both.
 */
#include "dialog/result_text.hpp"

namespace psychotype::dialog {

std::vector<Text> firstHalfLines(const Edition& edition, const Psychotype& psychotype) {
    const ResultTexts& frame = edition.results;
    // The stars line goes in twice, to frame the header line above and below.
    std::vector<Text> lines = {frame.bannerLine, frame.starsLine, psychotype.headerLine,
                               frame.starsLine,  frame.leadIn,    psychotype.formulaLine};
    const Lines firstHalf = psychotype.portrait.firstHalf;
    lines.insert(lines.end(), firstHalf.begin(), firstHalf.end());
    return lines;
}

std::vector<Text> resultPageLines(const Edition& edition, const Psychotype& psychotype) {
    std::vector<Text> lines = firstHalfLines(edition, psychotype);
    const Portrait& portrait = psychotype.portrait;
    lines.insert(lines.end(), portrait.secondHalf.begin(), portrait.secondHalf.end());
    lines.push_back(portrait.lastLine);
    return lines;
}

}  // namespace psychotype::dialog
