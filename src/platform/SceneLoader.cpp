/*
 * Turns JSON scene and prefab documents into trees of GameObjects. Each object document passes
 * through Resolve, which merges a prefab instance into one plain document, then BuildObject
 * creates the object, loads its components and recurses into its children, noting everything it
 * makes in `built`. Activation is held while a tree or scene is built; after the release,
 * references resolve across all of `built`, and only then are the active roots activated. Two
 * static maps, one of raw prefab documents and one of finished expansions, are shared by all calls
 * and have no lock of their own. Faults in designer data are mostly reported through SceneProblems
 * while the build goes on.
 */
#include "platform/SceneLoader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "platform/BoundedRead.h"
#include "platform/ComponentRegistry.h"
#include "platform/JsonLimits.h"
#include "platform/Paths.h"
#include "platform/SceneProblems.h"
#include "platform/World.h"

namespace Engine {

using nlohmann::json;

namespace {
// A number from a document, or `def` when it is missing, of another kind or out of range for
// the target (a designer's 1e30 must not become undefined behaviour).
template <class T>
T NumberIn(const json& f, const char* key, T def) {
    if (!f.is_object()) return def;
    auto it = f.find(key);
    if (it == f.end() || !it->is_number()) return def;
    const double v = it->get<double>();
    // Written as a negated in-range test so that a NaN, which fails both comparisons, also gives
    // `def`. 3000000000 is refused for an int but accepted for a float.
    if (!(v >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
          v <= static_cast<double>(std::numeric_limits<T>::max())))
        return def;
    // A stored integer is read as one instead of through the double. A fraction meant for an
    // integer target falls through to the last cast, which drops it: 2.9 gives 2 and -2.9 gives
    // -2.
    if constexpr (std::is_integral_v<T>) {
        if (it->is_number_integer()) {
            if (it->is_number_unsigned()) return static_cast<T>(it->get<uint64_t>());
            return static_cast<T>(it->get<int64_t>());
        }
    }
    return static_cast<T>(v);
}
}  // namespace

float SceneFields::Float(const json& f, const char* key, float def) {
    return NumberIn<float>(f, key, def);
}
int SceneFields::Int(const json& f, const char* key, int def) {
    return NumberIn<int>(f, key, def);
}
bool SceneFields::Bool(const json& f, const char* key, bool def) {
    if (!f.is_object()) return def;
    auto it = f.find(key);
    // No conversion is tried: 1 or "true" under the key keeps the default.
    return it != f.end() && it->is_boolean() ? it->get<bool>() : def;
}
std::string SceneFields::String(const json& f, const char* key, const std::string& def) {
    if (!f.is_object()) return def;
    auto it = f.find(key);
    return it != f.end() && it->is_string() ? it->get<std::string>() : def;
}
Vector3 SceneFields::Vec3(const json& f, const char* key, const Vector3& def) {
    if (!f.is_object()) return def;
    auto it = f.find(key);
    // All or nothing: [1, 2] or [1, "2", 3] gives the whole default, never a vector that is partly
    // read.
    if (it == f.end() || !it->is_array() || it->size() != 3) return def;
    constexpr double kLimit = std::numeric_limits<float>::max();
    for (auto& v : *it)
        if (!v.is_number() || !(std::fabs(v.get<double>()) <= kLimit)) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}
std::vector<std::string> SceneFields::Strings(const json& f, const char* key) {
    std::vector<std::string> out;
    if (!f.is_object()) return out;
    auto it = f.find(key);
    if (it == f.end() || !it->is_array()) return out;
    // Entries that are not strings are dropped, so ["a", 3, "b"] gives two strings and later ones
    // move up from their index in the document.
    for (auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

const json& SceneFields::List(const json& f, const char* key) {
    // Static so that the reference stays valid after the return. A list that is found is a
    // reference into `f`, so `f` must outlive its use.
    static const json empty = json::array();
    if (!f.is_object()) return empty;
    auto it = f.find(key);
    return it != f.end() && it->is_array() ? *it : empty;
}

namespace {

// Raw prefab documents by name. A map keeps its entries in place as others are added, so a pointer
// handed out by Prefab survives the loading of further prefabs and ends only when the cache is
// cleared.
std::map<std::string, json>& PrefabCache() {
    static std::map<std::string, json> cache;
    return cache;
}

// Prefabs instantiated by name alone, already expanded: spawning a patient or opening a popup
// builds from these instead of merging the prefab's document again each time.
std::map<std::string, json>& ExpandedCache() {
    static std::map<std::string, json> cache;
    return cache;
}

// Merges component field blocks by type: fields of `patch` over those of the same type in
// `comps`; a type not present yet is appended.
void MergeComponents(json& comps, const json& patch) {
    // Callers pass out["components"], which creates a null when the key is absent; this makes it a
    // list.
    if (!comps.is_array()) comps = json::array();
    auto apply = [&](const std::string& type, const json& fields) {
        if (!fields.is_object()) {
            SceneProblems::Report("Component fields of '" + type + "' are not an object; ignored");
            return;
        }
        // Only the first component of the type is patched. Because appended entries are searched
        // too, two patch entries of one new type end up as a single component, the later fields
        // winning.
        for (auto& c : comps) {
            if (c.is_object() && SceneFields::String(c, "type", "") == type) {
                // A merge patch: a null value removes the field, nested objects merge key by key,
                // and arrays are replaced whole.
                c.merge_patch(fields);
                return;
            }
        }
        json n = fields;
        n["type"] = type;
        comps.push_back(n);
    };
    // Two forms are accepted: an object keyed by type, {"Visual": {...}}, or a list of blocks that
    // each carry their own "type".
    if (patch.is_object()) {
        for (auto& [type, fields] : patch.items()) apply(type, fields);
    } else if (patch.is_array()) {
        for (auto& c : patch)
            if (c.is_object() && c.contains("type") && c["type"].is_string())
                apply(c["type"].get<std::string>(), c);
    }
}

// Walks the "children" lists by name, the first match winning at each level. The path starts below
// `doc`, so "Body/Arm" looks for Body among its children. A child that is itself a prefab instance
// is not expanded yet, so only what its own document holds can be found. The pointer lasts until a
// list on the way changes.
json* FindChildDoc(json& doc, const std::string& path) {
    json* cur = &doc;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        auto it = cur->find("children");
        if (it == cur->end() || !it->is_array()) return nullptr;
        json* next = nullptr;
        for (auto& ch : *it) {
            if (ch.is_object() && SceneFields::String(ch, "name", "") == part) {
                next = &ch;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

// Values are copied whole and unchecked: a position replaces all three numbers, and a wrong kind
// is only noticed by the typed reads in BuildObject. Components and children are left to the
// caller, as they are merged or appended.
void ApplyTransformKeys(json& target, const json& src) {
    for (const char* k : {"name", "active", "position", "rotation", "scale", "layer", "tag"})
        if (src.contains(k)) target[k] = src[k];
}

}  // namespace

bool SceneLoader::ReadJsonFile(const std::string& path, json& out, std::string* error,
                               const JsonLimits& limits) {
    BoundedRead read = BoundedRead::File(path, limits.maxBytes);
    if (read.status == BoundedRead::Status::Missing) {
        if (error) *error = "cannot open " + path;
        return false;
    }
    if (!read.ok()) {
        if (error) *error = read.error;
        return false;
    }
    std::string why;
    auto doc = ParseJson(read.bytes, limits, &why);
    if (!doc) {
        if (error) *error = "malformed JSON in " + path + " (" + why + ")";
        return false;
    }
    // Written only after everything succeeded, so on failure the caller's `out` is unchanged.
    out = std::move(*doc);
    return true;
}

const json* SceneLoader::Prefab(const std::string& name) {
    auto& cache = PrefabCache();
    if (auto it = cache.find(name); it != cache.end()) return &it->second;
    json doc;
    std::string err;
    // A failed load is not cached, so the next request tries the file again and reports again.
    if (!ReadJsonFile(Paths::AssetsDir() + "/prefabs/" + name + ".json", doc, &err)) {
        SceneProblems::Report("Prefab '" + name + "' could not be loaded: " + err);
        return nullptr;
    }
    return &(cache[name] = std::move(doc));
}

// Both go together, since expansions are made from the raw documents and would otherwise keep
// serving the old content. Pointers from Prefab and references from Resolve end here, so this must
// not run during a build.
void SceneLoader::ClearPrefabCache() {
    PrefabCache().clear();
    ExpandedCache().clear();
}

const json& SceneLoader::Resolve(const json& rawDoc, json& scratch) {
    if (!rawDoc.is_object() || !rawDoc.contains("prefab")) return rawDoc;
    const auto name = rawDoc.find("prefab");
    // An instance with any further key has its own result, so it is expanded afresh and not
    // cached.
    if (rawDoc.size() != 1 || !name->is_string()) return scratch = Expand(rawDoc);
    auto& cache = ExpandedCache();
    const std::string& key = name->get_ref<const std::string&>();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Only an expansion without problems is kept, so a broken prefab is reported every time.
    std::vector<std::string> problems;
    {
        SceneProblems local;
        try {
            scratch = Expand(rawDoc);
        } catch (...) {
            problems = local.Take();
            for (const auto& line : problems) SceneProblems::Report(line);
            throw;
        }
        problems = local.Take();
    }
    // The flawed result is still returned for this build; it just stays in `scratch`.
    if (!problems.empty()) {
        for (const auto& line : problems) SceneProblems::Report(line);
        return scratch;
    }
    // Adding an entry does not move the others, so documents that BuildObject holds further up its
    // recursion stay valid while nested prefabs are cached.
    return cache[key] = std::move(scratch);
}

json SceneLoader::Expand(const json& objectDoc, int depth) {
    if (!objectDoc.is_object() || !objectDoc.contains("prefab")) return objectDoc;
    // Counts the chain of prefabs whose own root names a prefab. One that names itself is expanded
    // at depths 0 to 8 and gives an empty object at 9, onto which the outer levels then apply
    // their changes.
    if (depth > 8) {
        SceneProblems::Report("Prefab nesting too deep at '" +
                              SceneFields::String(objectDoc, "name", "?") + "'");
        return json::object();
    }
    const json* prefab = Prefab(SceneFields::String(objectDoc, "prefab", ""));
    // The placeholder keeps only the name; the instance's position, components and children are
    // not applied to it.
    if (!prefab)
        return json::object({{"name", SceneFields::String(objectDoc, "name", "missing prefab")}});
    if (!prefab->is_object()) {
        SceneProblems::Report("Prefab '" + SceneFields::String(objectDoc, "prefab", "") +
                              "' is not an object");
        return json::object({{"name", SceneFields::String(objectDoc, "name", "broken prefab")}});
    }
    // Works on a copy, so the cached prefab is not changed. Later steps win: with position [1,0,0]
    // in the prefab, [2,0,0] on the instance and [3,0,0] in an override with an empty path, the
    // result is [3,0,0].
    json out = Expand(*prefab, depth + 1);
    ApplyTransformKeys(out, objectDoc);
    if (objectDoc.contains("components")) MergeComponents(out["components"], objectDoc["components"]);
    if (auto it = objectDoc.find("children"); it != objectDoc.end() && it->is_array()) {
        // Children are appended, not matched by name; changing one the prefab already has takes an
        // override. Appending comes first, so overrides can also reach the children added here.
        if (!out["children"].is_array()) out["children"] = json::array();
        for (auto& ch : *it) out["children"].push_back(ch);
    }
    if (auto it = objectDoc.find("overrides"); it != objectDoc.end() && it->is_array()) {
        for (auto& ov : *it) {
            std::string path = SceneFields::String(ov, "path", "");
            json* target = path.empty() ? &out : FindChildDoc(out, path);
            if (!target) {
                SceneProblems::Report("Prefab override path '" + path + "' not found in '" +
                                      SceneFields::String(out, "name", "?") + "'");
                continue;
            }
            if (!ov.is_object()) continue;
            ApplyTransformKeys(*target, ov);
            if (ov.contains("components")) MergeComponents((*target)["components"], ov["components"]);
        }
    }
    return out;
}

GameObject* SceneLoader::BuildObject(const json& rawDoc, GameObject* parent, Scene* scene,
                                     std::vector<GameObject*>& built) {
    // Must live as long as this call, because `doc` may refer to it while the components load and
    // the children are built.
    json scratch;
    const json* resolved = nullptr;
    try {
        resolved = &Resolve(rawDoc, scratch);
    } catch (const std::exception& e) {
        // Whatever shape the designer data has, one bad object must not stop the scene.
        SceneProblems::Report("Scene object '" + SceneFields::String(rawDoc, "name", "?") +
                              "' could not be built: " + e.what());
        return nullptr;
    }
    const json& doc = *resolved;
    if (!doc.is_object()) return nullptr;
    if (auto it = doc.find("name"); it != doc.end() && !it->is_string())
        SceneProblems::Report("Scene object name " + it->dump() +
                              " is not a text; named 'Object'");
    GameObject* go =
        World::Get().CreateObject(SceneFields::String(doc, "name", "Object"), parent, scene);
    // Parents enter the list before their children, and a failed object never enters it.
    built.push_back(go);
    go->transform().localPosition = SceneFields::Vec3(doc, "position", {});
    go->transform().localRotation = Quaternion::Euler(SceneFields::Vec3(doc, "rotation", {}));
    go->transform().localScale = SceneFields::Vec3(doc, "scale", Vector3::One());
    go->layer = SceneFields::Int(doc, "layer", 0);
    go->tag = SceneFields::String(doc, "tag", "");
    go->SetActive(SceneFields::Bool(doc, "active", true));
    if (auto it = doc.find("components"); it != doc.end() && it->is_array()) {
        for (auto& c : *it) {
            std::string type = SceneFields::String(c, "type", "");
            auto comp = ComponentRegistry::Create(type);
            if (!comp) {
                SceneProblems::Report("Unknown component type '" + type + "' on '" + go->Path() +
                                      "'");
                continue;
            }
            // Attached before its fields load, so a component whose load throws stays on the
            // object and still gets ResolveReferences.
            Component* raw = go->AddComponent(std::move(comp));
            try {
                raw->LoadFields(c);
            } catch (const std::exception& e) {
                // A field of the wrong kind: the component keeps its initial values.
                SceneProblems::Report("Component '" + type + "' on '" + go->Path() +
                                      "' has a bad field: " + e.what());
            }
        }
    }
    // Nested prefab instances are expanded here, each by its own call, since Expand leaves
    // children as they are. A child that fails is left out without affecting its siblings.
    if (auto it = doc.find("children"); it != doc.end() && it->is_array())
        for (auto& ch : *it) BuildObject(ch, go, scene, built);
    return go;
}

GameObject* SceneLoader::Instantiate(const json& objectDoc, GameObject* parent, Scene* scene) {
    return InstantiateObject(objectDoc, parent, scene, true);
}

GameObject* SceneLoader::InstantiateInert(const json& objectDoc, Scene* scene) {
    return InstantiateObject(objectDoc, nullptr, scene, false);
}

GameObject* SceneLoader::InstantiateObject(const json& objectDoc, GameObject* parent,
                                           Scene* scene, bool activate) {
    World& w = World::Get();
    std::vector<GameObject*> built;
    w.HoldActivation();
    GameObject* root = BuildObject(objectDoc, parent, scene, built);
    // Released before the null check, so a root that could not be built does not leave activation
    // held.
    w.ReleaseActivationHold();
    if (!root) return nullptr;
    // Waits for the whole tree, so a component can refer to an object built after its own.
    for (GameObject* o : built)
        for (auto& c : o->components()) c->ResolveReferences();
    // A root that is inactive, or sits under an inactive parent, is built and resolved but not
    // activated here.
    if (activate && root->activeInHierarchy()) w.Activate(root);
    return root;
}

GameObject* SceneLoader::InstantiatePrefab(const std::string& prefabName, GameObject* parent,
                                           Scene* scene) {
    // "prefab" is the only key, which lets Resolve use the cached expansion; another key here
    // would force a merge on every call.
    return Instantiate(json{{"prefab", prefabName}}, parent, scene);
}

bool SceneLoader::Build(const json& doc, Scene* scene, std::string* error) {
    return BuildScene(doc, scene, error, true);
}

bool SceneLoader::BuildInert(const json& doc, Scene* scene, std::string* error) {
    return BuildScene(doc, scene, error, false);
}

// Fails only when the document has no "objects" list. Objects that cannot be built are reported
// and left out, and the result is still true.
bool SceneLoader::BuildScene(const json& doc, Scene* scene, std::string* error, bool activate) {
    auto it = doc.find("objects");
    if (!doc.is_object() || it == doc.end() || !it->is_array()) {
        if (error) *error = "a scene document needs an \"objects\" array";
        return false;
    }
    World& w = World::Get();
    // `built` holds every object, for resolving references; `roots` holds just the top ones, for
    // activation.
    std::vector<GameObject*> built, roots;
    w.HoldActivation();
    for (auto& o : *it)
        if (GameObject* r = BuildObject(o, nullptr, scene, built)) roots.push_back(r);
    w.ReleaseActivationHold();
    for (GameObject* o : built)
        for (auto& c : o->components()) c->ResolveReferences();
    if (!activate) return true;
    // Asked just before each root's turn, so a root that an earlier one's hooks switched off is
    // skipped.
    for (GameObject* r : roots)
        if (r->activeInHierarchy()) w.Activate(r);
    return true;
}

}  // namespace Engine
