// "wait <seconds>" and "waitfor <name>": stands (fighting off whoever comes near) for so many
// seconds of game time, or until an object of that name is switched on (a wave, a goal zone).
#pragma once
#include <string>

#include "app/autoplay/BotGoal.h"

class WaitGoal final : public BotGoal {
public:
    explicit WaitGoal(float seconds) : seconds(seconds) { }
    explicit WaitGoal(std::string name) : name(std::move(name)) { }
    bool Tick(BotContext& bot) override;

private:
    float seconds = 0.0f;
    std::string name;
    float until = -1.0f;
};
