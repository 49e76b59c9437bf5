#include "app/autoplay/BotLegs.h"

#include "app/autoplay/BotHands.h"
#include "app/autoplay/BotView.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

float BotLegs::FlatDistance(Vector3 a, Vector3 b)
{
    const Vector3 d = b - a;
    return Vector3(d.x, 0.0f, d.z).magnitude();
}

void BotLegs::Forget()
{
    watching = false;
    sidestepUntil = -1.0f;
    tries = 0;
}

bool BotLegs::WalkTo(const BotView& view, BotHands& hands, Vector3 point, float near, bool face)
{
    const Vector3 from = view.Position();
    const float distance = FlatDistance(from, point);
    if (distance <= near) {
        watching = false;
        return true;
    }
    const float now = Time::time;
    // A destination moved far (a new errand, or a character that ran off) starts the watch again.
    if (!watching || FlatDistance(destination, point) > 2.0f) {
        watching = true;
        bestDistance = distance;
        lastHeadway = now;
        tries = 0;
    }
    destination = point;
    const Vector3 toward = Vector3(point.x - from.x, 0.0f, point.z - from.z) / distance;
    if (face) hands.LookTo(Mathf::Atan2(toward.x, toward.z) * Mathf::Rad2Deg, 0.0f);
    if (Sidestepping(view, hands, toward, now)) return false;
    if (distance < bestDistance - Headway) {
        bestDistance = distance;
        lastHeadway = now;
        tries = 0;
    }
    if (now - lastHeadway > StuckSeconds) {
        // Stuck: hop and step aside, each time to the other side and for longer.
        ++tries;
        side = -side;
        sidestepUntil = now + SidestepSeconds * static_cast<float>(1 + (tries - 1) / 2);
        hands.Jump();
        lastHeadway = now;
        bestDistance = distance;
        return false;
    }
    // Slowing into the last metre keeps a walk from overshooting a small spot.
    const float pace = Mathf::Clamp(distance / 1.5f, 0.35f, 1.0f);
    hands.Walk(toward, *view.body(), pace);
    if (face && distance > RunBeyond) hands.Sprint();
    return false;
}

bool BotLegs::Sidestepping(const BotView& view, BotHands& hands, Vector3 toward, float now)
{
    if (now >= sidestepUntil) return false;
    const Vector3 aside = Vector3::Cross(Vector3::up(), toward) * side;
    hands.Walk(aside - toward * 0.3f, *view.body());
    return true;
}
