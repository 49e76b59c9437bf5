// What plays the voices: OpenAL Soft on a machine with sound, or a recorder for headless runs
// and tests. The audio service decides what each voice should sound like; a backend only plays it.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Vector3.h"

class AudioClip;

enum class AudioBackendKind { Null, OpenAL };

using VoiceId = unsigned;

// What a source asks of one of its voices, as set on the source this frame.
struct VoiceSettings {
    float volume = 1.0f;  // the source's volume times the one-shot's scale
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    Vector3 position;
};

// What the voice sounds like to the listener: the final gain (master volume and distance
// included), where it comes from and how fast it plays.
struct VoiceMix {
    float gain = 1.0f;
    // Unit vector in the listener's own space (+X right, +Y up, +Z ahead); straight ahead for 2D.
    Vector3 direction = Vector3::forward();
    float pitch = 1.0f;
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual AudioBackendKind kind() const = 0;

    // Starts a voice on a ready clip. False when no voice can be had: the sound is dropped.
    virtual bool Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
        const VoiceSettings& settings, const VoiceMix& mix)
        = 0;
    // Called every frame for every playing voice, as its source or the listener moves.
    virtual void Mix(VoiceId voice, const VoiceMix& mix) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Readies a made clip ahead of its first Start, at a level's start: a device that copies
    // clips into its own memory does it then, not in the frame the sound is first heard.
    virtual void Prepare(const std::shared_ptr<const AudioClip>& clip) { }

    // Once per frame, after every Mix: the voices that have ended since the last call, played
    // out or taken over for a newer sound.
    virtual std::vector<VoiceId> EndFrame(float realSeconds) = 0;
};
