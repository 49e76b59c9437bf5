// "practice": the archery training. Into the shooting zone (the trigger tagged "PlayerShootPos"),
// the bow in hand, then every deer-head target that shows is shot at from there, its sliding led,
// until the training ends the mission. The bot never steps off the line to get a better shot:
// shots from outside the zone score nothing.
#pragma once
#include "app/autoplay/BotGoal.h"

class Collider;

class PracticeGoal final : public BotGoal {
public:
    bool Tick(BotContext& bot) override;

private:
    static Collider* ShootingZone(const BotView& view);
    static GameObject* NextTarget(const BotView& view);

    bool warned = false;
};
