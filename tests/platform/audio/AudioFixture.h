// A clean engine with the recording backend for each sound test, and a plain tone to play.
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/NullAudioBackend.h"

class AudioFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        AudioListener::volume = 1.0f;
        Audio::Install(AudioBackendKind::Null);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Audio::Shutdown();
    }

    // A steady sine, so levels measured from it are easy to reason about.
    static std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, float amplitude = 0.5f)
    {
        std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::frequency));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i]
                = amplitude * std::sin(6.2831853f * 441.0f * static_cast<float>(i) / AudioClip::frequency);
        return std::make_shared<AudioClip>(name, std::move(samples));
    }

    static NullAudioBackend& Recorder() { return *Audio::Recorder(); }
};
