// What each button of the gameplay scene's panels does (HUD, pause menu, settings, completion,
// failure, health refill), by the id the button hands to PlayMode::AllButtonsFunc.
#pragma once
#include <string_view>

class PlayMode;

class MissionButtons {
public:
    // Acts on an exact id; any other id does nothing. The click is the caller's.
    static void Press(PlayMode& mission, std::string_view id);
};
