/*
 * Gives the questionnaire its English wording as eight arrays of ready-made lines, gathered in one
 * table indexed by statement number. Arrays may differ in length, from four lines to seven,
 * because the table stores them as Lines. Neighbours form a question: 1 with 2, 3 with 4, 5 with
 * 6, 7 with 8. The numbers chosen become the digits of the type code, so swapping two texts would
 * lead answers to the wrong portrait.
 */
#pragma once
// The eight statements of the questionnaire in English, as printed: the
// first line carries the number, the continuation lines start in the first
// column.

#include <iterator>

#include "content/questions.hpp"
#include "text/text.hpp"

namespace psychotype::en::statements {

// Question 1 offers this first, since firstStatementOf(1) = 2 * 1 - 1 = 1. Choosing it gives codes
// that begin with 1, such as 1357.
inline constexpr Text kStatement1[] = {
    "1. Your energy for work is steady, and if it changes, it is"_cp866,
    "only for a reason you know. You do not put things off; you try"_cp866,
    "to prepare for everything in advance. You are not inclined to"_cp866,
    "change plans and decisions once made. Uncertainty weighs on"_cp866,
    "you, so you need a clear work schedule that sets out what has"_cp866,
    "to be done and when."_cp866,
};
// The counterpart of statement 1, so the two should be reworded together to stay opposites.
inline constexpr Text kStatement2[] = {
    "2. Your energy for work has its ups and downs, which"_cp866,
    "often come for no particular reason. You usually make no"_cp866,
    "plans in advance and act as the situation demands. As a"_cp866,
    "rule you make decisions at the last moment, and that is"_cp866,
    "also when you make your main push at work. You find it hard"_cp866,
    "to meet deadlines and to stick to a strict timetable or an"_cp866,
    "established routine."_cp866,
};
// Opens question 2: 2 * 2 - 1 = 3.
inline constexpr Text kStatement3[] = {
    "3. You attach little importance to emotional disagreements"_cp866,
    "between people unless they touch on your principles. In business"_cp866,
    "dealings, professionalism matters more to you than other"_cp866,
    "personal qualities, and you are not guided by likes and dislikes."_cp866,
    "You prefer not to discuss your private life: other matters"_cp866,
    "interest you far more. You believe that being right matters more"_cp866,
    "than being pleasant."_cp866,
};
// Statement 4 supplies the second digit in codes such as 1458, where statement 3 would give 1358.
inline constexpr Text kStatement4[] = {
    "4. You understand people's hidden feelings, motives and"_cp866,
    "relationships well and readily help them talk through and solve"_cp866,
    "personal problems. You take slights to heart and are slow to forget"_cp866,
    "them. In business you will compromise to keep good relations,"_cp866,
    "and your tact helps you find the right approach to anyone."_cp866,
};
// Opens question 3 and is found at index 4 of the table, one below its printed number.
inline constexpr Text kStatement5[] = {
    "5. You are realistic, practical and active. You know what you"_cp866,
    "need and can stand up for your own interests. You speak in"_cp866,
    "concrete terms and to the point, and you dislike long-winded"_cp866,
    "abstract answers. You distrust theories that are not borne out by"_cp866,
    "practice and by other people's experience, and you always check"_cp866,
    "the results of your work."_cp866,
};
// The prefix "6. " is what statementsAreNumbered() looks for: digit, full stop and blank, at the
// very start of the first line.
inline constexpr Text kStatement6[] = {
    "6. You have a vivid imagination and are good at foreseeing how"_cp866,
    "events will develop, but at times you lack focus and are slow to"_cp866,
    "start putting your ideas into practice. You often give way to more"_cp866,
    "active and assertive people. You like to experiment, and interest"_cp866,
    "in something new may matter more to you than practical value."_cp866,
};
// Opens question 4; as the last digit of a code, 7 goes with the introvert rows of the psychotype
// table.
inline constexpr Text kStatement7[] = {
    "7. You are usually reserved and careful in what you say. You prefer"_cp866,
    "to keep your state of mind to yourself and try not to stand out"_cp866,
    "from others in any way. You seldom make the first move towards"_cp866,
    "getting to know someone, and you prefer to stay within a familiar"_cp866,
    "circle of people you have known for a long time."_cp866,
};
// Ends codes such as 2468, which belong to the extravert rows.
inline constexpr Text kStatement8[] = {
    "8. You are bold, impulsive and decisive. You are not afraid"_cp866,
    "of risk, you are open and trusting, and you readily take the"_cp866,
    "initiative in new ventures and in meeting people. At work you often"_cp866,
    "put in more effort than is needed and find it hard to stop in time."_cp866,
};

// Statement n is kStatementLines[n - 1].
inline constexpr Lines kStatementLines[] = {
    kStatement1, kStatement2, kStatement3, kStatement4,
    kStatement5, kStatement6, kStatement7, kStatement8,
};
// The count must be 4 questions times 2 statements, because StatementTable is a span of fixed
// extent 8. The check covers the count alone, not the order or the printed numbers.
static_assert(std::size(kStatementLines) == kStatementCount);

}  // namespace psychotype::en::statements
