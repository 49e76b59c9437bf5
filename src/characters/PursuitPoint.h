// Keeps the soldiers' pursuit path with the player: put on the path's object, it moves there to
// the player's position every frame, so every soldier chasing along it closes in on the player.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PursuitPoint final : public Component {
public:
    Ref<GameObject> Player;  // found by the name "FPS Player" when unset

    void Start() override;
    void LateUpdate() override;
};
