/*
 * Collects handlers under a lock and runs them in batches from a World hook that Main installs
 * once.
 */
#include "ads/AdEventQueue.h"

#include "platform/core/World.h"

AdEventQueue& AdEventQueue::Main()
{
    // Never destroyed: an ad thread may still post while the process exits.
    static AdEventQueue* queue = [] {
        auto* made = new AdEventQueue();
        World::Get().hooks.beforeFrame.push_back([made] { made->Deliver(); });
        return made;
    }();
    return *queue;
}

void AdEventQueue::Post(std::function<void()> handler)
{
    std::lock_guard lock(mutex);
    pending.push_back(std::move(handler));
}

void AdEventQueue::Deliver()
{
    std::vector<std::function<void()>> due;
    {
        // The lock covers only the swap, so a handler may itself call Post without deadlocking on
        // the mutex.
        std::lock_guard lock(mutex);
        due.swap(pending);
    }
    for (auto& handler : due) handler();
}

size_t AdEventQueue::Pending() const
{
    std::lock_guard lock(mutex);
    return pending.size();
}
