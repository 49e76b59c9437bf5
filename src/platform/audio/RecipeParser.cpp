/*
 * Turns JSON text into checked clip recipes, throwing AudioError at the first problem, so a caller
 * gets either the whole list or nothing. Parse checks the outer shape and hands each clip to
 * ReadClip, which reads the clip's own settings before its layers because the layers need its
 * length. ReadLayer gathers the sound settings, builds note events from a melody or a single
 * pitch, expands repeats, then checks start times and assigns noise seeds. A Reader carries the
 * file, clip and layer into every helper for error messages.
 */
#include "platform/audio/RecipeParser.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioError.h"

using nlohmann::json;

namespace {

constexpr float MaxClipSeconds = 60.0f;
constexpr float MaxFrequency = 20000.0f;

// Where in the file a value sits, so a message leads the sound designer straight to it.
class Reader {
public:
    // Layer 0 means the clip itself; real layers count from 1. The strings are held by reference,
    // so they must outlive the Reader.
    Reader(const std::string& file, const std::string& clip, int layer) : file(file), clip(clip), layer(layer)
    {
    }

    // Being noreturn lets functions such as ReadWave end in Fail without a return value. A message
    // reads like: sounds.json: clip "hit", layer 2: needs a "wave".
    [[noreturn]] void Fail(const std::string& what) const
    {
        std::string where = file + ": clip \"" + clip + "\"";
        if (layer > 0) where += ", layer " + std::to_string(layer);
        throw AudioError(where + ": " + what);
    }

    // A misspelt optional key would otherwise be ignored and its default used without a word.
    void OnlyKeys(const json& object, std::initializer_list<const char*> allowed) const
    {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (const char* name : allowed) known = known || key == name;
            if (!known) Fail("unknown key \"" + key + "\"");
        }
    }

    // The key must be present: at() throws the JSON library's own exception for a missing one,
    // which Parse does not turn into an AudioError. Callers check with contains first; the same
    // holds for String.
    const json& Object(const json& parent, const char* key) const
    {
        const json& value = parent.at(key);
        if (!value.is_object()) Fail(std::string("\"") + key + "\" must be an object");
        return value;
    }

    // The fallback is returned without a range check, so it can lie outside min and max to mean
    // "not given", as ReadFilter does with "to".
    float Number(const json& object, const char* key, float fallback, float min, float max) const
    {
        if (!object.contains(key)) return fallback;
        const json& value = object.at(key);
        if (!value.is_number()) Fail(std::string("\"") + key + "\" must be a number");
        float number = value.get<float>();
        // Written as "not within" so that a NaN, which fails every comparison, is refused too.
        if (!(number >= min && number <= max))
            Fail(std::string("\"") + key + "\" is " + Text(number) + ", expected " + Text(min) + " to "
                + Text(max));
        return number;
    }

    std::string String(const json& object, const char* key) const
    {
        const json& value = object.at(key);
        if (!value.is_string()) Fail(std::string("\"") + key + "\" must be a string");
        return value.get<std::string>();
    }

