#pragma once
// One psychotype of the table and the table of all sixteen, in the order in
// which a type code is looked up.

#include <cstddef>
#include <span>

#include "content/portrait.hpp"

namespace psychotype {

struct Psychotype {
    int code;                   // the type code whose digits are the chosen statements
    Text pseudonym;             // shown only inside headerLine
    Text headerLine;            // the page's third header line, 55 characters
    Text formulaLine;           // "Вы - ..." with the function words, attitude, letters and role
    Text continuePrompt;        // the prompt under the first half
    bool continuesOnAnyAnswer;  // every answer but "q" shows the second half
    Portrait portrait;
};

inline constexpr std::size_t kPsychotypeCount = 16;

using PsychotypeTable = std::span<const Psychotype, kPsychotypeCount>;

}  // namespace psychotype
