/*
 * Runs a clinic from unlocking to payment: it seats doctors, reserves treatment places for
 * patients, queues those who must wait and works out what a treatment earns. Doctor positions,
 * treatment places and seats are parallel lists built once from the scene's seats, so one index
 * means the same spot in all three, and only places below the current staff count are offered.
 * Patients wait on the chair by the cabin or in the lobby, and AssistNextPatient moves them
 * forward. Scene paths are loaded first, then resolved, before the seat data can be built.
 */
#include "sim/hospital/Department.h"
#include "data/PrestigeDataCollection.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "sim/ports/DepartmentDoctors.h"
#include "sim/ports/SavedGame.h"
#include "sim/ports/IncomeSink.h"
#include "sim/ports/HospitalRates.h"
#include "sim/ports/MissionProgress.h"
#include "persistence/MasterLoader.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/DepartmentDoctorSeat.h"
#include "sim/hospital/Doctor.h"
#include "sim/hospital/EntityAnimator.h"
#include "sim/hospital/WaitingLobbySeats.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "sim/hospital/DepartmentQueueHelper.h"
#include "types/MissionEnum.h"

namespace Management::Hospital {

using Engine::Vector3;

namespace {

using M = MissionEnum;

// The attend missions are evaluated by MissionAttendPatients, the uiClose missions by
// CheckMissionsAfterUIClose.
struct ClinicKind {
    const char* name;
    std::vector<M> attend;
    std::vector<M> uiClose;
};

// Built on first use and shared by all departments. The names are matched letter for letter
// against the scene's clinicKind, so their spelling must stay in step with the scene data. A row
// with empty lists still makes its name valid.
const std::vector<ClinicKind>& Kinds() {
    static const std::vector<ClinicKind> kinds = {
        {"ENTDepartment",
         {M::Very_healthy_patients, M::ENT_expert},
         {M::ENT_Checklist, M::ENT_Clinic, M::Refreshing, M::No_more_headaches, M::Head_shot}},
        {"DentistDepartment",
         {M::Dental_pain, M::Dr_Philip},
         {M::Healthy_teeth, M::Goodbye_Sweets, M::Strongest_bite, M::Mega_perfect_smile}},
        {"SurgeryDepartment", {}, {M::Successful_operations, M::Fix_em_up}},
        {"GynecologyDepartment", {}, {M::The_delivery_agent}},
        {"PadiatricsDepartment", {M::Pediatrics}, {M::The_manager}},
        {"OrthopedicsDepartment", {M::Physical}, {M::Heavy_weight}},
        {"VirologyDepartment", {M::Cash_please}, {M::No_more_virus}},
        {"BloodBankDepartment", {}, {M::Make_it_Red}},
        {"CasualityDeaprtment", {}, {M::Emergency}},
        {"DietaryDepartment", {}, {M::For_your_tummy}},
        {"HouseKeepingDepartment", {}, {M::Obsessive_compulsive_disorder}},
        {"InPatientDepartment", {}, {M::Comfortable_stay}},
        {"AmbulanceDepartment", {}, {M::Thoroughly}},
        {"CardiologyDepartment", {}, {}},
        {"EyeDepartment", {}, {}},
        {"NursingDepartment", {}, {}},
        {"RadiologyDepartment", {}, {}},
        {"SkinDepartment", {}, {}},
        {"DiagonsisCabin", {}, {}},
    };
    return kinds;
}

}  // namespace

// Replaces both mission lists with copies from the table. An unknown kind returns false and leaves
// the lists as they were.
bool Department::SetClinicKind(const std::string& kind) {
    for (const ClinicKind& k : Kinds()) {
        if (kind != k.name) continue;
        attendPatientMissions = k.attend;
        uiCloseMissions = k.uiClose;
        return true;
    }
    return false;
}

// Looks at the attend lists alone: Dental_pain gives true, while Healthy_teeth gives false because
// it is listed under uiClose.
bool Department::CountsPatientsFor(MissionEnum mission) {
    for (const ClinicKind& k : Kinds())
        if (std::find(k.attend.begin(), k.attend.end(), mission) != k.attend.end()) return true;
    return false;
}

const std::vector<std::string>& Department::ClinicKinds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ClinicKind& k : Kinds()) out.push_back(k.name);
        return out;
    }();
    return names;
}

