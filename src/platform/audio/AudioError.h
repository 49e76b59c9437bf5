// The one error the sound layer throws: a recipe file that cannot be read or made into clips.
// It surfaces at start-up with the file and the clip named; playing sound never throws.
#pragma once
#include <stdexcept>
#include <string>

class AudioError : public std::runtime_error {
public:
    explicit AudioError(const std::string& message) : std::runtime_error(message) { }
};
