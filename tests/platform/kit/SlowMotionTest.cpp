// Slow motion slows the world for a burst of real time and gives the clock back, but never takes
// the clock from the pause or from a finished mission, nor hands it back over them.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/kit/SlowMotion.h"

namespace {

class SlowMotionTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        slow = GameObject::Create("FPS Player")->AddComponent<SlowMotion>();
    }

    SlowMotion* slow = nullptr;
};

TEST_F(SlowMotionTest, ABurstSlowsTheWorldForItsRealTimeAndEasesBack)
{
    slow->StartFor(0.9f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale, slow->slowTimeScale);
    RunFor(0.4f + slow->easeTime + 0.05f);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(slow->active());
}

TEST_F(SlowMotionTest, ThePauseTakenDuringABurstIsNotUndone)
{
    slow->StartFor(0.9f);
    RunFor(0.3f);
    Time::timeScale = 0.0f;  // the pause menu
    RunFor(2.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    slow->Stop();
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(SlowMotionTest, AKillAfterTheMissionEndedDoesNotRestartTheClock)
{
    Time::timeScale = 0.0f;  // the completion panel
    slow->StartFor(0.9f);
    RunFor(1.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
}

}  // namespace
