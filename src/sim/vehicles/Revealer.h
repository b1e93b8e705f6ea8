#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "base/EnumNames.h"

namespace Management::Hospital::Revealer {

enum class Result : int32_t { HIDE = 0, UNHIDE = 1 };

// A textual condition on its object: when it holds, the object is shown (UNHIDE) or hidden
// (HIDE); when it does not, nothing changes. A line reads KEY=VALUE; lines join all by "&" (all
// must hold) or all by "|" (one must hold); a piece opening with "(" runs to the first ")".
class Revealer : public Engine::Component {
  public:
    std::string condition;
    Result result = Result::UNHIDE;

    const std::string& Condition() const { return condition; }
    Result PResult() const { return result; }

    // The text before the first "=" and the text after it.
    static std::pair<std::string, std::string> DecodeTheCondition(const std::string& text);
    static std::vector<std::string> GetLinesFromCondition(const std::string& text,
                                                          bool& isAndConditionCheck);
    static std::vector<std::string> SplitLines(std::string text, const std::string& op);

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void ApplyResult() const;
};

}  // namespace Management::Hospital::Revealer

WARDLY_ENUM_TABLE(Management::Hospital::Revealer::Result,
                  WARDLY_ENUM_ENTRY(Management::Hospital::Revealer::Result, HIDE),
                  WARDLY_ENUM_ENTRY(Management::Hospital::Revealer::Result, UNHIDE))
