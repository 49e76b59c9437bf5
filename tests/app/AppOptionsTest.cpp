// The command line: good values run, bad ones are refused with a message that says why.
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/RunSummary.h"

namespace {

ParsedOptions Parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "hartwood");
    return ParseAppOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(AppOptions, ReadsEveryOption)
{
    ParsedOptions parsed = Parse({"--headless", "--frames", "60", "--seconds", "2.5", "--seed", "7",
        "--data-dir", "/tmp/hw", "--level", "20", "--autoplay"});
    ASSERT_TRUE(parsed.options);
    const AppOptions& options = *parsed.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 60);
    EXPECT_DOUBLE_EQ(*options.seconds, 2.5);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.dataDir, "/tmp/hw");
    EXPECT_EQ(options.level, 20);
    EXPECT_TRUE(options.autoplay);
}

// A size asked for holds over the stored one even when it names the default size.
TEST(AppOptions, TellsAGivenSizeFromNoneEvenAtTheDefault)
{
    struct Case {
        std::vector<const char*> arguments;
        bool given;
        int width, height;
    };
    const Case cases[] = {
        {{}, false, 1280, 720},
        {{"--size", "1280x720"}, true, 1280, 720},
        {{"--size", "1920x1080"}, true, 1920, 1080},
    };
    for (const Case& c : cases) {
        ParsedOptions parsed = Parse(c.arguments);
        ASSERT_TRUE(parsed.options) << parsed.message;
        EXPECT_EQ(parsed.options->sizeGiven, c.given) << c.width;
        EXPECT_EQ(parsed.options->width, c.width);
        EXPECT_EQ(parsed.options->height, c.height);
    }
}

TEST(AppOptions, RefusesBadValuesNamingTheOption)
{
    struct Case {
        std::vector<const char*> arguments;
        const char* named;
    };
    const Case cases[] = {
        {{"--level", "0"}, "--level"},
        {{"--level", "21"}, "--level"},
        {{"--level", "two"}, "--level"},
        {{"--frames", "-3"}, "--frames"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seed", "x"}, "--seed"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--no-such-option"}, "--no-such-option"},
        // The bot plays a mission; without one there is nothing for it to play.
        {{"--headless", "--autoplay"}, "--level"},
    };
    for (const Case& c : cases) {
        ParsedOptions parsed = Parse(c.arguments);
        EXPECT_FALSE(parsed.options) << c.named;
        EXPECT_NE(parsed.exitCode, 0) << c.named;
        EXPECT_NE(parsed.message.find(c.named), std::string::npos) << parsed.message;
    }
}

TEST(AppOptions, ReadsTheBotsGoalsAsOneLineApartBySemicolons)
{
    ParsedOptions parsed = Parse(
        {"--headless", "--level", "12", "--autoplay", "--autoplay-goals", " kill Prisoner 3 ;wait 2"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->autoplayGoals, (std::vector<std::string> {"kill Prisoner 3", "wait 2"}));
    // Without the option the bot plays the level's own list.
    EXPECT_TRUE(Parse({"--level", "12", "--autoplay"}).options->autoplayGoals.empty());
}

TEST(AppOptions, RefusesAGoalListItCannotReadNamingTheGoalAndTheWord)
{
    struct Case {
        const char* goals;
        const char* named;
    };
    const Case cases[] = {
        {"walk Bot Path 1; shoot Prisoner 3", "goal 2 \"shoot Prisoner 3\": \"shoot\" is not a goal word"},
        {"wait soon", "goal 1 \"wait soon\": \"soon\" is not a number of seconds"},
        {"walk Bot Path 1;; zone", "goal 2 is empty"},
        {"  ", "the goal list is empty"},
    };
    for (const Case& c : cases) {
        ParsedOptions parsed = Parse({"--level", "12", "--autoplay", "--autoplay-goals", c.goals});
        EXPECT_FALSE(parsed.options) << c.goals;
        EXPECT_NE(parsed.exitCode, 0) << c.goals;
        EXPECT_NE(parsed.message.find(std::string("--autoplay-goals: ") + c.named), std::string::npos)
            << parsed.message;
    }
    // The goals are the bot's: without it they would be ignored, so they are refused.
    ParsedOptions alone = Parse({"--level", "12", "--autoplay-goals", "zone"});
    EXPECT_FALSE(alone.options);
    EXPECT_NE(alone.message.find("--autoplay"), std::string::npos) << alone.message;
}

TEST(RunSummary, IsOneJsonObjectWithTheFieldsInOrder)
{
    RunSummary summary;
    summary.scene = 1;
    summary.level = 5;
    summary.time = 3.0;
    summary.playerCoin = 123;
    summary.frames = 180;
    summary.wall = 0.45;
    EXPECT_EQ(summary.ToJson(),
        R"({"scene":1,"level":5,"outcome":"running","time":3.0,"PlayerCoin":123,"EnemyCounter":0,)"
        R"("frames":180,"wall":0.45,"frameMs":2.5})");
    // With the bot playing, the goal it was on closes the line.
    summary.goal = "walk Bot Path 2";
    EXPECT_NE(summary.ToJson().find(R"("frameMs":2.5,"goal":"walk Bot Path 2"})"), std::string::npos);
    // A lost mission says what lost it, last.
    summary.reason = "player died";
    EXPECT_NE(summary.ToJson().find(R"(,"reason":"player died"})"), std::string::npos);
}

}  // namespace
