#pragma once
// The result of a conversion that may refuse its input: the value, or the refusal's message.

#include "core/convert_error.h"

#include <optional>
#include <string>

namespace fuzz {

template <typename T> struct Outcome {
    std::optional<T> value;
    std::string error; // the conversion error's message when there is no value
};

// Runs the conversion and keeps a conversion error as the outcome. Any other exception is not
// part of the contract: it leaves the fuzz target and ends the run as a crash.
template <typename Conversion> auto Attempt(Conversion&& conversion) {
    Outcome<decltype(conversion())> outcome;
    try {
        outcome.value = conversion();
    } catch (const core::EConvertError& error) {
        outcome.error = error.what();
    }
    return outcome;
}

// A message as an exception carries it: what() gives a C string, so a text with a NUL byte in
// it reads only up to that byte.
inline std::string AsCarried(const std::string& message) {
    return message.substr(0, message.find('\0'));
}

} // namespace fuzz
