// The layout of the sixteen portraits: the lines of every point, their
// openings and indents, the final prompt's run of blanks, the width limit,
// hyphenation and the capitalised polite "Вы". The checker is proven on a
// copy of one portrait with faults put in.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console_harness.hpp"
#include "content/portrait.hpp"
#include "russian_edition.hpp"
#include "text/codepage.hpp"
#include "text/text.hpp"

namespace psychotype {
namespace {

// Checks the printed form of the sixteen portraits against a table that holds, for each one, the
// line counts of its points, their opening words and the shape of the final prompt. layoutProblems
// compares one portrait with its table row and returns the faults as text; it passes each half to
// checkHalf, which walks the points and gives single lines to checkLine. These functions append to
// one list of problems and never assert, so the same code can judge the real portraits and copies
// broken on purpose. Table rows and portraits are paired by position, so their order must agree.
constexpr std::size_t kPointCount = 8;
constexpr std::size_t kPointsPerHalf = 4;

// One row of the table. Points 1 to 4 form the first half and 5 to 8 the second, and the expected
// size of each half is worked out from pointLines.
struct ExpectedLayout {
    Text pseudonym;
    // Lines of points 1 to 8; point 8's count includes the line that begins finalPrompt.
    std::array<std::size_t, kPointCount> pointLines;
    // Each point's first line begins with these: indent, number and four words.
    std::array<Text, kPointCount> openings;
    // Blanks between point 8's last line and exitWords in finalPrompt.
    std::size_t blanksBeforeExit;
    // finalPrompt must end with exactly these. The first row has a word more than the others, so
    // they cannot be one shared constant.
    Text exitWords;
};

// In table order.
constexpr std::array<ExpectedLayout, kPsychotypeCount> kExpectedLayouts = {{
    {"Дон Кихот"_cp866,
     {3, 2, 3, 2, 4, 3, 2, 4},
     {"1) Обладаете неугасимым интересом ко"_cp866,
      "2) Умеете предвидеть наступление крупных"_cp866,
      "3) Способны создавать принципиально новую"_cp866,
      "4) Способны качественно и последовательно"_cp866, "   5) Устанавливаете как для себя,"_cp866,
      "   6) Очень легко эмоционально увлекаетесь,"_cp866,
      "   7) Не стремитесь распространять свое"_cp866, "   8) Вас мало волнует все,"_cp866},
     7,
     "Конец. Выйти y/n"_cp866},
    {"Дюма"_cp866,
     {3, 2, 2, 2, 2, 2, 2, 3},
     {"1) Считаете, что главное в"_cp866, "2) Силовые методы решения проблем"_cp866,
      "3) Придерживаетесь правила: отрицательных эмоций"_cp866,
      "4) Мягко и непринужденно общаетесь"_cp866,
      "   5) Эффективная и целенаправленная работа"_cp866, "   6) Вам трудно встроиться в"_cp866,
      "   7) Вас не очень интересует"_cp866, "   8) Не очень хорошо представляете"_cp866},
     16,
     "Выйти y/n"_cp866},
    {"Гюго"_cp866,
     {2, 4, 2, 2, 2, 2, 2, 3},
     {"1) Считаете, что хорошее настроение"_cp866, "2) Считаете, что необходимо следовать"_cp866,
      "3) Мало кто сравниться с"_cp866, "4) Свою долю не навязываете,"_cp866,
      "   5) Реалист, Вам трудно долго"_cp866, "   6) Вас страшит неопределенность ситуации,"_cp866,
      "   7) Вам трудно выполнять работу"_cp866, "   8) Конечно, хорошо, когда все"_cp866},
     15,
     "Выйти y/n"_cp866},
    {"Робеспьер"_cp866,
     {3, 2, 2, 2, 2, 2, 3, 3},
     {"1) Ваше мышление носит аналитический"_cp866, "2) Работаете скрупулезно и дотошно,"_cp866,
      "3) Стремитесь проникнуть в сущность"_cp866, "4) Умеете предвидеть назревание крупных"_cp866,
      "   5) Совершенно не переносите какого-либо"_cp866, "   6) Возможно, Вы, не слишком"_cp866,
      "   7) Считаете необходимым соблюдение норм"_cp866, "   8) В проявлении чувств -"_cp866},
     8,
     "Выйти y/n"_cp866},
    {"Гамлет"_cp866,
     {3, 2, 2, 3, 2, 3, 2, 2},
     {"1) Жизнь для Вас -"_cp866, "2) Стремитесь стать эталоном проявления"_cp866,
      "3) Очень хорошо предвидите возможное"_cp866,
      "4) Прекрасно определяете скрытые возможности"_cp866, "   5) Вы не очень уверены"_cp866,
      "   6) Волевые усилия, проявленные Вами,"_cp866, "   7) Делать работу 'по крупному'"_cp866,
      "   8) Вам трудно вписаться в"_cp866},
     4,
     "Выйти y/n"_cp866},
    {"Максим"_cp866,
     {3, 2, 3, 2, 2, 2, 2, 3},
     {"1) Вы - человек структуры,"_cp866, "2) Умеете работать 'по крупному',"_cp866,
      "3) Воплощаете свою программу целенаправленно,"_cp866, "4) Умеете и любите создавать"_cp866,
      "   5) Вам трудно оценить перспективы"_cp866, "   6) Вы не любите ничего"_cp866,
      "   7) Придерживаетесь корректного стиля поведения,"_cp866,
      "   8) Человек скрытный, предпочитаете свои"_cp866},
     3,
     "Выйти y/n"_cp866},
    {"Жуков"_cp866,
     {2, 3, 3, 2, 3, 2, 2, 2},
     {"1) Ваши основные качества -"_cp866, "2) Умеете создать комфорт, сделать"_cp866,
      "3) Умеете точно рассчитать расстановку"_cp866,
      "4) работать предпочитаете 'крупномасштабно', мелкие"_cp866,
      "   5) Легко общаетесь с любым"_cp866, "   6) Резки в проявлении собственных"_cp866,
      "   7) Вам трудно увидеть что-то"_cp866, "   8) Вы отвергаете все иррациональное,"_cp866},
     15,
     "Выйти y/n"_cp866},
    {"Есенин"_cp866,
     {2, 2, 3, 2, 3, 3, 3, 2},
     {"1) Мечтатель и романтик, Вы"_cp866, "2) Видите скрытые возможности людей,"_cp866,
      "3) Умеете влиять на настроение"_cp866, "4) Любите говорить о нравственных"_cp866,
      "   5) Работоспособность Ваша непредсказуема, зависит"_cp866,
      "   6) Упорядоченность, система, иерархии, структуры..."_cp866,
      "   7) Умеете тонко почувствовать красоту,"_cp866,
      "   8) Вам трудно проявить собственную"_cp866},
     15,
     "Выйти y/n"_cp866},
    {"Наполеон"_cp866,
     {4, 3, 2, 2, 3, 2, 2, 3},
     {"1) Вы - человек напористый,"_cp866, "2) Любите и умеете позаботиться"_cp866,
      "3) Делите людей на своих"_cp866, "4) Умеете выбрать нужную дистанцию"_cp866,
      "   5) Система, структура, объективные законы"_cp866,
      "   6) Будучи человеком, как правило,"_cp866, "   7) Пытаетесь играть роль человека,"_cp866,
      "   8) Вы - человек активного"_cp866},
     1,
     "Выйти y/n"_cp866},
    {"Бальзак"_cp866,
     {3, 2, 3, 2, 4, 3, 3, 4},
     {"1) Вы воспринимаете все процессы,"_cp866, "2) Умеете выбрать из множества"_cp866,
      "3) Работоспособность Ваша исключительно избирательна."_cp866,
      "4) Дотошный и скрупулезный педант,"_cp866, "  5) Стараетесь не действовать в"_cp866,
      "   6) С близкими людьми любите"_cp866, "   7) Хорошо, когда в доме"_cp866,
      "   8) Бывает, что Вам трудно"_cp866},
     6,
     "Выйти y/n"_cp866},
    {"Джек"_cp866,
     {3, 2, 3, 2, 4, 2, 2, 2},
     {"1) Ваш психотип один из"_cp866, "2) Умеете систематизировать, создать эффективно"_cp866,
      "3) Способны создать долговременный прогноз."_cp866,
      "4) Ориентированы на далекую перспективу,"_cp866, "   5) Вам трудно создать комфорт"_cp866,
      "   6) Не склонны распространять свое"_cp866,
      "   7) Плохо ориентируясь в эмоциональных"_cp866,
      "   8) Уважаете нормы морали, традиции,"_cp866},
     1,
     "Выйти y/n"_cp866},
    {"Драйзер"_cp866,
     {2, 3, 2, 2, 3, 3, 1, 3},
     {"1) Моралист, считаете главным соблюдение"_cp866, "2) Человек очень эмоциональный, но"_cp866,
      "3) Внешняя комфортность скрывает присущие"_cp866,
      "4) Человек аккуратный, любите порядок"_cp866, "   5) Вы плохо видите скрытые"_cp866,
      "   6) Слабо прогнозируете развитие событий,"_cp866,
      "   7) Абстрактные теории даются Вам,"_cp866, "   8) Человек добросовестный, Вы, тем"_cp866},
     10,
     "Выйти y/n"_cp866},
    {"Штирлиц"_cp866,
     {4, 3, 4, 3, 2, 2, 3, 4},
     {"1) Вы нацелены на практическую"_cp866, "2) Склонны к принципиальным подходам,"_cp866,
      "3) Стремитесь к соразмерности и"_cp866, "4) Легко оцениваете волевые качества"_cp866,
      "   5) Не приемлите ничего, что"_cp866, "   6) Плохо видите новые возможности"_cp866,
      "   7) Слабо ориентируетесь в сфере"_cp866,
      "   8) Считаете необходимым соблюдать нормы"_cp866},
     9,
     "Выйти y/n"_cp866},
    {"Достоевский"_cp866,
     {3, 3, 2, 2, 3, 2, 2, 3},
     {"1) Главное для Вас -"_cp866, "2) Будучи очень эмоциональным, тем"_cp866,
      "3) Обладает прекрасным чутьем к"_cp866,
      "4) Сторонник последовательных действий, проявляете"_cp866, "   5) Все, что связано с"_cp866,
      "   6) Вам трудно заниматься бытовыми"_cp866,
      "   7) Легко подчиняетесь системе, порядку,"_cp866,
      "   8) Не всегда способны организовать"_cp866},
     13,
     "Выйти y/n"_cp866},
    {"Гексли"_cp866,
     {3, 2, 2, 2, 2, 2, 2, 2},
     {"1) Для Вас самое важное"_cp866, "2) Любите помечтать, пофантазировать, однако"_cp866,
      "3) Обладаете даром воодушевить людей"_cp866, "4) Считаете, что плохое настроение"_cp866,
      "   5) Режим, должностные инструкции, регламентация,"_cp866,
      "   6) Работаете исключительно по настроению,"_cp866,
      "   7) Волевыми методами действуете исключительно"_cp866,
      "   8) Мало интересуетесь миром материальных"_cp866},
     4,
     "Выйти y/n"_cp866},
    {"Габен"_cp866,
     {2, 3, 3, 2, 4, 3, 2, 3},
     {"1) Главное - ощущение гармонии,"_cp866, "2) Вы умеете отстаивать  свою"_cp866,
      "3) Хорошо умеете использовать подручный"_cp866,
      "4) Стремитесь понять общие закономерности"_cp866,
      "   5) Стесняетесь показывать свои эмоции,"_cp866,
      "   6) Считаете необходимым и полезным"_cp866, "   7) Вам трудно предвидеть назревание"_cp866,
      "   8) Вы не доверяете любым"_cp866},
     6,
     "Выйти y/n"_cp866},
}};

// Lower-case forms of the polite "Вы" that must never appear as a word.
constexpr std::array<Text, 15> kLowerCaseYouForms = {
    "вы"_cp866,    "вам"_cp866,    "вас"_cp866,    "ваш"_cp866,   "ваша"_cp866,
    "ваше"_cp866,  "ваши"_cp866,   "вашего"_cp866, "вашей"_cp866, "вашему"_cp866,
    "вашим"_cp866, "вашими"_cp866, "ваших"_cp866,  "вашу"_cp866,  "вами"_cp866,
};

// Applies to the lines that continue points 5 to 8. First lines are held to the indent of their
// own opening, which can differ: the table has one with 2 blanks.
constexpr std::size_t kSecondHalfIndent = 3;
// Both bounds are themselves allowed lengths. The message in layoutProblems spells out 33 and 74,
// so a new value has to be changed there too.
constexpr std::size_t kMinFinalPrompt = 33;
constexpr std::size_t kMaxFinalPrompt = 74;

using testing::utf8;

// Converts from code page 866 to UTF-8, so that messages are readable and can be searched for the
// texts in kFaults.
std::string quoted(Text text) {
    return "\"" + utf8(text) + "\"";
}

// Latin letters and the Cyrillic letters of code page 866.
bool isLetter(char c) {
    // Plain char may be signed, and the Cyrillic bytes would then be negative and fall outside
    // both ranges below.
    const auto byte = static_cast<unsigned char>(c);
    // Cyrillic lies in two runs, with box-drawing characters from 0xB0 to 0xDF between them. For
    // example в is 0xA2 and ы is 0xEB, so one short word can need both runs.
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 0x80 && byte <= 0xAF) || (byte >= 0xE0 && byte <= 0xF7);
}

// A line of blanks only counts as all indent, so the result never exceeds the line's size and is a
// valid start for substr.
std::size_t leadingBlanks(Text line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == Text::npos ? line.size() : first;
}

// "N) " right after the indent: the start of a numbered point.
bool carriesNumber(Text line) {
    const Text rest = line.substr(leadingBlanks(line));
    // The size test comes first because it guards the three indexes. Only a single digit is
    // accepted: "   5) не" leaves "5) не" and matches, while "10) " fails at its second character.
    return rest.size() >= 3 && rest[0] >= '0' && rest[0] <= '9' && rest[1] == ')' && rest[2] == ' ';
}

// The problems of one printed line, whose indent must be `indent` blanks.
void checkLine(Text line, std::size_t indent, const std::string& where,
               std::vector<std::string>& problems) {
    const std::string at = where + " " + quoted(line) + ": ";
    // Must come before the other checks, because back() is undefined on an empty line. The checks
    // after it do not exclude one another, so one line can add several problems.
    if (line.empty()) {
        problems.push_back(where + " is empty");
        return;
    }
    if (leadingBlanks(line) != indent) {
        problems.push_back(at + "indent of " + std::to_string(leadingBlanks(line)) + ", expected " +
                           std::to_string(indent));
    }
    if (line.back() == ' ') problems.push_back(at + "ends in a blank");
    // The limit is kMaxTextLength, but the message writes out 79, and an entry in kFaults looks
    // for that text. Change all of them together.
    if (line.size() > kMaxTextLength) {
        problems.push_back(at + std::to_string(line.size()) + " characters, more than 79");
    }
    // A dash after a blank is punctuation; one straight after a letter splits a word.
    if (line.size() >= 2 && line.back() == '-' && isLetter(line[line.size() - 2])) {
        // For example "увлечен-" is reported, while "чувств -" passes because a blank precedes the
        // dash.
        problems.push_back(at + "ends in a word hyphenated across lines");
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Tries word starts only, so the letters "вас" inside "квас" are not taken for the
        // pronoun.
        if (i > 0 && isLetter(line[i - 1])) continue;
        for (Text form : kLowerCaseYouForms) {
            const std::size_t end = i + form.size();
            // The form must also end where the word ends. In "вашей" the shorter "ваш" and "ваше"
            // fit as prefixes, but a letter follows them, so only the full form is reported. The
            // size comparison keeps line[end] from being read past the end. Bytes are compared
            // exactly, so the capitalised "Вас" passes.
            if (line.substr(i).starts_with(form) && (end == line.size() || !isLetter(line[end]))) {
                problems.push_back(at + "lower-case " + quoted(form));
            }
        }
    }
}

// Points firstPoint to firstPoint + 3, printed as `lines`; the lines from
// index `ownLines` on are not the half's own (point 8's last line, which
// begins finalPrompt).
void checkHalf(std::span<const Text> lines, std::size_t ownLines, std::size_t firstPoint,
               std::size_t continuationIndent, const std::string& halfName,
               const ExpectedLayout& expected, std::vector<std::string>& problems) {
    // Numbers lines from 1 for the reader. The last line handed over for the second half comes out
    // of finalPrompt, and calling it a line of secondHalf would send the reader to the wrong
    // place.
    auto lineName = [&](std::size_t index) {
        return index < ownLines ? halfName + " line " + std::to_string(index + 1)
                                : std::string("finalPrompt's point 8 line");
    };
    // Runs on through all four points without a reset, so a point starts where the one before used
    // up its count. With counts 3, 2, 2, 2 the points begin at 0, 3, 5 and 7. One line too many or
    // too few therefore shifts everything after it.
    std::size_t index = 0;
    for (std::size_t point = firstPoint; point < firstPoint + kPointsPerHalf; ++point) {
        const std::string pointName = "point " + std::to_string(point + 1);
        const Text opening = expected.openings[point];
        for (std::size_t k = 0; k < expected.pointLines[point]; ++k, ++index) {
            if (index >= lines.size()) {
                problems.push_back(pointName + " lacks its line " + std::to_string(k + 1));
                // Goes on instead of leaving the loop, so each missing line gets its own message.
                continue;
            }
            const Text line = lines[index];
            const std::string where = lineName(index);
            if (k == 0) {
                // The opening words end where a blank or the line ends: neither a
                // longer last word nor punctuation the opening lacks may follow.
                const bool opens = line.starts_with(opening) &&
                                   (line.size() == opening.size() || line[opening.size()] == ' ');
                if (!opens) {
                    problems.push_back(where + " " + quoted(line) + ": " + pointName +
                                       " should begin with " + quoted(opening));
                }
                // The wanted indent is read from the opening itself. The line is checked even when
                // its opening was wrong, so a first line with a bad indent gives two problems.
                checkLine(line, leadingBlanks(opening), where, problems);
            } else {
                // A number here means that a point began sooner than the table says, as happens
                // after a lost line.
                if (carriesNumber(line)) {
                    problems.push_back(where + " " + quoted(line) + ": continuation of " +
                                       pointName + " carries a number");
                }
                checkLine(line, continuationIndent, where, problems);
            }
        }
    }
    // Lines past the last point are already a wrong line count, but may hide
    // further faults.
    for (; index < lines.size(); ++index) {
        const std::string where = lineName(index);
        checkLine(lines[index], continuationIndent, where, problems);
    }
}

// Adds up the points from `from` up to but not including `to`, both counted from 0. With counts 3,
// 2, 2, 2, 2, 2, 2, 3 the range 0 to 4 gives 9.
std::size_t linesOfPoints(const ExpectedLayout& expected, std::size_t from, std::size_t to) {
    // The start value sets the type of the sum; a plain 0 would add up in int.
    return std::accumulate(expected.pointLines.begin() + from, expected.pointLines.begin() + to,
                           std::size_t{0});
}

// Returns an empty list when the portrait fits. It does not look at lastLine or closingWords: the
// test over all rows compares those itself, and EditablePortrait leaves them empty.
std::vector<std::string> layoutProblems(const Portrait& portrait, const ExpectedLayout& expected) {
    std::vector<std::string> problems;

    const std::size_t firstLines = linesOfPoints(expected, 0, kPointsPerHalf);
    // A wrong count is noted but does not end the check, since checkHalf copes with lines that are
    // missing or left over.
    if (portrait.firstHalf.size() != firstLines) {
        problems.push_back("firstHalf has " + std::to_string(portrait.firstHalf.size()) +
                           " lines, expected " + std::to_string(firstLines));
    }
    // Point 8's last line is not in secondHalf: it begins finalPrompt.
    const std::size_t secondLines = linesOfPoints(expected, kPointsPerHalf, kPointCount) - 1;
    // Дюма's points 5 to 8 take 2, 2, 2 and 3 lines, 9 in all, so 8 are expected here.
    if (portrait.secondHalf.size() != secondLines) {
        problems.push_back("secondHalf has " + std::to_string(portrait.secondHalf.size()) +
                           " lines, expected " + std::to_string(secondLines));
    }

    // finalPrompt = point 8's last line, the run of blanks, exitWords. The run
    // is counted back from exitWords, so a blank ending point 8's last line
    // shows as a run that is too long.
    const Text prompt = portrait.finalPrompt;
    // Stays the whole prompt when the exit words are not found, and all of it is then checked as
    // point 8's last line.
    Text beforeExit = prompt;
    if (prompt.ends_with(expected.exitWords)) {
        beforeExit.remove_suffix(expected.exitWords.size());
        const std::size_t lastLetter = beforeExit.find_last_not_of(' ');
        // With nothing but blanks before the exit words there is no last letter, and all of them
        // count. Otherwise lastLetter is an index from 0, hence the minus 1: 26 characters of text
        // and 16 blanks make 42, lastLetter is 25, and 42 - 25 - 1 gives 16.
        const std::size_t blanks =
            lastLetter == Text::npos ? beforeExit.size() : beforeExit.size() - lastLetter - 1;
        if (blanks != expected.blanksBeforeExit) {
            problems.push_back("finalPrompt " + quoted(prompt) + ": " + std::to_string(blanks) +
                               " blanks before " + quoted(expected.exitWords) + ", expected " +
                               std::to_string(expected.blanksBeforeExit));
        }
    } else {
        problems.push_back("finalPrompt " + quoted(prompt) + " does not end with " +
                           quoted(expected.exitWords));
    }
    if (prompt.size() < kMinFinalPrompt || prompt.size() > kMaxFinalPrompt) {
        problems.push_back("finalPrompt " + quoted(prompt) + ": " + std::to_string(prompt.size()) +
                           " characters, outside 33 to 74");
    }
    // If only blanks are left, find_last_not_of gives npos, and adding 1 wraps it to 0. The result
    // is an empty line, which checkLine then reports.
    const Text point8LastLine = beforeExit.substr(0, beforeExit.find_last_not_of(' ') + 1);

    // All lines are the half's own here, so ownLines equals the size, and continuation lines must
    // start without an indent.
    checkHalf(portrait.firstHalf, portrait.firstHalf.size(), 0, 0, "firstHalf", expected, problems);
    // Works on a separate list, so that point 8's last line can be added and the point checked in
    // one piece.
    std::vector<Text> secondHalf(portrait.secondHalf.begin(), portrait.secondHalf.end());
    secondHalf.push_back(point8LastLine);
    // The size passed is the one without the added line, so lineName ascribes just that line to
    // finalPrompt.
    checkHalf(secondHalf, portrait.secondHalf.size(), kPointsPerHalf, kSecondHalfIndent,
              "secondHalf", expected, problems);
    return problems;
}

std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& problem : problems) out += "  " + problem + "\n";
    return out;
}