void Department::PatientWaitingQueue::InitPatient(PatientBase* patient) {
    patientBase = patient;
    isAvailable = false;
    // The callback holds this place's address. That stays valid while the list grows, because the
    // list owns each place through a unique_ptr.
    patient->SetPatientPositionCallback([this] { ReleasePosition(); });
}

Department::Department() = default;
// Defined here, where DepartmentQueueHelper is a complete type, as the unique_ptr holding it needs
// for destruction.
Department::~Department() = default;

bool Department::IsUnlocked() const {
    return gameObject()->activeSelf();
}

bool Department::IsWaitingChairUnlocked() const {
    return waitingChair && waitingChair->activeSelf();
}

// False until BuildSeatData has created the queue helper, which makes this the check to do before
// AddIntoOutsideCabinQueue.
bool Department::CanAddIntoQueue() const {
    return departmentQueueHelper && departmentQueueHelper->CanAddToWaitQueue();
}

// The income per doctor is scaled by staff, campaign and prestige: 50 with 3 doctors, a campaign
// factor of 2 and a prestige factor of 2 pays 600. Out of play, or without prestige data, the
// missing factor counts as 1; with no staff the result is zero.
LargeNumber Department::IncomeWithMultiplyer() const {
    LargeNumber paid = income * LargeNumber(CurrStaff());
    const int campaign = InPlay() ? refStateController->Income()->IncomeMultiplyer() : 1;
    const auto* destination = InPlay() ? refStateController->Rates()->PrestigeData() : nullptr;
    paid = paid * LargeNumber(campaign);
    return paid * LargeNumber(destination ? destination->ProfitMultiplyer() : 1);
}

// 3 doctors in 4 slots give 75. A department without slots gives 0 rather than dividing by zero.
float Department::GetStaffPercentage() const {
    if (TotalStaffSlots() == 0) return 0;
    return static_cast<float>(CurrStaff()) / static_cast<float>(TotalStaffSlots()) * 100.f;
}

void Department::MissionAttendPatients() {
    auto* missions = refStateController ? refStateController->Missions() : nullptr;
    if (!missions) return;
    for (MissionEnum m : attendPatientMissions) missions->EvaluateMission(m);
}

void Department::CheckMissionsAfterUIClose() {
    auto* missions = refStateController ? refStateController->Missions() : nullptr;
    if (!missions) return;
    for (MissionEnum m : uiCloseMissions) missions->EvaluateMission(m);
}

// ---- loading and unlocking ----

void Department::Awake() {
    BuildSeatData();
}

// Reached from both Awake and UnlockDepartment. The flag lets one call through, since a second
// pass would append every position and place again and break the shared indexing.
void Department::BuildSeatData() {
    if (seatDataBuilt) return;
    seatDataBuilt = true;
    for (DepartmentDoctorSeat* seat : departmentDoctorSeats) {
        arrDoctorPositions.emplace_back(seat->DoctorPosTransform());
        auto place = std::make_unique<PatientWaitingQueue>();
        place->isBed =
            seat->GetPatientActionDuringTreatment() == PatientActionDuringTreatment::LAYING;
        place->transform = seat->PatientPosTransform();
        patientWaitingQueueList.push_back(std::move(place));
    }
    // Seats are hidden after their transforms and treatment actions have been read; AddDoctor
    // later calls UnlockedDoctor on the seat of each doctor who fits.
    for (DepartmentDoctorSeat* seat : departmentDoctorSeats) seat->gameObject()->SetActive(false);
    const Vector3 direction =
        cabinOutsideWaitingPosition ? cabinOutsideWaitingPosition->eulerAngles() : Vector3{};
    departmentQueueHelper = std::make_unique<DepartmentQueueHelper>(
        cabinOutsideWaitingPosition, direction, 1, 10.f, [this](int n) { CbOnPatientAdded(n); });
}

