/*
 * Checks the reply to a quiz answer by building the expected sentence from a verdict, a lead-in
 * and the stored name, first over a table of near misses for both questions, then against two full
 * literals.
 */
#include "core/answer_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AnswerCase {
    const char* what;
    std::string answer;
    // Carries its own comma and space, since the expected message is plain concatenation.
    std::string verdict;
};

// Right only for the very bytes of the stored name; the message always ends with the name.
TEST(AnswerMessage, JudgesByTheExactBytesForBothQuestions) {
    struct Question {
        std::string_view leadIn;
        // The expectation uses this copy, not leadIn, so a changed core constant fails the test.
        std::string spelledLeadIn; // the question's lead-in, written out
        std::string name;
        std::string lowerCase;
    };
    for (const Question& q : {Question{core::DayLeadIn, "сегодня - ", "Вторник", "вторник"},
                              Question{core::MonthLeadIn, "сейчас - ", "Январь", "январь"}}) {
        // The prefix row drops two bytes, one Cyrillic letter in UTF-8: "Вторник" goes from 14
        // bytes to 12 and stays well-formed.
        for (const AnswerCase& c : std::vector<AnswerCase>{
                 {"right", q.name, "Верно, "},
                 {"another name", "Среда", "Неверно, "},
                 {"lower case", q.lowerCase, "Неверно, "},
                 {"trailing space", q.name + " ", "Неверно, "},
                 {"leading space", " " + q.name, "Неверно, "},
                 {"prefix of the name", q.name.substr(0, q.name.size() - 2), "Неверно, "},
                 {"empty", "", "Неверно, "},
             }) {
            EXPECT_EQ(core::AnswerMessage(q.name, c.answer, q.leadIn),
                      c.verdict + q.spelledLeadIn + q.name)
                << c.what << " / " << q.leadIn;
        }
    }
}

// The whole message for each question, written out.
TEST(AnswerMessage, LeadInsAreTheQuestionsOwn) {
    EXPECT_EQ(core::AnswerMessage("Январь", "Январь", core::MonthLeadIn), "Верно, сейчас - Январь");
    // The stored name goes first and the answer second; swapped, this message would end in
    // "Среда".
    EXPECT_EQ(core::AnswerMessage("Вторник", "Среда", core::DayLeadIn),
              "Неверно, сегодня - Вторник");
}

} // namespace
