/*
 * Turns one entry of the goal list into the object that carries it out, choosing the class by the
 * entry's word and passing on the fields that class takes. The caller owns the result. Words that
 * differ only in detail share a class.
 */
#include "app/autoplay/BotGoal.h"

#include "app/autoplay/EscortGoal.h"
#include "app/autoplay/FightGoal.h"
#include "app/autoplay/PracticeGoal.h"
#include "app/autoplay/PressGoal.h"
#include "app/autoplay/RideGoal.h"
#include "app/autoplay/StrikeGoal.h"
#include "app/autoplay/UseGoal.h"
#include "app/autoplay/WaitGoal.h"
#include "app/autoplay/WalkGoal.h"
#include "app/autoplay/ZoneGoal.h"

std::unique_ptr<BotGoal> MakeGoal(const Goal& goal)
{
    switch (goal.word) {
    case GoalWord::Practice:
        return std::make_unique<PracticeGoal>();
    case GoalWord::Walk:
        return std::make_unique<WalkGoal>(goal.name);
    case GoalWord::Ride:
        return std::make_unique<RideGoal>(goal.name);
    case GoalWord::Clear:
    case GoalWord::Kill:
    case GoalWord::Hunt:
        // FightGoal takes the whole entry because it reads the word again to tell these three
        // apart.
        return std::make_unique<FightGoal>(goal);
    case GoalWord::Use:
        return std::make_unique<UseGoal>(goal.name, goal.amount);
    case GoalWord::Zone:
        return std::make_unique<ZoneGoal>();
    case GoalWord::Strike:
        return std::make_unique<StrikeGoal>(goal.name, goal.count);
    case GoalWord::Press:
        return std::make_unique<PressGoal>(goal.name);
    case GoalWord::Wait:
        return std::make_unique<WaitGoal>(goal.amount);
    case GoalWord::WaitFor:
        return std::make_unique<WaitGoal>(goal.name);
    case GoalWord::Follow:
    case GoalWord::Guard:
        return std::make_unique<EscortGoal>(goal.name, goal.word == GoalWord::Guard);
    }
    // A word with no case above gives null, so the result has to be checked before it is used.
    return nullptr;
}
