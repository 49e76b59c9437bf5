// The game's sound recipes: the shipped file makes every clip the game plays, and a mistake in
// a recipe is reported with its file and clip.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/audio/AudioError.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/RecipeParser.h"

namespace {

// Takes recipes through the parser, the synthesiser and the library, and checks either the notes
// and samples that come out or the text of the error. Most tests use short recipes written inline,
// which keeps the expected numbers easy to work out. The shipped file is located from the path
// this source was compiled under, and its clips are read only once the library has finished making
// them.
const std::filesystem::path ShippedRecipes
    = std::filesystem::path(__FILE__).parent_path() / "../../../assets/audio/clips.json";

// The largest absolute sample. No samples give 0, so an empty clip counts as silent.
float Peak(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

TEST(AudioRecipeTest, ShippedRecipesMakeEveryClipTheGamePlays)
{
    // Clips are looked up by these exact names, so a recipe renamed on its own fails here. A new
    // clip is covered only once it is added to the list.
    const char* names[] = {"ButtonClick", "TypingTick", "BowRelease", "BowDraw", "ArrowHitWood",
        "ArrowHitFlesh", "ArrowHitStone", "SwordSwing", "SwordClang", "SwordBlock", "PainSmall", "PainBig",
        "Drowning", "Death", "DeerCall", "DeerDeath", "Footstep_Water", "Footstep_Dirt", "Footstep_Wood",
        "Footstep_Metal", "Footstep_Stone", "Landing_Water", "Landing_Dirt", "Landing_Wood", "Landing_Metal",
        "Landing_Stone", "WaterSplash", "SwimStart", "Lever", "GateOpen", "GateHit", "Pickup", "MapPickup",
        "HealthRefill", "HitMarker", "HeadShot", "MenuMusic", "MissionMusic", "Jump"};
    AudioLibrary library;
    library.Load(ShippedRecipes);
    // Clips are made in the background, so their samples can be relied on only after this wait.
    library.WaitUntilReady();
    for (const char* name : names) {
        auto clip = library.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_TRUE(clip->IsReady()) << name;
        EXPECT_GT(Peak(clip->Data()), 0.1f) << name << " is silent";
    }
    for (const char* music : {"MenuMusic", "MissionMusic"}) {
        EXPECT_GE(library.Find(music)->length(), 20.0f) << music;
        EXPECT_LE(library.Find(music)->length(), 40.0f) << music;
    }
}

TEST(AudioRecipeTest, BrokenRecipeNamesFileClipAndWhatWasExpected)
{
    struct Case {
        const char* clip;
        const char* expected;
    };
    // Each expected text is a piece of the message, not the whole. Layers are counted from 1, so
    // the misspelt key in the second layer is reported under layer 2.
    const Case cases[] = {
        {R"({"length": 0.1, "layers": [{"wave": "sinus", "freq": 440}]})",
            R"(broken.json: clip "Bad", layer 1: unknown wave "sinus")"},
        {R"({"layers": [{"wave": "sine", "freq": 440}]})", R"(broken.json: clip "Bad": needs a "length")"},
        {R"({"length": 0.1, "layers": [{"wave": "sine", "freq": 440}, {"wave": "noise", "atack": 1}]})",
            R"(broken.json: clip "Bad", layer 2: unknown key "atack")"},
        {R"({"length": 0.1, "layers": [{"wave": "sine", "note": "H4"}]})", R"("note" "H4" is not a note)"},
        {R"({"length": 0.1, "layers": [{"wave": "sine", "freq": 440, "adsr": [0, 0, 1]}]})",
            R"("adsr" must be four numbers)"},
        {R"({"length": 0.1, "layers": [{"wave": "sine", "freq": 0}]})",
            R"("freq" is 0, expected 1 to 20000)"},
        {R"({"length": 0.1, "layers": [{"wave": "saw"}]})",
            R"(layer 1: needs a "freq", a "note" or "notes")"},
        {R"({"length": 0.1, "layers": [{"wave": "sine", "freq": 440, "at": 0.5}]})",
            R"(after the clip's end)"},
        {R"({"length": 1, "layers": [{"wave": "pluck", "notes": {"step": 0.1, "seq": "A4 X9"}}]})",
            R"("notes" has "X9", which is not a note)"},
    };
    for (const Case& c : cases) {
        // A good clip stands before the bad one, so the message has to name the clip at fault and
        // not merely the first in the file.
        std::string text
            = std::string(R"({"clips": {"Good": {"length": 0.1, "layers": [{"wave": "noise"}]}, "Bad": )")
            + c.clip + "}}";
        // Caught by hand because the wording matters as well as the type. The ADD_FAILURE after
        // the call keeps a recipe that is wrongly accepted from passing unnoticed.
        try {
            RecipeParser::Parse(text, "broken.json");
            ADD_FAILURE() << "accepted " << c.clip;
        } catch (const AudioError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(R"(broken.json: clip "Bad")"), std::string::npos)
                << error.what();
        }
    }
}

TEST(AudioRecipeTest, FileThatIsNotJsonIsRefusedAndTheClipsThereStay)
{
    AudioLibrary library;
    library.LoadText(R"({"clips": {"Tick": {"length": 0.05, "layers": [{"wave": "noise"}]}}})", "good.json");
    try {
        // The second comma after 0.05 is the mistake, and it is the 27th character of the second
        // line.
        library.LoadText("{\"clips\": {\n  \"Tick\": {\"length\": 0.05,, }}}", "broken.json");
        ADD_FAILURE() << "accepted broken JSON";
    } catch (const AudioError& error) {
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(std::string(error.what()).rfind("broken.json: not valid JSON at line 2, column 27", 0), 0u)
            << error.what();
    }
    EXPECT_NE(library.Find("Tick"), nullptr);
}

TEST(AudioRecipeTest, MelodyTiesRestsChordsAndRepeatsSpellOutTheirNotes)
{
    auto recipes = RecipeParser::Parse(R"({"clips": {"Tune": {"length": 4, "layers": [
        {"wave": "pluck", "notes": {"step": 0.5, "seq": "A4 - . | C5+E5"},
         "repeat": {"count": 2, "every": 2, "gain": 0.5, "pitch": 12}}]}}})",
        "tune.json");
    const auto& events = recipes.at(0).layers.at(0).events;
    // Three notes played twice, as the count of 2 includes the first pass. The four steps of 0.5 s
    // fill 2 s: A4 and its tie to 1.0, the rest to 1.5, then the chord. The repeat therefore
    // starts at 2.0.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_FLOAT_EQ(events[0].at, 0.0f);
    EXPECT_FLOAT_EQ(events[0].gate, 1.0f) << "the tie holds A4 a second step";
    EXPECT_NEAR(events[0].frequency, 440.0f, 0.01f);
    EXPECT_FLOAT_EQ(events[1].at, 1.5f) << "the rest and the bar line take no note";
    EXPECT_FLOAT_EQ(events[2].at, 1.5f) << "a chord sounds together";
    // Chord notes keep their written order, so this is E5, seven semitones above A4: 440 times 2
    // to the power 7/12.
    EXPECT_NEAR(events[2].frequency, 659.26f, 0.01f);
    EXPECT_FLOAT_EQ(events[3].at, 2.0f);
    EXPECT_NEAR(events[3].frequency, 880.0f, 0.01f) << "the repeat is an octave up";
    EXPECT_FLOAT_EQ(events[3].gain, 0.5f);
}

