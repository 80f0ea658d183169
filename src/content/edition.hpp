#pragma once
// One edition of the test: every text the dialog and the command line show,
// in one language. The dialog receives an edition and names no text of its
// own; each language's folder under content/ gives one.

#include "content/psychotype.hpp"
#include "content/questions.hpp"
#include "text/text.hpp"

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

// What the drawn screen shows instead of itself on a terminal too small
// for it: the notice, and a shorter one for windows narrower than that.
struct Notices {
    Text tooSmall;
    Text tooSmallShort;
};

// The help (--help) and the messages of the command line.
struct CommandLineTexts {
    Lines usage;
    Text unknownOption;
    Text unexpectedOperand;
    Text unknownLanguage;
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
    Text systemError;
};

struct Edition {
    OpeningTexts opening;
    QuestionTexts questions;
    StatementTable statements;
    ResultTexts results;
    PsychotypeTable psychotypes;
    Text exitPrompt;  // the exit confirmation; each final prompt ends in the same words
    Notices notices;
    CommandLineTexts commandLine;
};

}  // namespace psychotype
