// The money effects: pooled coin bursts and payment figures, and rewards that fly to the header.
#include "UiTestSupport.h"
#include "platform/Scene.h"
#include "view/presentation/FloatingVFXHandler.h"
#include "view/presentation/HUDPaymentHoverVFXHandler.h"
#include "view/presentation/ParticleEffect.h"
#include "view/presentation/VFXController.h"
#include "view/presentation/VFXNumberHover.h"

using namespace Management::vfx;
using Engine::GameObject;
using Engine::Vector3;
using Arr = nlohmann::json::array_t;

namespace {

class MoneyEffectsTest : public WidgetTest {};

TEST_F(MoneyEffectsTest, BurstsArePooledAndReusedOnceFinished) {
    auto* go = Engine::World::Get().CreateObject("ENT", nullptr, scene);
    auto* vfx = go->AddComponent<VFXController>();
    vfx->Initilize("VFX_MoneyParticle");
    // No burst can finish between these calls, so each one needs its own pool entry.
    for (int i = 0; i < 3; ++i) vfx->PlayVFX({float(i), 2, 0});
    ASSERT_EQ(vfx->Pool().size(), 3u);
    StepSeconds(0.2);
    for (auto* p : vfx->Pool()) EXPECT_TRUE(p->IsPlaying());
    // By 1.7 s the bursts have ended, so the next call takes the first entry again and moves it
    // instead of growing the pool.
    StepSeconds(1.5);
    vfx->PlayVFX({5, 2, 0});
    EXPECT_EQ(vfx->Pool().size(), 3u);
    EXPECT_EQ(vfx->Pool()[0]->transform().position(), (Vector3{5, 2, 0}));
}

TEST_F(MoneyEffectsTest, PaymentFiguresRiseShowTheShortAmountAndGoBackToThePool) {
    auto* go = Engine::World::Get().CreateObject("Numbers", nullptr, scene);
    auto* h = go->AddComponent<HUDPaymentHoverVFXHandler>();
    h->ShowHoverVFX(1500, {2, 0, 3});
    h->ShowHoverVFX(20, {4, 0, 3});
    ASSERT_EQ(h->Pool().size(), 2u);
    // The same object is followed through its whole cycle: shown, risen, switched off, then shown
    // again with another amount.
    VFXNumberHover* first = h->Pool()[0];
    EXPECT_EQ(first->txtAmount, "$1.5K");
    // The figure was asked for at height 0, so it starts at 1 and ends at 2.
    EXPECT_FLOAT_EQ(first->transform().position().y, 1.f);  // raised by vfxYOffset
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(first->transform().position().y, 2.f);  // then by animteYUpto
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Both figures are idle by now; the first one is switched on again and its text replaced.
    h->ShowHoverVFX(7, {0, 0, 0});
    EXPECT_EQ(h->Pool().size(), 2u);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->txtAmount, "$7");
}

TEST_F(MoneyEffectsTest, RewardsFlyToTheirCounterAndAreDestroyedASecondAfterLanding) {
    // The placeholders mark where rewards land. The coin's 20 to 60 box has its centre at (40,
    // 40); the gem's hangs from the right edge, 1280 - 60 to 1280 - 20, so its centre is at x =
    // 1240.
    Build(Obj("Ui", Arr{Canvas(), Rect(0, 0, 1, 1)},
              Arr{Obj("Coin", Arr{Rect(0, 0, 0, 0, 20, 20, 60, 60)}),
                  Obj("Gem", Arr{Rect(1, 0, 1, 0, -60, 20, -20, 60)})}));
    Build(Obj("Container", Arr{Comp("VFXContainer", {{"vfxAssetHolderArr",
                                                      {{"COIN_REWARD", "VFX_CoinReward"},
                                                       {"GEMS_REWARD", "VFX_GemsReward"}}},
                                                     {"vfxFloatTime", 1.0}})}));
    // The paths refer to the placeholder and container objects built above.
    GameObject* fx =
        Build(Obj("FloatingVFX", Arr{Rect(0, 0, 1, 1), Canvas(450),
                                     Comp("FloatingVFXHandler", {{"coinPlaceholder", "Ui/Coin"},
                                                                 {"gemsPlaceholder", "Ui/Gem"},
                                                                 {"vfxContainer", "Container"}})}));
    auto* handler = fx->GetComponent<FloatingVFXHandler>();
    Engine::UILayout::Build(1280, 720);
    GameObject* coin = handler->PlayVFX({640, 500, 0}, VFXType::COIN_REWARD);
    GameObject* gem = handler->PlayVFX({640, 500, 0}, VFXType::GEMS_REWARD);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(gem, nullptr);
    EXPECT_NEAR(CenterOf(coin).x, 640, 0.5);
    // Just past the 1 s vfxFloatTime, so both rewards have landed.
    StepSeconds(1.05);
    EXPECT_NEAR(CenterOf(coin).x, 40, 0.5);  // on the cash counter
    EXPECT_NEAR(CenterOf(coin).y, 40, 0.5);
    EXPECT_NEAR(CenterOf(gem).x, 1240, 0.5);  // on the gems counter
    // At 1.95 s the landed rewards still exist; at 2.15 s, more than a second after landing, they
    // must be gone.
    StepSeconds(0.9);
    EXPECT_NE(scene->FindByName("VFX_CoinReward"), nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(scene->FindByName("VFX_CoinReward"), nullptr);
    EXPECT_EQ(scene->FindByName("VFX_GemsReward"), nullptr);
}

}  // namespace
