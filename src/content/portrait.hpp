#pragma once
// A psychotype's portrait: its eight numbered points as the lines in which
// they are printed on the result page.

#include "text/text.hpp"

namespace psychotype {

struct Portrait {
    Lines firstHalf;   // points 1 to 4, each line from the first column
    Lines secondHalf;  // points 5 to 8 indented, without point 8's last line
    Text finalPrompt;  // point 8's last line, blanks and "Выйти y/n": asked, not printed
};

}  // namespace psychotype
