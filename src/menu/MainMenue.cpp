/*
 * Drives the menu scene by switching panels on and off in answer to the ids its buttons send, with
 * PlayerPrefs holding what lasts between runs. Start brings the settings, coins, level locks and
 * first character up to date from that store. AllButtonsFunc handles some ids itself, then offers
 * the rest to PanelButton and after it to MessageButton. Index ties browsing together, picking the
 * same entry in Player, PlayerPrice and AllPlayerFeatures. The sliders are the working copy of the
 * settings: volumes and saved values are both taken from them, so stored values must be read into
 * them first.
 */
#include "menu/MainMenue.h"

#include "ads/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

const TypeRegistration<MainMenue> registration("MainMenue", [](TypeBuilder<MainMenue>& t) {
    t.Field("MainPanel", &MainMenue::MainPanel);
    t.Field("PlayerSelectionPanel", &MainMenue::PlayerSelectionPanel);
    t.Field("LevelManagerPanel", &MainMenue::LevelManagerPanel);
    t.Field("SettingsPanel", &MainMenue::SettingsPanel);
    t.Field("AmmoStorePanel", &MainMenue::AmmoStorePanel);
    t.Field("NotEnoughCashPanel", &MainMenue::NotEnoughCashPanel);
    t.Field("AdNotLoadedPanel", &MainMenue::AdNotLoadedPanel);
    t.Field("QuitePanel", &MainMenue::QuitePanel);
    t.Field("LoadingPanel", &MainMenue::LoadingPanel);
    t.Field("LevelManagerPanelPlayButton", &MainMenue::LevelManagerPanelPlayButton);
    t.Field("PlayerCoin", &MainMenue::PlayerCoin);
    t.Field("Player", &MainMenue::Player);
    t.Field("PlayerPriceText", &MainMenue::PlayerPriceText);
    t.Field("LevelLockTextImg", &MainMenue::LevelLockTextImg);
    t.Field("LevelLocks", &MainMenue::LevelLocks);
    t.Field("PlayerCoinsText", &MainMenue::PlayerCoinsText);
    t.Field("CompletedLevelText", &MainMenue::CompletedLevelText);
    t.Field("PlayerPrice", &MainMenue::PlayerPrice);
    t.Field("Playerlock", &MainMenue::Playerlock);
    t.Field("PlayButton", &MainMenue::PlayButton);
    t.Field("BuyButton", &MainMenue::BuyButton);
    t.Field("SensitivitySlider", &MainMenue::SensitivitySlider);
    t.Field("MusicSlider", &MainMenue::MusicSlider);
    t.Field("SoundSlider", &MainMenue::SoundSlider);
    t.Field("MusicAudiosource", &MainMenue::MusicAudiosource);
    t.Field("SoundAudiosource", &MainMenue::SoundAudiosource);
    t.Field("Sounds", &MainMenue::Sounds);
    t.Field("Feature1Slider", &MainMenue::Feature1Slider);
    t.Field("Feature2Slider", &MainMenue::Feature2Slider);
    t.Field("Feature3Slider", &MainMenue::Feature3Slider);
    t.Field("Feature4Slider", &MainMenue::Feature4Slider);
    t.Field("AllPlayerFeatures", &MainMenue::AllPlayerFeatures);
    t.Field("MoreGamesAddress", &MainMenue::MoreGamesAddress);
    t.Field("RateUsAddress", &MainMenue::RateUsAddress);
    t.Method("AllButtonsFunc", &MainMenue::AllButtonsFunc);
    t.Method("AllBackButtonsFunc", &MainMenue::AllBackButtonsFunc);
    t.Method("LevelNoFunc", &MainMenue::LevelNoFunc);
    t.Method("BuyAmmoFunc", &MainMenue::BuyAmmoFunc);
    t.Method("ResetFunc", &MainMenue::ResetFunc);
});

constexpr int GameplayScene = 1;

void SetPanel(const Ref<GameObject>& panel, bool on)
{
    if (panel) panel->SetActive(on);
}

bool IsOn(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }

// Gives a pointer into the list, or null when the index is outside it: with six entries, 0 to 5
// succeed while -1 and 6 give null. The pointer refers to the list's own element, so it must not
// be kept across a change to the list.
template <class T> const T* At(const std::vector<T>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

}  // namespace

void MainMenue::Start() { GameCurrentStatusFunc(); }

