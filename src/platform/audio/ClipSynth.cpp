#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float TwoPi = 6.28318530718f;
// Pitch and cutoff glide in steps this many samples apart (under a millisecond): inaudible, and
// it keeps exp2 and the filter's trigonometry out of the per-sample loop.
constexpr int GlideEvery = 16;

// One period of sine, read with linear interpolation: far cheaper than std::sin per sample and
// well below what 16-bit output can show.
class SineTable {
public:
    static constexpr int Size = 4096;
    SineTable()
    {
        for (int i = 0; i <= Size; ++i) table[i] = std::sin(TwoPi * i / Size);
    }
    float At(float phase) const
    {
        float position = phase * Size;
        int index = std::min(static_cast<int>(position), Size - 1);
        float fraction = position - index;
        return table[index] + (table[index + 1] - table[index]) * fraction;
    }

private:
    float table[Size + 1];
};

const SineTable& Sine()
{
    static const SineTable sine;
    return sine;
}

// A second-order filter in the usual audio-cookbook form; the band-pass peaks at 0 dB.
class Biquad {
public:
    Biquad(FilterKind kind, float resonance) : kind(kind), resonance(resonance) { }

    void Tune(float cutoff)
    {
        float w0 = TwoPi * std::clamp(cutoff, 10.0f, 0.45f * ClipSynth::SampleRate) / ClipSynth::SampleRate;
        float cosine = std::cos(w0);
        float alpha = std::sin(w0) / (2.0f * resonance);
        float a0 = 1.0f + alpha;
        switch (kind) {
        case FilterKind::Lowpass:
            b0 = b2 = (1.0f - cosine) / 2.0f / a0;
            b1 = (1.0f - cosine) / a0;
            break;
        case FilterKind::Highpass:
            b0 = b2 = (1.0f + cosine) / 2.0f / a0;
            b1 = -(1.0f + cosine) / a0;
            break;
        default:
            b0 = alpha / a0;
            b1 = 0.0f;
            b2 = -alpha / a0;
            break;
        }
        a1 = -2.0f * cosine / a0;
        a2 = (1.0f - alpha) / a0;
    }

    float Process(float x)
    {
        float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    FilterKind kind;
    float resonance;
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Repeatable white noise: the same recipe always makes the same sound.
class Noise {
public:
    explicit Noise(unsigned seed) : state(seed ? seed : 1u) { }
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }

private:
    unsigned state;
};

// A plucked string: a burst of noise circulating in a delay line one period long, softened on
// every pass, which is how a lute or harp note rings and dies away.
class PluckedString {
public:
    PluckedString(float frequency, unsigned seed)
    {
        size_t period = static_cast<size_t>(std::max(2.0f, std::round(ClipSynth::SampleRate / frequency)));
        Noise noise(seed);
        line.resize(period);
        for (float& sample : line) sample = noise.Next();
    }
    float Next()
    {
        float out = line[index];
        size_t next = index + 1 == line.size() ? 0 : index + 1;
        line[index] = 0.5f * (line[index] + line[next]) * 0.996f;
        index = next;
        return out;
    }

private:
    std::vector<float> line;
    size_t index = 0;
};

// Decays and releases fall along the square of what is left, which sounds like a struck or
// plucked thing dying away rather than a fader being pulled.
float EnvelopeLevel(const Envelope& envelope, float t, float gate)
{
    auto held = [&envelope](float at) {
        if (at < envelope.attack) return at / envelope.attack;
        at -= envelope.attack;
        if (at < envelope.decay) {
            float left = 1.0f - at / envelope.decay;
            return envelope.sustain + (1.0f - envelope.sustain) * left * left;
        }
        return envelope.sustain;
    };
    if (t < gate) return held(t);
    if (envelope.release <= 0.0f) return 0.0f;
    float left = 1.0f - (t - gate) / envelope.release;
    return left <= 0.0f ? 0.0f : held(gate) * left * left;
}

float Phase(float cycles) { return cycles - std::floor(cycles); }

float Oscillate(Wave wave, float phase, float duty, const SineTable& sine)
{
    switch (wave) {
    case Wave::Sine:
        return sine.At(phase);
    case Wave::Triangle:
        return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Wave::Square:
        return phase < duty ? 1.0f : -1.0f;
    default:
        return 2.0f * phase - 1.0f;
    }
}

// The raw sound of one note, before its filter and envelope: an oscillator gliding through its
// bend and vibrato, a noise source or a plucked string.
class NoteSource {
public:
    NoteSource(const LayerRecipe& layer, const NoteEvent& event)
        : layer(layer), frequency(event.frequency), noise(event.seed),
          bendTime(layer.bendTime > 0.0f ? layer.bendTime : event.gate),
          bends(layer.bend != 0.0f || layer.vibratoDepth != 0.0f),
          step(event.frequency / ClipSynth::SampleRate)
    {
        if (layer.wave == Wave::Pluck) string.emplace_back(event.frequency, event.seed);
    }

