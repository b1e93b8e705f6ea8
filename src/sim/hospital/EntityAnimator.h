#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace Management::Hospital::Core {

// The animation parameters of a person, a door or a counter: integers, booleans and triggers by
// name. The game writes them as its rules say; the window reads them to pose figures.
class EntityAnimator : public Engine::Component {
  public:
    void SetInteger(std::string_view name, int value) { Slot(ints, name) = value; }
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { Slot(bools, name) = value; }
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name) { ++Slot(triggers, name); }
    // How often the trigger has been fired since the object was created.
    int TriggerCount(std::string_view name) const;

  private:
    // An animator has a handful of parameters, written as people come and go: a short list
    // searched in place reads one block of memory, where a tree of names chased a node per
    // level across the heap.
    template <class V>
    struct Param {
        std::string name;
        V value{};
    };
    template <class V>
    static V& Slot(std::vector<Param<V>>& list, std::string_view name) {
        for (Param<V>& p : list)
            if (p.name == name) return p.value;
        list.push_back({std::string(name), V{}});
        return list.back().value;
    }

    std::vector<Param<int>> ints;
    std::vector<Param<bool>> bools;
    std::vector<Param<int>> triggers;
};

}  // namespace Management::Hospital::Core
