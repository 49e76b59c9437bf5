// Turns a clip recipe into the samples the game plays: every sound is made at start-up from a
// few lines of data rather than shipped as a recording.
#pragma once
#include <atomic>
#include <vector>

#include "platform/audio/ClipRecipe.h"

class ClipSynth {
public:
    static constexpr int SampleRate = 44100;

    // Mono samples in -1..1, recipe.length seconds long. A raised cancel flag stops early
    // (the game is quitting while music is still being made); the result is then incomplete.
    static std::vector<float> Render(const ClipRecipe& recipe, const std::atomic<bool>* cancel = nullptr);
};
