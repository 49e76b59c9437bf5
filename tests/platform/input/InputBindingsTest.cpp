// The desktop binding table: the shipped file, the player's file over it, and broken files.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"

namespace fs = std::filesystem;

namespace {

// A relative path: the tests must run from a directory that contains assets.
const fs::path shipped = "assets/input/bindings.json";

// Gives each test cleared input state and a folder of its own for player files.
class InputBindingsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Bindings and device state are static and outlive a test, so both are cleared here and
        // again in TearDown.
        Input::Reset();
        TouchControls::Reset();
        Input::InstallFrameHook();
        // The test's name is part of the path, so tests of this fixture running side by side do
        // not overwrite each other's files.
        folder = fs::path(::testing::TempDir())
            / ("hw_bindings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        TouchControls::Reset();
        Input::Reset();
        EngineFixture::TearDown();
    }

    // Replaces what an earlier call wrote. The temporary stream closes at the end of its
    // statement, so the text is on disk before the path is returned.
    fs::path Write(const std::string& text)
    {
        const fs::path file = folder / "bindings.json";
        std::ofstream(file) << text;
        return file;
    }

    // Whether holding the key holds the control on the next frame.
    static bool KeyHolds(KeyCode key, const char* control)
    {
        // An injected key counts from the next Step, so the control is read after one. The release
        // gets a Step of its own, so that the key is no longer held when the next call starts.
        Input::SetKey(key, true);
        Step();
        const bool held = TouchControls::GetButton(control);
        Input::SetKey(key, false);
        Step();
        return held;
    }

    // Looks for the text inside single lines; two calls may be satisfied by different lines.
    static bool Mentions(const LogCapture& log, const std::string& text)
    {
        for (const LogLine& line : log.Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path folder;
};

TEST_F(InputBindingsTest, ShippedTableBindsTheGameControls)
{
    // No none.json is ever written: a player without a file of their own is no failure.
    ASSERT_TRUE(TouchControls::LoadBindings(shipped, folder / "none.json"));
    const std::pair<KeyCode, const char*> keys[] = {{KeyCode::W, "Forward"}, {KeyCode::S, "Back"},
        {KeyCode::A, "Left"}, {KeyCode::D, "Right"}, {KeyCode::Mouse0, "Fire"}, {KeyCode::Mouse1, "Zoom"},
        {KeyCode::E, "Use"}, {KeyCode::Space, "Jump"}, {KeyCode::LeftShift, "Sprint"}, {KeyCode::C, "Crouch"},
        {KeyCode::Q, "Select Next Weapon"}, {KeyCode::Escape, "Pause"}};
    for (auto [key, control] : keys) EXPECT_TRUE(KeyHolds(key, control)) << control;

    // All four pad inputs are set before one Step and read in that same frame. The d-pad button
    // becomes a full 1, while trigger and stick values arrive unchanged.
    Input::SetGamepadButton(GamepadButton::Start, true);
    Input::SetGamepadButton(GamepadButton::DpadUp, true);
    Input::SetGamepadAxis(GamepadAxis::RightTrigger, 0.6f);
    Input::SetGamepadAxis(GamepadAxis::RightX, -0.5f);
    Step();
    EXPECT_TRUE(TouchControls::GetButtonDown("Pause"));
    EXPECT_EQ(TouchControls::GetAxis("Xbox Dpad Y"), 1.0f);
    EXPECT_EQ(TouchControls::GetAxis("Xbox R Trigger"), 0.6f);
    EXPECT_EQ(TouchControls::GetAxis("Joystick Look X"), -0.5f);
}

TEST_F(InputBindingsTest, PlayerFileRebindsOnlyTheControlsItNames)
{
    // A list in the player's file replaces the shipped one instead of adding to it, so Mouse0 no
    // longer fires once F does.
    const fs::path own = Write(R"({"buttons": {"Fire": ["F"], "Jump": []}})");
    ASSERT_TRUE(TouchControls::LoadBindings(shipped, own));
    EXPECT_TRUE(KeyHolds(KeyCode::F, "Fire"));
    EXPECT_FALSE(KeyHolds(KeyCode::Mouse0, "Fire"));
    EXPECT_FALSE(KeyHolds(KeyCode::Space, "Jump")) << "an empty list unbinds";
    EXPECT_TRUE(KeyHolds(KeyCode::W, "Forward")) << "not named: the shipped binding stays";
}

TEST_F(InputBindingsTest, BrokenPlayerFileIsReportedAndTheShippedTableUsed)
{
    // In order: a missing closing brace, an input name that does not exist, a scale of the wrong
    // type, an axis listed as a button, and an unknown section. The expected texts show that a
    // message leads to the exact entry.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {R"({"buttons": {"Fire": ["F"]})", "parse error"},
        {R"({"buttons": {"Fire": ["Mouse7"]}})", "buttons.'Fire'[0]: unknown input 'Mouse7'"},
        {R"({"axes": {"Mouse X": [{"source": "Mouse DeltaX", "scale": "fast"}]}})",
            "axes.'Mouse X'[0].scale"},
        {R"({"buttons": {"Mouse X": ["F"]}})", "'Mouse X' is an axis"},
        {R"({"keys": {}})", "unknown section 'keys'"},
    };
    for (const auto& c : cases) {
        const fs::path own = Write(c.text);
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        LogCapture log;
        EXPECT_TRUE(TouchControls::LoadBindings(shipped, own)) << c.text;
        EXPECT_TRUE(Mentions(log, own.string()) && Mentions(log, c.problem)) << c.text;
        // One bad entry discards the whole player file, so Fire is back on its shipped button.
        EXPECT_TRUE(KeyHolds(KeyCode::Mouse0, "Fire")) << c.text;
        std::ifstream in(own);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text) << "the player's file is kept";
    }
}

TEST_F(InputBindingsTest, BrokenShippedTableFailsAndLeavesControlsUnbound)
{
    LogCapture log;
    // Without a shipped table there is nothing to fall back on, so loading returns false; the
    // empty path stands for no player file.
    EXPECT_FALSE(TouchControls::LoadBindings(folder / "missing.json", {}));
    EXPECT_TRUE(Mentions(log, "missing.json: cannot be read"));
    // SetUp cleared the bindings, so a held W shows that the failed load left none behind.
    EXPECT_FALSE(KeyHolds(KeyCode::W, "Forward"));
}

}  // namespace
