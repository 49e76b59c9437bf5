// Releases a group of soldiers after a delay: the waves of the castle missions, and the guards
// a villager's alarm wakes.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ActivateOpponents final : public Component {
public:
    Ref<GameObject> Opponents;     // the group switched on
    float Activationdelay = 0.0f;  // seconds after this component first starts

    void Start() override;
    // The group comes on, and each of its members becomes a top-level object where it stands.
    void ActivateOpponentsFunc();
};
