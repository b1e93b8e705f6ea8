/*
 * Builds scenes and prefabs from small JSON files written to a temporary assets folder, then
 * checks the objects that come out and the lines reported for bad data. The fixture points the
 * asset path at that folder and drops the cached prefabs and build list, so that each test loads
 * its own files. A Marker component records what the loader gave it: its fields first, then its
 * references, and last whether those references were ready in Awake. Synchronous tests build into
 * the fixture's scene, while the last one goes through SceneManager and steps the engine to move
 * the load on.
 */
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/EngineComponents.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/SceneProblems.h"
#include "platform/Visual.h"

using namespace Engine;

namespace {

// Probe component whose state shows the order of loading: LoadFields fills value and target,
// ResolveReferences turns target into a pointer, and Awake notes whether that had already
// happened.
class Marker : public Component {
public:
    int value = 0;
    std::string target;
    GameObject* resolved = nullptr;
    bool resolvedBeforeAwake = false;
    void LoadFields(const nlohmann::json& f) override {
        // The present value is passed as the fallback, so a field that is absent or of the wrong
        // type leaves the member as it was.
        value = SceneFields::Int(f, "value", value);
        target = SceneFields::String(f, "target", target);
    }
    // Looks the path up in the whole scene, so a target can be an object listed elsewhere in the
    // document. An empty target means no reference and leaves resolved null.
    void ResolveReferences() override {
        if (!target.empty()) resolved = gameObject()->scene()->Find(target);
    }

protected:
    // With an empty target this is true at once. Only a Marker that names a target tells anything
    // about the order.
    void Awake() override { resolvedBeforeAwake = target.empty() || resolved != nullptr; }
};

// Gives each test its own assets folder holding one Room prefab: a Marker of value 1 at the top, a
// Bed at x 1 and a Door whose Marker has value 5.
class SceneLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char tmpl[] = "/tmp/wardly-scene-XXXXXX";
        // mkdtemp replaces the X's inside tmpl itself, so the template has to be a writable array
        // and not a string literal.
        dir = mkdtemp(tmpl);
        std::filesystem::create_directories(dir + "/prefabs");
        std::filesystem::create_directories(dir + "/scenes");
        Paths::SetAssetsDir(dir);
        // Prefabs and the build list outlive a test, so both are refreshed after the folder
        // changes. Otherwise a Room or scene list read from an earlier folder could still be used.
        SceneLoader::ClearPrefabCache();
        SceneManager::ReloadBuildList();
        // SetUp runs before each test but the registry lasts for the whole process, and a second
        // registration of a name is refused with an error.
        if (!ComponentRegistry::Has("Marker")) ComponentRegistry::Register<Marker>("Marker");
        RegisterEngineComponents();
        Write("prefabs/Room.json", R"({"name": "Room", "components": [{"type": "Marker", "value": 1}],
            "children": [{"name": "Bed", "position": [1, 0, 0],
                          "components": [{"type": "Visual", "color": "#112233"}]},
                         {"name": "Door", "components": [{"type": "Marker", "value": 5}]}]})");
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
        // Back to the real designer data for the tests that follow in this process.
        Paths::SetAssetsDir("");
        // Needed after the path is set back, or later tests could be served the Room prefab and
        // scene list of the deleted folder.
        SceneLoader::ClearPrefabCache();
        SceneManager::ReloadBuildList();
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the loader opens it. The prefabs and scenes folders must already exist.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir + "/" + rel) << text; }
    std::string dir;
};

}  // namespace

// Overrides apply at two levels: the instance's own components object changes the prefab's top
// object, and each overrides entry changes the descendant at its path. A path that matches nothing
// is reported and the rest of the instance is still built.
TEST_F(SceneLoaderTest, PrefabInstanceTakesItsOverrides) {
    nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
        {"prefab": "Room", "name": "ENT", "position": [10, 0, 0],
         "components": {"Marker": {"value": 2}},
         "overrides": [{"path": "Door", "active": false, "components": {"Marker": {"value": 9}}},
                       {"path": "Bed", "components": {"Visual": {"label": "bed"}}},
                       {"path": "Nowhere", "active": false}]},
        {"name": "Pointer", "components": [{"type": "Marker", "target": "ENT/Bed"}]}]})");
    LogCapture cap;
    ASSERT_TRUE(SceneLoader::Build(doc, scene, nullptr));
    GameObject* ent = scene->Find("ENT");
    ASSERT_TRUE(ent);
    EXPECT_EQ(ent->GetComponent<Marker>()->value, 2);
    EXPECT_FALSE(scene->Find("ENT/Door")->activeSelf());
    EXPECT_EQ(scene->Find("ENT/Door")->GetComponent<Marker>()->value, 9);
    auto* bed = scene->Find("ENT/Bed")->GetComponent<Visual>();
    EXPECT_EQ(bed->label, "bed");
    EXPECT_EQ(bed->color, 0x112233u);  // the prefab's field survives the override
    // The instance's position replaces that of the prefab's top object and Bed keeps its local
    // offset: 10 + 1 = 11.
    EXPECT_EQ(scene->Find("ENT/Bed")->transform().position(), Vector3(11, 0, 0));
    EXPECT_TRUE(Log::ContainsPrefix("Prefab override path 'Nowhere' not found"));
    auto* pointer = scene->Find("Pointer")->GetComponent<Marker>();
    EXPECT_EQ(pointer->resolved, scene->Find("ENT/Bed"));
    // Pointer has a target, so this holds only if ResolveReferences found the bed before Awake
    // ran.
    EXPECT_TRUE(pointer->resolvedBeforeAwake);
}

