/*
 * Each tick first sees to the bot's place, then to its target. It walks to the nearest shooting
 * zone until the mission allows firing and the bot is near the middle, and only then looks for the
 * nearest standing target and hands it to the combat. Zone and target are chosen afresh every
 * tick, so nothing is held that could have been destroyed meanwhile. Tick never reports the goal
 * as met.
 */
#include "app/autoplay/PracticeGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "mission/PlayMode.h"
#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/physics/Collider.h"

namespace {
// How near the zone's middle the bot stands: well inside, so a sway never takes it out.
constexpr float StandWithin = 0.5f;
}  // namespace

Collider* PracticeGoal::ShootingZone(const BotView& view)
{
    Collider* nearest = nullptr;
    float best = 0.0f;
    for (Collider* zone : WorldQueries::TriggersTagged("PlayerShootPos")) {
        const float distance = BotLegs::FlatDistance(view.Position(), WorldQueries::CenterOf(*zone));
        if (!nearest || distance < best) {
            nearest = zone;
            best = distance;
        }
    }
    return nearest;
}

GameObject* PracticeGoal::NextTarget(const BotView& view)
{
    // A target that was hit loses its collider and falls; only standing ones are worth a shot.
    GameObject* nearest = nullptr;
    float best = 0.0f;
    for (const auto& object : World::Get().Objects()) {
        GameObject& target = *object;
        if (!target.CompareTag("DeerHead") || !target.activeInHierarchy() || target.IsDestroying()) continue;
        // A tagged object directly under another tagged one is part of the same target, so only
        // the parent is considered.
        if (target.transform()->parent()
            && target.transform()->parent()->gameObject()->CompareTag("DeerHead"))
            continue;
        bool standing = false;
        // One enabled, solid collider anywhere below the target is enough to call it standing;
        // triggers do not count.
        for (const Collider* collider : target.GetComponentsInChildren<Collider>())
            standing = standing || (collider->isActiveAndEnabled() && !collider->isTrigger);
        if (!standing) continue;
        const float distance = Vector3::Distance(view.EyePosition(), WorldQueries::AimPoint(target));
        if (!nearest || distance < best) {
            nearest = &target;
            best = distance;
        }
    }
    return nearest;
}

bool PracticeGoal::Tick(BotContext& bot)
{
    const PlayMode* mission = bot.view.mission();
    const Collider* zone = ShootingZone(bot.view);
    if (!zone) {
        if (!warned) Debug::LogWarning("Autoplay: no shooting zone (a trigger tagged PlayerShootPos) is on");
        warned = true;
        return false;
    }
    const Vector3 middle = WorldQueries::CenterOf(*zone);
    const bool inZone = mission && mission->CanFireInTraingingSession;
    // Walking aims for 0.5 m from the middle but starts again only beyond 1 m, so a small drift
    // while shooting does not set the bot walking.
    if (!inZone || BotLegs::FlatDistance(bot.view.Position(), middle) > StandWithin * 2.0f) {
        bot.legs.WalkTo(bot.view, bot.hands, middle, StandWithin);
        return false;
    }
    GameObject* target = NextTarget(bot.view);
    if (!target) {
        // Between targets: the bow comes up and the next one is awaited.
        if (!bot.view.Ready(BotView::BowSlot) && bot.view.weapons() && !bot.view.weapons()->switching)
            bot.hands.SelectWeapon(BotView::BowSlot);
        return false;
    }
    bot.combat.Fight(bot.view, bot.hands, bot.legs, *target, Weapons::BowOnly, Footing::HoldGround);
    return false;
}
