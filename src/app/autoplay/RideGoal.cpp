#include "app/autoplay/RideGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace {
// Slower than this the deck is at rest, metres a second; the ride has begun once it is this far
// from where the bot boarded.
constexpr float RestingSpeed = 0.1f;
constexpr float UnderWay = 1.0f;
}  // namespace

bool RideGoal::Aboard(const BotContext& bot, const GameObject& deck) const
{
    const Transform* body = bot.view.body();
    // A passenger is carried by the deck; a deck that carries no one is judged by standing on it.
    if (body && body->IsChildOf(deck.transform())) return true;
    const Vector3 middle = WorldQueries::AimPoint(deck);
    return BotLegs::FlatDistance(bot.view.Position(), middle) <= OnDeck
        && Mathf::Abs(bot.view.Feet().y - middle.y) < 1.0f;
}

bool RideGoal::Tick(BotContext& bot)
{
    GameObject* deck = WorldQueries::FindNamed(name);
    if (!deck) {
        if (!warned) Debug::LogWarning("Autoplay: no active object named '" + name + "' to ride");
        warned = true;
        return false;
    }
    const Vector3 middle = WorldQueries::AimPoint(*deck);
    if (!aboard) {
        bot.legs.WalkTo(bot.view, bot.hands, middle, 0.3f);
        if (!Aboard(bot, *deck)) return false;
        aboard = true;
        boardedAt = lastSeen = middle;
        restingSince = Time::time;
        return false;
    }
    // Keep to the middle, so the deck's turns never tip the bot off.
    if (BotLegs::FlatDistance(bot.view.Position(), middle) > OnDeck)
        bot.legs.WalkTo(bot.view, bot.hands, middle, 0.3f);
    const float speed = Time::deltaTime > 0.0f ? Vector3::Distance(middle, lastSeen) / Time::deltaTime : 0.0f;
    lastSeen = middle;
    if (Vector3::Distance(middle, boardedAt) > UnderWay) moved = true;
    if (speed > RestingSpeed) restingSince = Time::time;
    return moved && Time::time - restingSince >= RestSeconds;
}
