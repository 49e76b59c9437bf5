// The buttons of the gameplay scene's panels, the back key and the live settings.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/kit/PlayerWeapons.h"

namespace {

using Requests = std::vector<std::string>;

// Presses the mission's buttons by their string ids and checks what follows in the panels, time
// scale, stored preferences, sound volumes, ad requests and scene loads. Tests start a level first
// and then call AllButtonsFunc, stepping frames only where the effect is due later, so a check
// without a step shows that the press did the work itself. Tests that run a table rebuild the
// world for each row, because panels and requests would otherwise carry over.
class MissionButtonsTest : public MissionFixture {
protected:
    void SetUp() override
    {
        MissionFixture::SetUp();
        // Key state is static, and the back-key test ends with Escape still held, so it is cleared
        // on both sides of a test.
        Input::Reset();
        Input::InstallFrameHook();
    }
    void TearDown() override
    {
        Input::Reset();
        MissionFixture::TearDown();
    }

    // Presses the buttons in order with no frame between them.
    void Press(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids) scene.mission->AllButtonsFunc(id);
    }
    // Started at a level, with the set-up's own ad request forgotten.
    void Start(int level = 2)
    {
        StartLevel(level);
        scene.ads->ClearRequests();
    }
};

TEST_F(MissionButtonsTest, PauseAndSettingsHoldTheWorldAndTheirClosingButtonsRunItAgain)
{
    // The ad lists are compared whole, so order and repeats count. Pausing asks for a video or
    // interstitial and a banner, the settings for a banner alone; "Resume" and "SaveSettings" hide
    // the banner, while "Back" sends no request.
    const struct {
        std::initializer_list<const char*> ids;
        float timeScale;
        bool paused, settings;
        Requests ads;
    } cases[] = {
        {{"Pause"}, 0.0f, true, false, {"ShowVideoOrInterstitialAd", "ShowBannerAtBottom"}},
        {{"Pause", "Resume"}, 1.0f, false, false,
            {"ShowVideoOrInterstitialAd", "ShowBannerAtBottom", "HideBanner"}},
        {{"Settings"}, 0.0f, false, true, {"ShowBannerAtBottom"}},
        {{"Settings", "SaveSettings"}, 1.0f, false, false, {"ShowBannerAtBottom", "HideBanner"}},
        {{"Settings", "Back"}, 1.0f, false, false, {"ShowBannerAtBottom"}},
        // "Back" runs the world even with the pause menu still open under the settings.
        {{"Pause", "Settings", "Back"}, 1.0f, true, false,
            {"ShowVideoOrInterstitialAd", "ShowBannerAtBottom", "ShowBannerAtBottom"}},
        {{"Settings", "Sword"}, 0.0f, false, false, {"ShowBannerAtBottom"}},
    };
    for (const auto& c : cases) {
        World::Get().Reset();
        scene = MissionScene::Build();
        Start();
        Press(c.ids);
        const std::string ids = testing::PrintToString(std::vector<std::string>(c.ids.begin(), c.ids.end()));
        EXPECT_EQ(Time::timeScale, c.timeScale) << ids;
        EXPECT_EQ(scene.pausePanel->activeSelf(), c.paused) << ids;
        EXPECT_EQ(scene.settingsPanel->activeSelf(), c.settings) << ids;
        EXPECT_EQ(scene.ads->Requests(), c.ads) << ids;
    }
}

TEST_F(MissionButtonsTest, ThePauseMenuShowsTheMissionAsItStandsAndMutesTheMusic)
{
    Start(6);
    // These are changed with no frame before the pause, so the labels can only be right if pausing
    // refreshes them. The coins must also reach the store.
    scene.mission->PlayerCoin = 75;
    scene.mission->EnemyCounter = 4;
    scene.hero->GetComponent<FPSPlayer>()->hitPoints = 50.0f;
    // The scene's button calls it by name.
    scene.manager->SendMessage("AllButtonsFunc", std::string("Pause"));
    EXPECT_TRUE(scene.pausePanel->activeSelf());
    EXPECT_EQ(scene.coins->text, "75");
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 75);
    EXPECT_EQ(scene.enemies->text, "4 / 10");
    EXPECT_EQ(scene.health->text, "50 %");
    EXPECT_EQ(scene.musicSource->volume, 0.0f);
}

TEST_F(MissionButtonsTest, EveryButtonClicksAndAnUnknownIdDoesNothingMore)
{
    Start();
    int presses = 0;
    // Ids must match exactly: a small first letter or a trailing space makes an unknown button,
    // which still clicks.
    for (const char* id : {"pause", "Quite", "", "Pause "}) {
        scene.mission->AllButtonsFunc(id);
        EXPECT_EQ(Plays(MissionScene::Click), ++presses) << id;
    }
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(scene.pausePanel->activeSelf());
    EXPECT_EQ(scene.ads->Requests(), Requests {});
    scene.mission->AllButtonsFunc("Pause");
    EXPECT_EQ(Plays(MissionScene::Click), presses + 1);
}

