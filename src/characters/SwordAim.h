// Raises a sword man's cut toward a player who stands above the sword man's ground (on a crate, a
// bale, a barrel, a low rock): the swing, made for a man on level ground, is lifted at the shoulder
// so that it sweeps as high across the player's body as it would sweep across a man beside him.
// Put it after the Animator on the soldier's object, so that it lifts the pose just played.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"

class OpponentController;

class SwordAim final : public Component {
public:
    Ref<GameObject> Arm;         // the sword arm, lifted at its shoulder
    Ref<GameObject> Blade;       // the sword, whose trigger is the cutting edge
    float MaxElevation = 75.0f;  // degrees above level: no swordsman cuts straight up

    void Start() override;
    void LateUpdate() override;

private:
    float RaiseTowardPlayer() const;
    void Lift(float degrees);

    Ref<OpponentController> soldier;
    Quaternion written;  // the arm as this left it, to tell a fresh pose from a held one
};
