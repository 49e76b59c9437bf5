// The player character's health as the mission reads it: the HUD's health text and the
// health refill use these points.
#pragma once
#include "platform/core/Component.h"

class FPSPlayer final : public Component {
public:
    float hitPoints = 100.0f;
    float maxHitPoints = 100.0f;
};
