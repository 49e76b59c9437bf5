/*
 * Turns recipes into clips and hands them out by name. Load reads a file and passes its text to
 * LoadText, which renders short clips on the calling thread and leaves longer ones to a worker.
 * The worker holds its own recipes and clip pointers and never touches the map; a clip's ready
 * flag tells when its samples may be read.
 */
#include "platform/audio/AudioLibrary.h"

#include <fstream>
#include <sstream>

#include "platform/audio/AudioError.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/RecipeParser.h"

AudioLibrary::~AudioLibrary()
{
    // Raised before the join, so the worker can quit early instead of rendering its whole batch.
    cancel = true;
    StopWorker();
}

AudioLibrary& AudioLibrary::Main()
{
    static AudioLibrary library;
    return library;
}

void AudioLibrary::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AudioError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    LoadText(text.str(), file.string());
}

void AudioLibrary::LoadText(std::string_view text, const std::string& sourceName)
{
    // Parsing first: a broken file changes nothing.
    std::vector<ClipRecipe> recipes = RecipeParser::Parse(text, sourceName);
    // Joins without raising cancel, so a reload waits for the previous batch to finish. Assigning
    // to a std::thread that is still joinable would terminate the program.
    StopWorker();

    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> made;
    std::vector<std::pair<ClipRecipe, std::shared_ptr<AudioClip>>> later;
    for (ClipRecipe& recipe : recipes) {
        auto clip = std::make_shared<AudioClip>(recipe.name, recipe.length);
        made[recipe.name] = clip;
        // With the limit at 4 seconds, a 4.0 s recipe is rendered right here and a 4.5 s one goes
        // to the worker, though its clip can be found at once.
        if (recipe.length > WorkerSeconds)
            later.emplace_back(std::move(recipe), clip);
        else
            clip->SetData(ClipSynth::Render(recipe));
    }
    // Replaced only after the short clips are rendered, so an exception on the way leaves the old
    // set in place.
    clips = std::move(made);

    if (later.empty()) return;
    cancel = false;
    worker = std::thread([this, work = std::move(later)] {
        for (const auto& [recipe, clip] : work) {
            if (cancel) return;
            clip->SetData(ClipSynth::Render(recipe, &cancel));
        }
    });
}

void AudioLibrary::Add(std::shared_ptr<AudioClip> clip)
{
    std::string name = clip->name();
    clips[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioLibrary::Find(std::string_view name) const
{
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

std::vector<std::string> AudioLibrary::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips) names.push_back(name);
    return names;
}

void AudioLibrary::WaitUntilReady() { StopWorker(); }

void AudioLibrary::StopWorker()
{
    if (worker.joinable()) worker.join();
}
