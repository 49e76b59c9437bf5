// Persistent player preferences (settings, progress flags), kept in <data folder>/prefs.sqlite.
//
// Main thread only. Reads come from memory and never fail: a missing key, or a key stored under
// another kind, reads as the default. Changes go to memory at once and to the writer thread at
// EndFrame, as one batch that reaches the file whole or not at all, within a second. Save blocks
// until everything changed so far is in the file.
//
// Before Open and after Close the store is memory only: reads see nothing that was stored, and
// changes are kept in memory but never saved (a warning says so, once).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

class PlayerPrefs {
public:
    // Opens (creating the folder if needed) <dataFolder>/prefs.sqlite and loads every value; an open
    // store is closed first. A damaged file is moved aside and a fresh store started (one warning).
    // Throws PrefsError if the folder cannot be created or written, or the file cannot be opened.
    static void Open(const std::filesystem::path& dataFolder);
    // Saves, stops the writer thread, closes the file and forgets the values. No-op when closed.
    static void Close();
    static bool IsOpen();
    static std::filesystem::path FilePath();  // empty when closed

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);  // NaN cannot be stored: it is refused
    static void SetString(std::string_view key, std::string_view value);

    // For tools and tests; the game never deletes a key.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Called by the engine once per frame: hands this frame's changes to the writer as one batch.
    static void EndFrame();
    // Hands over every pending change and blocks until it is committed. Called on scene changes,
    // when the app goes to the background, and at quit.
    static void Save();
};
