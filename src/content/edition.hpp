#pragma once
// One edition of the test: every text the dialog and the command line show,
// in one language. The dialog receives an edition and names no text of its
// own; each language's folder under content/ gives one.

#include <span>
#include <string_view>

#include "content/psychotype.hpp"
#include "content/questions.hpp"
#include "text/text.hpp"
#include "text/too_small_notices.hpp"

namespace psychotype {

// The intro screen, the key help and their prompts.
struct OpeningTexts {
    Lines introLines;
    Lines keyHelpLines;
    Text introPrompt;  // asked below the intro
    Text helpPrompt;   // asked below the key help
};

// The frame of every question screen.
struct QuestionTexts {
    Text separator;  // the screen's first row
    Text prompt;     // asked below the two statements
};

// The frame of every result page, above the type's own lines.
struct ResultTexts {
    Text bannerLine;  // the page's first row
    Text starsLine;   // the rows above and below the header line
    Text leadIn;      // the row before the formula line
};

// A language as the help names it in an edition's words: alone ("Russian")
// and in the list of --lang's values ("ru (Russian)").
struct LanguageName {
    std::string_view shortName;
    Text name;
    Text inList;
};

// The help (--help) and the messages of the command line.
struct CommandLineTexts {
    // The help's lines. The front end fills in the languages offered:
    // {codes|} their short names joined by '|', {codes} listed with orWord,
    // {named} each language's inList (this edition's first), {others} the
    // names of those but the default, {default} the default's name.
    Lines usage;
    std::span<const LanguageName> languageNames;  // a language left out goes by its short name
    Text orWord;                                  // before the last of a list: "or"

    Text unknownOption;
    Text unexpectedOperand;
    Text unknownLanguage;
    Text invalidLimit;  // --idle-limit or --time-limit of no length of time
    Text limitForms;    // after invalidLimit: how a length of time is written
    Text missingValue;  // an option that takes a value, with none after it
    Text seeHelp;
    Text internalError;
    // A failed read or write, and what the system said about it.
    Text readFailure;
    Text writeFailure;
    Text waitFailure;
    Text noSpace;
    Text deviceError;
    Text quotaExceeded;
    Text fileTooLarge;
    Text streamClosed;
    Text noPermission;
    Text streamUnsuitable;
    Text deviceGone;
    Text isDirectory;
    Text systemError;
};

struct Edition {
    OpeningTexts opening;
    QuestionTexts questions;
    StatementTable statements;
    ResultTexts results;
    PsychotypeTable psychotypes;
    Text exitPrompt;          // the exit confirmation; each final prompt ends in the same words
    TooSmallNotices notices;  // for a terminal too small for the screen
    CommandLineTexts commandLine;
};

}  // namespace psychotype
