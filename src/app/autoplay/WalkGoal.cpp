#include "app/autoplay/WalkGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "platform/core/Debug.h"

bool WalkGoal::Tick(BotContext& bot)
{
    GameObject* place = WorldQueries::FindNamed(name);
    if (!place) {
        // It may be switched on later in the mission; the log says why the bot stands.
        if (!warned) Debug::LogWarning("Autoplay: no active object named '" + name + "' to walk to yet");
        warned = true;
        return false;
    }
    return bot.legs.WalkTo(bot.view, bot.hands, place->transform()->position(), Near);
}