TEST_F(MissionButtonsTest, LeavingTheMissionLoadsTheSceneWithTheRightLevel)
{
    // Completing level 5 with 5 stored raises the store to 6, and "Next" moves on to 6. Replaying
    // level 7 with 9 stored moves on to 8 and leaves the 9 alone. After level 20 "Next" stays at
    // 20 in both values, while "Home" leaves both at 21.
    const struct {
        int level, stored;  // the level played and "LevelCompleted" before it
        bool completed;
        const char* id;
        int scene, levelAfter, storedAfter;
    } cases[] = {
        {5, 5, false, "Restart", 1, 5, 5},
        {5, 5, true, "RestartMissionComplete", 1, 5, 6},
        {5, 5, true, "Next", 1, 6, 6},
        {7, 9, true, "Next", 1, 8, 9},
        {20, 20, true, "Next", 1, 20, 20},  // after the last level, the last again
        {20, 20, true, "Home", 0, 21, 21},
    };
    for (const auto& c : cases) {
        World::Get().Reset();
        PlayerPrefs::SetInt("LevelCompleted", c.stored);
        // No row expects -1, so a load that never happens fails the check.
        int loaded = -1;
        // Records the scene number instead of loading. It refers to a local of this row, so the
        // next row installs its own and the fixture's tear-down clears the last one.
        World::Get().sceneLoader = [&loaded](int number) { loaded = number; };
        scene = MissionScene::Build();
        Start(c.level);
        if (c.completed) scene.mission->LevelCompleteFunc();
        scene.mission->AllButtonsFunc(c.id);
        EXPECT_TRUE(scene.loadingPanel->activeSelf()) << c.id << " " << c.level;
        // The loading panel is already up before this frame; the load itself is only expected
        // after it.
        Step();
        EXPECT_EQ(loaded, c.scene) << c.id << " " << c.level;
        EXPECT_EQ(MainMenue::LevelNo, c.levelAfter) << c.id << " " << c.level;
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCompleted"), c.storedAfter) << c.id << " " << c.level;
    }
}

TEST_F(MissionButtonsTest, OpenSettingsWriteTheStoreAndApplyTheSlidersEveryFrame)
{
    Start();
    scene.mission->AllButtonsFunc("Settings");
    scene.sensitivity->SetValue(8.0f);
    scene.music->SetValue(0.7f);
    scene.sound->SetValue(0.9f);
    // One frame with the settings open carries each slider to the store and to what it controls;
    // the sound slider feeds the weapon's source as well.
    Step();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 8.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Music"), 0.7f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound"), 0.9f);
    EXPECT_FLOAT_EQ(scene.look->sensitivity, 8.0f);
    EXPECT_FLOAT_EQ(scene.musicSource->volume, 0.7f);
    EXPECT_FLOAT_EQ(scene.soundSource->volume, 0.9f);
    EXPECT_FLOAT_EQ(scene.weaponSource->volume, 0.9f);

    // Every frame, not only when a slider moves.
    PlayerPrefs::SetFloat("Music", 0.1f);
    // The 0.1 put in behind the slider's back is overwritten by the slider's 0.7.
    Step();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Music"), 0.7f);

    scene.mission->AllButtonsFunc("SaveSettings");
    // The settings are closed by now, so this move must reach neither the store nor the music.
    scene.music->SetValue(0.2f);
    Step();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Music"), 0.7f);
    EXPECT_FLOAT_EQ(scene.musicSource->volume, 0.7f);
}

TEST_F(MissionButtonsTest, ResumePlaysTheMusicAtTheStoredVolume)
{
    const struct {
        float stored;   // "Music" before the mission; below 0 leaves it absent
        float movedTo;  // the music slider during the pause; below 0 leaves it alone
        float afterResume;
    } cases[] = {
        {-1.0f, -1.0f, 0.0f},  // never stored: silent, though the slider shows 1
        {0.8f, -1.0f, 0.8f},
        {-1.0f, 0.4f, 0.4f},
    };
    for (const auto& c : cases) {
        World::Get().Reset();
        // Clears the last row's volume, so that a row with -1 really starts without one.
        PlayerPrefs::DeleteAll();
        if (c.stored >= 0.0f) PlayerPrefs::SetFloat("Music", c.stored);
        scene = MissionScene::Build();
        Start();
        Press({"Pause"});
        if (c.movedTo >= 0.0f) {
            Press({"Settings"});
            scene.music->SetValue(c.movedTo);
            // Sliders are copied to the store during a frame with the settings open. Without this
            // step "Resume" would not find the 0.4.
            Step();
            Press({"Back"});
        }
        Press({"Resume"});
        EXPECT_FLOAT_EQ(scene.musicSource->volume, c.afterResume) << c.stored << " " << c.movedTo;
    }
}

