#include "content/ru/edition.hpp"

#include "content/edition_checks.hpp"
#include "content/ru/command_line_texts.hpp"
#include "content/ru/dialog_texts.hpp"
#include "content/ru/notice_texts.hpp"
#include "content/ru/psychotype_table.hpp"
#include "content/ru/statements.hpp"

namespace psychotype::ru {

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

static_assert(statementsAreNumbered(kEdition.statements));
static_assert(content::psychotypesAreLaidOut(kEdition));
static_assert(content::codesAreInLookupOrder(kEdition));
static_assert(content::promptsFitTheirRow(kEdition));

}  // namespace psychotype::ru
