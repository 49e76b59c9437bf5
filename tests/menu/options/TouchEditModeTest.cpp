// The touch layout's edit mode: a finger drags a control, "Done" keeps the layout in the data
// folder's touch_layout.json, which the next start reads over the shipped one, and "Reset"
// brings the shipped layout back and removes the player's file.
#include <gtest/gtest.h>

#include <fstream>

#include "../../platform/prefs/PrefsTestSupport.h"
#include "EngineFixture.h"
#include "menu/options/TouchEditMode.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchLayout.h"
#include "platform/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

// The stick comes first and Fire second in the list of places, which FireAt relies on. Both are
// anchored at [0, 0], so their offsets are their centres on the test screen.
const char* const shipped = R"({
    "stick": {"anchor": [0, 0], "offset": [100, 100], "radius": 50},
    "buttons": [{"control": "Fire", "anchor": [0, 0], "offset": [300, 100], "radius": 30}]})";

class TouchEditModeTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        TouchControls::Reset();
        TouchLayout::Reset();
        Input::InstallFrameHook();
        PlayerPrefs::Open(data.Path());
        std::ofstream(data.Path() / "shipped.json") << shipped;
        // The layout is in place before the editor is made. The editor then starts inactive, and a
        // test enters edit mode by activating its object.
        StartLayout();
        World::Get().BeginConstruction();
        editor = GameObject::Create("Touch Layout Editor")->AddComponent<TouchEditMode>();
        editor->gameObject()->SetActive(false);
        World::Get().EndConstruction();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        PlayerPrefs::Close();
        TouchLayout::Reset();
        TouchControls::Reset();
        Input::Reset();
    }

    // The layout as the game starts it: shipped, then the player's file over it.
    void StartLayout()
    {
        TouchLayout::Reset();
        ASSERT_TRUE(TouchLayout::Load(data.Path() / "shipped.json"));
        // The result is not checked, because having no player file is the normal case at a first
        // start.
        TouchLayout::LoadPlayerFile(data.Path() / "touch_layout.json");
        // At one pixel per dp the numbers in the file are also pixels, so Fire starts at (300,
        // 100).
        TouchLayout::SetPixelsPerDp(1.0f);
        TouchLayout::SetScreen({{0, 0}, {1000, 500}});
    }
    static Vector2 FireAt() { return TouchLayout::Places().at(1).center; }
    static void Finger(Vector2 at, bool down)
    {
        Input::SetTouch(0, at, down);
        Step();
    }

    TempFolder data;
    TouchEditMode* editor = nullptr;
};

TEST_F(TouchEditModeTest, ADraggedControlIsKeptInThePlayersFileAndReadAtTheNextStart)
{
    editor->gameObject()->SetActive(true);
    EXPECT_TRUE(TouchLayout::Editing());
    // The finger lands (5, -5) off Fire's centre, well within its radius of 30. The control keeps
    // that distance while dragged: the finger moves by (200, 200), so the centre ends at (500,
    // 300) and not under the finger.
    Finger({305, 95}, true);
    Finger({505, 295}, true);
    Finger({505, 295}, false);
    EXPECT_EQ(FireAt(), Vector2(500, 300));
    editor->Done();
    EXPECT_FALSE(TouchLayout::Editing());
    ASSERT_TRUE(fs::exists(data.Path() / "touch_layout.json"));

    // Reloads both files from disk, so the position can only come from what Done wrote.
    StartLayout();
    EXPECT_EQ(FireAt(), Vector2(500, 300)) << "the player's layout over the shipped one";
    // Takes effect at once, without another start and after edit mode has ended.
    editor->ResetLayout();
    EXPECT_EQ(FireAt(), Vector2(300, 100));
    EXPECT_FALSE(fs::exists(data.Path() / "touch_layout.json"));
}

TEST_F(TouchEditModeTest, LeavingWithoutAChangeWritesNothing)
{
    editor->gameObject()->SetActive(true);
    // Far from both the stick at (100, 100) and Fire at (300, 100), so the touch takes hold of
    // nothing and Done finds no change to save.
    Finger({700, 400}, true);
    Finger({700, 400}, false);
    editor->Done();
    EXPECT_FALSE(fs::exists(data.Path() / "touch_layout.json"));
}

}  // namespace
