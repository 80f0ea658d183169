#pragma once
// The type code: four digits, the numbers of the chosen statements.

#include <array>

#include "content/questions.hpp"

namespace psychotype::dialog {

// The type code as the contributions of the questions that currently count:
// a question's contribution counts from the moment its digit is accepted
// until that question or an earlier one is shown again.
class TypeCode {
  public:
    // Showing question k: its contribution and those of later questions go.
    void discardFrom(int question);
    // Choosing statement n on question k counts n times the place value of
    // the question's digit (1000, 100, 10, 1).
    void choose(int question, int statement);
    int value() const;

  private:
    std::array<int, kQuestionCount> contributions_{};
};

}  // namespace psychotype::dialog
