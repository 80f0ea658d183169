#include "content/en/edition.hpp"

#include "content/edition_checks.hpp"
#include "content/en/command_line_texts.hpp"
#include "content/en/dialog_texts.hpp"
#include "content/en/notice_texts.hpp"
#include "content/en/psychotype_table.hpp"
#include "content/en/statements.hpp"

namespace psychotype::en {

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
        },
    .commandLine = cli::kCommandLineTexts,
};

static_assert(statementsAreNumbered(kEdition.statements),
              "statements.hpp: each statement must open with its number, 1) to 8)");
// Where a row breaks a rule, the compiler shows its type code.
constexpr content::LayoutFaults kFaults = content::layoutFaultsOf(kEdition);
static_assert(kFaults.portraitNotNumbered == 0,
              "portraits: this type's first half must hold points 1) to 4) from the first "
              "column, its second half 5) to 8) indented, its last line indented");
static_assert(kFaults.portraitTooTall == 0,
              "portraits: this type's halves, each with its prompt, must fit the screen");
static_assert(kFaults.portraitNotClosingWithExitPrompt == 0,
              "portraits: this type's closing words must end in the exit prompt");
static_assert(kFaults.continuePromptTooLong == 0,
              "psychotype_table.hpp: this type's continue prompt is longer than a prompt row");
static_assert(kFaults.codeOutOfLookupOrder == 0,
              "psychotype_table.hpp: the rows must be in lookup order; this code is out of place");
static_assert(content::promptsFitTheirRow(kEdition),
              "dialog_texts.hpp: a prompt is longer than a prompt row");

}  // namespace psychotype::en
