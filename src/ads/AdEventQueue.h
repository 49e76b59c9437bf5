// Ad events and video results arrive on the ad services' own threads; the game answers them on
// its main thread, once per frame before the frame's input, in the order they arrived.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

class AdEventQueue {
public:
    // The game's queue, delivered by the engine every frame; it lasts as long as the process.
    // First asked for on the main thread (it hooks into the frame then); ad threads only post.
    static AdEventQueue& Main();

    // Any thread.
    void Post(std::function<void()> handler);
    // Main thread: runs everything posted so far, oldest first. What those handlers post waits for
    // the next delivery.
    void Deliver();
    size_t Pending() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
};
