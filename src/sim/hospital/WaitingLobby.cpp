/*
 * Keeps a flat list of the unlocked seats and a first-in, first-out queue of the patients holding
 * them. A seat object's active flag tells whether it is free, so creating a queue entry takes the
 * seat and Reset gives it back. Capacity checks and the seat search both read the flat list, so a
 * newly opened group counts once UpdateSeatList has run.
 */
#include "sim/hospital/WaitingLobby.h"

#include <algorithm>

#include "sim/hospital/BaseDepartment.h"
#include "sim/hospital/WaitingLobbySeats.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/GameObject.h"
#include "types/BoosterType.h"

namespace Management::Hospital {

// Copying an entry does not run this constructor, so copies leave the seat's flag alone.
WaitingLobby::WaitingSeat::WaitingSeat(Engine::Transform* seat) : t_seat(seat) {
    if (t_seat) t_seat->gameObject()->SetActive(false);
}

WaitingLobby::WaitingSeat::WaitingSeat(Engine::Transform* seat, PatientBase* patient)
    : WaitingSeat(seat) {
    patientBase = patient;
}

void WaitingLobby::WaitingSeat::Reset() {
    if (t_seat) t_seat->gameObject()->SetActive(true);
}

void WaitingLobby::initilize(BaseDepartment* owner) {
    department = owner;
    UpdateSeatList();
}

void WaitingLobby::UpdateSeatList() {
    seatTrans.clear();
    for (const WaitingLobbySeats* group : waitingLobbySeats) {
        if (!group || !group->IsUnlocked()) continue;
        // A seat shared by two groups is listed once; a duplicate would make
        // IsWaitingSeatAvailable count a place that does not exist.
        for (Engine::Transform* seat : group->Seats())
            if (std::find(seatTrans.begin(), seatTrans.end(), seat) == seatTrans.end())
                seatTrans.push_back(seat);
    }
}

void WaitingLobby::LoadWaitingSetsData(int lastUnlockedWaitingSeats) {
    // Clamped to the groups present: a saved 5 with 3 groups opens 3, and zero or less opens none.
    const int n = std::min(lastUnlockedWaitingSeats, GetTotalSeatsCount());
    for (int i = 0; i < n; ++i)
        if (waitingLobbySeats[i]) waitingLobbySeats[i]->gameObject()->SetActive(true);
    UpdateSeatList();
}

void WaitingLobby::UnlockNewSeats() {
    for (WaitingLobbySeats* group : waitingLobbySeats) {
        if (group && !group->IsUnlocked()) {
            group->gameObject()->SetActive(true);
            break;
        }
    }
    UpdateSeatList();
}

int WaitingLobby::GetUnlockedSeatCount() const {
    return static_cast<int>(std::count_if(waitingLobbySeats.begin(), waitingLobbySeats.end(),
                                          [](auto* g) { return g && g->IsUnlocked(); }));
}

bool WaitingLobby::IsWaitingSeatAvailable() const {
    return waitingSeatQueue.size() < seatTrans.size();
}

Engine::Transform* WaitingLobby::GetEmptySeatTrans() const {
    for (Engine::Transform* seat : seatTrans)
        if (seat->gameObject()->activeSelf()) return seat;
    return nullptr;
}

std::optional<HandOverDictionary> WaitingLobby::AddIntoWaitingQueue(PatientBase* patient) {
    Engine::Transform* seat = GetEmptySeatTrans();
    if (!seat) return std::nullopt;
    waitingSeatQueue.emplace_back(seat, patient);
    // Runs after the new entry is queued, so this patient counts towards the load.
    AnalyzeIfDocorSpeedUpRequired();
    const float y = patient->transform().position().y;
    const Engine::Vector3 e = department && department->entryPointTrans
                                  ? department->entryPointTrans->position()
                                  : patient->transform().position();
    const Engine::Vector3 s = seat->position();
    const float o = patientSeatPathOffset;
    HandOverDictionary dict;
    // Approaches the seat from the side: entry (0, 0), seat (20, 30) and offset 10 give x,z points
    // (0, 0), (30, 0), (30, 30), (20, 30), at the patient's own height.
    dict.SetPoints(HandOverDictionary::WAITING_LOBBY_DIRECTION,
                   {{e.x, y, e.z}, {s.x + o, y, e.z}, {s.x + o, y, s.z}, {s.x, y, s.z}});
    dict.SetVector(HandOverDictionary::SEAT_ROTATION, seat->eulerAngles());
    return dict;
}

void WaitingLobby::AnalyzeIfDocorSpeedUpRequired() {
    // Integer division rounds down: with 5 seats the offer starts at the third patient.
    if (static_cast<int>(seatTrans.size()) / 2 < static_cast<int>(waitingSeatQueue.size()))
        if (department) department->OfferBooster(BoosterType::Doctor_Time_Booster);
}

WaitingLobby::PatientBase* WaitingLobby::GetPatient() {
    if (waitingSeatQueue.empty()) return nullptr;
    WaitingSeat seat = waitingSeatQueue.front();
    waitingSeatQueue.pop_front();
    seat.Reset();
    return seat.GetPatientBase();
}

}  // namespace Management::Hospital