TEST(PortraitLayout, EveryRowHasItsPseudonymAndLayout) {
    for (std::size_t i = 0; i < kPsychotypeCount; ++i) {
        const Psychotype& row = testing::kRussian.psychotypes[i];
        const ExpectedLayout& expected = kExpectedLayouts[i];
        // Shows that portrait and layout belong together. If the order of the two tables differs,
        // this fails beside the layout messages and explains them.
        EXPECT_EQ(utf8(row.pseudonym), utf8(expected.pseudonym)) << "row " << i + 1;
        const std::vector<std::string> problems = layoutProblems(row.portrait, expected);
        EXPECT_TRUE(problems.empty())
            << "row " << i + 1 << ", " << utf8(expected.pseudonym) << ":\n"
            << joined(problems);
        // The final prompt's parts, kept apart, join into the prompt as asked.
        const Portrait& portrait = row.portrait;
        EXPECT_EQ(utf8(portrait.closingWords), utf8(expected.exitWords)) << "row " << i + 1;
        // For Дюма this is lastLine, 16 blanks and "Выйти y/n". lastLine has to carry its own
        // indent, because the prompt begins with it.
        EXPECT_EQ(utf8(portrait.finalPrompt), utf8(portrait.lastLine) +
                                                  std::string(expected.blanksBeforeExit, ' ') +
                                                  utf8(portrait.closingWords))
            << "row " << i + 1;
    }
}

