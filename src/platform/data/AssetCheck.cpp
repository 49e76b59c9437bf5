/*
 * Builds each scene of the build list, then each prefab file, to find data that does not load.
 * CheckAll gathers the names, and CheckOne gives each file its own SceneBuilder in a world that is
 * reset before and after. An error leaves the loop at once, so the files after it are not built.
 */
#include "platform/data/AssetCheck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/SceneLoader.h"

namespace {

std::vector<std::string> PrefabFiles(const std::filesystem::path& assetsRoot)
{
    std::vector<std::string> found;
    std::filesystem::path folder = assetsRoot / "prefabs";
    // A missing prefabs folder is no error; it yields an empty list.
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            found.push_back(entry.path().lexically_relative(assetsRoot).generic_string());
    // Directory iteration has no fixed order, so sorting makes the first failing prefab the same
    // on each run.
    std::sort(found.begin(), found.end());
    return found;
}

// The game's components never wake during the check: it must not depend on their start-up.
template <class Build> void CheckOne(const std::filesystem::path& assetsRoot, Build build)
{
    World& world = World::Get();
    world.Reset();
    SceneBuilder builder(assetsRoot);
    world.BeginConstruction();
    try {
        build(builder);
        builder.Finish();
    } catch (...) {
        // The same teardown as after a success, done before the error goes on to the caller.
        builder.DestroyAll();
        world.Reset();
        throw;
    }
    builder.DestroyAll();
    world.Reset();
}

}  // namespace

size_t AssetCheck::CheckAll(const std::filesystem::path& assetsRoot)
{
    std::vector<std::string> scenes = SceneLoader::BuildList(assetsRoot);
    for (size_t i = 0; i < scenes.size(); ++i) {
        DataLocation entry {SceneLoader::BuildListFile, "", "", "scenes[" + std::to_string(i) + "]"};
        CheckOne(assetsRoot, [&](SceneBuilder& builder) { builder.AddScene(scenes[i], entry); });
    }
    std::vector<std::string> prefabs = PrefabFiles(assetsRoot);
    for (const std::string& file : prefabs)
        CheckOne(assetsRoot, [&](SceneBuilder& builder) { builder.AddPrefab(file); });
    // The 1 stands for the build list itself: 3 scenes and 5 prefabs give 9.
    return 1 + scenes.size() + prefabs.size();
}
