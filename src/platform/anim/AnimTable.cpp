/*
 * Picks the state to play from the current parameter values and says how long the fade into it
 * lasts.
 */
#include "platform/anim/AnimTable.h"

bool AnimCondition::Holds(const AnimParameters& parameters) const
{
    float current = parameters.At(parameter).value;
    switch (compare) {
    case AnimCompare::Equals:
        return current == value;
    case AnimCompare::NotEquals:
        return current != value;
    case AnimCompare::Above:
        return current > value;
    case AnimCompare::Below:
        return current < value;
    }
    return false;
}

int AnimTable::PickState(const AnimParameters& values) const
{
    for (size_t i = 0; i < states.size(); ++i) {
        bool holds = true;
        // A state without conditions holds at once, so no state after it can be picked.
        for (const AnimCondition& condition : states[i].when) holds = holds && condition.Holds(values);
        if (holds) return static_cast<int>(i);
    }
    return defaultState;
}

float AnimTable::FadeInto(int state) const
{
    float own = states[static_cast<size_t>(state)].fade;
    // An explicit 0 is kept and means no fade.
    return own >= 0.0f ? own : fade;
}