// Faults inside the objects list do not fail the build: the unknown component and the missing
// prefab are reported while A and its Marker are still made. A document without an objects list
// does fail, and fills the error text.
TEST_F(SceneLoaderTest, BadSceneDataIsReportedAndSkipped) {
    LogCapture cap;
    nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "NoSuchType"}, {"type": "Marker", "value": "x"}]},
        {"prefab": "Missing", "name": "B"}]})");
    ASSERT_TRUE(SceneLoader::Build(doc, scene, nullptr));
    EXPECT_TRUE(Log::Contains("Unknown component type 'NoSuchType' on 'A'"));
    EXPECT_TRUE(Log::ContainsPrefix("Prefab 'Missing' could not be loaded"));
    EXPECT_EQ(scene->Find("A")->GetComponent<Marker>()->value, 0);  // mistyped field keeps default
    std::string err;
    EXPECT_FALSE(SceneLoader::Build(nlohmann::json::parse(R"({"things": []})"), scene, &err));
    EXPECT_FALSE(err.empty());
}

// Ward nests Room twice, so this covers an override inside a prefab that must touch Right and
// leave Left alone, on the first build and on the repeat.
TEST_F(SceneLoaderTest, APrefabNamedAloneBuildsAlikeEachTimeAndABrokenOneIsReportedEachTime) {
    Write("prefabs/Ward.json", R"({"name": "Ward", "children": [
        {"prefab": "Room", "name": "Left"},
        {"prefab": "Room", "name": "Right", "overrides": [{"path": "Door", "active": false}]}]})");
    Write("prefabs/Broken.json", R"({"name": "Broken", "children": [
        {"prefab": "Room", "overrides": [{"path": "Nowhere", "active": false}]}]})");
    GameObject* first = SceneLoader::InstantiatePrefab("Ward", nullptr, scene);
    ASSERT_TRUE(first);
    // Changed before the second build on purpose: if instances shared data with the stored prefab,
    // second would show 42 in its Left room where 1 is expected.
    first->Find("Left")->GetComponent<Marker>()->value = 42;  // a built object owns its fields
    GameObject* second = SceneLoader::InstantiatePrefab("Ward", nullptr, scene);
    ASSERT_TRUE(second && second != first);
    for (GameObject* ward : {first, second}) {
        EXPECT_EQ(ward->Find("Right")->GetComponent<Marker>()->value, 1);
        EXPECT_TRUE(ward->Find("Left/Door")->activeSelf());
        EXPECT_FALSE(ward->Find("Right/Door")->activeSelf());
        EXPECT_EQ(ward->Find("Left/Bed")->transform().localPosition, Vector3(1, 0, 0));
    }
    EXPECT_EQ(second->Find("Left")->GetComponent<Marker>()->value, 1);

    // Collects the fault lines from here on. Repeats have to be counted, which a plain check for
    // the presence of a line could not do.
    SceneProblems problems;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(SceneLoader::InstantiatePrefab("Broken", nullptr, scene));
    ASSERT_TRUE(SceneLoader::InstantiatePrefab("Missing", nullptr, scene));
    ASSERT_TRUE(SceneLoader::InstantiatePrefab("Missing", nullptr, scene));
    int overrides = 0, missing = 0;
    for (const auto& line : problems.Lines()) {
        // starts_with gives a bool that adds 0 or 1. Two builds of Broken, each with one bad path,
        // must give 2, so a fault may not be reported on the first load alone.
        overrides += line.starts_with("Prefab override path 'Nowhere' not found");
        missing += line.starts_with("Prefab 'Missing' could not be loaded");
    }
    EXPECT_EQ(overrides, 2);
    EXPECT_EQ(missing, 2);
}

// Covers a held load, an additive load and a load of a name that is not in the build list.
TEST_F(SceneLoaderTest, AsyncLoadHoldsActivationUntilAllowed) {
    Write("scenes/build.json", R"([{"name": "Main", "file": "main.json"}, {"name": "Extra", "file": "extra.json"}])");
    Write("scenes/main.json", R"({"objects": [{"name": "M", "components": [{"type": "Marker"}]}]})");
    Write("scenes/extra.json", R"({"objects": [{"name": "E"}]})");
    auto op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Single);
    // Set before the first step, so the load cannot activate ahead of the hold.
    op->allowSceneActivation = false;
    Step(5);
    // A held load stops at 0.9 and is not done, however many steps pass. One more step after the
    // release completes it.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    Step();
    ASSERT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
    auto extra = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Step(2);
    EXPECT_TRUE(extra->isDone);
    EXPECT_EQ(World::Get().Scenes().size(), 2u);  // Main replaced the fixture's scene; Extra joined it
    LogCapture cap;
    auto missing = SceneManager::LoadSceneAsync("Nope", LoadSceneMode::Additive);
    Step(2);
    // A failed load still becomes done, so code waiting on isDone does not wait for ever and has
    // to look at failed as well.
    EXPECT_TRUE(missing->isDone && missing->failed);
    EXPECT_TRUE(Log::ContainsPrefix("Scene 'Nope' could not be loaded"));
}
