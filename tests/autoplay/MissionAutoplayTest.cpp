// Every mission on the lists is played through the shipped game: the bot must win the missions
// of HARTWOOD_AUTOPLAY_LEVELS, and a player who stands still must lose those of
// HARTWOOD_STANDING_FAILS_LEVELS. The lists live in tests/autoplay/CMakeLists.txt. Missions that
// are lost by a death are also lost that way, by a bot told to kill the one who must live.
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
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

// With goals, the bot plays them instead of the level's own list.
ProcessResult RunMission(int level, bool autoplay, const std::string& goals = "")
{
    const std::string kind = !autoplay ? "still-" : goals.empty() ? "bot-" : "goals-";
    std::vector<std::string> arguments = {HARTWOOD_EXE, "--headless", "--level", std::to_string(level),
        "--seconds", "900", "--seed", "1", "--data-dir", FreshDataFolder(kind + std::to_string(level))};
    if (autoplay) arguments.push_back("--autoplay");
    if (!goals.empty()) arguments.insert(arguments.end(), {"--autoplay-goals", goals});
    return RunProcess(arguments);
}

// Why a player who stands still loses where only one thing can beat him: the missions without
// a clock are lost by his death, the prison yard by the beaten prisoner's, the village by time.
const std::map<int, std::string> standingStillLosesBy
    = {{4, "time up"}, {5, "player died"}, {7, "player died"}, {11, "prisoner died"}};

// The game time at which the bot saw its goal met, from its log; negative if it never was.
double GoalMetAt(const std::string& log, int goal)
{
    const std::regex met("Autoplay: goal " + std::to_string(goal) + " met at ([0-9.]+) s");
    std::smatch found;
    return std::regex_search(log, found, met) ? std::stod(found[1]) : -1.0;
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
    // Every loss is one the mission can tell the cause of.
    ASSERT_TRUE(summary.contains("reason")) << run.LastLine();
    if (auto known = standingStillLosesBy.find(GetParam()); known != standingStillLosesBy.end()) {
        EXPECT_EQ(summary["reason"], known->second) << run.LastLine();
    }
}

TEST(LostVillager, FailsTheMissionAFewSecondsAfterTheDeath)
{
    struct Case {
        int level;
        const char* goals;
    };
    // The bot shoots the one who had to be led out: a prisoner from the dungeon, the princess.
    const Case cases[] = {{12, "kill Prisoner 3"}, {20, "kill Princess"}};
    for (const Case& c : cases) {
        ProcessResult run = RunMission(c.level, true, c.goals);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        nlohmann::json summary = nlohmann::json::parse(run.LastLine(), nullptr, false);
        ASSERT_TRUE(summary.is_object()) << run.out;
        EXPECT_EQ(summary["outcome"], "failed") << run.LastLine() << "\n" << Tail(run.err);
        EXPECT_EQ(summary["reason"], "villager died") << run.LastLine();
        // The kill goal is met the frame after the death; the failure follows 3 s later.
        const double death = GoalMetAt(run.err, 1);
        ASSERT_GT(death, 0.0) << Tail(run.err);
        EXPECT_NEAR(summary["time"].get<double>() - death, 3.0, 0.2) << run.LastLine();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Missions, AutoplayWins, testing::ValuesIn(Levels(HARTWOOD_AUTOPLAY_LEVELS)), LevelName);
INSTANTIATE_TEST_SUITE_P(
    Missions, StandingStillLoses, testing::ValuesIn(Levels(HARTWOOD_STANDING_FAILS_LEVELS)), LevelName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AutoplayWins);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StandingStillLoses);

}  // namespace
