#include "app/autoplay/BotCombat.h"

#include <cmath>

#include "app/autoplay/BallisticAim.h"
#include "app/autoplay/BotHands.h"
#include "app/autoplay/BotLegs.h"
#include "app/autoplay/BotView.h"
#include "app/autoplay/PathForecast.h"
#include "app/autoplay/WorldQueries.h"
#include "characters/DeerController.h"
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
// Time between the points the flight is checked at for anything in the way: the arc bows less
// than a few centimetres off the straight line over that much of it.
constexpr float FlightCheckStep = 0.12f;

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
    loosing = false;
    ReportStrikes(view);
    lookBefore = lastLook;
    lastLook = view.LookDirection();
    if (lookBefore.sqrMagnitude() < 0.5f) lookBefore = lastLook;
}

void BotCombat::KeepDraw(const BotView& view, BotHands& hands) const
{
    // Letting go of a drawn string looses an arrow wherever the bow points: only an aimed shot
    // lets go. A bow kept drawn costs nothing, and a switch to the sword lets it down.
    const WeaponBehavior* bow = view.Ready(BotView::BowSlot);
    if (bow && bow->draw > 0.0f && !loosing) hands.HoldFire();
}

void BotCombat::ReportStrikes(const BotView& view)
{
    // What each arrow struck, for whoever reads the log to see why a mission was not won.
    const ArrowPool* quiver = view.Quiver();
    if (!quiver) return;
    for (const Ref<GameObject>& arrow : quiver->arrows()) {
        const ArrowObject* flown = arrow ? arrow->GetComponent<ArrowObject>() : nullptr;
        if (!flown || !flown->hit || !flown->hitCol) continue;
        if (!arrowsReported.insert({arrow->GetInstanceID(), flown->hitTime}).second) continue;
        Transform* struck = flown->hitCol->transform();
        const std::string owner
            = struck->root() != struck ? " of '" + struck->root()->gameObject()->name + "'" : "";
        Debug::Log("Autoplay: the arrow struck '" + struck->gameObject()->name + "'" + owner);
    }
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
    // The world as the bot sees it is the one the last frame left, at the last frame's time. The
    // target's motion is read off its root, which every part moves with.
    const Vector3 root = target.transform()->position();
    tracker.Observe(target, root, Time::time - Time::deltaTime);
    const WeaponBehavior* bow = view.Ready(BotView::BowSlot);
    if (!bow) {
        TakeWeapon(view, hands, BotView::BowSlot);
        hands.LookAlong(AimPoint(target) - view.EyePosition());
        ambushing = false;
        return;
    }
    const ArrowFlight flight = view.Flight();
    const Vector3 origin = view.LaunchPoint();
    // A character on its path is led along the path; anything else by its tracked motion.
    const PathForecast path(target);
    auto motionOf = [&](Vector3 point) -> TargetMotion {
        if (path.valid())
            return [&path, point, root](float seconds) { return point + path.At(seconds) - root; };
        return SteadyMotion(point, tracker.velocity(), tracker.acceleration());
    };
    // The best part with a clear flight to it; failing that, the best part.
    AimSpot spot {AimPoint(target), AimRadius(target)};
    AimSolution now;
    bool clear = false;
    for (const AimSpot& candidate : AimSpots(target)) {
        AimSolution aim = AimAtMoving(flight, origin, motionOf(candidate.point), Time::deltaTime);
        if (!aim.reachable || !FlightClear(flight, origin, aim, target)) continue;
        spot = candidate;
        now = aim;
        clear = true;
        break;
    }
    const TargetMotion motion = motionOf(spot.point);
    if (!clear) now = AimAtMoving(flight, origin, motion, Time::deltaTime);
    const float distance = Vector3::Distance(origin, spot.point);
    // A deer bolts from a hunter who comes near, so it is stalked from beyond that distance; one
    // startled for good (its distance set far off) flees whatever the bot does.
    const DeerController* deer = target.GetComponent<DeerController>();
    const float standOff
        = deer && deer->MoveFromPlayerDistance < StalkWithin ? deer->MoveFromPlayerDistance + 3.0f : 0.0f;
    if (!now.reachable || distance > LongestShot) {
        // Out of range: walk nearer with the string drawn.
        if (footing == Footing::HoldGround)
            hands.LookAlong(spot.point - origin);
        else
            legs.WalkTo(view, hands, root, standOff);
        hands.HoldFire();
        ambushing = false;
        return;
    }
    if (!clear) {
        // Something stands between: to a spot from which the target shows, else nearer, aiming.
        if (footing == Footing::Close) {
            if (const std::optional<Vector3> spotToShoot = firing.For(view, target))
                legs.WalkTo(view, hands, *spotToShoot, 0.8f, false);
            else
                legs.WalkTo(view, hands, root, Mathf::Max(1.0f, standOff * 0.5f), false);
        }
        hands.LookAlong(now.direction);
        hands.HoldFire();
        ambushing = false;
        return;
    }
    // A target off any path that keeps changing its way is only worth a shot when the arrow is
    // there before it can stray far: the foreseen straying grows with the flight.
    const float flightShare = now.flightTime / TargetTracker::Foresight;
    const bool foreseeable
        = path.valid() || tracker.Straying() * flightShare * flightShare <= Mathf::Max(0.2f, spot.radius);
    if (!foreseeable && footing == Footing::Close && distance > Mathf::Max(CloseShot, standOff))
        legs.WalkTo(view, hands, root, Mathf::Max(CloseShot, standOff), false);
    else
        legs.Forget();
    const SmoothMouseLook* look = view.look();
    if (bow->draw >= 0.999f && tracker.Settled() && foreseeable && Loose(now, distance, spot.radius)) {
        // Letting go of fire looses the arrow. The hand stays where it is this frame, so the
        // arrow leaves along the view just judged.
        if (look) hands.LookTo(look->yaw(), look->pitch());
        ambushing = false;
        loosing = true;
        Debug::Log("Autoplay: arrow at '" + target.name + "', "
            + std::to_string(static_cast<int>(distance + 0.5f)) + " m");
        return;
    }
    const bool moving = path.valid() || tracker.velocity().magnitude() > 0.3f;
    if (moving && (!ambushing || Time::time > ambushUntil)) {
        // A spot a little ahead of the target, where the view waits for it to come.
        const AimSolution ahead = AimAtMoving(flight, origin, motion, Time::deltaTime + AmbushLead);
        ambushing = ahead.reachable;
        ambush = ahead.direction;
        ambushUntil = Time::time + AmbushLead + 0.4f;
    } else if (!moving) {
        ambushing = false;
    }
    hands.LookAlong(ambushing ? ambush : now.direction);
    hands.HoldFire();
}

