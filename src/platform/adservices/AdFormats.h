// The shapes and places a banner can ask for, and the reward a rewarded ad reports: the words
// the game and any ad SDK share.
#pragma once
#include <string>

// A standard banner has a fixed size; a smart banner spans the whole width of the screen.
enum class AdSize { Banner, SmartBanner };

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct AdReward {
    double amount = 0.0;
    std::string type;
};
