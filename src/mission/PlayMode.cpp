#include "mission/PlayMode.h"

#include "ads/AdsManager.h"
#include "menu/MainMenue.h"
#include "mission/MissionButtons.h"
#include "mission/MissionTexts.h"
#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/kit/SmoothMouseLook.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RichTextParser.h"
#include "player/FPSPlayer.h"

namespace {

void DescribeMissionFields(TypeBuilder<PlayMode>& t)
{
    t.Field("FPSMain", &PlayMode::FPSMain);
    t.Field("PlayerWeaponsObj", &PlayMode::PlayerWeaponsObj);
    t.Field("FPSCamera", &PlayMode::FPSCamera);
    t.Field("PlayerCamera", &PlayMode::PlayerCamera);
    t.Field("MainPanel", &PlayMode::MainPanel);
    t.Field("PausePanel", &PlayMode::PausePanel);
    t.Field("LevelCompletePanel", &PlayMode::LevelCompletePanel);
    t.Field("LevelFailedPanel", &PlayMode::LevelFailedPanel);
    t.Field("SettingsPanel", &PlayMode::SettingsPanel);
    t.Field("LoadingPanel", &PlayMode::LoadingPanel);
    t.Field("CompleteTaskPanel", &PlayMode::CompleteTaskPanel);
    t.Field("TransactionalPanel", &PlayMode::TransactionalPanel);
    t.Field("MainGateBreakerCounter", &PlayMode::MainGateBreakerCounter);
    t.Field("JailGateBreakerCounter", &PlayMode::JailGateBreakerCounter);
    t.Field("CastleGateBreakerCounter", &PlayMode::CastleGateBreakerCounter);
    t.Field("PlayerWeaponsInstance", &PlayMode::PlayerWeaponsInstance);
    t.Field("BowORSword", &PlayMode::BowORSword);
    t.Field("HealthRefillInstance", &PlayMode::HealthRefillInstance);
    t.Field("Player", &PlayMode::Player);
    t.Field("PlayerPositions", &PlayMode::PlayerPositions);
    t.Field("LevelEnvironments", &PlayMode::LevelEnvironments);
    t.Field("PlayerCoin", &PlayMode::PlayerCoin);
    t.Field("LevelTime", &PlayMode::LevelTime);
    t.Field("EnemyCounter", &PlayMode::EnemyCounter);
    t.Field("TotalLevelEnemies", &PlayMode::TotalLevelEnemies);
    t.Field("EnemyCounterText", &PlayMode::EnemyCounterText);
    t.Field("PlayerCoinsText", &PlayMode::PlayerCoinsText);
    t.Field("CurrentLevelText", &PlayMode::CurrentLevelText);
    t.Field("TimeText", &PlayMode::TimeText);
    t.Field("HealthText", &PlayMode::HealthText);
    t.Field("WeaponsAndAmmo", &PlayMode::WeaponsAndAmmo);
    t.Field("SensitivitySlider", &PlayMode::SensitivitySlider);
    t.Field("MusicSlider", &PlayMode::MusicSlider);
    t.Field("SoundSlider", &PlayMode::SoundSlider);
    t.Field("MusicAudiosource", &PlayMode::MusicAudiosource);
    t.Field("SoundAudiosource", &PlayMode::SoundAudiosource);
    t.Field("Sounds", &PlayMode::Sounds);
    t.Field("allAudioSources", &PlayMode::allAudioSources);
}

void DescribeTrainingAndBriefings(TypeBuilder<PlayMode>& t)
{
    t.Field("TrainingSessionPanel", &PlayMode::TrainingSessionPanel);
    t.Field("Pointsbg", &PlayMode::Pointsbg);
    t.Field("TrainingSecondPhase", &PlayMode::TrainingSecondPhase);
    t.Field("TargetShotCounterText", &PlayMode::TargetShotCounterText);
    t.Field("PointsOnTargetShotText", &PlayMode::PointsOnTargetShotText);
    t.Field("TargetShotCounter", &PlayMode::TargetShotCounter);
    t.Field("PointsOnTargetShotCounter", &PlayMode::PointsOnTargetShotCounter);
    t.Field("CanFireInTraingingSession", &PlayMode::CanFireInTraingingSession);
    t.Field("pickupcounter", &PlayMode::pickupcounter);
    t.Field("TaskePanel", &PlayMode::TaskePanel);
    t.Field("delayInfo", &PlayMode::delayInfo);
    t.Field("k", &PlayMode::k);
    t.Field("PlayerTaskInfoPanel", &PlayMode::PlayerTaskInfoPanel);
    t.Field("PlayerTaskInfo", &PlayMode::PlayerTaskInfo);
    t.Field("PlayerTaskInfoText", &PlayMode::PlayerTaskInfoText);
    t.Field("PlayerTaskInfoCounter", &PlayMode::PlayerTaskInfoCounter);
    t.Field("PlayerTaskdelayInfo", &PlayMode::PlayerTaskdelayInfo);
    t.Field("PlayerTaskCompletedInfoPanel", &PlayMode::PlayerTaskCompletedInfoPanel);
    t.Field("PlayerTaskCompletedInfo", &PlayMode::PlayerTaskCompletedInfo);
    t.Field("PlayerTaskCompletedText", &PlayMode::PlayerTaskCompletedText);
    t.Field("PlayerTaskCompletedCounter", &PlayMode::PlayerTaskCompletedCounter);
    t.Field("PlayerTaskCompleteddelay", &PlayMode::PlayerTaskCompleteddelay);
    t.Field("kk", &PlayMode::kk);
    t.Field("CoinsOnMissionComplete", &PlayMode::CoinsOnMissionComplete);
    t.Field("Bow", &PlayMode::Bow);
    t.Field("Quiver", &PlayMode::Quiver);
    t.Field("DeerHeadTemplate", &PlayMode::DeerHeadTemplate);
}

const TypeRegistration<PlayMode> registration("PlayMode", [](TypeBuilder<PlayMode>& t) {
    DescribeMissionFields(t);
    DescribeTrainingAndBriefings(t);
    t.Method("LevelCompleteFunc", &PlayMode::LevelCompleteFunc);
    t.Method("LevelFailedFunc", &PlayMode::LevelFailedFunc);
    t.Method("CoinsTextFunc", &PlayMode::CoinsTextFunc);
    t.Method("CurrentLevelTextFunc", &PlayMode::CurrentLevelTextFunc);
    t.Method("TimeTextFunc", &PlayMode::TimeTextFunc);
    t.Method("EnemyCounterTextFunc", &PlayMode::EnemyCounterTextFunc);
    t.Method("HealthTextFunc", &PlayMode::HealthTextFunc);
    t.Method("TargetShotCounterTextFunc", &PlayMode::TargetShotCounterTextFunc);
    t.Method("PointsOnTargetShotTextFunc", &PlayMode::PointsOnTargetShotTextFunc);
    t.Method("TaskCompletedPanelFunc", &PlayMode::TaskCompletedPanelFunc);
    t.Method("TrainingSessionCompleteFunc", &PlayMode::TrainingSessionCompleteFunc);
    t.Method("TaskPanelFunc", &PlayMode::TaskPanelFunc);
    t.Method("InitializeBowPos", &PlayMode::InitializeBowPos);
    t.Method("InstantiateDeerHeadFunc", &PlayMode::InstantiateDeerHeadFunc);
    t.Method("AllButtonsFunc", &PlayMode::AllButtonsFunc);
    t.Method("TransactionalPanelFunc", &PlayMode::TransactionalPanelFunc);
    t.Method("MakeEmptyPlayerTaskInfoTextFunc", &PlayMode::MakeEmptyPlayerTaskInfoTextFunc);
    t.Method("MakeEmptyPlayerTaskCompletedInfoTextFunc", &PlayMode::MakeEmptyPlayerTaskCompletedInfoTextFunc);
});

// The briefings gain a character this often, and close this long after their last one.
constexpr float TypingStep = 0.09f;
constexpr float BriefingCloseDelay = 1.0f;

// Where the first training target appears on level 1, and how it faces the range.
const Vector3 FirstDeerHeadPosition(1970.27f, 123.628f, 1892.976f);
const Vector3 FirstDeerHeadAngles(-64.494f, 162.556f, 0.004f);

void SetPanel(const Ref<GameObject>& panel, bool on)
{
    if (panel) panel->SetActive(on);
}

bool IsOn(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }

// Per-level lists are read by level number; a level the scene has no entry for reads nothing.
template <class T> const T* At(const std::vector<T>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

GameObject* ObjectAt(const std::vector<Ref<GameObject>>& list, int index)
{
    const Ref<GameObject>* entry = At(list, index);
    return entry ? entry->get() : nullptr;
}

}  // namespace

void PlayMode::Start()
{
    if (PlayerTaskCompletedText) PlayerTaskCompletedText->SetText("");
    if (PlayerTaskInfoText) PlayerTaskInfoText->SetText("");
    HealthRefillInstance = GetComponent<HealthRefill>();
    GameCurrentStatusFunc();
    if (PlayerTaskInfoText) PlayerTaskInfoText->SetText("");
    FillTaskTexts();
    AdsManager::Request(&AdsManager::HideBanner);
}

void PlayMode::GameCurrentStatusFunc()
{
    int level = MainMenue::LevelNo;
    setUpLevel = level;
    WarnMissingLevelEntries();
    Invoke(&PlayMode::InitializeBowPos, 1.3f);
    Time::timeScale = 1.0f;
    SetPanel(MainPanel, true);
    // The mission always plays the first character, whichever one the menu showed.
    MainMenue::Index = 1;
    SetPanel(FPSMain, true);
    if (level == 1) {
        SetPanel(TrainingSessionPanel, true);
        Invoke(&PlayMode::InstantiateDeerHeadFunc, 1.4f);
    }
    GameObject* character = CurrentCharacter();
    PlaceCharacter(character);
    ReadSettings();
    ApplySettings();
    SwitchEnvironmentOn();
    // The level timer shows minutes and seconds in a label of its own; these show the limit.
    const int* limit = At(LevelTime, level);
    if (limit && !TimeText.empty() && TimeText[0]) TimeText[0]->SetText(std::to_string(*limit));
    if (character) character->SetActive(true);
    // No default here: a mission entered before the menu ever stored coins starts from 0.
    PlayerCoin = PlayerPrefs::GetInt("PlayerCoin");
    CoinsTextFunc();
    CurrentLevelTextFunc();
    TimeTextFunc();
    EnemyCounterTextFunc();
    HealthTextFunc();
}

void PlayMode::WarnMissingLevelEntries() const
{
    int level = MainMenue::LevelNo;
    const std::string where = "PlayMode on '" + gameObject()->name + "': ";
    const std::string entry = " has no entry for level " + std::to_string(level);
    if (!ObjectAt(PlayerPositions, level)) Debug::LogWarning(where + "PlayerPositions" + entry);
    if (!ObjectAt(LevelEnvironments, level)) Debug::LogWarning(where + "LevelEnvironments" + entry);
    if (!At(LevelTime, level)) Debug::LogWarning(where + "LevelTime" + entry);
    if (!At(TotalLevelEnemies, level)) Debug::LogWarning(where + "TotalLevelEnemies" + entry);
    if (!CurrentCharacter()) Debug::LogWarning(where + "Player has no character 1");
}

void PlayMode::PlaceCharacter(GameObject* character)
{
    GameObject* marker = ObjectAt(PlayerPositions, MainMenue::LevelNo);
    if (!character || !marker) return;
    character->transform()->SetPosition(marker->transform()->position());
    character->transform()->SetRotation(marker->transform()->rotation());
}

// The sliders are the working settings; the store keeps the saved copy.
void PlayMode::ReadSettings()
{
    if (SensitivitySlider) SensitivitySlider->SetValue(PlayerPrefs::GetFloat("Sensitivity", 3.0f));
    if (MusicSlider) MusicSlider->SetValue(PlayerPrefs::GetFloat("Music", 1.0f));
    if (SoundSlider) SoundSlider->SetValue(PlayerPrefs::GetFloat("Sound", 0.6f));
}

void PlayMode::StoreSettings()
{
    if (SensitivitySlider) PlayerPrefs::SetFloat("Sensitivity", SensitivitySlider->value);
    if (MusicSlider) PlayerPrefs::SetFloat("Music", MusicSlider->value);
    if (SoundSlider) PlayerPrefs::SetFloat("Sound", SoundSlider->value);
}

void PlayMode::ApplySettings()
{
    if (SensitivitySlider && FPSCamera)
        if (auto* look = FPSCamera->GetComponent<SmoothMouseLook>())
            look->sensitivity = SensitivitySlider->value;
    if (MusicAudiosource && MusicSlider) MusicAudiosource->volume = MusicSlider->value;
    if (!SoundSlider) return;
    if (SoundAudiosource) SoundAudiosource->volume = SoundSlider->value;
    allAudioSources.clear();
    if (!PlayerWeaponsObj) return;
    for (AudioSource* source : PlayerWeaponsObj->GetComponents<AudioSource>()) {
        source->volume = SoundSlider->value;
        allAudioSources.emplace_back(source);
    }
}

void PlayMode::SwitchEnvironmentOn()
{
    GameObject* environment = ObjectAt(LevelEnvironments, MainMenue::LevelNo);
    if (!environment) return;
    environment->SetActive(true);
    // Its parts become top-level objects where they stand, so the environment's root can be
    // switched or moved without taking the level's world with it.
    environment->transform()->DetachChildren();
}

void PlayMode::FillTaskTexts()
{
    PlayerTaskInfo = MissionTexts::Briefings();
    PlayerTaskCompletedInfo = MissionTexts::CompletionTexts();
}

GameObject* PlayMode::CurrentCharacter() const { return ObjectAt(Player, MainMenue::Index); }

void PlayMode::LevelCompleteFunc()
{
    if (IsOn(LevelCompletePanel)) return;
    SetPanel(CompleteTaskPanel, false);
    // The world stops behind the completion panel: characters, timers and delayed calls.
    Time::timeScale = 0.0f;
    if (MusicAudiosource) MusicAudiosource->volume = 0.0f;
    // The panels show the level just played and its kills before the level moves on.
    CurrentLevelTextFunc();
    EnemyCounterTextFunc();
    // Only the first clear of the highest open level pays and opens the next one; a replay of
    // an earlier level moves on to the following level without either.
    if (PlayerPrefs::GetInt("LevelCompleted", 1) == MainMenue::LevelNo) {
        MainMenue::LevelNo += 1;
        PlayerPrefs::SetInt("LevelCompleted", MainMenue::LevelNo);
        PlayerCoin += CoinsOnMissionComplete;
    } else {
        MainMenue::LevelNo += 1;
    }
    CoinsTextFunc();
    TimeTextFunc();
    HealthTextFunc();
    SetPanel(LevelCompletePanel, true);
    AdsManager::Request(&AdsManager::ShowVideoOrInterstitialAd);
    AdsManager::Request(&AdsManager::ShowBannerAtBottom);
}

void PlayMode::LevelFailedFunc()
{
    if (IsOn(LevelFailedPanel)) return;
    // The clock keeps running: the world goes on behind the failure panel.
    if (MusicAudiosource) MusicAudiosource->volume = 0.0f;
    CoinsTextFunc();
    CurrentLevelTextFunc();
    TimeTextFunc();
    EnemyCounterTextFunc();
    HealthTextFunc();
    SetPanel(LevelFailedPanel, true);
    AdsManager::Request(&AdsManager::ShowInterstitialOrVideoAd);
    AdsManager::Request(&AdsManager::ShowBannerAtBottom);
}

void PlayMode::CoinsTextFunc()
{
    Text::SetAll(PlayerCoinsText, std::to_string(PlayerCoin));
    PlayerPrefs::SetInt("PlayerCoin", PlayerCoin);
}

void PlayMode::CurrentLevelTextFunc() { Text::SetAll(CurrentLevelText, std::to_string(MainMenue::LevelNo)); }

void PlayMode::TimeTextFunc()
{
    if (TimeText.empty() || !TimeText[0]) return;
    Text::SetAll(TimeText, TimeText[0]->text);
}

void PlayMode::EnemyCounterTextFunc()
{
    const int* target = At(TotalLevelEnemies, MainMenue::LevelNo);
    if (!target) return;
    Text::SetAll(EnemyCounterText, std::to_string(EnemyCounter) + " / " + std::to_string(*target));
}

void PlayMode::HealthTextFunc()
{
    GameObject* character = CurrentCharacter();
    auto* player = character ? character->GetComponent<FPSPlayer>() : nullptr;
    if (!player) return;
    // Halves go to the even neighbour, as every whole-number read-out of the game does.
    Text::SetAll(HealthText, std::to_string(Mathf::RoundToInt(player->hitPoints)) + " %");
}

void PlayMode::TargetShotCounterTextFunc()
{
    Text::SetAll(TargetShotCounterText, std::to_string(TargetShotCounter));
}

void PlayMode::PointsOnTargetShotTextFunc()
{
    Text::SetAll(PointsOnTargetShotText, std::to_string(PointsOnTargetShotCounter));
}

void PlayMode::TaskCompletedPanelFunc()
{
    if (MusicAudiosource) MusicAudiosource->volume = 0.0f;
    SetPanel(CompleteTaskPanel, true);
}

void PlayMode::TrainingSessionCompleteFunc(const std::string& result)
{
    if (result == "TrainingCompleted") {
        TaskCompletedPanelFunc();
        Invoke(&PlayMode::LevelCompleteFunc, 10.0f);
    } else if (result == "TrainingFailed") {
        Invoke(&PlayMode::LevelFailedFunc, 2.0f);
    }
}

void PlayMode::TaskPanelFunc() { SetPanel(TaskePanel, false); }

void PlayMode::InitializeBowPos()
{
    // The held models settle into the hands once the rig has finished its own start-up.
    if (Bow) {
        Bow->transform()->SetLocalPosition(Vector3(-0.03840832f, -0.2250153f, 0.7760294f));
        Bow->transform()->SetLocalEulerAngles(Vector3(-13.553f, 263.752f, -28.461f));
    }
    if (Quiver) {
        Quiver->transform()->SetLocalPosition(Vector3(0.0862092f, 0.3061738f, 0.4332984f));
        Quiver->transform()->SetLocalEulerAngles(Vector3(170.435f, -177.777f, 262.101f));
    }
}

void PlayMode::InstantiateDeerHeadFunc()
{
    if (!DeerHeadTemplate) return;
    Object::Instantiate(
        DeerHeadTemplate.get(), FirstDeerHeadPosition, Quaternion::Euler(FirstDeerHeadAngles));
}

void PlayMode::Update()
{
    TypeTaskTexts();
    ReadBackKey();
    // Settings are live: what the sliders show is saved and heard in the same frame, so closing
    // the panel needs no save step.
    if (IsOn(SettingsPanel)) {
        StoreSettings();
        ApplySettings();
    }
}

void PlayMode::ReadBackKey()
{
    // Held, the key pauses once: the pause panel is on from then on.
    if (!Input::GetKey(KeyCode::Escape)) return;
    if (IsOn(PausePanel) || IsOn(LevelCompletePanel) || IsOn(LevelFailedPanel)) return;
    AllButtonsFunc("Pause");
}

void PlayMode::TypeTaskTexts()
{
    if (TypeNextCharacter(
            PlayerTaskInfoPanel, PlayerTaskInfoText.get(), PlayerTaskInfo, k, PlayerTaskdelayInfo))
        Invoke(&PlayMode::MakeEmptyPlayerTaskInfoTextFunc, BriefingCloseDelay);
    if (TypeNextCharacter(PlayerTaskCompletedInfoPanel, PlayerTaskCompletedText.get(),
            PlayerTaskCompletedInfo, kk, PlayerTaskCompleteddelay))
        Invoke(&PlayMode::MakeEmptyPlayerTaskCompletedInfoTextFunc, BriefingCloseDelay);
}

bool PlayMode::TypeNextCharacter(const Ref<GameObject>& panel, RichText* label,
    const std::vector<std::string>& texts, int& counter, float& timer)
{
    // The panel's own switch counts, not whether its parents show.
    if (!IsOn(panel)) return false;
    // Scaled time: the pause, the settings and the completion panel hold the typing.
    timer -= Time::deltaTime;
    if (timer >= 0.0f) return false;
    // After the last level the level number runs past the table; there is nothing to type then.
    const std::string* text = At(texts, MainMenue::LevelNo);
    // A label switched off freezes the text; the timer stays expired, so it goes on at once
    // when the label shows again.
    if (!text || !label || !label->gameObject()->activeSelf()) return false;
    const int length = RichTextParser::CharacterCount(*text);
    if (counter > length) return false;
    label->SetText(text->substr(0, RichTextParser::BytesOfCharacters(*text, counter)));
    PlaySound(1);
    timer = TypingStep;
    counter += 1;
    // The step that shows the whole text closes it again, 0.09 s after the first close; harmless.
    return counter >= length;
}

void PlayMode::MakeEmptyPlayerTaskInfoTextFunc()
{
    if (PlayerTaskInfoText) PlayerTaskInfoText->SetText("");
    SetPanel(PlayerTaskInfoPanel, false);
    k = 0;
}

void PlayMode::MakeEmptyPlayerTaskCompletedInfoTextFunc()
{
    if (PlayerTaskCompletedText) PlayerTaskCompletedText->SetText("");
    SetPanel(PlayerTaskCompletedInfoPanel, false);
    kk = 0;
}

void PlayMode::PlaySound(size_t index)
{
    if (SoundAudiosource && index < Sounds.size()) SoundAudiosource->PlayOneShot(Sounds[index]);
}

void PlayMode::AllButtonsFunc(const std::string& id)
{
    PlaySound(0);
    MissionButtons::Press(*this, id);
}

void PlayMode::TransactionalPanelFunc()
{
    SetPanel(TransactionalPanel, true);
    if (HealthRefillInstance) HealthRefillInstance->StartTransaction = true;
}
