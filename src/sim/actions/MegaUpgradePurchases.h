#pragma once
#include "sim/ledger/Purchase.h"
#include "types/MegaUpgradeTypes.h"

namespace Management {
class GameSession;
}

namespace Management::Economy {

// One more level of a mega upgrade, for the gem price of that level. Not on sale at its top
// level ("MAX"), when its data marks it inactive or cannot be read.
class BuyMegaUpgrade : public PurchaseAction {
  public:
    BuyMegaUpgrade(GameSession& session, Scriptable::MegaUpgradeTypes type)
        : session(session), type(type) {}
    PurchaseKind Kind() const override { return PurchaseKind::MEGA_UPGRADE; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;

    // The gem price of the next level as the screen shows it; none when it is not on sale.
    static std::optional<int32_t> NextPrice(const GameSession& session,
                                            Scriptable::MegaUpgradeTypes type);

  private:
    GameSession& session;
    Scriptable::MegaUpgradeTypes type;
};

}  // namespace Management::Economy
