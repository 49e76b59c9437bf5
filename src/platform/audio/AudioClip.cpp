#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/audio/AudioLibrary.h"

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : clipName(std::move(name)), lengthSeconds(lengthSeconds),
      sampleCount(static_cast<int>(std::lround(lengthSeconds * frequency)))
{
}

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : clipName(std::move(name)), lengthSeconds(static_cast<float>(samples.size()) / frequency),
      sampleCount(static_cast<int>(samples.size()))
{
    SetData(std::move(samples));
}

void AudioClip::SetData(std::vector<float> samples)
{
    // The worker calls this while the game may already ask for the clip: only the flag is shared.
    data = std::move(samples);
    ready.store(true, std::memory_order_release);
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name)
{
    return AudioLibrary::Main().Find(name);
}
