// The key prompt takes the next press at the input step, before anything of the game reads it:
// the game never sees a taken press (not even as a release), the click that armed the prompt is
// no answer, and a press the prompt declines reaches the game as usual.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCapture.h"
#include "platform/input/TouchControls.h"

namespace {

class KeyCaptureTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        TouchControls::Reset();
        Input::InstallFrameHook();
        std::string error;
        auto table = InputBindings::Parse(
            R"({"buttons": {"Jump": ["Space", "Gamepad A"], "Forward": ["W"], "Pause": ["Escape"]}})", error);
        ASSERT_TRUE(table) << error;
        TouchControls::SetBindings(*table);
    }
    void TearDown() override
    {
        KeyCapture::Disarm();
        TouchControls::Reset();
        Input::Reset();
        EngineFixture::TearDown();
    }

    // Arms a listener that takes every press but W, and lets the arming frame pass.
    void ArmTakingAllButW()
    {
        KeyCapture::Arm([this](const InputSource& press) {
            offered.push_back(press.name());
            return press.name() != "W";
        });
        Step();
    }

    std::vector<std::string> offered;
};

TEST_F(KeyCaptureTest, ATakenPressIsNeverSeenByTheGameUntilItIsLetGo)
{
    ArmTakingAllButW();
    const struct {
        const char* what;
        std::function<void(bool)> press;
        const char* control;
        const char* name;
    } presses[] = {
        {"key", [](bool down) { Input::SetKey(KeyCode::Space, down); }, "Jump", "Space"},
        {"pad button", [](bool down) { Input::SetGamepadButton(GamepadButton::A, down); }, "Jump",
            "Gamepad A"},
        {"back key", [](bool down) { Input::SetKey(KeyCode::Escape, down); }, "Pause", "Escape"},
    };
    for (const auto& p : presses) {
        offered.clear();
        p.press(true);
        Step();
        EXPECT_EQ(offered, std::vector<std::string> {p.name}) << p.what;
        EXPECT_FALSE(TouchControls::GetButton(p.control)) << p.what << ": the bound control stays up";
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Escape)) << p.what;
        Step();
        EXPECT_FALSE(TouchControls::GetButton(p.control)) << p.what << " held on";
        p.press(false);
        Step();
        EXPECT_FALSE(TouchControls::GetButtonUp(p.control)) << p.what << ": no release either";
    }
    KeyCapture::Disarm();
    Input::SetKey(KeyCode::Space, true);
    Step();
    EXPECT_TRUE(TouchControls::GetButtonDown("Jump")) << "once disarmed, the next press counts again";
}

TEST_F(KeyCaptureTest, ThePressThatArmedThePromptIsNoAnswer)
{
    // A click goes down and up between two frames; the button that armed the prompt fired on it.
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    KeyCapture::Arm([this](const InputSource& press) {
        offered.push_back(press.name());
        return true;
    });
    Step();
    Step();
    EXPECT_TRUE(offered.empty()) << "the click shows for the frame after it and is let go in the next";
    Input::SetMouseButton(0, true);
    Step();
    EXPECT_EQ(offered, std::vector<std::string> {"Mouse0"}) << "the next click is an answer";
}

TEST_F(KeyCaptureTest, APressTheListenerDeclinesReachesTheGame)
{
    ArmTakingAllButW();
    Input::SetKey(KeyCode::W, true);
    Step();
    EXPECT_EQ(offered, std::vector<std::string> {"W"});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(TouchControls::GetButtonDown("Forward"));
}

}  // namespace
