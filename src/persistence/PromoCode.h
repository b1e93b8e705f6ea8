#pragma once

#include "persistence/SaveCodec.h"

namespace Management::SaveLoad {

// Promo codes already redeemed in this saved game; each works once.
class PromoCode {
  public:
    bool Is2TCoinPromocodeUsed() const { return is2TCoinPromocodeUsed; }
    void Use2TPromoCode() { is2TCoinPromocodeUsed = true; }
    bool IsTravelledToCityCodeused() const { return isTravelledToCityCodeUsed; }
    void UseTravelToCityPromoCode() { isTravelledToCityCodeUsed = true; }
    // The move it paid for never happened: the code works again.
    void GiveBackTravelToCityPromoCode() { isTravelledToCityCodeUsed = false; }

  private:
    friend struct Arch::Save::SaveFieldAccess;
    bool is2TCoinPromocodeUsed = false;
    bool isTravelledToCityCodeUsed = false;
};

}  // namespace Management::SaveLoad