bool BotCombat::Loose(const AimSolution& now, float distance, float radius) const
{
    // Only from a still view: the arrow then leaves along the view as the last frame left it. A
    // view still turning, or jolted by a blow, is not trusted to be where it is heading.
    if (AngleBetween(lastLook, lookBefore) * Mathf::Rad2Deg >= StillDegrees) return false;
    const float miss = AngleBetween(lastLook, now.direction) * distance;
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
            return hit.collider && Strikes(*hit.collider, target);
        if (last) return true;
        from = to;
    }
}

void BotCombat::Swing(const BotView& view, BotHands& hands, BotLegs& legs, GameObject& target)
{
    const WeaponBehavior* sword = view.Ready(BotView::SwordSlot);
    if (!sword) TakeWeapon(view, hands, BotView::SwordSlot);
    const WeaponBehavior* blade = view.WeaponIn(BotView::SwordSlot);
    const float reach = (blade ? blade->range : 2.2f) * 0.9f;
    const int mask = blade ? blade->strikeMask : SightMask;
    const Vector3 eye = view.EyePosition();
    // The first part the blade's line meets within reach (one may be hidden behind a shield or
    // stuck with arrows); none in reach: closer.
    Vector3 point = AimPoint(target);
    bool near = false;
    for (const AimSpot& spot : AimSpots(target)) {
        const Vector3 toward = spot.point - eye;
        RaycastHit hit;
        if (toward.sqrMagnitude() > 1e-6f
            && Physics::Raycast(eye, toward.normalized(), hit, reach, mask, QueryTriggerInteraction::Ignore)
            && hit.collider && Strikes(*hit.collider, target)) {
            point = spot.point;
            near = true;
            break;
        }
    }
    hands.LookAlong(point - eye);
    // Between strokes the blade is held up against the foe's blows (a stroke still goes through).
    const bool foe = target.GetComponent<CharacterDamage>() != nullptr;
    if (sword && foe && BotLegs::FlatDistance(eye, point) < GuardWithin) hands.HoldZoom();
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
        && hit.collider && Strikes(*hit.collider, target);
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
        if (!Strikes(*flying->hitCol, target)) continue;
        if (arrowsSeen.insert({arrow->GetInstanceID(), flying->hitTime}).second) ++blows;
    }
}