TEST(AudioRecipeTest, SynthesisedToneHasItsPitchLengthAndPeak)
{
    auto recipes = RecipeParser::Parse(
        R"({"clips": {"A": {"length": 1, "peak": 0.5, "layers": [{"wave": "sine", "note": "A4"}]}}})",
        "a.json");
    std::vector<float> samples = ClipSynth::Render(recipes.at(0));
    ASSERT_EQ(samples.size(), 44100u);
    EXPECT_NEAR(Peak(samples), 0.5f, 1e-4f);
    int crossings = 0;
    // A 440 Hz sine changes sign twice a period, so 880 times in this one second, with 2 allowed
    // for the ends. Zero counts as positive, so a sample of exactly zero is not counted twice.
    for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    EXPECT_NEAR(crossings, 880, 2);
}

TEST(AudioRecipeTest, LoopingClipCarriesItsTailIntoItsStart)
{
    // The note starts at 0.9 s, is held to 0.95 and fades for 0.2 s, to 1.15. The last 0.15 s lies
    // beyond the clip's end and is what a loop has to carry round.
    const char* text = R"({"clips": {"Loop": {"length": 1, "loop": %s, "layers": [
        {"wave": "sine", "freq": 200, "at": 0.9, "length": 0.05, "adsr": [0.01, 0, 1, 0.2]}]}}})";
    for (bool loop : {false, true}) {
        char recipe[512];
        std::snprintf(recipe, sizeof recipe, text, loop ? "true" : "false");
        std::vector<float> samples = ClipSynth::Render(RecipeParser::Parse(recipe, "loop.json").at(0));
        // The first 2000 samples are about 45 ms, well inside the carried tail and long before the
        // note itself begins.
        std::vector<float> start(samples.begin(), samples.begin() + 2000);
        // Compared with the flag so that both ways are checked: sound at the start when looping,
        // none when not.
        EXPECT_EQ(Peak(start) > 0.01f, loop) << (loop ? "looping" : "one-shot");
    }
}

}  // namespace
