// How one of the game's sounds is made: layers of oscillators shaped by an envelope, a filter,
// a pitch bend and repeats, as read from the recipe file. Synthesis turns it into samples.
#pragma once
#include <string>
#include <vector>

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

// Attack, decay and release in seconds; sustain is a level 0..1 held while the note is down.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
};

struct FilterRecipe {
    FilterKind kind = FilterKind::None;
    float cutoff = 1000.0f;    // Hz at the note's start
    float cutoffTo = 0.0f;     // Hz at the note's end; 0 keeps the cutoff still
    float resonance = 0.707f;  // Q
};

// One sounding of a layer: where it starts, how long the note is held and its pitch.
struct NoteEvent {
    float at = 0.0f;    // seconds into the clip
    float gate = 0.0f;  // seconds held before the release
    float frequency = 0.0f;
    float gain = 1.0f;
    unsigned seed = 1;  // noise and pluck excitation differ per sounding, repeatably
};

struct LayerRecipe {
    Wave wave = Wave::Sine;
    float gain = 1.0f;
    float duty = 0.5f;          // square wave's high share
    float bend = 0.0f;          // semitones the pitch travels over bendTime
    float bendTime = 0.0f;      // 0: over the whole note
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    Envelope envelope;
    FilterRecipe filter;
    std::vector<NoteEvent> events;  // repeats and melodies already spelled out
};

struct ClipRecipe {
    std::string name;
    float length = 0.0f;  // seconds
    float peak = 0.8f;    // the mix is scaled so its loudest sample reaches this
    bool loop = false;    // sound running past the end wraps to the start, so the loop is seamless
    std::vector<LayerRecipe> layers;
};
