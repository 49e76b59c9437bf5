// The bot plays small scenes made for one of its abilities, end to end through the program:
// what it does goes through the player's controls only, so winning these is the proof.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FixtureAssets.h"

namespace {

nlohmann::json Summary(const ProcessResult& run)
{
    return nlohmann::json::parse(run.LastLine(), nullptr, false);
}

size_t Mentions(const std::string& log, const std::string& fragment)
{
    size_t count = 0;
    for (size_t at = log.find(fragment); at != std::string::npos; at = log.find(fragment, at + 1)) ++count;
    return count;
}

TEST(BotPlaysFixtures, PracticeHitsTheSlidingTargetsFromTheShootingZone)
{
    FixtureAssets assets("training", {"training"});
    ProcessResult run = assets.Play(1);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = Summary(run);
    EXPECT_EQ(summary["outcome"], "completed") << run.LastLine() << "\n" << run.err;
    // Ten hits make the 1000 points; the training allows fifteen shots in all.
    EXPECT_LE(Mentions(run.err, "Autoplay: arrow at"), 15u) << run.err;
}

TEST(BotPlaysFixtures, KillClearAndUseWinTheCamp)
{
    FixtureAssets assets("camp", {"camp"});
    ProcessResult run = assets.Play(2);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = Summary(run);
    EXPECT_EQ(summary["outcome"], "completed") << run.LastLine() << "\n" << run.err;
    EXPECT_EQ(summary["goal"], "done");
    // Both opponents paid their coins: the archer killed by name, the guard by the clear.
    EXPECT_EQ(summary["PlayerCoin"], 100);
}

TEST(BotPlaysFixtures, AFoeToBeKilledByNameWhoFellEarlierIsNotWaitedFor)
{
    FixtureAssets assets("camp-fallen", {"camp"});
    // The clear kills the archer too, before his own goal comes up.
    ProcessResult run = assets.Play(2, 300.0, "clear; kill Camp Archer; use Level Complete Pickup");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = Summary(run);
    EXPECT_EQ(summary["outcome"], "completed") << run.LastLine() << "\n" << run.err;
    EXPECT_EQ(summary["goal"], "done");
}

TEST(BotPlaysFixtures, TheHuntBringsDownFiveDeerWithTheBow)
{
    FixtureAssets assets("hunt", {"hunt"});
    ProcessResult run = assets.Play(3);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = Summary(run);
    EXPECT_EQ(summary["outcome"], "completed") << run.LastLine() << "\n" << run.err;
    EXPECT_EQ(summary["EnemyCounter"], 5);
}

TEST(BotPlaysFixtures, ARestAtTheCampfireIsEndedWithTheContinueButton)
{
    FixtureAssets assets("rest", {"rest"});
    ProcessResult run = assets.Play(10);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = Summary(run);
    EXPECT_EQ(summary["outcome"], "completed") << run.LastLine() << "\n" << run.err;
    EXPECT_EQ(summary["goal"], "done");
    // The click is the UI's: the bow in hand never looses an arrow for it.
    EXPECT_EQ(Mentions(run.err, "the arrow struck"), 0u) << run.err;
}

TEST(BotPlaysFixtures, AGuardKillsTheRaiderWhoComesAtTheFarmer)
{
    FixtureAssets assets("escort", {"escort"});
    ProcessResult run = assets.Play(11);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = Summary(run);
    // The raider's death wins level 11; the guard goes on until the mission ends.
    EXPECT_EQ(summary["outcome"], "completed") << run.LastLine() << "\n" << run.err;
    EXPECT_EQ(summary["PlayerCoin"], 50);
    EXPECT_EQ(summary["goal"], "guard Farmer");
}

TEST(BotPlaysFixtures, AGoalListItCannotReadIsAnErrorNamingTheLevelObjectAndTheWord)
{
    FixtureAssets assets("badgoal", {"training", "badgoal"});
    ProcessResult run = assets.Play(1, 5.0);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("level 1, object \"Level 1/Autoplay\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("goal 2 \"shoot DeerHead\": \"shoot\" is not a goal word"), std::string::npos)
        << run.err;
    // The data check finds it too, before anyone plays.
    ProcessResult check
        = RunProcess({HARTWOOD_EXE, "--check-data"}, {"HARTWOOD_ASSETS=" + assets.folder().string()});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(
        check.err.find("object /Level 1/Autoplay, AutoplayGoals, field Goals: goal 2"), std::string::npos)
        << check.err;
}

}  // namespace
