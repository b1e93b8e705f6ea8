#pragma once
#include <functional>
#include <string>

namespace Engine {

// One plain HTTP GET. The callback runs on the main thread with true exactly when the request
// completed successfully (a 2xx/3xx answer); connection, protocol and data errors, and requests
// that run past their time limit, give false. Only http and https addresses are fetched. Tests
// install a scripted responder instead.
//
// Every request runs on a worker thread of its own that Shutdown() cancels and joins, so no
// request outlives the game; a request cancelled by Shutdown never calls back.
class Http {
public:
    static void Get(const std::string& url, std::function<void(bool)> done);
    using Responder = std::function<bool(const std::string& url)>;
    static void SetResponder(Responder responder);  // empty restores the network
    static int RequestsMade();

    // Limits of every request: to connect, and for the whole request.
    static constexpr double kConnectSeconds = 5.0;
    static constexpr double kTotalSeconds = 10.0;
    // Shorter limits (tests); zero or less puts the defaults back.
    static void SetTimeLimits(double connectSeconds, double totalSeconds);

    // Requests still on the network.
    static int InFlight();
    // Waits (in wall time) until no request is on the network or `maxSeconds` have passed;
    // true when none is left. A headless game waits here so its game time cannot outrun an
    // answer that comes in wall time.
    static bool WaitIdle(double maxSeconds);
    // Cancels every request on the network and joins its thread.
    static void Shutdown();
};

}  // namespace Engine
