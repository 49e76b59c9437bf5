// The game's assets copied to a fresh folder with a fixture's files laid over them, so a whole
// run of hartwood can play a small scene made for one behaviour of the bot. The program finds the
// copy through HARTWOOD_ASSETS.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "ProcessRunner.h"

class FixtureAssets {
public:
    // A copy of the shipped assets under a folder named for the fixture; with `fixtures`, the
    // files of each named folder of tests/autoplay/fixtures replace or join the copy's.
    explicit FixtureAssets(const std::string& name, const std::vector<std::string>& fixtures = {});
    ~FixtureAssets();

    const std::filesystem::path& folder() const { return root; }
    // Runs hartwood headless on this copy at the level, with the bot and a fresh data folder;
    // with goals, the bot plays those instead of the level's list.
    ProcessResult Play(int level, double seconds = 300.0, const std::string& goals = "") const;

private:
    void LayOver(const std::string& fixture);

    std::filesystem::path base, root;
};

// A fresh, empty folder for a run's saves.
std::string FreshDataFolder(const std::string& name);
