// The training ground's control hints: one line at a time once the briefing has gone, each taken
// away by doing what it asks (or by its time running out), in the words of the current bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "MissionFixture.h"
#include "mission/ControlHints.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"

namespace {

// Drives the hints through a whole run: the briefing object is switched off, input is fed through
// TouchControls, time is run on, and the label, panel and step index are read. The fixture
// supplies the bindings and the scene objects, Make adds a hint component with its own list of
// steps, and EndBriefing sets it going. Input state and the time scale are static and are put back
// after each test. The last test uses a mission scene instead, where the mission's state answers
// the steps.
class ControlHintsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::InstallFrameHook();
        TouchControls::Reset();
        std::string error;
        auto bindings = InputBindings::Parse(
            R"({"buttons": {"Forward": ["W"], "Use": ["E", "Gamepad X"], "Fire": ["Mouse0"], "Zoom": []}})",
            error);
        // The bindings are dereferenced next, so a failed parse has to stop the set-up here.
        ASSERT_TRUE(bindings) << error;
        TouchControls::SetBindings(*bindings);
        briefing = GameObject::Create("Briefing");
        panel = GameObject::Create("Hint");
        label = GameObject::Create("Line", panel)->AddComponent<Text>();
        input = GameObject::Create("Player")->AddComponent<InputControl>();
    }
    void TearDown() override
    {
        TouchControls::Reset();
        // The time scale is global: left at 0 by the pause test, it would hold up the tests that
        // follow.
        Time::timeScale = 1.0f;
        EngineFixture::TearDown();
    }

    // Fills in the component before the caller steps a frame. A step is written "action: line" and
    // a key name "binding=words". The two times set the waits used in the tests: an unanswered
    // line gets 5 s, and a finished one stays another 0.5 s, which is why the tests run 0.5 to 0.7
    // s before expecting the next line.
    ControlHints* Make(std::vector<std::string> steps)
    {
        auto* hints = GameObject::Create("Control Hints")->AddComponent<ControlHints>();
        hints->Steps = std::move(steps);
        hints->KeyNames = {"Mouse0=left mouse button"};
        hints->Panel = panel;
        hints->Label = label;
        hints->WaitFor = briefing;
        hints->Controls = input;
        hints->StepSeconds = 5.0f;
        hints->DoneSeconds = 0.5f;
        return hints;
    }
    // Lets the briefing go and shows the first line.
    void EndBriefing()
    {
        briefing->SetActive(false);
        Step(2);
    }

    GameObject* briefing = nullptr;
    GameObject* panel = nullptr;
    Text* label = nullptr;
    InputControl* input = nullptr;
};

TEST_F(ControlHintsTest, LinesWaitForTheBriefingThenGoOneByOneAsThePlayerDoesEach)
{
    ControlHints* hints = Make({"look: Look", "move: Walk", "use: Use", "shoot: Shoot"});
    // Thirty frames with the briefing still active show that the hints wait for the object itself
    // and not for a short delay.
    Step(30);
    EXPECT_FALSE(panel->activeSelf()) << "nothing over the briefing";
    EndBriefing();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(label->text, "Look");

    TouchControls::SetAxis("Mouse X", 30.0f);
    Step(2);
    TouchControls::SetAxis("Mouse X", 0.0f);
    RunFor(0.6f);
    EXPECT_EQ(label->text, "Walk");

    TouchControls::SetButton("Forward", true);
    RunFor(0.3f);
    EXPECT_EQ(hints->CurrentStep(), 1) << "a tap of a key is not yet a walk";
    // Together with the 0.3 s above the key is held for 1.2 s. The walk must be recognised by
    // then, since the following 0.5 s is needed for the finished line to go.
    RunFor(0.9f);
    TouchControls::SetButton("Forward", false);
    RunFor(0.5f);
    EXPECT_EQ(label->text, "Use");

    TouchControls::PressButton("Use");
    RunFor(0.7f);
    EXPECT_EQ(label->text, "Shoot");

    TouchControls::SetButton("Fire", true);
    // The button stays down for a full second and the index stays at 3, so it is the release below
    // that ends the shooting step.
    RunFor(1.0f);
    EXPECT_EQ(hints->CurrentStep(), 3) << "drawing is not yet a shot";
    TouchControls::SetButton("Fire", false);
    RunFor(0.7f);
    EXPECT_TRUE(hints->Finished());
    EXPECT_FALSE(panel->activeSelf()) << "hidden once all are done";
}

