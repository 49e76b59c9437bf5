// The menu: what a launch shows, level locks, browsing and buying characters, the arrow store,
// settings, the back key, starting a level and the store links.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "MenuScene.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Application.h"

namespace {

using Requests = std::vector<std::string>;

// Drives the main menu by calling its button handlers with the names of the buttons, then checks
// the panels, the saved values and the requests made of the ad service. MenuScene builds the menu
// with its widgets, and a Step has to follow before the menu has started and loaded what is saved.
// The saved values and the static LevelNo and Index live outside the world, so SetUp resets them
// before building, while Launch replaces the world alone to imitate a new start on the same store.
class MainMenueTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        PlayerPrefs::DeleteAll();
        Input::Reset();
        Input::InstallFrameHook();
        Application::ClearQuit();
        MainMenue::LevelNo = 1;
        // With Index at 1, the first Next of a test shows character 2.
        MainMenue::Index = 1;
        scene = MenuScene::Build();
    }
    void TearDown() override
    {
        // The loader set by a test refers to a local variable of that test, which is gone by now,
        // so it must not be called again.
        World::Get().sceneLoader = nullptr;
        Input::Reset();
        EngineFixture::TearDown();
        PlayerPrefs::DeleteAll();
    }

    // A fresh menu on the store as it now is, started.
    void Launch()
    {
        World::Get().Reset();
        scene = MenuScene::Build();
        Step();
    }
    MainMenue& menu() { return *scene.menu; }

    MenuScene scene;
};

TEST_F(MainMenueTest, FirstLaunchShowsFiftyCoinsLevelOneAndTheFirstCharacter)
{
    // The menu has to restore the time scale itself, or everything timed in it would stand still.
    Time::timeScale = 0.0f;  // as a completed mission leaves it
    Step();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(menu().PlayerCoin, 50);
    // The 50 coins given to an empty store are saved at once and not only shown.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 50);
    EXPECT_EQ(scene.coins->text, "50");
    EXPECT_EQ(scene.completed->text, "0");
    EXPECT_TRUE(scene.mainPanel->activeSelf());
    EXPECT_TRUE(scene.characters[0]->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetString("Archer 0"), "1");
    EXPECT_TRUE(scene.playButton->activeSelf());
    EXPECT_FALSE(scene.buyButton->activeSelf());
    EXPECT_FALSE(scene.playerLock->activeSelf());
    EXPECT_EQ(scene.price->text, "");
    EXPECT_FLOAT_EQ(scene.sensitivity->value, 3.0f);
    EXPECT_FLOAT_EQ(scene.music->value, 1.0f);
    EXPECT_FLOAT_EQ(scene.sound->value, 0.6f);
    EXPECT_FLOAT_EQ(scene.soundSource->volume, 0.6f);
    // The features shown are those of character 1, the browsing start.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PlayerFeature1"), 0.1f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PlayerFeature4"), 0.4f);
}

TEST_F(MainMenueTest, SavedProgressOpensTheLevelsUpToIt)
{
    // Each case holds the stored level and the last level it opens. With 5 stored, locks 1 to 5
    // are off and the rest on; 21 opens no more than 20, and 0 opens none.
    const struct {
        int stored;
        int openUpTo;
    } cases[] = {{1, 1}, {5, 5}, {20, 20}, {21, 20}, {0, 0}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("LevelCompleted", c.stored);
        Launch();
        // Entry 0 belongs to no level, and its lock stays on whatever is stored.
        EXPECT_TRUE(scene.locks[0]->activeSelf());
        for (int level = 1; level <= MenuScene::Levels; ++level)
            EXPECT_EQ(scene.locks[level]->activeSelf(), level > c.openUpTo) << c.stored << " level " << level;
        // The text shows the number as stored, so 21 appears as 21 although 20 is the last level
        // opened.
        EXPECT_EQ(scene.completed->text, std::to_string(c.stored));
    }
}

TEST_F(MainMenueTest, BrowsingCyclesOverCharactersOneToTheLast)
{
    // Browsing leaves out character 0: Next from 5 goes to 1, and Previous from 1 goes to 5.
    const struct {
        int from;
        const char* button;
        int to;
    } cases[] = {{1, "Next", 2}, {1, "Previous", 5}, {5, "Next", 1}, {2, "Previous", 1}, {4, "Next", 5}};
    for (const auto& c : cases) {
        Launch();
        // Set after the launch, so that each case starts from its own character whatever the case
        // before left.
        MainMenue::Index = c.from;
        menu().AllButtonsFunc(c.button);
        EXPECT_EQ(MainMenue::Index, c.to) << c.from << " " << c.button;
        for (int i = 0; i < MenuScene::Characters; ++i)
            EXPECT_EQ(scene.characters[i]->activeSelf(), i == c.to);
        EXPECT_EQ(scene.price->text, std::to_string(MenuScene::PriceOf(c.to)));
        // The feature grows by 0.1 per character, so character 5 saves 0.5.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PlayerFeature1"), 0.1f * c.to);
    }
}