void MainMenue::GameCurrentStatusFunc()
{
    // A mission may have left the clock stopped by a completion or a pause.
    Time::timeScale = 1.0f;
    SetPanel(MainPanel, true);
    Index = 1;
    if (GameObject* first = Character(0)) first->SetActive(true);
    // The sliders are filled first because ApplyVolumes takes the volumes from them, not from the
    // store.
    ReadSettings();
    ApplyVolumes();
    // The first character is always owned.
    if (GameObject* first = Character(0)) PlayerPrefs::SetString(first->name, "1");
    ShowFeatures();
    // The saved balance has to be read before CoinsTextFunc runs, because that method writes
    // PlayerCoin back to the store; in the other order the field's value would replace the
    // player's coins. A first launch starts with 50.
    PlayerCoin = PlayerPrefs::GetInt("PlayerCoin", 50);
    SetPanel(PlayButton, true);
    SetPanel(BuyButton, false);
    SetPanel(Playerlock, false);
    CoinsTextFunc();
    CompletedLevelTextFunc();
    UnlockLevels();
}

void MainMenue::UnlockLevels()
{
    // Element 0 serves no level; a stored 21 (all twenty done) stops at the last lock.
    int completed = PlayerPrefs::GetInt("LevelCompleted", 1);
    // The stored number is the highest level open: 3 removes the locks of levels 1, 2 and 3, and
    // the default 1 opens the first level alone.
    for (int level = 1; level <= completed && level < static_cast<int>(LevelLocks.size()); ++level) {
        SetPanel(LevelLocks[static_cast<size_t>(level)], false);
        completed = PlayerPrefs::GetInt("LevelCompleted", 1);
    }
}

void MainMenue::Update()
{
    // The back key on the title panel asks before quitting; held, it asks once.
    if (Input::GetKey(KeyCode::Escape) && IsOn(MainPanel) && !IsOn(QuitePanel)) AllButtonsFunc("Quite");
    // Settings are live: what the sliders show is saved and heard in the same frame.
    if (IsOn(SettingsPanel)) {
        SaveSettings();
        ApplyVolumes();
    }
}

// Any id clicks and clears the level lock message before it is looked up, and an unknown one does
// nothing more. The message must be cleared first, since the "LevelLock" branch shows it again.
void MainMenue::AllButtonsFunc(const std::string& id)
{
    HideLevelLockMessage();
    PlayClick();
    if (id == "MoreGames") {
        Application::OpenURL(MoreGamesAddress);
    } else if (id == "RateUs") {
        Application::OpenURL(RateUsAddress);
    } else if (id == "Next") {
        Browse(+1);
    } else if (id == "Previous") {
        Browse(-1);
    } else if (id == "BuyPlayer") {
        BuyPlayer();
    } else if (id == "Yes") {
        Application::Quit();
    } else if (id == "LevelLock") {
        ReplayLevelLockMessage();
        // The play button that an earlier LevelNoFunc may have shown goes away until a level is
        // picked again, so pressing a lock cannot lead on to a start.
        SetPanel(LevelManagerPanelPlayButton, false);
    } else if (id == "ResetSettings") {
        PlayerPrefs::SetFloat("Sensitivity", 3.0f);
        PlayerPrefs::SetFloat("Music", 1.0f);
        PlayerPrefs::SetFloat("Sound", 0.6f);
        // The sliders have to follow the store here. While the settings panel is open Update saves
        // the slider values each frame, so a slider left at its old position would overwrite the
        // reset on the next one.
        ReadSettings();
        ApplyVolumes();
    } else if (!PanelButton(id)) {
        MessageButton(id);
    }
}

// Handles the ids that open, swap or close panels and returns false for any other, which sends
// AllButtonsFunc on to MessageButton. Settings and the arrow store open without closing the panel
// that is already on.
bool MainMenue::PanelButton(const std::string& id)
{
    if (id == "Settings") {
        SetPanel(SettingsPanel, true);
    } else if (id == "MainPanelPlay") {
        SetPanel(LevelManagerPanel, true);
        SetPanel(MainPanel, false);
    } else if (id == "PlayerSelectionPanelPlay") {
        SetPanel(LevelManagerPanel, true);
        SetPanel(PlayerSelectionPanel, false);
    } else if (id == "LevelManagerPanelPlay") {
        // The level itself travels in the static LevelNo, which keeps its last value if no level
        // was picked this time.
        SetPanel(LoadingPanel, true);
        SetPanel(LevelManagerPanel, false);
        SceneManager::LoadScene(GameplayScene);
        AdsManager::Request(&AdsManager::ShowInterstitialOrVideoAd);
    } else if (id == "Characters") {
        // The title panel's way into browsing; "PlayerSelectionPanelBack" leads back.
        SetPanel(PlayerSelectionPanel, true);
        SetPanel(MainPanel, false);
    } else if (id == "AmmoStore") {
        SetPanel(AmmoStorePanel, true);
    } else if (id == "SaveSettings") {
        // The values were saved every frame while the panel was open.
        SetPanel(SettingsPanel, false);
    } else {
        return false;
    }
    return true;
}

