/*
 * Answers local and UTC time from one shared state, which holds either a manual tick count or an
 * offset laid over the system clock. A reading is computed first and then handed to
 * SessionTap::Clock, whose answer is what the caller gets. OnFrame and Advance move the manual
 * count and do nothing in system mode. The calendar conversions use no state: they work on whole
 * seconds and days counted from the Unix epoch.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/SessionTap.h"

namespace Engine {
namespace {

// For readings, localTicks and utcOffset matter only in manual mode and systemOffset only in
// system mode.
struct ClockState {
    bool manual = false;
    bool followFrames = true;
    int64_t localTicks = 0;
    int64_t utcOffset = 0;
    int64_t systemOffset = 0;
    bool trackLead = false;
    int64_t leadManualRef = 0;
    int64_t leadSystemRef = 0;
};

ClockState& State() {
    static ClockState s;
    return s;
}

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return WallClock::UnixEpochTicks + us * 10;
}

int64_t SystemOffsetTicks() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * WallClock::TicksPerSecond;
}

// Days from civil, after H. Hinnant's public-domain algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end and January and February belong
    // to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080;
    // 4 * 146097 + 135080 - 719468 gives day 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    // Division truncates towards zero, so negative days are shifted first to land in the era
    // below.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

}  // namespace

// Every read goes through the session tap: recorded, or answered from a record being played.
int64_t WallClock::NowTicks() {
    auto& s = State();
    const int64_t real =
        s.manual ? s.localTicks : SystemUtcTicks() + SystemOffsetTicks() + s.systemOffset;
    const int64_t seen = SessionTap::Clock(Record::PullKind::LocalTicks, real);
    // A replay keeps the manual clock where the record had it, for the reads it does not count.
    if (seen != real && s.manual) s.localTicks = seen;
    return seen;
}

int64_t WallClock::UtcNowTicks() {
    auto& s = State();
    // With an offset of two hours, a manual local time of 14:00 reads as 12:00 UTC. The zone
    // offset is not needed in system mode.
    const int64_t real = s.manual ? s.localTicks - s.utcOffset : SystemUtcTicks() + s.systemOffset;
    return SessionTap::Clock(Record::PullKind::UtcTicks, real);
}

void WallClock::SetSystemOffset(int64_t ticks) { State().systemOffset = ticks; }
int64_t WallClock::SystemOffset() { return State().systemOffset; }

void WallClock::SetManual(int64_t localTicks, int64_t utcOffsetTicks) {
    auto& s = State();
    s.manual = true;
    s.localTicks = localTicks;
    s.utcOffset = utcOffsetTicks;
}

void WallClock::SetFollowFrames(bool follow) { State().followFrames = follow; }
bool WallClock::FollowsFrames() { return State().followFrames; }
void WallClock::Advance(int64_t ticks) {
    if (State().manual) State().localTicks += ticks;
}
void WallClock::UseSystem() {
    State().manual = false;
    State().trackLead = false;
}

// Both reference points are taken here, so call it after SetManual: a later jump of the manual
// time would count as lead.
void WallClock::TrackLeadOverSystem(bool track) {
    auto& s = State();
    s.trackLead = track;
    s.leadManualRef = s.localTicks;
    s.leadSystemRef = SystemUtcTicks();
}

int64_t WallClock::LeadOverSystem() {
    const auto& s = State();
    if (!s.manual || !s.trackLead) return 0;
    // If the manual clock moved 3600 s while the system clock moved 60 s, the lead is 3540 s. A
    // manual clock that fell behind gives 0.
    const int64_t lead = (s.localTicks - s.leadManualRef) - (SystemUtcTicks() - s.leadSystemRef);
    // It reads the system clock: recorded, or answered from a record being played.
    return SessionTap::Clock(Record::PullKind::LeadTicks, lead > 0 ? lead : 0);
}
bool WallClock::IsManual() { return State().manual; }

void WallClock::OnFrame(int64_t frameMicros) {
    auto& s = State();
    if (s.manual && s.followFrames) s.localTicks += frameMicros * 10;
}

void WallClock::ToCivil(int64_t ticks, int& year, int& month, int& day, int& hour, int& minute,
                        int& second) {
    int64_t secs = (ticks - UnixEpochTicks) / TicksPerSecond;
    // Rounds down before the epoch too. One tick before it, secs goes from 0 to -1, then rem
    // becomes 86399 and days -1, which is 1969-12-31 23:59:59.
    if ((ticks - UnixEpochTicks) % TicksPerSecond < 0) --secs;
    int64_t days = secs / 86400;
    int64_t rem = secs % 86400;
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    CivilFromDays(days, year, month, day);
    hour = static_cast<int>(rem / 3600);
    minute = static_cast<int>(rem % 3600 / 60);
    second = static_cast<int>(rem % 60);
}

int64_t WallClock::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Hours, minutes and seconds are simply added, so hour 24 gives midnight of the next day.
    int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return UnixEpochTicks + secs * TicksPerSecond;
}

std::string WallClock::Format(int64_t ticks) {
    int y, mo, d, h, mi, s;
    ToCivil(ticks, y, mo, d, h, mi, s);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return buf;
}

}  // namespace Engine
