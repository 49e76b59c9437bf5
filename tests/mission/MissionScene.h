// The smallest gameplay scene the mission controller runs in: its panels and labels, the
// briefing panels (the level's briefing showing, as the scene starts it), the settings sliders
// and sound sources with the click and tick clips, two characters, a start marker and an
// environment per level, the level clock and an ads manager. Built in code, the way the scene
// file wires it.
#pragma once
#include <vector>

#include "ads/AdsManager.h"
#include "mission/PlayMode.h"
#include "mission/TimeScript.h"
#include "platform/kit/SmoothMouseLook.h"
#include "player/FPSPlayer.h"

struct MissionScene {
    static constexpr int Levels = 20;
    static constexpr int KillTarget = 10;
    // Level n allows 60 n seconds; level 0 serves no mission.
    static int LimitOf(int level) { return 60 * level; }

    GameObject* manager = nullptr;
    PlayMode* mission = nullptr;
    GameObject *mainPanel = nullptr, *completePanel = nullptr, *failedPanel = nullptr;
    GameObject *settingsPanel = nullptr, *completeTaskPanel = nullptr, *trainingPanel = nullptr;
    GameObject* taskePanel = nullptr;
    GameObject *pausePanel = nullptr, *loadingPanel = nullptr, *transactionalPanel = nullptr;
    GameObject *briefingPanel = nullptr, *completedInfoPanel = nullptr;
    RichText *briefing = nullptr, *completedInfo = nullptr;
    // Each value shows on two labels, the HUD's and an end panel's.
    Text *coins = nullptr, *coinsOnPanel = nullptr, *level = nullptr, *limit = nullptr,
         *limitOnPanel = nullptr;
    Text *enemies = nullptr, *health = nullptr;
    Slider *sensitivity = nullptr, *music = nullptr, *sound = nullptr;
    AudioSource *musicSource = nullptr, *soundSource = nullptr, *weaponSource = nullptr;
    SmoothMouseLook* look = nullptr;
    GameObject* shownInMenu = nullptr;  // Player[2]: a character the mission must not play
    GameObject* hero = nullptr;         // Player[1]
    std::vector<GameObject*> markers, environments;
    GameObject* deerHead = nullptr;  // the stored original of the training target
    TimeScript* clock = nullptr;
    Text* clockLabel = nullptr;
    AdsManager* ads = nullptr;

    static constexpr const char* Click = "Click";
    static constexpr const char* Tick = "Tick";

    static MissionScene Build();
};
