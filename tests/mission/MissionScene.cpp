/*
 * Assembles a gameplay scene in memory and wires it to a PlayMode component. Most objects are
 * recorded twice: as a pointer in the returned MissionScene, for tests to inspect, and in the
 * mission's own fields, for the controller to use. Build creates the two managers first, then
 * calls the helpers for levels, characters, interface and briefings, and adds the sounds and the
 * clock last. Later steps hang objects under earlier ones, so their order matters. No frame runs
 * here, so the caller has to step the World before the mission does anything.
 */
#include "MissionScene.h"

#include <string>

namespace {

// Panels start hidden unless the caller asks otherwise, so a test that finds one showing knows
// that the mission opened it. Only TaskePanel and PlayerTaskInfoPanel are built showing.
GameObject* Panel(const char* name, GameObject* canvas, bool on = false)
{
    GameObject* panel = GameObject::Create(name, canvas);
    panel->SetActive(on);
    return panel;
}

Text* Label(const char* name, GameObject* parent)
{
    return GameObject::Create(name, parent)->AddComponent<Text>();
}

Slider* MakeSlider(const char* name, GameObject* parent, float maxValue)
{
    auto* slider = GameObject::Create(name, parent)->AddComponent<Slider>();
    slider->maxValue = maxValue;
    return slider;
}

// Fills the mission's per-level lists in step, so that the level number is the index into each of
// them. The loop includes both 0 and Levels, which gives 21 entries; entry 0 only keeps the
// numbering straight. A list that missed an entry would shift the later levels.
void AddLevels(MissionScene& scene, PlayMode& mission)
{
    GameObject* environments = GameObject::Create("Level Environments");
    for (int level = 0; level <= MissionScene::Levels; ++level) {
        std::string number = std::to_string(level);
        GameObject* marker = GameObject::Create("Start " + number);
        // Position and heading differ for each level, so a test can tell which marker was used.
        // Level 4, for example, starts at (40, 2, 5), turned 40 degrees about y.
        marker->transform()->SetPosition(Vector3(10.0f * level, 2.0f, 5.0f));
        marker->transform()->SetEulerAngles(Vector3(0.0f, 10.0f * level, 0.0f));
        GameObject* environment = GameObject::Create("Level " + number, environments);
        environment->SetActive(false);
        GameObject* tree = GameObject::Create("Tree", environment);
        // The environment stays at the origin, so the tree's local position is also its world
        // position. A test can then check that the tree has not moved after leaving its parent.
        tree->transform()->SetLocalPosition(Vector3(1.0f, 0.0f, 1.0f));
        scene.markers.push_back(marker);
        scene.environments.push_back(environment);
        mission.PlayerPositions.emplace_back(marker);
        mission.LevelEnvironments.emplace_back(environment);
        mission.LevelTime.push_back(MissionScene::LimitOf(level));
        mission.TotalLevelEnemies.push_back(MissionScene::KillTarget);
    }
}

// The rig and the three characters under it all start switched off, so a character shows only
// after both it and the rig are switched on.
void AddCharacters(MissionScene& scene, PlayMode& mission)
{
    GameObject* rig = GameObject::Create("FPS Main");
    rig->SetActive(false);
    mission.FPSMain = rig;
    for (int i = 0; i < 3; ++i) {
        GameObject* character = GameObject::Create("Character " + std::to_string(i), rig);
        character->SetActive(false);
        character->AddComponent<FPSPlayer>();
        mission.Player.emplace_back(character);
    }
    scene.hero = mission.Player[1].get();
    scene.shownInMenu = mission.Player[2].get();
    // Camera, weapons and weapon sound form a chain below the hero, so they are active only while
    // he is. The other two characters have no camera.
    GameObject* camera = GameObject::Create("FPS Camera", scene.hero);
    scene.look = camera->AddComponent<SmoothMouseLook>();
    mission.FPSCamera = camera;
    GameObject* weapons = GameObject::Create("Player Weapons", camera);
    scene.weaponSource = weapons->AddComponent<AudioSource>();
    mission.PlayerWeaponsObj = weapons;
    GameObject* original = GameObject::Create("DeerHead");
    // The original is named "DeerHead" and marked as a template. Tests look for spawned targets
    // under the name "DeerHead(Clone)", which keeps the two apart.
    original->MarkAsTemplate();
    scene.deerHead = original;
    mission.DeerHeadTemplate = original;
}

// Returns the canvas because the briefing panels, built by the next helper, hang under it too.
GameObject* AddInterface(MissionScene& scene, PlayMode& mission)
{
    GameObject* canvas = GameObject::Create("Canvas");
    scene.mainPanel = Panel("HUD", canvas);
    scene.completePanel = Panel("LevelCompletePanel", canvas);
    scene.failedPanel = Panel("LevelFailedPanel", canvas);
    scene.settingsPanel = Panel("SettingsPanel", canvas);
    scene.completeTaskPanel = Panel("CompleteTaskPanel", canvas);
    scene.trainingPanel = Panel("TrainingSessionPanel", canvas);
    scene.taskePanel = Panel("TaskePanel", canvas, true);
    mission.MainPanel = scene.mainPanel;
    mission.LevelCompletePanel = scene.completePanel;
    mission.LevelFailedPanel = scene.failedPanel;
    mission.SettingsPanel = scene.settingsPanel;
    mission.CompleteTaskPanel = scene.completeTaskPanel;
    mission.TrainingSessionPanel = scene.trainingPanel;
    mission.TaskePanel = scene.taskePanel;
    scene.pausePanel = Panel("PausePanel", canvas);
    scene.loadingPanel = Panel("LoadingPanel", canvas);
    scene.transactionalPanel = Panel("TransactionalPanel", canvas);
    mission.PausePanel = scene.pausePanel;
    mission.LoadingPanel = scene.loadingPanel;
    mission.TransactionalPanel = scene.transactionalPanel;

    scene.coins = Label("Coins", scene.mainPanel);
    scene.coinsOnPanel = Label("Coins", scene.completePanel);
    scene.level = Label("Level", scene.mainPanel);
    scene.limit = Label("Time", scene.mainPanel);
    scene.limitOnPanel = Label("Time", scene.completePanel);
    scene.enemies = Label("Enemies", scene.mainPanel);
    scene.health = Label("Health", scene.mainPanel);
    // These mission fields are lists, and an update has to reach every label in them. Coins and
    // time have a second label on the completion panel; the other values have one label here.
    mission.PlayerCoinsText = {scene.coins, scene.coinsOnPanel};
    mission.CurrentLevelText = {scene.level};
    mission.TimeText = {scene.limit, scene.limitOnPanel};
    mission.EnemyCounterText = {scene.enemies};
    mission.HealthText = {scene.health};

    // The maximum leaves room for the sensitivities that tests store, such as 7.5. The two volumes
    // run up to 1.
    scene.sensitivity = MakeSlider("Sensitivity", scene.settingsPanel, 10.0f);
    scene.music = MakeSlider("Music", scene.settingsPanel, 1.0f);
    scene.sound = MakeSlider("Sound", scene.settingsPanel, 1.0f);
    mission.SensitivitySlider = scene.sensitivity;
    mission.MusicSlider = scene.music;
    mission.SoundSlider = scene.sound;
    return canvas;
}

void AddBriefings(MissionScene& scene, PlayMode& mission, GameObject* canvas)
{
    scene.briefingPanel = Panel("PlayerTaskInfoPanel", canvas, true);
    scene.briefing = GameObject::Create("Briefing", scene.briefingPanel)->AddComponent<RichText>();
    scene.completedInfoPanel = Panel("PlayerTaskCompletedInfoPanel", canvas);
    scene.completedInfo = GameObject::Create("Completed", scene.completedInfoPanel)->AddComponent<RichText>();
    mission.PlayerTaskInfoPanel = scene.briefingPanel;
    mission.PlayerTaskInfoText = scene.briefing;
    mission.PlayerTaskCompletedInfoPanel = scene.completedInfoPanel;
    mission.PlayerTaskCompletedText = scene.completedInfo;
    // The scene makes both tables with 21 texts of its own, which the mission replaces.
    mission.PlayerTaskInfo.assign(21, "scene text");
    mission.PlayerTaskCompletedInfo.assign(21, "scene text");
}

}  // namespace

