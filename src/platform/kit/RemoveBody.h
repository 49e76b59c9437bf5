// Clears a dead character's body away: once switched on it waits bodyStayTime seconds of game
// time, lets the body sink into the ground over the last second, and destroys it.
#pragma once
#include "platform/core/Component.h"

class RemoveBody final : public Component {
public:
    float bodyStayTime = 15.0f;
    float sinkTime = 1.0f;   // seconds of sinking at the end
    float sinkDepth = 1.0f;  // metres it sinks

    void OnEnable() override;
    void Update() override;

    // Restarts the wait with another length (the dead body takes its character's).
    void StartRemoval(float stayTime);

private:
    float elapsed = 0.0f;
    float sunk = 0.0f;
};
