/*
 * Condenses the minutes and purchases of a run into a few pacing figures and prints them as JSON
 * or as a console table. ComputePacing goes through the minutes for milestones and moves, then the
 * purchases, then looks around each move for the return of income. It keeps no state between calls
 * and expects the minutes in rising order, because the last one is taken as the end of the run.
 */
#include "game/bot/PacingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace Management::Bot {

bool IsMeaningful(const PacingSeries::Purchase& p) {
    // At an income of 500 a minute the gain has to reach 5. The test for a positive gain matters
    // when income is 0, where a gain of 0 would otherwise meet the threshold.
    return p.gainPerMin > 0 && p.gainPerMin >= kMeaningfulShare * std::max(0.0, p.incomePerMin);
}

double LongestDryStretch(const std::vector<PacingSeries::Purchase>& purchases, double from, double to) {
    if (to <= from) return 0;
    std::vector<double> times;
    for (const auto& p : purchases)
        if (IsMeaningful(p) && p.minute >= from && p.minute <= to) times.push_back(p.minute);
    // The order of the list is not relied on; the gaps are measured between sorted times.
    // Purchases at 5, 12 and 40 in a span from 0 to 60 leave gaps of 5, 7, 28 and 20, so the
    // result is 28. With none, it is the whole span.
    std::sort(times.begin(), times.end());
    double longest = 0, last = from;
    for (double t : times) {
        longest = std::max(longest, t - last);
        last = t;
    }
    return std::max(longest, to - last);
}

namespace {

// Rounds up, so 61 minutes at a width of 30 need 3 buckets and 60 need 2. The minimum of 1 keeps
// size() - 1 valid for an empty run.
int Buckets(int endMinute, int width) { return std::max(1, (endMinute + width - 1) / width); }

}  // namespace

Pacing ComputePacing(const PacingSeries& s) {
    Pacing p;
    const int end = s.minutes.empty() ? 0 : s.minutes.back().minute;
    for (const auto& d : s.startDepartments) p.departments.push_back({d, 0});
    if (!s.startDestination.empty()) p.destinations.push_back({s.startDestination, 0});
    // Milestones keep the first minute a name was seen. Going back to a known destination adds no
    // milestone, but it is still recorded as a move.
    auto known = [](const std::vector<Pacing::Milestone>& list, const std::string& name) {
        return std::any_of(list.begin(), list.end(), [&](const auto& m) { return m.name == name; });
    };
    p.purchasesPer10Min.assign(Buckets(end, 10), 0);
    p.meaningfulPurchasesPer30Min.assign(Buckets(end, 30), 0);
    std::vector<size_t> moves;  // rows in which the hospital moved
    for (size_t i = 0; i < s.minutes.size(); ++i) {
        const auto& m = s.minutes[i];
        for (const auto& d : m.newDepartments)
            if (!known(p.departments, d)) p.departments.push_back({d, m.minute});
        if (!m.arrivedAt.empty()) {
            moves.push_back(i);
            if (!known(p.destinations, m.arrivedAt)) p.destinations.push_back({m.arrivedAt, m.minute});
        }
        if (!p.cash1e14Minute && m.cash >= 1e14) p.cash1e14Minute = m.minute;
        if (!p.missionsDoneMinute && m.allMissionsDone) p.missionsDoneMinute = m.minute;
        // A minute is named by its end, so minutes 1 to 10 share bucket 0 and minute 11 opens
        // bucket 1. Purchases of a row at minute 0 are left out.
        if (m.minute >= 1) p.purchasesPer10Min[std::min<size_t>((m.minute - 1) / 10, p.purchasesPer10Min.size() - 1)] += m.purchases;
    }
    for (const auto& b : s.purchases) {
        if (!IsMeaningful(b) || b.minute < 0) continue;
        // Purchase times are instants, so 29.9 falls in bucket 0 and 30.0 in bucket 1. The clamp
        // puts a purchase at exactly the end, such as 60.0 in a run of 60 minutes, into the last
        // bucket. Negative times are skipped above because they cannot be cast to size_t.
        const size_t k = std::min<size_t>(static_cast<size_t>(b.minute / 30), p.meaningfulPurchasesPer30Min.size() - 1);
        ++p.meaningfulPurchasesPer30Min[k];
    }
    p.longestDryStretchMinutes = std::round(LongestDryStretch(s.purchases, 0, end) * 10) / 10;

    // The income just before a move is the mean of the minutes before the one it happened in;
    // it is back once a few whole minutes after it average as much.
    for (size_t i : moves) {
        double before = 0;
        int n = 0;
        // Walks back from the row before the move, over fewer than five rows if the run is that
        // young. For a move in row 2 it averages rows 1 and 0.
        for (size_t j = i; j > 0 && n < kMinutesBeforeMove; --j, ++n) before += s.minutes[j - 1].hospitalIncome;
        if (n > 0) before /= n;
        std::optional<int> recovered;
        // The first window covers the three rows after the move and leaves out the move's own row.
        // With 100 before a move in row 10 and 40, 80, 120, 130 after it, rows 11 to 13 average 80
        // and rows 12 to 14 average 110, so with one row a minute the income is back after 4
        // minutes.
        for (size_t j = i + kMinutesToRecover; j < s.minutes.size(); ++j) {
            // A later move ends the wait.
            if (std::any_of(moves.begin(), moves.end(), [&](size_t k) { return k > i && k <= j; })) break;
            double after = 0;
            for (size_t k = j + 1 - kMinutesToRecover; k <= j; ++k) after += s.minutes[k].hospitalIncome;
            if (after / kMinutesToRecover >= before) {
                recovered = s.minutes[j].minute - s.minutes[i].minute;
                break;
            }
        }
        p.recoveryMinutesAfterMove.push_back(recovered);
    }

    double total = 0;
    // The total includes "other", which gets no entry below. With 600 from treatment and 400 from
    // other sources, treatment shows 0.6 and the listed shares add up to less than 1.
    for (const auto& [key, v] : s.earnedBySource) total += std::max(0.0, v);
    for (const char* key : {"treatment", "fees", "pharmacyCoin", "investor", "missions", "offline"}) {
        const auto it = s.earnedBySource.find(key);
        const double v = it == s.earnedBySource.end() ? 0 : std::max(0.0, it->second);
        p.incomeBySource[key] = total > 0 ? std::round(v / total * 10000) / 10000 : 0;
    }
    return p;
}

