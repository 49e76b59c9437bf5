// How an animator plays its table: events once per cycle at their time whatever the frame
// rate, restarts when switched off and on, cross-fades, and follows speed and the pause.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/core/Quaternion.h"
#include "platform/core/TypeInfo.h"

namespace {

// Plays small tables written by the tests and checks what comes out: the events, the current state
// and its time, and the rotation of the right arm. The fixture's setup writes the archer table,
// builds the character and puts a recorder on the animator's object, where events reach it by
// method name and are noted with the engine's time. Tests set a parameter or switch, run frames
// and compare. Those that loop over cases reset the world and call SetUp again for a fresh
// character.
struct Fired {
    std::string what;
    float at = 0.0f;  // Time::time when it fired
};

// Stands in for the archer's controller, which answers the bow's events by name.
class EventRecorder : public Component {
public:
    std::vector<Fired> fired;
    void FireArrowFunc(const std::string& what) { fired.push_back({what, Time::time}); }
    void Cycle() { fired.push_back({"Cycle", Time::time}); }
};

// Table events name their method as text, so the recorder's methods have to be registered under
// exactly those names before a test plays a clip.
const TypeRegistration<EventRecorder> registration(
    "AnimTestEventRecorder", [](TypeBuilder<EventRecorder>& t) {
        t.Method("FireArrowFunc", &EventRecorder::FireArrowFunc);
        t.Method("Cycle", &EventRecorder::Cycle);
    });

// One-second draw cycle: a mark at the seam, the arrow readied at 0.25 and loosed at 0.75;
// Mode 1 raises the right arm, Mode 2 falls once and stays down.
const char* const DrawTable = R"({
  "parameters": { "Mode": "int" },
  "fade": 0.2,
  "clips": {
    "Draw": { "duration": 1.0, "events": [
        { "time": 0.75, "method": "FireArrowFunc", "string": "FireArrow" },
        { "time": 0.0, "method": "Cycle" },
        { "time": 0.25, "method": "FireArrowFunc", "string": "ReadyAnArrow" } ] },
    "Raise": { "duration": 1.0, "channels": [ { "part": "ArmR", "rotation": { "base": [-90, 0, 0] } } ] },
    "Fall": { "duration": 0.5, "loop": false,
      "channels": [ { "part": "ArmR", "rotation": { "keys": [[0, [0, 0, 0]], [0.5, [0, 0, 80]]] } } ],
      "events": [ { "time": 0.5, "method": "FireArrowFunc", "string": "Down" } ] }
  },
  "states": [
    { "clip": "Raise", "when": { "Mode": 1 } },
    { "clip": "Fall", "when": { "Mode": 2 } },
    { "clip": "Draw" }
  ]
})";

class AnimatorTest : public AnimFixture {
protected:
    void SetUp() override
    {
        // The base setup creates the folder, so it has to run before the table is written.
        AnimFixture::SetUp();
        WriteTable("archer", DrawTable);
        animator = MakeCharacter("archer", {"ArmR"});
        recorder = animator->gameObject()->AddComponent<EventRecorder>();
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Fired& f : recorder->fired) names.push_back(f.what);
        return names;
    }

    // The size of the turn away from no rotation, in degrees, so Raise's -90 reads as 90 whatever
    // its axis or sign.
    float ArmAngle() const
    {
        return Quaternion::Angle(Part(animator, "ArmR")->localRotation(), Quaternion::identity());
    }

    // SetUp points both at the new character, so a test that resets the world must call SetUp
    // before using them again.
    Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;
};

TEST_F(AnimatorTest, EventsFireOncePerCycleInTheFrameThatReachesThem)
{
    // Smooth frames, frames that land exactly on the event times and the seam, and long
    // frames that skip over several event times at once.
    for (float frame : {1.0f / 60.0f, 0.25f, 1.0f / 3.0f}) {
        SCOPED_TRACE(frame);
        World::Get().Reset();
        SetUp();
        RunFor(3.1f, frame);

        std::vector<std::string> expected;
        std::vector<float> due;
        // Cycles 0 to 3 span the run. An event is due only if its time is strictly before the
        // clock: at 3.1 s the mark at 3.0 is in and the arrow at 3.25 is not.
        for (int cycle = 0; cycle < 4; ++cycle)
            for (auto [at, what] : {std::pair {0.0f, "Cycle"}, {0.25f, "ReadyAnArrow"}, {0.75f, "FireArrow"}})
                if (cycle + at < Time::time) {
                    expected.push_back(what);
                    due.push_back(cycle + at);
                }
        // Stops on a mismatch, because the loop below indexes the recorded events by the expected
        // count.
        ASSERT_EQ(Names(), expected);
        for (size_t i = 0; i < due.size(); ++i) {
            // The event must fall within the frame that raised it. With 0.25 s frames, the arrow
            // due at 0.75 may be recorded from 0.75 to 1.0, give or take the tolerance.
            EXPECT_LE(recorder->fired[i].at - frame, due[i] + 1e-4f) << "fired late: " << i;
            EXPECT_GT(recorder->fired[i].at, due[i] - 1e-4f) << "fired early: " << i;
        }
    }
}