MissionScene MissionScene::Build()
{
    MissionScene scene;
    scene.ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    scene.manager = GameObject::Create("ScriptManager");
    scene.manager->tag = "ScriptManager";
    scene.mission = scene.manager->AddComponent<PlayMode>();
    // The refill is added without its bar, button or player; a test that uses it wires those
    // itself.
    scene.manager->AddComponent<HealthRefill>();
    PlayMode& mission = *scene.mission;
    AddLevels(scene, mission);
    AddCharacters(scene, mission);
    // AddInterface is an argument, so it finishes before AddBriefings starts. It also sets
    // mainPanel, which the clock label below needs as its parent.
    AddBriefings(scene, mission, AddInterface(scene, mission));
    scene.musicSource = scene.manager->AddComponent<AudioSource>();
    scene.soundSource = GameObject::Create("Interface Sounds")->AddComponent<AudioSource>();
    mission.MusicAudiosource = scene.musicSource;
    mission.SoundAudiosource = scene.soundSource;
    mission.Sounds = {Click, Tick};

    scene.clockLabel = Label("Clock", scene.mainPanel);
    scene.clock = scene.manager->AddComponent<TimeScript>();
    scene.clock->timer = scene.clockLabel;
    // The clock gets a reference to the mission whose time it runs, so the mission component has
    // to exist by now.
    scene.clock->PlayModeInstance = scene.mission;
    return scene;
}
