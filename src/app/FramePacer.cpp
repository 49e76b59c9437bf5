#include "app/FramePacer.h"

FramePacer::Clock::duration FramePacer::WaitAfterFrame(int cap, Clock::time_point now)
{
    if (cap <= 0) {
        next.reset();
        return Clock::duration::zero();
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cap));
    // A new cap, or a frame that ran a whole period late, starts the beat from now.
    if (!next || cap != beatCap || now > *next + period) next = now;
    beatCap = cap;
    const Clock::duration wait = *next > now ? *next - now : Clock::duration::zero();
    *next += period;
    return wait;
}
