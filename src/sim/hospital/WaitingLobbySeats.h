#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Management::Hospital {

// One group of lobby seats; unlocked while its own object is active. Each seat transform's
// object is its "free" flag: active = free.
class WaitingLobbySeats : public Engine::Component {
  public:
    const std::vector<Engine::Transform*>& Seats() const { return seats; }
    bool IsUnlocked() const;

    std::vector<Engine::Transform*> seats;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    std::vector<std::string> seatPaths;
};

}  // namespace Management::Hospital