nlohmann::json Pacing::ToJson() const {
    auto list = [](const std::vector<Milestone>& v) {
        // Starting from array() makes an empty list come out as [] instead of null.
        nlohmann::json a = nlohmann::json::array();
        for (const auto& m : v) a.push_back({{"name", m.name}, {"minute", m.minute}});
        return a;
    };
    auto opt = [](const std::optional<int>& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); };
    nlohmann::json j;
    j["departments"] = list(departments);
    j["destinations"] = list(destinations);
    j["cash1e14Minute"] = opt(cash1e14Minute);
    j["purchasesPer10Min"] = purchasesPer10Min;
    j["meaningfulPurchasesPer30Min"] = meaningfulPurchasesPer30Min;
    j["longestDryStretchMinutes"] = longestDryStretchMinutes;
    nlohmann::json rec = nlohmann::json::array();
    for (const auto& r : recoveryMinutesAfterMove) rec.push_back(opt(r));
    j["recoveryMinutesAfterMove"] = rec;
    j["incomeBySource"] = incomeBySource;
    j["missionsDoneMinute"] = opt(missionsDoneMinute);
    return j;
}

std::string Pacing::Table() const {
    std::ostringstream o;
    char buf[160];
    auto minute = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("-"); };
    o << "  opened / reached          minute\n";
    for (const auto& m : departments) {
        std::snprintf(buf, sizeof buf, "  %-24s %6d\n", m.name.c_str(), m.minute);
        o << buf;
    }
    for (size_t i = 0; i < destinations.size(); ++i) {
        std::string rec;
        // The first destination is the start, which no move led to, so destination i is paired
        // with move i - 1. This relies on every move reaching a name not listed before.
        if (i > 0 && i - 1 < recoveryMinutesAfterMove.size())
            rec = "   income back after " + minute(recoveryMinutesAfterMove[i - 1]) + " min";
        std::snprintf(buf, sizeof buf, "  %-24s %6d%s\n", destinations[i].name.c_str(),
                      destinations[i].minute, rec.c_str());
        o << buf;
    }
    // The minutes are printed as strings so that "-" lines up in the same column when the event
    // never came.
    std::snprintf(buf, sizeof buf, "  %-24s %6s\n  %-24s %6s\n", "cash 1e14", minute(cash1e14Minute).c_str(),
                  "every mission done", minute(missionsDoneMinute).c_str());
    o << buf;
    o << "  meaningful purchases per half hour:";
    for (int n : meaningfulPurchasesPer30Min) o << ' ' << n;
    std::snprintf(buf, sizeof buf, "\n  longest stretch without one: %.1f min\n  income:",
                  longestDryStretchMinutes);
    o << buf;
    for (const auto& [key, share] : incomeBySource) {
        std::snprintf(buf, sizeof buf, " %s %.1f %%", key.c_str(), share * 100);
        o << buf;
    }
    o << "\n";
    return o.str();
}

}  // namespace Management::Bot