    static std::string Text(float number)
    {
        // to_string gives six decimals: 0.25 starts as 0.250000 and ends as 0.25. For 20 the zeros
        // are stripped only as far as the point, which then goes too, so the 20 keeps its own
        // zero.
        std::string text = std::to_string(number);
        while (text.size() > 1 && text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    }

private:
    const std::string& file;
    const std::string& clip;
    int layer = 0;
};

Wave ReadWave(const Reader& reader, const std::string& name)
{
    static const std::pair<const char*, Wave> waves[] = {{"sine", Wave::Sine}, {"triangle", Wave::Triangle},
        {"square", Wave::Square}, {"saw", Wave::Saw}, {"noise", Wave::Noise}, {"pluck", Wave::Pluck}};
    for (const auto& [text, wave] : waves)
        if (name == text) return wave;
    reader.Fail("unknown wave \"" + name + "\" (expected sine, triangle, square, saw, noise or pluck)");
}

Envelope ReadEnvelope(const Reader& reader, const json& layer)
{
    Envelope envelope;
    if (!layer.contains("adsr")) return envelope;
    const json& adsr = layer.at("adsr");
    bool good = adsr.is_array() && adsr.size() == 4;
    // The loop stops at the first bad entry and does not run at all unless the value is an array
    // of four, so the indexing stays in range.
    for (size_t i = 0; good && i < 4; ++i) good = adsr[i].is_number() && adsr[i].get<float>() >= 0.0f;
    if (!good) reader.Fail("\"adsr\" must be four numbers, none negative: [attack, decay, sustain, release]");
    envelope = {adsr[0].get<float>(), adsr[1].get<float>(), adsr[2].get<float>(), adsr[3].get<float>()};
    if (envelope.sustain > 1.0f) reader.Fail("\"adsr\" sustain is a level from 0 to 1");
    return envelope;
}

FilterRecipe ReadFilter(const Reader& reader, const json& layer)
{
    FilterRecipe filter;
    if (!layer.contains("filter")) return filter;
    const json& object = reader.Object(layer, "filter");
    reader.OnlyKeys(object, {"type", "cutoff", "to", "q"});
    if (!object.contains("type")) reader.Fail("\"filter\" needs a \"type\"");
    std::string type = reader.String(object, "type");
    if (type == "lowpass")
        filter.kind = FilterKind::Lowpass;
    else if (type == "highpass")
        filter.kind = FilterKind::Highpass;
    else if (type == "bandpass")
        filter.kind = FilterKind::Bandpass;
    else
        reader.Fail("unknown filter type \"" + type + "\" (expected lowpass, highpass or bandpass)");
    if (!object.contains("cutoff")) reader.Fail("\"filter\" needs a \"cutoff\" in Hz");
    filter.cutoff = reader.Number(object, "cutoff", 1000.0f, 10.0f, MaxFrequency);
    // An absent "to" gives 0, which the synth takes as a fixed cutoff. A written value is at least
    // 10, so the two cannot be confused.
    filter.cutoffTo = reader.Number(object, "to", 0.0f, 10.0f, MaxFrequency);
    // The lower bound keeps the synth's division by resonance away from zero.
    filter.resonance = reader.Number(object, "q", 0.707f, 0.1f, 30.0f);
    return filter;
}

// A "note" wins over a "freq" when both are given. The 0 at the end is for noise, which has no
// pitch, and for melodies, whose events carry their own frequencies.
float ReadPitch(const Reader& reader, const json& layer, Wave wave)
{
    if (layer.contains("note")) {
        std::string note = reader.String(layer, "note");
        if (auto frequency = RecipeParser::NoteFrequency(note)) return *frequency;
        reader.Fail("\"note\" \"" + note + "\" is not a note (expected a name such as A4, C#5 or Bb3)");
    }
    if (layer.contains("freq")) return reader.Number(layer, "freq", 440.0f, 1.0f, MaxFrequency);
    if (wave != Wave::Noise && !layer.contains("notes"))
        reader.Fail("needs a \"freq\", a \"note\" or \"notes\"");
    return 0.0f;
}

}  // namespace

