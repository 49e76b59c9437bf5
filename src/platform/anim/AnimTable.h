// The animation table of one character kind (soldier, deer, villager, practice target):
// its parameters, its clips, and the states that map parameter values to clips.
#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimClip.h"
#include "platform/anim/AnimParameters.h"

enum class AnimCompare { Equals, NotEquals, Above, Below };

struct AnimCondition {
    int parameter = 0;  // index among the table's declared parameters
    AnimCompare compare = AnimCompare::Equals;
    float value = 0.0f;

    bool Holds(const AnimParameters& parameters) const;
};

// A clip chosen while every condition holds. A state entered on a trigger uses the trigger
// up and, when its clip does not loop, plays it to the end before the next choice.
struct AnimState {
    std::string name;
    int clip = 0;
    std::vector<AnimCondition> when;
    float speed = 1.0f;
    float fade = -1.0f;  // cross-fade into this state in seconds; below 0: the table's
    bool onTrigger = false;
};

class AnimTable {
public:
    std::string file;                // where the table came from, for messages
    std::vector<std::string> parts;  // child names the clips pose; "." is the object itself
    std::vector<AnimParameter> parameters;
    std::vector<AnimClip> clips;
    std::vector<AnimState> states;
    int defaultState = 0;  // played when no state's conditions hold
    float fade = 0.15f;    // seconds of cross-fade between states

    // The first state, in table order, whose conditions all hold.
    int PickState(const AnimParameters& values) const;
    float FadeInto(int state) const;
};
