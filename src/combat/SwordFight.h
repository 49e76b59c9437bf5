// An enemy swordsman's sword: every tagged body collider that enters its trigger takes a blow.
// The player is hurt on the body or the head; among villagers only beaten prisoners can be.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FPSPlayer;

class SwordFight final : public Component {
public:
    Ref<FPSPlayer> FPSPlayerInstance;
    float DamageToPlayer = 15.0f;  // one blow, to the player and to a prisoner alike

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};