namespace {

// A melody: whitespace-separated notes, "." a rest, "-" holds the previous note one step longer,
// "A3+E4" a chord, "|" a bar line that only helps the eye.
std::vector<NoteEvent> ReadNotes(const Reader& reader, const json& layer, float start)
{
    const json& notes = reader.Object(layer, "notes");
    reader.OnlyKeys(notes, {"step", "seq"});
    if (!notes.contains("step") || !notes.contains("seq"))
        reader.Fail("\"notes\" needs a \"step\" and a \"seq\"");
    float step = reader.Number(notes, "step", 0.25f, 0.01f, 10.0f);
    std::string seq = reader.String(notes, "seq");

    std::vector<NoteEvent> events;
    // Indices rather than pointers, because events may move in memory as it grows.
    std::vector<size_t> sounding;  // events of the last note or chord, which a "-" lengthens
    float at = start;
    size_t pos = 0;
    // With a step of 0.25 and start 0, "A4 - . C5" gives A4 at 0 with a gate of 0.5 and C5 at
    // 0.75. Each token takes one step, apart from bar lines and the empty tokens between
    // neighbouring separators.
    while (pos < seq.size()) {
        size_t end = seq.find_first_of(" \t\n", pos);
        if (end == std::string::npos) end = seq.size();
        std::string token = seq.substr(pos, end - pos);
        pos = end + 1;
        if (token.empty() || token == "|") continue;
        if (token == "-") {
            // After a rest, or at the very start, nothing is sounding, so a hold only lets time
            // pass.
            for (size_t index : sounding) events[index].gate += step;
        } else if (token == ".") {
            sounding.clear();
        } else {
            sounding.clear();
            size_t from = 0;
            // The <= matters for a trailing plus: "A3+" leaves one more, empty name to read, which
            // is refused as not a note. Without it the stray plus would be accepted.
            while (from <= token.size()) {
                size_t plus = token.find('+', from);
                if (plus == std::string::npos) plus = token.size();
                std::string name = token.substr(from, plus - from);
                auto frequency = RecipeParser::NoteFrequency(name);
                if (!frequency) reader.Fail("\"notes\" has \"" + name + "\", which is not a note");
                sounding.push_back(events.size());
                // A chord's notes share one start time. The seed of 0 is filled in by ReadLayer
                // once repeats are expanded.
                events.push_back({at, step, *frequency, 1.0f, 0});
                from = plus + 1;
            }
        }
        at += step;
    }
    if (events.empty()) reader.Fail("\"notes\" has no notes");
    return events;
}

// Repeats copy every sounding at a fixed spacing, each a little quieter or higher if asked,
// with an optional random scatter so bubbles and ratchets do not tick like a clock.
std::vector<NoteEvent> ApplyRepeat(const Reader& reader, const json& layer, std::vector<NoteEvent> events)
{
    if (!layer.contains("repeat")) return events;
    const json& repeat = reader.Object(layer, "repeat");
    reader.OnlyKeys(repeat, {"count", "every", "gain", "pitch", "scatter"});
    if (!repeat.contains("count") || !repeat.contains("every"))
        reader.Fail("\"repeat\" needs a \"count\" and an \"every\"");
    // The count includes the original, so 1 adds no copies. A fraction is dropped: 2.9 gives 2.
    int count = static_cast<int>(reader.Number(repeat, "count", 1.0f, 1.0f, 1000.0f));
    float every = reader.Number(repeat, "every", 0.1f, 0.0f, MaxClipSeconds);
    float gain = reader.Number(repeat, "gain", 1.0f, 0.0f, 4.0f);
    float pitch = reader.Number(repeat, "pitch", 0.0f, -48.0f, 48.0f);
    float scatter = reader.Number(repeat, "scatter", 0.0f, 0.0f, 10.0f);

    std::vector<NoteEvent> repeated;
    // The fixed start makes the scatter the same on every parse.
    unsigned state = 12345u;
    for (int r = 0; r < count; ++r) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 give a value from 0 up to but not including 1, so copies
        // move later, never earlier, by less than scatter seconds. One jitter serves the whole
        // pass, which keeps chords and melodies together.
        float jitter = scatter * static_cast<float>(state >> 8) / 16777216.0f;
        for (NoteEvent event : events) {
            // Gain and pitch compound per pass. With every 0.1, gain 0.5, pitch 12 and no scatter,
            // the third pass (r = 2) starts 0.2 s later at a quarter of the gain and four times
            // the frequency. The first pass is left unchanged. Results are grouped by pass, so
            // they need not be in time order.
            event.at += r * every + (r > 0 ? jitter : 0.0f);
            event.gain *= std::pow(gain, static_cast<float>(r));
            event.frequency *= std::exp2(pitch * r / 12.0f);
            repeated.push_back(event);
        }
    }
    return repeated;
}

