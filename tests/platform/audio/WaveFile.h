// Reads back the wave file OpenAL Soft's file-output driver writes, so tests can measure what
// the game actually sent to the speakers.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct WaveFile {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved, -1..1

    // 16-bit or float PCM, plain or extensible; throws std::runtime_error on anything else.
    static WaveFile Read(const std::filesystem::path& path);

    // Root mean square over `frames` frames' worth of samples: the signal's level over the
    // clip's own length, whatever silence the device wrote around it.
    float RmsOver(size_t frames) const;
};
