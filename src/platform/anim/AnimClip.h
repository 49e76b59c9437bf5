// A procedural clip of a character kind's table: a walk, a salute, a bow draw. It poses
// the character's parts over its duration and raises events at set times (the archer's
// "ReadyAnArrow" and "FireArrow").
#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimChannel.h"
#include "platform/core/MessageArg.h"

// A call made when a clip passes a time: method is looked up by name on the components of
// the animator's object, and receives the argument (none, a string or a number).
struct AnimEvent {
    float time = 0.0f;
    std::string method;
    MessageArg argument;
};

class AnimClip {
public:
    std::string name;
    float duration = 1.0f;  // seconds, always above zero
    bool loop = true;
    std::vector<AnimChannel> channels;
    std::vector<AnimEvent> events;  // in time order

    // The pose of every part at time; parts the clip leaves alone are at rest.
    void Sample(float time, std::vector<PartPose>& pose) const;

    // Plays on from time by seconds and returns the new time. Every event whose time is
    // passed is listed once per cycle, in order, also when one step spans several cycles:
    // each moment belongs to exactly one step, so no event fires twice at the loop seam.
    // A clip that does not loop stops at its end, raising the events set at the end once.
    float Advance(float time, float seconds, std::vector<const AnimEvent*>& passed) const;
};
