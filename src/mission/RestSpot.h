// A place to rest (the campfire in the cleared castle ward): using it opens the health-refill
// panel, whose "Continue" then wins the mission. It serves once.
// Goes on a usable object, tagged "Usable" itself or on a child collider, since the use action's
// message climbs from what the player aims at.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayMode;

class RestSpot final : public Component {
public:
    bool Used = false;  // rested here already; further uses do nothing

    void Start() override;
    // Sent by the player's use action.
    void ActivateObject();

private:
    Ref<PlayMode> mission;
};