// The checker sets only an upper limit; this test also requires that some line reaches it. A final
// prompt counts at its full length, with blanks and exit words.
TEST(PortraitLayout, LongestLineIsExactly79Characters) {
    Text longest;
    // The capture by reference matters: for_each works on copies of the lambda, and all of them
    // have to update the one longest. Of equally long lines the first is kept.
    auto consider = [&](Text line) {
        if (line.size() > longest.size()) longest = line;
    };
    for (const Psychotype& row : testing::kRussian.psychotypes) {
        std::ranges::for_each(row.portrait.firstHalf, consider);
        std::ranges::for_each(row.portrait.secondHalf, consider);
        consider(row.portrait.finalPrompt);
    }
    EXPECT_EQ(longest.size(), kMaxTextLength) << quoted(longest);
}

// A portrait in strings, so that faults can be put into a copy of a real one.
struct EditablePortrait {
    std::vector<std::string> firstHalf;
    std::vector<std::string> secondHalf;
    std::string finalPrompt;

    explicit EditablePortrait(const Portrait& source)
        : firstHalf(source.firstHalf.begin(), source.firstHalf.end()),
          secondHalf(source.secondHalf.begin(), source.secondHalf.end()),
          finalPrompt(source.finalPrompt) {}

    // Valid while this object is neither changed nor destroyed.
    Portrait view() {
        // Filled anew on each call, because an edit can move or remove the strings that earlier
        // views point into.
        firstViews_.assign(firstHalf.begin(), firstHalf.end());
        secondViews_.assign(secondHalf.begin(), secondHalf.end());
        return Portrait{.firstHalf = firstViews_,
                        .secondHalf = secondViews_,
                        .lastLine = {},
                        .closingWords = {},
                        .finalPrompt = finalPrompt};
    }

