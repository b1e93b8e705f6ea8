#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "sim/hospital/HandOverDictionary.h"
#include "platform/Transform.h"

namespace Management::Patient {
class PatientBase;
}

namespace Management::Hospital {

class BaseDepartment;
class WaitingLobbySeats;

// A department's waiting lobby: groups of seats unlocked one at a time; patients wait here in
// arrival order when no treatment place and no outside chair is free.
class WaitingLobby {
  public:
    using PatientBase = Management::Patient::PatientBase;

    // One occupied seat. Creating it marks the seat taken; Reset() frees it.
    class WaitingSeat {
      public:
        explicit WaitingSeat(Engine::Transform* seat);
        WaitingSeat(Engine::Transform* seat, PatientBase* patient);
        Engine::Transform* T_seat() const { return t_seat; }
        PatientBase* GetPatientBase() const { return patientBase; }
        void SetPatientBase(PatientBase* p) { patientBase = p; }
        void InitPatient(PatientBase* patient) { patientBase = patient; }
        void Reset();

      private:
        Engine::Transform* t_seat = nullptr;
        PatientBase* patientBase = nullptr;
    };

    BaseDepartment* department = nullptr;
    std::vector<WaitingLobbySeats*> waitingLobbySeats;
    float patientSeatPathOffset = 10;
    std::vector<Engine::Transform*> seatTrans;

    void initilize(BaseDepartment* owner);
    void UpdateSeatList();
    void LoadWaitingSetsData(int lastUnlockedWaitingSeats);
    void UnlockNewSeats();
    int GetTotalSeatsCount() const { return static_cast<int>(waitingLobbySeats.size()); }
    int MaxWaitingSeats() const { return GetTotalSeatsCount(); }
    int GetUnlockedSeatCount() const;
    int GetLockedSeatCount() const { return GetTotalSeatsCount() - GetUnlockedSeatCount(); }
    bool IsWaitingSeatAvailable() const;
    Engine::Transform* GetEmptySeatTrans() const;
    // The walk to a free seat and the seated rotation; none when no seat is free.
    std::optional<HandOverDictionary> AddIntoWaitingQueue(PatientBase* patient);
    bool CanWaitInLobby() const { return !waitingSeatQueue.empty(); }
    // The longest-waiting patient, whose seat is freed; none when nobody waits.
    PatientBase* GetPatient();
    void LoadGameData() {}
    const std::deque<WaitingSeat>& WaitingSeatQueue() const { return waitingSeatQueue; }

  private:
    void AnalyzeIfDocorSpeedUpRequired();
    std::deque<WaitingSeat> waitingSeatQueue;
};

}  // namespace Management::Hospital
