// The menu scene's controller: coins, unlocked levels, browsing and buying characters, the
// settings, the arrow store and quitting. It hands the chosen level to the mission scene
// through the statics below, which outlive every scene load.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector4.h"

class AudioSource;
class Slider;
class Text;

class MainMenue final : public Component {
public:
    static inline int LevelNo = 1;  // the level to play; the mission advances it on completion
    static inline int Index = 1;    // the character shown; the mission sets it back to 1

    Ref<GameObject> MainPanel, PlayerSelectionPanel, LevelManagerPanel, SettingsPanel, AmmoStorePanel;
    Ref<GameObject> NotEnoughCashPanel, AdNotLoadedPanel, QuitePanel, LoadingPanel;
    Ref<GameObject> LevelManagerPanelPlayButton;  // shown once a level is picked
    int PlayerCoin = 50;                          // the menu's working balance
    std::vector<Ref<GameObject>> Player;          // object names are the ownership keys
    Ref<Text> PlayerPriceText;
    Ref<GameObject> LevelLockTextImg;         // "level locked" message, replayed by its animator
    std::vector<Ref<GameObject>> LevelLocks;  // lock overlay per level number
    std::vector<Ref<Text>> PlayerCoinsText;
    std::vector<Ref<Text>> CompletedLevelText;
    std::vector<int> PlayerPrice;  // indexed like Player
    Ref<GameObject> Playerlock;
    Ref<GameObject> PlayButton, BuyButton;
    Ref<Slider> SensitivitySlider, MusicSlider, SoundSlider;
    Ref<AudioSource> MusicAudiosource;
    Ref<AudioSource> SoundAudiosource;
    std::vector<std::string> Sounds;  // clip names; 0 is the button click
    Ref<Slider> Feature1Slider, Feature2Slider, Feature3Slider, Feature4Slider;
    std::vector<Vector4> AllPlayerFeatures;  // indexed like Player
    // Store pages opened by "MoreGames" and "RateUs"; only http and https addresses open.
    std::string MoreGamesAddress;
    std::string RateUsAddress;

    void Start() override;
    void Update() override;

    // Button entry points: the scene's buttons call these with their own id or number.
    void AllButtonsFunc(const std::string& id);
    void AllBackButtonsFunc(const std::string& id);
    void LevelNoFunc(int LevelIndex);
    void BuyAmmoFunc(const std::string& id);
    // Progress and settings back to a first launch; the coins are kept.
    void ResetFunc();

    void GameCurrentStatusFunc();
    void CheckPlayerBuyStatusFunc(const std::string& name);
    void CoinsTextFunc();
    void CompletedLevelTextFunc();

private:
    bool PanelButton(const std::string& id);
    bool MessageButton(const std::string& id);
    void PlayClick();
    void HideLevelLockMessage();
    void ReplayLevelLockMessage();
    void ReadSettings();
    void ApplyVolumes();
    void SaveSettings();
    void ShowFeatures();
    void UnlockLevels();
    void Browse(int step);
    void BuyPlayer();
    GameObject* Character(int index) const;
};
