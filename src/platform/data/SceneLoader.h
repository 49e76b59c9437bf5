// Loads the game's scenes and prefabs from assets/ into the running world. A load is all or
// nothing: every object, field and reference is set before the first Awake runs, and a
// broken file leaves no half-built scene behind but raises one DataError naming the fault.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

class GameObject;

class SceneLoader {
public:
    // Where the assets are; from then on SceneManager::LoadScene(n) builds scene n of the
    // build list, through the world's scene change.
    static void Install(std::filesystem::path assetsRoot);
    static const std::filesystem::path& AssetsRoot();

    // Replaces the running scene with scene n at once, outside any frame (start-up).
    static void LoadSceneNow(int buildIndex);
    // Adds the objects of scene n of the build list to the world: the world's scene loader.
    static std::vector<GameObject*> BuildScene(int buildIndex);
    // Adds a scene file's objects (path relative to assets/); returns its top-level objects.
    static std::vector<GameObject*> LoadSceneFile(const std::string& file);
    // Adds one instance of a prefab file as a top-level object.
    static GameObject* LoadPrefab(const std::string& file);

    // The scene files named by assets/scenes/build.json; the index is the scene number.
    static std::vector<std::string> BuildList(const std::filesystem::path& assetsRoot);
    static constexpr const char* BuildListFile = "scenes/build.json";
};
