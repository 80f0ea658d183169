/*
 * Gathers the English texts from the headers beside it into one constant object, then instantiates
 * EditionChecks with that object while the file compiles.
 */
#include "content/en/edition.hpp"

#include "content/edition_checks.hpp"
#include "content/en/command_line_texts.hpp"
#include "content/en/dialog_texts.hpp"
#include "content/en/notice_texts.hpp"
#include "content/en/psychotype_table.hpp"
#include "content/en/statements.hpp"

namespace psychotype::en {

// The extern declaration in edition.hpp gives kEdition external linkage; without it a constexpr
// object at namespace scope would be private to this file. The designators must follow the order
// in which the members are declared.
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

}  // namespace psychotype::en

// Explicit instantiation covers the members of the struct although nothing here uses it, so a
// static assertion that fails in them stops the build. It stands outside psychotype::en because it
// must appear in a namespace that encloses the template's own.
template struct psychotype::content::EditionChecks<psychotype::en::kEdition>;
