// One goal of the bot's list at work: each frame it moves the bot's hands toward the goal and
// says when the goal is met. The goals share the bot's eyes, hands, legs and fighting.
#pragma once
#include <memory>
#include <set>
#include <string>

#include "app/autoplay/BotCombat.h"
#include "app/autoplay/BotHands.h"
#include "app/autoplay/BotLegs.h"
#include "app/autoplay/BotView.h"
#include "app/autoplay/GoalList.h"

struct BotContext {
    BotView view;
    BotHands hands;
    BotLegs legs;
    BotCombat combat;
    // Names of the characters seen dead in this mission: a foe to be killed by name may have
    // fallen in an earlier fight, and his body be gone, before his goal comes up.
    std::set<std::string> fallen;
};

class BotGoal {
public:
    virtual ~BotGoal() = default;
    // One frame; true once the goal is met.
    virtual bool Tick(BotContext& bot) = 0;
    // Whether opponents that come near are fought first (goals that fight choose for themselves).
    virtual bool Defends() const { return true; }
};

std::unique_ptr<BotGoal> MakeGoal(const Goal& goal);
