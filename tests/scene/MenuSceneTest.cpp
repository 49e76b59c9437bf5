// The shipped menu scene as the player meets it: every button reaches a real operation, the
// panels open and close, the heroes browse and sell, the level locks follow the saved progress,
// and the free-coins button pays or says no video is ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "../ads/FakeAdServices.h"
#include "SceneButtons.h"
#include "menu/MainMenue.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/Vector4.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// Runs the shipped menu against fake ads. A test writes the saved values it needs first, then
// calls Launch, then taps buttons by path and reads the panels through menu.
class MenuSceneTest : public FakeAdsFixture {
protected:
    void SetUp() override
    {
        FakeAdsFixture::SetUp();
        // LevelNo and Index are static, so they outlive a scene. Without this, a test that picked
        // level 2 would hand that choice to the next one.
        MainMenue::LevelNo = 1;
        MainMenue::Index = 1;
        // From tests/scene this climbs two folders, to the assets folder that lies beside tests.
        SceneLoader::Install(std::filesystem::path(__FILE__).parent_path() / "../../assets");
    }
    void TearDown() override
    {
        // The loader is put in place by this class and not by the base, so it is taken away here,
        // before the base cleans up.
        World::Get().sceneLoader = nullptr;
        FakeAdsFixture::TearDown();
    }

    // Scene 0 on the store as it now is, started.
    void Launch()
    {
        // Clears the objects of an earlier launch, so the lookups by name and tag below find those
        // of the new scene. A menu pointer from before this call is stale.
        World::Get().Reset();
        SceneLoader::LoadSceneNow(0);
        Step();
        menu = GameObject::FindWithTag("ScriptManager")->GetComponent<MainMenue>();
    }

