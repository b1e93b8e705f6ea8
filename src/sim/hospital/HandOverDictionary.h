#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/Math.h"
#include "platform/Transform.h"

namespace Management::Hospital {

// The text-keyed hand-over between departments, lobbies and patients: where to walk, how to
// sit, what to call on arrival, and whether a restored game places the patient directly.
class HandOverDictionary {
  public:
    static constexpr const char* POSITIONS = "POSITIONS";
    static constexpr const char* ROTATION = "ROTATION";
    static constexpr const char* FUNC_CALLBACK = "FUNC_CALLBACK";
    static constexpr const char* WAITING_LOBBY_DIRECTION = "WAITING_LOBBY_DIRECTION";
    static constexpr const char* SEAT_ROTATION = "SEAT_ROTATION";
    static constexpr const char* IS_PRELOAD = "IS_PRELOAD";

    using Points = std::vector<Engine::Vector3>;
    using Callback = std::function<void(Engine::Transform*)>;

    void SetPoints(const std::string& key, Points points) { values[key] = std::move(points); }
    void SetVector(const std::string& key, const Engine::Vector3& v) { values[key] = v; }
    void SetCallback(const std::string& key, Callback cb) { values[key] = std::move(cb); }
    void SetBool(const std::string& key, bool b) { values[key] = b; }

    // Each is empty (none, zero, false) when the key is missing or holds another kind.
    const Points* GetPoints(const std::string& key) const { return Get<Points>(key); }
    Engine::Vector3 GetVector(const std::string& key) const {
        const auto* v = Get<Engine::Vector3>(key);
        return v ? *v : Engine::Vector3{};
    }
    const Callback* GetCallback(const std::string& key) const { return Get<Callback>(key); }
    bool GetBool(const std::string& key) const {
        const auto* b = Get<bool>(key);
        return b && *b;
    }
    bool Contains(const std::string& key) const { return values.count(key) > 0; }
    bool Empty() const { return values.empty(); }

  private:
    template <class T>
    const T* Get(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }
    std::map<std::string, std::variant<Points, Engine::Vector3, Callback, bool>> values;
};

}  // namespace Management::Hospital
