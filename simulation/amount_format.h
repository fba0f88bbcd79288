#pragma once

#include <string>
#include <string_view>

namespace gigsmith {

// Whole amounts as the device writes them: rounded to the nearest whole number (halves away
// from zero), digits grouped by thousands, a leading minus for negative values. The group
// separator follows the device's language: a no-break space for Russian, a comma otherwise.
std::string FormatN0(double value);

// The same with a given separator, for texts whose format does not follow the device.
std::string FormatN0(double value, std::string_view separator);

}  // namespace gigsmith
