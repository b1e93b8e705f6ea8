/*
 * Runs the designer data check through DataCheckCommand and compares both its return value and its
 * whole printed text. One test passes the shipped assets and expects 0 with a single closing line.
 * The parameterised cases each copy those assets to a temporary folder, change one JSON document
 * there and expect 1, one problem line and a count. The copy is made before the change and removed
 * when the case ends, so the source assets are only read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/DataCheckCommand.h"
#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The shipped assets copied to a temporary folder, so one case can break a scene or a prefab.
class AssetCopy {
public:
    explicit AssetCopy(const std::string& name)
        : root(fs::temp_directory_path() /
               ("wardly-datacmd-" + std::to_string(::getpid()) + "-" + name)) {
        // A folder left behind by an earlier process with the same id would otherwise mix its
        // files into this copy.
        fs::remove_all(root);
        fs::copy(WARDLY_SOURCE_ASSETS, root, fs::copy_options::recursive);
    }
    ~AssetCopy() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the test program.
        fs::remove_all(root, ec);
    }
    AssetCopy(const AssetCopy&) = delete;
    AssetCopy& operator=(const AssetCopy&) = delete;

    std::string Dir() const { return root.string(); }
    void Edit(const std::string& rel, const std::function<void(json&)>& change) const {
        json doc;
        {
            // This inner scope closes the reader before the same file is truncated for writing.
            std::ifstream in(root / rel);
            doc = json::parse(in);
        }
        change(doc);
        std::ofstream(root / rel, std::ios::trunc) << doc.dump(1);
    }

private:
    fs::path root;
};

// The first object of the document (depth first) that has a component of `type`.
json* FindWith(json& objects, const std::string& type) {
    for (json& o : objects) {
        // value() hands back a copy of the components, so only the address of the object itself
        // may be returned.
        for (json& c : o.value("components", json::array()))
            if (c.value("type", "") == type) return &o;
        if (o.contains("children"))
            if (json* found = FindWith(o["children"], type)) return found;
    }
    return nullptr;
}

// Gives a reference into the document, so assigning through it changes what Edit writes back.
json& ComponentOf(json& object, const std::string& type) {
    for (json& c : object["components"])
        if (c.value("type", "") == type) return c;
    throw std::runtime_error("no component " + type);
}

TEST(DataCheckCommand, TheShippedDataPassesAndSaysSo) {
    const std::string before = Engine::Paths::AssetsDir();
    std::ostringstream out;
    EXPECT_EQ(Management::DataCheckCommand(WARDLY_SOURCE_ASSETS, out), 0) << out.str();
    EXPECT_EQ(out.str(),
              std::string("Designer data in ") + WARDLY_SOURCE_ASSETS + ": no problems found\n");
    // Building the scenes for the check leaves the game's assets folder as it was.
    EXPECT_EQ(Engine::Paths::AssetsDir(), before);
}

struct SceneBreak {
    const char* name;
    std::function<void(const AssetCopy&)> breakIt;
    const char* expected;  // the one problem line
};

class DataCheckCommandFinds : public ::testing::TestWithParam<SceneBreak> {};

TEST_P(DataCheckCommandFinds, OneLineAndAFailingExitCode) {
    const AssetCopy assets(GetParam().name);
    GetParam().breakIt(assets);
    std::ostringstream out;
    EXPECT_EQ(Management::DataCheckCommand(assets.Dir(), out), 1);
    EXPECT_EQ(out.str(), std::string(GetParam().expected) + "\n1 problem(s) in the designer data in " +
                             assets.Dir() + "\n");
}

const SceneBreak kSceneBreaks[] = {
    {"UnknownComponentInAScene",
     [](auto& a) {
         a.Edit("scenes/village.json", [](json& d) {
             d["objects"][0]["components"].push_back({{"type", "NoSuchThing"}});
         });
     },
     "scenes/village.json: Unknown component type 'NoSuchThing' on 'Ground_Village'"},
    {"ReferenceThatLeadsNowhere",
     [](auto& a) {
         a.Edit("scenes/gameplay_final_1.json", [](json& d) {
             json* holder = FindWith(d["objects"], "StateController");
             // A failed ASSERT leaves only this lambda; Edit still writes the unchanged document
             // and the test carries on to its own expectations.
             ASSERT_NE(holder, nullptr);
             ComponentOf(*holder, "StateController")["playerInputManager"] =
                 "Managers/NoSuchManager";
         });
     },
     "scenes/gameplay_final_1.json: Game Error!! StateController 'StateController': "
     "playerInputManager 'Managers/NoSuchManager' is not in the scene"},
    {"UnknownComponentInAPrefab",
     [](auto& a) {
         a.Edit("prefabs/Car_Red.json", [](json& d) {
             // A prefab document is itself one object, so its components sit at the top level and
             // not under "objects".
             d["components"].push_back({{"type", "Hovercraft"}});
         });
     },
     "prefabs/Car_Red.json: Unknown component type 'Hovercraft' on 'Car_Red'"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DataCheckCommandFinds, ::testing::ValuesIn(kSceneBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
