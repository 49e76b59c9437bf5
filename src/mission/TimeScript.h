// The mission clock: counts a level's time limit down and fails the mission when less than a
// second is left, or counts the time played up. It stands still while the settings are open.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayMode;
class Text;

class TimeScript final : public Component {
public:
    float totalTime = 120.0f;  // seconds on the clock
    Ref<Text> timer;
    Ref<PlayMode> PlayModeInstance;
    bool TimeDecreaseMode = true;  // count down from the level's limit, or up from 1

    void Start() override;
    void Update() override;

    // Sets the clock from the level once the mission's set-up has run.
    void StartFunc();
    // Shows seconds as minutes and whole seconds, "2:05".
    void UpdateLevelTimer(float totalSeconds);
};
