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
}

}  // namespace
