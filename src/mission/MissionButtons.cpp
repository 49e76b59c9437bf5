#include "mission/MissionButtons.h"

#include <utility>

#include "ads/AdsManager.h"
#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr int LastLevel = 20;
// The scene keeps the bow in weapon slot 8 and the sword in slot 9; the player starts with the bow.
constexpr int BowSlot = 8;
constexpr int SwordSlot = 9;
// How long the task-completed panel shows after the refill before the mission is won.
constexpr float CompletionAfterRefill = 10.0f;

void SetPanel(const Ref<GameObject>& panel, bool on)
{
    if (panel) panel->SetActive(on);
}

void Pause(PlayMode& mission)
{
    mission.CoinsTextFunc();
    mission.CurrentLevelTextFunc();
    mission.TimeTextFunc();
    mission.EnemyCounterTextFunc();
    mission.HealthTextFunc();
    SetPanel(mission.PausePanel, true);
    if (mission.MusicAudiosource) mission.MusicAudiosource->volume = 0.0f;
    // Characters, timers, delayed calls and the briefing wait behind the pause menu.
    Time::timeScale = 0.0f;
    AdsManager::Request(&AdsManager::ShowVideoOrInterstitialAd);
    AdsManager::Request(&AdsManager::ShowBannerAtBottom);
}

void Resume(PlayMode& mission)
{
    // The saved volume, read with no default: on a store where the settings were never saved the
    // music stays silent until they are touched.
    if (mission.MusicAudiosource) mission.MusicAudiosource->volume = PlayerPrefs::GetFloat("Music");
    SetPanel(mission.PausePanel, false);
    Time::timeScale = 1.0f;
    AdsManager::Request(&AdsManager::HideBanner);
}

void Load(PlayMode& mission, int scene)
{
    // The loading panel covers the screen until the loaded scene replaces this one.
    SetPanel(mission.LoadingPanel, true);
    SceneManager::LoadScene(scene);
}

void Restart(PlayMode& mission) { Load(mission, 1); }

void RestartMissionComplete(PlayMode& mission)
{
    // The completion has already moved the level number on to the next level.
    MainMenue::LevelNo -= 1;
    Load(mission, 1);
}

void Next(PlayMode& mission)
{
    // After the last level there is no next one: the last is played again.
    if (MainMenue::LevelNo > LastLevel) {
        MainMenue::LevelNo = LastLevel;
        PlayerPrefs::SetInt("LevelCompleted", LastLevel);
    }
    Load(mission, 1);
}

void Home(PlayMode& mission) { Load(mission, 0); }

void Settings(PlayMode& mission)
{
    mission.CoinsTextFunc();
    mission.CurrentLevelTextFunc();
    mission.TimeTextFunc();
    SetPanel(mission.SettingsPanel, true);
    Time::timeScale = 0.0f;
    AdsManager::Request(&AdsManager::ShowBannerAtBottom);
}

void Back(PlayMode& mission)
{
    SetPanel(mission.SettingsPanel, false);
    // Even with the pause menu still open under the settings, the world runs again.
    Time::timeScale = 1.0f;
}

void SaveSettings(PlayMode& mission)
{
    // Nothing to save: the panel stored the sliders on every frame it was open.
    Back(mission);
    AdsManager::Request(&AdsManager::HideBanner);
}

void ResetSettings(PlayMode& mission)
{
    PlayerPrefs::SetFloat("Sensitivity", 3.0f);
    PlayerPrefs::SetFloat("Music", 1.0f);
    PlayerPrefs::SetFloat("Sound", 0.6f);
    mission.ReadSettings();
    mission.ApplySettings();
}

void Sword(PlayMode& mission) { SetPanel(mission.SettingsPanel, false); }

void Continue(PlayMode& mission)
{
    SetPanel(mission.TransactionalPanel, false);
    if (mission.HealthRefillInstance) mission.HealthRefillInstance->StartTransaction = false;
    SetPanel(mission.MainPanel, true);
    mission.TaskCompletedPanelFunc();
    mission.Invoke(&PlayMode::LevelCompleteFunc, CompletionAfterRefill);
}

void WeaponChange(PlayMode& mission)
{
    const bool bowInHand = mission.BowORSword;
    mission.BowORSword = !bowInHand;
    // The kit lowers one weapon and raises the other over the next frames. The routine belongs to
    // the mission controller, so it goes with the mission.
    if (mission.PlayerWeaponsInstance)
        mission.StartRoutine(
            mission.PlayerWeaponsInstance->SelectWeapon(bowInHand ? SwordSlot : BowSlot, false, false));
}

}  // namespace

void MissionButtons::Press(PlayMode& mission, std::string_view id)
{
    static const std::pair<std::string_view, void (*)(PlayMode&)> buttons[] = {
        {"Pause", Pause},
        {"Resume", Resume},
        {"Restart", Restart},
        {"RestartMissionComplete", RestartMissionComplete},
        {"Next", Next},
        {"Home", Home},
        {"Settings", Settings},
        {"SaveSettings", SaveSettings},
        {"ResetSettings", ResetSettings},
        {"Back", Back},
        {"Sword", Sword},
        {"Continue", Continue},
        {"WeaponChange", WeaponChange},
    };
    for (const auto& [name, action] : buttons) {
        if (id != name) continue;
        action(mission);
        return;
    }
}
