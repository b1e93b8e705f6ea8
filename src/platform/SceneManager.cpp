/*
 * Runs scene loads as a queue whose entries Advance moves through two steps: the first reads the
 * scene's document, the second waits for allowSceneActivation and then has Activate create and
 * build the scene. Process takes one step of the front entry per call, while LoadScene takes both
 * at once without the queue. The caller shares the AsyncOperation with its queue entry and sees
 * progress and results through it.
 */
#include "platform/SceneManager.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace Engine {
namespace {

struct BuildEntry {
    std::string name, file;
};

// Stage 0 is not read yet, 1 is read and waiting for activation, 2 is finished. A read failure is
// kept in `error` until activation, which reports it.
struct Pending {
    std::shared_ptr<AsyncOperation> op;
    LoadSceneMode mode = LoadSceneMode::Single;
    int stage = 0;
    nlohmann::json doc;
    std::string error;
};

struct ManagerState {
    bool listLoaded = false;
    std::vector<BuildEntry> build;
    std::vector<Pending> pending;
};

ManagerState& State() {
    static ManagerState s;
    return s;
}

const std::vector<BuildEntry>& BuildList() {
    auto& s = State();
    if (s.listLoaded) return s.build;
    // Set before reading, so a list that cannot be read is not tried again until ReloadBuildList.
    s.listLoaded = true;
    nlohmann::json doc;
    std::string err;
    if (!SceneLoader::ReadJsonFile(Paths::AssetsDir() + "/scenes/build.json", doc, &err) ||
        !doc.is_array()) {
        Log::Error("Scene list could not be read: " + (err.empty() ? "not a list" : err));
        return s.build;
    }
    // Entries that are not objects are dropped, so a build index counts kept entries, not
    // positions in the file.
    for (auto& e : doc)
        if (e.is_object())
            s.build.push_back({SceneFields::String(e, "name", ""), SceneFields::String(e, "file", "")});
    return s.build;
}

// The scene is created even when the load failed, so the operation then ends with `failed` set and
// a scene pointer. In Single mode the previous scenes are unloaded by that point.
Scene* Activate(Pending& p) {
    World& w = World::Get();
    if (p.mode == LoadSceneMode::Single) {
        for (Scene* s : w.Scenes())
            if (s != w.ExistingDontDestroyScene()) w.UnloadScene(s);
    }
    Scene* scene = w.CreateScene(p.op->sceneName, SceneManager::BuildIndexOf(p.op->sceneName));
    if (p.mode == LoadSceneMode::Single) w.SetActiveScene(scene);
    if (!p.error.empty()) {
        Log::Error("Scene '" + p.op->sceneName + "' could not be loaded: " + p.error);
        p.op->failed = true;
    } else {
        std::string err;
        if (!SceneLoader::Build(p.doc, scene, &err)) {
            Log::Error("Scene '" + p.op->sceneName + "' could not be loaded: " + err);
            p.op->failed = true;
        }
    }
    return scene;
}

void Advance(Pending& p) {
    if (p.stage == 0) {
        int idx = SceneManager::BuildIndexOf(p.op->sceneName);
        if (idx < 0) {
            p.error = "no such scene in the build list";
        } else {
            std::string path = Paths::AssetsDir() + "/scenes/" + BuildList()[idx].file;
            SceneLoader::ReadJsonFile(path, p.doc, &p.error);
        }
        p.op->progress = 0.45f;
        p.stage = 1;
        return;
    }
    p.op->progress = 0.9f;
    // A load held here stays at the front of the queue, so later requests wait behind it.
    if (!p.op->allowSceneActivation) return;
    p.op->scene = Activate(p);
    p.op->progress = 1.0f;
    p.op->isDone = true;
    p.stage = 2;
}

}  // namespace

int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& list = BuildList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) {
    const auto& list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return "";
    return list[buildIndex].name;
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    Pending p;
    p.op = op;
    p.mode = mode;
    State().pending.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadSceneAsync(NameOf(buildIndex), mode);
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Pending p;
    p.op = std::make_shared<AsyncOperation>();
    p.mode = mode;
    p.op->sceneName = name;
    // The first call reads, the second activates; allowSceneActivation starts as true, so the
    // second is not held back.
    Advance(p);
    Advance(p);
    return p.op->scene;
}

Scene* SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }

bool SceneManager::IsLoading() { return !State().pending.empty(); }

void SceneManager::Process() {
    auto& pending = State().pending;
    if (pending.empty()) return;
    // One load at a time, in request order.
    Pending p = std::move(pending.front());
    // Taken out before Advance because hooks run by the build may request another load, and that
    // push could move the vector's elements under a reference.
    pending.erase(pending.begin());
    Advance(p);
    if (p.stage < 2) pending.insert(pending.begin(), std::move(p));
}

void SceneManager::ReloadBuildList() {
    State().listLoaded = false;
    State().build.clear();
}

}  // namespace Engine

namespace Engine {
// Operations of dropped loads keep isDone false, so a caller waiting on one would not see it
// finish.
void SceneManager::CancelAll() { State().pending.clear(); }
}  // namespace Engine
