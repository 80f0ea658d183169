#pragma once
// The fixed texts of the opening screens, the prompts and the frame of the
// question screens and result pages in English, each as printed.

#include "text/text.hpp"

namespace psychotype::en::texts {

inline constexpr Text kIntroLines[] = {
    "*************************************************************"_cp866,
    "*  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *"_cp866,
    "Hello! Thank you for choosing my program."_cp866,
    "This program will work out your character once you have chosen"_cp866,
    "the four statements that describe you most fully."_cp866,
    "The program is based on the method of Veniamin Starobortsev, set out"_cp866,
    "in Turovtsev's book 'The ABC of Characters: Sixteen Types'."_cp866,
    "                                Igor Ryabintsev"_cp866,
};

// The closing quotes of the key table stand one above another, as they do
// above the help prompt.
inline constexpr Text kKeyHelpLines[] = {
    "***********************************************************"_cp866,
    "Type the commands in Latin letters"_cp866,
    "Previous question         'r'"_cp866,
    "Quit                      'q'"_cp866,
    "Continue              'Enter'"_cp866,
};

inline constexpr Text kIntroPrompt = "Key help 'h'"_cp866;
inline constexpr Text kHelpPrompt = "Start the questions   'Enter'"_cp866;
inline constexpr Text kExitPrompt = "Quit y/n"_cp866;

inline constexpr Text kQuestionSeparator =
    "------------------------------------------------------"_cp866;
inline constexpr Text kQuestionPrompt = "Which description fits your character better"_cp866;

inline constexpr Text kResultBannerLine =
    "*******************************************************"_cp866;
inline constexpr Text kResultStarsLine =
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * *"_cp866;
inline constexpr Text kResultLeadIn = "In other words:"_cp866;
inline constexpr Text kContinueWithEnter = "Continue 'Enter'"_cp866;
inline constexpr Text kContinueYesNo = "Continue y/n"_cp866;

}  // namespace psychotype::en::texts
