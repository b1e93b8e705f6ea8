#pragma once
#include <vector>


namespace Engine { class GameObject; }

namespace Management::Hospital {

// Scene objects that become visible with one upgrade step of a department.
class UnlockItems {
  public:
    std::vector<Engine::GameObject*> objectList;
};

}  // namespace Management::Hospital
