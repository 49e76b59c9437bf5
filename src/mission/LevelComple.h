// A marker that level environments carry; it has no behaviour of its own.
#pragma once
#include "platform/core/Component.h"

class LevelComple final : public Component {
public:
    bool islevelCompleted = false;

    void LevelCompetedFunc() { }
};
