#pragma once
// The error the conversions raise: text to number, text to time, building a date.

#include <stdexcept>
#include <string>

namespace core {

class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message)
        : std::runtime_error(message) {}
};

} // namespace core