TEST_F(ControlHintsTest, ALineNotActedOnGivesWayAfterItsTimeAndAPauseHoldsIt)
{
    // No input is given, so the first line can only leave by its 5 s. It gets 4 s, then 10 s at
    // time scale 0, then 1.6 s: 5.6 s of game time, enough for the change, while the paused
    // seconds must add nothing.
    ControlHints* hints = Make({"wait: First", "zoom: Second"});
    EndBriefing();
    RunFor(4.0f);
    Time::timeScale = 0.0f;
    RunFor(10.0f);
    EXPECT_EQ(label->text, "First") << "paused game time shows no line for less";
    Time::timeScale = 1.0f;
    RunFor(1.6f);
    EXPECT_EQ(label->text, "Second");
    // The index counts from 0, so 1 is the second line.
    EXPECT_EQ(hints->CurrentStep(), 1);
}

TEST_F(ControlHintsTest, LinesNameTheKeysBoundToEachControl)
{
    struct Case {
        const char* step;
        const char* shown;
    };
    // The rows cover two bindings joined by "or", a binding reworded through KeyNames, a control
    // with an empty binding list, and a name that is no control, which stays in the line without
    // its braces.
    const Case cases[] = {
        {"use: Press {Use} to use", "Press E or pad X to use"},
        {"shoot: Hold {Fire}", "Hold left mouse button"},
        {"zoom: Hold {Zoom}", "Hold (not bound)"},
        {"move: {Forward} walks, {Nothing Like It} does not", "W walks, Nothing Like It does not"},
    };
    for (const Case& c : cases) {
        // Panel, label and briefing are shared by the rows, so they go back to their starting
        // state before the next hints are made.
        panel->SetActive(false);
        briefing->SetActive(true);
        LogCapture log;
        ControlHints* hints = Make({c.step});
        EndBriefing();
        EXPECT_EQ(label->text, c.shown) << c.step;
        // The warning is expected once, and just for the row with the unknown name; the known but
        // unbound "Zoom" must not cause it.
        EXPECT_EQ(log.CountMentions("\"Nothing Like It\" is not a control's name"),
            std::string(c.step).find("Nothing") != std::string::npos ? 1u : 0u)
            << c.step;
        // Switched off so that this row's hints do not write to the shared label during the next
        // row.
        hints->gameObject()->SetActive(false);
    }
}

TEST_F(ControlHintsTest, AStepThatCannotBeReadIsNamedInTheLogAndLeftOut)
{
    // Capturing starts before the hints exist, so messages from their start-up are caught too.
    // These messages number the steps from 1, unlike CurrentStep.
    LogCapture log;
    Make({"dance: Dance", "no action here", "use: Use"});
    EndBriefing();
    EXPECT_EQ(label->text, "Use");
    EXPECT_EQ(log.CountMentions("step 1 \"dance: Dance\": \"dance\" is not an action"), 1u);
    EXPECT_EQ(log.CountMentions("step 2 \"no action here\": expected \"<action>: <line>\""), 1u);
}

// The steps that wait on the mission rather than on a control: the pause menu and the
// training's shooting zone.
using ControlHintsInMissionTest = MissionFixture;

TEST_F(ControlHintsInMissionTest, PauseAndShootingLineStepsWaitOnTheMission)
{
    // Placed under level 1's environment, the level started below. Panel and Label stay unset,
    // since this test reads only the step index.
    auto* hints = GameObject::Create("Control Hints", scene.environments[1])->AddComponent<ControlHints>();
    hints->Steps = {"pause: Pause", "line: Line", "wait: Done"};
    hints->PausePanel = scene.pausePanel;
    hints->Mission = scene.mission;
    // The test runs for little more than 4 s, so with 30 s a line no step can pass by timing out.
    hints->StepSeconds = 30.0f;
    hints->DoneSeconds = 0.5f;
    StartLevel(1);
    Step(2);
    ASSERT_EQ(hints->CurrentStep(), 0);
    scene.mission->AllButtonsFunc("Pause");
    RunFor(1.0f);
    EXPECT_EQ(hints->CurrentStep(), 0) << "the pause holds the line that it answers";
    scene.mission->AllButtonsFunc("Resume");
    RunFor(0.6f);
    ASSERT_EQ(hints->CurrentStep(), 1);
    // Two seconds without the mission's flag leave the index at 1; setting the flag then moves it
    // to 2 once the 0.5 s for a finished line is over.
    RunFor(2.0f);
    EXPECT_EQ(hints->CurrentStep(), 1);
    scene.mission->CanFireInTraingingSession = true;
    RunFor(0.6f);
    EXPECT_EQ(hints->CurrentStep(), 2);
}

}  // namespace