void ReadVibrato(const Reader& reader, const json& layer, LayerRecipe& recipe)
{
    if (!layer.contains("vibrato")) return;
    const json& vibrato = reader.Object(layer, "vibrato");
    reader.OnlyKeys(vibrato, {"rate", "depth"});
    // An empty "vibrato" object still switches it on with these fallbacks, whereas leaving the key
    // out keeps the recipe's defaults.
    recipe.vibratoRate = reader.Number(vibrato, "rate", 5.0f, 0.0f, 100.0f);
    recipe.vibratoDepth = reader.Number(vibrato, "depth", 0.5f, 0.0f, 24.0f);
}

LayerRecipe ReadLayer(const Reader& reader, const json& layer, const ClipRecipe& clip, unsigned seed)
{
    if (!layer.is_object()) reader.Fail("must be an object");
    reader.OnlyKeys(layer,
        {"wave", "freq", "note", "notes", "gain", "duty", "bend", "bendTime", "vibrato", "at", "length",
            "adsr", "filter", "repeat", "seed"});
    if (!layer.contains("wave")) reader.Fail("needs a \"wave\"");
    LayerRecipe recipe;
    recipe.wave = ReadWave(reader, reader.String(layer, "wave"));
    recipe.gain = reader.Number(layer, "gain", 1.0f, 0.0f, 10.0f);
    recipe.duty = reader.Number(layer, "duty", 0.5f, 0.01f, 0.99f);
    recipe.bend = reader.Number(layer, "bend", 0.0f, -96.0f, 96.0f);
    recipe.bendTime = reader.Number(layer, "bendTime", 0.0f, 0.0f, MaxClipSeconds);
    ReadVibrato(reader, layer, recipe);
    recipe.envelope = ReadEnvelope(reader, layer);
    recipe.filter = ReadFilter(reader, layer);
    // The remainder brings the derived seed into the range a recipe may write, small enough for a
    // float to hold exactly on its way through Number.
    seed = static_cast<unsigned>(
        reader.Number(layer, "seed", static_cast<float>(seed % 65536u), 0.0f, 65535.0f));

    float at = reader.Number(layer, "at", 0.0f, 0.0f, MaxClipSeconds);
    float frequency = ReadPitch(reader, layer, recipe.wave);
    std::vector<NoteEvent> events;
    if (layer.contains("notes")) {
        if (layer.contains("freq") || layer.contains("note"))
            reader.Fail("\"notes\" cannot go with \"freq\" or \"note\"");
        events = ReadNotes(reader, layer, at);
    } else {
        // By default the note is held so that its release finishes at the clip's end: length 2,
        // start 0.5 and release 0.3 give 1.2 s. The floor keeps the gate positive when the release
        // alone would fill the time left.
        float held = std::max(0.001f, clip.length - at - recipe.envelope.release);
        events.push_back(
            {at, reader.Number(layer, "length", held, 0.001f, MaxClipSeconds), frequency, 1.0f, 0});
    }
    events = ApplyRepeat(reader, layer, std::move(events));
    // Checked after repeats, since these can push a sounding past the end. Only starts are tested;
    // a tail may run over, and the synth cuts it or wraps it round in a loop.
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].at >= clip.length)
            reader.Fail("sounds at " + Reader::Text(events[i].at) + " s, after the clip's end at "
                + Reader::Text(clip.length) + " s");
        // Each event of a layer gets its own seed, so repeated noise or plucks differ: layer seed
        // 2 gives 15839, 15840 and so on. Adding 1 keeps the first event of seed 0 from getting 0.
        events[i].seed = seed * 7919u + static_cast<unsigned>(i) + 1u;
    }
    recipe.events = std::move(events);
    return recipe;
}