TEST_F(MainMenueTest, OnlyTheExactTextOneMarksACharacterOwned)
{
    // Compared as text, not read as a number: even a 1 with a space after it does not count as
    // owned.
    const struct {
        const char* stored;  // null leaves the key absent
        bool owned;
    } cases[] = {{"1", true}, {"0", false}, {nullptr, false}, {"yes", false}, {"1 ", false}};
    for (const auto& c : cases) {
        // Removes the value of the case before, which the case with an absent key would otherwise
        // still find.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetString("Archer 2", c.stored);
        Launch();
        menu().AllButtonsFunc("Next");
        EXPECT_EQ(scene.playButton->activeSelf(), c.owned) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(scene.buyButton->activeSelf(), !c.owned);
        EXPECT_EQ(scene.playerLock->activeSelf(), !c.owned);
    }
}

TEST_F(MainMenueTest, BuyingNeedsAtLeastThePrice)
{
    // The two sides of the limit: exactly the price buys and leaves 0 coins, one coin less buys
    // nothing and keeps them all.
    for (int coins : {MenuScene::PriceOf(2), MenuScene::PriceOf(2) - 1}) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("PlayerCoin", coins);
        Launch();
        menu().AllButtonsFunc("Next");
        menu().AllButtonsFunc("BuyPlayer");
        bool bought = coins >= MenuScene::PriceOf(2);
        EXPECT_EQ(PlayerPrefs::GetString("Archer 2") == "1", bought) << coins;
        EXPECT_EQ(scene.notEnoughCash->activeSelf(), !bought);
        EXPECT_EQ(scene.playButton->activeSelf(), bought);
        EXPECT_EQ(menu().PlayerCoin, bought ? 0 : coins);
        // The total in memory, the saved one and the one on screen have to agree after a sale as
        // well as after a refusal.
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), bought ? 0 : coins);
        EXPECT_EQ(scene.coins->text, std::to_string(bought ? 0 : coins));
    }
}

TEST_F(MainMenueTest, TheArrowStoreOnlyTellsWhatItWouldGive)
{
    // A null line means a refusal. Most refusals fall one coin short, such as 2999 for the 25
    // arrows that cost 3000; the last id is not sold at all, however many coins there are.
    const struct {
        const char* id;
        int coins;
        const char* line;
    } cases[] = {
        {"25arrows", 2999, nullptr},
        {"25arrows", 3000, "give 25 arrows"},
        {"50arrows", 5000, "give 50 arrows"},
        {"100arrows", 7999, nullptr},
        {"100arrows", 8000, "give 100 arrows"},
        {"150arrows", 13000, "give 150 arrows"},
        {"250arrows", 17999, nullptr},
        {"250arrows", 18000, "give 250 arrows"},
        {"1000arrows", 99999, nullptr},
    };
    Step();
    for (const auto& c : cases) {
        LogCapture log;
        // All cases share one menu, so a panel shown by the case before has to be hidden first.
        scene.notEnoughCash->SetActive(false);
        menu().PlayerCoin = c.coins;
        menu().BuyAmmoFunc(c.id);
        bool sold = c.line != nullptr;
        EXPECT_EQ(scene.notEnoughCash->activeSelf(), !sold) << c.id << " " << c.coins;
        EXPECT_TRUE(log.Contains(sold ? c.line : "Arrows cant buy ,not enough coins"))
            << c.id << " " << c.coins;
        // Even a sale leaves the coins as they were; it only writes its line to the log.
        EXPECT_EQ(menu().PlayerCoin, c.coins);
    }
}

TEST_F(MainMenueTest, SettingsAreSavedAndHeardEveryFrameWhileTheirPanelIsOpen)
{
    Step();
    menu().AllButtonsFunc("Settings");
    scene.music->SetValue(0.3f);
    scene.sound->SetValue(0.2f);
    scene.sensitivity->SetValue(8.0f);
    // One step with the panel open is enough to save the sliders and pass them to the sources,
    // before SaveSettings is pressed.
    Step();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Music"), 0.3f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound"), 0.2f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 8.0f);
    EXPECT_FLOAT_EQ(scene.musicSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(scene.soundSource->volume, 0.2f);
    menu().AllButtonsFunc("SaveSettings");
    EXPECT_FALSE(scene.settingsPanel->activeSelf());
    // Closed, the panel no longer writes.
    scene.music->SetValue(0.9f);
    Step();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Music"), 0.3f);
}

TEST_F(MainMenueTest, TheTwoResetsDifferInTheEffectsVolume)
{
    PlayerPrefs::SetInt("PlayerCoin", 700);
    PlayerPrefs::SetInt("LevelCompleted", 9);
    PlayerPrefs::SetString("Archer 4", "1");
    Step();
    // Resets the settings only: the effects volume goes to 0.6 and level 9 stays completed.
    menu().AllButtonsFunc("ResetSettings");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound"), 0.6f);
    EXPECT_FLOAT_EQ(scene.sound->value, 0.6f);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCompleted"), 9);

    // Goes further than the button above: the effects volume becomes 1.0, progress returns to
    // level 1 and the bought character 4 is lost. The 700 coins are kept.
    menu().ResetFunc();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound"), 1.0f);
    EXPECT_FLOAT_EQ(scene.soundSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 3.0f);
    // After the full reset only characters 0 and 1 are owned.
    const char* owned[] = {"1", "1", "0", "0", "0", "0"};
    for (int i = 0; i < MenuScene::Characters; ++i)
        EXPECT_EQ(PlayerPrefs::GetString("Archer " + std::to_string(i)), owned[i]) << i;
    EXPECT_EQ(PlayerPrefs::GetString("MapActivated"), "No");
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCompleted"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 700);
}

