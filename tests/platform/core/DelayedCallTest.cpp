// Delayed calls and routines: game time holds them, and they die with their object.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Component.h"

namespace {

class Caller : public Component {
public:
    int fired = 0;
    int ticks = 0;
    std::vector<float> stamps;
    void Fire()
    {
        ++fired;
        stamps.push_back(Time::time);
    }
    // Marks each stage in ticks, so the count tells where the routine stands: 1 while it waits for
    // the next frame, 2 during the half second, 3 while Inner waits, and 3 + 10 + 1 = 14 when both
    // are done.
    Routine Countdown()
    {
        ++ticks;
        co_await NextFrame();
        ++ticks;
        co_await WaitForSeconds {0.5f};
        ++ticks;
        co_await Inner();
        ++ticks;
    }
    Routine Inner()
    {
        co_await NextFrame();
        ticks += 10;
    }
};

class DelayedCallTest : public EngineFixture { };

TEST_F(DelayedCallTest, InvokeRunsOnceAfterGameTimeAndPauseHoldsIt)
{
    auto* caller = GameObject::Create("A")->AddComponent<Caller>();
    caller->Invoke(&Caller::Fire, 1.0f);
    EXPECT_TRUE(caller->IsInvoking(&Caller::Fire));
    RunFor(0.5f);
    Time::timeScale = 0.0f;
    RunFor(5.0f);
    EXPECT_EQ(caller->fired, 0) << "a pause holds delayed calls";
    Time::timeScale = 1.0f;
    // Game time so far is 0.5 s, as the 5 s at scale 0 added nothing. This brings it to about 0.95
    // s, just short of the delay, and the next 0.1 s takes it past.
    RunFor(0.45f);
    EXPECT_EQ(caller->fired, 0);
    RunFor(0.1f);
    EXPECT_EQ(caller->fired, 1);
    RunFor(2.0f);
    EXPECT_EQ(caller->fired, 1);
    EXPECT_FALSE(caller->IsInvoking(&Caller::Fire));
}

TEST_F(DelayedCallTest, CallsDieWithTheirObjectAndCanBeCancelled)
{
    GameObject* doomed = GameObject::Create("Doomed");
    auto* caller = doomed->AddComponent<Caller>();
    caller->Invoke(&Caller::Fire, 0.1f);
    Object::Destroy(doomed);
    // Destruction takes effect at the end of the frame, so this step removes the object while its
    // call is still waiting. The run that follows then passes the moment the call was due.
    Step(1);
    RunFor(1.0f);  // would crash under a sanitizer if the call ran on a freed object

    auto* kept = GameObject::Create("Kept")->AddComponent<Caller>();
    kept->Invoke(&Caller::Fire, 0.1f);
    // A one-shot call that survived this would also fire at 0.1 s and make the count below 5.
    kept->CancelInvoke(&Caller::Fire);
    kept->InvokeRepeating(&Caller::Fire, 0.1f, 0.25f);
    RunFor(1.0f);
    EXPECT_EQ(kept->fired, 4);  // 0.1, 0.35, 0.6, 0.85
    // Without an argument the cancel needs no method name. The repeating call would next have been
    // due at 0.85 + 0.25 = 1.1 s, inside the run that follows.
    kept->CancelInvoke();
    RunFor(1.0f);
    EXPECT_EQ(kept->fired, 4);
}

TEST_F(DelayedCallTest, RoutineRunsOverSeveralFramesAndAwaitsAnother)
{
    auto* caller = GameObject::Create("A")->AddComponent<Caller>();
    caller->StartRoutine(caller->Countdown());
    EXPECT_EQ(caller->ticks, 1) << "runs to its first wait at once";
    Step(1);
    EXPECT_EQ(caller->ticks, 2);
    RunFor(0.4f);
    EXPECT_EQ(caller->ticks, 2);
    // The wait can end only on a frame, so time moves one frame at a go until the count changes.
    // The limit of 60 keeps a routine that never wakes from hanging the test.
    int frames = 0;
    while (caller->ticks == 2 && frames < 60) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(caller->ticks, 3);
    // The half second starts in the first frame, where the previous wait ended, which is why one
    // frame is added. The tolerance of one and a half frames covers rounding up to a whole frame.
    EXPECT_NEAR(Time::time, 0.5f + 1.0f / 60.0f, 1.5f / 60.0f);
    Step(1);
    EXPECT_EQ(caller->ticks, 14) << "the awaited routine ends, then its caller goes on in the same frame";
}

TEST_F(DelayedCallTest, RoutineStopsWhenItsObjectIsSwitchedOff)
{
    GameObject* object = GameObject::Create("A");
    auto* caller = object->AddComponent<Caller>();
    caller->StartRoutine(caller->Countdown());
    // Switching off ends the routine for good instead of pausing it. Switching on again at once,
    // with no frame in between, doesn't bring it back, so ticks stays at 1.
    object->SetActive(false);
    object->SetActive(true);
    RunFor(2.0f);
    EXPECT_EQ(caller->ticks, 1);
    object->SetActive(false);
    EXPECT_FALSE(caller->StartRoutine(caller->Countdown())) << "no routine starts on an inactive object";
}

}  // namespace
