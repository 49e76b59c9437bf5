/*
 * Polls for the named object, or waits out a deadline fixed on the first tick.
 */
#include "app/autoplay/WaitGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "platform/core/Time.h"

bool WaitGoal::Tick(BotContext& bot)
{
    if (!name.empty()) return WorldQueries::FindNamed(name) != nullptr;
    if (until < 0.0f) until = Time::time + seconds;
    return Time::time >= until;
}
