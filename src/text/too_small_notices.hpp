#pragma once
// What the drawn screen shows instead of itself on a terminal too small for
// it: the notice, or where that is wider than the terminal, the short
// notice, and below it how to leave. Each edition gives its texts; the
// console draws them, wrapped at blanks.

#include "text/text.hpp"

namespace psychotype {

struct TooSmallNotices {
    Text notice;
    Text shortNotice;
    Text leave;  // the break key, which still works while the notice is shown
};

}  // namespace psychotype
