// "clear", "clear <metres>", "kill <name>" and "hunt": the fights a mission is won by. Clear
// kills every living opponent (with metres, only those that were that near when the goal began),
// nearest first; kill, the one character named (met at once if he fell earlier, in another
// fight); hunt, deer after deer, nearest first, with the bow (a blade does not hurt deer), until
// none is left or the mission ends. A foe the bot cannot get at (on a wall it cannot climb,
// behind a fence it cannot pass) is left for a while, so the others are not held up by it.
#pragma once
#include <string>
#include <vector>

#include "app/autoplay/BotGoal.h"
#include "app/autoplay/FoeWatch.h"
#include "platform/core/Ref.h"

class CharacterDamage;

class FightGoal final : public BotGoal {
public:
    explicit FightGoal(const Goal& goal) : word(goal.word), name(goal.name), within(goal.amount) { }
    bool Tick(BotContext& bot) override;

private:
    std::vector<CharacterDamage*> Candidates(const BotContext& bot);
    CharacterDamage* Pick(const BotContext& bot);

    GoalWord word;
    std::string name;
    float within;
    bool started = false;
    std::vector<Ref<CharacterDamage>> listed;  // for "clear <metres>": the foes near at the start
    FoeWatch watch;
    bool seen = false;  // the named character was found alive once
    bool warned = false;
};
