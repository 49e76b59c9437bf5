// The player's options read back as the game played before they existed until the player picks
// otherwise, a stored value out of range reads as the nearest allowed, and losing the screen
// pauses phones but not desktops unless the player says so.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/prefs/PlayerOptions.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using P = PlayerOptions;

// The preferences are static and shared by the tests in this process, so they are emptied on both
// sides of each test.
class PlayerOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
};

TEST_F(PlayerOptionsTest, ReadsKeepTheGameAsItWasUntilChosenAndHoldStoredValuesInRange)
{
    const struct {
        const char* what;
        // Writes through PlayerPrefs under a literal key, not through PlayerOptions. That lets
        // values outside the range into the store and also pins the key names that players' saved
        // files depend on.
        std::function<void()> store;
        std::string_view key;
        // Flags and whole numbers are read as floats too, so one column serves every kind. Limits
        // apply on reading: a stored 170 gives 110, a stored 10 gives 60, and a flag stored as 7
        // gives 1.
        float read;
    } cases[] = {
        {"field of view unset: the rig camera's", [] {}, P::FieldOfView, 65.0f},
        {"field of view chosen", [] { PlayerPrefs::SetFloat("FieldOfView", 90.0f); }, P::FieldOfView, 90.0f},
        {"field of view too wide", [] { PlayerPrefs::SetFloat("FieldOfView", 170.0f); }, P::FieldOfView,
            110.0f},
        {"field of view too narrow", [] { PlayerPrefs::SetFloat("FieldOfView", 10.0f); }, P::FieldOfView,
            60.0f},
        {"head bob unset: the kit bobs", [] {}, P::ViewBob, 1.0f},
        {"invert unset", [] {}, P::InvertLookY, 0.0f},
        {"invert stored as 7", [] { PlayerPrefs::SetInt("InvertLookY", 7); }, P::InvertLookY, 1.0f},
        {"vsync unset: on", [] {}, P::VSync, 1.0f},
        {"full screen unset: as started", [] {}, P::Fullscreen, -1.0f},
        {"frame cap unset: none", [] {}, P::FrameCap, 0.0f},
        {"frame cap below none", [] { PlayerPrefs::SetInt("FrameCap", -30); }, P::FrameCap, 0.0f},
        {"interface scale unset", [] {}, P::InterfaceScale, 1.0f},
        {"interface scale too big", [] { PlayerPrefs::SetFloat("InterfaceScale", 4.0f); }, P::InterfaceScale,
            1.5f},
        {"crosshair size too small", [] { PlayerPrefs::SetFloat("CrosshairSize", 0.1f); }, P::CrosshairSize,
            0.5f},
        {"a float option stored as text", [] { PlayerPrefs::SetString("TouchScale", "big"); }, P::TouchScale,
            1.0f},
        {"colour-blind health unset", [] {}, P::ColorBlindHealth, 0.0f},
        {"left-handed unset", [] {}, P::TouchLeftHanded, 0.0f},
    };
    for (const auto& c : cases) {
        // Several cases share a key, and the unset ones store nothing, so a value left from an
        // earlier case would be read instead of the default.
        PlayerPrefs::DeleteAll();
        c.store();
        EXPECT_FLOAT_EQ(P::GetFloat(c.key), c.read) << c.what;
    }
    // The last case stores nothing, so both text options are read here as never chosen.
    EXPECT_EQ(P::GetString(P::WindowSize), "") << "the window as the command line opened it";
    EXPECT_EQ(P::GetString(P::CrosshairColor), "") << "the HUD's own crosshair colour";
}

TEST_F(PlayerOptionsTest, LosingTheScreenPausesPhonesAndNotDesktopsUntilThePlayerChooses)
{
    const struct {
        bool phone;
        // A stored 0 is a real choice and must differ from no choice: a phone pauses with -1 but
        // not with 0.
        int stored;  // -1: never chosen
        bool pauses;
    } cases[] = {
        {false, -1, false},
        {true, -1, true},
        {false, 1, true},
        {true, 0, false},
        {false, 0, false},
        {true, 1, true},
    };
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        // For -1 the key stays absent, which leaves the decision to the device.
        if (c.stored >= 0) PlayerPrefs::SetInt("PauseOnFocusLoss", c.stored);
        EXPECT_EQ(P::PausesOnFocusLoss(c.phone), c.pauses) << "phone " << c.phone << ", stored " << c.stored;
    }
    PlayerPrefs::DeleteAll();
    // PausesOnFocusLoss is told the device, while GetFlag finds it out itself. Comparing with
    // OnPhone lets the check hold on either kind of machine.
    EXPECT_EQ(P::GetFlag(P::PauseOnFocusLoss), P::OnPhone()) << "the option's own default follows the device";
}

}  // namespace
