/*
 * Gathers the Russian texts, statements and psychotype table into one constant Edition, from which
 * the dialog steps read their wording.
 */
#include "content/ru/edition.hpp"

#include "content/edition_checks.hpp"
#include "content/ru/command_line_texts.hpp"
#include "content/ru/dialog_texts.hpp"
#include "content/ru/notice_texts.hpp"
#include "content/ru/psychotype_table.hpp"
#include "content/ru/statements.hpp"

namespace psychotype::ru {

// The extern declaration in the included header gives this constant external linkage; without it
// the object would be local to this file. Designated initializers must keep the member order of
// Edition.
constexpr Edition kEdition{
    .opening =
        {
            .introLines = texts::kIntroLines,
            .keyHelpLines = texts::kKeyHelpLines,
            .introPrompt = texts::kIntroPrompt,
            .helpPrompt = texts::kHelpPrompt,
        },
    .questions =
        {
            .separator = texts::kQuestionSeparator,
            .prompt = texts::kQuestionPrompt,
        },
    .statements = statements::kStatementLines,
    .results =
        {
            .bannerLine = texts::kResultBannerLine,
            .starsLine = texts::kResultStarsLine,
            .leadIn = texts::kResultLeadIn,
        },
    .psychotypes = kPsychotypeTable,
    .exitPrompt = texts::kExitPrompt,
    .notices =
        {
            .notice = texts::kTooSmallNotice,
            .shortNotice = texts::kTooSmallShortNotice,
            .leave = texts::kTooSmallLeave,
        },
    .commandLine = cli::kCommandLineTexts,
};

}  // namespace psychotype::ru

// Explicit instantiation makes the compiler generate the checks for this edition although nothing
// else here uses them.
template struct psychotype::content::EditionChecks<psychotype::ru::kEdition>;
