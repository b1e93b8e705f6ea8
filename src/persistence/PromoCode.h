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

  private:
    friend struct Arch::Save::SaveFieldAccess;
    bool is2TCoinPromocodeUsed = false;
    bool isTravelledToCityCodeUsed = false;
};

}  // namespace Management::SaveLoad
