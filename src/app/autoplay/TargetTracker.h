// Watches a target move from frame to frame, so the bot can lead it: its speed and how that
// speed is changing (a practice target swinging back, a deer turning), from its last positions;
// and how far its motion strays from what was foreseen, so a shot is not wasted on a target that
// keeps changing its way (a deer zigzagging down its flight path).
#pragma once
#include <array>
#include <deque>

#include "platform/core/Vector3.h"

class GameObject;

class TargetTracker {
public:
    static constexpr float MostAcceleration = 20.0f;  // metres per second squared
    static constexpr float Foresight = 0.3f;          // seconds ahead the motion is foreseen
    static constexpr float Memory = 1.0f;             // seconds a strayed foresight is remembered

    // The target's point at that moment; another target starts the watch over.
    void Observe(const GameObject& target, Vector3 point, float now);
    // Enough frames seen to trust the motion.
    bool Settled() const { return count >= 3; }
    Vector3 velocity() const;
    Vector3 acceleration() const;
    Vector3 position() const { return samples[Latest()].point; }
    // The worst distance, over the last second, between where the target was foreseen to be
    // Foresight seconds ahead and where it was: 0 for a steady target. Unknown (infinite) for one
    // that moves but has not been watched long enough to tell.
    float Straying() const;

private:
    struct Sample {
        Vector3 point;
        float time = 0.0f;
    };
    size_t Latest() const { return (next + samples.size() - 1) % samples.size(); }
    const Sample& Back(size_t framesAgo) const
    {
        return samples[(next + samples.size() - 1 - framesAgo) % samples.size()];
    }
    void CheckForesights(Vector3 point, float now);

    int watched = 0;
    std::array<Sample, 3> samples;
    size_t next = 0;
    int count = 0;
    std::deque<Sample> foreseen;  // where the target was expected to be, and when
    std::deque<Sample> strayed;   // how far off it was (in point.x), and when
    bool judged = false;          // a foresight has come due since the watch began
};