    // "Canvas/child/..." below an active top-level object; null when there is no such object.
    static GameObject* At(std::string_view path)
    {
        // "Title Canvas/MainMenuPanel/Quit" splits into the root "Title Canvas" and the rest,
        // which is searched below it. With no slash, substr takes the whole text as the root's
        // name.
        size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        // The test for npos must come before slash + 1 is used: npos + 1 wraps to 0, and the whole
        // path would be looked for below the root.
        if (!root || slash == std::string_view::npos) return root;
        Transform* found = root->transform()->Find(path.substr(slash + 1));
        return found ? found->gameObject() : nullptr;
    }
    // What the player's tap does: nothing unless the button is on screen and takes input.
    static void Press(std::string_view path)
    {
        GameObject* object = At(path);
        // A failed ASSERT leaves Press but not the test that called it, so the test's later checks
        // may fail as well. The path in the message tells which tap was the cause.
        ASSERT_NE(object, nullptr) << path;
        ASSERT_NE(object->GetComponent<Button>(), nullptr) << path;
        object->GetComponent<Button>()->Click();
    }
    // Reads the object's own switch and not its parents', so a panel that is on below a canvas
    // that is off still counts as on. A null reference counts as off.
    static bool On(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    // The heroes on the stage now, by index into Player.
    std::vector<int> Shown() const
    {
        // Indices come out in rising order, so comparing with {2} proves both that hero 2 is on
        // and that no other hero is.
        std::vector<int> shown;
        for (size_t i = 0; i < menu->Player.size(); ++i)
            if (On(menu->Player[i])) shown.push_back(static_cast<int>(i));
        return shown;
    }

    MainMenue* menu = nullptr;
};

// Each prefix ends in a slash, so Path(Title, "Quit") gives "Title Canvas/MainMenuPanel/Quit".
constexpr std::string_view Title = "Title Canvas/MainMenuPanel/";
constexpr std::string_view Heroes = "Hero Canvas/PlayerSelectionPanel/";
constexpr std::string_view Levels = "Level Canvas/LevelManagerPanel/";

std::string Path(std::string_view panel, std::string_view rest)
{
    // Two string_views cannot be joined with +, so both are copied into strings first.
    return std::string(panel) + std::string(rest);
}

TEST_F(MenuSceneTest, EveryButtonCallsAnOperationItsTargetHasWithAnIdTheMenuKnows)
{
    Launch();
    // The ids the menu answers; any other text would make its button do nothing.
    const std::set<std::string> ids = {"MoreGames", "RateUs", "Settings", "Next", "Previous", "MainPanelPlay",
        "PlayerSelectionPanelPlay", "LevelManagerPanelPlay", "Quite", "No", "Yes", "LevelLock",
        "NotEnoughPanelOk", "AdNotLoadedPanelOk", "SaveSettings", "AmmoStore", "ResetSettings", "BuyPlayer",
        "Characters", "FreeCoins", "SettingsBack", "PlayerSelectionPanelBack", "LevelManagerPanelBack",
        "AmmoPanelBack", "25arrows", "50arrows", "100arrows", "150arrows", "250arrows"};
    size_t buttons = 0;
    for (Button* button : AllSceneButtons()) {
        ExpectButtonReachesKnownMethod(*button, ids);
        ++buttons;
    }
    // Without a lower bound the loop above would also pass on a scene in which no buttons were
    // found.
    EXPECT_GE(buttons, 60u);  // twenty levels and their locks alone are forty
}

TEST_F(MenuSceneTest, HeroesAreSixOrMoreDistinctlyNamedAndPricedUpwardsFromAFreeFirst)
{
    Launch();
    // The three lists share one index per hero, so their lengths must agree before the loops below
    // compare entries.
    ASSERT_GE(menu->Player.size(), 6u);
    ASSERT_EQ(menu->PlayerPrice.size(), menu->Player.size());
    ASSERT_EQ(menu->AllPlayerFeatures.size(), menu->Player.size());
    std::set<std::string> names;
    for (const Ref<GameObject>& hero : menu->Player) names.insert(hero->name);
    // A set drops repeats, so two heroes with the same name would make it smaller than the list.
    EXPECT_EQ(names.size(), menu->Player.size()) << "the names are the ownership keys";
    EXPECT_EQ(menu->PlayerPrice[0], 0);
    // Each price is compared with the one before it, and strictly, so two equal prices fail too.
    for (size_t i = 1; i < menu->PlayerPrice.size(); ++i)
        EXPECT_GT(menu->PlayerPrice[i], menu->PlayerPrice[i - 1]);
    for (const Vector4& f : menu->AllPlayerFeatures)
        for (float rating : {f.x, f.y, f.z, f.w}) EXPECT_TRUE(rating > 0.0f && rating <= 1.0f);
}

TEST_F(MenuSceneTest, TheTitleButtonsOpenTheirPanelsAndEachWayBackCloses)
{
    Launch();
    ASSERT_TRUE(On(menu->MainPanel));
    // One row per panel: the button that opens it, the one that closes it, the menu's field that
    // holds it, and whether the title panel stays on behind it.
    const struct {
        std::string open, close;
        Ref<GameObject> MainMenue::*panel;
        bool titleStays;
    } cases[] = {
        {Path(Title, "Menu Board/Play"), Path(Levels, "Back"), &MainMenue::LevelManagerPanel, false},
        {Path(Title, "Menu Board/Characters"), Path(Heroes, "Back"), &MainMenue::PlayerSelectionPanel, false},
        {Path(Title, "Menu Board/Settings"), "Settings Canvas/SettingsPanel/Settings Board/Close",
            &MainMenue::SettingsPanel, true},
        {Path(Title, "Menu Board/Arrow Store"), "Store Canvas/AmmoStorePanel/Store Board/Close",
            &MainMenue::AmmoStorePanel, true},
        {Path(Title, "Quit"), "Message Canvas/QuitePanel/Quit Board/No", &MainMenue::QuitePanel, true},
    };
    // The cases share one launch. Each has to end with the title panel on again, because the next
    // opening button sits on that panel.
    for (const auto& step : cases) {
        Press(step.open);
        EXPECT_TRUE(On(menu->*step.panel)) << step.open;
        EXPECT_EQ(On(menu->MainPanel), step.titleStays) << step.open;
        Press(step.close);
        EXPECT_FALSE(On(menu->*step.panel)) << step.close;
        EXPECT_TRUE(On(menu->MainPanel)) << step.close;
    }
}

TEST_F(MenuSceneTest, BrowsingShowsOneHeroAtATimeAndWrapsPastTheFirst)
{
    Launch();
    Press(Path(Title, "Menu Board/Characters"));
    EXPECT_EQ(Shown(), std::vector<int> {0});
    const int last = static_cast<int>(menu->Player.size()) - 1;
    // Hero 0 is on stage at first, yet the first Next shows 2, in step with Index starting at 1 in
    // SetUp. With six heroes the taps show 2, 3, 4, 5 and then 1, passing over 0.
    for (int expected = 2; expected <= last; ++expected) {
        Press(Path(Heroes, "Next"));
        EXPECT_EQ(Shown(), std::vector<int> {expected});
    }
    Press(Path(Heroes, "Next"));
    EXPECT_EQ(Shown(), std::vector<int> {1});
    EXPECT_EQ(At(Path(Heroes, "Hero Board/Price Row/Amount"))->GetComponent<Text>()->text,
        std::to_string(menu->PlayerPrice[1]));
    // Going back from 1 must wrap to the last hero too. That hero has not been bought, so the lock
    // and the buy button show.
    Press(Path(Heroes, "Previous"));
    EXPECT_EQ(Shown(), std::vector<int> {last});
    EXPECT_TRUE(On(menu->Playerlock));
    EXPECT_TRUE(On(menu->BuyButton));
}

TEST_F(MenuSceneTest, BuyingAHeroWithExactlyItsPriceOwnsItAndShowsTheNewBalance)
{
    // Saved before Launch, so the menu starts with this balance.
    PlayerPrefs::SetInt("PlayerCoin", 1000);
    Launch();
    Press(Path(Title, "Menu Board/Characters"));
    // One tap fewer than there are heroes ends on hero 1: with six, five taps show 2, 3, 4, 5 and
    // 1.
    for (int i = 0; i < static_cast<int>(menu->Player.size()) - 1; ++i) Press(Path(Heroes, "Next"));
    ASSERT_EQ(MainMenue::Index, 1);
    // The price must equal the saved 1000 for this to test the edge: a purchase that asked for
    // more than the price would be refused, and 1000 - 1000 leaves the "0" read below.
    ASSERT_EQ(menu->PlayerPrice[1], 1000);
    Press(Path(Heroes, "Hero Board/BuyButton"));
    // Ownership is saved as the text "1" under the hero's own name, so renaming a hero in the
    // scene would lose what players have bought.
    EXPECT_EQ(PlayerPrefs::GetString(menu->Player[1]->name), "1");
    EXPECT_TRUE(On(menu->PlayButton));
    EXPECT_FALSE(On(menu->Playerlock));
    EXPECT_EQ(At(Path(Heroes, "Coins/Value"))->GetComponent<Text>()->text, "0");
    Press(Path(Heroes, "Hero Board/PlayButton"));
    EXPECT_TRUE(On(menu->LevelManagerPanel));
}

TEST_F(MenuSceneTest, LevelLocksFollowTheSavedProgress)
{
    const struct {
        int stored;  // 0: never saved
        int open;
    } cases[] = {{0, 1}, {1, 1}, {5, 5}, {20, 20}, {21, 20}};
    for (const auto& c : cases) {
        // The store is emptied for each case, so a stored value of 0 really means that the key is
        // absent, and not that 0 was saved.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt("LevelCompleted", c.stored);
        Launch();
        for (int level = 1; level <= 20; ++level) {
            GameObject* lock = At(Path(Levels, "Level Board/Level " + std::to_string(level) + "/Lock"));
            ASSERT_NE(lock, nullptr) << level;
            // Saved 5 opens levels 1 to 5 and keeps 6 to 20 locked. Saved 21, one past the last
            // level, opens all twenty, and with nothing saved level 1 is open.
            EXPECT_EQ(lock->activeSelf(), level > c.open) << "saved " << c.stored << ", level " << level;
        }
    }
}

TEST_F(MenuSceneTest, PickingAnOpenLevelOffersPlayAndALockedOneSaysItIsLocked)
{
    PlayerPrefs::SetInt("LevelCompleted", 3);
    Launch();
    Press(Path(Title, "Menu Board/Play"));
    Press(Path(Levels, "Level Board/Level 3"));
    EXPECT_EQ(MainMenue::LevelNo, 3);
    EXPECT_TRUE(On(menu->LevelManagerPanelPlayButton));
    // Tapping a lock must take the Play button away but leave LevelNo at 3, the level picked
    // before.
    Press(Path(Levels, "Level Board/Level 4/Lock"));
    EXPECT_TRUE(On(menu->LevelLockTextImg));
    EXPECT_FALSE(On(menu->LevelManagerPanelPlayButton));
    EXPECT_EQ(MainMenue::LevelNo, 3);
    // Picking an open level again has to bring Play back, or the next tap would have nothing to
    // start.
    Press(Path(Levels, "Level Board/Level 2"));
    Press(Path(Levels, "Level Board/Play"));
    EXPECT_TRUE(On(menu->LoadingPanel));
    EXPECT_EQ(MainMenue::LevelNo, 2);
}

TEST_F(MenuSceneTest, SettingsResetPutsEverySliderBackWithinItsRange)
{
    Launch();
    Press(Path(Title, "Menu Board/Settings"));
    // The sliders are moved to their minimum first, so the values read below come from the reset
    // and not from how the panel opened.
    for (Slider* slider : {menu->SensitivitySlider.get(), menu->MusicSlider.get(), menu->SoundSlider.get()})
        slider->SetValue(slider->minValue);
    Press("Settings Canvas/SettingsPanel/Settings Board/Reset");
    EXPECT_FLOAT_EQ(menu->SensitivitySlider->value, 3.0f);
    EXPECT_FLOAT_EQ(menu->MusicSlider->value, 1.0f);
    EXPECT_FLOAT_EQ(menu->SoundSlider->value, 0.6f);
}

TEST_F(MenuSceneTest, FreeCoinsPayWhenARewardedAdIsReadyAndSayNoVideoWhenNot)
{
    Launch();
    const std::string freeCoins = Path(Title, "Free Coins");
    // No ad has been marked as loaded yet, so this tap must lead to the message instead of coins.
    Press(freeCoins);
    EXPECT_TRUE(On(menu->AdNotLoadedPanel));
    Press("Message Canvas/AdNotLoadedPanel/Video Board/Ok");
    EXPECT_FALSE(On(menu->AdNotLoadedPanel));
    Press(freeCoins);
    Press("Message Canvas/AdNotLoadedPanel/Shade");  // a tap beside the message closes it too
    EXPECT_FALSE(On(menu->AdNotLoadedPanel));

    // The menu must already have asked for an ad. Marking the latest one as loaded turns the same
    // button from the message to the payment of 250.
    ASSERT_FALSE(sdk->rewardedAds.empty());
    sdk->rewardedAds.back()->loaded = true;
    Press(freeCoins);
    EXPECT_EQ(menu->PlayerCoin, 250);
    EXPECT_EQ(At(Path(Title, "Coins/Value"))->GetComponent<Text>()->text, "250");
}

}  // namespace
