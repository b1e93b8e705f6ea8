// Every purchase goes through one place: the price its check quotes is exactly what leaves the
// wallet, the saved record changes, the ledger books it, and the next start sees it.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "e2e/GameBootFixture.h"
#include "persistence/HospitalDepartentSave.h"
#include "sim/actions/DepartmentPurchases.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "persistence/HospitalDepartmentSaveModel.h"

namespace {

using Management::Economy::DepartmentShop;
using Management::Economy::PurchaseAction;
using Management::Economy::PurchaseKind;
using Management::Hospital::Department;
using Management::Hospital::DepartmentType;
using Management::SaveLoad::HospitalDepartentSave;

// Every helper looks its object up again on each call, so a test can shut the host down and boot
// once more without keeping a department or record of the game that ended.
class PurchaseTest : public GameBootTest {
protected:
    // Has to run before the other helpers: they follow the controller and the session down to the
    // department without checking for null on the way.
    void StartPlaying() {
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    }
    Department* Ent() {
        return Controller()->HospitalManager()->GetHospitalBuilding()->GetDepartment(
            DepartmentType::ENT);
    }
    DepartmentShop Shop() {
        return {Game()->Session(), *Ent(), Controller()->HospitalManager()->GetHospitalBuilding()};
    }
    // The saved record, as opposed to the department in the world that Ent() gives. It comes back
    // by reference, so a read after a purchase shows the record as it is by then.
    HospitalDepartentSave& Record() {
        return *Game()->Session().MasterLoader().HospitalDepartmentSaveModel().GetData(
            DepartmentType::ENT);
    }
    // The money comes in through Earn, so the ledger books it too and the cash it expects stays in
    // step with the wallet.
    void GiveCash(double amount) {
        Game()->Session().Wallet().Earn(LargeNumber(amount),
                                        Management::Economy::MoneySource::REWARD);
    }
};

// One row for each thing a department can buy. The action is built by a function because it needs
// a shop taken from the running game, which exists only after the boot.
struct PurchaseCase {
    const char* name;
    PurchaseKind kind;
    std::function<std::unique_ptr<PurchaseAction>(DepartmentShop)> make;
    // What the purchase changes in the saved game (and the world), read before and after.
    std::function<int(Management::GameSession&, Department&)> reading;
};

// The readings come from the saved game, except for the chair, which is read from the department
// in the world. A new row needs a price above zero and a reading that grows with the purchase; if
// the purchase counts as investment, its kind also belongs in the invests condition below.
const PurchaseCase kPurchases[] = {
    {"level", PurchaseKind::DEPARTMENT_LEVEL,
     [](DepartmentShop s) {
         return std::make_unique<Management::Economy::BuyDepartmentLevel>(s, false);
     },
     [](Management::GameSession& g, Department&) {
         return g.MasterLoader().HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->CurrLevel();
     }},
    {"doctor", PurchaseKind::STAFF_HIRE,
     [](DepartmentShop s) { return std::make_unique<Management::Economy::HireDepartmentStaff>(s); },
     [](Management::GameSession& g, Department&) {
         return g.MasterLoader().HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->StaffCount();
     }},
    {"salary", PurchaseKind::STAFF_SALARY,
     [](DepartmentShop s) { return std::make_unique<Management::Economy::RaiseDepartmentSalary>(s); },
     [](Management::GameSession& g, Department&) {
         return g.MasterLoader().HospitalDepartmentSaveModel().GetSalaryIndex(DepartmentType::ENT);
     }},
    {"seats", PurchaseKind::WAITING_SEATS,
     [](DepartmentShop s) { return std::make_unique<Management::Economy::UnlockWaitingSeats>(s); },
     [](Management::GameSession& g, Department&) {
         return g.MasterLoader().HospitalDepartmentSaveModel().GetData(DepartmentType::ENT)->UnlockedWaitingSeats();
     }},
    {"chair", PurchaseKind::WAITING_CHAIR,
     [](DepartmentShop s) { return std::make_unique<Management::Economy::UnlockWaitingChair>(s); },
     [](Management::GameSession&, Department& d) { return d.IsWaitingChairUnlocked() ? 1 : 0; }},
};

TEST_F(PurchaseTest, EveryPurchasePaysExactlyItsPriceChangesTheRecordAndSurvivesARestart) {
    for (const PurchaseCase& c : kPurchases) {
        SCOPED_TRACE(c.name);
        StartPlaying();
        // Level 1 -> 2 is free; buy it so the level case pays a real price.
        Management::Economy::BuyDepartmentLevel first(Shop(), false);
        // Being free, this step adds nothing to the ledger's DEPARTMENT_LEVEL sum, so that sum can
        // later be compared with the price of the second purchase alone. It runs before the
        // readings below, so its own change is not counted either.
        if (c.kind == PurchaseKind::DEPARTMENT_LEVEL) Game()->Session().Purchases().Run(first);
        // A new game's records come with the chair; take it away to sell it again.
        if (c.kind == PurchaseKind::WAITING_CHAIR) Ent()->UnlockWaitingChair(false);
        // Given before cashBefore is read, so the price is the only difference left between the
        // two wallet readings.
        GiveCash(1e12);
        const int before = c.reading(Game()->Session(), *Ent());
        const LargeNumber investedBefore = Record().TotalInvestment();
        const LargeNumber cashBefore = Game()->Session().Wallet().Cash();
        auto action = c.make(Shop());
        // Run hands back the quote it acted on. The checks below compare against that quote, so no
        // table of prices has to be kept here.
        const auto quote = Game()->Session().Purchases().Run(*action);
        ASSERT_TRUE(quote.CanBuy()) << quote.whyNot;
        EXPECT_GT(quote.price, LargeNumber(0));
        EXPECT_EQ(Game()->Session().Wallet().Cash(), cashBefore - quote.price);
        const int after = c.reading(Game()->Session(), *Ent());
        EXPECT_GT(after, before);
        // Hiring a doctor and selling the chair cost money too, but they leave the department's
        // total investment as it was.
        const bool invests = c.kind == PurchaseKind::DEPARTMENT_LEVEL ||
                             c.kind == PurchaseKind::STAFF_SALARY ||
                             c.kind == PurchaseKind::WAITING_SEATS;
        EXPECT_EQ(Record().TotalInvestment(), invests ? investedBefore + quote.price : investedBefore);
        // The at() call throws when the kind has no entry, so a purchase that was never booked
        // cannot pass. The sum equals a single price because each row plays a game of its own.
        EXPECT_EQ(Game()->Session().Wallet().GetLedger().spent.at(c.kind), quote.price);
        // Check returns what it finds wrong, so an empty result means that the hospital, the
        // wallet and the people still agree after the purchase.
        EXPECT_TRUE(Management::Hospital::HospitalInvariants::Check(
                        *Controller()->HospitalManager(), Game()->Session().Wallet(), Game()->Session().People())
                        .empty());
        // The batch is ended while the host is still up, since the restart below reads the saved
        // game.
        EXPECT_TRUE(Game()->Session().Purchases().EndBatch());  // the batch's one save
        host->Shutdown();

        StartPlaying();
        if (c.kind != PurchaseKind::WAITING_CHAIR) {  // the chair always comes back with the record
            EXPECT_EQ(c.reading(Game()->Session(), *Ent()), after) << "after a restart";
        }
        // The host is destroyed before its directory is emptied and made again. The next row then
        // begins with a new game and not with the one just saved.
        host->Shutdown();
        host.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
}

TEST_F(PurchaseTest, AShortWalletBuysNothingAndSaysWhy) {
    StartPlaying();
    // Paid straight from the wallet and not through Purchases, so that emptying it does not itself
    // count as an unsaved purchase and spoil the last check.
    Game()->Session().Wallet().Pay(Game()->Session().Wallet().Cash(),
                                   PurchaseKind::BOOSTER);  // empty it
    const int staff = Record().StaffCount();
    Management::Economy::HireDepartmentStaff hire(Shop());
    const auto quote = Game()->Session().Purchases().Run(hire);
    EXPECT_FALSE(quote.CanBuy());
    // The text is compared letter for letter, so a new wording of the reason has to be made here
    // as well.
    EXPECT_EQ(quote.whyNot, "not enough cash");
    EXPECT_EQ(Record().StaffCount(), staff);
    EXPECT_FALSE(Game()->Session().Purchases().HasUnsavedPurchases());
}

TEST_F(PurchaseTest, AHireWithNoPlaceForTheDoctorChargesAndCountsNothing) {
    StartPlaying();
    // With plenty of cash the refusal can only come from the missing place, not from the wallet as
    // in the test above.
    GiveCash(1e6);
    // A scene with fewer doctor places than seats: every place is taken.
    while (Ent()->GrabTheDoctorPosition()) {
    }
    // The doctors are counted twice: StaffCount is the saved number and CurrStaff the number in
    // the world. A refused hire must move neither, or the two would part.
    const int staff = Record().StaffCount();
    const int doctors = Ent()->CurrStaff();
    const LargeNumber cash = Game()->Session().Wallet().Cash();
    Management::Economy::HireDepartmentStaff hire(Shop());
    const auto quote = Game()->Session().Purchases().Run(hire);
    EXPECT_FALSE(quote.CanBuy());
    EXPECT_EQ(Game()->Session().Wallet().Cash(), cash);
    EXPECT_EQ(Record().StaffCount(), staff);
    EXPECT_EQ(Ent()->CurrStaff(), doctors);
    // Asks for no entry at all, which is stricter than an entry that holds zero.
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().purchases.count(PurchaseKind::STAFF_HIRE), 0u);
    EXPECT_FALSE(Game()->Session().Purchases().HasUnsavedPurchases());
}

// A purchase that its check allowed but that could not be carried out is given back whole,
// in the currency it was paid in.
struct FailedPurchaseCase {
    // Becomes part of the test's name in the suite below, so it has to be unique and free of
    // spaces.
    const char* name;
    PurchaseKind kind;
    // A row fills in one of the two amounts. The query looks at gems first and uses this price
    // only when gems is zero.
    double price;  // cash, or 0
    int64_t gems;  // gems, or 0
};

// Each row gets a fixture of its own, and so its own boot and its own wallet.
class FailedPurchaseTest : public PurchaseTest,
                           public ::testing::WithParamInterface<FailedPurchaseCase> {};

TEST_P(FailedPurchaseTest, APurchaseThatFailsAfterPaymentIsRefunded) {
    const FailedPurchaseCase& c = GetParam();
    StartPlaying();
    GiveCash(1000);
    Game()->Session().Wallet().EarnGems(50, Management::Economy::MoneySource::REWARD);
    // The check passes and Apply does nothing; the false from CarriedOut is how Run learns that
    // the purchase did not happen. A purchase that can fail after its check has to answer this
    // truthfully to be refunded.
    struct Failing : PurchaseAction {
        explicit Failing(const FailedPurchaseCase& c) : c(c) {}
        PurchaseKind Kind() const override { return c.kind; }
        Management::Economy::Quote Query(const Management::Economy::Wallet& w) const override {
            return c.gems > 0 ? Management::Economy::GemQuote(w, c.gems)
                              : Management::Economy::PricedQuote(w, LargeNumber(c.price));
        }
        void Apply(const Management::Economy::Quote&) override {}
        bool CarriedOut() const override { return false; }
        // Refers to the test's parameter, which outlives this local action.
        const FailedPurchaseCase& c;
    } failing(c);
    // Followers of OnPurchased must hear only of purchases that went through, so the count has to
    // stay at zero.
    int raised = 0;
    auto token = Game()->Session().Purchases().OnPurchased.Subscribe(
        [&](PurchaseKind) { ++raised; });
    const LargeNumber cash = Game()->Session().Wallet().Cash();
    const int32_t gems = Game()->Session().Wallet().Gems();
    // Asking first shows that the wallet could pay, so the refusal that Run returns below comes
    // from the failed delivery.
    ASSERT_TRUE(failing.Query(Game()->Session().Wallet()).CanBuy());
    const auto quote = Game()->Session().Purchases().Run(failing);
    // The handler holds a reference to the local counter, so it is taken off once the run is over.
    Game()->Session().Purchases().OnPurchased.Unsubscribe(token);
    EXPECT_FALSE(quote.CanBuy());
    EXPECT_EQ(Game()->Session().Wallet().Cash(), cash);
    EXPECT_EQ(Game()->Session().Wallet().Gems(), gems);
    // The ledger has to take the payment back as well. If the 300 cash stayed booked as spent, it
    // would expect 300 less than the wallet holds.
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().ExpectedCash(), cash);
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().ExpectedGems(), gems);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Game()->Session().Purchases().HasUnsavedPurchases());
}

