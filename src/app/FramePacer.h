// The frame-rate cap of the options: how long the window loop waits after a frame so that frames
// start no oftener than the cap allows. It keeps a steady beat rather than a fixed wait, so the
// frame's own work and a sleep that overruns a little are both paid out of the same period; after
// a stall it starts a fresh beat instead of rushing frames out to catch up.
#pragma once
#include <chrono>
#include <optional>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Called once a frame is drawn, with the cap in frames per second (0: no cap). Returns how long
    // to wait before the next frame starts.
    Clock::duration WaitAfterFrame(int cap, Clock::time_point now);

private:
    std::optional<Clock::time_point> next;  // the earliest start of the next frame
    int beatCap = 0;
};
