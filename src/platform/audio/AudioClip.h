// A sound the game can play: mono samples at 44.1 kHz, made from its recipe at start-up.
// Long pieces (the music) are made on a worker, so a clip may not be ready the moment it is found.
#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip {
public:
    static constexpr int frequency = 44100;

    AudioClip(std::string name, float lengthSeconds);
    // A clip with its samples already made: tests and tools.
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return clipName; }
    float length() const { return lengthSeconds; }
    int samples() const { return sampleCount; }

    // True once the samples are made; Data() may only be read then.
    bool IsReady() const { return ready.load(std::memory_order_acquire); }
    const std::vector<float>& Data() const { return data; }
    // Called once, by whoever made the samples (the library or its worker); length() * frequency
    // of them.
    void SetData(std::vector<float> samples);

    // The clip of that name in the game's library, or null.
    static std::shared_ptr<const AudioClip> Find(std::string_view name);

private:
    std::string clipName;
    float lengthSeconds = 0.0f;
    int sampleCount = 0;
    std::vector<float> data;
    std::atomic<bool> ready {false};
};
