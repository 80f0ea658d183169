#pragma once
// The shape of the questionnaire, the same in every edition: how many
// questions there are and which statements each one offers.

#include <cstddef>
#include <span>

#include "text/text.hpp"

namespace psychotype {

inline constexpr int kQuestionCount = 4;
inline constexpr int kStatementsPerQuestion = 2;
inline constexpr int kStatementCount = kQuestionCount * kStatementsPerQuestion;

// Question k offers statements 2k-1 and 2k, the odd-numbered one first.
constexpr int firstStatementOf(int question) {
    return kStatementsPerQuestion * question - 1;
}
constexpr int secondStatementOf(int question) {
    return firstStatementOf(question) + 1;
}

static_assert(firstStatementOf(1) == 1 && secondStatementOf(kQuestionCount) == kStatementCount,
              "the questions offer every statement once, in order");

// The eight statements as printed; statement n is [n - 1].
using StatementTable = std::span<const Lines, kStatementCount>;

// The first line of statement n begins "n. ", the others begin with a letter.
constexpr bool statementsAreNumbered(StatementTable statements) {
    for (int n = 1; n <= kStatementCount; ++n) {
        const Lines lines = statements[static_cast<std::size_t>(n - 1)];
        if (lines.empty()) return false;
        const Text first = lines.front();
        if (first.size() < 3 || first[0] != '0' + n || first[1] != '.' || first[2] != ' ')
            return false;
    }
    return true;
}

}  // namespace psychotype
