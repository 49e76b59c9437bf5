// The frame cost in the run's summary line: the mean, and the worst frames a player notices.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>

#include "ProcessRunner.h"
#include "app/RunSummary.h"

namespace {

FrameTimes Record(std::vector<double> lengths)
{
    FrameTimes times;
    for (double ms : lengths) times.Add(ms);
    return times;
}

// Each case pairs frame lengths with the 95th percentile and the maximum they must give. An empty
// record must report zero for both.
TEST(FrameTimes, NinetyFifthPercentileIsTheLengthThatNineteenFramesInTwentyStayWithin)
{
    // Of the lengths 1 to 20, nineteen are at most 19, so the percentile is 19 while the maximum
    // is 20.
    std::vector<double> twenty;
    for (int i = 20; i >= 1; --i) twenty.push_back(i);  // added out of order on purpose
    // Nineteen frames of 16 already make up 95 %, so the single 250 shows in the maximum only. In
    // the three-frame case below, two frames are just 67 %, so the stall itself is the percentile.
    std::vector<double> oneHitch(19, 16.0);
    oneHitch.push_back(250.0);
    struct Case {
        const char* what;
        std::vector<double> lengths;
        double p95;
        double max;
    };
    const Case cases[] = {
        {"no frames", {}, 0.0, 0.0},
        {"one frame", {16.5}, 16.5, 16.5},
        {"twenty frames", twenty, 19.0, 20.0},
        {"one hitch among steady frames", oneHitch, 16.0, 250.0},
        {"a long stall", {16.0, 16.0, 4.0e6}, 4.0e6, 4.0e6},
    };
    for (const Case& c : cases) {
        FrameTimes times = Record(c.lengths);
        // Counted in bins 0.5 % wide; the longest frame is kept exactly.
        EXPECT_NEAR(times.Percentile(0.95), c.p95, c.p95 * 0.005) << c.what;
        // With the check above, this allows rounding upwards only: for 16.0 the answer may lie
        // between 16.0 and 16.08.
        EXPECT_GE(times.Percentile(0.95), c.p95) << c.what;
        EXPECT_DOUBLE_EQ(times.Max(), c.max) << c.what;
    }
}

TEST(RunSummary, WorstFramesFollowTheMeanWhenFramesWereTimed)
{
    RunSummary summary;
    summary.frames = 4;
    // 0.1 s over 4 frames gives the mean of 25.0 ms expected below.
    summary.wall = 0.1;
    summary.goal = "done";
    // Three of four frames are only 75 %, so the percentile falls on the longest frame and must
    // print as 40.0, like the maximum.
    FrameTimes times = Record({20, 20, 20, 40.0004});
    summary.frameTimes = &times;
    EXPECT_NE(summary.ToJson().find(R"("frameMs":25.0,"frameMsP95":40.0,"frameMsMax":40.0,"goal":"done")"),
        std::string::npos)
        << summary.ToJson();
    FrameTimes none;
    summary.frameTimes = &none;
    EXPECT_EQ(summary.ToJson().find("frameMsP95"), std::string::npos) << summary.ToJson();
}

TEST(RunSummary, AHeadlessRunReportsItsWorstFrames)
{
    const auto data
        = std::filesystem::temp_directory_path() / ("hartwood-summary-test-" + std::to_string(getpid()));
    ProcessResult run
        = RunProcess({HARTWOOD_EXE, "--headless", "--frames", "30", "--data-dir", data.string()});
    // Removed before the first assertion, because a failing ASSERT leaves the test at once.
    std::filesystem::remove_all(data);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json summary = nlohmann::json::parse(run.LastLine());
    ASSERT_TRUE(summary.contains("frameMsP95")) << run.LastLine();
    EXPECT_GT(summary["frameMsP95"].get<double>(), 0.0);
    EXPECT_LE(summary["frameMsP95"].get<double>(), summary["frameMsMax"].get<double>());
}

}  // namespace
