#pragma once
// The program's clock pinned for the length of a test, core and window tests alike: it reads
// what the test says, and the system clock comes back when the holder goes.

#include "core/clock.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

class ScopedClock {
public:
    explicit ScopedClock(core::LocalInstant reading = {})
        : reading_(reading) {
        core::SetClockSource([this] {
            if (failure_)
                throw std::runtime_error(*failure_);
            return reading_;
        });
    }
    ~ScopedClock() { core::SetClockSource({}); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    // Stands the clock still at a reading, which may be one no real clock gives.
    void set(core::LocalInstant reading) {
        reading_ = reading;
        failure_.reset();
    }
    // The reading, for moving one field of it (a second on, a day back).
    core::LocalInstant& reading() { return reading_; }

    // Every reading from now on fails with std::runtime_error(message), until the next set().
    void failWith(std::string message) { failure_ = std::move(message); }

private:
    core::LocalInstant reading_;
    std::optional<std::string> failure_;
};
