#include "base/CountdownText.h"

#include <cstdio>

namespace Management {

namespace {
std::string Fields(int64_t seconds, bool withHours) {
    if (seconds < 0) seconds = 0;
    const long long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    char buf[40];
    if (withHours || h > 0)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, s);
    return buf;
}
}  // namespace

std::string CountdownText(int64_t seconds) { return Fields(seconds, false); }
std::string CountdownTextWithHours(int64_t seconds) { return Fields(seconds, true); }

}  // namespace Management
