#pragma once
#include <map>
#include <string>
#include <vector>

namespace Management::Services {

// Analytics sink. The desktop build keeps events in the log (and a list for tests); nothing
// leaves the machine.
class Analytics {
public:
    using Params = std::map<std::string, std::string>;
    static void SendEvent(const std::string& name, const Params& params = {});
    static const std::vector<std::string>& SentEvents();
    static void ClearSent();
};

}  // namespace Management::Services