// Hashing the name ties the default noise to the clip rather than to its place in the file, so
// adding another clip leaves it alone. The unsigned char cast gives the same hash whether plain
// char is signed or not.
unsigned NameSeed(const std::string& name)
{
    unsigned hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

ClipRecipe ReadClip(const std::string& file, const std::string& name, const json& clip)
{
    Reader reader(file, name, 0);
    if (!clip.is_object()) reader.Fail("must be an object");
    // "about" is accepted but not read, which leaves room for a note in the recipe.
    reader.OnlyKeys(clip, {"length", "peak", "loop", "layers", "about"});
    ClipRecipe recipe;
    recipe.name = name;
    if (!clip.contains("length")) reader.Fail("needs a \"length\" in seconds");
    recipe.length = reader.Number(clip, "length", 1.0f, 0.001f, MaxClipSeconds);
    recipe.peak = reader.Number(clip, "peak", 0.8f, 0.01f, 1.0f);
    if (clip.contains("loop")) {
        if (!clip.at("loop").is_boolean()) reader.Fail("\"loop\" must be true or false");
        recipe.loop = clip.at("loop").get<bool>();
    }
    if (!clip.contains("layers") || !clip.at("layers").is_array() || clip.at("layers").empty())
        reader.Fail("needs \"layers\", a list of at least one layer");
    const json& layers = clip.at("layers");
    for (size_t i = 0; i < layers.size(); ++i) {
        Reader layerReader(file, name, static_cast<int>(i) + 1);
        // Adding the index gives otherwise equal layers different default noise; reordering layers
        // therefore changes it.
        recipe.layers.push_back(
            ReadLayer(layerReader, layers[i], recipe, NameSeed(name) + static_cast<unsigned>(i)));
    }
    return recipe;
}

// nlohmann says where and what ("parse error at line 2, column 27: syntax error ..."); keep that
// and drop its exception id.
std::string SyntaxProblem(const json::parse_error& error)
{
    std::string text = error.what();
    size_t at = text.find("parse error ");
    // 12 is the length of the searched phrase with its trailing space, so the result starts at "at
    // line".
    return at == std::string::npos ? text : text.substr(at + 12);
}

}  // namespace

std::vector<ClipRecipe> RecipeParser::Parse(std::string_view text, const std::string& sourceName)
{
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        throw AudioError(sourceName + ": not valid JSON " + SyntaxProblem(error));
    }
    if (!document.is_object() || !document.contains("clips") || !document.at("clips").is_object())
        throw AudioError(
            sourceName + ": expected an object with \"clips\", an object of clip recipes by name");
    std::vector<ClipRecipe> recipes;
    // The library's default object type sorts its keys, so recipes come out in name order, not
    // file order.
    for (const auto& [name, clip] : document.at("clips").items())
        recipes.push_back(ReadClip(sourceName, name, clip));
    return recipes;
}

std::optional<float> RecipeParser::NoteFrequency(std::string_view note)
{
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // The size test guarantees that note[1] exists for the accidental check below.
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = semitones[note[0] - 'A'];
    size_t pos = 1;
    if (note[pos] == '#' || note[pos] == 'b') semitone += note[pos++] == '#' ? 1 : -1;
    // Exactly one octave digit must remain. The length is tested first, so "C#" is refused without
    // reading past its end.
    if (pos + 1 != note.size() || note[pos] < '0' || note[pos] > '9') return std::nullopt;
    int octave = note[pos] - '0';
    // MIDI numbering, where C4 is 60 and A4 is 69, the 440 Hz reference. Bb3 is 12 * 4 + 10 = 58,
    // eleven semitones below A4, or about 233 Hz. Cb4 has semitone -1 and lands on 59, the same as
    // B3.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::exp2((midi - 69) / 12.0f);
}