  private:
    // Hold the lines that the Portrait from view() refers to; as locals of view() they would be
    // gone on return.
    std::vector<Text> firstViews_;
    std::vector<Text> secondViews_;
};

// One deliberate change to a good portrait, with the message it must cause.
struct Fault {
    const char* name;
    // A plain function pointer, so the lambdas in kFaults cannot capture anything.
    void (*putIn)(EditablePortrait&);
    const char* reported;  // part of the problem that names the fault
    bool reportedAlone;    // false where the fault also shifts the following lines
};

// Faults put into Дюма's portrait, whose points take 3, 2, 2, 2 lines in the
// first half and 2, 2, 2, 3 in the second.
const Fault kFaults[] = {
    {"wrong opening",
     [](EditablePortrait& p) {
         p.firstHalf[3] = "2) Силовые способы решения проблем отвергаете."_cp866;
     },
     "point 2 should begin with \"2) Силовые методы решения проблем\"", true},
    {"opening's last word extended",
     [](EditablePortrait& p) {
         // The line still starts with the expected "2) Силовые методы решения проблем". Only the
         // check of the character after it, here "ы", finds the fault.
         p.firstHalf[3] = "2) Силовые методы решения проблемы отвергаете."_cp866;
     },
     "point 2 should begin with", true},
    {"missing line", [](EditablePortrait& p) { p.firstHalf.erase(p.firstHalf.begin() + 1); },
     "firstHalf has 8 lines, expected 9", false},
    {"trailing blank", [](EditablePortrait& p) { p.secondHalf[1] += ' '; }, "ends in a blank",
     true},
    {"line of 80 characters", [](EditablePortrait& p) { p.firstHalf[4].resize(80, '.'); },
     "80 characters, more than 79", true},
    {"wrong run of blanks",
     [](EditablePortrait& p) { p.finalPrompt.erase(p.finalPrompt.find("Выйти"_cp866) - 1, 1); },
     "15 blanks before \"Выйти y/n\", expected 16", true},
    {"blank ending point 8's last line",
     [](EditablePortrait& p) {
         // The blank that ends the text joins the 16 after it, since the run is counted back from
         // the exit words, and so 17 are reported.
         p.finalPrompt = std::string("   можно потрогать руками. "_cp866) + std::string(16, ' ') +
                         std::string("Выйти y/n"_cp866);
     },
     "17 blanks before \"Выйти y/n\", expected 16", true},
    {"final prompt without its exit words",
     [](EditablePortrait& p) {
         // With "Выход" for "Выйти" the whole prompt stands for point 8's last line. It keeps the
         // indent of 3, does not end in a blank and is 51 characters long, so no second problem
         // arises.
         p.finalPrompt = "   можно потрогать руками.                Выход y/n"_cp866;
     },
     "does not end with \"Выйти y/n\"", true},
    {"final prompt of 32 characters",
     [](EditablePortrait& p) { p.finalPrompt = "   Все.                Выйти y/n"_cp866; },
     "32 characters, outside 33 to 74", true},
    {"number on a continuation line",
     [](EditablePortrait& p) {
         // Index 1 is the second line of point 5. The indent stays at 3, so the number is the only
         // fault.
         p.secondHalf[1] = "   5) не столько расчет и план, сколько увлеченность делом."_cp866;
     },
     "continuation of point 5 carries a number", true},
    {"first-half line after a blank", [](EditablePortrait& p) { p.firstHalf[1].insert(0, " "); },
     "indent of 1, expected 0", true},
    {"second-half line after four blanks",
     [](EditablePortrait& p) { p.secondHalf[3].insert(0, " "); }, "indent of 4, expected 3", true},
    {"empty line", [](EditablePortrait& p) { p.secondHalf.insert(p.secondHalf.begin() + 2, ""); },
     "secondHalf line 3 is empty", false},
    {"word hyphenated across lines",
     [](EditablePortrait& p) {
         p.secondHalf[1] = "   не столько расчет и план, сколько увлечен-"_cp866;
     },
     "ends in a word hyphenated across lines", true},
    {"lower-case polite form",
     [](EditablePortrait& p) {
         // Here "вас" stands between blanks and so counts as a whole word.
         p.secondHalf[1] = "   не столько расчет и план, сколько то, что вас увлекает."_cp866;
     },
     "lower-case \"вас\"", true},
};

