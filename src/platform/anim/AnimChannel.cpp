/*
 * Computes a channel's value at a moment, from its keys or else its sinusoid, and adds it to one
 * part's pose.
 */
#include "platform/anim/AnimChannel.h"

#include <cmath>

#include "platform/core/Mathf.h"

Vector3 AnimChannel::Evaluate(float time, float duration) const
{
    if (keys.empty()) {
        // With one cycle, a duration of 2 and no phase, time 0.5 gives a quarter turn: base plus
        // the full amplitude.
        float angle = 2.0f * Mathf::PI * (cycles * time / duration + phase);
        return base + amplitude * std::sin(angle);
    }
    if (time <= keys.front().time) return keys.front().value;
    // These two returns leave time strictly between the first and last key, so the walk below
    // stops inside the list.
    if (time >= keys.back().time) return keys.back().value;
    // Clips hold a handful of keys, so a walk beats a search.
    size_t next = 1;
    while (keys[next].time < time) ++next;
    const AnimKey& a = keys[next - 1];
    const AnimKey& b = keys[next];
    float span = b.time - a.time;
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return Vector3::LerpUnclamped(a.value, b.value, t);
}

void AnimChannel::AddTo(std::vector<PartPose>& pose, float time, float duration) const
{
    Vector3 value = Evaluate(time, duration);
    // There is no range check: the pose must have an entry for this part. Channels on the same
    // part add up.
    PartPose& partPose = pose[static_cast<size_t>(part)];
    if (target == AnimTarget::Rotation)
        partPose.euler += value;
    else
        partPose.offset += value;
}
