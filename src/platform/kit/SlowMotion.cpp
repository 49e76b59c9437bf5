#include "platform/kit/SlowMotion.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<SlowMotion> registration("SlowMotion", [](TypeBuilder<SlowMotion>& t) {
    t.Field("slowTimeScale", &SlowMotion::slowTimeScale);
    t.Field("easeTime", &SlowMotion::easeTime);
});
}  // namespace

void SlowMotion::StartFor(float seconds)
{
    // A paused or ended mission is not slowed down: its clock is not ours to take.
    if (!owning && Time::timeScale != 1.0f) return;
    burstLeft = Mathf::Max(burstLeft, seconds);
    owning = true;
    if (Time::timeScale == 1.0f) setScale = Time::timeScale;
}

void SlowMotion::SetHeld(bool on)
{
    if (on && !owning && Time::timeScale != 1.0f) return;
    held = on;
    if (on) owning = true;
}

void SlowMotion::Stop()
{
    held = false;
    burstLeft = 0.0f;
    Release();
}

void SlowMotion::OnDisable() { Stop(); }

void SlowMotion::Release()
{
    if (owning && Time::timeScale == setScale) Time::timeScale = 1.0f;
    owning = false;
    setScale = 1.0f;
}

void SlowMotion::Update()
{
    if (!owning) return;
    // Someone else set the clock (the pause, a mission's end): the slow motion is over.
    if (Time::timeScale != setScale) {
        owning = false;
        held = false;
        burstLeft = 0.0f;
        return;
    }
    burstLeft -= Time::unscaledDeltaTime;
    const float wanted = active() ? slowTimeScale : 1.0f;
    const float rate = easeTime > 0.0f ? Time::unscaledDeltaTime / easeTime : 1.0f;
    setScale = Mathf::MoveTowards(Time::timeScale, wanted, rate);
    Time::timeScale = setScale;
    if (!active() && setScale == 1.0f) owning = false;
}
