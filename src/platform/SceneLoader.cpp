#include "platform/SceneLoader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/World.h"

namespace Engine {

using nlohmann::json;

float SceneFields::Float(const json& f, const char* key, float def) {
    auto it = f.find(key);
    return it != f.end() && it->is_number() ? it->get<float>() : def;
}
int SceneFields::Int(const json& f, const char* key, int def) {
    auto it = f.find(key);
    return it != f.end() && it->is_number() ? it->get<int>() : def;
}
bool SceneFields::Bool(const json& f, const char* key, bool def) {
    auto it = f.find(key);
    return it != f.end() && it->is_boolean() ? it->get<bool>() : def;
}
std::string SceneFields::String(const json& f, const char* key, const std::string& def) {
    auto it = f.find(key);
    return it != f.end() && it->is_string() ? it->get<std::string>() : def;
}
Vector3 SceneFields::Vec3(const json& f, const char* key, const Vector3& def) {
    auto it = f.find(key);
    if (it == f.end() || !it->is_array() || it->size() != 3) return def;
    for (auto& v : *it)
        if (!v.is_number()) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}
std::vector<std::string> SceneFields::Strings(const json& f, const char* key) {
    std::vector<std::string> out;
    auto it = f.find(key);
    if (it == f.end() || !it->is_array()) return out;
    for (auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

namespace {

std::map<std::string, json>& PrefabCache() {
    static std::map<std::string, json> cache;
    return cache;
}

// Merges component field blocks by type: fields of `patch` over those of the same type in
// `comps`; a type not present yet is appended.
void MergeComponents(json& comps, const json& patch) {
    if (!comps.is_array()) comps = json::array();
    auto apply = [&](const std::string& type, const json& fields) {
        for (auto& c : comps) {
            if (c.is_object() && c.value("type", "") == type) {
                c.merge_patch(fields);
                return;
            }
        }
        json n = fields;
        n["type"] = type;
        comps.push_back(n);
    };
    if (patch.is_object()) {
        for (auto& [type, fields] : patch.items()) apply(type, fields);
    } else if (patch.is_array()) {
        for (auto& c : patch)
            if (c.is_object() && c.contains("type")) apply(c["type"].get<std::string>(), c);
    }
}

json* FindChildDoc(json& doc, const std::string& path) {
    json* cur = &doc;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        auto it = cur->find("children");
        if (it == cur->end() || !it->is_array()) return nullptr;
        json* next = nullptr;
        for (auto& ch : *it) {
            if (ch.is_object() && ch.value("name", "") == part) {
                next = &ch;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

void ApplyTransformKeys(json& target, const json& src) {
    for (const char* k : {"name", "active", "position", "rotation", "scale", "layer", "tag"})
        if (src.contains(k)) target[k] = src[k];
}

}  // namespace

bool SceneLoader::ReadJsonFile(const std::string& path, json& out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    out = json::parse(ss.str(), nullptr, false);
    if (out.is_discarded()) {
        if (error) *error = "malformed JSON in " + path;
        return false;
    }
    return true;
}

const json* SceneLoader::Prefab(const std::string& name) {
    auto& cache = PrefabCache();
    if (auto it = cache.find(name); it != cache.end()) return &it->second;
    json doc;
    std::string err;
    if (!ReadJsonFile(Paths::AssetsDir() + "/prefabs/" + name + ".json", doc, &err)) {
        Log::Error("Prefab '" + name + "' could not be loaded: " + err);
        return nullptr;
    }
    return &(cache[name] = std::move(doc));
}

void SceneLoader::ClearPrefabCache() { PrefabCache().clear(); }

json SceneLoader::Expand(const json& objectDoc, int depth) {
    if (!objectDoc.is_object() || !objectDoc.contains("prefab")) return objectDoc;
    if (depth > 8) {
        Log::Error("Prefab nesting too deep at '" + objectDoc.value("name", "?") + "'");
        return json::object();
    }
    const json* prefab = Prefab(objectDoc.value("prefab", ""));
    if (!prefab) return json::object({{"name", objectDoc.value("name", "missing prefab")}});
    json out = Expand(*prefab, depth + 1);
    ApplyTransformKeys(out, objectDoc);
    if (objectDoc.contains("components")) MergeComponents(out["components"], objectDoc["components"]);
    if (auto it = objectDoc.find("children"); it != objectDoc.end() && it->is_array())
        for (auto& ch : *it) out["children"].push_back(ch);
    if (auto it = objectDoc.find("overrides"); it != objectDoc.end() && it->is_array()) {
        for (auto& ov : *it) {
            std::string path = ov.value("path", "");
            json* target = path.empty() ? &out : FindChildDoc(out, path);
            if (!target) {
                Log::Error("Prefab override path '" + path + "' not found in '" +
                           out.value("name", "?") + "'");
                continue;
            }
            ApplyTransformKeys(*target, ov);
            if (ov.contains("components")) MergeComponents((*target)["components"], ov["components"]);
        }
    }
    return out;
}

GameObject* SceneLoader::BuildObject(const json& rawDoc, GameObject* parent, Scene* scene,
                                     std::vector<GameObject*>& built) {
    json doc = Expand(rawDoc);
    if (!doc.is_object()) return nullptr;
    GameObject* go = World::Get().CreateObject(doc.value("name", "Object"), parent, scene);
    built.push_back(go);
    go->transform().localPosition = SceneFields::Vec3(doc, "position", {});
    go->transform().localRotation = Quaternion::Euler(SceneFields::Vec3(doc, "rotation", {}));
    go->transform().localScale = SceneFields::Vec3(doc, "scale", Vector3::One());
    go->layer = SceneFields::Int(doc, "layer", 0);
    go->tag = SceneFields::String(doc, "tag", "");
    go->SetActive(SceneFields::Bool(doc, "active", true));
    if (auto it = doc.find("components"); it != doc.end() && it->is_array()) {
        for (auto& c : *it) {
            std::string type = c.is_object() ? c.value("type", "") : "";
            auto comp = ComponentRegistry::Create(type);
            if (!comp) {
                Log::Error("Unknown component type '" + type + "' on '" + go->Path() + "'");
                continue;
            }
            Component* raw = go->AddComponent(std::move(comp));
            raw->LoadFields(c);
        }
    }
    if (auto it = doc.find("children"); it != doc.end() && it->is_array())
        for (auto& ch : *it) BuildObject(ch, go, scene, built);
    return go;
}

GameObject* SceneLoader::Instantiate(const json& objectDoc, GameObject* parent, Scene* scene) {
    World& w = World::Get();
    std::vector<GameObject*> built;
    w.HoldActivation();
    GameObject* root = BuildObject(objectDoc, parent, scene, built);
    w.ReleaseActivationHold();
    if (!root) return nullptr;
    for (GameObject* o : built)
        for (auto& c : o->components()) c->ResolveReferences();
    if (root->activeInHierarchy()) w.Activate(root);
    return root;
}

GameObject* SceneLoader::InstantiatePrefab(const std::string& prefabName, GameObject* parent,
                                           Scene* scene) {
    return Instantiate(json{{"prefab", prefabName}}, parent, scene);
}

bool SceneLoader::Build(const json& doc, Scene* scene, std::string* error) {
    auto it = doc.find("objects");
    if (!doc.is_object() || it == doc.end() || !it->is_array()) {
        if (error) *error = "a scene document needs an \"objects\" array";
        return false;
    }
    World& w = World::Get();
    std::vector<GameObject*> built, roots;
    w.HoldActivation();
    for (auto& o : *it)
        if (GameObject* r = BuildObject(o, nullptr, scene, built)) roots.push_back(r);
    w.ReleaseActivationHold();
    for (GameObject* o : built)
        for (auto& c : o->components()) c->ResolveReferences();
    for (GameObject* r : roots)
        if (r->activeInHierarchy()) w.Activate(r);
    return true;
}

}  // namespace Engine
