// The help of every edition with the languages offered filled in.

#include "frontends/cli/usage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace psychotype::cli {
namespace {

class Usage : public ::testing::TestWithParam<const Language*> {};

// A placeholder spelt wrong would be printed as it stands, and a list of
// languages could push a line past the row.
TEST_P(Usage, FillsInEveryPlaceholderAndFitsTheRow) {
    const std::vector<std::string> lines = usageLines(*GetParam());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find('{'), std::string::npos) << line;
        EXPECT_LE(line.size(), kMaxTextLength) << line;
    }
}

std::vector<const Language*> everyLanguage() {
    std::vector<const Language*> all;
    for (const Language& language : languages()) all.push_back(&language);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Editions, Usage, ::testing::ValuesIn(everyLanguage()),
                         [](const auto& instance) {
                             return std::string(instance.param->shortName);
                         });

}  // namespace
}  // namespace psychotype::cli
