// Every mission on the lists is played through the shipped game: the bot must win the missions
// of HARTWOOD_AUTOPLAY_LEVELS, and a player who stands still must lose those of
// HARTWOOD_STANDING_FAILS_LEVELS. The lists live in tests/autoplay/CMakeLists.txt.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "FixtureAssets.h"

namespace {

std::vector<int> Levels(const char* list)
{
    std::vector<int> levels;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) levels.push_back(std::stoi(item));
    return levels;
}

std::string LevelName(const testing::TestParamInfo<int>& info)
{
    return (info.param < 10 ? "Level0" : "Level") + std::to_string(info.param);
}

// The last lines of the log, where the bot says what it was doing when the run ended.
std::string Tail(const std::string& log, size_t lines = 25)
{
    size_t at = log.size();
    for (size_t i = 0; i <= lines && at != std::string::npos && at > 0; ++i) at = log.rfind('\n', at - 1);
    return at == std::string::npos ? log : log.substr(at + 1);
}

ProcessResult RunMission(int level, bool autoplay)
{
    std::vector<std::string> arguments
        = {HARTWOOD_EXE, "--headless", "--level", std::to_string(level), "--seconds", "900", "--seed", "1",
            "--data-dir", FreshDataFolder((autoplay ? "bot-" : "still-") + std::to_string(level))};
    if (autoplay) arguments.push_back("--autoplay");
    return RunProcess(arguments);
}

class AutoplayWins : public testing::TestWithParam<int> { };
class StandingStillLoses : public testing::TestWithParam<int> { };

TEST_P(AutoplayWins, Mission)
{
    ProcessResult run = RunMission(GetParam(), true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = nlohmann::json::parse(run.LastLine(), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_EQ(summary["outcome"], "completed") << run.LastLine() << "\n" << Tail(run.err);
}

TEST_P(StandingStillLoses, Mission)
{
    ProcessResult run = RunMission(GetParam(), false);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = nlohmann::json::parse(run.LastLine(), nullptr, false);
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_EQ(summary["outcome"], "failed") << run.LastLine();
}

INSTANTIATE_TEST_SUITE_P(
    Missions, AutoplayWins, testing::ValuesIn(Levels(HARTWOOD_AUTOPLAY_LEVELS)), LevelName);
INSTANTIATE_TEST_SUITE_P(
    Missions, StandingStillLoses, testing::ValuesIn(Levels(HARTWOOD_STANDING_FAILS_LEVELS)), LevelName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AutoplayWins);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StandingStillLoses);

}  // namespace