bool MainMenue::MessageButton(const std::string& id)
{
    if (id == "Quite") {
        SetPanel(QuitePanel, true);
    } else if (id == "No") {
        SetPanel(QuitePanel, false);
        AdsManager::Request(&AdsManager::ShowVideoOrInterstitialAd);
    } else if (id == "NotEnoughPanelOk") {
        SetPanel(NotEnoughCashPanel, false);
    } else if (id == "AdNotLoadedPanelOk") {
        SetPanel(AdNotLoadedPanel, false);
    } else if (id == "FreeCoins") {
        // Asked of the live manager: the menu's own copy is gone once the menu is entered again.
        AdsManager::Request(&AdsManager::ShowNetworkRewardedVideoAd);
    } else {
        return false;
    }
    return true;
}

// Back from the level list leads to the main panel even when the list was opened from character
// selection, because no earlier panel is remembered. Settings and the ammo store left the other
// panels on, so closing them is enough.
void MainMenue::AllBackButtonsFunc(const std::string& id)
{
    PlayClick();
    HideLevelLockMessage();
    if (id == "SettingsBack") {
        SetPanel(SettingsPanel, false);
    } else if (id == "PlayerSelectionPanelBack") {
        SetPanel(MainPanel, true);
        SetPanel(PlayerSelectionPanel, false);
        AdsManager::Request(&AdsManager::ShowVideoOrInterstitialAd);
    } else if (id == "LevelManagerPanelBack") {
        SetPanel(MainPanel, true);
        SetPanel(LevelManagerPanel, false);
    } else if (id == "AmmoPanelBack") {
        SetPanel(AmmoStorePanel, false);
    }
}

void MainMenue::LevelNoFunc(int LevelIndex)
{
    PlayClick();
    LevelNo = LevelIndex;
    SetPanel(LevelManagerPanelPlayButton, true);
}

void MainMenue::BuyAmmoFunc(const std::string& id)
{
    // The store only tells what it would give: arrows do not reach the missions yet.
    static const struct {
        const char* id;
        int price;
        const char* line;
    } offers[] = {
        {"25arrows", 3000, "give 25 arrows"},
        {"50arrows", 5000, "give 50 arrows"},
        {"100arrows", 8000, "give 100 arrows"},
        {"150arrows", 13000, "give 150 arrows"},
        {"250arrows", 18000, "give 250 arrows"},
    };
    // A row is taken only if both the id and the balance fit, and a balance equal to the price is
    // enough. With 4000 coins "50arrows" fits no row, since 4000 is below 5000, and the loop ends
    // at the cash panel.
    for (const auto& offer : offers) {
        if (id != offer.id || PlayerCoin < offer.price) continue;
        Debug::Log(offer.line);
        return;
    }
    SetPanel(NotEnoughCashPanel, true);
    Debug::Log("Arrows cant buy ,not enough coins");
}

void MainMenue::ResetFunc()
{
    // A full reset sets the effects volume to 1, unlike the settings panel's reset (0.6).
    PlayerPrefs::SetFloat("Sensitivity", 3.0f);
    PlayerPrefs::SetFloat("Music", 1.0f);
    PlayerPrefs::SetFloat("Sound", 1.0f);
    ReadSettings();
    ApplyVolumes();
    static const char* const owned[] = {"1", "1", "0", "0", "0", "0"};
    // The first two characters come back as owned and the next four as not owned. Character gives
    // null past the end of a shorter list, so the surplus entries are skipped.
    for (int i = 0; i < 6; ++i)
        if (GameObject* character = Character(i)) PlayerPrefs::SetString(character->name, owned[i]);
    if (GameObject* first = Character(0)) PlayerPrefs::SetString(first->name, "1");
    PlayerPrefs::SetString("MapActivated", "No");
    PlayerPrefs::SetInt("PlayerCoin", PlayerCoin);
    PlayerPrefs::SetInt("LevelCompleted", 1);
}

void MainMenue::CheckPlayerBuyStatusFunc(const std::string& name)
{
    // Only the exact text "1" is ownership; a missing key or any other text is not.
    bool owned = PlayerPrefs::GetString(name) == "1";
    // Play is offered for an owned character, Buy and the lock for any other, so the two buttons
    // are not on together.
    SetPanel(PlayButton, owned);
    SetPanel(BuyButton, !owned);
    SetPanel(Playerlock, !owned);
}

// Shows and saves the balance in one step, so it must follow a change to PlayerCoin; BuyPlayer
// relies on it to store what is left.
void MainMenue::CoinsTextFunc()
{
    Text::SetAll(PlayerCoinsText, std::to_string(PlayerCoin));
    PlayerPrefs::SetInt("PlayerCoin", PlayerCoin);
}

