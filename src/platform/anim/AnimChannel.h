// One moving part of a procedural clip: how a character's arm, leg or head turns (Euler
// degrees) or shifts (metres) over the clip, as a sinusoid or as keyframes.
#pragma once
#include <vector>

#include "platform/core/Vector3.h"

enum class AnimTarget { Rotation, Position };

struct AnimKey {
    float time = 0.0f;  // seconds from the clip's start
    Vector3 value;
};

// What a clip does to one part at one moment, on top of the part's rest pose.
struct PartPose {
    Vector3 euler;   // degrees, turned after the rest rotation
    Vector3 offset;  // metres, added to the rest position
};

class AnimChannel {
public:
    int part = 0;  // index into the table's part names
    AnimTarget target = AnimTarget::Rotation;

    // Sinusoid: base + amplitude * sin(2 pi (cycles * t / duration + phase)).
    Vector3 base;
    Vector3 amplitude;
    float cycles = 1.0f;  // whole numbers keep a looping clip seamless
    float phase = 0.0f;   // fraction of a cycle

    // Keyframes, in time order; when present they replace the sinusoid. Values are
    // interpolated linearly and held before the first and after the last key.
    std::vector<AnimKey> keys;

    Vector3 Evaluate(float time, float duration) const;
    // Adds this channel's value at time to the pose of its part.
    void AddTo(std::vector<PartPose>& pose, float time, float duration) const;
};
