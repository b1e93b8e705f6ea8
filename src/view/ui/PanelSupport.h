#pragma once
#include <string>

#include "base/LargeNumber.h"

namespace Arch::Core { class GameContext; }
namespace Engine { class UIText; }
namespace Management {
class GameSession;
namespace Hospital { class HospitalBuilding; }
}  // namespace Management

namespace Management::UI {

class UiHolder;

// Small shared pieces of the growth panels (admin, reception, parking, notifications).
namespace PanelSupport {
std::string Money(const LargeNumber& v);
void SetText(Engine::UIText* t, const std::string& s);
GameSession* Session(const UiHolder* holder);
Arch::Core::GameContext* Context(const UiHolder* holder);
Hospital::HospitalBuilding* Building(const UiHolder* holder);
// The header's income per minute after a purchase changed it.
void RefreshIncome(UiHolder* holder);
}  // namespace PanelSupport

}  // namespace Management::UI
