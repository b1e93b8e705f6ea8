#pragma once
#include <string>
#include <vector>

namespace Arch::Core { class GameContext; }

namespace Management::vfx {

// What a closed room's sign says it takes to open it.
struct LockedRoomFacts {
    bool sold = false;        // the admin's catalogue sells it at a price
    std::string price;        // that price, in the short format
    std::vector<std::string> missing;  // names of the departments it needs that are still closed
};

// "Buy for 600" when the admin sells it now, "Opens after Dentist" (names joined with " and ")
// while it needs other departments first, and "Coming soon" only where nothing sells it.
std::string LockedRoomText(const LockedRoomFacts& facts);

// Writes that text on every labelled part that a closed department's opening hides (its
// "Coming soon" shutter), from the admin's catalogue and the departments open now.
void UpdateLockedRoomSigns(const Arch::Core::GameContext& context);

}  // namespace Management::vfx