void Department::LoadDepartment(Arch::Core::GameContext* sc) {
    refStateController = sc;
    waitingLobby.initilize(this);
    inspectionBase.Initilize(&transform());
    // Cleared first so that loading twice does not double the route. The positions are copied, so
    // moving the path markers later has no effect on it.
    calculatedPathToDoor.clear();
    for (Engine::Transform* t : pathTowardsDoor) calculatedPathToDoor.push_back(t->position());
    PrepareMoneyEffect();
}

// The order matters: the seat data must exist before the test for doctor positions, or no doctor
// would be spawned. A waiting chair bought earlier is restored from the save at the end.
void Department::UnlockDepartment() {
    gameObject()->SetActive(true);
    BuildSeatData();  // already done by the first activation; kept for an inactive parent
    FetchDepartmentJson();
    if (!arrDoctorPositions.empty() && InPlay())
        refStateController->People()->SpawnDoctor(departmentType, refStateController);
    doctorType = WhichDoctor(departmentType);
    if (InPlay() &&
        refStateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel().IsWaitingChairUnlocked(
            departmentType))
        UnlockWaitingChair(true);
}

// Income grows linearly with level and is then multiplied: base 100, constant 20 and level 6 give
// 100 + 20 * 5 = 200, and multipliers of 1 and 2 raise it to 400. Levels below 1 count as 1, and
// without upgrade data the income is zero.
void Department::CalculateDepartmentIncome(int currLevel) {
    if (!departmentUpgradeJson) {
        income = LargeNumber();
        return;
    }
    const int level = std::max(1, currLevel);
    const float levelPart = departmentUpgradeJson->constant_income * static_cast<float>(level - 1);
    income = LargeNumber(levelPart) + LargeNumber(departmentUpgradeJson->base_income);
    income = GetMultiplierConstant(income);
}

LargeNumber Department::GetMultiplierConstant(const LargeNumber& value) const {
    LargeNumber v = value;
    const int k = UpgradeContentIndex();
    if (!departmentUpgradeJson) return v;
    // The multipliers build up, from the first entry to the current one inclusive: entries 1, 2
    // and 3 with index 1 give a factor of 2. A negative index leaves the value unchanged. The
    // index must lie within upgradable_contents, as it is not checked here.
    for (int i = 0; i <= k; ++i)
        v = v * LargeNumber(departmentUpgradeJson->upgradable_contents[i].income_multiplyer);
    return v;
}

// ---- staff ----

bool Department::HasFreeDoctorPosition() const {
    return std::any_of(arrDoctorPositions.begin(), arrDoctorPositions.end(),
                       [](const DepartmentDoctor& p) { return p.isPositionAvailable; });
}

bool Department::CanHireStaff() const {
    return CurrStaff() < TotalStaffSlots() && InPlay() &&
           refStateController->People()->CanSpawnDoctor(departmentType, refStateController);
}

// A failed spawn returns before any patient is called. After a successful one a waiting patient is
// sent for at once, because the new doctor opens another treatment place.
bool Department::HireStaff() {
    if (CurrStaff() >= TotalStaffSlots() || !InPlay()) return false;
    if (!refStateController->People()->SpawnDoctor(departmentType, refStateController)) return false;
    AssistNextPatient();
    return true;
}

// Sends for as many patients as there are free staffed places: 3 doctors with one place taken
// leave 2 calls, or fewer if the waiting runs out. The number is fixed before the first call, so
// the loop ends even if a call does not lower the waiting count.
void Department::CallInWaitingPatients() {
    const int places = std::min(CurrStaff(), static_cast<int>(patientWaitingQueueList.size()));
    int free = 0;
    for (int i = 0; i < places; ++i)
        if (patientWaitingQueueList[i]->isAvailable) ++free;
    for (; free > 0 && WaitingCount() > 0; --free) AssistNextPatient();
}

// Hands out the first free position and marks it taken in the same step, so two doctors cannot get
// the same one. Returns null when all are taken.
Engine::Transform* Department::GrabTheDoctorPosition() {
    for (DepartmentDoctor& p : arrDoctorPositions) {
        if (!p.isPositionAvailable) continue;
        p.isPositionAvailable = false;
        return p.transform;
    }
    return nullptr;
}

