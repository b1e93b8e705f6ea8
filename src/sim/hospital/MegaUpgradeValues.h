#pragma once
#include <map>
#include <optional>

#include "types/MegaUpgradeTypes.h"

namespace Management::Hospital {

// The data value of each mega upgrade, as the hospital's rules read it. The values are set by
// the mega-upgrade data when it is loaded; until then none is known, and the rules that use one
// (walking pace, robotic attendants, pharmacy research) apply no change, as they do when the
// data cannot be read.
class MegaUpgradeValues {
  public:
    using Type = ::Management::Scriptable::MegaUpgradeTypes;
    static std::optional<float> Get(Type type) {
        auto it = Values().find(type);
        return it == Values().end() ? std::nullopt : std::optional(it->second);
    }
    static void Set(Type type, float value) { Values()[type] = value; }
    static void Clear() { Values().clear(); }

  private:
    static std::map<Type, float>& Values() {
        static std::map<Type, float> values;
        return values;
    }
};

}  // namespace Management::Hospital
