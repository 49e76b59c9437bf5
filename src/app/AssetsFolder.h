// Finds the game's assets: beside an installed executable, or in the source tree when the
// game runs from its build folder.
#pragma once
#include <filesystem>

class AssetsFolder {
public:
    // $HARTWOOD_ASSETS, else <exe>/../share/hartwood/assets, else the source tree's assets/.
    static std::filesystem::path Locate(const char* argv0);
};
