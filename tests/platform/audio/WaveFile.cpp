/*
 * Loads a RIFF/WAVE file whole into memory, walks its chunks, turns the sample data into floats
 * and measures their level. The format chunk has to come before the data chunk, because decoding
 * uses the format and bit depth remembered from it and reading ends with the data chunk. Values
 * are put together byte by byte as little-endian, so the result doesn't depend on the host's byte
 * order.
 */
#include "WaveFile.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

uint32_t Read32(const unsigned char* p)
{
    // The top byte is widened to unsigned first: as an int, a value of 128 or more shifted by 24
    // would not fit.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

WaveFile WaveFile::Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0
        || std::memcmp(&bytes[8], "WAVE", 4) != 0)
        throw std::runtime_error(path.string() + ": not a wave file");

    WaveFile wave;
    int format = 0;
    int bits = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = &bytes[pos];
        size_t size = Read32(chunk + 4);
        size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            format = Read16(&bytes[body]);
            wave.channels = Read16(&bytes[body + 2]);
            wave.sampleRate = static_cast<int>(Read32(&bytes[body + 4]));
            bits = Read16(&bytes[body + 14]);
            // Extensible: the real format is the first two bytes of the sub-format GUID.
            if (format == 0xFFFE) format = Read16(&bytes[body + 24]);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A writer that never finished leaves the size unset: the data runs to the end.
            if (size == 0 || body + size > bytes.size()) size = bytes.size() - body;
            // The bound drops a partial sample at the end. If no format chunk came first, bits is
            // 0 and the first pass throws, so the zero step can't loop forever.
            for (size_t at = body; at + bits / 8 <= body + size; at += bits / 8) {
                if (format == 1 && bits == 16)
                    wave.samples.push_back(static_cast<int16_t>(Read16(&bytes[at])) / 32768.0f);
                else if (format == 3 && bits == 32) {
                    uint32_t raw = Read32(&bytes[at]);
                    float value;
                    // Copying the bytes reinterprets the bits as a float without breaking the
                    // aliasing rules, as a pointer cast would.
                    std::memcpy(&value, &raw, sizeof value);
                    wave.samples.push_back(value);
                } else
                    throw std::runtime_error(path.string() + ": unexpected sample format");
            }
            return wave;
        }
        // Chunks are padded to an even length, and the pad byte isn't counted in the size: a
        // 5-byte body moves on by 8 + 5 + 1 = 14.
        pos = body + size + (size & 1);
    }
    throw std::runtime_error(path.string() + ": no data");
}

float WaveFile::RmsOver(size_t frames) const
{
    // Zero samples add no energy, and the divisor comes from the argument, so silence doesn't
    // lower the result. Both frames and channels must be non-zero.
    double energy = 0.0;
    for (float sample : samples) energy += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(frames * channels)));
}
