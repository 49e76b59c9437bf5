// Says which way a mission's clock runs: down from the level's time limit, failing the mission
// at 0, or up from 0:01 for a mission that is not against the clock. Placed in a level's
// environment; it sets the clock as the level is switched on, before the clock reads its mode.
#pragma once
#include "platform/core/Component.h"

class LevelClockMode final : public Component {
public:
    bool CountDown = true;

    void Start() override;
};
