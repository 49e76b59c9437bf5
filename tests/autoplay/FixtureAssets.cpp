/*
 * Gives a test its own copy of the shipped assets with fixture files laid over it, and runs the
 * program on that copy. The constructor builds the copy, Play points the program at it through the
 * environment, and the destructor removes it. Folders carry the process id, so test processes
 * running side by side keep apart, but within one process two live objects must not share a name.
 */
#include "FixtureAssets.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path shippedAssets = fs::path(HARTWOOD_SOURCE_DIR) / "assets";
const fs::path fixtureFolder = fs::path(HARTWOOD_SOURCE_DIR) / "tests" / "autoplay" / "fixtures";

fs::path TestFolder(const std::string& name)
{
    return fs::temp_directory_path() / ("hartwood-autoplay-" + std::to_string(getpid())) / name;
}

}  // namespace

std::string FreshDataFolder(const std::string& name)
{
    fs::path folder = TestFolder("data-" + name);
    fs::remove_all(folder);
    return folder.string();
}

FixtureAssets::FixtureAssets(const std::string& name, const std::vector<std::string>& fixtures)
    : base(TestFolder(name)), root(base / "assets")
{
    fs::remove_all(base);
    // The recursive copy creates its target folder but not the parents of it, so the base must
    // exist first.
    fs::create_directories(base);
    fs::copy(shippedAssets, root, fs::copy_options::recursive);
    // Later fixtures overwrite files of earlier ones, so their order matters.
    for (const std::string& fixture : fixtures) LayOver(fixture);
}

FixtureAssets::~FixtureAssets()
{
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

void FixtureAssets::LayOver(const std::string& fixture)
{
    const fs::path from = fixtureFolder / fixture;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        // Folders are skipped because each file creates its own parents.
        if (!entry.is_regular_file()) continue;
        const fs::path to = root / entry.path().lexically_relative(from);
        fs::create_directories(to.parent_path());
        fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
    }
}

ProcessResult FixtureAssets::Play(int level, double seconds, const std::string& goals) const
{
    std::vector<std::string> arguments = {HARTWOOD_EXE, "--headless", "--level", std::to_string(level),
        "--autoplay", "--seconds", std::to_string(seconds), "--seed", "1", "--data-dir",
        FreshDataFolder(root.parent_path().filename().string())};
    if (!goals.empty()) arguments.insert(arguments.end(), {"--autoplay-goals", goals});
    return RunProcess(arguments, {"HARTWOOD_ASSETS=" + root.string()});
}