TEST_F(MissionButtonsTest, ResetSettingsStoresAndAppliesTheDefaults)
{
    // All three differ from the defaults, so a reset that left one alone would show. No frame is
    // stepped after the press, so storing and applying must both happen within the call.
    PlayerPrefs::SetFloat("Sensitivity", 7.0f);
    PlayerPrefs::SetFloat("Music", 0.2f);
    PlayerPrefs::SetFloat("Sound", 0.1f);
    Start();
    scene.mission->AllButtonsFunc("ResetSettings");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 3.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Music"), 1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound"), 0.6f);
    EXPECT_FLOAT_EQ(scene.sensitivity->value, 3.0f);
    EXPECT_FLOAT_EQ(scene.look->sensitivity, 3.0f);
    EXPECT_FLOAT_EQ(scene.musicSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(scene.soundSource->volume, 0.6f);
    EXPECT_FLOAT_EQ(scene.weaponSource->volume, 0.6f);
}

TEST_F(MissionButtonsTest, HoldingTheBackKeyPausesOnceUnlessTheMissionHasEnded)
{
    enum class Open { Nothing, Settings, Completion, Failure };
    const struct {
        Open open;
        bool pauses;
    } cases[]
        = {{Open::Nothing, true}, {Open::Settings, true}, {Open::Completion, false}, {Open::Failure, false}};
    for (const auto& c : cases) {
        World::Get().Reset();
        // Lets go of the Escape key held by the row before, so that this row's press is a new one.
        Input::Reset();
        scene = MissionScene::Build();
        Start();
        if (c.open == Open::Settings) scene.mission->AllButtonsFunc("Settings");
        if (c.open == Open::Completion) scene.mission->LevelCompleteFunc();
        if (c.open == Open::Failure) scene.mission->LevelFailedFunc();
        // Opening the settings or ending the mission may ask for ads too; only those caused by the
        // key are to be counted.
        scene.ads->ClearRequests();
        Input::SetKey(KeyCode::Escape, true);
        // The key stays down for five frames, yet a single pair of requests is expected, so
        // holding it must not pause again each frame.
        Step(5);
        const int open = static_cast<int>(c.open);
        EXPECT_EQ(scene.pausePanel->activeSelf(), c.pauses) << open;
        // The pause menu opens on top of the settings.
        EXPECT_EQ(scene.settingsPanel->activeSelf(), c.open == Open::Settings) << open;
        const Requests pause {"ShowVideoOrInterstitialAd", "ShowBannerAtBottom"};
        EXPECT_EQ(scene.ads->Requests(), c.pauses ? pause : Requests {}) << open;
        if (c.pauses) {
            EXPECT_EQ(Time::timeScale, 0.0f) << open;
        }
    }
}

TEST_F(MissionButtonsTest, WeaponChangeAlternatesBetweenTheSwordAndTheBow)
{
    auto* inventory = scene.mission->PlayerWeaponsObj->AddComponent<PlayerWeapons>();
    // Ten slots make 8 and 9, the bow and the sword, valid indexes; the other slots stay empty.
    inventory->weaponBehaviors.resize(10);
    for (int slot : {8, 9}) {
        GameObject* weapon = GameObject::Create(slot == 8 ? "Bow" : "Sword", inventory->gameObject());
        inventory->weaponBehaviors[slot] = weapon->AddComponent<WeaponBehavior>();
        inventory->weaponBehaviors[slot]->haveWeapon = true;
    }
    inventory->currentWeapon = 8;
    scene.mission->PlayerWeaponsInstance = inventory;
    Start();
    for (int slot : {9, 8, 9}) {
        scene.mission->AllButtonsFunc("WeaponChange");
        // The flag is checked right after the press, before any frame, and is true when the change
        // is to the bow in slot 8. The inventory's own switch is given a second to finish.
        EXPECT_EQ(scene.mission->BowORSword, slot == 8);
        RunFor(1.0f);
        EXPECT_EQ(inventory->currentWeapon, slot);
    }
}

TEST_F(MissionButtonsTest, TheRefillPanelOpensTheRefillAndContinueCompletesTenSecondsLater)
{
    Start();
    HealthRefill* refill = scene.manager->GetComponent<HealthRefill>();
    scene.mission->TransactionalPanelFunc();
    EXPECT_TRUE(scene.transactionalPanel->activeSelf());
    EXPECT_TRUE(refill->StartTransaction);

    scene.mission->AllButtonsFunc("Continue");
    EXPECT_FALSE(scene.transactionalPanel->activeSelf());
    EXPECT_FALSE(refill->StartTransaction);
    EXPECT_TRUE(scene.mainPanel->activeSelf());
    EXPECT_TRUE(scene.completeTaskPanel->activeSelf());
    EXPECT_EQ(scene.musicSource->volume, 0.0f);
    // 9.9 s is just short of the delay and the next 0.2 s passes it, which pins the completion
    // panel to about ten seconds after "Continue".
    RunFor(9.9f);
    EXPECT_FALSE(scene.completePanel->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(scene.completePanel->activeSelf());
}

}  // namespace
