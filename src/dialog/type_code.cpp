#include "dialog/type_code.hpp"

namespace psychotype::dialog {

namespace {

// Place value of each question's digit in the type code.
constexpr int kPlaceValue[kQuestionCount] = {1000, 100, 10, 1};

}  // namespace

void TypeCode::discardFrom(int question) {
    for (int k = question; k <= kQuestionCount; ++k) contributions_[k - 1] = 0;
}

void TypeCode::choose(int question, int statement) {
    contributions_[question - 1] = statement * kPlaceValue[question - 1];
}

int TypeCode::value() const {
    int sum = 0;
    for (int c : contributions_) sum += c;
    return sum;
}

}  // namespace psychotype::dialog
