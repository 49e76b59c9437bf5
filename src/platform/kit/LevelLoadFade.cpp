/*
 * Runs a screen overlay through three phases: FadeAndHold starts it, Update raises the alpha and
 * then waits out holdTime, and StopFade hides it and goes back to Idle. The phases share one
 * elapsed clock, and Show is the one place that writes the overlay's colour.
 */
#include "platform/kit/LevelLoadFade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<LevelLoadFade> registration("LevelLoadFade", [](TypeBuilder<LevelLoadFade>& t) {
    t.Field("holdTime", &LevelLoadFade::holdTime);
    t.Field("overlay", &LevelLoadFade::overlay);
});
}  // namespace

void LevelLoadFade::Awake()
{
    if (!overlay) overlay = GetComponent<Image>();
}

void LevelLoadFade::FadeAndHold(Color color, float fadeLength)
{
    // StopFade switches the object off, so it has to be on again for Update to run.
    gameObject()->SetActive(true);
    if (!overlay) overlay = GetComponent<Image>();
    target = color;
    length = fadeLength;
    elapsed = 0.0f;
    // A length of zero or less skips the fade, which also keeps Update from dividing by it.
    phase = length > 0.0f ? Phase::Fading : Phase::Holding;
    Show(length > 0.0f ? 0.0f : 1.0f);
}

void LevelLoadFade::StopFade()
{
    phase = Phase::Idle;
    Show(0.0f);
    gameObject()->SetActive(false);
}

float LevelLoadFade::shownAlpha() const { return overlay ? overlay->color.a : 0.0f; }

void LevelLoadFade::Show(float alpha)
{
    if (!overlay) return;
    Color shown = target;
    // The colour's own alpha is the ceiling: a target alpha of 0.8 shows as 0.4 halfway through.
    shown.a = target.a * alpha;
    overlay->color = shown;
}

void LevelLoadFade::Update()
{
    if (phase == Phase::Idle) return;
    elapsed += Time::deltaTime;
    if (phase == Phase::Fading) {
        // Within a hair of the end counts as there, so the full colour shows on the frame the
        // fade is due rather than one frame late.
        if (elapsed + 1e-4f < length) {
            Show(elapsed / length);
            return;
        }
        Show(1.0f);
        phase = Phase::Holding;
        // The overshoot counts towards the hold: a 2 second fade noticed at 2.03 starts the hold
        // at 0.03.
        elapsed -= length;
    }
    if (elapsed + 1e-4f >= holdTime) StopFade();
}
