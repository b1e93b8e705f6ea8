// A screen's "refs" block names its widgets by paths below the screen object; they are looked
// up, and faults reported, by the scene's reference resolver.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/SceneProblems.h"
#include "view/ui/WidgetRefs.h"

using Management::UI::WidgetRefs;

namespace {

class TestScreen : public Engine::Component {};
class TestWidget : public Engine::Component {};

class WidgetRefsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!Engine::ComponentRegistry::Has("TestScreen"))
            Engine::ComponentRegistry::Register<TestScreen>("TestScreen");
        if (!Engine::ComponentRegistry::Has("TestWidget"))
            Engine::ComponentRegistry::Register<TestWidget>("TestWidget");
        // Canvas/Screen (the screen) with Info/Level below it; Canvas/Other beside it.
        auto& w = Engine::World::Get();
        Engine::GameObject* canvas = w.CreateObject("Canvas", nullptr, scene);
        Engine::GameObject* go = w.CreateObject("Screen", canvas, scene);
        screen = go->AddComponent<TestScreen>();
        go->AddComponent<TestWidget>();
        Engine::GameObject* info = w.CreateObject("Info", go, scene);
        w.CreateObject("Level", info, scene)->AddComponent<TestWidget>();
        w.CreateObject("Plain", info, scene);
        w.CreateObject("Other", canvas, scene)->AddComponent<TestWidget>();
        refs.Load(nlohmann::json{{"refs",
                                  {{"level", "Info/Level"},
                                   {"self", "."},
                                   {"plain", "Info/Plain"},
                                   {"gone", "Info/Gone"},
                                   {"other", "Other"},
                                   {"blank", ""},
                                   {"number", 5}}}});
    }
    TestScreen* screen = nullptr;
    WidgetRefs refs;
};

TEST_F(WidgetRefsTest, PathsBelowTheScreenResolveAndFaultsAreOneLineEach) {
    struct Case {
        const char* field;
        const char* reaches;  // the widget's object, or null
        const char* fault;    // the line expected, or null
    };
    const std::string who = "Game Error!! TestScreen 'Canvas/Screen': ";
    const Case cases[] = {
        {"level", "Canvas/Screen/Info/Level", nullptr},
        {"self", "Canvas/Screen", nullptr},
        {"plain", nullptr, "plain './Info/Plain' has no TestWidget"},
        {"gone", nullptr, "gone './Info/Gone' is not in the scene"},
        // Below the screen only: a root of the same name is not reached.
        {"other", nullptr, "other './Other' is not in the scene"},
        {"blank", nullptr, "blank is not set"},
        {"number", nullptr, nullptr},   // not a path: not kept
        {"unnamed", nullptr, nullptr},  // a field the block does not name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Engine::SceneProblems problems;
        TestWidget* got = refs.Get<TestWidget>(*screen, c.field);
        if (c.reaches) {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->gameObject()->Path(), c.reaches);
        } else {
            EXPECT_EQ(got, nullptr);
        }
        if (c.fault) {
            ASSERT_EQ(problems.Lines().size(), 1u);
            EXPECT_EQ(problems.Lines()[0], who + c.fault);
        } else {
            EXPECT_TRUE(problems.Lines().empty());
        }
    }
    EXPECT_FALSE(refs.Has("number"));
    EXPECT_TRUE(refs.Has("blank"));
}

TEST_F(WidgetRefsTest, AnObjectReferenceNeedsNoWidgetAndAMissingOneIsLogged) {
    Engine::SceneProblems problems;
    EXPECT_EQ(refs.Object(*screen, "plain")->Path(), "Canvas/Screen/Info/Plain");
    EXPECT_TRUE(problems.Lines().empty());
    EXPECT_EQ(refs.Object(*screen, "gone"), nullptr);
    EXPECT_EQ(problems.Lines().size(), 1u);
}

}  // namespace
