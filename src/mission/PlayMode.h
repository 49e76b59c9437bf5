// The gameplay scene's mission controller, on the object tagged "ScriptManager": it sets the
// chosen level up, types the briefings, answers the panels' buttons and keeps the counters, HUD
// texts and live settings, and is the one place where a mission ends, won or lost.
#pragma once
#include <string>
#include <vector>

#include "mission/HealthRefill.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class PlayMode final : public Component {
public:
    Ref<GameObject> FPSMain;           // root of the player rig, switched on at start
    Ref<GameObject> PlayerWeaponsObj;  // its audio sources play at the effects volume
    Ref<GameObject> FPSCamera;         // carries the mouse look whose sensitivity the settings set
    Ref<GameObject> PlayerCamera;
    Ref<GameObject> MainPanel;  // the HUD
    Ref<GameObject> PausePanel, LevelCompletePanel, LevelFailedPanel, SettingsPanel, LoadingPanel;
    Ref<GameObject> CompleteTaskPanel;   // shown while a completion is pending
    Ref<GameObject> TransactionalPanel;  // the health refill
    int MainGateBreakerCounter = 3, JailGateBreakerCounter = 3, CastleGateBreakerCounter = 3;
    Ref<PlayerWeapons> PlayerWeaponsInstance;
    bool BowORSword = true;  // true while the bow is in hand: the switch button then takes the sword
    Ref<HealthRefill> HealthRefillInstance;
    std::vector<Ref<GameObject>> Player;  // the playable characters; the mission plays 1
    // Indexed by level number; element 0 serves no mission.
    std::vector<Ref<GameObject>> PlayerPositions;
    std::vector<Ref<GameObject>> LevelEnvironments;
    int PlayerCoin = 50;         // the mission's working balance
    std::vector<int> LevelTime;  // seconds per level
    int EnemyCounter = 0;        // kills towards the level's target
    std::vector<int> TotalLevelEnemies;
    // Every label that shows the same value, on the HUD and on the pause and end panels.
    std::vector<Ref<Text>> EnemyCounterText, PlayerCoinsText, CurrentLevelText, TimeText, HealthText;
    std::vector<Ref<GameObject>> WeaponsAndAmmo;
    Ref<Slider> SensitivitySlider, MusicSlider, SoundSlider;
    Ref<AudioSource> MusicAudiosource;
    Ref<AudioSource> SoundAudiosource;              // interface sounds
    std::vector<std::string> Sounds;                // clip names: 0 the click, 1 the briefing's typing tick
    std::vector<Ref<AudioSource>> allAudioSources;  // the weapons' sources at the last volume change
    Ref<GameObject> TrainingSessionPanel;           // the training HUD of level 1
    Ref<GameObject> Pointsbg, TrainingSecondPhase;
    std::vector<Ref<Text>> TargetShotCounterText, PointsOnTargetShotText;
    int TargetShotCounter = 0;
    int PointsOnTargetShotCounter = 0;
    bool CanFireInTraingingSession = false;  // the player stands in a training shooting zone
    int pickupcounter = 0;                   // "Level Complete Pickup" objects used so far
    Ref<GameObject> TaskePanel;
    float delayInfo = 2.0f;
    int k = 0;  // characters of the briefing shown so far
    Ref<GameObject> PlayerTaskInfoPanel;
    std::vector<std::string> PlayerTaskInfo;  // briefing per level
    Ref<RichText> PlayerTaskInfoText;
    int PlayerTaskInfoCounter = 0;
    float PlayerTaskdelayInfo = 0.0f;
    Ref<GameObject> PlayerTaskCompletedInfoPanel;
    std::vector<std::string> PlayerTaskCompletedInfo;  // completion text per level
    Ref<RichText> PlayerTaskCompletedText;
    int PlayerTaskCompletedCounter = 0;
    float PlayerTaskCompleteddelay = 0.5f;
    int kk = 0;                        // characters of the completion text shown so far
    int CoinsOnMissionComplete = 500;  // paid on the first completion of a level
    Ref<GameObject> Bow, Quiver;       // the models the player holds
    Ref<GameObject> DeerHeadTemplate;  // the training target

    void Start() override;
    // The briefing typing, the back key and the live settings; wins and losses arrive through
    // the entry points below.
    void Update() override;

    // The mission's set-up from MainMenue::LevelNo; run once when the scene starts.
    void GameCurrentStatusFunc();
    // The two ways a mission ends; a request made while its own panel shows is ignored.
    void LevelCompleteFunc();
    void LevelFailedFunc();

    void CoinsTextFunc();  // also saves the balance
    void CurrentLevelTextFunc();
    void TimeTextFunc();
    void EnemyCounterTextFunc();
    void HealthTextFunc();
    void TargetShotCounterTextFunc();
    void PointsOnTargetShotTextFunc();

    void TaskCompletedPanelFunc();
    void TrainingSessionCompleteFunc(const std::string& result);
    void TaskPanelFunc();
    void InitializeBowPos();
    void InstantiateDeerHeadFunc();

    // Every button of the mission's panels calls this with its id; every id clicks, and an id
    // this controller does not know does nothing more.
    void AllButtonsFunc(const std::string& id);
    // Opens the health refill; the scene's controls call it.
    void TransactionalPanelFunc();
    // Close a briefing panel once its text has been read; run as delayed calls by the typing.
    void MakeEmptyPlayerTaskInfoTextFunc();
    void MakeEmptyPlayerTaskCompletedInfoTextFunc();

    // The sliders are the working settings: read from the store, then applied to the look, the
    // music and every effects source.
    void ReadSettings();
    void ApplySettings();

    // The level this mission was set up for (MainMenue::LevelNo moves on at completion).
    int missionLevel() const { return setUpLevel; }

private:
    void PlaceCharacter(GameObject* character);
    void StoreSettings();
    void SwitchEnvironmentOn();
    void FillTaskTexts();
    GameObject* CurrentCharacter() const;
    void WarnMissingLevelEntries() const;
    void PlaySound(size_t index);
    // One step of a text typing itself out; true when the step reached the end of the text.
    bool TypeNextCharacter(const Ref<GameObject>& panel, RichText* label,
        const std::vector<std::string>& texts, int& counter, float& timer);
    void TypeTaskTexts();
    void ReadBackKey();

    int setUpLevel = 0;
};
