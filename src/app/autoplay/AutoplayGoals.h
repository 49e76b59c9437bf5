// What the autoplay bot does in a mission, in order: a level file carries one of these on its
// "Autoplay" object, so whoever builds a mission also writes down how it is won. The goal words
// are listed in assets/scenes/gameplay/levels/README.md.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

class AutoplayGoals final : public Component {
public:
    std::vector<std::string> Goals;  // one goal a line: a word, then what it acts on
};