// The newest doctor gets the seat at the staff count minus one, which matches the position from
// GrabTheDoctorPosition as long as doctors are added in the order they grabbed. A doctor beyond
// the slots stays in the list but gets no seat.
void Department::AddDoctor(Doctor* doctor) {
    doctorList.push_back(doctor);
    const int n = CurrStaff();
    if (TotalStaffSlots() < n) return;
    DepartmentDoctorSeat* seat = departmentDoctorSeats[n - 1];
    seat->UnlockedDoctor();
    doctor->UpdateAnimation(!seat->IsDoctorStanding());
}

void Department::SetDoctorEntityExternally(const SaveLoad::DoctorEntity& entity, int index) {
    if (index >= 0 && index < CurrStaff()) doctorList[index]->LoadEntityExternally(entity);
}

// Null means either a bad index or a busy doctor; the caller cannot tell which.
Department::Doctor* Department::GetDoctorByIndex(int index) const {
    if (index < 0 || index >= CurrStaff()) return nullptr;
    Doctor* d = doctorList[index];
    return d->IsDoctorBusy() ? nullptr : d;
}

Department::Doctor* Department::GetDoctorIfAvailable() const {
    for (Doctor* d : doctorList)
        if (!d->IsDoctorBusy()) return d;
    return nullptr;
}

// An index outside the slots, such as the -1 of a failed reservation, falls back to standing.
PatientActionDuringTreatment Department::GetPatitentActionDuringTreatment(int index) const {
    if (index < 0 || index >= TotalStaffSlots()) return PatientActionDuringTreatment::STANDING;
    return departmentDoctorSeats[index]->GetPatientActionDuringTreatment();
}

bool Department::IsOverrideY(int index) const {
    if (index < 0 || index >= TotalStaffSlots()) return false;
    return departmentDoctorSeats[index]->OverrideYAxis();
}

// ---- treatment places ----

Vector3 Department::GetCheckupGrabbedPosition(PatientBase* patient, int& index) {
    // Places beyond the staff count are skipped, as no doctor serves them. With 2 doctors and
    // place 0 taken, the patient reserves place 1 and index becomes 1.
    const int n = std::min(CurrStaff(), static_cast<int>(patientWaitingQueueList.size()));
    for (int i = 0; i < n; ++i) {
        PatientWaitingQueue& place = *patientWaitingQueueList[i];
        if (!place.isAvailable) continue;
        place.InitPatient(patient);
        index = i;
        const Vector3 c = patientConsultPoint ? patientConsultPoint->position() : Vector3{};
        // This is the consult point shared by all places, at the patient's own height;
        // GetPatientTreatmentPoint gives the place itself.
        return {c.x, patient->transform().position().y, c.z};
    }
    // Callers must test index for -1, since the zero vector returned with it is not a real
    // destination.
    index = -1;
    return {};
}

std::optional<std::vector<Vector3>> Department::GetCheckupGrabbedPositionInList(
    PatientBase* patient, int& index, bool wasWaitingNearTheDoor) {
    // Reserves the place before building the route, so a result with a value means the place is
    // already held. For a route A, B, C an arriving patient walks A, B, C and the consult point;
    // one waiting near the door walks C and the consult point.
    const Vector3 point = GetCheckupGrabbedPosition(patient, index);
    if (index < 0) return std::nullopt;
    const float y = patient->transform().position().y;
    std::vector<Vector3> path =
        GetCalculatedPositionRelatedToPatientY(y, false, wasWaitingNearTheDoor);
    path.push_back(point);
    return path;
}

// Points take the patient's height so that the walk stays level. Despite its name, keepFirstIndex
// keeps the last point, the one at the door, and it wins over inverse. Inverse gives the route
// from the door outwards.
std::vector<Vector3> Department::GetCalculatedPositionRelatedToPatientY(float patientY,
                                                                        bool inverse,
                                                                        bool keepFirstIndex) const {
    if (keepFirstIndex && !calculatedPathToDoor.empty()) {
        Vector3 door = calculatedPathToDoor.back();
        door.y = patientY;
        return {door};
    }
    std::vector<Vector3> out = calculatedPathToDoor;
    for (Vector3& p : out) p.y = patientY;
    if (inverse) std::reverse(out.begin(), out.end());
    return out;
}

