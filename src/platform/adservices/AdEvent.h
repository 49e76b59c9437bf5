// One kind of ad event (loaded, failed to load, closed...) that the game subscribes to. Ad
// services raise their events from threads of their own, so subscribing and raising are guarded.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

template <class... Args> class AdEvent {
public:
    using Listener = std::function<void(Args...)>;

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    void Subscribe(Listener listener)
    {
        std::lock_guard lock(shared->mutex);
        shared->listeners.push_back(std::move(listener));
    }

    // Any thread. Listeners run on the raising thread, outside the lock, so one may subscribe more.
    void Raise(Args... args) const { RaiseOn(shared, args...); }

    // What a service's worker keeps to raise this event later, even if the ad object has gone.
    struct Listeners {
        std::mutex mutex;
        std::vector<Listener> listeners;
    };
    std::shared_ptr<Listeners> Shared() const { return shared; }

    static void RaiseOn(const std::shared_ptr<Listeners>& target, Args... args)
    {
        std::vector<Listener> current;
        {
            std::lock_guard lock(target->mutex);
            current = target->listeners;
        }
        for (const Listener& listener : current) listener(args...);
    }

private:
    std::shared_ptr<Listeners> shared = std::make_shared<Listeners>();
};
