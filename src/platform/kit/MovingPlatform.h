// A platform that carries whoever stands on it (a lift, a raft on a rope): the player's walker
// makes itself a child of it while standing on it. With a travel set, it moves there and back.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

class MovingPlatform final : public Component {
public:
    Vector3 travel;       // from where it starts to the far end, in the world; zero stands still
    float period = 8.0f;  // seconds for the way there and back
    bool moving = true;

    void Start() override;
    void Update() override;

private:
    Vector3 origin;
    float phase = 0.0f;
};
