// The scene and prefab loader with every game component registered: the first byte picks a
// shipped scene or prefab, the rest replaces it; the scene is built (or the prefab instantiated)
// and the objects are activated and stepped for a frame. No shape of document may crash it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "game/GameComponents.h"
#include "platform/Http.h"
#include "platform/JsonLimits.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace {

const std::vector<std::string>& Files() {
    static const std::vector<std::string> files = [] {
        auto all = Fuzz::JsonFilesUnder("scenes");
        for (auto& p : Fuzz::JsonFilesUnder("prefabs")) all.push_back(p);
        return all;
    }();
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    (void)Files();
    Management::RegisterGameComponents();
    // Never the network: the loader scene checks the internet on start.
    Engine::Http::SetResponder([](const std::string&) { return false; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string& file = Files()[data[0] % Files().size()];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Fuzz::SwappedFile swapped(file, text);
    Engine::SceneLoader::ClearPrefabCache();
    Engine::World& world = Engine::World::Get();
    world.Reset();
    Engine::Scene* scene = world.CreateScene("Fuzz", 0);
    world.SetActiveScene(scene);
    const bool isPrefab = file.rfind("prefabs/", 0) == 0;
    if (isPrefab) {
        const std::string name = file.substr(8, file.size() - 8 - 5);
        Engine::SceneLoader::InstantiatePrefab(name, nullptr, scene);
    } else {
        nlohmann::json doc;
        std::string error;
        if (Engine::SceneLoader::ReadJsonFile(Fuzz::AssetsCopy() + "/" + file, doc, &error))
            Engine::SceneLoader::Build(doc, scene, &error);
    }
    world.Step(16'667);
    world.Reset();
    return 0;
}
