/*
 * Sells two things for the parking: the next stage of parking places and advertising that raises
 * the patients per minute. Both prices start from the parking data; a stage is priced by the
 * places already open, an advert by the saved patient rate. Query refuses or prices, and Apply
 * then acts on the parking manager without repeating the checks, so it must follow a Query that
 * passed.
 */
#include "sim/actions/ParkingPurchases.h"
#include "persistence/MasterLoader.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "services/GameNotificationHandler.h"

#include <cmath>

#include "base/Utils.h"
#include "sim/session/GameSession.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "types/DepartmentType.h"
#include "types/NotificationType.h"

namespace Management::Economy {

namespace {

SaveLoad::ParkingUnitSaveModel& Saved(const ParkingShop& shop) {
    return const_cast<GameSession&>(shop.session).MasterLoader().ParkingUnitSaveModel();
}

}  // namespace

int ParkingPricing::Places(const ParkingShop& shop) {
    auto* slots = shop.parking.ParkingSlotHandler();
    return slots ? slots->GetCountOfUnlockedParkingSlots() : 0;
}

// Without parking data this is 0, which on its own would read as "MAX"; the stage query therefore
// tests for the data first.
int ParkingPricing::MaxPlaces(const ParkingShop& shop) {
    return shop.parking.ParkingJson() ? shop.parking.ParkingJson()->MaxParkingSlots() : 0;
}

LargeNumber ParkingPricing::NextStage(const ParkingShop& shop) {
    const auto& json = shop.parking.ParkingJson();
    if (!json) return LargeNumber(0);
    const int per = json->UnlockParkingPerUpgrade;
    // Counts the stages already bought: 12 open places at 4 per upgrade make 3 steps, and 14 also
    // make 3, since the division drops the rest. The test on `per` keeps a zero in the data from
    // dividing by zero.
    const int steps = per > 0 ? Places(shop) / per : 0;
    return Utils::CalculateCostWithMultiplier(steps, LargeNumber(json->ParkingBaseCost),
                                              json->ParkingCostMultiplier);
}

LargeNumber ParkingPricing::NextAdvert(const ParkingShop& shop) {
    const auto& json = shop.parking.ParkingJson();
    if (!json) return LargeNumber(0);
    LargeNumber price = Utils::CalculateCostWithMultiplier(
        Saved(shop).GetPatientPerMinWithoutOffset(), LargeNumber(json->AdvertisementBaseCost),
        json->AdvertisementCostMultiplier);
    // A formula result of zero or less is replaced by the base cost, so the formula cannot give an
    // advert away; only the `free` flag does that.
    return price <= LargeNumber(0) ? LargeNumber(json->AdvertisementBaseCost) : price;
}

Quote BuyParkingStage::Query(const Wallet& wallet) const {
    if (!shop.parking.ParkingJson() || !shop.parking.ParkingSlotHandler())
        return NotOnSale("no parking data");
    if (ParkingPricing::Places(shop) >= ParkingPricing::MaxPlaces(shop)) return NotOnSale("MAX");
    // `free` changes the price only; missing data or a full car park still refuses the purchase.
    return PricedQuote(wallet, free ? LargeNumber(0) : ParkingPricing::NextStage(shop));
}

void BuyParkingStage::Apply(const Quote&) {
    // Success is measured by counting: 8 places before and 12 after means done, 8 and 8 means
    // nothing opened, and then the parking-full notification stays.
    const int before = ParkingPricing::Places(shop);
    shop.parking.ParkingSlotHandler()->UnlockNewParkingSlot(true);
    done = ParkingPricing::Places(shop) > before;  // false: the scene had no next stage
    if (!done) return;
    if (auto* notes = shop.session.GetGameNotificationHandler())
        notes->RemoveNotification(Hospital::DepartmentType::NONE,
                                  GameNotifications::NotificationType::PARKING_FULL);
}

Quote BuyAdvertising::Query(const Wallet& wallet) const {
    if (!shop.parking.ParkingJson()) return NotOnSale("no parking data");
    if (shop.parking.IsMaxUpgraded()) return NotOnSale("MAX");
    return PricedQuote(wallet, free ? LargeNumber(0) : ParkingPricing::NextAdvert(shop));
}

void BuyAdvertising::Apply(const Quote&) {
    shop.parking.IncreasePatientPerMinAfterAdvertisement();
}

}  // namespace Management::Economy
