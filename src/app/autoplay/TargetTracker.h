// Watches a target move from frame to frame, so the bot can lead it: its speed and how that
// speed is changing (a practice target swinging back, a deer turning), from its last positions.
#pragma once
#include <array>

#include "platform/core/Vector3.h"

class GameObject;

class TargetTracker {
public:
    // The target's point this frame; another target starts the watch over.
    void Observe(const GameObject& target, Vector3 point, float now);
    // Enough frames seen to trust the motion.
    bool Settled() const { return count >= 3; }
    Vector3 velocity() const;
    Vector3 acceleration() const;
    Vector3 position() const { return samples[Latest()].point; }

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

    int watched = 0;
    std::array<Sample, 3> samples;
    size_t next = 0;
    int count = 0;
};
