// Headless runs of a mission and of a first launch, as scripts and the autoplay bot read them.
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ProcessRunner.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

std::string FreshDataDir(const char* name)
{
    auto folder = std::filesystem::temp_directory_path()
        / ("hartwood-mission-run-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(folder);
    return folder.string();
}

TEST(MissionRun, SummaryReportsTheMissionItRan)
{
    ProcessResult run = RunProcess(
        {HARTWOOD_EXE, "--headless", "--level", "2", "--seconds", "5", "--data-dir", FreshDataDir("level2")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = nlohmann::json::parse(run.LastLine());
    EXPECT_EQ(summary["scene"], 1);
    EXPECT_EQ(summary["level"], 2);
    EXPECT_EQ(summary["outcome"], "running");
    EXPECT_NEAR(summary["time"].get<double>(), 5.0, 1e-3);
    // A mission entered before the menu ever ran finds no coins stored.
    EXPECT_EQ(summary["PlayerCoin"], 0);
    EXPECT_EQ(summary["EnemyCounter"], 0);
}

TEST(MissionRun, EndsOnTheFrameItsOutcomeIsDecided)
{
    // Nothing plays the supply run of level 4, so its clock (four minutes) runs out, and the run
    // stops there rather than at its own limit.
    ProcessResult run = RunProcess({HARTWOOD_EXE, "--headless", "--level", "4", "--seconds", "900",
        "--data-dir", FreshDataDir("timeout")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = nlohmann::json::parse(run.LastLine());
    EXPECT_EQ(summary["outcome"], "failed");
    EXPECT_GT(summary["time"].get<double>(), 60.0);
    EXPECT_LT(summary["time"].get<double>(), 899.0);
}

TEST(MissionRun, FirstLaunchStoresFiftyCoins)
{
    std::string folder = FreshDataDir("first");
    ProcessResult run = RunProcess({HARTWOOD_EXE, "--headless", "--frames", "2", "--data-dir", folder});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.LastLine())["PlayerCoin"], 50);
    PlayerPrefs::Open(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 50);
    // The first hero of the menu is owned from the start; his object's name is the key.
    EXPECT_EQ(PlayerPrefs::GetString("Rowan"), "1");
    PlayerPrefs::Close();
}

}  // namespace
