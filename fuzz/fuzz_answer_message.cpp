// AnswerMessage on any bytes: the verdict, the lead-in and the stored name, byte for byte.
//
// The answer is often the stored name itself or the name with one byte changed, cut short or
// lengthened, since those are the answers that tell an exact comparison from a loose one (case
// folding, trimming, comparing a prefix, stopping at a NUL byte). The lead-in is one of the
// two questions' own or any bytes.

#include "fuzz_check.h"

#include "core/answer_message.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t LongestText = 64;
constexpr std::string_view Tails[] = {" ", std::string_view("\0", 1), "а", "A"};
constexpr std::string_view Heads[] = {" ", "\t"};

std::string AnswerFor(FuzzedDataProvider& data, const std::string& storedName) {
    std::string answer = storedName;
    switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return answer;
    case 1:
        if (!answer.empty()) {
            const auto at = data.ConsumeIntegralInRange<std::size_t>(0, answer.size() - 1);
            answer[at] = static_cast<char>(answer[at] ^ data.ConsumeIntegralInRange(1, 255));
        }
        return answer;
    case 2:
        if (!answer.empty()) {
            answer.pop_back();
        }
        return answer;
    case 3:
        return answer + std::string(data.PickValueInArray(Tails));
    case 4:
        return std::string(data.PickValueInArray(Heads)) + answer;
    default:
        return data.ConsumeRandomLengthString(LongestText);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::string storedName = data.ConsumeRandomLengthString(LongestText);
    const std::string answer = AnswerFor(data, storedName);
    std::string leadIn;
    switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0:
        leadIn = core::DayLeadIn;
        break;
    case 1:
        leadIn = core::MonthLeadIn;
        break;
    default:
        leadIn = data.ConsumeRandomLengthString(LongestText);
        break;
    }
    const std::string message = core::AnswerMessage(storedName, answer, leadIn);
    const bool same = answer.size() == storedName.size() &&
                      std::equal(answer.begin(), answer.end(), storedName.begin());
    const std::string expected = std::string(same ? "Верно, " : "Неверно, ") + leadIn + storedName;
    FUZZ_CHECK(message == expected, "stored " + fuzz::Quoted(storedName) + ", answer " +
                                        fuzz::Quoted(answer) + ", lead-in " + fuzz::Quoted(leadIn) +
                                        " gave " + fuzz::Quoted(message));
    return 0;
}
