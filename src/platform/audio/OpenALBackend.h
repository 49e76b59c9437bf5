// The game's sound on a real device, through OpenAL Soft: a fixed pool of voices, each clip
// uploaded to the device once on its first play. Gains come from SpatialMix, not from OpenAL's
// own distance model, so what plays matches what headless runs record.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

class OpenALBackend final : public AudioBackend {
public:
    static constexpr int PoolSize = 32;

    // The default device, or null with the reason in whyNot (no device, no context, no voices).
    static std::unique_ptr<OpenALBackend> Open(std::string& whyNot);
    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    AudioBackendKind kind() const override { return AudioBackendKind::OpenAL; }
    bool Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
        const VoiceMix& mix) override;
    void Mix(VoiceId voice, const VoiceMix& mix) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Prepare(const std::shared_ptr<const AudioClip>& clip) override;
    std::vector<VoiceId> EndFrame(float realSeconds) override;

private:
    struct Slot {
        ALuint source = 0;
        VoiceId voice = 0;  // 0 while free
        unsigned long long startedAt = 0;
        bool looping = false;
    };
    struct Upload {
        std::shared_ptr<const AudioClip> clip;  // kept alive while its buffer is on the device
        ALuint buffer = 0;
    };

    OpenALBackend(ALCdevice* device, ALCcontext* context);
    Slot* FindSlot(VoiceId voice);
    Slot* TakeSlot();
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void Release(Slot& slot);
    static void Apply(ALuint source, const VoiceMix& mix);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Slot> slots;
    std::map<const AudioClip*, Upload> uploads;
    std::vector<VoiceId> ended;  // taken over for newer sounds since the last frame
    unsigned long long starts = 0;
};
