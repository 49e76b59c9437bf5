#include "app/autoplay/UseGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

namespace {

// Far objects are run to; near ones are walked up to while looking at them.
constexpr float LookFrom = 6.0f;
// The use action is held back this long after a sprint ends.
constexpr float AfterSprint = 0.5f;

// What the use action takes: a solid collider on an object tagged "Usable", the named object's
// own or one of its parts' (the use reaches the named object up its hierarchy).
bool Takes(const Collider& collider, const GameObject& thing)
{
    return collider.gameObject()->CompareTag("Usable") && WorldQueries::PartOf(collider, thing);
}

// Where to look to use it: the named object's own usable collider first, for the game's checks
// of the used object's name ("Level Complete Pickup") read the name of what the ray rests on.
Vector3 UsePoint(const GameObject& thing)
{
    const Collider* part = nullptr;
    for (const Collider* collider : thing.GetComponentsInChildren<Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger || !Takes(*collider, thing)) continue;
        if (collider->gameObject() == &thing) return WorldQueries::CenterOf(*collider);
        if (!part) part = collider;
    }
    return part ? WorldQueries::CenterOf(*part) : WorldQueries::AimPoint(thing);
}

}  // namespace

UseGoal::UseGoal(std::string named, float within) : name(std::move(named)), within(within)
{
    find = [named = name](const BotContext&) { return WorldQueries::FindAllNamed(named); };
}

GameObject* UseGoal::Nearest(const BotContext& bot) const
{
    GameObject* nearest = nullptr;
    float best = 0.0f;
    for (GameObject* thing : find(bot)) {
        if (done.contains(thing->GetInstanceID())) continue;
        if (within > 0.0f && !listed.contains(thing->GetInstanceID())) continue;
        const float distance = Vector3::Distance(bot.view.Position(), thing->transform()->position());
        if (!nearest || distance < best) {
            nearest = thing;
            best = distance;
        }
    }
    return nearest;
}

bool UseGoal::Tick(BotContext& bot)
{
    if (!started) {
        started = true;
        for (GameObject* thing : find(bot))
            if (Vector3::Distance(bot.view.Position(), thing->transform()->position()) <= within)
                listed.insert(thing->GetInstanceID());
    }
    const FPSPlayer* player = bot.view.player();
    // The use of the last frame took: that one is done.
    const GameObject* used = player ? player->usedObject() : nullptr;
    if (current && used && used->transform()->IsChildOf(current->transform())) {
        done.insert(current->GetInstanceID());
        current = nullptr;
    }
    GameObject* thing = Nearest(bot);
    if (!thing) return true;
    if (current.get() != thing) {
        current = thing;
        currentSince = Time::time;
        bot.legs.Forget();
    }
    if (Time::time - currentSince > GiveUpSeconds) {
        Debug::Log("Autoplay: cannot use '" + name + "' at "
            + std::to_string(thing->transform()->position().x) + ", "
            + std::to_string(thing->transform()->position().z) + "; leaving it");
        done.insert(thing->GetInstanceID());
        current = nullptr;
        return false;
    }
    const Vector3 point = UsePoint(*thing);
    if (!InReach(bot, *thing, point)) {
        Approach(bot, *thing, point);
        return false;
    }
    bot.legs.Forget();
    bot.hands.LookAlong(point - bot.view.EyePosition());
    const FPSRigidBodyWalker* walker = bot.view.walker();
    const bool handsFree
        = !walker || (!walker->sprintActive && Time::time - walker->sprintStopTime >= AfterSprint);
    if (handsFree && Aimed(bot, *thing) && Time::time - pressedAt >= RetrySeconds) {
        bot.hands.Use();
        pressedAt = Time::time;
    }
    return false;
}

void UseGoal::Approach(BotContext& bot, GameObject& thing, Vector3 point)
{
    const float distance = BotLegs::FlatDistance(bot.view.Position(), point);
    if (distance > LookFrom) {
        bot.legs.WalkTo(bot.view, bot.hands, point, 0.0f);
        return;
    }
    bot.hands.LookAlong(point - bot.view.EyePosition());
    bot.legs.WalkTo(bot.view, bot.hands, point, 0.0f, false);
}

bool UseGoal::InReach(const BotContext& bot, const GameObject& thing, Vector3 point) const
{
    const FPSPlayer* player = bot.view.player();
    if (!player) return false;
    const Vector3 eye = bot.view.EyePosition();
    const Vector3 toward = point - eye;
    if (toward.sqrMagnitude() < 1e-6f) return true;
    // A little short of the full reach, so the tap is not lost to a sway of the head.
    const float reach = player->reachDistance + player->reachHeightAllowance - 0.3f;
    RaycastHit hit;
    return Physics::Raycast(
               eye, toward.normalized(), hit, reach, player->useMask, QueryTriggerInteraction::Ignore)
        && hit.collider && hit.collider->gameObject() == &thing;
}

bool UseGoal::Aimed(const BotContext& bot, const GameObject& thing) const
{
    // The same ray as the use action's: from the eyes straight ahead over the reach.
    const FPSPlayer* player = bot.view.player();
    RaycastHit hit;
    return player
        && Physics::Raycast(bot.view.EyePosition(), bot.view.LookDirection(), hit,
            player->reachDistance + player->reachHeightAllowance, player->useMask,
            QueryTriggerInteraction::Ignore)
        && hit.collider && hit.collider->gameObject() == &thing;
}
