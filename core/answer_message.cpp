#include "core/answer_message.h"

namespace core {

std::string AnswerMessage(std::string_view storedName, std::string_view answer,
                          std::string_view leadIn) {
    // std::string_view equality compares length and bytes: no case folding, no trimming.
    const std::string_view verdict = answer == storedName ? "Верно, " : "Неверно, ";
    std::string message;
    message.reserve(verdict.size() + leadIn.size() + storedName.size());
    message.append(verdict).append(leadIn).append(storedName);
    return message;
}

} // namespace core
