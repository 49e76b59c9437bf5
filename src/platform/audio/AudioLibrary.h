// Every sound of the game, made once from the recipe file at start-up and found by name.
// Short sounds are made at once; long ones (the music loops) on one worker thread, so start-up
// does not wait for them.
#pragma once
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipRecipe.h"

class AudioLibrary {
public:
    // Clips longer than this are made on the worker.
    static constexpr float WorkerSeconds = 4.0f;

    AudioLibrary() = default;
    ~AudioLibrary();
    AudioLibrary(const AudioLibrary&) = delete;
    AudioLibrary& operator=(const AudioLibrary&) = delete;

    // The library AudioClip::Find and AudioSource's clip names read.
    static AudioLibrary& Main();

    // Replaces every clip with those of the file. Throws AudioError naming the file and the
    // clip; on error the clips already there stay.
    void Load(const std::filesystem::path& file);
    // The same from text; sourceName stands for the file in messages.
    void LoadText(std::string_view text, const std::string& sourceName);
    // Adds or replaces one clip made elsewhere.
    void Add(std::shared_ptr<AudioClip> clip);

    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    size_t size() const { return clips.size(); }

    // Blocks until the worker has made every long clip: for tools and tests, never the frame.
    void WaitUntilReady();

private:
    void StopWorker();

    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::thread worker;
    std::atomic<bool> cancel {false};
};
