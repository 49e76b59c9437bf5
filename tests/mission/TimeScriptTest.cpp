// The mission clock: its display, the count-down that fails a mission, and the count-up.
#include <gtest/gtest.h>

#include "MissionFixture.h"

namespace {

// Drives the mission clock through a started level and reads the outcome from three places: the
// label's text, the clock's totalTime and the failed panel. The tests set the limit and the
// counting direction first, start level 2, then advance time by frames. The limit reaches the
// clock only after a short delay, so several tests step to just before or just after that moment.
class TimeScriptTest : public MissionFixture {
protected:
    void StartWithLimit(int seconds, bool countDown = true)
    {
        // The limit goes into the slot for level 2, the level started below. Both settings are in
        // place before the level begins.
        scene.mission->LevelTime[2] = seconds;
        scene.clock->TimeDecreaseMode = countDown;
        StartLevel(2);
    }
    bool Failed() const { return scene.failedPanel->activeSelf(); }
};

TEST_F(TimeScriptTest, ShowsMinutesAndSecondsRoundedHalfToEven)
{
    // Rounding comes before the split into minutes: 59.6 becomes 60 and shows "1:00", not "0:60".
    // Exact halves go to the even second, so 8.5 gives 8 but 9.5 gives 10.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {125.4f, "2:05"},
        {59.6f, "1:00"},
        {8.5f, "0:08"},
        {9.5f, "0:10"},
        {0.0f, "0:00"},
        {90.0f, "1:30"},
        {3599.6f, "60:00"},
        {600.49f, "10:00"},
    };
    for (const auto& c : cases) {
        scene.clock->UpdateLevelTimer(c.seconds);
        EXPECT_EQ(scene.clockLabel->text, c.text) << c.seconds;
    }
}

TEST_F(TimeScriptTest, CountsDownFromTheDefaultUntilTheLevelsLimitArrives)
{
    StartWithLimit(90);
    RunFor(0.3f);
    EXPECT_EQ(scene.clockLabel->text, "2:00");
    EXPECT_LT(scene.clock->totalTime, 120.0f);
    RunFor(0.15f);
    EXPECT_EQ(scene.clockLabel->text, "1:30");
}

TEST_F(TimeScriptTest, FailsOnTheFirstFrameThatBeginsUnderOneSecond)
{
    StartWithLimit(3);
    RunFor(0.45f);
    int frames = 0;
    while (scene.clock->totalTime >= 1.0f && frames++ < 1000) Step();
    // The last frame took the time below 1 without failing, since it began at 1 or more. What
    // remains still rounds up to "0:01".
    EXPECT_FALSE(Failed());
    EXPECT_EQ(scene.clockLabel->text, "0:01");
    Step();
    EXPECT_TRUE(Failed());
    EXPECT_EQ(scene.clockLabel->text, "0:00");
    // The failure leaves the world running; the clock sits at zero behind the panel.
    RunFor(1.0f);
    EXPECT_EQ(scene.clock->totalTime, 0.0f);
    EXPECT_EQ(scene.clockLabel->text, "0:00");
}

TEST_F(TimeScriptTest, ALimitOfZeroFailsWhenTheLimitArrives)
{
    StartWithLimit(0);
    RunFor(0.35f);
    EXPECT_FALSE(Failed());
    RunFor(0.1f);
    EXPECT_TRUE(Failed());
}

TEST_F(TimeScriptTest, CountingUpStartsFromOneSecondAndNeverFails)
{
    StartWithLimit(0, false);
    RunFor(0.45f);
    EXPECT_EQ(scene.clockLabel->text, "0:01");
    RunFor(150.0f);
    EXPECT_FALSE(Failed());
    // One starting second plus 0.45 and 150 seconds is about 151.45, which rounds to 151, or 2:31.
    EXPECT_EQ(scene.clockLabel->text, "2:31");
}

TEST_F(TimeScriptTest, StandsStillWhileTheSettingsAreOpen)
{
    StartWithLimit(90);
    RunFor(5.0f);
    std::string shown = scene.clockLabel->text;
    float left = scene.clock->totalTime;
    scene.settingsPanel->SetActive(true);
    RunFor(3.0f);
    EXPECT_EQ(scene.clockLabel->text, shown);
    EXPECT_EQ(scene.clock->totalTime, left);
}

}  // namespace
