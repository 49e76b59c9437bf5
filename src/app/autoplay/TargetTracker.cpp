#include "app/autoplay/TargetTracker.h"

#include "platform/core/GameObject.h"

void TargetTracker::Observe(const GameObject& target, Vector3 point, float now)
{
    if (target.GetInstanceID() != watched) {
        watched = target.GetInstanceID();
        count = 0;
        foreseen.clear();
        strayed.clear();
        judged = false;
    }
    // A frame that did not move the clock (a pause) adds nothing to go by.
    if (count > 0 && now <= samples[Latest()].time) {
        samples[Latest()].point = point;
        return;
    }
    samples[next] = {point, now};
    next = (next + 1) % samples.size();
    if (count < static_cast<int>(samples.size())) ++count;
    CheckForesights(point, now);
}

void TargetTracker::CheckForesights(Vector3 point, float now)
{
    while (!foreseen.empty() && foreseen.front().time <= now) {
        strayed.push_back({Vector3(Vector3::Distance(foreseen.front().point, point), 0.0f, 0.0f), now});
        foreseen.pop_front();
        judged = true;
    }
    while (!strayed.empty() && strayed.front().time < now - Memory) strayed.pop_front();
    if (!Settled()) return;
    const Vector3 ahead = point + velocity() * Foresight + acceleration() * (0.5f * Foresight * Foresight);
    foreseen.push_back({ahead, now + Foresight});
}

float TargetTracker::Straying() const
{
    if (!judged) return velocity().magnitude() > 0.3f ? 1e6f : 0.0f;
    float worst = 0.0f;
    for (const Sample& miss : strayed) worst = miss.point.x > worst ? miss.point.x : worst;
    return worst;
}

Vector3 TargetTracker::velocity() const
{
    if (count < 2) return Vector3::zero();
    const Sample& now = Back(0);
    const Sample& before = Back(1);
    const float seconds = now.time - before.time;
    if (seconds <= 0.0f) return Vector3::zero();
    // The step between the last two frames gives the speed half a frame ago; the change of
    // speed brings it up to now.
    return (now.point - before.point) / seconds + acceleration() * (0.5f * seconds);
}

Vector3 TargetTracker::acceleration() const
{
    if (count < 3) return Vector3::zero();
    const Sample& a = Back(2);
    const Sample& b = Back(1);
    const Sample& c = Back(0);
    const float first = b.time - a.time, second = c.time - b.time;
    if (first <= 0.0f || second <= 0.0f) return Vector3::zero();
    const Vector3 change = (c.point - b.point) / second - (b.point - a.point) / first;
    Vector3 rate = change / (0.5f * (first + second));
    // Up and down is the ground under a walker's feet, and a stride's start or stop shows as a
    // jolt no body makes: only a swing across the ground is kept, and at most what a body can do.
    rate.y = 0.0f;
    if (rate.magnitude() > MostAcceleration) rate = rate.normalized() * MostAcceleration;
    return rate;
}
