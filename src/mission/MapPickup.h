// The king's map (or the king's seal): the player picks it up with the use action; it plays
// its sound and goes, while the player's use action records it and completes the mission.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FPSPlayer;
class PlayMode;

class MapPickup final : public Component {
public:
    Transform* myTransform = nullptr;  // own transform, set at start
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<PlayMode> PlayModeInstance;
    float healthToAdd = 25.0f;
    bool removeOnUse = true;
    std::string pickupSound;  // a clip name; empty plays nothing
    std::string fullSound;
    std::string healthPickupReticle;

    void Start() override;
    // Sent up the used object's hierarchy by the player's use action.
    void PickUpItem(GameObject* user);
};
