#pragma once
// The reply to an answer to one of the two questions.

#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view DayLeadIn = "сегодня - ";
inline constexpr std::string_view MonthLeadIn = "сейчас - ";

// "Верно, " when the answer has the same bytes as the stored name, else "Неверно, ", then the
// lead-in, then the stored name. Case counts and nothing is trimmed.
std::string AnswerMessage(std::string_view storedName, std::string_view answer,
                          std::string_view leadIn);

} // namespace core
