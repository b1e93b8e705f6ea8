#pragma once
#include "base/LargeNumber.h"
#include "sim/ledger/Purchase.h"

namespace Management {
class GameSession;
namespace Parking { class ParkingManager; }
}  // namespace Management

namespace Management::Economy {

// What the parking lot's purchases work on.
struct ParkingShop {
    GameSession& session;
    Parking::ParkingManager& parking;
};

struct ParkingPricing {
    // The next stage of the lot: base x multiplier^(places div places-per-step); none past the
    // last place.
    static LargeNumber NextStage(const ParkingShop& shop);
    // The next advertising step: base x multiplier^(arrival rate above its start).
    static LargeNumber NextAdvert(const ParkingShop& shop);
    static int Places(const ParkingShop& shop);
    static int MaxPlaces(const ParkingShop& shop);
};

// The lot's next stage (more places, the lot grows in the world); free while the tutorial
// asks for it.
class BuyParkingStage : public PurchaseAction {
public:
    explicit BuyParkingStage(ParkingShop shop, bool free = false) : shop(shop), free(free) {}
    PurchaseKind Kind() const override { return PurchaseKind::PARKING; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;
    bool CarriedOut() const override { return done; }

private:
    ParkingShop shop;
    bool free;
    bool done = false;
};

// One more patient per minute arriving; free while the tutorial asks for it.
class BuyAdvertising : public PurchaseAction {
public:
    explicit BuyAdvertising(ParkingShop shop, bool free = false) : shop(shop), free(free) {}
    PurchaseKind Kind() const override { return PurchaseKind::ADVERTISING; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;

private:
    ParkingShop shop;
    bool free;
};

}  // namespace Management::Economy
