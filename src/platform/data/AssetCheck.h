// The game's data check (hartwood --check-data): every scene of the build list and every
// prefab under assets/prefabs/ must build completely, references and all, or the game
// refuses to start with the first fault found.
#pragma once
#include <cstddef>
#include <filesystem>

class AssetCheck {
public:
    // Builds each file in a fresh world without waking anything, then resets the world.
    // Throws the first DataError; returns how many files were checked.
    static size_t CheckAll(const std::filesystem::path& assetsRoot);
};
