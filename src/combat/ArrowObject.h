// One of the player's pooled arrows. Declared here with what a death reaches in it: whether it
// has struck something and whether it has been let fall (an arrow stuck in a character drops
// when the character is replaced by its dead body); the flight builds on it.
#pragma once
#include "platform/core/Component.h"

class ArrowObject final : public Component {
public:
    bool hit = false;      // it has struck something
    bool falling = false;  // it has been released to fall
};
