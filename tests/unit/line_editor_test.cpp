// Line editing with keys only: what each key writes and what the line holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/line_editor.hpp"

namespace psychotype::console {
namespace {

const std::string kErase = "\x1d \x1d";  // left, blank, left

Key key(char c) {
    return characterKey(static_cast<std::uint8_t>(c));
}

// Presses every key in turn; returns what they wrote, all together.
std::string pressAll(LineEditor& editor, const std::vector<Key>& keys) {
    std::string writes;
    for (const Key& k : keys) {
        const Edit edit = editor.press(k);
        EXPECT_FALSE(edit.lineEnded);
        writes += edit.writes;
    }
    return writes;
}

struct EditCase {
    const char* name;
    std::vector<Key> keys;
    std::string writes;  // all the keys wrote, in order
    std::string line;    // what the line holds after them
};

class Editing : public ::testing::TestWithParam<EditCase> {};

TEST_P(Editing, WritesAndLine) {
    LineEditor editor;
    EXPECT_EQ(pressAll(editor, GetParam().keys), GetParam().writes);
    EXPECT_EQ(editor.line(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Editing,
    ::testing::Values(
        EditCase{"TypedKeysAreEchoed", {key('a'), key('\x8f')}, "a\x8f", "a\x8f"},
        EditCase{"EditingKeysOnAnEmptyLineDoNothing", {kBackspace, kLeft, kEsc}, "", ""},
        EditCase{"BackspaceErasesOneCell", {key('a'), key('b'), kBackspace}, "ab" + kErase, "a"},
        EditCase{"LeftErasesLikeBackspace", {key('a'), kLeft, key('c')}, "a" + kErase + "c", "c"},
        EditCase{"EscErasesEveryCharacterLastFirst",
                 {key('a'), key('b'), key('c'), kEsc, key('d')},
                 "abc" + kErase + kErase + kErase + "d",
                 "d"},
        // Control codes and code 0 are characters of the line, echoed as such.
        EditCase{"ControlCodesAndCodeZeroAreCharacters",
                 {key('\t'), key('\x07'), key('\0'), kBackspace},
                 std::string("\t\x07\0", 3) + kErase,
                 "\t\x07"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(LineEditor, EnterEndsTheLineAndWritesNothing) {
    LineEditor editor;
    pressAll(editor, {key('q'), key(' ')});
    EXPECT_EQ(editor.press(kEnter), (Edit{"", true}));
    EXPECT_EQ(editor.line(), "q ");
}

TEST(LineEditor, KeysBeyondTheLimitAreDroppedAndEditingKeysStillWork) {
    LineEditor editor;
    EXPECT_EQ(pressAll(editor, std::vector<Key>(kMaxLineLength, key('x'))),
              std::string(kMaxLineLength, 'x'));
    EXPECT_EQ(editor.press(key('y')), Edit{});
    EXPECT_EQ(editor.line(), std::string(kMaxLineLength, 'x'));

    EXPECT_EQ(editor.press(kBackspace), (Edit{kErase, false}));
    EXPECT_EQ(editor.press(key('z')), (Edit{"z", false}));
    EXPECT_EQ(editor.line(), std::string(kMaxLineLength - 1, 'x') + "z");

    std::string all;
    for (std::size_t i = 0; i < kMaxLineLength; ++i) all += kErase;
    EXPECT_EQ(editor.press(kEsc), (Edit{all, false}));
    EXPECT_EQ(editor.line(), "");
}

}  // namespace
}  // namespace psychotype::console
