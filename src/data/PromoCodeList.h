#pragma once
#include <optional>
#include <string>
#include <vector>

#include "base/LargeNumber.h"
#include "data/DataProblems.h"

namespace Management::Scriptable {

// The promo codes a player may redeem (data/promo_codes.json). The position of a code decides
// its reward: the first pays `cashReward`, the second moves the hospital to the City; further
// codes are accepted as valid and give nothing.
struct PromoCodeList {
    static constexpr const char* AssetFileName = "promo_codes.json";

    std::vector<std::string> Promocodes;
    LargeNumber cashReward = LargeNumber(2'000'000'000'000.0);

    // The position of the first entry equal to `code` (exact, case-sensitive), or none.
    std::optional<size_t> PositionOf(const std::string& code) const;

    // A document that is not an object with a "Promocodes" list of texts is refused, reported;
    // a "cashReward" that does not parse as a positive amount is reported and the default kept.
    static std::optional<PromoCodeList> FromJson(const std::string& text,
                                                 const DataProblems& problems);
    // A missing or malformed file gives no codes at all (every code is then invalid).
    static PromoCodeList LoadAsset(const std::string& assetsDir, const DataProblems& problems);
};

}  // namespace Management::Scriptable
