#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/JsonLimits.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine {

// Typed reads of designer fields: a missing or mistyped key keeps the default.
struct SceneFields {
    static float Float(const nlohmann::json& f, const char* key, float def = 0);
    static int Int(const nlohmann::json& f, const char* key, int def = 0);
    static bool Bool(const nlohmann::json& f, const char* key, bool def = false);
    static std::string String(const nlohmann::json& f, const char* key, const std::string& def = "");
    static Vector3 Vec3(const nlohmann::json& f, const char* key, const Vector3& def = {});
    static std::vector<std::string> Strings(const nlohmann::json& f, const char* key);
    // The list under `key`, or an empty one when `f` is not an object or holds no list there.
    static const nlohmann::json& List(const nlohmann::json& f, const char* key);
};

// Builds object trees from scene and prefab documents.
//   {"name": "...", "active": true, "position": [x,y,z], "rotation": [x,y,z] (degrees),
//    "scale": [x,y,z], "layer": 0, "tag": "",
//    "components": [{"type": "Visual", ...designer fields}],
//    "children": [ ...objects ],
//    "prefab": "Name",                       instance of assets/prefabs/Name.json, then
//    "overrides": [{"path": "Child/Grandchild", "active": false, "position": [...],
//                   "components": {"Type": {...fields merged over the prefab's}}}]}
// Components are created through the ComponentRegistry; an unknown type is logged and skipped.
class SceneLoader {
public:
    // Builds every object of a scene document ({"objects": [...]}) into `scene` and activates
    // them: references resolve for the whole scene first, then the hooks run.
    static bool Build(const nlohmann::json& doc, Scene* scene, std::string* error);
    // Instantiates one object description (prefab instance or plain) under `parent` (or at the
    // root of `scene`), running its hooks when it ends up active.
    static GameObject* Instantiate(const nlohmann::json& objectDoc, GameObject* parent,
                                   Scene* scene = nullptr);
    // The same builds without running any hook (references still resolve, and their faults are
    // reported): how the data check loads scenes and prefabs.
    static bool BuildInert(const nlohmann::json& doc, Scene* scene, std::string* error);
    static GameObject* InstantiateInert(const nlohmann::json& objectDoc, Scene* scene);
    static GameObject* InstantiatePrefab(const std::string& prefabName, GameObject* parent,
                                         Scene* scene = nullptr);
    // The expanded document of a prefab instance (prefab merged with the instance's changes).
    static nlohmann::json Expand(const nlohmann::json& objectDoc, int depth = 0);
    static const nlohmann::json* Prefab(const std::string& name);
    static void ClearPrefabCache();
    // A designer document (or a settings file, with its own limits): missing gives an error
    // starting "cannot open"; a file over the limit or not a regular file is refused unread.
    static bool ReadJsonFile(const std::string& path, nlohmann::json& out, std::string* error,
                             const JsonLimits& limits = JsonLimits::Assets());

private:
    static bool BuildScene(const nlohmann::json& doc, Scene* scene, std::string* error,
                           bool activate);
    static GameObject* InstantiateObject(const nlohmann::json& objectDoc, GameObject* parent,
                                         Scene* scene, bool activate);
    static GameObject* BuildObject(const nlohmann::json& doc, GameObject* parent, Scene* scene,
                                   std::vector<GameObject*>& built);
    // The document to build `rawDoc` from: itself when it names no prefab, the cached expansion
    // of a prefab named alone, otherwise its expansion written into `scratch`.
    static const nlohmann::json& Resolve(const nlohmann::json& rawDoc, nlohmann::json& scratch);
};

}  // namespace Engine
