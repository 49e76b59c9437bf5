// How loud a sound is and where it seems to come from, given its source and the listener.
// Both backends play what this computes, so headless runs record what a player would hear.
//
// Distance rolloff (3D part of a sound): full volume up to minDistance, silent from maxDistance,
// and between them the inverse-distance curve min/d, lowered so it meets zero at maxDistance:
//     gain(d) = (min/d - min/max) / (1 - min/max)
// With the usual max far beyond min this is the familiar logarithmic rolloff (-6 dB per doubling
// of distance), and it fades into silence at max instead of jumping there.
// spatialBlend mixes a 2D sound (full volume, centred) with that 3D sound:
//     gain = volume * AudioListener::volume * lerp(1, gain(d), spatialBlend), and 0 when muted.
#pragma once
#include "platform/audio/AudioBackend.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

struct ListenerPose {
    Vector3 position;
    Quaternion rotation;
    float masterVolume = 1.0f;
};

class SpatialMix {
public:
    static float Rolloff(float distance, float minDistance, float maxDistance);
    static VoiceMix Compute(const VoiceSettings& settings, const ListenerPose& listener);
};
