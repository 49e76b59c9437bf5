// The player's own files beside the preference store (bindings.json, touch_layout.json): where
// they live, and writing one so that a crash mid-write never leaves half a file behind.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

class PlayerDataFile {
public:
    // <data folder>/name, the folder the preference store lives in; empty while no store is open.
    static std::filesystem::path Path(std::string_view name);
    // Writes the text beside the file and renames it over, so the old file stays whole until the
    // new one is. False, with the file and the reason in `error`, when it cannot.
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string& error);
    // A file the game could not read is kept under another name before a new one replaces it, so
    // nothing the player wrote is lost; returns the name it now has (empty when it could not move).
    static std::filesystem::path MoveAside(const std::filesystem::path& file);
    // Removes the player's file (back to the shipped data); false, with the reason, when it cannot.
    static bool Remove(const std::filesystem::path& file, std::string& error);
};
