#pragma once
#include <functional>
#include <string>

namespace Engine {

// One plain HTTP GET. The callback runs on the main thread with true exactly when the request
// completed successfully (a 2xx/3xx answer); connection, protocol and data errors give false.
// Only http and https addresses are fetched. Tests install a scripted responder instead.
class Http {
public:
    static void Get(const std::string& url, std::function<void(bool)> done);
    using Responder = std::function<bool(const std::string& url)>;
    static void SetResponder(Responder responder);  // empty restores the network
    static int RequestsMade();
};

}  // namespace Engine
