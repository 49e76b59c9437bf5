// Where the player's data lives: the per-user data folder, never beside the executable.
#pragma once
#include <filesystem>

class DataFolder {
public:
    // $XDG_DATA_HOME/hartwood when XDG_DATA_HOME is set and absolute, else $HOME/.local/share/hartwood
    // (HOME from the password database when unset). Throws PrefsError when neither can be found.
    static std::filesystem::path Default();

    // Creates `folder` (and its parents) if needed and checks that a file can be written in it.
    // Throws PrefsError naming the folder and the reason (the errno text) if not.
    static void Prepare(const std::filesystem::path& folder);
};
