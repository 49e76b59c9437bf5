/*
 * Shows a coloured overlay at once and lets it fade: FadeIn sets the colour and the time, Update
 * lowers the alpha and switches the object off at the end, and the next FadeIn switches it on
 * again.
 */
#include "platform/kit/PainFade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<PainFade> registration(
    "PainFade", [](TypeBuilder<PainFade>& t) { t.Field("overlay", &PainFade::overlay); });
}  // namespace

void PainFade::Awake()
{
    if (!overlay) overlay = GetComponent<Image>();
}

void PainFade::FadeIn(Color color, float fadeLength)
{
    gameObject()->SetActive(true);
    if (!overlay) overlay = GetComponent<Image>();
    startColor = color;
    // Never zero, because Update divides by it and needs some time left to reach the line that
    // switches the object off.
    length = fadeLength > 0.0f ? fadeLength : 0.0001f;
    timeLeft = length;
    if (overlay) overlay->color = color;
}

void PainFade::Update()
{
    if (timeLeft <= 0.0f) return;
    timeLeft -= Time::deltaTime;
    if (overlay) {
        Color shown = startColor;
        // An alpha of 0.6 with 0.5 of 2 seconds left shows as 0.15.
        shown.a = startColor.a * (timeLeft > 0.0f ? timeLeft / length : 0.0f);
        overlay->color = shown;
    }
    // Gone once faded: an invisible overlay would still be drawn over the whole screen.
    if (timeLeft <= 0.0f) gameObject()->SetActive(false);
}
