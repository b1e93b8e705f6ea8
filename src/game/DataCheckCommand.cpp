/*
 * Prints each entry of CheckAllData's list on its own line, then a closing line; whether that list
 * is empty decides the exit code.
 */
#include "game/DataCheckCommand.h"

#include "game/GameplayDataCheck.h"

namespace Management {

int DataCheckCommand(const std::string& assetsDir, std::ostream& out) {
    const auto problems = CheckAllData(assetsDir);
    for (const auto& p : problems) out << p << "\n";
    if (problems.empty()) {
        out << "Designer data in " << assetsDir << ": no problems found\n";
        return 0;
    }
    out << problems.size() << " problem(s) in the designer data in " << assetsDir << "\n";
    return 1;
}

}  // namespace Management
