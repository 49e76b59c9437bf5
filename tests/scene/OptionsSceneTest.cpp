// The options panel in the shipped scenes: both settings panels open it, the back key closes it
// without also asking to quit or pausing, every row names an option with sound choices, the
// field of view starts at the rig camera's own, and options chosen during a mission take effect
// in it at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "ShippedScene.h"
#include "app/WindowOptions.h"
#include "menu/MainMenue.h"
#include "menu/options/OptionChoice.h"
#include "menu/options/OptionSlider.h"
#include "menu/options/OptionToggle.h"
#include "menu/options/OptionsMenu.h"
#include "mission/PlayMode.h"
#include "platform/core/Time.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCapture.h"
#include "platform/prefs/PlayerOptions.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

namespace {

// Opens the options panel from the menu scene and the mission scene alike. Launch finds the panel,
// and the helpers then tap buttons, tap the back key or fetch a row by its option key.
class OptionsSceneTest : public ShippedSceneFixture {
protected:
    void SetUp() override
    {
        ShippedSceneFixture::SetUp();
        Input::Reset();
    }
    void TearDown() override
    {
        // A key capture left waiting by a test could take the first key of the next one, so it is
        // disarmed along with clearing the keys.
        KeyCapture::Disarm();
        Input::Reset();
        ShippedSceneFixture::TearDown();
    }

    void Launch(int scene, int level = 3)
    {
        LoadShipped(scene, level);
        // Both scenes hold the panel under this same object name. The pointer belongs to the scene
        // just loaded and is replaced by the next Launch.
        options = GameObject::Find("Options")->GetComponent<OptionsMenu>();
    }
    static void Press(std::string_view path)
    {
        // The path needs at least one slash: the part before it names the root, and the part after
        // it is searched below that root.
        const size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        ASSERT_NE(root, nullptr) << path;
        Transform* found = root->transform()->Find(path.substr(slash + 1));
        ASSERT_NE(found, nullptr) << path;
        ASSERT_NE(found->gameObject()->GetComponent<Button>(), nullptr) << path;
        found->gameObject()->GetComponent<Button>()->Click();
    }
    static void TapBackKey()
    {
        // Held for three steps and then released for one. Without the release, a second tap would
        // look like the same key still held down.
        Input::SetKey(KeyCode::Escape, true);
        Step(3);
        Input::SetKey(KeyCode::Escape, false);
        Step();
    }
    template <class T> T* Row(std::string_view key) const
    {
        // The true takes in inactive objects, so a row is found even while its page or the whole
        // panel is hidden.
        for (T* row : options->gameObject()->GetComponentsInChildren<T>(true))
            if (row->key == key) return row;
        // This records the failure without stopping, and callers use the result at once, so they
        // must pass a key that has a row of type T.
        ADD_FAILURE() << "no row for " << key;
        return nullptr;
    }

