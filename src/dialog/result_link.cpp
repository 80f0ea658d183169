#include "dialog/result_link.hpp"

#include <string>
#include <utility>

#include "content/questions.hpp"
#include "dialog/lookup.hpp"
#include "dialog/navigation.hpp"

namespace psychotype::dialog {

std::optional<int> linkedTypeCode(std::string_view text) {
    if (text.size() != static_cast<std::size_t>(kQuestionCount)) return std::nullopt;
    int code = 0;
    for (int number = 1; number <= kQuestionCount; ++number) {
        // The digit as the answer to question `number`: the statement it
        // chooses there, or none.
        const std::string answer(1, text[static_cast<std::size_t>(number - 1)]);
        const int statement = afterQuestionPrompt(number, answer).chosenStatement;
        if (statement == 0) return std::nullopt;
        code = code * 10 + statement;
    }
    return code;
}

std::vector<std::string> linkableTypeCodes() {
    // The codes grow a digit a question: each one extended by every digit
    // that chooses a statement of the next question.
    std::vector<std::string> codes = {""};
    for (int number = 1; number <= kQuestionCount; ++number) {
        std::vector<std::string> longer;
        for (const std::string& code : codes) {
            for (char digit = '0'; digit <= '9'; ++digit) {
                const std::string answer(1, digit);
                if (afterQuestionPrompt(number, answer).chosenStatement != 0) {
                    longer.push_back(code + answer);
                }
            }
        }
        codes = std::move(longer);
    }
    return codes;
}

void chooseStatementsOf(int typeCode, const Edition& edition, DialogState& state) {
    int placeValue = 1000;
    for (int number = 1; number <= kQuestionCount; ++number, placeValue /= 10) {
        const int statement = typeCode / placeValue % 10;
        state.questionAnswer[static_cast<std::size_t>(number - 1)] =
            std::string(1, static_cast<char>('0' + statement));
        state.typeCode.choose(number, statement);
    }
    state.pageAnswer.clear();
    state.shownPsychotype = &lookupPsychotype(edition.psychotypes, state.typeCode.value());
}

}  // namespace psychotype::dialog
