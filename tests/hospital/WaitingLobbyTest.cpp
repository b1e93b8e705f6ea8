/*
 * Tests the clinic's waiting lobby: which seats are open, who sits where, who leaves next, and
 * when the doctor booster is asked for. Seats come in groups, and a group or seat counts as open
 * while its object is active. Changing that by hand has to be followed by UpdateSeatList, which
 * rebuilds the list that seating draws from. LobbyTest adds an event context to the clinic and
 * counts the offers raised through it.
 */
#include "HospitalTestSupport.h"
#include "game/GameManager.h"
#include "sim/hospital/WaitingLobbySeats.h"

using HospitalTest::MakePatient;
using Management::Hospital::WaitingLobby;

namespace {

// The ClinicRoom's lobby: three groups of four seats, only the first unlocked.
class LobbyTest : public ClinicTest {
  protected:
    void SetUp() override {
        ClinicTest::SetUp();
        // The clinic was loaded without a context, so the lobby's offers would have nowhere to go
        // until this is set.
        dept->refStateController = &game;
        token = game.gameEvents.AddBooster.Subscribe(
            [this](Management::BoosterType) { ++boosterOffers; });
    }
    void TearDown() override {
        game.gameEvents.AddBooster.Unsubscribe(token);
        ClinicTest::TearDown();
    }
    WaitingLobby& Lobby() { return dept->GetWaitingLobby(); }
    // Locks every group, then unlocks seats from the first groups until `seats` are open.
    void OpenSeats(int seats) {
        for (auto* g : Lobby().waitingLobbySeats) g->gameObject()->SetActive(false);
        for (auto* g : Lobby().waitingLobbySeats) {
            g->gameObject()->SetActive(true);
            // The count drops for every seat visited, also past zero. With 6, the first group
            // opens four and leaves 2; the second opens two, closes two and leaves -2, which ends
            // the loop.
            for (auto* s : g->Seats()) s->gameObject()->SetActive(seats-- > 0);
            if (seats <= 0) break;
        }
        Lobby().UpdateSeatList();
        // Only the open seats count: drop the ones closed above.
        std::erase_if(Lobby().seatTrans, [](auto* t) { return !t->gameObject()->activeSelf(); });
    }
    HospitalTest::GameEventsOnly game;
    int boosterOffers = 0;
    Engine::EventToken token = 0;
};

TEST_F(LobbyTest, ALobbyWithNoUnlockedGroupSeatsNobody) {
    for (auto* g : Lobby().waitingLobbySeats) g->gameObject()->SetActive(false);
    Lobby().UpdateSeatList();
    EXPECT_TRUE(Lobby().seatTrans.empty());
    EXPECT_FALSE(Lobby().IsWaitingSeatAvailable());
    EXPECT_FALSE(Lobby().AddIntoWaitingQueue(MakePatient("P")).has_value());
}

TEST_F(LobbyTest, TheDoctorBoosterIsAskedForOnceTheLobbyIsMoreThanHalfFull) {
    struct Case {
        int seats;
        // The offer needs more than half of the seats taken: 4 of 6 is the first count above 3,
        // and 3 of 5 the first above 2.5.
        int firstOffer;  // the patient whose arrival first asks for it
    } cases[] = {{6, 4}, {5, 3}};
    for (const Case& c : cases) {
        OpenSeats(c.seats);
        ASSERT_EQ(static_cast<int>(Lobby().seatTrans.size()), c.seats);
        boosterOffers = 0;
        for (int n = 1; n <= c.seats; ++n) {
            ASSERT_TRUE(Lobby().AddIntoWaitingQueue(MakePatient("P")).has_value());
            // Each further arrival asks again. With 6 seats the running count after each patient
            // is 0, 0, 0, 1, 2, 3.
            EXPECT_EQ(boosterOffers, std::max(0, n - c.firstOffer + 1))
                << c.seats << " seats, patient " << n;
        }
        // Empties the lobby so that the next case starts with no one waiting. GetPatient gives
        // null once the queue is empty.
        while (Lobby().GetPatient()) {
        }
    }
}

TEST_F(LobbyTest, RestoringMoreGroupsThanThereAreUnlocksThemAll) {
    Lobby().LoadWaitingSetsData(10);
    EXPECT_EQ(Lobby().GetUnlockedSeatCount(), 3);
    EXPECT_EQ(Lobby().GetLockedSeatCount(), 0);
    // Asking for 10 groups stops at the three that exist, which makes 3 x 4 = 12 seats.
    EXPECT_EQ(Lobby().seatTrans.size(), 12u);
}

TEST_F(LobbyTest, UnlockingTakesTheNextLockedGroup) {
    EXPECT_EQ(Lobby().GetUnlockedSeatCount(), 1);
    Lobby().UnlockNewSeats();
    EXPECT_EQ(Lobby().GetUnlockedSeatCount(), 2);
    EXPECT_EQ(Lobby().seatTrans.size(), 8u);
}

TEST_F(LobbyTest, PatientsLeaveInArrivalOrderAndFreeTheirSeats) {
    auto* a = MakePatient("A");
    auto* b = MakePatient("B");
    auto da = Lobby().AddIntoWaitingQueue(a);
    Lobby().AddIntoWaitingQueue(b);
    ASSERT_TRUE(da.has_value());
    // The seat is read while A is still at the front, since GetPatient removes the entry. A taken
    // seat's object is inactive and becomes active again when its patient leaves.
    Engine::Transform* seatOfA = Lobby().WaitingSeatQueue().front().T_seat();
    EXPECT_FALSE(seatOfA->gameObject()->activeSelf());
    EXPECT_EQ(Lobby().GetPatient(), a);
    EXPECT_TRUE(seatOfA->gameObject()->activeSelf());
    EXPECT_EQ(Lobby().GetPatient(), b);
    EXPECT_EQ(Lobby().GetPatient(), nullptr);
}

TEST_F(LobbyTest, TheWalkInRunsAlongTheEntranceThenDownTheAisleIntoTheSeat) {
    // The height of 0.2 differs from the floor's so that the path can be seen to keep the
    // patient's own height at each point.
    auto* p = MakePatient("P", {0, 0.2f, 0});
    auto dict = Lobby().AddIntoWaitingQueue(p);
    ASSERT_TRUE(dict.has_value());
    const auto* path =
        dict->GetPoints(Management::Hospital::HandOverDictionary::WAITING_LOBBY_DIRECTION);
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->size(), 4u);
    const Engine::Vector3 e = dept->entryPointTrans->position();
    const Engine::Vector3 s = Lobby().WaitingSeatQueue().front().T_seat()->position();
    // The offset shifts the aisle sideways from the seat. The path goes from the entry along x to
    // the aisle, along z to the seat's row, and then back by the offset into the seat.
    const float o = Lobby().patientSeatPathOffset;
    EXPECT_EQ((*path)[0], (Engine::Vector3{e.x, 0.2f, e.z}));
    EXPECT_EQ((*path)[1], (Engine::Vector3{s.x + o, 0.2f, e.z}));
    EXPECT_EQ((*path)[2], (Engine::Vector3{s.x + o, 0.2f, s.z}));
    EXPECT_EQ((*path)[3], (Engine::Vector3{s.x, 0.2f, s.z}));
}

}  // namespace
