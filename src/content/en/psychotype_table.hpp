#pragma once
// The sixteen psychotypes of the English edition, in lookup order.

#include <array>

#include "content/en/dialog_texts.hpp"
#include "content/en/portraits/balzac.hpp"
#include "content/en/portraits/don_quixote.hpp"
#include "content/en/portraits/dostoevsky.hpp"
#include "content/en/portraits/dreiser.hpp"
#include "content/en/portraits/dumas.hpp"
#include "content/en/portraits/gabin.hpp"
#include "content/en/portraits/hamlet.hpp"
#include "content/en/portraits/hugo.hpp"
#include "content/en/portraits/huxley.hpp"
#include "content/en/portraits/jack.hpp"
#include "content/en/portraits/maxim.hpp"
#include "content/en/portraits/napoleon.hpp"
#include "content/en/portraits/robespierre.hpp"
#include "content/en/portraits/stierlitz.hpp"
#include "content/en/portraits/yesenin.hpp"
#include "content/en/portraits/zhukov.hpp"
#include "content/psychotype.hpp"

namespace psychotype::en {

// Each row as shown on its page, with the codes, letters and prompts of the
// Russian rows: the two pairs of rows that share their letters (ESTP, ISFP)
// share them here too.
inline constexpr std::array<Psychotype, kPsychotypeCount> kPsychotypeTable = {{
    {
        .code = 2368,
        .pseudonym = "Don Quixote"_cp866,
        .headerLine = "* * * * Your psychotype is called * Don Quixote * * * *"_cp866,
        .formulaLine = "You are an intuitive-logical extravert ENTP, the seeker"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kDonQuixote,
    },
    {
        .code = 2457,
        .pseudonym = "Dumas"_cp866,
        .headerLine = "* * * * Your psychotype is called * Dumas * * * * * * *"_cp866,
        .formulaLine = "You are a sensory-ethical introvert ISFP, the mediator"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kDumas,
    },
    {
        .code = 1458,
        .pseudonym = "Hugo"_cp866,
        .headerLine = "* * * * Your psychotype is called * Hugo  * * * * * * *"_cp866,
        .formulaLine = "You are an ethical-sensory extravert ESFJ, the enthusiast"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kHugo,
    },
    {
        .code = 1367,
        .pseudonym = "Robespierre"_cp866,
        .headerLine = "* * * * Your psychotype is called * Robespierre * * * *"_cp866,
        .formulaLine = "You are a logical-intuitive introvert INTJ, the analyst"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kRobespierre,
    },
    {
        .code = 1468,
        .pseudonym = "Hamlet"_cp866,
        .headerLine = "* * * * Your psychotype is called * Hamlet  * * * * * *"_cp866,
        .formulaLine = "You are an ethical-intuitive extravert ENFJ, the actor"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kHamlet,
    },
    {
        .code = 1357,
        .pseudonym = "Maxim Gorky"_cp866,
        .headerLine = "* * * * Your psychotype is called * Maxim Gorky * * * *"_cp866,
        .formulaLine = "You are a logical-sensory introvert ISTJ, the systematiser"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kMaxim,
    },
    {
        .code = 2358,
        .pseudonym = "Zhukov"_cp866,
        .headerLine = "* * * * Your psychotype is called * Zhukov  * * * * * *"_cp866,
        .formulaLine = "You are a sensory-logical extravert ESTP, the organiser"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kZhukov,
    },
    {
        .code = 2467,
        .pseudonym = "Yesenin"_cp866,
        .headerLine = "* * * * Your psychotype is called * Yesenin * * * * * *"_cp866,
        .formulaLine = "You are an intuitive-ethical introvert INFP, the lyric poet"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kYesenin,
    },
    {
        .code = 2458,
        .pseudonym = "Napoleon"_cp866,
        .headerLine = "* * * * Your psychotype is called * Napoleon  * * * * *"_cp866,
        .formulaLine = "You are a sensory-ethical extravert ESTP, the leader"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kNapoleon,
    },
    {
        .code = 2367,
        .pseudonym = "Balzac"_cp866,
        .headerLine = "* * * * Your psychotype is called * Balzac  * * * * * *"_cp866,
        .formulaLine = "You are an intuitive-logical introvert INTP, the critic"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kBalzac,
    },
    {
        .code = 1368,
        .pseudonym = "Jack London"_cp866,
        .headerLine = "* * * * Your psychotype is called * Jack London * * * *"_cp866,
        .formulaLine = "You are a logical-intuitive extravert ENTJ, the entrepreneur"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kJack,
    },
    {
        .code = 1457,
        .pseudonym = "Dreiser"_cp866,
        .headerLine = "* * * * Your psychotype is called * Dreiser * * * * * *"_cp866,
        .formulaLine = "You are an ethical-sensory introvert ISFP, the guardian"_cp866,
        .continuePrompt = texts::kContinueYesNo,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kDreiser,
    },
    {
        .code = 1358,
        .pseudonym = "Stierlitz"_cp866,
        .headerLine = "* * * * Your psychotype is called * Stierlitz * * * * *"_cp866,
        .formulaLine = "You are a logical-sensory extravert ESTJ, the administrator"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kStierlitz,
    },
    {
        .code = 1467,
        .pseudonym = "Dostoevsky"_cp866,
        .headerLine = "* * * * Your psychotype is called * Dostoevsky  * * * *"_cp866,
        .formulaLine = "You are an ethical-intuitive introvert INFJ, the humanist"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kDostoevsky,
    },
    {
        .code = 2468,
        .pseudonym = "Huxley"_cp866,
        .headerLine = "* * * * Your psychotype is called * Huxley  * * * * * *"_cp866,
        .formulaLine = "You are an intuitive-ethical extravert ENFP, the initiator"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = true,
        .portrait = portraits::kHuxley,
    },
    {
        .code = 2357,
        .pseudonym = "Gabin"_cp866,
        .headerLine = "* * * * Your psychotype is called * Gabin * * * * * * *"_cp866,
        .formulaLine = "You are a sensory-logical introvert ISTP, the artisan"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kGabin,
    },
}};

}  // namespace psychotype::en
