/*
 * Shows an image at full strength when a hit is reported and fades it away in Update, with
 * timeLeft as the link between the two.
 */
#include "platform/kit/HitMarker.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
const TypeRegistration<HitMarker> registration("HitMarker", [](TypeBuilder<HitMarker>& t) {
    t.Field("showTime", &HitMarker::showTime);
    t.Field("hitSound", &HitMarker::hitSound);
    t.Field("marker", &HitMarker::marker);
    t.Method("UpdateHitMarker", &HitMarker::UpdateHitMarker);
});
}  // namespace

void HitMarker::Awake()
{
    if (!marker) marker = GetComponent<Image>();
    if (marker) marker->color.a = 0.0f;
}

// A new hit during the fade starts the time again from showTime. An empty hitSound leaves out only
// the click, not the image.
void HitMarker::UpdateHitMarker()
{
    timeLeft = showTime;
    if (marker) marker->color.a = 1.0f;
    if (hitSound.empty()) return;
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->volume = PlayerPrefs::GetFloat("Sound", 1.0f);
    source->PlayOneShot(hitSound);
}

void HitMarker::Update()
{
    if (timeLeft <= 0.0f) return;
    // Real time: a hit in slow motion should not leave the tick up for longer.
    timeLeft -= Time::unscaledDeltaTime;
    // The alpha is the share of time left: with showTime 0.25 and 0.15 seconds to go it is 0.6.
    if (marker) marker->color.a = timeLeft > 0.0f ? timeLeft / showTime : 0.0f;
}
