#include "platform/audio/SpatialMix.h"

#include "platform/core/Mathf.h"

namespace {

// Too slow and the voice would never end; too fast and the mixer skips the sound.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 10.0f;

}  // namespace

float SpatialMix::Rolloff(float distance, float minDistance, float maxDistance)
{
    float near = Mathf::Max(minDistance, 1e-4f);
    if (distance <= near) return 1.0f;
    if (distance >= maxDistance) return 0.0f;
    float floor = near / maxDistance;
    return (near / distance - floor) / (1.0f - floor);
}

VoiceMix SpatialMix::Compute(const VoiceSettings& settings, const ListenerPose& listener)
{
    VoiceMix mix;
    float blend = Mathf::Clamp01(settings.spatialBlend);
    Vector3 offset = Quaternion::Inverse(listener.rotation) * (settings.position - listener.position);
    float distance = offset.magnitude();

    float spatial = Rolloff(distance, settings.minDistance, settings.maxDistance);
    float volume
        = settings.mute ? 0.0f : Mathf::Clamp01(settings.volume) * Mathf::Clamp01(listener.masterVolume);
    mix.gain = volume * Mathf::Lerp(1.0f, spatial, blend);

    // A 2D sound is centred; a partly 3D one leans towards its source as the blend grows.
    Vector3 toward = distance > 1e-4f ? offset / distance : Vector3::forward();
    Vector3 leaning = Vector3::Lerp(Vector3::forward(), toward, blend);
    mix.direction = leaning.magnitude() > 1e-3f ? leaning.normalized() : Vector3::forward();

    mix.pitch = Mathf::Clamp(settings.pitch, MinPitch, MaxPitch);
    mix.loop = settings.loop;
    return mix;
}
