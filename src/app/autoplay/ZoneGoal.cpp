/*
 * Heads each tick for the nearest active goal zone by flat distance, and ends only once the
 * mission's task panel is showing. The zone is chosen anew every time, so one switched on later is
 * picked up.
 */
#include "app/autoplay/ZoneGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "mission/PlayMode.h"
#include "platform/core/Debug.h"
#include "platform/physics/Collider.h"

bool ZoneGoal::Tick(BotContext& bot)
{
    const PlayMode* mission = bot.view.mission();
    if (mission && mission->CompleteTaskPanel && mission->CompleteTaskPanel->activeSelf()) return true;
    Collider* nearest = nullptr;
    float best = 0.0f;
    for (Collider* zone : WorldQueries::TriggersTagged("CompleteTaskPanel")) {
        const float distance = BotLegs::FlatDistance(bot.view.Position(), WorldQueries::CenterOf(*zone));
        if (!nearest || distance < best) {
            nearest = zone;
            best = distance;
        }
    }
    if (!nearest) {
        if (!warned)
            Debug::LogWarning("Autoplay: no goal zone (a trigger tagged CompleteTaskPanel) is on yet");
        // Kept for the goal's lifetime, so the warning is logged once, not every tick.
        warned = true;
        return false;
    }
    // Into the middle, so the player's capsule is surely inside the zone.
    bot.legs.WalkTo(bot.view, bot.hands, WorldQueries::CenterOf(*nearest), 0.4f);
    // Arriving is not the end; the panel check above decides that.
    return false;
}
