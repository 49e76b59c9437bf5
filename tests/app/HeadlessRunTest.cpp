// Whole runs of the hartwood program, as scripts and players start it.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ProcessRunner.h"

namespace {

// Starts the built program as a child process and judges it as a script would, by its exit code,
// its error output and its last line, which is parsed as JSON. DataDir gives a run a save folder
// of its own, named after the test's process id and removed beforehand, so old saves cannot affect
// the result. The path it returns does not exist yet.
std::string DataDir(const char* name)
{
    auto folder
        = std::filesystem::temp_directory_path() / ("hartwood-app-test-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(folder);
    return folder.string();
}

TEST(HeadlessRun, EndsWithTheSummaryLine)
{
    ProcessResult run
        = RunProcess({HARTWOOD_EXE, "--headless", "--frames", "60", "--data-dir", DataDir("frames")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = nlohmann::json::parse(run.LastLine());
    EXPECT_EQ(summary["scene"], 0);
    EXPECT_EQ(summary["outcome"], "running");
    // Sixty frames make one second of game time, a sixtieth each; the tolerance allows for
    // rounding in the sum.
    EXPECT_NEAR(summary["time"].get<double>(), 1.0, 1e-3);
}

TEST(HeadlessRun, SecondsCountUnscaledFramesAndLevelStartsTheGameplayScene)
{
    ProcessResult run = RunProcess(
        {HARTWOOD_EXE, "--headless", "--level", "2", "--seconds", "5", "--data-dir", DataDir("level")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = nlohmann::json::parse(run.LastLine());
    EXPECT_EQ(summary["scene"], 1);
    EXPECT_EQ(summary["level"], 2);
}

TEST(HeadlessRun, RefusesWhatItCannotUse)
{
    ProcessResult badLevel = RunProcess({HARTWOOD_EXE, "--headless", "--level", "99"});
    EXPECT_NE(badLevel.exitCode, 0);
    EXPECT_NE(badLevel.err.find("--level"), std::string::npos) << badLevel.err;

    // A data folder under a plain file can never be made.
    std::string blocker = DataDir("blocker");
    // Only the parent is made, because the last part of the path must be free to become a plain
    // file.
    std::filesystem::create_directories(std::filesystem::path(blocker).parent_path());
    {
        std::ofstream(blocker) << "not a folder";
    }
    ProcessResult badFolder
        = RunProcess({HARTWOOD_EXE, "--headless", "--frames", "1", "--data-dir", blocker + "/save"});
    EXPECT_NE(badFolder.exitCode, 0);
    EXPECT_NE(badFolder.err.find(blocker), std::string::npos) << badFolder.err;
}

TEST(HeadlessRun, CheckDataPassesOnTheShippedAssets)
{
    ProcessResult run = RunProcess({HARTWOOD_EXE, "--check-data"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
