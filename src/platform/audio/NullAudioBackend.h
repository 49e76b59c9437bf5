// The silent backend of headless runs and tests: it plays nothing but keeps a list of every
// sound started, with the parameters it was started with, and times each voice as if it played.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

// One sound as it was started.
struct PlayRecord {
    std::string clip;
    float volume = 1.0f;  // as asked, before distance and master volume
    Vector3 position;
    float spatialBlend = 0.0f;
    float pitch = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    bool loop = false;
    float gain = 1.0f;  // what the listener heard at the start
};

// A voice while it "plays": its latest mix and how far into the clip it is.
struct NullVoice {
    VoiceId id = 0;
    std::string clip;
    VoiceMix mix;
    float length = 0.0f;  // seconds of the clip
    float played = 0.0f;  // seconds into the clip, pitch included
    bool paused = false;
};

class NullAudioBackend final : public AudioBackend {
public:
    AudioBackendKind kind() const override { return AudioBackendKind::Null; }

    bool Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
        const VoiceMix& mix) override;
    void Mix(VoiceId voice, const VoiceMix& mix) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Prepare(const std::shared_ptr<const AudioClip>& clip) override;
    std::vector<VoiceId> EndFrame(float realSeconds) override;

    const std::vector<PlayRecord>& Plays() const { return plays; }
    void ClearPlays() { plays.clear(); }
    const std::vector<NullVoice>& Voices() const { return voices; }
    const NullVoice* FindVoice(VoiceId voice) const;
    // The clips readied ahead of play, by name, in the order they were readied.
    const std::vector<std::string>& Prepared() const { return prepared; }

private:
    NullVoice* Voice(VoiceId voice);

    std::vector<PlayRecord> plays;
    std::vector<NullVoice> voices;
    std::vector<VoiceId> ended;  // stopped since the last frame
    std::vector<std::string> prepared;
};
