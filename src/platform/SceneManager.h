#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// An asynchronous scene load: progress runs to 0.9 while loading, then waits for
// allowSceneActivation before the objects are built and activated (progress 1, isDone).
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
    std::string sceneName;
    Scene* scene = nullptr;
};

enum class LoadSceneMode { Single, Additive };

// Scenes are data files listed in assets/scenes/build.json, which also gives their build
// indexes: [{"name": "Gameplay_Final 1", "file": "gameplay.json"}, ...].
class SceneManager {
public:
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
    // Loads right away (tests, tools).
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode);
    static int BuildIndexOf(const std::string& name);
    static std::string NameOf(int buildIndex);
    static int SceneCountInBuildSettings();
    static Scene* GetActiveScene();
    static bool IsLoading();
    // Frame step 1: moves pending loads forward.
    static void Process();
    static void ReloadBuildList();
    static void CancelAll();
};

}  // namespace Engine
