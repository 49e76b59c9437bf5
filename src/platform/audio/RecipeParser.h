// Reads the game's sound recipes (assets/audio/clips.json) into clip recipes. Every mistake in
// the file is an AudioError that names the file, the clip, the layer and what was expected.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/ClipRecipe.h"

class RecipeParser {
public:
    // sourceName is the file the text came from, as it should appear in messages.
    static std::vector<ClipRecipe> Parse(std::string_view text, const std::string& sourceName);

    // "A4" is 440 Hz; sharps and flats as "C#5" and "Bb3"; octaves 0 to 9.
    static std::optional<float> NoteFrequency(std::string_view note);
};
