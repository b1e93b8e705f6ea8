#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using EventToken = uint64_t;

// A process-wide multicast event. Raising works on a snapshot of the subscribers, so handlers may
// subscribe or unsubscribe (themselves or others) while it runs; like a delegate invocation, the
// snapshot taken at the raise is what gets called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        EventToken token = ++nextToken_;
        handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    void Unsubscribe(EventToken token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
        }
    }

    template <class... A>
    void Raise(A&&... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& [token, h] : snapshot) (*h)(args...);
    }

    bool HasListeners() const { return !handlers_.empty(); }
    size_t ListenerCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<EventToken, std::shared_ptr<Handler>>> handlers_;
    EventToken nextToken_ = 0;
};

// Holds a subscription and drops it on Reset or destruction.
template <class... Args>
class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(Event<Args...>& ev, typename Event<Args...>::Handler h)
        : ev_(&ev), token_(ev.Subscribe(std::move(h))) {}
    EventSubscription(EventSubscription&& o) noexcept { *this = std::move(o); }
    EventSubscription& operator=(EventSubscription&& o) noexcept {
        Reset();
        ev_ = std::exchange(o.ev_, nullptr);
        token_ = o.token_;
        return *this;
    }
    ~EventSubscription() { Reset(); }
    void Reset() {
        if (ev_) ev_->Unsubscribe(token_);
        ev_ = nullptr;
    }
    bool Active() const { return ev_ != nullptr; }

private:
    Event<Args...>* ev_ = nullptr;
    EventToken token_ = 0;
};

// A subscription to one event of whichever owner a listener is handed: following another owner's
// event drops the first; following the same one again keeps it.
template <class... Args>
class EventFollower {
public:
    void Follow(Event<Args...>* ev, typename Event<Args...>::Handler h) {
        if (ev == followed_) return;
        sub_ = ev ? EventSubscription<Args...>(*ev, std::move(h)) : EventSubscription<Args...>();
        followed_ = ev;
    }
    void Reset() {
        sub_.Reset();
        followed_ = nullptr;
    }
    Event<Args...>* Followed() const { return followed_; }

private:
    Event<Args...>* followed_ = nullptr;
    EventSubscription<Args...> sub_;
};

}  // namespace Engine
