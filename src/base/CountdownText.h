#pragma once
#include <cstdint>
#include <string>

namespace Management {

// The one way a countdown is written on screen: two digits per field, "mm:ss" under an hour
// and "hh:mm:ss" from an hour on (29:05, 00:00, 01:05:09). Negative times show as 00:00.
std::string CountdownText(int64_t seconds);

// Always with the hours field ("00:29:05"): for countdowns that usually run for hours.
std::string CountdownTextWithHours(int64_t seconds);

}  // namespace Management