    // t is seconds into the note; glide marks the samples where the pitch is brought up to date.
    float Next(float t, bool glide)
    {
        if (layer.wave == Wave::Noise) return noise.Next();
        if (layer.wave == Wave::Pluck) return string.front().Next();
        if (bends && glide) {
            float semitones = layer.bend * std::min(t / bendTime, 1.0f)
                + layer.vibratoDepth * sine.At(Phase(layer.vibratoRate * t));
            step = frequency * std::exp2(semitones / 12.0f) / ClipSynth::SampleRate;
        }
        float value = Oscillate(layer.wave, phase, layer.duty, sine);
        phase = Phase(phase + step);
        return value;
    }

private:
    const LayerRecipe& layer;
    const SineTable& sine = Sine();
    float frequency;
    Noise noise;
    std::vector<PluckedString> string;  // only for plucks
    float bendTime;
    bool bends;
    float step;
    float phase = 0.0f;
};

// One sounding of a layer, added into the clip.
void RenderEvent(const LayerRecipe& layer, const NoteEvent& event, std::vector<float>& mix, bool loop)
{
    const float rate = static_cast<float>(ClipSynth::SampleRate);
    const Envelope& envelope = layer.envelope;
    // A percussive envelope (no sustain) is silent once its decay is over, however long it is held.
    const bool diesOut = envelope.sustain <= 0.0f && event.gate > envelope.attack + envelope.decay;
    const float duration = diesOut ? envelope.attack + envelope.decay : event.gate + envelope.release;
    const size_t count = static_cast<size_t>(duration * rate);
    const size_t start = static_cast<size_t>(std::lround(event.at * rate));
    const FilterRecipe& recipe = layer.filter;
    const float gain = event.gain * layer.gain;

    NoteSource source(layer, event);
    Biquad filter(recipe.kind, recipe.resonance);
    if (recipe.kind != FilterKind::None) filter.Tune(recipe.cutoff);
    for (size_t i = 0; i < count; ++i) {
        size_t at = start + i;
        if (at >= mix.size()) {
            if (!loop) break;
            at %= mix.size();
        }
        float t = static_cast<float>(i) / rate;
        bool glide = i % GlideEvery == 0;
        float value = source.Next(t, glide);
        if (recipe.kind != FilterKind::None) {
            if (recipe.cutoffTo > 0.0f && glide)
                filter.Tune(
                    recipe.cutoff * std::pow(recipe.cutoffTo / recipe.cutoff, std::min(t / duration, 1.0f)));
            value = filter.Process(value);
        }
        mix[at] += value * gain * EnvelopeLevel(envelope, t, event.gate);
    }
}

}  // namespace

std::vector<float> ClipSynth::Render(const ClipRecipe& recipe, const std::atomic<bool>* cancel)
{
    std::vector<float> mix(std::max<size_t>(1, static_cast<size_t>(std::lround(recipe.length * SampleRate))));
    for (const LayerRecipe& layer : recipe.layers)
        for (const NoteEvent& event : layer.events) {
            if (cancel && cancel->load(std::memory_order_relaxed)) return mix;
            RenderEvent(layer, event, mix, recipe.loop);
        }

    float loudest = 0.0f;
    for (float sample : mix) loudest = std::max(loudest, std::fabs(sample));
    if (loudest > 0.0f)
        for (float& sample : mix) sample *= recipe.peak / loudest;

    // Sound cut short by the clip's end would click; a loop runs on into its own start instead.
    if (!recipe.loop) {
        size_t fade = std::min(mix.size(), static_cast<size_t>(0.003f * SampleRate));
        for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return mix;
}
