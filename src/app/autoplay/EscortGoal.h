// "follow <name>" and "guard <name>": keeps near the named character (a prisoner led out, the
// princess on her way) and kills the opponents that come near it or the bot, until the mission
// ends or the character is gone. A guard keeps closer and looks farther out for threats.
#pragma once
#include <string>

#include "app/autoplay/BotGoal.h"

class EscortGoal final : public BotGoal {
public:
    EscortGoal(std::string name, bool guard) : name(std::move(name)), guard(guard) { }
    bool Tick(BotContext& bot) override;
    bool Defends() const override { return false; }

private:
    std::string name;
    bool guard;
    bool seen = false;
    bool warned = false;
};