TEST_F(AnimatorTest, OneShotClipRaisesItsEndEventOnceAndHoldsItsLastPose)
{
    animator->SetInteger("Mode", 2);
    // Fall lasts 0.5 s with its event exactly at the end, so 2 s would show repeats if it looped,
    // and a pose other than the last key's 80 degrees if it did not hold.
    RunFor(2.0f);
    EXPECT_EQ(animator->currentState(), "Fall");
    std::vector<std::string> names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Down"), 1);
    EXPECT_NEAR(Part(animator, "ArmR")->localEulerAngles().z, 80.0f, 0.01f);
}

TEST_F(AnimatorTest, SwitchingOffAndOnRestartsTheStateAndItsEvents)
{
    // Half a second passes the events at 0 and 0.25 but stops short of the one at 0.75.
    RunFor(0.5f);
    ASSERT_EQ(Names(), (std::vector<std::string> {"Cycle", "ReadyAnArrow"}));
    animator->SetEnabled(false);
    RunFor(1.0f);
    EXPECT_EQ(recorder->fired.size(), 2u) << "a switched-off animator raises nothing";
    animator->SetEnabled(true);
    Step(1);
    // One frame after switching on, the state time is one frame, not the earlier 0.5 s carried on.
    EXPECT_NEAR(animator->stateTime(), 1.0f / 60.0f, 1e-4f);
    RunFor(0.5f);
    EXPECT_EQ(Names(), (std::vector<std::string> {"Cycle", "ReadyAnArrow", "Cycle", "ReadyAnArrow"}));
}

TEST_F(AnimatorTest, ParameterChangeCrossFadesIntoTheNewClip)
{
    // Lets Draw start first, so that there is a clip to fade from. Draw has no channel for the
    // arm, which therefore starts at 0 degrees and is at half of 90 after 0.1 s.
    Step(1);
    animator->SetInteger("Mode", 1);
    RunFor(0.1f);
    EXPECT_EQ(animator->currentState(), "Raise");
    EXPECT_NEAR(ArmAngle(), 45.0f, 1.0f) << "halfway through the 0.2 s fade";
    RunFor(0.2f);
    EXPECT_NEAR(ArmAngle(), 90.0f, 0.01f);
}

TEST_F(AnimatorTest, SpeedAndGameTimeScalePlayback)
{
    struct Case {
        float speed;
        float timeScale;
        float clipTimeAfterHalfSecond;
    };
    // The expected time is 0.5 s times speed times time scale, so 1.5 and 1 give 0.75. No case
    // reaches Draw's length of 1 s, so looping plays no part.
    for (Case c : {Case {1.0f, 1.0f, 0.5f}, {1.5f, 1.0f, 0.75f}, {1.0f, 0.5f, 0.25f}, {0.0f, 1.0f, 0.0f},
             {1.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", time scale " << c.timeScale);
        World::Get().Reset();
        SetUp();
        animator->speed = c.speed;
        Time::timeScale = c.timeScale;
        RunFor(0.5f);
        EXPECT_NEAR(animator->stateTime(), c.clipTimeAfterHalfSecond, 1e-3f);
    }
}

TEST_F(AnimatorTest, TriggerPlaysItsOneShotToTheEndOnceThenHandsBack)
{
    WriteTable("swing", R"({
      "parameters": { "Swing": "trigger" },
      "clips": {
        "Guard": { "duration": 1.0 },
        "Swing": { "duration": 0.5, "loop": false,
                   "events": [ { "time": 0.25, "method": "FireArrowFunc", "string": "Strike" } ] }
      },
      "states": [ { "clip": "Swing", "when": { "Swing": true } }, { "clip": "Guard" } ]
    })");
    // Changed before the first step, so the archer table never plays and its Cycle event cannot
    // appear among the names.
    animator->controller = "swing";
    Step(1);
    animator->SetTrigger("Swing");
    Step(1);
    EXPECT_EQ(animator->currentState(), "Swing");
    EXPECT_FALSE(animator->GetBool("Swing")) << "used up on entry";
    // With the step before, this makes about 0.467 s, just short of the clip's 0.5 s: the state
    // has to last although its trigger is already spent.
    RunFor(0.45f);
    EXPECT_EQ(animator->currentState(), "Swing") << "plays to its end";
    RunFor(0.5f);
    EXPECT_EQ(animator->currentState(), "Guard");
    EXPECT_EQ(Names(), (std::vector<std::string> {"Strike"}));
}

TEST_F(AnimatorTest, CopyPlaysOnItsOwnParts)
{
    RunFor(0.2f);
    animator->SetInteger("Mode", 1);
    // Copied while playing and after Mode is set, so the copy has to carry the parameter over yet
    // turn its own arm, not the original's.
    GameObject* copy = Object::Instantiate(animator->gameObject());
    RunFor(0.5f);
    EXPECT_NEAR(Quaternion::Angle(copy->transform()->Find("ArmR")->localRotation(), Quaternion::identity()),
        90.0f, 0.01f);
    EXPECT_NEAR(ArmAngle(), 90.0f, 0.01f);
}

}  // namespace
