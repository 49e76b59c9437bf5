// A kill's pending mission completion, carried over to the dead body that replaces the
// character: the character's own object goes at once, and its delayed completion with it, so
// the body finishes the wait and then completes the mission.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlayMode;

class PendingLevelComplete final : public Component {
public:
    Ref<PlayMode> PlayModeInstance;

    // Completes the mission after the time left of the character's wait.
    void Schedule(PlayMode* mission, float seconds);
    // Hides the task panel, then completes the mission.
    void LevelCompleteFunc();
};
