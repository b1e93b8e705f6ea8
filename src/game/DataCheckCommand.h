#pragma once
#include <ostream>
#include <string>

namespace Management {

// `wardly data check`: prints every problem CheckAllData finds (or that there are none) and
// gives the process's exit code: 0 when the data is sound, 1 otherwise.
int DataCheckCommand(const std::string& assetsDir, std::ostream& out);

}  // namespace Management
