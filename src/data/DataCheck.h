#pragma once
#include <string>
#include <vector>

namespace Management {

namespace Scriptable {
struct DesignerData;
}

// Validates the designer data of an assets folder the way the game will read it, so authoring
// errors show up as clear lines before anyone plays: missing or malformed documents, stages out
// of order, icon counts, unknown enum names, prices that do not parse, values that make no
// sense. The game adds the checks of the living hospital's data (CheckAllData); together they
// back the `data check` command.
class DataCheck {
  public:
    // Loads the designer data the way the game does (every loader's problem is a line) and
    // checks the department, staff, parking and admin tables. One line per problem; empty when
    // the data is sound.
    static std::vector<std::string> Run(const std::string& assetsDir);
    // The same checks of the money tables on data already loaded (its loading problems are the
    // caller's).
    static std::vector<std::string> Check(const Scriptable::DesignerData& data,
                                          const std::string& assetsDir);
};

}  // namespace Management
