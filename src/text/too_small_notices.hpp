#pragma once
// What the drawn screen shows instead of itself on a terminal too small for
// it: the notice, or where that is wider than the terminal, the short
// notice. Each edition gives its two; the console draws them.

#include "text/text.hpp"

namespace psychotype {

struct TooSmallNotices {
    Text notice;
    Text shortNotice;
};

}  // namespace psychotype
