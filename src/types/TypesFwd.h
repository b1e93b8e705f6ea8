#pragma once
#include <cstdint>

// The game's enumerations by name only, for headers that pass them around without reading their
// values; a source that names a value includes the enumeration's own header.

namespace Arch::Core {
enum class State : int32_t;
enum class SubStates : int32_t;
}  // namespace Arch::Core

namespace Management {
enum class BoosterType : int32_t;
enum class MissionEnum : int32_t;
enum class MissionTargetEnum : int32_t;
}  // namespace Management
namespace Management::Audio { enum class AudioType : int32_t; }
namespace Management::Car { enum class CarType : int32_t; }
namespace Management::Doctor { enum class DoctorType : int32_t; }
namespace Management::Economy {
enum class MoneySource : int32_t;
enum class PurchaseKind : int32_t;
}  // namespace Management::Economy
namespace Management::FTUE {
enum class FTUEAnimationType : int32_t;
enum class FTUEType : int32_t;
}  // namespace Management::FTUE
namespace Management::GameNotifications { enum class NotificationType : int32_t; }
namespace Management::Hospital {
enum class DepartmentType : int32_t;
enum class PatientActionDuringTreatment : int32_t;
enum class PaymentCallbackKey : int32_t;
enum class PaymentProcessStatus : int32_t;
}  // namespace Management::Hospital
namespace Management::Hospital::Core::Mood { enum class MoodState : int32_t; }
namespace Management::Parking { enum class ParkingRevealIndex : int32_t; }
namespace Management::Patient {
enum class PatientState : int32_t;
enum class PatientType : int32_t;
}  // namespace Management::Patient
namespace Management::Prestige { enum class PrestigeLocationType : int32_t; }
namespace Management::SaveLoad { enum class GameProbabilityType : int32_t; }
namespace Management::Scriptable { enum class MegaUpgradeTypes : int32_t; }
namespace Management::UI {
enum class PopupType : int32_t;
enum class UiType : int32_t;
}  // namespace Management::UI
namespace Management::vfx { enum class VFXType : int32_t; }
