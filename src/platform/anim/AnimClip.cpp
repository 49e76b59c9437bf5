#include "platform/anim/AnimClip.h"

#include <algorithm>

namespace {

// A runaway speed on a very short clip could otherwise spin here for a long time.
constexpr int MaxCyclesPerStep = 256;

}  // namespace

void AnimClip::Sample(float time, std::vector<PartPose>& pose) const
{
    std::fill(pose.begin(), pose.end(), PartPose {});
    for (const AnimChannel& channel : channels) channel.AddTo(pose, time, duration);
}

float AnimClip::Advance(float time, float seconds, std::vector<const AnimEvent*>& passed) const
{
    if (!loop && time >= duration) return duration;
    float from = time;
    float remaining = std::max(seconds, 0.0f);
    for (int cycle = 0; cycle < MaxCyclesPerStep; ++cycle) {
        float to = from + remaining;
        if (to < duration) {
            for (const AnimEvent& event : events)
                if (event.time >= from && event.time < to) passed.push_back(&event);
            return to;
        }
        // This step reaches the end of the cycle: everything from here to the end is passed.
        for (const AnimEvent& event : events)
            if (event.time >= from && (event.time < duration || !loop)) passed.push_back(&event);
        if (!loop) return duration;
        remaining = to - duration;
        from = 0.0f;
    }
    return 0.0f;
}
