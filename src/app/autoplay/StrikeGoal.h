// "strike <name> <count>": hits the named thing so many times (a gate's lock), with the sword
// where the blade reaches it, else with arrows. The goal is met when that many blows struck it,
// or when it is gone (a lock that falls with its opened gate).
#pragma once
#include <string>

#include "app/autoplay/BotGoal.h"
#include "platform/core/Ref.h"

class StrikeGoal final : public BotGoal {
public:
    StrikeGoal(std::string name, int count) : name(std::move(name)), count(count) { }
    bool Tick(BotContext& bot) override;

private:
    std::string name;
    int count;
    Ref<GameObject> target;
    bool found = false;
    bool warned = false;
};
