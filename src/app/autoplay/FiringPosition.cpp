#include "app/autoplay/FiringPosition.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/autoplay/BotCombat.h"
#include "app/autoplay/BotLegs.h"
#include "app/autoplay/BotView.h"
#include "app/autoplay/WorldQueries.h"
#include "characters/OpponentController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {

constexpr float Rings[] = {12.0f, 20.0f, 30.0f};
// Spots this far apart round a ring, and at least this many on one: a narrow gap (a doorway
// far off) shows only from a few spots.
constexpr float SpotSpacing = 2.5f;
constexpr int FewestSpots = 16;
// An opponent takes no notice of a player beyond his reach; a spot just beyond it lets an archer
// be shot before he shoots back.
constexpr float BeyondReach = 2.0f;
constexpr float FarthestRing = BotCombat::LongestShot - 10.0f;
// A spot on ground this much higher or lower than the bot's is taken as another floor.
constexpr float SameGround = 1.5f;
constexpr float EyeHeight = 1.7f;
// Under a roof the ground is looked for from this far over the bot's feet; anything solid this
// far over its eyes is a roof.
constexpr float HeadRoom = 2.5f;
constexpr float RoofWithin = 15.0f;
// A spot this near the bot is where it stands already.
constexpr float HereAlready = 1.5f;

// The walkable ground under a point, if any, looked for from that height down.
std::optional<Vector3> GroundAt(Vector3 point, float from, float depth)
{
    RaycastHit hit;
    const Vector3 above(point.x, from, point.z);
    if (!Physics::Raycast(
            above, Vector3::down(), hit, depth, WorldQueries::SightMask, QueryTriggerInteraction::Ignore))
        return std::nullopt;
    if (hit.normal.y < 0.7f) return std::nullopt;
    return hit.point;
}

bool UnderRoof(Vector3 feet)
{
    return Physics::Raycast(feet + Vector3(0.0f, EyeHeight, 0.0f), Vector3::up(), RoofWithin,
        WorldQueries::SightMask, QueryTriggerInteraction::Ignore);
}

bool Sees(Vector3 eye, const GameObject& target)
{
    for (const WorldQueries::AimSpot& spot : WorldQueries::AimSpots(target)) {
        const Vector3 way = spot.point - eye;
        RaycastHit hit;
        if (Physics::Raycast(eye, way.normalized(), hit, way.magnitude() + 0.5f, WorldQueries::SightMask,
                QueryTriggerInteraction::Ignore)
            && hit.collider && WorldQueries::Strikes(*hit.collider, target))
            return true;
    }
    return false;
}

// Whether the bot can walk there straight: nothing in the way at the knees or the chest. The bot
// has no map of the ground, so a spot only reached round a wall is no spot for it.
bool InPlainReach(Vector3 feet, Vector3 ground)
{
    for (float height : {0.5f, 1.3f}) {
        const Vector3 from = feet + Vector3(0.0f, height, 0.0f);
        const Vector3 way = ground + Vector3(0.0f, height, 0.0f) - from;
        if (way.magnitude() < 0.1f) continue;
        if (Physics::Raycast(from, way.normalized(), way.magnitude(), WorldQueries::SightMask,
                QueryTriggerInteraction::Ignore))
            return false;
    }
    return true;
}

}  // namespace

std::optional<Vector3> FiringPosition::For(const BotView& view, const GameObject& target)
{
    if (chosenFor.get() != &target || Time::time - chosenAt >= ThinkAgain) {
        chosenFor = const_cast<GameObject*>(&target);
        chosenAt = Time::time;
        chosen = Search(view, target);
    }
    return chosen;
}

std::vector<float> FiringPosition::RingsAround(const GameObject& target)
{
    std::vector<float> rings(std::begin(Rings), std::end(Rings));
    if (const auto* foe = target.GetComponent<OpponentController>()) {
        const float reach = foe->MoveToPlayerDistance + BeyondReach;
        if (reach > rings.back() && reach <= FarthestRing) rings.push_back(reach);
    }
    return rings;
}

std::optional<Vector3> FiringPosition::Search(const BotView& view, const GameObject& target)
{
    if (std::optional<Vector3> open = SearchRings(view, target, false)) return open;
    // None found: under a roof the ground is looked for from just over the bot's head (from the
    // sky the roof is found), more finely, and out to beyond the foe's reach.
    if (!UnderRoof(view.Feet())) return std::nullopt;
    return SearchRings(view, target, true);
}

std::optional<Vector3> FiringPosition::SearchRings(
    const BotView& view, const GameObject& target, bool indoors)
{
    const Vector3 feet = view.Feet();
    const Vector3 centre = target.transform()->position();
    const float from = indoors ? feet.y + HeadRoom : Mathf::Max(centre.y, feet.y) + 30.0f;
    const float depth = indoors ? HeadRoom + SameGround + 0.5f : 60.0f;
    const std::vector<float> rings
        = indoors ? RingsAround(target) : std::vector<float>(std::begin(Rings), std::end(Rings));
    std::optional<Vector3> best;
    float bestDistance = 0.0f;
    for (float ring : rings) {
        const int spots = indoors
            ? std::max(FewestSpots, static_cast<int>(2.0f * Mathf::PI * ring / SpotSpacing))
            : FewestSpots;
        for (int i = 0; i < spots; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(spots);
            const Vector3 around = centre + Vector3(std::sin(angle), 0.0f, std::cos(angle)) * ring;
            const std::optional<Vector3> ground = GroundAt(around, from, depth);
            if (!ground || Mathf::Abs(ground->y - feet.y) > SameGround) continue;
            const float distance = BotLegs::FlatDistance(feet, *ground);
            // The bot stands there already and has no shot: no use going there.
            if (distance < HereAlready || (best && distance >= bestDistance)) continue;
            if (!InPlainReach(feet, *ground) || !Sees(*ground + Vector3(0.0f, EyeHeight, 0.0f), target))
                continue;
            best = *ground;
            bestDistance = distance;
        }
    }
    return best;
}