// Both prices fit what the test hands out: 300 against at least 1000 cash, and 20 against at least
// 50 gems.
INSTANTIATE_TEST_SUITE_P(
    PaidIn, FailedPurchaseTest,
    ::testing::Values(FailedPurchaseCase{"cash", PurchaseKind::PARKING, 300, 0},
                      FailedPurchaseCase{"gems", PurchaseKind::BOOSTER, 0, 20}),
    [](const ::testing::TestParamInfo<FailedPurchaseCase>& info) { return info.param.name; });

TEST_F(PurchaseTest, TheCampaignDoublesTheIncomePaidForATreatment) {
    StartPlaying();
    Department* ent = Ent();
    // Measures one payment as the change in the wallet, and sets the campaign on each call so that
    // neither measurement depends on the one before.
    auto paidFor = [&](bool campaign) {
        Game()->Session().SetAdCampaignRunning(campaign);
        const LargeNumber before = Game()->Session().Wallet().Cash();
        ent->ReceiveCashFromPatient(ent->transform().position());
        return Game()->Session().Wallet().Cash() - before;
    };
    const LargeNumber plain = paidFor(false);
    // Without this check an income of zero would pass, since twice zero is zero.
    EXPECT_GT(plain, LargeNumber(0));
    EXPECT_EQ(paidFor(true), plain * 2.0);
}

