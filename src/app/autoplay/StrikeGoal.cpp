/*
 * Waits for the named thing to appear, then holds on to that one object and fights it until enough
 * blows have landed.
 */
#include "app/autoplay/StrikeGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "platform/core/Debug.h"

bool StrikeGoal::Tick(BotContext& bot)
{
    if (!found) {
        GameObject* named = WorldQueries::FindNamed(name);
        if (!named) {
            if (!warned) Debug::LogWarning("Autoplay: no active object named '" + name + "' to strike yet");
            warned = true;
            return false;
        }
        target = named;
        found = true;
        bot.combat.ResetCount(*named);
    }
    GameObject* struck = target.get();
    // found stays true, so a target that has vanished ends the goal instead of being looked up
    // again.
    if (!struck || !struck->activeInHierarchy() || struck->IsDestroying()) return true;
    if (bot.combat.landed() >= count) return true;
    bot.combat.Fight(bot.view, bot.hands, bot.legs, *struck, Weapons::SwordFirst);
    return false;
}