// Matches by pointer, so it finds a place after GetCheckupGrabbedPosition has reserved one for
// this patient; otherwise it returns null.
Engine::Transform* Department::GetPatientTreatmentPoint(const PatientBase* patient) const {
    for (const auto& place : patientWaitingQueueList)
        if (place->patientBase == patient) return place->transform;
    return nullptr;
}

// The queue helper must already exist, because it is used unchecked. The chair path is walked from
// its last marker to its first, and the queue position filled in by AddToQueue ends the route. The
// callback travels along in the dictionary for the receiver to use.
HandOverDictionary Department::AddIntoOutsideCabinQueue(PatientBase* patient) {
    Vector3 position, rotation;
    std::function<void(Engine::Transform*)> callback;
    departmentQueueHelper->AddToQueue(patient, position, rotation, callback);
    std::vector<Vector3> points;
    for (auto it = pathTowardsChairNearCabin.rbegin(); it != pathTowardsChairNearCabin.rend(); ++it)
        points.push_back((*it)->position());
    points.push_back(position);
    HandOverDictionary dict;
    dict.SetPoints(HandOverDictionary::POSITIONS, std::move(points));
    dict.SetVector(HandOverDictionary::ROTATION, rotation);
    dict.SetCallback(HandOverDictionary::FUNC_CALLBACK, std::move(callback));
    return dict;
}

// The patient on the chair by the cabin goes before anyone in the lobby. Once the chair is
// unlocked, a lobby patient is then sent forward as well, after the first call so that the chair's
// patient is served first.
void Department::AssistNextPatient() {
    PatientBase* next = departmentQueueHelper ? departmentQueueHelper->GetFirstPatient() : nullptr;
    if (!next) next = waitingLobby.GetPatient();
    if (next) next->MeetTheDoctor();
    if (!IsWaitingChairUnlocked()) return;
    if (PatientBase* fromLobby = waitingLobby.GetPatient())
        fromLobby->GoingTowardsDoctorFromWaitingLobby();
}

void Department::UnlockWaitingChair(bool unlocked) {
    if (waitingChair) waitingChair->SetActive(unlocked);
}

void Department::PurchasedWaitingChair() {
    UnlockWaitingChair(true);
    // Without this call the lobby patient would not move up until the next AssistNextPatient.
    if (PatientBase* p = waitingLobby.GetPatient()) p->GoingTowardsDoctorFromWaitingLobby();
}

// ---- door, money, timing ----

void Department::OpenTheDepartmentDoor(PatientBase* patient) {
    if (deaprtmentDoorAnim && gameObject()->activeInHierarchy()) StartRoutine(DoorRoutine(patient));
}

// Checks the distance once a second, so the door can open up to about a second after the patient
// comes within range. The patient is read on each pass and must stay alive while this runs.
Engine::Routine Department::DoorRoutine(PatientBase* patient) {
    for (;;) {
        // A patient whose visit ended without passing the door has nothing left to open.
        if (patient->IsInactive()) co_return;
        const Vector3 door = deaprtmentDoorAnim->transform().position();
        if (Vector3::Distance(door, patient->transform().position()) < doorOpenDistance) {
            deaprtmentDoorAnim->SetTrigger("DOOR_OPEN");
            co_await Engine::Wait::Seconds(1);
            co_return;
        }
        co_await Engine::Wait::Seconds(1);
    }
}

void Department::ReceiveCashFromPatient(const Vector3& position) {
    if (!InPlay()) return;
    // The amount is worked out at the moment of payment, so staff hired during the treatment
    // already count.
    const LargeNumber paid = IncomeWithMultiplyer();
    refStateController->Income()->AddIntoTotalIncomeWithHUDVfx(paid, position);
    PlayMoneyEffect(position);
}

