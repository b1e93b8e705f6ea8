#pragma once
#include <string>
#include <vector>

namespace Management {

// Validates the designer data of an assets folder the way the game will read it, so authoring
// errors show up as clear lines before anyone plays: missing or malformed documents, stages out
// of order, icon counts, unknown enum names, prices that do not parse, values that make no
// sense. The game adds the checks of the living hospital's data (CheckAllData); together they
// back the `data check` command.
class DataCheck {
  public:
    // One line per problem in the department, staff, parking and admin tables; empty when they
    // are sound.
    static std::vector<std::string> Run(const std::string& assetsDir);
};

}  // namespace Management