TEST(PortraitLayout, CheckerReportsEachFaultInACopiedPortrait) {
    const std::size_t dumas = 1;  // row 2
    // The faults address lines by index and quote Дюма's counts and openings, so with another
    // portrait in this row they would mean nothing and the test stops.
    ASSERT_EQ(utf8(kExpectedLayouts[dumas].pseudonym), "Дюма");
    EditablePortrait clean(testing::kRussian.psychotypes[dumas].portrait);
    // The unbroken copy must give no problem at all, since one that was already there would spoil
    // the counts below.
    ASSERT_TRUE(layoutProblems(clean.view(), kExpectedLayouts[dumas]).empty())
        << joined(layoutProblems(clean.view(), kExpectedLayouts[dumas]));

    for (const Fault& fault : kFaults) {
        // Each fault gets a fresh copy, so that faults do not add up.
        EditablePortrait broken(testing::kRussian.psychotypes[dumas].portrait);
        fault.putIn(broken);
        const std::vector<std::string> problems =
            layoutProblems(broken.view(), kExpectedLayouts[dumas]);
        // Other problems may stand beside the expected one, so it is enough that one of them
        // contains the text.
        const bool named = std::ranges::any_of(problems, [&](const std::string& problem) {
            return problem.find(fault.reported) != std::string::npos;
        });
        EXPECT_TRUE(named) << fault.name << ": no problem with \"" << fault.reported << "\" in\n"
                           << joined(problems);
        // A single problem shows that the checker does not blame other lines as well. After a lost
        // or added line the rest shifts against the table, so for those faults the number of
        // problems is left open.
        if (fault.reportedAlone) {
            EXPECT_EQ(problems.size(), 1u) << fault.name << ":\n" << joined(problems);
        }
    }
}

}  // namespace
}  // namespace psychotype