TEST(WalletTest, GemsNeverWrapAndNegativeAwardsStopAtZero) {
    Management::SaveLoad::PlayerScoreModel score;
    // The wallet is given a function that finds the score, not the score itself. Here it returns
    // the local above, which therefore has to be declared first.
    Management::Economy::Wallet wallet([&]() -> Management::SaveLoad::PlayerScoreModel& { return score; });
    // Opened before the first award because the loop compares the ledger with the wallet after
    // each one.
    wallet.OpenBook();
    using Management::Economy::MoneySource;
    // The awards add up in one wallet, so their order matters: 0 + 10 is 10, three billion more
    // stops at 2147483647, less 5 is 2147483642, and the last one stops at 0 instead of going
    // below.
    struct Case {
        int64_t award;
        int32_t expected;
    } cases[] = {{10, 10}, {3000000000LL, INT32_MAX}, {-5, INT32_MAX - 5}, {-INT64_MAX, 0}};
    for (auto c : cases) {
        wallet.EarnGems(c.award, MoneySource::REWARD);
        EXPECT_EQ(wallet.Gems(), c.expected) << c.award;
        // The ledger must book what really reached the wallet, not what was asked for: of the
        // three billion, only the part up to the limit counts.
        EXPECT_EQ(wallet.GetLedger().ExpectedGems(), wallet.Gems());
    }
    // A negative price is refused, as paying it would add money. The gem payment after it fails
    // because the last award left the wallet at zero.
    EXPECT_FALSE(wallet.Pay(LargeNumber(-1), PurchaseKind::BOOSTER));
    EXPECT_FALSE(wallet.PayGems(1, PurchaseKind::BOOSTER));
}