void MainMenue::CompletedLevelTextFunc()
{
    Text::SetAll(CompletedLevelText, std::to_string(PlayerPrefs::GetInt("LevelCompleted")));
}

void MainMenue::Browse(int step)
{
    for (const Ref<GameObject>& character : Player)
        if (character) character->SetActive(false);
    // Browsing cycles over entries 1 to the last; entry 0 is only the start screen's.
    int count = static_cast<int>(Player.size());
    // With six entries, a step forward from 5 gives 6 and wraps to 1, and a step back from 1 gives
    // 0 and wraps to 5. With an empty list Index fits no character, Character returns null and
    // none is shown.
    Index += step;
    if (step > 0 && Index >= count) Index = 1;
    if (step < 0 && Index <= 0) Index = count - 1;
    GameObject* shown = Character(Index);
    if (shown) shown->SetActive(true);
    if (const int* price = At(PlayerPrice, Index); price && PlayerPriceText)
        PlayerPriceText->SetText(std::to_string(*price));
    ShowFeatures();
    if (shown) CheckPlayerBuyStatusFunc(shown->name);
}

void MainMenue::BuyPlayer()
{
    GameObject* shown = Character(Index);
    const int* price = At(PlayerPrice, Index);
    if (!shown || !price) return;
    // With 5000 coins and a price of 3000 the purchase leaves 2000; a price equal to the balance
    // is accepted and leaves 0.
    if (PlayerCoin < *price) {
        SetPanel(NotEnoughCashPanel, true);
        return;
    }
    // Ownership is saved under the object's name, the same key CheckPlayerBuyStatusFunc reads, so
    // renaming a character object loses its purchase.
    PlayerPrefs::SetString(shown->name, "1");
    SetPanel(Playerlock, false);
    SetPanel(BuyButton, false);
    SetPanel(PlayButton, true);
    PlayerCoin -= *price;
    CoinsTextFunc();
}

void MainMenue::ShowFeatures()
{
    const Vector4* features = At(AllPlayerFeatures, Index);
    if (!features) return;
    const Ref<Slider> sliders[] = {Feature1Slider, Feature2Slider, Feature3Slider, Feature4Slider};
    const float values[] = {features->x, features->y, features->z, features->w};
    for (int i = 0; i < 4; ++i) {
        if (!sliders[i]) continue;
        sliders[i]->SetValue(values[i]);
        // What is saved is the value read back from the slider, not the table's number. Slider 1
        // takes x and writes "PlayerFeature1", and so on up to w and "PlayerFeature4"; a missing
        // slider leaves its key as it was.
        PlayerPrefs::SetFloat("PlayerFeature" + std::to_string(i + 1), sliders[i]->value);
    }
}

void MainMenue::ReadSettings()
{
    if (SensitivitySlider) SensitivitySlider->SetValue(PlayerPrefs::GetFloat("Sensitivity", 3.0f));
    if (MusicSlider) MusicSlider->SetValue(PlayerPrefs::GetFloat("Music", 1.0f));
    if (SoundSlider) SoundSlider->SetValue(PlayerPrefs::GetFloat("Sound", 0.6f));
}

// A volume needs both its source and its slider; without the slider the source keeps the volume it
// has.
void MainMenue::ApplyVolumes()
{
    if (MusicAudiosource && MusicSlider) MusicAudiosource->volume = MusicSlider->value;
    if (SoundAudiosource && SoundSlider) SoundAudiosource->volume = SoundSlider->value;
}

void MainMenue::SaveSettings()
{
    if (SensitivitySlider) PlayerPrefs::SetFloat("Sensitivity", SensitivitySlider->value);
    if (MusicSlider) PlayerPrefs::SetFloat("Music", MusicSlider->value);
    if (SoundSlider) PlayerPrefs::SetFloat("Sound", SoundSlider->value);
}

void MainMenue::PlayClick()
{
    if (SoundAudiosource && !Sounds.empty()) SoundAudiosource->PlayOneShot(Sounds[0]);
}

void MainMenue::HideLevelLockMessage() { SetPanel(LevelLockTextImg, false); }

void MainMenue::ReplayLevelLockMessage()
{
    // Switching the animator off and on again restarts the message from its first frame.
    Animator* animator = LevelLockTextImg ? LevelLockTextImg->GetComponent<Animator>() : nullptr;
    if (animator) animator->SetEnabled(false);
    SetPanel(LevelLockTextImg, false);
    if (animator) animator->SetEnabled(true);
    SetPanel(LevelLockTextImg, true);
}

// Null stands both for an index outside the list and for an entry with no object, so callers need
// only one check.
GameObject* MainMenue::Character(int index) const
{
    const Ref<GameObject>* character = At(Player, index);
    return character ? character->get() : nullptr;
}