TEST_F(MainMenueTest, HoldingTheBackKeyOnTheTitleAsksToQuitAndNoAsksForAnAd)
{
    Step();
    Input::SetKey(KeyCode::Escape, true);
    Step(5);
    EXPECT_TRUE(scene.quitePanel->activeSelf());
    // Opening the question asks for no ad; only the answer No does, further down.
    EXPECT_EQ(scene.ads->Requests(), Requests {});
    Input::SetKey(KeyCode::Escape, false);
    Step();
    menu().AllButtonsFunc("No");
    EXPECT_FALSE(scene.quitePanel->activeSelf());
    EXPECT_EQ(scene.ads->Requests(), Requests {"ShowVideoOrInterstitialAd"});
    EXPECT_FALSE(Application::QuitRequested());
    menu().AllButtonsFunc("Yes");
    EXPECT_TRUE(Application::QuitRequested());
    // The request to quit is held outside the world, so it is cleared before other tests can see
    // it.
    Application::ClearQuit();
}

TEST_F(MainMenueTest, TheBackKeyAsksNothingAwayFromTheTitle)
{
    Step();
    // Leaves the title for the level panel, where the same key must not open the question.
    menu().AllButtonsFunc("MainPanelPlay");
    Input::SetKey(KeyCode::Escape, true);
    Step(3);
    EXPECT_FALSE(scene.quitePanel->activeSelf());
}

TEST_F(MainMenueTest, ThePickedLevelIsPlayedFromTheLevelPanel)
{
    // Starts at -1, so a load that never happens cannot pass for scene 1.
    int loaded = -1;
    World::Get().sceneLoader = [&loaded](int scene) { loaded = scene; };
    Step();
    menu().AllButtonsFunc("MainPanelPlay");
    EXPECT_TRUE(scene.levelPanel->activeSelf());
    EXPECT_FALSE(scene.mainPanel->activeSelf());
    menu().LevelNoFunc(7);
    EXPECT_EQ(MainMenue::LevelNo, 7);
    EXPECT_TRUE(scene.playLevelButton->activeSelf());
    menu().AllButtonsFunc("LevelManagerPanelPlay");
    EXPECT_TRUE(scene.loadingPanel->activeSelf());
    EXPECT_EQ(scene.ads->Requests(), Requests {"ShowInterstitialOrVideoAd"});
    // The button shows the loading panel and asks for the ad at once; the scene is loaded by the
    // time the next step ends.
    Step();
    // The scene loaded is 1 although level 7 was picked; the level itself travels in the static
    // LevelNo.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(MainMenue::LevelNo, 7);
}

TEST_F(MainMenueTest, ALockedLevelReplaysItsMessageUntilAnotherButtonIsPressed)
{
    Step();
    menu().LevelNoFunc(1);
    auto* animator = scene.levelLockMessage->GetComponent<Animator>();
    menu().AllButtonsFunc("LevelLock");
    EXPECT_TRUE(scene.levelLockMessage->activeSelf());
    EXPECT_TRUE(animator->enabled());
    // Pressing a locked level also takes away the play button, so the level picked before cannot
    // be started from here.
    EXPECT_FALSE(scene.playLevelButton->activeSelf());
    menu().AllBackButtonsFunc("LevelManagerPanelBack");
    EXPECT_FALSE(scene.levelLockMessage->activeSelf());
    EXPECT_TRUE(scene.mainPanel->activeSelf());
}

TEST_F(MainMenueTest, StoreLinksOpenOnlyWebAddresses)
{
    // An address passes with http or https in front, in capitals too. It is refused with another
    // scheme, with nothing after the scheme, with a character before it or with a space and more
    // text behind it.
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"https://hartwood.example/store", true},
        {"HTTP://hartwood.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://a.example/ --new-window", false},
        {"", false},
        {"-https://a.example", false},
    };
    Step();
    for (const auto& c : cases) {
        // A new capture for each case, so that a line logged for an earlier address cannot satisfy
        // this one.
        LogCapture log;
        menu().RateUsAddress = c.address;
        menu().AllButtonsFunc("RateUs");
        // No window on a desktop here: a web address is only logged.
        std::string opened = "OpenURL: no desktop to open " + std::string(c.address);
        std::string refused
            = "OpenURL: not opened, only http and https addresses are: \"" + std::string(c.address) + "\"";
        EXPECT_TRUE(log.Contains(c.web ? opened : refused)) << c.address;
    }
}

}  // namespace
