/*
 * Finds which file to load, checks its path and runs a SceneBuilder on it inside one world
 * construction. BuildScene takes the file from the build list, LoadSceneFile and LoadPrefab from
 * the caller. All three go through LoadAll, which builds, sets the references and closes the
 * construction, or on failure removes the objects and rethrows. They share the assets root kept by
 * InstalledRoot.
 */
#include "platform/data/SceneLoader.h"

#include "platform/core/World.h"
#include "platform/data/AssetPath.h"
#include "platform/data/FieldReader.h"
#include "platform/data/SceneBuilder.h"

namespace {

std::filesystem::path& InstalledRoot()
{
    // Set up on first use, so there is a root, "assets", even before Install has run.
    static std::filesystem::path root = "assets";
    return root;
}

// Builds inside one construction so nothing wakes half-made; on failure what was built goes.
template <class Build> std::vector<GameObject*> LoadAll(Build build)
{
    World& world = World::Get();
    SceneBuilder builder(InstalledRoot());
    world.BeginConstruction();
    try {
        build(builder);
        builder.Finish();
    } catch (...) {
        // The objects go while the construction is still open; ending it first would let
        // half-built ones wake.
        builder.DestroyAll();
        world.EndConstruction();
        throw;
    }
    std::vector<GameObject*> roots = builder.Roots();
    world.EndConstruction();
    return roots;
}

DataLocation BuildListEntry(int index)
{
    return {SceneLoader::BuildListFile, "", "", "scenes[" + std::to_string(index) + "]"};
}

}  // namespace

void SceneLoader::Install(std::filesystem::path assetsRoot)
{
    InstalledRoot() = std::move(assetsRoot);
    World::Get().sceneLoader = [](int buildIndex) { BuildScene(buildIndex); };
}

const std::filesystem::path& SceneLoader::AssetsRoot() { return InstalledRoot(); }

void SceneLoader::LoadSceneNow(int buildIndex) { World::Get().LoadSceneNow(buildIndex); }

std::vector<GameObject*> SceneLoader::BuildScene(int buildIndex)
{
    std::vector<std::string> scenes = BuildList(InstalledRoot());
    // With three scenes, 0 to 2 pass and 3 fails. A negative index must be caught before the cast
    // to size_t below.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        DataLocation list {BuildListFile};
        list.Fail("there is no scene " + std::to_string(buildIndex) + ": the build lists "
            + std::to_string(scenes.size()) + " scene(s), numbered from 0");
    }
    const std::string& file = scenes[static_cast<size_t>(buildIndex)];
    return LoadAll([&](SceneBuilder& builder) { builder.AddScene(file, BuildListEntry(buildIndex)); });
}

std::vector<GameObject*> SceneLoader::LoadSceneFile(const std::string& file)
{
    DataLocation asked {file};
    std::string checked = AssetPath::Check(file, asked);
    return LoadAll([&](SceneBuilder& builder) { builder.AddScene(checked, asked); });
}

GameObject* SceneLoader::LoadPrefab(const std::string& file)
{
    std::string checked = AssetPath::Check(file, {file});
    // AddPrefab adds exactly one root, so there is a front() whenever LoadAll returns.
    return LoadAll([&](SceneBuilder& builder) { builder.AddPrefab(checked); }).front();
}

std::vector<std::string> SceneLoader::BuildList(const std::filesystem::path& assetsRoot)
{
    DataLocation list {BuildListFile};
    JsonFileCache files(assetsRoot);
    const nlohmann::json& document = files.Get(BuildListFile, list);
    // A second key beside "scenes" is refused too. Below, every entry is checked, so one bad entry
    // stops any scene from being loaded by number.
    bool shaped = document.is_object() && document.size() == 1 && document.contains("scenes")
        && document["scenes"].is_array();
    if (!shaped) list.Fail("expected {\"scenes\": [scene files]}, got " + FieldReader::Describe(document));
    std::vector<std::string> scenes;
    const nlohmann::json& entries = document["scenes"];
    for (size_t i = 0; i < entries.size(); ++i)
        scenes.push_back(AssetPath::CheckValue(entries[i], BuildListEntry(static_cast<int>(i))));
    return scenes;
}