// Uses the saved salary step, or step 0 when no game is in play or the department has no record.
float Department::GetTreatmentTime() const {
    int step = 0;
    if (InPlay()) {
        auto& model = refStateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel();
        if (const auto* record = model.GetData(departmentType))
            step = record->SalaryIncreaseIndexCount();
    }
    return GetWorkTime(step);
}

// Payments per minute times the amount paid: 300 per payment at 20 s gives 900. Staff numbers are
// already in the amount, so the first doctor's time stands for all. The floor of 0.01 s prevents
// division by zero.
LargeNumber Department::GetAverageIncomePerMin() const {
    if (doctorList.empty()) return LargeNumber();
    const float t = std::max(0.01f, doctorList.front()->GetWorkTime(false));
    return IncomeWithMultiplyer() * static_cast<double>(60.f / t);
}

int Department::PatientsInTreatmentPlaces() const {
    return static_cast<int>(std::count_if(patientWaitingQueueList.begin(),
                                          patientWaitingQueueList.end(),
                                          [](const auto& p) { return !p->isAvailable; }));
}

// Adds the chair queue and the lobby; patients who hold a treatment place are counted by
// PatientsInTreatmentPlaces instead.
int Department::WaitingCount() const {
    const int chair = departmentQueueHelper ? departmentQueueHelper->GetPatientWaitCount() : 0;
    return chair + static_cast<int>(waitingLobby.WaitingSeatQueue().size());
}

// ---- scene data ----

void Department::LoadFields(const nlohmann::json& f) {
    using Engine::SceneFields;
    // Stores paths and numbers without looking up any object. Each read passes or keeps the
    // current value, so a field missing from the scene leaves its default in place.
    BaseDepartment::LoadFields(f);
    if (auto it = f.find("clinicKind");
        it != f.end() && it->is_string() && !SetClinicKind(it->get<std::string>()))
        Engine::Log::Error("Game Error!! Unknown clinic kind: " + it->get<std::string>());
    if (f.contains("departmentDoctorSeats"))
        seatPaths = SceneFields::Strings(f, "departmentDoctorSeats");
    if (auto it = f.find("waitingLobby"); it != f.end() && it->is_object()) {
        if (it->contains("waitingLobbySeats"))
            lobbyGroupPaths = SceneFields::Strings(*it, "waitingLobbySeats");
        waitingLobby.patientSeatPathOffset =
            SceneFields::Float(*it, "patientSeatPathOffset", waitingLobby.patientSeatPathOffset);
    }
    if (auto it = f.find("inspectionBase"); it != f.end() && it->is_object())
        inspectionBase.LoadFields(*it);
    doorAnimPath = SceneFields::String(f, "deaprtmentDoorAnim", doorAnimPath);
    doorOpenDistance = SceneFields::Float(f, "doorOpenDistance", doorOpenDistance);
    consultPath = SceneFields::String(f, "patientConsultPoint", consultPath);
    chairPlacePath = SceneFields::String(f, "cabinOutsideWaitingPosition", chairPlacePath);
    chairPath = SceneFields::String(f, "waitingChair", chairPath);
}

// Turns the stored paths into objects, so it must follow LoadFields and come before BuildSeatData,
// which reads the seats and the chair position.
void Department::ResolveReferences() {
    BaseDepartment::ResolveReferences();
    const Engine::SceneRefs refs(*this);
    departmentDoctorSeats = refs.GetAll<DepartmentDoctorSeat>("departmentDoctorSeats", seatPaths);
    waitingLobby.waitingLobbySeats = refs.GetAll<WaitingLobbySeats>("waitingLobbySeats", lobbyGroupPaths);
    deaprtmentDoorAnim = refs.Get<Core::EntityAnimator>("deaprtmentDoorAnim", doorAnimPath);
    patientConsultPoint = refs.TransformOf("patientConsultPoint", consultPath);
    cabinOutsideWaitingPosition = refs.TransformOf("cabinOutsideWaitingPosition", chairPlacePath);
    waitingChair = refs.Object("waitingChair", chairPath);
}

bool Department::InPlay() const { return refStateController && refStateController->InPlay(); }

}  // namespace Management::Hospital