    OptionsMenu* options = nullptr;
};

TEST_F(OptionsSceneTest, BothSettingsPanelsOpenTheOptionsAndTheBackKeyClosesThemAlone)
{
    Launch(0);
    const MainMenue* menu = GameObject::FindWithTag("ScriptManager")->GetComponent<MainMenue>();
    Press("Title Canvas/MainMenuPanel/Menu Board/Settings");
    Press("Settings Canvas/SettingsPanel/Settings Board/Options");
    Step();
    EXPECT_TRUE(options->IsOpen());
    TapBackKey();
    EXPECT_FALSE(options->IsOpen());
    EXPECT_TRUE(menu->SettingsPanel->activeSelf()) << "back on the settings it was opened from";
    EXPECT_FALSE(menu->QuitePanel->activeSelf()) << "the menu never saw the back key";

    Launch(1);
    PlayMode* mission = GameObject::FindWithTag("ScriptManager")->GetComponent<PlayMode>();
    // Settings is opened through the mission's own operation, the same id its button sends. Only
    // the Options button below is tapped by path.
    mission->AllButtonsFunc("Settings");
    Press("Panel Canvas/SettingsPanel/Contents/Options");
    Step();
    EXPECT_TRUE(options->IsOpen());
    TapBackKey();
    EXPECT_FALSE(options->IsOpen());
    EXPECT_TRUE(mission->SettingsPanel->activeSelf());
    EXPECT_FALSE(mission->PausePanel->activeSelf()) << "the mission never saw the back key";
    EXPECT_EQ(Time::timeScale, 0.0f) << "still paused under its settings";
    // The first tap closed the options alone. This second one must reach the mission and lead from
    // its settings back to the pause panel.
    TapBackKey();
    EXPECT_TRUE(mission->PausePanel->activeSelf())
        << "with the options closed, the back key is the mission's again";
}

TEST_F(OptionsSceneTest, EveryRowNamesAnOptionAndTheFieldOfViewStartsAtTheRigCamerasOwn)
{
    Launch(1);
    size_t rows = 0;
    for (const OptionSlider* row : options->gameObject()->GetComponentsInChildren<OptionSlider>(true)) {
        EXPECT_NE(PlayerOptions::Find(row->key), nullptr) << row->key;
        const Slider* slider = row->gameObject()->GetComponent<Slider>();
        const PlayerOptions::Option* option = PlayerOptions::Find(row->key);
        // The EXPECT above does not stop the test, so both pointers are checked before they are
        // read.
        if (option && slider) {
            EXPECT_EQ(slider->minValue, option->min) << row->key << ": the slider spans the option's range";
            EXPECT_EQ(slider->maxValue, option->max) << row->key;
        }
        ++rows;
    }
    for (const OptionToggle* row : options->gameObject()->GetComponentsInChildren<OptionToggle>(true)) {
        EXPECT_NE(PlayerOptions::Find(row->key), nullptr) << row->key;
        ++rows;
    }
    for (const OptionChoice* row : options->gameObject()->GetComponentsInChildren<OptionChoice>(true)) {
        EXPECT_NE(PlayerOptions::Find(row->key), nullptr) << row->key;
        // A label and its value pair up by index, so lists of different lengths would leave a
        // choice without its partner.
        EXPECT_EQ(row->labels.size(), row->values.size()) << row->key;
        for (const std::string& value : row->values) {
            // An empty value holds no size or colour to parse, so it is passed over.
            if (value.empty()) continue;
            // Stays true for keys other than the two below: just the window size and the crosshair
            // colour are texts that must parse.
            bool sound = true;
            if (row->key == PlayerOptions::WindowSize) sound = WindowOptions::ParseSize(value).has_value();
            if (row->key == PlayerOptions::CrosshairColor) sound = Color::FromHex(value).has_value();
            EXPECT_TRUE(sound) << row->key << ": " << value;
        }
        ++rows;
    }
    // Counts sliders, toggles and choices together, so a row added to the panel or taken from it
    // has to change this number too.
    EXPECT_EQ(rows, 14u) << "one row for every option";
    ASSERT_NE(Camera::main(), nullptr);
    // Compared exactly: the option's default must be the very number set on the scene's camera, or
    // a player who never touched the option would see a different view.
    EXPECT_EQ(Camera::main()->fieldOfView, PlayerOptions::Find(PlayerOptions::FieldOfView)->defaultNumber);
}

TEST_F(OptionsSceneTest, OptionsChosenInAMissionTakeEffectInItAtOnce)
{
    Launch(1);
    PlayMode* mission = GameObject::FindWithTag("ScriptManager")->GetComponent<PlayMode>();
    mission->AllButtonsFunc("Settings");
    options->Open();
    Step();
    // The row and its Slider sit on the same object. Moving the Slider is what a drag does, so the
    // change travels through the row to the camera.
    Row<OptionSlider>("FieldOfView")->GetComponent<Slider>()->SetValue(95.0f);
    Step();
    // The interface scale row is on another page, which is shown before its slider is moved.
    options->ShowPage(2);
    Row<OptionSlider>("InterfaceScale")->GetComponent<Slider>()->SetValue(1.25f);
    const Slider* health = GameObject::Find("HUD Canvas")
                               ->transform()
                               ->Find("HUD/Health/Health Bar")
                               ->gameObject()
                               ->GetComponent<Slider>();
    // A copy, not a reference, so it keeps the old colour after the toggle repaints the bar.
    const Color before = health->fillColor;
    Row<OptionToggle>("ColorBlindHealth")->Flip();
    Step(2);
    EXPECT_EQ(Camera::main()->fieldOfView, 95.0f);
    // At 1920 by 1080 the expected factor is the option's 1.25 itself, so at that size the canvas
    // adds no scaling of its own.
    EXPECT_NEAR(
        GameObject::Find("HUD Canvas")->GetComponent<Canvas>()->ScaleFactor(1920, 1080), 1.25f, 1e-4f);
    EXPECT_FALSE(health->fillColor == before) << "the colour-blind scale";
}

}  // namespace
