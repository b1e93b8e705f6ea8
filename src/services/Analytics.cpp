#include "services/Analytics.h"

#include "platform/Log.h"

namespace Management::Services {
namespace {
std::vector<std::string>& Sent() {
    static std::vector<std::string> s;
    return s;
}
}  // namespace

void Analytics::SendEvent(const std::string& name, const Params& params) {
    std::string line = "Analytics: " + name;
    for (auto& [k, v] : params) line += " " + k + "=" + v;
    Engine::Log::Info(line);
    Sent().push_back(name);
}

const std::vector<std::string>& Analytics::SentEvents() { return Sent(); }
void Analytics::ClearSent() { Sent().clear(); }

}  // namespace Management::Services
