// The ears of the game: sits on the player's camera, and every 3D sound is heard from where it
// is and the way it faces. One listener hears at a time: the one enabled last.
#pragma once
#include "platform/audio/SpatialMix.h"
#include "platform/core/Component.h"

class AudioListener final : public Component {
public:
    // Master volume of every sound, 0..1.
    static inline float volume = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    // The listener that hears, or null when none is enabled.
    static AudioListener* Current();
    // Where sound is heard from: the current listener, or the world's origin facing +Z.
    static ListenerPose Pose();
};
