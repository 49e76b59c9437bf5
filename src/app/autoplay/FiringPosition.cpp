#include "app/autoplay/FiringPosition.h"

#include <cmath>

#include "app/autoplay/BotLegs.h"
#include "app/autoplay/BotView.h"
#include "app/autoplay/WorldQueries.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {

constexpr float Rings[] = {12.0f, 20.0f, 30.0f};
constexpr int SpotsOnRing = 16;
// A spot on ground this much higher or lower than the bot's is taken as another floor.
constexpr float SameGround = 1.5f;
constexpr float EyeHeight = 1.7f;

// The ground under a point, if any is walkable there.
std::optional<Vector3> GroundAt(Vector3 point, float from)
{
    RaycastHit hit;
    const Vector3 above(point.x, from, point.z);
    if (!Physics::Raycast(
            above, Vector3::down(), hit, 60.0f, WorldQueries::SightMask, QueryTriggerInteraction::Ignore))
        return std::nullopt;
    if (hit.normal.y < 0.7f) return std::nullopt;
    return hit.point;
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

std::optional<Vector3> FiringPosition::Search(const BotView& view, const GameObject& target)
{
    const Vector3 feet = view.Feet();
    const Vector3 centre = target.transform()->position();
    const float top = Mathf::Max(centre.y, feet.y) + 30.0f;
    std::optional<Vector3> best;
    float bestDistance = 0.0f;
    for (float ring : Rings) {
        for (int i = 0; i < SpotsOnRing; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / SpotsOnRing;
            const Vector3 around = centre + Vector3(std::sin(angle), 0.0f, std::cos(angle)) * ring;
            const std::optional<Vector3> ground = GroundAt(around, top);
            if (!ground || Mathf::Abs(ground->y - feet.y) > SameGround) continue;
            const float distance = BotLegs::FlatDistance(feet, *ground);
            if (best && distance >= bestDistance) continue;
            if (!InPlainReach(feet, *ground) || !Sees(*ground + Vector3(0.0f, EyeHeight, 0.0f), target))
                continue;
            best = *ground;
            bestDistance = distance;
        }
    }
    return best;
}
