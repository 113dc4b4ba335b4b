#include "core/chosen_date.h"
// placeholder
namespace core {
TDateTimeValue ChooseDate(const std::string&) { return 0; }
} // namespace core
