#include "app/autoplay/BotCombat.h"

#include <cmath>

#include "app/autoplay/BallisticAim.h"
#include "app/autoplay/BotHands.h"
#include "app/autoplay/BotLegs.h"
#include "app/autoplay/BotView.h"
#include "app/autoplay/WorldQueries.h"
#include "combat/ArrowObject.h"
#include "combat/CharacterDamage.h"
#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/kit/ArrowPool.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/kit/SmoothMouseLook.h"
#include "platform/kit/WeaponBehavior.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {

using namespace WorldQueries;

// The view counts as held still when it turned less than this since the last frame.
constexpr float StillDegrees = 0.02f;
// Time between the points the flight is checked at for anything in the way.
constexpr float FlightCheckStep = 0.04f;

float AngleBetween(Vector3 a, Vector3 b)
{
    const float dot = Mathf::Clamp(Vector3::Dot(a.normalized(), b.normalized()), -1.0f, 1.0f);
    return std::acos(dot);
}

void TakeWeapon(const BotView& view, BotHands& hands, int slot)
{
    const PlayerWeapons* weapons = view.weapons();
    // One switch at a time; a switch under way finishes before the next is asked for.
    if (weapons && !weapons->switching && weapons->currentWeapon != slot) hands.SelectWeapon(slot);
}

}  // namespace

GameObject* BotCombat::NearestOpponent(Vector3 from, float radius)
{
    GameObject* nearest = nullptr;
    float best = radius;
    for (CharacterDamage* character : Characters()) {
        if (KindOf(*character) != CharacterKind::Opponent || !Alive(*character)) continue;
        const float distance = Vector3::Distance(from, character->transform()->position());
        if (distance <= best) {
            best = distance;
            nearest = character->gameObject();
        }
    }
    return nearest;
}

void BotCombat::ResetCount(const GameObject& target)
{
    counted = const_cast<GameObject*>(&target);
    blows = 0;
    strokePending = false;
    arrowsSeen.clear();
    strokeSeen = -1000.0f;
    countFrom = Time::time;
}

void BotCombat::Observe(const BotView& view)
{
    lookBefore = lastLook;
    lastLook = view.LookDirection();
    if (lookBefore.sqrMagnitude() < 0.5f) lookBefore = lastLook;
}

void BotCombat::Fight(
    const BotView& view, BotHands& hands, BotLegs& legs, GameObject& target, Weapons allowed, Footing footing)
{
    CountBlows(view, target);
    swordChosen = WantsSword(view, target, allowed);
    if (swordChosen) {
        ambushing = false;
        Swing(view, hands, legs, target);
    } else {
        Shoot(view, hands, legs, target, footing);
    }
}

bool BotCombat::WantsSword(const BotView& view, const GameObject& target, Weapons allowed) const
{
    if (allowed == Weapons::BowOnly || allowed == Weapons::SwordOnly) return allowed == Weapons::SwordOnly;
    const WeaponBehavior* bow = view.WeaponIn(BotView::BowSlot);
    const bool bowUsable = bow && bow->haveWeapon && view.Quiver() && (bow->maxAmmo <= 0 || bow->ammo > 0);
    const WeaponBehavior* sword = view.WeaponIn(BotView::SwordSlot);
    const bool swordUsable = sword && sword->haveWeapon;
    if (!bowUsable || !swordUsable) return swordUsable;
    const Vector3 eye = view.EyePosition();
    const Vector3 point = AimPoint(target);
    // Something high on a wall is out of the blade's reach however near the bot stands.
    if (point.y - eye.y > sword->range * 0.8f) return false;
    if (allowed == Weapons::SwordFirst) return true;
    const float distance = BotLegs::FlatDistance(eye, point);
    return swordChosen ? distance < BowBeyond : distance < SwordBeyond;
}

void BotCombat::Shoot(
    const BotView& view, BotHands& hands, BotLegs& legs, GameObject& target, Footing footing)
{
    const Vector3 point = AimPoint(target);
    // The world as the bot sees it is the one the last frame left, at the last frame's time.
    tracker.Observe(target, point, Time::time - Time::deltaTime);
    const WeaponBehavior* bow = view.Ready(BotView::BowSlot);
    if (!bow) {
        TakeWeapon(view, hands, BotView::BowSlot);
        hands.LookAlong(point - view.EyePosition());
        ambushing = false;
        return;
    }
    const ArrowFlight flight = view.Flight();
    const Vector3 origin = view.LaunchPoint();
    const float distance = Vector3::Distance(origin, point);
    const AimSolution now
        = AimAtMoving(flight, origin, point, tracker.velocity(), tracker.acceleration(), Time::deltaTime);
    if (!now.reachable || distance > LongestShot) {
        // Out of range: walk nearer with the string drawn.
        if (footing == Footing::HoldGround)
            hands.LookAlong(point - origin);
        else
            legs.WalkTo(view, hands, target.transform()->position(), 0.0f);
        hands.HoldFire();
        ambushing = false;
        return;
    }
    if (!FlightClear(flight, origin, now, target)) {
        // Something stands between: go round it, nearer, still aiming.
        if (footing == Footing::Close) legs.WalkTo(view, hands, target.transform()->position(), 1.0f, false);
        hands.LookAlong(now.direction);
        hands.HoldFire();
        ambushing = false;
        return;
    }
    legs.Forget();
    const SmoothMouseLook* look = view.look();
    if (bow->draw >= 0.999f && tracker.Settled() && Loose(now, distance, AimRadius(target))) {
        // Letting go of fire looses the arrow. The hand stays where it is this frame, so the
        // arrow leaves along the view just judged.
        if (look) hands.LookTo(look->yaw(), look->pitch());
        ambushing = false;
        Debug::Log("Autoplay: arrow at '" + target.name + "', "
            + std::to_string(static_cast<int>(distance + 0.5f)) + " m");
        return;
    }
    if (tracker.velocity().magnitude() > 0.3f) {
        if (!ambushing || Time::time > ambushUntil) {
            const AimSolution ahead = AimAtMoving(flight, origin, point, tracker.velocity(),
                tracker.acceleration(), Time::deltaTime + AmbushLead);
            ambushing = ahead.reachable;
            ambush = ahead.direction;
            ambushUntil = Time::time + AmbushLead + 0.4f;
        }
    } else {
        ambushing = false;
    }
    hands.LookAlong(ambushing ? ambush : now.direction);
    hands.HoldFire();
}

