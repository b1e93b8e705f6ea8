/*
 * Resolves path references from one component to other objects in a small fixed tree and checks
 * both the result and the exact fault line. SceneRefs is built on the component that holds the
 * reference, which supplies the starting point for relative paths and the name and path that open
 * each fault. A live SceneProblems collects those lines, and without one they go to the log. The
 * last test covers the component registry, where the first registration of a name wins.
 */
#include <optional>

#include "EngineFixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/SceneProblems.h"
#include "platform/SceneRefs.h"

using namespace Engine;

namespace {

// Holder and target are separate types, so an object can exist and still lack the component asked
// for.
class RefHolder : public Component {};
class RefTarget : public Component {};

// Builds the same tree for each test. The holder sits two levels below a root, which leaves room
// for paths that climb, go sideways and run past the top.
class SceneRefsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The registry outlives the fixture, so from the second test on the names are already
        // there and registering again would log an error.
        if (!ComponentRegistry::Has("RefHolder")) ComponentRegistry::Register<RefHolder>("RefHolder");
        if (!ComponentRegistry::Has("RefTarget")) ComponentRegistry::Register<RefTarget>("RefTarget");
        // World/Wing/Room (the holder) with Room/Bed below it, World/Hall/Desk beside it,
        // and a second root Yard.
        World& w = World::Get();
        GameObject* root = w.CreateObject("World", nullptr, scene);
        GameObject* wing = w.CreateObject("Wing", root, scene);
        room = w.CreateObject("Room", wing, scene);
        holder = room->AddComponent<RefHolder>();
        target(w.CreateObject("Bed", room, scene));
        GameObject* hall = w.CreateObject("Hall", root, scene);
        target(w.CreateObject("Desk", hall, scene));
        w.CreateObject("Plain", hall, scene);  // no RefTarget on it
        target(w.CreateObject("Yard", nullptr, scene));
    }
    // Marks an object as one that Get and GetAll can return for RefTarget.
    void target(GameObject* go) { go->AddComponent<RefTarget>(); }

    GameObject* room = nullptr;
    RefHolder* holder = nullptr;
};

// One table over every form of path; each row names the object the reference should reach
// (none: it stays null) and the single fault line expected, if any.
TEST_F(SceneRefsTest, ResolvesEveryPathFormAndReportsFaultsInOneFormat) {
    // When reaches is null the result must be null. Fault is a separate column because an empty
    // path gives null without being a fault.
    struct Case {
        const char* path;
        const char* reaches;  // object path, or null
        const char* fault;    // expected line, or null
    };
    // Each fault opens with the holder's type, its full path and the field name, followed by the
    // quoted path and the reason.
    const std::string who = "Game Error!! RefHolder 'World/Wing/Room': bed '";
    // Relative paths start at the holder's object, Room. In "../../Hall/Desk" the first step
    // reaches Wing and the second World, which gives World/Hall/Desk. Four steps up run past
    // World, so Yard is not found that way although it is a root.
    const Case cases[] = {
        {"World/Wing/Room/Bed", "World/Wing/Room/Bed", nullptr},  // absolute
        {"Yard", "Yard", nullptr},                                // another root
        {"./Bed", "World/Wing/Room/Bed", nullptr},                // below the object
        {"../../Hall/Desk", "World/Hall/Desk", nullptr},          // from the grandparent
        {"./../../Hall/Desk", "World/Hall/Desk", nullptr},        // steps mixed
        {"", nullptr, nullptr},                                   // no reference at all
        {"World/Nowhere", nullptr, "is not in the scene"},        // missing object
        {"./Desk", nullptr, "is not in the scene"},               // relative, not below
        {"../../../../Yard", nullptr, "is not in the scene"},     // above the roots
        {"World/Hall/Plain", nullptr, "has no RefTarget"},        // missing component
        {"..", nullptr, "has no RefTarget"},                      // the parent itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new collector for each row, so the count below covers this path alone.
        SceneProblems problems;
        RefTarget* got = SceneRefs(*holder).Get<RefTarget>("bed", c.path);
        if (c.reaches) {
            ASSERT_NE(got, nullptr);
            // The full path is compared, since a name alone would not show which branch the object
            // was found in.
            EXPECT_EQ(got->gameObject()->Path(), c.reaches);
        } else {
            EXPECT_EQ(got, nullptr);
        }
        if (c.fault) {
            // Exactly one line: a missing object must not also be reported as missing its
            // component.
            ASSERT_EQ(problems.Lines().size(), 1u);
            EXPECT_EQ(problems.Lines()[0], who + c.path + "' " + c.fault);
        } else {
            EXPECT_TRUE(problems.Lines().empty());
        }
    }
}

TEST_F(SceneRefsTest, ObjectsTransformsAndListsSkipTheUnresolvedEntries) {
    SceneProblems problems;
    const SceneRefs refs(*holder);
    // A single dot is the holder's own object.
    EXPECT_EQ(refs.Object("self", "."), room);
    EXPECT_EQ(refs.TransformOf("bed", "./Bed"), &room->Find("Bed")->transform());
    // The middle path fails and is left out rather than kept as a null, so three paths give two
    // entries.
    auto points = refs.Transforms("points", {"./Bed", "Nowhere", "Yard"});
    ASSERT_EQ(points.size(), 2u);
    auto targets = refs.GetAll<RefTarget>("targets", {"Yard", "World/Hall/Plain", "../../Hall/Desk"});
    ASSERT_EQ(targets.size(), 2u);
    // Desk was third in the list and is now at index 1: the entries that resolve close up and keep
    // their order.
    EXPECT_EQ(targets[1]->gameObject()->name(), "Desk");
    refs.NotSet("gate");
    // Comparing the whole list fixes the order of the reports and also shows that the paths that
    // did resolve added nothing.
    EXPECT_EQ(problems.Lines(),
              (std::vector<std::string>{
                  "Game Error!! RefHolder 'World/Wing/Room': points 'Nowhere' is not in the scene",
                  "Game Error!! RefHolder 'World/Wing/Room': targets 'World/Hall/Plain' has no "
                  "RefTarget",
                  "Game Error!! RefHolder 'World/Wing/Room': gate is not set"}));
}

// No SceneProblems is alive here, unlike in the tests above, so the same line has to appear in the
// log.
TEST_F(SceneRefsTest, FaultsGoToTheLogWhenNoCollectorListens) {
    LogCapture capture;
    SceneRefs(*holder).Object("door", "World/Nowhere");
    EXPECT_TRUE(Log::Contains(
        "Game Error!! RefHolder 'World/Wing/Room': door 'World/Nowhere' is not in the scene"));
}

// Local types and a name of their own keep this entry apart from the components registered by the
// fixture.
TEST(ComponentRegistryTest, ASecondRegistrationOfANameIsRefusedWithAnError) {
    struct First : Component {};
    struct Second : Component {};
    LogCapture capture;
    ASSERT_TRUE(ComponentRegistry::Register<First>("TwiceRegistered"));
    EXPECT_FALSE(ComponentRegistry::Register<Second>("TwiceRegistered"));
    EXPECT_TRUE(Log::Contains("Game Error!! Component type 'TwiceRegistered' is registered twice: "
                              "the second registration is refused"));
    // The first factory stays in use.
    auto made = ComponentRegistry::Create("TwiceRegistered");
    // The cast checks the type of the object really made: had the second registration replaced the
    // factory, it would be a Second and the cast would give null.
    EXPECT_NE(dynamic_cast<First*>(made.get()), nullptr);
    EXPECT_EQ(ComponentRegistry::NameOf<First>(), "TwiceRegistered");
}

}  // namespace