// Two games' ledgers in one program: what one's wallet and purchases raise reaches only
// those who follow that game's.
TEST(WalletTest, TwoGamesInOneProgramHearOnlyTheirOwnMoneyEvents) {
    using Management::Economy::MoneySource;
    using Management::SaveLoad::PlayerScoreModel;
    // The members are built from top to bottom, and each needs the one above it. The wallet's
    // function keeps a pointer to this Game, so a Game must stay where it was made.
    struct Game {
        PlayerScoreModel score;
        Management::Economy::Wallet wallet{[this]() -> PlayerScoreModel& { return score; }};
        Management::Economy::Purchases purchases{wallet, [] {}, [] {}};
        int heard = 0;
    };
    // A price of zero lets the purchase go through on an empty wallet, so no money has to be
    // earned first.
    struct Free : Management::Economy::PurchaseAction {
        PurchaseKind Kind() const override { return PurchaseKind::BOOSTER; }
        Management::Economy::Quote Query(const Management::Economy::Wallet& w) const override {
            return Management::Economy::PricedQuote(w, LargeNumber(0));
        }
        void Apply(const Management::Economy::Quote&) override {}
    };
    struct Row {
        const char* name;
        std::function<Engine::EventToken(Game&)> follow;
        std::function<void(Game&)> act;
    } rows[] = {
        {"wallet change", [](Game& g) { return g.wallet.OnChanged.Subscribe([&g] { ++g.heard; }); },
         [](Game& g) { g.wallet.Earn(LargeNumber(5), MoneySource::REWARD); }},
        {"purchase",
         [](Game& g) {
             return g.purchases.OnPurchased.Subscribe([&g](PurchaseKind) { ++g.heard; });
         },
         [](Game& g) {
             Free free;
             g.purchases.Run(free);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new pair for each row, so the counts start at zero. The tokens can be dropped because
        // each event belongs to its game and ends with it.
        Game first, second;
        r.follow(first);
        r.follow(second);
        r.act(second);
        // Both games are followed but only the second acts; an event shared between them would
        // make this 1.
        EXPECT_EQ(first.heard, 0);
        EXPECT_EQ(second.heard, 1);
    }
}

// Whether a score's money can be changed with no key, or a key made by anyone.
template <class Score>
concept CashMovesWithoutAKey = requires(Score& s) { s.AddCash(LargeNumber(1)); } ||
                               requires(Score& s) { s.DeductCash(LargeNumber(1)); } ||
                               requires(Score& s) { s.SetTotalIncome(LargeNumber(1)); } ||
                               requires(Score& s) { s.SetDiamondCount(1); } ||
                               requires(Score& s) { s.AddDiamonds(1); } ||
                               requires(Score& s) { s.DeductDiamond(1); };
// It has to be a template: there, a constructor that outsiders cannot reach simply makes the
// answer false, while outside a template it would be a compile error.
template <class Key>
concept AnyoneMakesTheKey = requires { Key{}; };

// The score's cash and gems change only with the key that the wallet (and the named set-up of a
// saved game outside play) makes: nothing else can reach them, by construction.
TEST(WalletTest, OnlyTheWalletAndTheSavedGameSetUpChangeTheMoney) {
    using Management::SaveLoad::MoneyKey;
    using Management::SaveLoad::PlayerScoreModel;
    // Checked while compiling, so a single overload that takes no key is enough to stop the build.
    static_assert(!CashMovesWithoutAKey<PlayerScoreModel>);
    static_assert(!AnyoneMakesTheKey<MoneyKey>);
    static_assert(!std::is_default_constructible_v<MoneyKey>);
    PlayerScoreModel score;
    Management::Economy::Wallet wallet([&]() -> PlayerScoreModel& { return score; });
    wallet.Earn(LargeNumber(40), Management::Economy::MoneySource::REWARD);
    ASSERT_TRUE(wallet.Pay(LargeNumber(15), PurchaseKind::BOOSTER));
    Management::SaveLoad::ScoreSetUp::AddDiamonds(score, 3);
    // Read from the score itself: 40 earned less 15 paid leaves 25, and the 3 gems came in through
    // the set-up without the wallet.
    EXPECT_EQ(score.TotalIncome(), LargeNumber(25));
    EXPECT_EQ(score.DiamondCount(), 3);
}

}  // namespace

// Sums of many fractional payments taken in another order differ in their last bits; a real
// missing payment does not hide in that slack.
TEST(LedgerTest, AgreesUpToRoundingButNotAMissingPayment) {
    Management::Economy::Ledger ledger;
    ledger.openingCash = LargeNumber(100);
    ledger.earned[Management::Economy::MoneySource::TREATMENT] = LargeNumber(1e12 / 3);
    const LargeNumber expected = ledger.ExpectedCash();
    struct Case { const char* what; LargeNumber cash; bool agrees; };
    // The slack is a share of the expected sum, here about 333 coins. The last bits come to about
    // 0.03 and one coin is less than 333, so both pass, while 1000 fails in either direction.
    const Case cases[] = {
        {"exact", expected, true},
        {"last bits", expected * (1 + 1e-13), true},
        {"one coin short", expected - LargeNumber(1), true},  // a billionth of 3.3e11 is 333
        {"a thousand short", expected - LargeNumber(1000), false},
        {"a thousand over", expected + LargeNumber(1000), false},
    };
    for (const Case& c : cases) EXPECT_EQ(ledger.Agrees(c.cash), c.agrees) << c.what;
    // With nothing expected the slack shrinks too, so even a hundredth of a coin counts as a
    // difference.
    Management::Economy::Ledger small;
    EXPECT_TRUE(small.Agrees(LargeNumber(0)));
    EXPECT_FALSE(small.Agrees(LargeNumber(0.01)));
}
