/*
 * Builds the objects a menu test needs and hands them back as one struct of plain pointers. Build
 * makes the ads manager and the script manager that carries the menu controller, then AddPanels
 * and AddLabelsAndSettings fill the scene, and the characters come last. Panels, labels, sliders
 * and audio sources are stored both in the MenuScene and in the controller's fields, so a test
 * looks at the very objects the controller changes. AddPanels has to run first, because the labels
 * and sliders are parented to panels it stores.
 */
#include "MenuScene.h"

#include <string>

#include "platform/anim/Animator.h"

namespace {

// Inactive unless asked otherwise, so a panel found active later was switched on after the scene
// was built.
GameObject* Panel(const char* name, GameObject* parent, bool on = false)
{
    GameObject* panel = GameObject::Create(name, parent);
    panel->SetActive(on);
    return panel;
}

Slider* MakeSlider(const char* name, GameObject* parent, float maxValue)
{
    auto* slider = GameObject::Create(name, parent)->AddComponent<Slider>();
    slider->maxValue = maxValue;
    return slider;
}

void AddPanels(MenuScene& scene, MainMenue& menu)
{
    GameObject* canvas = GameObject::Create("Canvas");
    scene.mainPanel = Panel("MainPanel", canvas);
    scene.levelPanel = Panel("LevelManagerPanel", canvas);
    scene.selectionPanel = Panel("PlayerSelectionPanel", canvas);
    scene.settingsPanel = Panel("SettingsPanel", canvas);
    scene.notEnoughCash = Panel("NotEnoughCashPanel", canvas);
    scene.quitePanel = Panel("QuitePanel", canvas);
    scene.loadingPanel = Panel("LoadingPanel", canvas);
    scene.playLevelButton = Panel("Play", scene.levelPanel);
    scene.levelLockMessage = Panel("LevelLockTextImg", scene.levelPanel);
    scene.levelLockMessage->AddComponent<Animator>();
    scene.playButton = Panel("PlayButton", scene.selectionPanel);
    // The buy button and the lock start active and the play button inactive, so switching a
    // character to playable changes all three.
    scene.buyButton = Panel("BuyButton", scene.selectionPanel, true);
    scene.playerLock = Panel("Playerlock", scene.selectionPanel, true);
    menu.MainPanel = scene.mainPanel;
    menu.LevelManagerPanel = scene.levelPanel;
    menu.PlayerSelectionPanel = scene.selectionPanel;
    menu.SettingsPanel = scene.settingsPanel;
    menu.NotEnoughCashPanel = scene.notEnoughCash;
    menu.QuitePanel = scene.quitePanel;
    menu.LoadingPanel = scene.loadingPanel;
    menu.LevelManagerPanelPlayButton = scene.playLevelButton;
    menu.LevelLockTextImg = scene.levelLockMessage;
    menu.PlayButton = scene.playButton;
    menu.BuyButton = scene.buyButton;
    menu.Playerlock = scene.playerLock;
    // The bound is inclusive: with Levels at 20 this makes 21 locks, "Lock 0" to "Lock 20", and
    // the lock numbered n sits at index n.
    for (int level = 0; level <= MenuScene::Levels; ++level) {
        scene.locks.push_back(Panel(("Lock " + std::to_string(level)).c_str(), scene.levelPanel, true));
        menu.LevelLocks.emplace_back(scene.locks.back());
    }
}

void AddLabelsAndSettings(MenuScene& scene, MainMenue& menu)
{
    scene.coins = GameObject::Create("Coins", scene.mainPanel)->AddComponent<Text>();
    scene.completed = GameObject::Create("Completed", scene.levelPanel)->AddComponent<Text>();
    scene.price = GameObject::Create("Price", scene.selectionPanel)->AddComponent<Text>();
    menu.PlayerCoinsText = {scene.coins};
    menu.CompletedLevelText = {scene.completed};
    menu.PlayerPriceText = scene.price;
    scene.sensitivity = MakeSlider("Sensitivity", scene.settingsPanel, 10.0f);
    scene.music = MakeSlider("Music", scene.settingsPanel, 1.0f);
    scene.sound = MakeSlider("Sound", scene.settingsPanel, 1.0f);
    menu.SensitivitySlider = scene.sensitivity;
    menu.MusicSlider = scene.music;
    menu.SoundSlider = scene.sound;
    // All four share the name "Feature", so only their place tells them apart: features[0] is
    // Feature1Slider, features[3] is Feature4Slider.
    for (int i = 0; i < 4; ++i) scene.features.push_back(MakeSlider("Feature", scene.selectionPanel, 1.0f));
    menu.Feature1Slider = scene.features[0];
    menu.Feature2Slider = scene.features[1];
    menu.Feature3Slider = scene.features[2];
    menu.Feature4Slider = scene.features[3];
    // The music source sits on the manager itself, so Build must have set scene.manager before
    // this runs.
    scene.musicSource = scene.manager->AddComponent<AudioSource>();
    scene.soundSource = GameObject::Create("Interface Sounds")->AddComponent<AudioSource>();
    menu.MusicAudiosource = scene.musicSource;
    menu.SoundAudiosource = scene.soundSource;
}

}  // namespace

MenuScene MenuScene::Build()
{
    MenuScene scene;
    scene.ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    scene.manager = GameObject::Create("ScriptManager");
    scene.manager->tag = "ScriptManager";
    scene.menu = scene.manager->AddComponent<MainMenue>();
    MainMenue& menu = *scene.menu;
    AddPanels(scene, menu);
    AddLabelsAndSettings(scene, menu);
    GameObject* stage = GameObject::Create("Characters");
    for (int i = 0; i < Characters; ++i) {
        GameObject* character = Panel(("Archer " + std::to_string(i)).c_str(), stage);
        scene.characters.push_back(character);
        // The character, its price and its ratings are appended in the same pass, so one index
        // fits all the lists.
        menu.Player.emplace_back(character);
        menu.PlayerPrice.push_back(PriceOf(i));
        // Only the first rating varies, from 0 for character 0 to 0.5 for character 5, so that is
        // the one that tells characters apart.
        menu.AllPlayerFeatures.emplace_back(0.1f * i, 0.2f, 0.3f, 0.4f);
    }
    return scene;
}
