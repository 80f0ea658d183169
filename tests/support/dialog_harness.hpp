#pragma once
// The dialog over the real console model with scripted answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_harness.hpp"
#include "content/ru/edition.hpp"
#include "dialog/dialog.hpp"
#include "dialog/lookup.hpp"
#include "dialog/navigation.hpp"

namespace psychotype::testing {

inline void appendLines(std::vector<std::string>& rows, Lines lines) {
    for (Text line : lines) rows.push_back(utf8(line));
}

// The screen a list of printed rows leaves when the last one is the row
// being asked on: the last 24 of them, row 25 blank.
inline std::vector<std::string> scrolledScreenOf(std::vector<std::string> rows) {
    constexpr std::size_t kWindowRows = console::kWindowRows;
    if (rows.size() > kWindowRows) rows.erase(rows.begin(), rows.end() - console::kWindowRows);
    for (auto& row : rows) row = trimmedRight(row);
    return screenOf(rows);
}

struct DialogDriver {
    // Runs the dialog from its start with the answers typed ahead. Returns
    // true if it reached its normal end; false if it ended because the
    // answers ran out, leaving the screen as it is at the next prompt.
    bool run(std::initializer_list<std::string_view> answers = {}) {
        h.keys.answer(answers);
        try {
            dialog::runDialog(h.console, ru::kEdition, state);
            return true;
        } catch (const console::ProgramEnd&) {
            return false;
        }
    }
    std::vector<std::string> rows() const { return h.rows(); }
    console::Cursor cursor() const { return h.cursor(); }

    ConsoleHarness h;
    dialog::DialogState state;
};

struct DialogTest : ::testing::Test, DialogDriver {};

}  // namespace psychotype::testing
