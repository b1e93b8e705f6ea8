#pragma once
#include <map>
#include <string>

#include "platform/Component.h"

namespace Management::Hospital::Core {

// The animation parameters of a person, a door or a counter: integers, booleans and triggers by
// name. The game writes them as its rules say; the window reads them to pose figures.
class EntityAnimator : public Engine::Component {
  public:
    void SetInteger(const std::string& name, int value) { ints[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { ++triggers[name]; }
    // How often the trigger has been fired since the object was created.
    int TriggerCount(const std::string& name) const;

  private:
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
    std::map<std::string, int> triggers;
};

}  // namespace Management::Hospital::Core
