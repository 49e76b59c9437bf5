// The smallest menu scene the menu controller runs in: its panels, six characters with prices
// and feature ratings, a lock per level, the settings sliders and sounds, and an ads manager.
#pragma once
#include <vector>

#include "ads/AdsManager.h"
#include "menu/MainMenue.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

struct MenuScene {
    static constexpr int Characters = 6;
    static constexpr int Levels = 20;
    // Character n costs 1000 n coins.
    static int PriceOf(int character) { return 1000 * character; }

    GameObject* manager = nullptr;
    MainMenue* menu = nullptr;
    GameObject *mainPanel = nullptr, *levelPanel = nullptr, *selectionPanel = nullptr;
    GameObject *settingsPanel = nullptr, *notEnoughCash = nullptr, *quitePanel = nullptr;
    GameObject *loadingPanel = nullptr, *playLevelButton = nullptr, *levelLockMessage = nullptr;
    GameObject *playButton = nullptr, *buyButton = nullptr, *playerLock = nullptr;
    Text *coins = nullptr, *completed = nullptr, *price = nullptr;
    Slider *sensitivity = nullptr, *music = nullptr, *sound = nullptr;
    std::vector<Slider*> features;
    AudioSource *musicSource = nullptr, *soundSource = nullptr;
    std::vector<GameObject*> characters, locks;
    AdsManager* ads = nullptr;

    static MenuScene Build();
};
