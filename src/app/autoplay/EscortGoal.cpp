/*
 * Each frame looks the ward up by name, fights the nearest threat if there is one, and otherwise
 * closes the distance. A fight takes the whole frame, so the bot does not walk after its ward
 * until the threats are gone.
 */
#include "app/autoplay/EscortGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "combat/CharacterDamage.h"
#include "platform/core/Debug.h"

namespace {
constexpr float FollowWithin = 4.0f, GuardWithin = 3.0f;
// Opponents this near the escorted character are a threat to it; those near the bot to the bot.
constexpr float FollowWatch = 15.0f, GuardWatch = 20.0f;
constexpr float OwnWatch = 12.0f;
}  // namespace

bool EscortGoal::Tick(BotContext& bot)
{
    GameObject* ward = WorldQueries::FindNamed(name);
    const CharacterDamage* health = ward ? ward->GetComponent<CharacterDamage>() : nullptr;
    // A ward without a CharacterDamage counts as living for as long as it is found.
    if (!ward || (health && !WorldQueries::Alive(*health))) {
        // Gone after being seen ends the goal; never seen yet means waiting, with one warning.
        if (seen) return true;
        if (!warned) Debug::LogWarning("Autoplay: no character named '" + name + "' to keep near yet");
        warned = true;
        return false;
    }
    seen = true;
    const Vector3 at = ward->transform()->position();
    GameObject* threat = BotCombat::NearestOpponent(at, guard ? GuardWatch : FollowWatch);
    // The bot's own surroundings count only when nothing threatens the ward.
    if (!threat) threat = BotCombat::NearestOpponent(bot.view.Position(), OwnWatch);
    if (threat) {
        bot.combat.Fight(bot.view, bot.hands, bot.legs, *threat, Weapons::Either);
        return false;
    }
    const float within = guard ? GuardWithin : FollowWithin;
    if (BotLegs::FlatDistance(bot.view.Position(), at) > within)
        bot.legs.WalkTo(bot.view, bot.hands, at, within - 1.5f);
    return false;
}