bool BotCombat::Loose(const AimSolution& now, float distance, float radius) const
{
    // The arrow leaves along the view as it will be at the end of this frame: the view as it was,
    // carried on by its last frame's turn.
    const bool still = AngleBetween(lastLook, lookBefore) * Mathf::Rad2Deg < StillDegrees;
    const Vector3 expected = still ? lastLook : (lastLook * 2.0f - lookBefore).normalized();
    const float miss = AngleBetween(expected, now.direction) * distance;
    return miss <= Mathf::Max(0.04f, radius * 0.25f);
}

bool BotCombat::FlightClear(
    const ArrowFlight& flight, Vector3 origin, const AimSolution& aim, const GameObject& target)
{
    Vector3 from = origin;
    for (float t = FlightCheckStep;; t += FlightCheckStep) {
        const bool last = t >= aim.flightTime;
        const Vector3 to
            = ArrowPositionAfter(flight, origin, aim.direction, last ? aim.flightTime + 0.05f : t);
        const Vector3 way = to - from;
        RaycastHit hit;
        if (way.sqrMagnitude() > 1e-8f
            && Physics::Raycast(
                from, way.normalized(), hit, way.magnitude(), SightMask, QueryTriggerInteraction::Ignore))
            return hit.collider && PartOf(*hit.collider, target);
        if (last) return true;
        from = to;
    }
}

void BotCombat::Swing(const BotView& view, BotHands& hands, BotLegs& legs, GameObject& target)
{
    const Vector3 eye = view.EyePosition();
    const Vector3 point = AimPoint(target);
    hands.LookAlong(point - eye);
    const WeaponBehavior* sword = view.Ready(BotView::SwordSlot);
    if (!sword) TakeWeapon(view, hands, BotView::SwordSlot);
    const WeaponBehavior* blade = view.WeaponIn(BotView::SwordSlot);
    const float reach = blade ? blade->range : 2.2f;
    RaycastHit hit;
    const Vector3 toward = point - eye;
    const bool near = toward.sqrMagnitude() > 1e-6f
        && Physics::Raycast(
            eye, toward.normalized(), hit, reach * 0.9f, SightMask, QueryTriggerInteraction::Ignore)
        && hit.collider && PartOf(*hit.collider, target);
    if (!near) {
        legs.WalkTo(view, hands, target.transform()->position(), 0.3f, false);
        return;
    }
    legs.Forget();
    if (sword && SwordLineOn(view, target)) hands.HoldFire();
}

bool BotCombat::SwordLineOn(const BotView& view, const GameObject& target) const
{
    const WeaponBehavior* blade = view.WeaponIn(BotView::SwordSlot);
    if (!blade) return false;
    RaycastHit hit;
    return Physics::Raycast(view.EyePosition(), view.LookDirection(), hit, blade->range, blade->strikeMask,
               QueryTriggerInteraction::Ignore)
        && hit.collider && PartOf(*hit.collider, target);
}

void BotCombat::CountBlows(const BotView& view, const GameObject& target)
{
    if (counted.get() != &target) return;
    if (const WeaponBehavior* blade = view.WeaponIn(BotView::SwordSlot)) {
        if (blade->shootStartTime > strokeSeen && blade->shootStartTime >= countFrom) {
            strokeSeen = blade->shootStartTime;
            strokePending = true;
        }
        // The stroke strikes a moment after it starts; by then the blade's line tells.
        if (strokePending && Time::time >= strokeSeen + blade->meleeSwingDelay) {
            strokePending = false;
            if (SwordLineOn(view, target)) ++blows;
        }
    }
    const ArrowPool* quiver = view.Quiver();
    if (!quiver) return;
    for (const Ref<GameObject>& arrow : quiver->arrows()) {
        const ArrowObject* flying = arrow ? arrow->GetComponent<ArrowObject>() : nullptr;
        if (!flying || !flying->hit || !flying->hitCol || flying->hitTime < countFrom) continue;
        if (!PartOf(*flying->hitCol, target)) continue;
        if (arrowsSeen.insert({arrow->GetInstanceID(), flying->hitTime}).second) ++blows;
    }
}
